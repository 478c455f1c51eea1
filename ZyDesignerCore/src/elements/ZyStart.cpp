/*
 * Instantiates the shared templates for ZyStart, based on ZyStateBase.
 */
#include "ZyStart.h"

template class ZyTempNamed<ZyStart>;
template class ZyNodeKind<ZyStart, ZyStateBase>;
