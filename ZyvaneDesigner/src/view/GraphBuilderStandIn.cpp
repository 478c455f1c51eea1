// STAND-IN: see GraphBuilderStandIn.h.

#include "GraphBuilderStandIn.h"

#include <algorithm>
#include <map>

#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDiagram.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyLifelineMark.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLink.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"

namespace {

// Creates the graph that fits the record's type, binds the record to it and lets it read its
// stored state. Returns null when the factory makes no graph or the reading reports 0; otherwise
// the caller holds the graph. With element true the record must really be a ZyGraphObject, since
// the cast is not checked.
ZyDrawRoot* Read(ZyGraphObjectRoot* record, bool element, int diagramType)
{
    ZyDrawRoot* graph = ZyGraphFactory::Create(record->GetType());
    if (!graph)
        return nullptr;
    if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(graph))
        lifeline->SetDiagramType(diagramType);
    else if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        message->SetDiagramType(diagramType);
    if (element)
        graph->SetUMLGraphObj(static_cast<ZyGraphObject*>(record));
    else
        graph->SetUMLOtherGraphObj(record);
    if (graph->ReadFromUMLGraphObj() == 0) {
        // The graph has not been handed to anyone yet, so it must be released here.
        graph->ZyRelease();
        return nullptr;
    }
    return graph;
}

} // namespace

// Works in passes: first every graph is created, then messages and connectors are joined to their
// ends, then the other graphs are attached, and last the surviving element graphs go to the
// container. Joining has to wait for the first pass because a relation may be listed before the
// elements it connects.
DiagramBuildResult DiagramGraphBuilder::BuildGraphs(ZyDiagram& diagram, int diagramType, ZyModifyCmd& container)
{
    DiagramBuildResult result{true, {}, {}};
    std::map<ZyObjectRoot*, ZyDrawRoot*> byElement;
    std::vector<std::pair<ZyGraphObject*, ZyDrawRoot*>> elementGraphs;
    std::vector<ZyDrawRoot*> others;
    for (ZyGraphObject* record : diagram.m_listGraphObject) {
        ZyDrawRoot* graph = record->GetObject() ? Read(record, true, diagramType) : nullptr;
        if (!graph) {
            result.skipped.push_back({record, "cannot be shown"});
            continue;
        }
        // emplace keeps the first entry, so when an element has two graphs on the diagram,
        // relations are joined to the one listed first.
        byElement.emplace(record->GetObject(), graph);
        elementGraphs.emplace_back(record, graph);
    }
    for (ZyGraphObjectRoot* record : diagram.m_listOtherGraphObject)
        if (ZyDrawRoot* graph = Read(record, false, diagramType))
            others.push_back(graph);
    // Gives null for a null element and for one without a graph here. A dynamic_cast of null is
    // null again, so the callers need a single test for a missing end and an end of the wrong
    // kind.
    const auto graphOf = [&byElement](ZyObjectRoot* element) -> ZyDrawRoot* {
        const auto found = byElement.find(element);
        return found == byElement.end() ? nullptr : found->second;
    };

    // The pair is taken by reference so that setting graph to null below changes the vector
    // itself; the last pass relies on that to leave out released graphs.
    for (auto& [record, graph] : elementGraphs) {
        auto* relation = dynamic_cast<ZyRelation*>(record->GetObject());
        if (auto* message = dynamic_cast<ZyMessageGraph*>(graph)) {
            auto* from = relation ? dynamic_cast<ZyInteractiveObjectGraph*>(graphOf(relation->GetSource())) : nullptr;
            auto* to = relation ? dynamic_cast<ZyInteractiveObjectGraph*>(graphOf(relation->GetDest())) : nullptr;
            if (!from || !to) {
                result.skipped.push_back({record, "message without sender or receiver"});
                graph->ZyRelease();
                graph = nullptr;
                continue;
            }
            message->SetSource(from);
            message->SetDest(to);
            // A message from a lifeline to itself is marked as such and registered once; otherwise
            // both lifelines get it.
            message->SetSelf(from == to ? 1 : 0);
            from->AddMessageGraph(message);
            if (to != from)
                to->AddMessageGraph(message);
        } else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph)) {
            auto* base = relation ? dynamic_cast<ZyStaticObjectGraph*>(graphOf(relation->GetSource())) : nullptr;
            auto* dest = relation ? dynamic_cast<ZyStaticObjectGraph*>(graphOf(relation->GetDest())) : nullptr;
            // Both ends must be static object graphs; a connector lacking either is reported as
            // skipped and released.
            if (!base || !dest) {
                result.skipped.push_back({record, "connector without ends"});
                graph->ZyRelease();
                graph = nullptr;
                continue;
            }
            connector->SetBaseObj(base);
            connector->SetDesObj(dest);
        }
    }
    for (ZyDrawRoot* graph : others) {
        if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(graph)) {
            auto* record = dynamic_cast<ZyObjectLink*>(link->GetUMLOtherGraphObj());
            auto* first = record ? dynamic_cast<ZyInteractiveObjectGraph*>(graphOf(record->GetObject1())) : nullptr;
            auto* second = record ? dynamic_cast<ZyInteractiveObjectGraph*>(graphOf(record->GetObject2())) : nullptr;
            // Either end may be null here. The link still goes to the container, but the lifelines
            // learn of it only when both are found.
            link->SetBaseObj(first);
            link->SetDesObj(second);
            if (first && second) {
                first->AddObjectLink(link);
                second->AddObjectLink(link);
            }
        } else if (auto* bar = dynamic_cast<ZyActivationGraph*>(graph)) {
            auto* record = dynamic_cast<ZyLifelineMark*>(bar->GetUMLOtherGraphObj());
            // A bar whose record or object graph is not found is attached to nothing, yet it is
            // still added to the container below.
            if (auto* object = dynamic_cast<ZyObjectGraph*>(graphOf(record ? record->GetObject() : nullptr)))
                object->InsertActivation(bar);
        } else if (auto* marker = dynamic_cast<ZyDestructionMarkerGraph*>(graph)) {
            auto* record = dynamic_cast<ZyLifelineMark*>(marker->GetUMLOtherGraphObj());
            if (auto* object = dynamic_cast<ZyObjectGraph*>(graphOf(record ? record->GetObject() : nullptr)))
                object->AddDestructionMarker(marker);
        }
        container.AddObj(graph);
    }
    // Keeps the order of the diagram's list, after all the other graphs have been added. The
    // result lists the same graphs that the container receives.
    for (auto& [record, graph] : elementGraphs) {
        if (!graph)
            continue;
        container.AddObj(graph);
        // The unchecked cast relies on every graph made for an element being a ZyGraphRoot.
        result.graphs.emplace_back(record, static_cast<ZyGraphRoot*>(graph));
    }
    return result;
}
