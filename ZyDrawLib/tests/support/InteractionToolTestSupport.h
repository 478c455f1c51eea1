#pragma once

// The interaction tools' view of a diagram without the select tool: its
// lookups over a list of real graphs, and a bench that binds the graphs to a
// real model and registers what a tool hands over as the view does.

#include <cstdlib>
#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "ZyCreateCmd.h"
#include "ZyInteractiveObjectFinder.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyObjectGraph.h"

namespace interactiontest
{
using namespace tooltest;

// The select tool's two lookups over a list of graphs, topmost last.
class ListFinder : public ZyInteractiveObjectFinder
{
public:
    ZyInteractiveObjectGraph* GetInteractiveObjectGraphInAPoint(const ZyDrawPoint& point) const override
    {
        for (auto it = graphs.rbegin(); it != graphs.rend(); ++it)
            if ((*it)->Pick(point, 3.0) != 0)
                return *it;
        return nullptr;
    }
    ZyInteractiveObjectGraph* GetInteractiveObjectInLifeLine(const ZyDrawPoint& point) const override
    {
        for (auto it = graphs.rbegin(); it != graphs.rend(); ++it)
            if ((*it)->IsInLife(point, 3.0) != 0)
                return *it;
        return nullptr;
    }
    ZyObjectGraph* GetObjectGraphInLifeLine(const ZyDrawPoint& point) const override
    {
        for (auto it = graphs.rbegin(); it != graphs.rend(); ++it)
        {
            auto* object = dynamic_cast<ZyObjectGraph*>(*it);
            if (object != nullptr && std::abs(point.x - object->GetAxisOfXOfLifeLine()) <= 3 &&
                point.y >= object->GetTopOfLifeLine() && point.y <= object->GetBottomOfLifeLine())
                return object;
        }
        return nullptr;
    }
    std::vector<ZyInteractiveObjectGraph*> graphs;
};

// A diagram of one kind with its graphs bound and findable; what a tool
// hands over is registered as the view registers it.
struct MarkBench
{
    explicit MarkBench(int diagramType) : diagram(diagramType), type(diagramType) {}

    template <class G>
    G* Add(const P& start)
    {
        G* graph = diagram.Make<G>(start);
        graph->SetDiagramType(type);
        diagram.Register(graph);
        graph->GenerateCtrlPoint();
        finder.graphs.push_back(graph);
        return graph;
    }

    std::vector<int> Run(ZyCreateCmd& tool, const std::vector<Step>& steps, std::vector<std::string>* failures)
    {
        std::vector<int> results;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const int got = view.Send(tool, steps[i].ev, steps[i].point, steps[i].flags);
            results.push_back(got);
            if (failures != nullptr && steps[i].expect >= 0 && got != steps[i].expect)
                failures->push_back("#" + std::to_string(i) + " " + EvName(steps[i].ev) + ": got " +
                                    std::to_string(got) + ", want " + std::to_string(steps[i].expect));
            // The view registers a new link before the message that runs along it.
            if (got == ToolResultShapeCreated || got == ToolResultMessageAndLinkCreated)
                Take(tool.GetOtherEntity());
            if (got == ToolResultMessageCreated || got == ToolResultMessageAndLinkCreated)
                Take(tool.GetEntity());
        }
        return results;
    }

    void Take(ZyDrawRoot* graph)
    {
        made.push_back(graph);
        diagram.Adopt(graph);
        diagram.Register(graph);
    }

    ToolDiagram diagram;
    int type;
    ListFinder finder;
    ToolView view{500, 500};
    std::vector<ZyDrawRoot*> made;
};

inline std::string Failed(const std::vector<std::string>& failures)
{
    return failures.empty() ? "" : failures.front();
}
} // namespace interactiontest
