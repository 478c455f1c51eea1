// Stored diagrams drawn for real: each fixture model is read as the program
// reads a model file, its diagram turned into graphs the way the diagram
// view does, and rendered into an image in which every graph leaves ink
// inside its box. Damaged and huge diagrams must render without a crash.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include <QImage>
#include <gtest/gtest.h>

#include "DiagramGraphs.h"
#include "DrawModeCode.h"
#include "GraphTypeCode.h"
#include "LargeDiagram.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyEnCrypt.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPackage.h"
#include "ZyPainterDrawContext.h"
#include "ZyRelationGraph.h"
#include "ZyvaneModel.h"

namespace
{
// Whether any pixel of r (edges included) is not white.
bool HasInk(const QImage& image, const ZyDrawRect& r)
{
    const int left = std::max(0, std::min(r.left, r.right));
    const int right = std::min(image.width() - 1, std::max(r.left, r.right));
    const int top = std::max(0, std::min(r.top, r.bottom));
    const int bottom = std::min(image.height() - 1, std::max(r.top, r.bottom));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

QImage Render(const DiagramGraphs& graphs, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    ZyPainterDrawContext dc(&image);
    graphs.DrawAll(&dc);
    return image;
}

void FirstDiagram(ZyDiagram* diagram, void* found)
{
    auto** slot = static_cast<ZyDiagram**>(found);
    if (*slot == nullptr)
        *slot = diagram;
}

struct Loaded
{
    std::unique_ptr<ZyvaneModel> model;
    ZyDiagram* diagram = nullptr;
};

// The model of a scrambled file and the first diagram of its "Shop" package.
Loaded Load(const std::string& path)
{
    Loaded loaded;
    ZyLoadReport report;
    loaded.model.reset(ZyvaneModel::ReadModel(path, &report));
    if (!loaded.model)
        return loaded;
    if (ZyPackage* shop = loaded.model->SearchPackage("Shop"))
        shop->TraverseDiagram(&FirstDiagram, &loaded.diagram);
    return loaded;
}

// Every connector but a message has both its node graphs; every message
// its sender and receiver.
bool EndsJoined(ZyDrawRoot* graph)
{
    if (auto* message = dynamic_cast<ZyMessageGraph*>(graph))
        return message->GetSource() != nullptr && message->GetDest() != nullptr;
    if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
        return connector->GetBaseObj() != nullptr && connector->GetDesObj() != nullptr;
    return true;
}

// Where a graph must have left ink: its box, or for a connector (which has
// no box) the bounds of its path as the last draw left it.
ZyDrawRect ProbeOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    if (dynamic_cast<ZyRelationGraph*>(graph) == nullptr && dynamic_cast<ZyObjectLinkGraph*>(graph) == nullptr)
    {
        graph->GetBox(&box);
        return box;
    }
    const std::vector<ZyDrawPoint>& points = graph->GetCtrlPoints();
    if (points.empty())
        return box;
    box = ZyDrawRect(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const ZyDrawPoint& p : points)
    {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

int TypeOf(ZyDrawRoot* graph)
{
    if (ZyGraphObject* record = graph->GetUMLGraphObj())
        return record->GetType();
    if (ZyGraphObjectRoot* shape = graph->GetUMLOtherGraphObj())
        return shape->GetType();
    return GraphTypeNone;
}
} // namespace

// One fixture per diagram kind; together they hold every graph kind and
// every free shape.
TEST(DiagramRender, EveryFixtureDiagramInksEachGraphsBox)
{
    const struct
    {
        const char* stem;
        int diagramType;
        std::size_t graphs;
    } fixtures[] = {
        {"usecase-diagram", 1, 7},     {"class-diagram", 2, 22},      {"object-diagram", 3, 3},
        {"statechart-diagram", 4, 10}, {"activity-diagram", 5, 9},    {"sequence-diagram", 6, 7},
        {"collaboration-diagram", 7, 4}, {"component-diagram", 8, 3}, {"deployment-diagram", 9, 3},
    };
    std::set<int> kindsSeen;
    for (const auto& f : fixtures)
    {
        SCOPED_TRACE(f.stem);
        Loaded loaded = Load(std::string(ZY_DRAW_FIXTURES) + "/" + f.stem + ".zvo");
        ASSERT_TRUE(loaded.model);
        ASSERT_NE(loaded.diagram, nullptr);
        EXPECT_EQ(loaded.diagram->GetType(), f.diagramType);
        DiagramGraphs graphs(loaded.diagram);
        EXPECT_EQ(graphs.Skipped(), 0);
        EXPECT_EQ(graphs.Graphs().size(), f.graphs);
        const QImage image = Render(graphs, 800, 620);
        for (ZyDrawRoot* graph : graphs.Graphs())
        {
            const int type = TypeOf(graph);
            kindsSeen.insert(type);
            EXPECT_TRUE(EndsJoined(graph)) << "kind " << type;
            const ZyDrawRect box = ProbeOf(graph);
            EXPECT_TRUE(HasInk(image, box)) << "kind " << type << " box " << box.left << "," << box.top << " "
                                            << box.right << "," << box.bottom;
        }
    }
    for (int kind : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_TRUE(kindsSeen.count(kind)) << "free shape or mark " << kind;
    for (int kind = GraphTypePackage; kind <= GraphTypeSynchronization; ++kind)
        EXPECT_TRUE(kindsSeen.count(kind)) << "node kind " << kind;
    for (int kind = GraphTypeAggregationRelation; kind <= GraphTypeRelationshipOfUseCaseWithActor; ++kind)
        EXPECT_TRUE(kindsSeen.count(kind)) << "connector kind " << kind;
}

// The handles each graph's record holds, as the next save would write them.
std::vector<std::vector<ZyPoint>> SavedHandles(const DiagramGraphs& graphs)
{
    std::vector<std::vector<ZyPoint>> handles;
    for (ZyDrawRoot* graph : graphs.Graphs())
    {
        graph->SaveToUMLGraphObj();
        const ZyGraphObjectRoot* record = graph->GetUMLGraphObj();
        if (record == nullptr)
            record = graph->GetUMLOtherGraphObj();
        handles.push_back(record ? record->m_vecCtrlPoint : std::vector<ZyPoint>());
        if (record != nullptr)
        {
            EXPECT_EQ(record->m_iCtrlPointCount, static_cast<int>(record->m_vecCtrlPoint.size())) << TypeOf(graph);
        }
    }
    return handles;
}

bool SamePoints(const std::vector<ZyPoint>& a, const std::vector<ZyPoint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ZyPoint& p, const ZyPoint& q) { return p.x == q.x && p.y == q.y; });
}

// Looking is not editing: the fixtures store their nodes without handles,
// and drawing a graph selected works its handles out. What the next save
// writes must be the same whether or not the user has selected anything.
TEST(DiagramRender, SelectingAGraphDoesNotChangeWhatItsRecordSaves)
{
    for (const char* stem : {"usecase-diagram", "class-diagram", "object-diagram", "statechart-diagram",
                             "activity-diagram", "sequence-diagram", "collaboration-diagram", "component-diagram",
                             "deployment-diagram"})
    {
        SCOPED_TRACE(stem);
        Loaded loaded = Load(std::string(ZY_DRAW_FIXTURES) + "/" + stem + ".zvo");
        ASSERT_TRUE(loaded.model);
        ASSERT_NE(loaded.diagram, nullptr);
        DiagramGraphs graphs(loaded.diagram);
        const std::vector<std::vector<ZyPoint>> unselected = SavedHandles(graphs);
        QImage image(800, 620, QImage::Format_RGB32);
        image.fill(Qt::white);
        ZyPainterDrawContext dc(&image);
        for (ZyDrawRoot* graph : graphs.Graphs())
        {
            graph->DrawCtrlPoint(&dc, DrawModeSelection, UseOffsetScrolled);
            graph->DrawCtrlLine(&dc, true);
        }
        const std::vector<std::vector<ZyPoint>> selected = SavedHandles(graphs);
        ASSERT_EQ(selected.size(), unselected.size());
        for (std::size_t i = 0; i < selected.size(); ++i)
            EXPECT_TRUE(SamePoints(selected[i], unselected[i]))
                << "kind " << TypeOf(graphs.Graphs()[i]) << ": " << unselected[i].size() << " handles saved before it was selected, "
                << selected[i].size() << " after";
    }
}

// Readable model text around one class diagram of the given elements and
// graphic objects, for the crafted files.
std::string CraftedModel(const std::string& elements, const std::string& graphics)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><UMLModel Name=\"Crafted\">"
           "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text editer!</Warning>"
           "<VersionInfo>2008.5.25</VersionInfo>"
           "<Package Name=\"Shop\" CodeName=\"Shop\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\">"
           "<Guid ID1=\"10\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" +
           elements +
           "<ClassDiagram Name=\"Crafted\" HasStereoType=\"false\" Type=\"2\">"
           "<Guid ID1=\"300\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" +
           graphics + "</ClassDiagram></Package></UMLModel>";
}

