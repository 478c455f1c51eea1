/*
 * Explicitly instantiates both templates for ZyAssociationRelation, so their members are compiled
 * here.
 */
#include "ZyAssociationRelation.h"

template class ZyTempNamed<ZyAssociationRelation>;
template class ZyRelationKind<ZyAssociationRelation>;
