/*
 * Instantiates the shared templates for ZyEnd, based on ZyStateBase.
 */
#include "ZyEnd.h"

template class ZyTempNamed<ZyEnd>;
template class ZyNodeKind<ZyEnd, ZyStateBase>;
