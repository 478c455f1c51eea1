/*
 * Compiles the members of both class templates for ClassDiagram here.
 */
#include "ClassDiagram.h"

template class ZyTempNamed<ClassDiagram>;
template class ZyDiagramKind<ClassDiagram>;
