/*
 * Compiles the members of both class templates for SequenceDiagram here.
 */
#include "SequenceDiagram.h"

template class ZyTempNamed<SequenceDiagram>;
template class ZyDiagramKind<SequenceDiagram>;
