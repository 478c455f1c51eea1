/*
 * Turns a stored diagram's records into linked graphs in passes that build on each other. The
 * constructor makes and reads graphs from the records and indexes those from the main list by
 * element. JoinEnds then uses that index to connect messages, relations, links and sequence marks
 * to their nodes, and a sort by layer fixes the drawing order. The destructor undoes the message
 * and relation joins before it releases the graphs.
 */
#include "DiagramGraphs.h"

#include <algorithm>

#include "DrawModeCode.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDiagram.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyLifelineMark.h"
#include "ZyMessageGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"

namespace
{
// What the joining and sorting passes need to know about a graph that was read successfully.
struct Placed
{
    ZyDrawRoot* graph;
    ZyObjectRoot* element;
    int layer;
};
} // namespace

DiagramGraphs::DiagramGraphs(ZyDiagram* diagram)
{
    const int diagramType = diagram->GetType();
    std::vector<Placed> placed;
    for (ZyGraphObject* record : diagram->m_listGraphObject)
    {
        ZyDrawRoot* graph = ZyGraphFactory::Create(record->GetType());
        if (graph == nullptr)
        {
            ++m_skipped;
            continue;
        }
        // What the layers hold depends on the diagram: tell before reading.
        if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(graph))
            lifeline->SetDiagramType(diagramType);
        else if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
            message->SetDiagramType(diagramType);
        // The read takes no argument and works from the bound record, so the binding has to come
        // first.
        graph->SetUMLGraphObj(record);
        if (graph->ReadFromUMLGraphObj() == 0)
        {
            // A refused graph is in neither placed nor m_byElement, so the destructor will not
            // reach it and it is released here.
            graph->ZyRelease();
            ++m_skipped;
            continue;
        }
        // emplace keeps the first entry, so when two records show one element, connectors join the
        // graph of the earlier record.
        m_byElement.emplace(record->GetObject(), graph);
        placed.push_back({graph, record->GetObject(), record->GetLayer()});
    }
    for (ZyGraphObjectRoot* record : diagram->m_listOtherGraphObject)
    {
        ZyDrawRoot* graph = ZyGraphFactory::Create(record->GetType());
        if (graph == nullptr)
        {
            ++m_skipped;
            continue;
        }
        graph->SetUMLOtherGraphObj(record);
        if (graph->ReadFromUMLGraphObj() == 0)
        {
            graph->ZyRelease();
            ++m_skipped;
            continue;
        }
        // These records carry no element, so they are not indexed and cannot be found as an end;
        // JoinEnds reads their objects from the record itself.
        placed.push_back({graph, nullptr, record->GetLayer()});
    }
    // Ends are joined once every node graph exists: a connector may come
    // before its nodes in the file.
    for (const Placed& p : placed)
        JoinEnds(p.graph, p.element);
    // Stability keeps reading order within a layer: A, B, C, D on layers 2, 1, 2, 1 become B, D,
    // A, C.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.layer < b.layer; });
    for (const Placed& p : placed)
        m_graphs.push_back(p.graph);
}

DiagramGraphs::~DiagramGraphs()
{
    // Connectors leave their nodes' lists before anything goes.
    for (ZyDrawRoot* graph : m_graphs)
    {
        if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        {
            if (message->GetSource() != nullptr)
                message->GetSource()->RemoveMessageGraph(message);
            if (message->GetDest() != nullptr)
                message->GetDest()->RemoveMessageGraph(message);
        }
        else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
        {
            connector->SetBaseObj(nullptr);
            connector->SetDesObj(nullptr);
        }
    }
    // Releasing needs its own loop: a node may sort before its connector, and the loop above still
    // calls into nodes.
    for (ZyDrawRoot* graph : m_graphs)
        graph->ZyRelease();
}

ZyDrawRoot* DiagramGraphs::GraphOf(ZyObjectRoot* element) const
{
    // A record without an element would be indexed under null; this test keeps such a graph from
    // being returned as an end.
    if (element == nullptr)
        return nullptr;
    auto found = m_byElement.find(element);
    return found == m_byElement.end() ? nullptr : found->second;
}

void DiagramGraphs::JoinEnds(ZyDrawRoot* graph, ZyObjectRoot* element)
{
    if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
    {
        auto* relation = dynamic_cast<ZyRelation*>(element);
        // The graph stays unjoined but is still kept and drawn, and it does not count as skipped.
        if (relation == nullptr)
            return;
        auto* from = dynamic_cast<ZyInteractiveObjectGraph*>(GraphOf(relation->GetSource()));
        auto* to = dynamic_cast<ZyInteractiveObjectGraph*>(GraphOf(relation->GetDest()));
        message->SetSource(from);
        message->SetDest(to);
        // Two ends that were not found are both null and would compare equal, so from is tested
        // first.
        message->SetSelf(from != nullptr && from == to ? 1 : 0);
        if (from != nullptr)
            from->AddMessageGraph(message);
        // A message to self is added to its one lifeline only once.
        if (to != nullptr && to != from)
            to->AddMessageGraph(message);
    }
    else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
    {
        auto* relation = dynamic_cast<ZyRelation*>(element);
        if (relation == nullptr)
            return;
        connector->SetBaseObj(dynamic_cast<ZyStaticObjectGraph*>(GraphOf(relation->GetSource())));
        connector->SetDesObj(dynamic_cast<ZyStaticObjectGraph*>(GraphOf(relation->GetDest())));
    }
    else if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(graph))
    {
        auto* record = dynamic_cast<ZyObjectLink*>(link->GetUMLOtherGraphObj());
        if (record == nullptr)
            return;
        auto* first = dynamic_cast<ZyInteractiveObjectGraph*>(GraphOf(record->GetObject1()));
        auto* second = dynamic_cast<ZyInteractiveObjectGraph*>(GraphOf(record->GetObject2()));
        link->SetBaseObj(first);
        link->SetDesObj(second);
        // The link enters the lifelines' lists only when both ends were found, though a single
        // found end is still set on the link.
        if (first != nullptr && second != nullptr)
        {
            first->AddObjectLink(link);
            second->AddObjectLink(link);
        }
    }
    else if (auto* bar = dynamic_cast<ZyActivationGraph*>(graph))
    {
        auto* record = dynamic_cast<ZyLifelineMark*>(bar->GetUMLOtherGraphObj());
        // GraphOf returns null for a null element, so a missing record just leaves the bar
        // unattached.
        auto* object = dynamic_cast<ZyObjectGraph*>(GraphOf(record != nullptr ? record->GetObject() : nullptr));
        if (object != nullptr)
            object->InsertActivation(bar);
    }
    else if (auto* marker = dynamic_cast<ZyDestructionMarkerGraph*>(graph))
    {
        auto* record = dynamic_cast<ZyLifelineMark*>(marker->GetUMLOtherGraphObj());
        auto* object = dynamic_cast<ZyObjectGraph*>(GraphOf(record != nullptr ? record->GetObject() : nullptr));
        if (object != nullptr)
            object->AddDestructionMarker(marker);
    }
}

void DiagramGraphs::DrawAll(ZyDrawContext* dc) const
{
    for (ZyDrawRoot* graph : m_graphs)
        graph->Draw(dc, DrawModeNormal, 0);
}
