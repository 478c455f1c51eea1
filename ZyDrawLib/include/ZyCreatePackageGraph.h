#pragma once

#include "ZyPackageGraph.h"
#include "ZyCreateNodeKind.h"

// Reports ToolResultPackageCreated, so that the view registers a package.
class ZyCreatePackageGraph : public ZyCreateNodeKind<ZyPackageGraph, ToolTypePackage, ToolResultPackageCreated>
{
};
