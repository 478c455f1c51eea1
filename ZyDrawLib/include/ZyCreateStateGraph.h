/*
 * Places a new ZyStateGraph at the release point; unlike the start tool, it holds no select tool.
 */
#pragma once

#include "ZyStateGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateStateGraph : public ZyCreateNodeKind<ZyStateGraph, ToolTypeState>
{
};
