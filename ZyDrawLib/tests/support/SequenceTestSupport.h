#pragma once

// Bound graphs of the sequence and collaboration tests: each keeps its model
// element and graphic object alive for as long as the graph.

#include <string>

#include "ZyGraphObject.h"
#include "ZyMessage.h"
#include "ZyMessageGraph.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"

namespace sequencetest
{
using P = ZyDrawPoint;

// An object graph bound to an object element named name, placed at start
// on a diagram of the given type.
struct BoundObject
{
    BoundObject(const std::string& name, const P& start, int diagramType)
        : element(name, nullptr)
        , record(nullptr, &element)
        , graph(start)
    {
        graph.SetUMLGraphObj(&record);
        graph.SetDiagramType(diagramType);
        graph.GenerateCtrlPoint();
    }

    ZyObject element;
    ZyGraphObject record;
    ZyObjectGraph graph;
};

// Frees a graphic object a graph generated and the element it shows; in the
// program the diagram and the package own them.
inline void FreeGenerated(ZyGraphObject* record)
{
    ZyObjectRoot* element = record->GetObject();
    delete record;
    delete element;
}

// A message graph bound to a message element, registered with both ends.
struct BoundMessage
{
    BoundMessage(const std::string& name, ZyInteractiveObjectGraph* from, ZyInteractiveObjectGraph* to,
                 int diagramType)
        : element(name, nullptr)
        , record(nullptr, &element)
    {
        graph.SetUMLGraphObj(&record);
        graph.SetDiagramType(diagramType);
        graph.SetSource(from);
        graph.SetDest(to);
        graph.SetSelf(from == to ? 1 : 0);
        from->AddMessageGraph(&graph);
        to->AddMessageGraph(&graph);
    }
    ~BoundMessage()
    {
        graph.GetSource()->RemoveMessageGraph(&graph);
        graph.GetDest()->RemoveMessageGraph(&graph);
    }
    BoundMessage(const BoundMessage&) = delete;
    BoundMessage& operator=(const BoundMessage&) = delete;

    ZyMessage element;
    ZyGraphObject record;
    ZyMessageGraph graph;
};
} // namespace sequencetest
