/*
 * Explicitly instantiates both templates for ZyCompositionRelation, so their members are compiled
 * here.
 */
#include "ZyCompositionRelation.h"

template class ZyTempNamed<ZyCompositionRelation>;
template class ZyRelationKind<ZyCompositionRelation>;
