/*
 * Turns the stored records of a diagram into graphs held by an empty container. Four passes run in
 * a fixed order, because later graphs are tied to earlier ones: free shapes, then nodes and
 * connectors, then lifeline marks and object links, then messages. The first two passes queue the
 * records that have to wait for the lifelines. Each graph is made, read from its record, tied to
 * its neighbours and offered to the container; a failure at any step undoes the ties, releases the
 * graph and lists the record as skipped. Last, the stored drawing order is restored.
 */
#include "DiagramGraphBuilder.h"

#include <functional>
#include <utility>
#include <unordered_map>

#include "DiagramDrawingOrder.h"
#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDiagram.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyLifelineMark.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLink.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObject.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"

namespace
{
// One build: the container being filled, the result, and the node graph of
// each element in the order the graphs were added.
class Build
{
public:
    Build(ZyModifyCmd& container, int diagramType)
        : m_container(container)
        , m_diagramType(diagramType)
    {
        // Skipped records leave this set; they are only listed in the result. The failing result
        // is made by BuildGraphs before a Build exists.
        m_result.ok = true;
    }

    void AddShapes(ZyDiagram& diagram);
    void AddElementsAndConnectors(ZyDiagram& diagram);
    void AddMarksAndLinks();
    void AddMessages();

    // Moves the result out, so it is to be called once, after the last pass.
    DiagramBuildResult Take() { return std::move(m_result); }

private:
    void AddNode(ZyGraphObject* record, int graphType);
    void AddConnector(ZyGraphObject* record, int graphType);
    void AddLifelineMark(ZyGraphObjectRoot* record);
    void AddObjectLink(ZyGraphObjectRoot* record);
    void AddMessage(ZyGraphObject* record);

    // The first node graph added for element; null when none is shown yet.
    ZyStaticObjectGraph* FindGraphOfElement(ZyObjectRoot* element) const;
    // The node graphs of the relation's source and destination.
    std::pair<ZyStaticObjectGraph*, ZyStaticObjectGraph*> EndsOf(ZyGraphObject* record) const;
    // A graph of graphType bound to the placement and read from it; null
    // (nothing kept) when the graph refuses the record, which is then reported.
    ZyDrawRoot* MakePlacementGraph(ZyGraphObject* record, int graphType);
    // A graph made from record, bound and read; null (nothing kept) when the
    // graph refuses the record, which is then reported.
    ZyDrawRoot* MakeOther(ZyGraphObjectRoot* record);
    // Hands graph to the container. On a refusal runs unregister (which
    // takes the graph out of the lists of the graphs it was tied to),
    // releases the graph and reports the record.
    bool Hold(ZyDrawRoot* graph, ZyGraphObjectRoot* record, ZyGraphObject* placement,
              const std::function<void()>& unregister = {});
    void AddElementGraph(ZyGraphObject* record, ZyGraphRoot* graph);
    void AddOtherGraph(ZyGraphObjectRoot* record, ZyDrawRoot* graph);
    void Skip(ZyGraphObject* placement, const char* reason);
    void SkipOther(ZyGraphObjectRoot* record, const char* reason);