std::string Guid(int id)
{
    return "<Guid ID1=\"" + std::to_string(id) + "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>";
}

std::string ClassElement(int id, const std::string& name, const std::string& attributes)
{
    return "<Class Name=\"" + name + "\" HasStereoType=\"false\" Type=\"33\" Visual=\"3\">" + Guid(id) + attributes +
           "</Class>";
}

std::string Association(int id, int source, int dest)
{
    return "<AssociationRelation Name=\"r" + std::to_string(id) +
           "\" HasStereoType=\"false\" Type=\"101\" RelationVisibility=\"3\">" + Guid(id) +
           "<DestinationObjectGuid>" + Guid(dest) + "</DestinationObjectGuid><SourceObjectGuid>" + Guid(source) +
           "</SourceObjectGuid></AssociationRelation>";
}

std::string NodeRecord(int id, int element, int x, int y, int w, int h)
{
    return "<GraphObject ID=\"" + std::to_string(id) + "\" metaType=\"101\" Width=\"" + std::to_string(w) +
           "\" Height=\"" + std::to_string(h) + "\"><StartPoint><Point X=\"" + std::to_string(x) + "\" Y=\"" +
           std::to_string(y) + "\"/></StartPoint><ObjectGuid>" + Guid(element) + "</ObjectGuid></GraphObject>";
}

