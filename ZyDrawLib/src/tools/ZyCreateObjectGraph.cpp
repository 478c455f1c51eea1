/*
 * Adds the object-specific steps to node creation: the diagram type is passed on, a sequence
 * diagram gets the object inserted through the finder, and the layer differs from the default.
 */
#include "ZyCreateObjectGraph.h"

#include "ElementTypeCode.h"

namespace
{
// Actors and objects lie over the other nodes, under start states.
constexpr int kLifelineLayer = 99;
}

void ZyCreateObjectGraph::PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point)
{
    // The unchecked cast relies on MakeGraph returning a ZyObjectGraph.
    auto* object = static_cast<ZyObjectGraph*>(graph);
    object->SetStartPoint(point);
    object->SetDiagramType(m_iDiagramType);
    if (m_iDiagramType == SequenceDiagramCode && m_pModifyCmd != nullptr)
        m_pModifyCmd->InsertInteractiveObjectInSequenceDiagram(object);
}

int ZyCreateObjectGraph::CreatedLayer() const
{
    return kLifelineLayer;
}