    ZyModifyCmd& m_container;
    const int m_diagramType;
    DiagramBuildResult m_result;
    // Filled by AddNode alone, so only nodes can be found as the ends of connectors and messages.
    std::unordered_map<ZyObjectRoot*, ZyStaticObjectGraph*> m_nodeOfElement;
    // Filled by AddShapes and worked off by AddMarksAndLinks, because the lifelines these records
    // need do not exist during the first pass.
    std::vector<ZyGraphObjectRoot*> m_queueMarks;
    // Held back until the whole element list has been read, so a message finds its objects
    // wherever they stand in that list. Each record here is known to have an element.
    std::vector<ZyGraphObject*> m_queueMessages;
};

// The kinds that cannot be built alone: each is registered with one or two object graphs, which
// have to be in the container first.
bool IsSequenceMarkOrLink(int type)
{
    return type == GraphTypeActivation || type == GraphTypeDestructionMarker || type == GraphTypeObjectLink;
}

void Build::AddShapes(ZyDiagram& diagram)
{
    for (ZyGraphObjectRoot* record : diagram.m_listOtherGraphObject)
    {
        if (record == nullptr)
            continue;
        const int type = record->GetType();
        if (IsSequenceMarkOrLink(type))
        {
            m_queueMarks.push_back(record);
            continue;
        }
        // Relies on the free shape codes lying together from GraphTypeLine to GraphTypeText. A
        // code outside that range is reported and never reaches the factory.
        if (type < GraphTypeLine || type > GraphTypeText)
        {
            SkipOther(record, "shape of a kind no graph draws");
            continue;
        }
        ZyDrawRoot* graph = MakeOther(record);
        if (graph != nullptr && Hold(graph, record, nullptr))
            AddOtherGraph(record, graph);
    }
}

void Build::AddElementsAndConnectors(ZyDiagram& diagram)
{
    // Nodes and connectors share this pass, so a connector finds an end only if that node's record
    // stands earlier in the list. With the order node A, connector A-B, node B, the connector is
    // skipped and both nodes are built.
    for (ZyGraphObject* record : diagram.m_listGraphObject)
    {
        if (record == nullptr)
            continue;
        // A placement whose element is gone cannot be dispatched; it stays
        // on the diagram for the next save.
        ZyObjectRoot* element = record->GetObject();
        if (element == nullptr)
        {
            Skip(record, "shows no element");
            continue;
        }
        const int elementType = element->GetType();
        const int graphType = DiagramGraphBuilder::GraphTypeOfElement(elementType);
        // The order of the tests matters: a kind without a graph is out before the last branch,
        // which takes whatever is left as a connector. Messages are queued before that branch too,
        // since they are tied to lifelines and not laid out as paths.
        if (graphType == GraphTypeNone)
            Skip(record, "element of a kind no graph draws");
        else if (elementType == TypeMessage)
            m_queueMessages.push_back(record);
        else if (elementType >= TypeActor && elementType <= TypeSynchronization)
            AddNode(record, graphType);
        else
            AddConnector(record, graphType);
    }
}

void Build::AddNode(ZyGraphObject* record, int graphType)
{
    auto* graph = static_cast<ZyStaticObjectGraph*>(MakePlacementGraph(record, graphType));
    if (graph == nullptr)
        return;
    // A lane is registered with the container twice, as a swimlane here and as a graph in Hold. If
    // Hold is refused, the first registration has to be taken back before the lane is released.
    auto* lane = dynamic_cast<ZySwimlaneGraph*>(graph);
    if (lane != nullptr)
        m_container.InsertSwimlane(lane);
    if (!Hold(graph, record, record, [&] {
            if (lane != nullptr)
                m_container.RemoveSwimlane(lane);
        }))
        return;
    // Entered only after Hold has succeeded, so the map never points to a released graph. emplace
    // keeps an existing entry: if an element is placed twice, both graphs are shown, but
    // connectors attach to the first.
    m_nodeOfElement.emplace(record->GetObject(), graph);
    AddElementGraph(record, graph);
}

void Build::AddConnector(ZyGraphObject* record, int graphType)
{
    auto* graph = static_cast<ZyRelationGraph*>(MakePlacementGraph(record, graphType));
    if (graph == nullptr)
        return;
    // Ends are looked for only among the graphs added before: a connector
    // with an end that is not shown would be drawn and dragged loose.
    const auto [source, dest] = EndsOf(record);
    if (source == nullptr || dest == nullptr)
    {
        graph->ZyRelease();
        Skip(record, "connector end not shown");
        return;
    }
    // The ends come before SettlePath, which needs them to lay out a path that has too few stored
    // points.
    graph->SetBaseObj(source);
    graph->SetDesObj(dest);
    // A path stored with fewer than two points is laid out between the ends.
    if (graph->SettlePath() == 0)
    {
        // From here on a failure must clear both ends before the release, or the end graphs could
        // be left with a connector that is gone. The earlier exit needed no such step, as no end
        // was set yet.
        graph->SetBaseObj(nullptr);
        graph->SetDesObj(nullptr);
        graph->ZyRelease();
        Skip(record, "connector path cannot be laid out");
        return;
    }
    if (Hold(graph, record, record, [graph] {
            graph->SetBaseObj(nullptr);
            graph->SetDesObj(nullptr);
        }))
        AddElementGraph(record, graph);
}

void Build::AddMarksAndLinks()
{
    for (ZyGraphObjectRoot* record : m_queueMarks)
    {
        if (record->GetType() == GraphTypeObjectLink)
            AddObjectLink(record);
        else
            AddLifelineMark(record);
    }
}

void Build::AddLifelineMark(ZyGraphObjectRoot* record)
{
    // The record's class is checked before a graph is made, so this refusal has nothing to
    // release.
    auto* mark = dynamic_cast<ZyLifelineMark*>(record);
    if (mark == nullptr)
    {
        SkipOther(record, "sequence mark of the wrong kind");
        return;
    }
    ZyDrawRoot* graph = MakeOther(record);
    if (graph == nullptr)
        return;
    // The lifeline is looked up in the container, which is why this pass has to follow
    // AddElementsAndConnectors.
    ZyObjectGraph* lifeline = m_container.GetObjectGraphFromAUMLObject(mark->GetObject());
    if (lifeline == nullptr)
    {
        graph->ZyRelease();
        SkipOther(record, "lifeline not shown");
        return;
    }
    if (auto* bar = dynamic_cast<ZyActivationGraph*>(graph))
    {
        // The lifeline has the first say, and 0 means it did not take the bar. The bar is then
        // simply released; once it has been accepted, a refusal by the container must also remove
        // it from the lifeline.
        if (lifeline->InsertActivation(bar) == 0)
        {
            bar->ZyRelease();
            SkipOther(record, "the lifeline refused the activation");
            return;
        }
        bar->SetObjectGraph(lifeline);
        if (!Hold(bar, record, nullptr, [=] { lifeline->RemoveActivation(bar); }))
            return;
    }
    else
    {
        // The cast rests on the queue: it holds three kinds, object links went to AddObjectLink
        // and activations were handled above, so a destruction marker is left.
        auto* marker = static_cast<ZyDestructionMarkerGraph*>(graph);
        if (lifeline->AddDestructionMarker(marker) == 0)
        {
            marker->ZyRelease();
            SkipOther(record, "second destruction marker of the object");
            return;
        }
        marker->SetObjectGraph(lifeline);
        // The removal needs no argument because a lifeline holds at most one marker, and the one
        // it holds here is the one just added.
        if (!Hold(marker, record, nullptr, [=] { lifeline->RemoveDestructionMarker(); }))
            return;
    }
    AddOtherGraph(record, graph);
}

void Build::AddObjectLink(ZyGraphObjectRoot* record)
{
    auto* stored = dynamic_cast<ZyObjectLink*>(record);
    if (stored == nullptr)
    {
        SkipOther(record, "object link of the wrong kind");
        return;
    }
    auto* link = static_cast<ZyObjectLinkGraph*>(MakeOther(record));
    if (link == nullptr)
        return;
    ZyInteractiveObjectGraph* first = m_container.GetInteractiveGraphFromAUMLObject(stored->GetObject1());
    ZyInteractiveObjectGraph* second = m_container.GetInteractiveGraphFromAUMLObject(stored->GetObject2());
    if (first == nullptr || second == nullptr)
    {
        link->ZyRelease();
        SkipOther(record, "object link end not shown");
        return;
    }
    // The objects tell a second link between the same pair by the link's
    // ends, so the ends are set before registering: a link without them
    // would match no earlier one and show twice.
    link->SetBaseObj(first);
    link->SetDesObj(second);
    // For a link from an object to itself the second registration is left out, since it would meet
    // the link just added and be refused as a duplicate. If the first end refuses, the second is
    // not asked.
    const bool registered =
        first->AddObjectLink(link) != 0 && (second == first || second->AddObjectLink(link) != 0);
    if (!registered)
    {
        // The first end accepted it only if it held no link of that pair,
        // so what it removes here is this link.
        if (first->SearchObjectLink(link) == link)
            first->RemoveObjectLink(link);
        // The second end needs no removal here: either it was not asked or it refused the link.
        link->ZyRelease();
        SkipOther(record, "second link between the same objects");
        return;
    }
    if (Hold(link, record, nullptr, [=] {
            first->RemoveObjectLink(link);
            second->RemoveObjectLink(link);
        }))
        AddOtherGraph(record, link);
}

void Build::AddMessages()
{
    for (ZyGraphObject* record : m_queueMessages)
        AddMessage(record);
}

void Build::AddMessage(ZyGraphObject* record)
{
    auto* message = static_cast<ZyMessageGraph*>(MakePlacementGraph(record, GraphTypeMessage));
    if (message == nullptr)
        return;
    const auto [from, to] = EndsOf(record);
    // An end that is shown but is not an interactive object becomes null in the cast and is
    // reported as not shown. When both ends are missing, the sender is the one named.
    auto* sender = dynamic_cast<ZyInteractiveObjectGraph*>(from);
    auto* receiver = dynamic_cast<ZyInteractiveObjectGraph*>(to);
    if (sender == nullptr || receiver == nullptr)
    {
        message->ZyRelease();
        Skip(record, sender == nullptr ? "message sender not shown" : "message receiver not shown");
        return;
    }
    if (sender == receiver)
        message->SetSelf(1);
    // Both objects list the message before the container sees it, so a refusal in Hold has to take
    // it out of both lists again before it is released.
    sender->AddMessageGraph(message);
    receiver->AddMessageGraph(message);
    message->SetSource(sender);
    message->SetDest(receiver);
    if (Hold(message, record, record, [=] {
            sender->RemoveMessageGraph(message);
            receiver->RemoveMessageGraph(message);
        }))
        AddElementGraph(record, message);
}

ZyStaticObjectGraph* Build::FindGraphOfElement(ZyObjectRoot* element) const
{
    if (element == nullptr)
        return nullptr;
    const auto found = m_nodeOfElement.find(element);
    return found == m_nodeOfElement.end() ? nullptr : found->second;
}

std::pair<ZyStaticObjectGraph*, ZyStaticObjectGraph*> Build::EndsOf(ZyGraphObject* record) const
{
    // An element that is not a relation gives two null ends, which the callers treat like ends
    // that are not shown.
    auto* relation = dynamic_cast<ZyRelation*>(record->GetObject());
    if (relation == nullptr)
        return {nullptr, nullptr};
    return {FindGraphOfElement(relation->GetSource()), FindGraphOfElement(relation->GetDest())};
}

ZyDrawRoot* Build::MakePlacementGraph(ZyGraphObject* record, int graphType)
{
    ZyDrawRoot* graph = ZyGraphFactory::Create(graphType);
    graph->SetUMLGraphObj(record);
    // What the layers of actors, objects and messages hold depends on the
    // diagram: it is set before reading.
    if (auto* lifeline = dynamic_cast<ZyInteractiveObjectGraph*>(graph))
        lifeline->SetDiagramType(m_diagramType);
    else if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        message->SetDiagramType(m_diagramType);
    // A return of 0 means the graph could not take the record's data. Nothing is tied to the graph
    // yet, so releasing it is enough, and callers only have to test for null.
    if (graph->ReadFromUMLGraphObj() == 0)
    {
        graph->ZyRelease();
        Skip(record, "the graph refused the record");
        return nullptr;
    }
    return graph;
}

ZyDrawRoot* Build::MakeOther(ZyGraphObjectRoot* record)
{
    // The record's own type picks the graph, so callers must have narrowed it to a drawable kind:
    // AddShapes does so by its range test, the later pass by what was queued.
    ZyDrawRoot* graph = ZyGraphFactory::Create(record->GetType());
    graph->SetUMLOtherGraphObj(record);
    if (graph->ReadFromUMLGraphObj() == 0)
    {
        graph->ZyRelease();
        SkipOther(record, "the graph refused the record");
        return nullptr;
    }
    return graph;
}

bool Build::Hold(ZyDrawRoot* graph, ZyGraphObjectRoot* record, ZyGraphObject* placement,
                 const std::function<void()>& unregister)
{
    // From a nonzero return on, the container holds the graph and this class no longer releases
    // it.
    if (m_container.AddObj(graph) != 0)
        return true;
    // Runs before the release, so the neighbours drop the graph while it still exists. The test is
    // needed because calling an empty std::function throws; free shapes pass none.
    if (unregister)
        unregister();
    graph->ZyRelease();
    if (placement != nullptr)
        Skip(placement, "the container refused the graph");
    else
        SkipOther(record, "the container refused the graph");
    return false;
}

void Build::AddElementGraph(ZyGraphObject* record, ZyGraphRoot* graph)
{
    m_result.graphs.emplace_back(record, graph);
}

void Build::AddOtherGraph(ZyGraphObjectRoot* record, ZyDrawRoot* graph)
{
    m_result.otherGraphs.emplace_back(record, graph);
}

void Build::Skip(ZyGraphObject* placement, const char* reason)
{
    // The same record fills both pointers here, while SkipOther leaves the placement null. A
    // reader of the list can tell the two kinds of record apart by that.
    m_result.skipped.push_back(SkippedGraphObject{placement, reason, placement});
}

void Build::SkipOther(ZyGraphObjectRoot* record, const char* reason)
{
    m_result.skipped.push_back(SkippedGraphObject{nullptr, reason, record});
}
} // namespace

