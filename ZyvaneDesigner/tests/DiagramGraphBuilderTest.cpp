// Stored diagrams turned into graphs as a diagram window opens them: every
// record of the nine fixture diagrams is shown, records that cannot be shown
// are reported and stay in the model, and saving writes them back unchanged.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "DiagramGraphBuilder.h"
#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "StoredDiagramFixtures.h"
#include "ZyClassGraph.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyLoadReport.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZySwimlaneGraph.h"
#include "ZyvaneModel.h"

namespace
{
using fixtures::FirstDiagram;
using fixtures::LoadModel;
using fixtures::RecordCount;

// Looks in the package Shop alone and gives null both when the package and when the diagram is
// missing, so callers test one pointer.
ZyDiagram* DiagramNamed(ZyvaneModel& model, const std::string& name, int type)
{
    ZyPackage* shop = model.SearchPackage("Shop");
    return shop != nullptr ? shop->SearchDiagram(name, type) : nullptr;
}

// A container with the graphs of one build. The select tool does not yet
// delete the graphs it holds, so the test does.
struct BuiltDiagram
{
    BuiltDiagram(ZyDiagram& diagram)
        : result(DiagramGraphBuilder::BuildGraphs(diagram, diagram.GetType(), container))
    {
    }
    // Not copyable: the pairs in result point at graphs held by this container, and a copy would
    // still point at the graphs of the first. Code that needs several builds keeps them by
    // pointer, as the save test does.
    BuiltDiagram(const BuiltDiagram&) = delete;
    BuiltDiagram& operator=(const BuiltDiagram&) = delete;

    std::size_t Shown() const { return result.graphs.size() + result.otherGraphs.size(); }
    // Walks the element graphs in order and gives the first whose element has the name. Placements
    // without an element are passed over, and shapes in otherGraphs are not searched. Null when
    // nothing matches.
    ZyGraphRoot* GraphOf(const std::string& elementName) const
    {
        for (const auto& [record, graph] : result.graphs)
            if (record->GetObject() != nullptr && record->GetObject()->GetName() == elementName)
                return graph;
        return nullptr;
    }

    // Must stay declared ahead of result: members are initialised in this order, and the call that
    // produces result fills the container.
    ZyModifyCmd container;
    DiagramBuildResult result;
};

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string and
// not as an error, so the caller has to check for emptiness before comparing.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id keeps test runs on the same machine apart: for process 4711, before becomes
// /tmp/zy-builder-4711-before.zvo.
std::string TempPath(const char* name)
{
    return "/tmp/zy-builder-" + std::to_string(getpid()) + "-" + name + ".zvo";
}

// Keeps the models it opens alive for the test.
class DiagramGraphBuilderTest : public testing::Test
{
protected:
    // The first diagram of the fixture's "Shop" package, or the one of that
    // name and type; null (and a failure) when there is none.
    ZyDiagram* Open(const std::string& stem, const std::string& name = {}, int type = 0)
    {
        // Stored even when loading gave null. The returned diagram is part of this model, so the
        // model must last until the test ends; a later Open adds another model and leaves earlier
        // diagrams valid.
        m_models.push_back(LoadModel(stem));
        ZyvaneModel* model = m_models.back().get();
        // The null model is ruled out first because both lookups dereference it. Without a name
        // the first diagram is taken and type is ignored.
        ZyDiagram* diagram = model == nullptr ? nullptr : name.empty() ? FirstDiagram(*model) : DiagramNamed(*model, name, type);
        // Records the failure but does not end the test, so callers still assert that the pointer
        // is not null.
        if (diagram == nullptr)
            ADD_FAILURE() << "no diagram " << name << " in " << stem;
        return diagram;
    }

private:
    std::vector<std::unique_ptr<ZyvaneModel>> m_models;
};
} // namespace

