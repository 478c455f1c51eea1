/*
 * Explicitly instantiates both templates for ZyRealizeRelation, so their members are compiled
 * here.
 */
#include "ZyRealizeRelation.h"

template class ZyTempNamed<ZyRealizeRelation>;
template class ZyRelationKind<ZyRealizeRelation>;