DiagramBuildResult DiagramGraphBuilder::BuildGraphs(ZyDiagram& diagram, int diagramType, ZyModifyCmd& container)
{
    // Emptying a container that owns its graphs would delete what a caller
    // may still show; a build belongs to a fresh view.
    if (!container.GetAllObjs().empty())
        return DiagramBuildResult{false, {}, {}, {}};
    container.ClearHotObjs();
    // The container learns the diagram type before any graph is added to it.
    container.SetDiagramType(diagramType);

    Build build(container, diagramType);
    // The order of these calls is fixed: marks, links and messages come from queues the first two
    // passes fill, and look for graphs the second pass adds. Run earlier, they would find empty
    // queues and build nothing.
    build.AddShapes(diagram);
    build.AddElementsAndConnectors(diagram);
    build.AddMarksAndLinks();
    build.AddMessages();
    DiagramBuildResult result = build.Take();
    // The list pairs records with graphs and is not in the order the container received them: a
    // free shape was added first but stands here after all nodes, connectors and messages.
    DiagramGraphList built;
    for (const auto& [record, graph] : result.graphs)
        built.push_back({record, graph});
    for (const auto& [record, graph] : result.otherGraphs)
        built.push_back({record, graph});
    // Comes after the last pass, because a graph's place is relative to the others on its layer
    // and can be applied only when all of them are held.
    DiagramDrawingOrder::Restore(container, built);
    return result;
}

