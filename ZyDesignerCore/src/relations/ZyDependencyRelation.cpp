/*
 * Explicitly instantiates both templates for ZyDependencyRelation, so their members are compiled
 * here.
 */
#include "ZyDependencyRelation.h"

template class ZyTempNamed<ZyDependencyRelation>;
template class ZyRelationKind<ZyDependencyRelation>;
