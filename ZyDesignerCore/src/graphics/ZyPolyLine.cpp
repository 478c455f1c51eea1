/*
 * Emits the ZyShapeKind members for polylines in this translation unit.
 */
#include "ZyPolyLine.h"

template class ZyShapeKind<ZyPolyLine>;
