#include "ZyCreateActorGraph.h"

#include "ElementTypeCode.h"

namespace
{
// Actors and objects lie over the other nodes, under start states.
constexpr int kLifelineLayer = 99;
}

void ZyCreateActorGraph::PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point)
{
    auto* actor = static_cast<ZyActorGraph*>(graph);
    actor->SetDiagramType(m_iDiagramType);
    actor->SetStartPoint(point);
    if (m_iDiagramType == SequenceDiagramCode && m_pModifyCmd != nullptr)
        m_pModifyCmd->InsertInteractiveObjectInSequenceDiagram(actor);
}

int ZyCreateActorGraph::CreatedLayer() const
{
    return kLifelineLayer;
}