TEST_F(DiagramGraphBuilderTest, EveryFixtureDiagramShowsEveryRecordInTheContainer)
{
    const struct
    {
        const char* stem;
        int diagramType;
    } fixtures[] = {
        {"usecase-diagram", UseCaseDiagramCode},       {"class-diagram", ClassDiagramCode},
        {"object-diagram", ObjectDiagramCode},         {"statechart-diagram", StatechartDiagramCode},
        {"activity-diagram", ActivityDiagramCode},     {"sequence-diagram", SequenceDiagramCode},
        {"collaboration-diagram", CollaboratoryDiagramCode}, {"component-diagram", ComponentDiagramCode},
        {"deployment-diagram", DeploymentDiagramCode},
    };
    for (const auto& f : fixtures)
    {
        SCOPED_TRACE(f.stem);
        ZyDiagram* diagram = Open(f.stem);
        ASSERT_NE(diagram, nullptr);
        ASSERT_EQ(diagram->GetType(), f.diagramType);

        BuiltDiagram built(*diagram);
        EXPECT_TRUE(built.result.ok);
        EXPECT_TRUE(built.result.skipped.empty());
        for (const SkippedGraphObject& s : built.result.skipped)
            ADD_FAILURE() << s.reason;
        // The two counts together show that nothing was lost and nothing extra put in: there are
        // as many graphs as records, and the container holds no further ones.
        EXPECT_EQ(built.Shown(), RecordCount(*diagram));
        EXPECT_EQ(built.container.GetAllObjs().size(), built.Shown());
        EXPECT_EQ(built.container.GetDiagramType(), f.diagramType);
        for (const auto& [record, graph] : built.result.graphs)
        {
            EXPECT_EQ(built.container.SearchObj(graph), graph);
            EXPECT_EQ(graph->GetUMLGraphObj(), record);
            // The two connector families name their ends differently, source and dest for
            // messages, base and des for relations, so they are tested apart. Other graphs have no
            // ends to check here.
            if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
            {
                EXPECT_TRUE(message->GetSource() != nullptr && message->GetDest() != nullptr);
            }
            else if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
            {
                EXPECT_TRUE(connector->GetBaseObj() != nullptr && connector->GetDesObj() != nullptr);
            }
        }
        for (const auto& [record, graph] : built.result.otherGraphs)
        {
            EXPECT_EQ(built.container.SearchObj(graph), graph);
            EXPECT_EQ(graph->GetUMLOtherGraphObj(), record);
        }
    }
}

TEST_F(DiagramGraphBuilderTest, EmptyDiagramBuildsNothingAndSucceeds)
{
    ZyFactory factory;
    std::unique_ptr<ZyDiagram> diagram(factory.ProduceClassDiagram());
    // ok reports that the build could run, not that something was shown, so a diagram without
    // records still succeeds.
    BuiltDiagram built(*diagram);
    EXPECT_TRUE(built.result.ok);
    EXPECT_TRUE(built.result.graphs.empty());
    EXPECT_TRUE(built.result.otherGraphs.empty());
    EXPECT_TRUE(built.result.skipped.empty());
    EXPECT_TRUE(built.container.GetAllObjs().empty());
}

TEST_F(DiagramGraphBuilderTest, ContainerThatHoldsGraphsIsLeftAlone)
{
    ZyDiagram* diagram = Open("class-diagram");
    ASSERT_NE(diagram, nullptr);
    // A container of its own instead of a BuiltDiagram, which would start out empty; BuildGraphs
    // must find a graph already there.
    ZyModifyCmd container;
    auto* earlier = new ZyClassGraph();
    ASSERT_NE(container.AddObj(earlier), 0);

    const DiagramBuildResult result = DiagramGraphBuilder::BuildGraphs(*diagram, diagram->GetType(), container);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.graphs.empty());
    // The size is asserted because front needs an element. Finding just the earlier graph means
    // that the refusal neither added nor removed one.
    ASSERT_EQ(container.GetAllObjs().size(), 1u);
    EXPECT_EQ(container.GetAllObjs().front(), earlier);
}

