/*
 * Compiles the members of both class templates for ComponentDiagram here.
 */
#include "ComponentDiagram.h"

template class ZyTempNamed<ComponentDiagram>;
template class ZyDiagramKind<ComponentDiagram>;
