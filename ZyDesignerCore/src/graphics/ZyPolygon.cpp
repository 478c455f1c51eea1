/*
 * Emits the ZyShapeKind members for polygons in this translation unit.
 */
#include "ZyPolygon.h"

template class ZyShapeKind<ZyPolygon>;