// Each diagram of the fixture holds exactly one record that cannot be shown.
TEST_F(DiagramGraphBuilderTest, RecordsThatCannotBeShownAreReportedAndKept)
{
    const struct
    {
        const char* diagram;
        int type;
        const char* reason;
        // The number of graphs left once the one record is skipped, elements and shapes together:
        // TwoLinks shows two objects and one link, which makes 3.
        std::size_t shown;
    } cases[] = {
        {"EndNotShown", ClassDiagramCode, "connector end not shown", 3},
        {"EndAfterConnector", ClassDiagramCode, "connector end not shown", 2},
        {"TwoMarkers", SequenceDiagramCode, "second destruction marker of the object", 3},
        {"ReceiverMissing", SequenceDiagramCode, "message receiver not shown", 1},
        {"LifelineMissing", SequenceDiagramCode, "lifeline not shown", 1},
        {"TwoLinks", CollaboratoryDiagramCode, "second link between the same objects", 3},
        {"LinkEndMissing", CollaboratoryDiagramCode, "object link end not shown", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.diagram);
        ZyDiagram* diagram = Open("unshowable-records", c.diagram, c.type);
        ASSERT_NE(diagram, nullptr);
        const std::size_t records = RecordCount(*diagram);

        BuiltDiagram built(*diagram);
        // One unshowable record does not fail the build; ok stays true and the rest is shown.
        EXPECT_TRUE(built.result.ok);
        ASSERT_EQ(built.result.skipped.size(), 1u);
        const SkippedGraphObject& skipped = built.result.skipped.front();
        EXPECT_EQ(skipped.reason, c.reason);
        ASSERT_NE(skipped.record, nullptr);
        EXPECT_EQ(built.Shown(), c.shown);
        EXPECT_EQ(built.container.GetAllObjs().size(), c.shown);
        // The record stays on the diagram, shown by no graph.
        EXPECT_EQ(RecordCount(*diagram), records);
        // object is set when the record places an element, and then it is the same record under
        // its more specific type; for a shape it is null. The branch decides which of the
        // diagram's two lists must still hold the record.
        if (skipped.object != nullptr)
        {
            EXPECT_EQ(skipped.record, skipped.object);
            EXPECT_EQ(diagram->SearchGraphObject(skipped.object), skipped.object);
        }
        else
        {
            EXPECT_EQ(diagram->SearchOtherGraphObject(skipped.record), skipped.record);
        }
        for (ZyDrawRoot* graph : built.container.GetAllObjs())
            EXPECT_TRUE(graph->GetUMLGraphObj() != skipped.record && graph->GetUMLOtherGraphObj() != skipped.record);
    }
}

TEST_F(DiagramGraphBuilderTest, PlacementWithoutElementOrShapeOfNoKindIsSkipped)
{
    ZyFactory factory;
    std::unique_ptr<ZyDiagram> diagram(factory.ProduceClassDiagram());
    // As a placement whose element was deleted, or a shape a later version wrote.
    ZyGraphObject* orphan = factory.ProduceGraphObject();
    orphan->SetDiagram(diagram.get());
    diagram->m_listGraphObject.push_back(orphan);
    auto* unknown = new ZyGraphObjectRoot(diagram.get());
    unknown->m_iType = 50;
    diagram->m_listOtherGraphObject.push_back(unknown);

    BuiltDiagram built(*diagram);
    EXPECT_TRUE(built.result.ok);
    EXPECT_TRUE(built.container.GetAllObjs().empty());
    ASSERT_EQ(built.result.skipped.size(), 2u);
    // Shapes are handled before placements, so the unknown shape is reported first although it was
    // added second.
    EXPECT_EQ(built.result.skipped[0].record, unknown);
    EXPECT_EQ(built.result.skipped[0].object, nullptr);
    EXPECT_EQ(built.result.skipped[0].reason, "shape of a kind no graph draws");
    EXPECT_EQ(built.result.skipped[1].object, orphan);
    EXPECT_EQ(built.result.skipped[1].reason, "shows no element");
    EXPECT_EQ(diagram->m_listGraphObject.size(), 1u);
    EXPECT_EQ(diagram->m_listOtherGraphObject.size(), 1u);
}

