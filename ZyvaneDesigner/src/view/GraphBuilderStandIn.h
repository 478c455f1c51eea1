#pragma once

// STAND-IN until the diagram graph builder lands: the interface agreed with
// it, and a small implementation (graphs by kind, ends joined) so the view
// can open stored diagrams meanwhile. Delete both stand-in files at the
// merge and include "DiagramGraphBuilder.h" instead.

#include <string>
#include <utility>
#include <vector>

class ZyDiagram;
class ZyGraphObject;
class ZyGraphRoot;
class ZyModifyCmd;

struct SkippedGraphObject
{
    ZyGraphObject* object;
    std::string reason;
};

struct DiagramBuildResult
{
    bool ok;
    std::vector<std::pair<ZyGraphObject*, ZyGraphRoot*>> graphs;
    std::vector<SkippedGraphObject> skipped;
};

class DiagramGraphBuilder
{
public:
    // Makes a graph per graphic object of diagram and hands each to the
    // container; the element graphs are listed in the result.
    DiagramBuildResult BuildGraphs(ZyDiagram& diagram, int diagramType, ZyModifyCmd& container);
};
