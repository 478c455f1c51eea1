#pragma once

#include "ZyClassGraph.h"
#include "ZyCreateNodeKind.h"

// The class tool also prompts at construction and on its first press.
class ZyCreateClassGraph : public ZyCreateNodeKind<ZyClassGraph, ToolTypeClass>
{
public:
    ZyCreateClassGraph();
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
};
