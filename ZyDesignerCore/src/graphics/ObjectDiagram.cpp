/*
 * Compiles the members of both class templates for ObjectDiagram here.
 */
#include "ObjectDiagram.h"

template class ZyTempNamed<ObjectDiagram>;
template class ZyDiagramKind<ObjectDiagram>;
