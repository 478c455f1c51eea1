/*
 * Explicitly instantiates both templates for ZyGeneralizationRelation, so their members are
 * compiled here.
 */
#include "ZyGeneralizationRelation.h"

template class ZyTempNamed<ZyGeneralizationRelation>;
template class ZyRelationKind<ZyGeneralizationRelation>;
