/*
 * Pairs the component graph with its tool code; inherits all behaviour.
 */
#pragma once

#include "ZyComponentGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateComponentGraph : public ZyCreateNodeKind<ZyComponentGraph, ToolTypeComponent>
{
};
