/*
 * Explicitly instantiates both templates for ZyRelationshipOfUseCaseWithActor, so their members
 * are compiled here.
 */
#include "ZyRelationshipOfUseCaseWithActor.h"

template class ZyTempNamed<ZyRelationshipOfUseCaseWithActor>;
template class ZyRelationKind<ZyRelationshipOfUseCaseWithActor>;
