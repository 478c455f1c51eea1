/*
 * Instantiates the shared node-creating tool for activity graphs, adding no behaviour.
 */
#pragma once

#include "ZyActivityGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateActivityGraph : public ZyCreateNodeKind<ZyActivityGraph, ToolTypeActivity>
{
};
