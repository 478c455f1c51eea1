/*
 * Specialises the shared node tool for interface graphs without overriding it.
 */
#pragma once

#include "ZyInterfaceGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateInterfaceGraph : public ZyCreateNodeKind<ZyInterfaceGraph, ToolTypeInterface>
{
};
