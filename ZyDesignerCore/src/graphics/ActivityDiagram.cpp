/*
 * Compiles the members of both class templates for ActivityDiagram here.
 */
#include "ActivityDiagram.h"

template class ZyTempNamed<ActivityDiagram>;
template class ZyDiagramKind<ActivityDiagram>;
