#pragma once

#include <utility>
#include <vector>

#include "SkippedGraphObject.h"

class ZyDrawRoot;
class ZyGraphObject;
class ZyGraphObjectRoot;
class ZyGraphRoot;

// What building a diagram's graphs produced. Every graph listed here is held
// (and owned) by the container the build was given; the lists only point.
struct DiagramBuildResult
{
    // False when nothing was built: the container already held graphs.
    bool ok;
    // The element graphs (nodes, connectors, messages), in the order they
    // were added.
    std::vector<std::pair<ZyGraphObject*, ZyGraphRoot*>> graphs;
    std::vector<SkippedGraphObject> skipped;
    // Free shapes, activation bars, destruction markers and object links, in
    // the order they were added.
    std::vector<std::pair<ZyGraphObjectRoot*, ZyDrawRoot*>> otherGraphs;
};
