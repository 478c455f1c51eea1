#pragma once

// The select tool's container as the create tools use it, held apart from
// the select tool itself: graphs in drawing order (layer, then insertion),
// hit tests from the top with tolerance 3, lookups by model object, and a
// record of the placement calls the lane and lifeline tools make.

#include <algorithm>
#include <vector>

#include "ToolTestSupport.h"
#include "ZyGraphRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolGraphs.h"

namespace tooltest
{
class GraphList : public ZyToolGraphs
{
public:
    void Add(ZyDrawRoot* graph) { m_graphs.push_back(graph); }

    ZyDrawRoot* GetObjInAPoint(const ZyDrawPoint& point) const override
    {
        return Top(point, [](ZyDrawRoot*) { return true; });
    }
    ZyDrawRoot* GetStaticObjectInAPoint(const ZyDrawPoint& point) const override
    {
        return Top(point, [](ZyDrawRoot* g) { return dynamic_cast<ZyStaticObjectGraph*>(g) != nullptr; });
    }
    ZyGraphRoot* GetGraphRootFromAUMLObject(ZyObjectRoot* object) const override
    {
        for (ZyDrawRoot* g : m_graphs)
        {
            auto* graph = dynamic_cast<ZyGraphRoot*>(g);
            if (graph != nullptr && graph->GetUMLGraphObj() != nullptr && graph->GetUMLGraphObj()->GetObject() == object)
                return graph;
        }
        return nullptr;
    }
    int HasStartState() const override
    {
        return std::any_of(m_graphs.begin(), m_graphs.end(), [](ZyDrawRoot* g) { return g->GetType() == GraphTypeStart; })
                   ? 1
                   : 0;
    }
    void InsertSwimlane(ZySwimlaneGraph* lane) override
    {
        placed.push_back(lane);
        boundWhenPlaced.push_back(lane->GetUMLGraphObj() != nullptr);
    }
    void InsertInteractiveObjectInSequenceDiagram(ZyInteractiveObjectGraph* object) override
    {
        placed.push_back(object);
        boundWhenPlaced.push_back(object->GetUMLGraphObj() != nullptr);
    }

    std::vector<ZyDrawRoot*> placed;
    std::vector<bool> boundWhenPlaced;

private:
    template <class Accept>
    ZyDrawRoot* Top(const ZyDrawPoint& point, Accept accept) const
    {
        // The later of two graphs on one layer is drawn over the other.
        ZyDrawRoot* best = nullptr;
        for (ZyDrawRoot* g : m_graphs)
            if (accept(g) && g->Pick(point, 3.0) != 0 && (best == nullptr || g->GetLayer() >= best->GetLayer()))
                best = g;
        return best;
    }

    std::vector<ZyDrawRoot*> m_graphs;
};

// The centre of a graph's box.
inline P CentreOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return P((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}
} // namespace tooltest