std::string ConnectorRecord(int id, int metaType, int relation, const std::string& points)
{
    return "<GraphObject ID=\"" + std::to_string(id) + "\" metaType=\"" + std::to_string(metaType) +
           "\"><CtrlPoint>" + points + "</CtrlPoint><ObjectGuid>" + Guid(relation) + "</ObjectGuid></GraphObject>";
}

// A connector of one point, one whose end element is not in the file, a
// class of 10,000 attributes and a class named with 100,000 characters: the
// diagram loads, and every graph that remains draws without a crash.
TEST(DiagramRender, CraftedDiagramLoadsAndRenders)
{
    std::string attributes;
    for (int i = 0; i < 10000; ++i)
        attributes += "<Attribute Name=\"a" + std::to_string(i) + "\" Type=\"int\" Visual=\"1\"/>";
    const std::string longName(100000, 'N');
    const std::string elements = ClassElement(100, "Wide", attributes) + ClassElement(101, longName, "") +
                                 ClassElement(102, "Plain", "") + Association(200, 100, 102) +
                                 Association(201, 102, 999);
    const std::string graphics =
        NodeRecord(1, 100, 20, 20, 200, 300) + NodeRecord(2, 101, 300, 20, 200, 80) +
        NodeRecord(3, 102, 300, 300, 120, 80) +
        ConnectorRecord(4, GraphTypeAssociationRelation, 200, "<Point X=\"220\" Y=\"100\"/>") +
        ConnectorRecord(5, GraphTypeGeneralizationRelation, 201,
                        "<Point X=\"360\" Y=\"300\"/><Point X=\"360\" Y=\"200\"/>");

    char folder[] = "/tmp/zydiagram_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/crafted.zvo";
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(CraftedModel(elements, graphics), path, ZyEnCrypt::kProgramKey));
    Loaded loaded = Load(path);
    std::remove(path.c_str());
    ::rmdir(folder);
    ASSERT_TRUE(loaded.model);
    ASSERT_NE(loaded.diagram, nullptr);

    DiagramGraphs graphs(loaded.diagram);
    ASSERT_GE(graphs.Graphs().size(), 3u);
    const QImage image = Render(graphs, 800, 600);
    // The three classes draw; a connector without two ends or two points
    // draws nothing rather than reaching for what is missing.
    for (const ZyDrawRect& box : {ZyDrawRect{20, 20, 220, 320}, ZyDrawRect{300, 20, 500, 100},
                                  ZyDrawRect{300, 300, 420, 380}})
        EXPECT_TRUE(HasInk(image, box));
    for (ZyDrawRoot* graph : graphs.Graphs())
    {
        if (auto* connector = dynamic_cast<ZyRelationGraph*>(graph))
        {
            EXPECT_EQ(connector->CanDraw(), 0) << TypeOf(graph);
        }
    }
}

// A diagram of 1,000 class boxes and 2,000 connectors renders whole.
TEST(DiagramRender, LargeDiagramRenders)
{
    std::unique_ptr<ZyDiagram> diagram = MakeLargeClassDiagram(1000, 2000);
    DiagramGraphs graphs(diagram.get());
    EXPECT_EQ(graphs.Skipped(), 0);
    ASSERT_EQ(graphs.Graphs().size(), 3000u);
    const int width = 40 + kLargeDiagramColumns * kLargeDiagramPitch;
    const int height = 40 + (1000 / kLargeDiagramColumns) * kLargeDiagramPitch;
    const QImage image = Render(graphs, width, height);
    for (ZyDrawRoot* graph : graphs.Graphs())
    {
        ASSERT_TRUE(EndsJoined(graph));
        ASSERT_TRUE(HasInk(image, ProbeOf(graph))) << TypeOf(graph);
    }
}