TEST_F(DiagramGraphBuilderTest, MessageToItselfIsASelfMessage)
{
    ZyDiagram* diagram = Open("sequence-diagram");
    ASSERT_NE(diagram, nullptr);
    BuiltDiagram built(*diagram);

    auto* self = dynamic_cast<ZyMessageGraph*>(built.GraphOf("check"));
    auto* plain = dynamic_cast<ZyMessageGraph*>(built.GraphOf("submit"));
    ASSERT_NE(self, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(self->GetSelf(), 1);
    EXPECT_EQ(self->GetSource(), self->GetDest());
    EXPECT_EQ(plain->GetSelf(), 0);
    EXPECT_NE(plain->GetSource(), plain->GetDest());
    // Registered once with each lifeline, the self message once in all.
    EXPECT_EQ(self->GetSource()->GetAllMessageGraphs().size(), 2u);
    // The diagram has two messages, check and submit. The lifeline of check lists both, and the
    // receiver of submit lists one; a self message added once per end would have made the first
    // count 3.
    EXPECT_EQ(plain->GetDest()->GetAllMessageGraphs().size(), 1u);
}

TEST_F(DiagramGraphBuilderTest, TwoLinksBetweenTheSameObjectsShowOnce)
{
    ZyDiagram* diagram = Open("unshowable-records", "TwoLinks", CollaboratoryDiagramCode);
    ASSERT_NE(diagram, nullptr);
    BuiltDiagram built(*diagram);

    ASSERT_EQ(built.result.otherGraphs.size(), 1u);
    auto* link = dynamic_cast<ZyObjectLinkGraph*>(built.result.otherGraphs.front().second);
    ASSERT_NE(link, nullptr);
    // The first link in the diagram's order is the one shown, and the later one is skipped.
    EXPECT_EQ(link->GetUMLOtherGraphObj(), diagram->m_listOtherGraphObject.front());
    auto* first = dynamic_cast<ZyInteractiveObjectGraph*>(built.GraphOf("first"));
    auto* second = dynamic_cast<ZyInteractiveObjectGraph*>(built.GraphOf("second"));
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(link->GetBaseObj(), first);
    EXPECT_EQ(link->GetDesObj(), second);
    ASSERT_EQ(first->GetAllObjectLinkGraphs().size(), 1u);
    ASSERT_EQ(second->GetAllObjectLinkGraphs().size(), 1u);
    EXPECT_EQ(first->GetAllObjectLinkGraphs().front(), link);
    EXPECT_EQ(second->GetAllObjectLinkGraphs().front(), link);
}

TEST_F(DiagramGraphBuilderTest, SwimlaneStoredAfterItsNodesCollectsThem)
{
    // The lane comes after its nodes, so when they are built there is no lane to put them in;
    // adding the lane has to find the nodes already in the container.
    ZyDiagram* diagram = Open("unshowable-records", "LaneAfterNodes", ActivityDiagramCode);
    ASSERT_NE(diagram, nullptr);
    BuiltDiagram built(*diagram);

    auto* lane = dynamic_cast<ZySwimlaneGraph*>(built.GraphOf("Store"));
    auto* inside = dynamic_cast<ZyStaticObjectGraph*>(built.GraphOf("Pack"));
    auto* outside = dynamic_cast<ZyStaticObjectGraph*>(built.GraphOf("Ship"));
    ASSERT_TRUE(lane != nullptr && inside != nullptr && outside != nullptr);
    EXPECT_EQ(built.container.GetFirstSwimlaneGraph(), lane);
    EXPECT_EQ(lane->SearchContainObj(inside), inside);
    EXPECT_EQ(lane->SearchContainObj(outside), nullptr);
    // The count rules out a node collected twice, which the two searches above would not notice.
    EXPECT_EQ(lane->GetAllContainObj().size(), 1u);
}

// All on layer 100: shapes, then element graphs in the diagram's order, then
// marks, then messages.
TEST_F(DiagramGraphBuilderTest, EqualLayersDrawShapesElementsMarksThenMessages)
{
    ZyDiagram* diagram = Open("sequence-diagram");
    ASSERT_NE(diagram, nullptr);
    BuiltDiagram built(*diagram);

    std::vector<int> order;
    for (ZyDrawRoot* graph : built.container.GetAllObjs())
        order.push_back(graph->GetType());
    // The text is the shape, the two objects are the elements, and the activation and the
    // destruction marker are the marks. Comparing the whole list also fixes the number of graphs
    // at seven.
    const std::vector<int> expected = {GraphTypeText,       GraphTypeObject,  GraphTypeObject, GraphTypeActivation,
                                       GraphTypeDestructionMarker, GraphTypeMessage, GraphTypeMessage};
    EXPECT_EQ(order, expected);
}

// Building and writing every graph back, then saving, gives the same file as
// saving the model as it was read: unshown records go back as they came.
TEST_F(DiagramGraphBuilderTest, SavingAfterABuildWritesTheRecordsBackUnchanged)
{
    // Loaded twice, so that one model goes through the build and the other serves as the measure.
    // Comparing with the fixture file itself would also show differences that loading and saving
    // alone may make.
    std::unique_ptr<ZyvaneModel> untouched = LoadModel("unshowable-records");
    std::unique_ptr<ZyvaneModel> shown = LoadModel("unshowable-records");
    ASSERT_TRUE(untouched && shown);
    ZyPackage* shop = shown->SearchPackage("Shop");
    ASSERT_NE(shop, nullptr);
    std::vector<ZyDiagram*> diagrams;
    shop->TraverseDiagram([](ZyDiagram* d, void* list) { static_cast<std::vector<ZyDiagram*>*>(list)->push_back(d); },
                          &diagrams);
    ASSERT_EQ(diagrams.size(), 8u);
    // Held by pointer because a BuiltDiagram cannot be copied or moved, and kept in a list so that
    // the containers still exist while the models are saved.
    std::vector<std::unique_ptr<BuiltDiagram>> builds;
    std::size_t skipped = 0;
    for (ZyDiagram* diagram : diagrams)
    {
        builds.push_back(std::make_unique<BuiltDiagram>(*diagram));
        skipped += builds.back()->result.skipped.size();
        // Writes each graph into its own record in memory; the file follows with SaveModelAs.
        // Skipped records have no graph, so nothing is written to them here.
        for (ZyDrawRoot* graph : builds.back()->container.GetAllObjs())
            graph->SaveToUMLGraphObj();
    }
    // The seven diagrams in the table of unshowable records give one each; the eighth,
    // LaneAfterNodes, gives none.
    EXPECT_EQ(skipped, 7u);

    const std::string before = TempPath("before");
    const std::string after = TempPath("after");
    ASSERT_EQ(untouched->SaveModelAs(before), 1);
    ASSERT_EQ(shown->SaveModelAs(after), 1);
    const std::string bytesBefore = ReadBytes(before);
    // Two unreadable files would both read as empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(bytesBefore.empty());
    EXPECT_EQ(bytesBefore, ReadBytes(after));
    std::remove(before.c_str());
    std::remove(after.c_str());
}

TEST_F(DiagramGraphBuilderTest, ElementKindsMapToTheirGraphKinds)
{
    const struct
    {
        int element;
        int graph;
    } rows[] = {
        {TypeActor, GraphTypeActor},         {TypeClass, GraphTypeClass},
        {TypeSwimlane, GraphTypeSwimlane},   {TypeSynchronization, GraphTypeSynchronization},
        {TypeAssociationRelation, GraphTypeAssociationRelation},
        {TypeRelationshipOfNoteWithTheObject, GraphTypeRelationshipOfNoteWithTheObject},
        {TypeMessage, GraphTypeMessage},     {TypeTransition, GraphTypeTransition},
        {TypeClassDiagram, GraphTypeNone},   {TypeModel, GraphTypeNone},
        {0, GraphTypeNone},
    };
    // The table checks exact pairs. The loop after it just proves that no code from TypeActor to
    // TypeSynchronization lacks a graph, so a code added inside that range needs a graph kind as
    // well.
    for (const auto& row : rows)
        EXPECT_EQ(DiagramGraphBuilder::GraphTypeOfElement(row.element), row.graph) << row.element;
    // Every node and connector kind has a graph.
    for (int type = TypeActor; type <= TypeSynchronization; ++type)
        EXPECT_NE(DiagramGraphBuilder::GraphTypeOfElement(type), GraphTypeNone) << type;
}
