/*
 * Explicitly instantiates ZyTempNamed and ZyNodeKind for ZyActor, emitting their code here.
 */
#include "ZyActor.h"

template class ZyTempNamed<ZyActor>;
template class ZyNodeKind<ZyActor>;
