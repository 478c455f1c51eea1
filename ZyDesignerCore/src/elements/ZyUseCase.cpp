/*
 * Instantiates the name and node templates for use cases here.
 */
#include "ZyUseCase.h"

template class ZyTempNamed<ZyUseCase>;
template class ZyNodeKind<ZyUseCase>;
