/*
 * Places a swimlane and registers it with the container when there is one.
 */
#include "ZyCreateSwimlaneGraph.h"

namespace
{
// Lanes lie under every other graph.
constexpr int kLaneLayer = 50;
}

void ZyCreateSwimlaneGraph::PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point)
{
    graph->SetStartPoint(point);
    // The cast is unchecked, so graph must be a ZySwimlaneGraph.
    if (m_pModifyCmd != nullptr)
        m_pModifyCmd->InsertSwimlane(static_cast<ZySwimlaneGraph*>(graph));
}

int ZyCreateSwimlaneGraph::CreatedLayer() const
{
    return kLaneLayer;
}