// The single mapping from element kinds to graph kinds. Drops go through it as well, by way of
// AcceptedGraphType, so an element dropped now gets the same graph when the diagram is next
// opened. A new element kind needs a case here, and a row in the acceptance table if it may be
// dropped.
int DiagramGraphBuilder::GraphTypeOfElement(int elementType)
{
    switch (elementType)
    {
    case TypeActor:
        return GraphTypeActor;
    case TypeUseCase:
        return GraphTypeUseCase;
    case TypeClass:
        return GraphTypeClass;
    case TypeInterface:
        return GraphTypeInterface;
    case TypeObject:
        return GraphTypeObject;
    case TypeState:
        return GraphTypeState;
    case TypeActivity:
        return GraphTypeActivity;
    case TypeDecision:
        return GraphTypeDecision;
    case TypeSwimlane:
        return GraphTypeSwimlane;
    case TypeComponent:
        return GraphTypeComponent;
    case TypeNode:
        return GraphTypeNode;
    case TypeDevice:
        return GraphTypeDevice;
    case TypeNote:
        return GraphTypeNote;
    case TypePackage:
        return GraphTypePackage;
    case TypeStart:
        return GraphTypeStart;
    case TypeEnd:
        return GraphTypeEnd;
    case TypeSynchronization:
        return GraphTypeSynchronization;
    case TypeAssociationRelation:
        return GraphTypeAssociationRelation;
    case TypeAggregationRelation:
        return GraphTypeAggregationRelation;
    case TypeCompositionRelation:
        return GraphTypeCompositionRelation;
    case TypeDependencyRelation:
        return GraphTypeDependencyRelation;
    case TypeGeneralizationRelation:
        return GraphTypeGeneralizationRelation;
    case TypeRealizeRelation:
        return GraphTypeRealizeRelation;
    case TypeRelationshipOfNode:
        return GraphTypeRelationshipOfNode;
    case TypeRelationshipOfUseCaseWithActor:
        return GraphTypeRelationshipOfUseCaseWithActor;
    case TypeRelationshipOfNoteWithTheObject:
        return GraphTypeRelationshipOfNoteWithTheObject;
    case TypeMessage:
        return GraphTypeMessage;
    case TypeTransition:
        return GraphTypeTransition;
    // An unknown code is not an error here; AddElementsAndConnectors turns this value into a
    // skipped record and goes on with the next one.
    default:
        return GraphTypeNone;
    }
}
