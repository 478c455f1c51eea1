/*
 * Instantiates the shared naming and node templates for ZyDevice.
 */
#include "ZyDevice.h"

template class ZyTempNamed<ZyDevice>;
template class ZyNodeKind<ZyDevice>;
