/*
 * Places a new ZyNodeGraph at the release point and reports the default ToolResultNodeCreated.
 */
#pragma once

#include "ZyNodeGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateNodeGraph : public ZyCreateNodeKind<ZyNodeGraph, ToolTypeNode>
{
};
