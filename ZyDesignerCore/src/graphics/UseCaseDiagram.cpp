/*
 * Compiles the members of both class templates for UseCaseDiagram here.
 */
#include "UseCaseDiagram.h"

template class ZyTempNamed<UseCaseDiagram>;
template class ZyDiagramKind<UseCaseDiagram>;
