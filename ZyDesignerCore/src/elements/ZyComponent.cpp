/*
 * Explicitly instantiates ZyTempNamed and ZyNodeKind for ZyComponent, emitting their code here.
 */
#include "ZyComponent.h"

template class ZyTempNamed<ZyComponent>;
template class ZyNodeKind<ZyComponent>;
