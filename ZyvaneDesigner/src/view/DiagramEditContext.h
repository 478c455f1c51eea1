#pragma once

#include "DiagramGraphPair.h"
#include "ZyDrawSize.h"

class DiagramDrawingExtent;
class IDiagramEditHost;
class IUiServices;
class ZyDiagram;
class ZyModifyCmd;
class ZySize;

// The parts of an open diagram that its editing commands work on, handed
// over by the view that owns them: the diagram, its select tool (which
// holds every graph), the list of (record, graph) pairs, the user's
// dialogs, and the view itself for repainting and the frame's messages.
class DiagramEditContext
{
public:
    DiagramEditContext(ZyDiagram& diagram, ZyModifyCmd& selectTool, DiagramGraphList& graphs, IUiServices& ui,
                       IDiagramEditHost& host)
        : diagram(diagram), selectTool(selectTool), graphs(graphs), ui(ui), host(host)
    {
    }

    // The diagrams of a linked library are shown, printed and exported, but
    // never edited.
    bool IsReadOnly() const;
    int DiagramType() const;
    // Appends the pair and hands the graph to the select tool.
    void AddGraph(ZyGraphObjectRoot* object, ZyDrawRoot* graph);
    // The pair of graph, or graphs.end().
    DiagramGraphList::iterator FindPair(ZyDrawRoot* graph);
    // Takes every graph out of the select tool and releases it, and empties
    // the list of pairs. The static form serves a view that has no edit
    // context yet.
    void ReleaseAllGraphs();
    static void ReleaseAllGraphs(ZyModifyCmd& selectTool, DiagramGraphList& graphs);
    // Geometry or contents changed: the next close asks to save.
    void MarkModified();
    // The page in logical units: one unit is 297/1024 mm, so an A4 page is
    // 724 x 1024 units. Millimetres / (297/1024), truncated.
    ZyDrawSize LogicalPageSize() const;
    static ZyDrawSize LogicalPageSize(const ZySize& pageMillimetres);
    // The page and every graph, in logical units.
    DiagramDrawingExtent DrawingExtent() const;

    ZyDiagram& diagram;
    ZyModifyCmd& selectTool;
    DiagramGraphList& graphs;
    IUiServices& ui;
    IDiagramEditHost& host;
};
