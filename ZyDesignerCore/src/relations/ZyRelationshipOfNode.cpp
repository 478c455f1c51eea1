/*
 * Explicitly instantiates both templates for ZyRelationshipOfNode, so their members are compiled
 * here.
 */
#include "ZyRelationshipOfNode.h"

template class ZyTempNamed<ZyRelationshipOfNode>;
template class ZyRelationKind<ZyRelationshipOfNode>;
