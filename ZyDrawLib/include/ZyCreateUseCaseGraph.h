/*
 * Places a new ZyUseCaseGraph at the release point; the template arguments alone set it apart from
 * its sibling tools.
 */
#pragma once

#include "ZyUseCaseGraph.h"
#include "ZyCreateNodeKind.h"

class ZyCreateUseCaseGraph : public ZyCreateNodeKind<ZyUseCaseGraph, ToolTypeUseCase>
{
};
