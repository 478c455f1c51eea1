/*
 * Instantiates the name and node templates for swimlanes here.
 */
#include "ZySwimlane.h"

template class ZyTempNamed<ZySwimlane>;
template class ZyNodeKind<ZySwimlane>;
