/*
 * Places a new ZyNoteGraph at the release point, keeping the base's placement and layer.
 */
#pragma once

#include "ZyNoteGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateNoteGraph : public ZyCreateNodeKind<ZyNoteGraph, ToolTypeNote>
{
};
