/*
 * Compiles the members of both class templates for DeploymentDiagram here.
 */
#include "DeploymentDiagram.h"

template class ZyTempNamed<DeploymentDiagram>;
template class ZyDiagramKind<DeploymentDiagram>;
