/*
 * Ties the end graph to its tool code; all handling is inherited.
 */
#pragma once

#include "ZyEndGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateEndGraph : public ZyCreateNodeKind<ZyEndGraph, ToolTypeEnd>
{
};
