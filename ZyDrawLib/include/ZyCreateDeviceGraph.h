/*
 * Makes device graphs through the shared node tool, unchanged here.
 */
#pragma once

#include "ZyDeviceGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateDeviceGraph : public ZyCreateNodeKind<ZyDeviceGraph, ToolTypeDevice>
{
};
