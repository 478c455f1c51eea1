/*
 * Fixes the shared node tool to decision graphs, overriding nothing.
 */
#pragma once

#include "ZyDecisionGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateDecisionGraph : public ZyCreateNodeKind<ZyDecisionGraph, ToolTypeDecision>
{
};
