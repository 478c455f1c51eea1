/*
 * Places a new ZySynchronizationGraph at the release point, its top-left corner there, in its
 * default size.
 */
#pragma once

#include "ZySynchronizationGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateSynchronizationGraph : public ZyCreateNodeKind<ZySynchronizationGraph, ToolTypeSynchronization>
{
};
