/*
 * Compiles the members of both class templates for StatechartDiagram here.
 */
#include "StatechartDiagram.h"

template class ZyTempNamed<StatechartDiagram>;
template class ZyDiagramKind<StatechartDiagram>;
