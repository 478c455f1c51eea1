/*
 * Compiles the members of both class templates for CollaboratoryDiagram here.
 */
#include "CollaboratoryDiagram.h"

template class ZyTempNamed<CollaboratoryDiagram>;
template class ZyDiagramKind<CollaboratoryDiagram>;
