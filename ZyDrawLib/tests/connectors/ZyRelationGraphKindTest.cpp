/*
 * Checks the connector kinds that the factory makes: their starting look, the model relation each
 * creates, what each draws, and how ends and bends react to dragging. Most tests build a Joined,
 * two boxes with a connector between them, and then compare the calls logged by a recording
 * context, the pixels of a rendered image or the resulting path. Points are chosen so that the
 * crossing with a node's outline can be worked out by hand. Nodes and connectors only point at
 * each other, so the fixtures detach the ends before the objects go away.
 */
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "ZyAggregationRelationGraph.h"
#include "ZyAssociationRelation.h"
#include "ZyAssociationRelationGraph.h"
#include "ZyCompositionRelationGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyGeneralizationRelationGraph.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRealizeRelationGraph.h"
#include "ZyRecordingDrawContext.h"
#include "ZyRelationshipOfNodeGraph.h"
#include "ZyRelationshipOfNoteWithTheObjectGraph.h"
#include "ZyRelationshipOfUseCaseWithActorGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"

using graphtest::Boxed;
using graphtest::P;

namespace
{
using Node = Boxed<ZyStaticObjectGraph>;
using Points = std::vector<P>;
using Calls = std::vector<std::string>;

// A node recognised by its kind code: actors, decisions, start and end nodes.
class KindNode : public Node
{
public:
    explicit KindNode(int type) { m_iType = type; }
};

// A node with one handle at its centre, as start and end nodes have.
class RoundNode : public Node
{
public:
    explicit RoundNode(int type) { m_iType = type; }
    // A 24 x 24 box at (300, 13) gets its single handle at (312, 25). One handle cannot describe
    // an outline, so code that clips to such a node has to work from its box or circle instead.
    void GenerateCtrlPoint() override
    {
        ResizeCtrlPoints(1);
        m_vecCtrlPoint[0] = m_ptStart + P(m_iWidth / 2, m_iHeight / 2);
    }
};

// An actor: a lifeline node whose handle 5 lies below its name line.
class Actor : public Boxed<ZyInteractiveObjectGraph>
{
public:
    Actor() { m_iType = GraphTypeActor; }
};

// One row per connector kind. The table drives the tests whose rule holds for all the kinds, so a
// new row gets those checks without further code.
struct KindRow
{
    int graphType;
    int elementType;
    // The low byte is red: 0x000000FF is the value whose line DrawingIgnoresTheMode finds red in
    // the image.
    std::uint32_t color;
    // The number reaches the draw context as the dash of the path, as the "dash 1" and "dash 2"
    // calls below show.
    unsigned style;
};

const KindRow kKinds[] = {
    {GraphTypeAggregationRelation, TypeAggregationRelation, 0x00000000, 0},
    {GraphTypeAssociationRelation, TypeAssociationRelation, 0x00000000, 0},
    {GraphTypeCompositionRelation, TypeCompositionRelation, 0x00000000, 0},
    {GraphTypeGeneralizationRelation, TypeGeneralizationRelation, 0x00000000, 0},
    {GraphTypeRealizeRelation, TypeRealizeRelation, 0x00000000, 2},
    {GraphTypeDependencyRelation, TypeDependencyRelation, 0x00000000, 1},
    {GraphTypeRelationshipOfNode, TypeRelationshipOfNode, 0x00000000, 0},
    {GraphTypeRelationshipOfNoteWithTheObject, TypeRelationshipOfNoteWithTheObject, 0x000000FF, 2},
    {GraphTypeRelationshipOfUseCaseWithActor, TypeRelationshipOfUseCaseWithActor, 0x00000000, 0},
};

// The caller owns the result. The cast gives null when the factory returns null or an object that
// is no relation graph, so the first test asserts on it before going on.
std::unique_ptr<ZyRelationGraph> Make(int graphType)
{
    return std::unique_ptr<ZyRelationGraph>(dynamic_cast<ZyRelationGraph*>(ZyGraphFactory::Create(graphType)));
}

// Two nodes and a connector of a kind joining them along a given path.
struct Joined
{
    explicit Joined(int graphType, const Points& path, int sourceType = GraphTypeClass,
                    int destType = GraphTypeClass)
        : source(sourceType)
        , dest(destType)
        , connector(Make(graphType))
    {
        // The facing edges lie at x 100 and x 300, with their middles at y 25, which is where most
        // paths in these tests start and end.
        source.SetBox(0, 0, 100, 50);
        dest.SetBox(300, 0, 100, 50);
        connector->SetCtrlPoints(path);
        // Attaching an end also lists the connector in that node, which lets the node update the
        // connector's end when it is resized.
        connector->SetBaseObj(&source);
        connector->SetDesObj(&dest);
    }
    // Takes the connector off both nodes' lists while the nodes still exist.
    ~Joined()
    {
        connector->SetBaseObj(nullptr);
        connector->SetDesObj(nullptr);
    }

    KindNode source;
    KindNode dest;
    // Declared last and so destroyed first, before the nodes it points to.
    std::unique_ptr<ZyRelationGraph> connector;
};

// Draws the connector alone on white. The nodes are not painted, so any pixel that is not white
// belongs to the line, its figure or its labels.
QImage Render(ZyRelationGraph& connector, int mode = DrawModeNormal, int width = 420, int height = 160)
{
    // This format has no alpha channel, so untouched pixels compare equal to opaque white, as
    // IsWhite needs.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    ZyPainterDrawContext dc(&image);
    connector.Draw(&dc, mode, 0);
    return image;
}

bool IsDark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The outline of a one-pixel anti-aliased figure is dark at or next to its exact place.
bool IsDarkNear(const QImage& image, int x, int y)
{
    // Reads the nine pixels around the point, so a probe must lie at least one pixel inside the
    // image.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsDark(image, x + dx, y + dy))
                return true;
    return false;
}

bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// A model relation with every label text, shown by a graphic object.
struct BoundRelation
{
    BoundRelation()
    {
        // The five texts differ, so a list of drawn texts shows which labels came out and in what
        // order.
        relation.SetSourceMultiplicity("1");
        relation.SetSourceRole("owner");
        relation.SetDestMultiplicity("0..*");
        relation.SetDestRole("items");
        relation.SetStereoType("uses");
        object.SetObject(&relation);
    }
    // Unlinks the relation from the graphic object while both members still exist.
    ~BoundRelation() { object.SetObject(nullptr); }

    ZyAssociationRelation relation;
    ZyGraphObject object;
};

Calls TextsDrawn(const ZyRecordingDrawContext& dc)
{
    Calls texts;
    for (const std::string& call : dc.CallsNamed({"TextOut"}))
    {
        // Takes what lies between the first and the last quote, so a quote inside the text would
        // be kept. With quotes at 8 and 14, the five characters from 9 to 13 are returned.
        const std::size_t open = call.find('"');
        texts.push_back(call.substr(open + 1, call.rfind('"') - open - 1));
    }
    return texts;
}
} // namespace

TEST(ZyRelationGraphKind, InitialFormatsAndFactoryTable)
{
    for (const KindRow& row : kKinds)
    {
        std::unique_ptr<ZyRelationGraph> graph = Make(row.graphType);
        ASSERT_NE(graph, nullptr) << row.graphType;
        EXPECT_EQ(graph->GetType(), row.graphType);
        EXPECT_EQ(graph->GetColor(), row.color) << row.graphType;
        EXPECT_EQ(graph->GetLineStyle(), row.style) << row.graphType;
        // The fill colour is the same for all kinds, so it has no column in the table.
        EXPECT_EQ(graph->GetColorFill(), 0x00FFFF00u);

        // A copy is of the same kind, joins the same nodes, is unbound and listed nowhere.
        Joined joined(row.graphType, {P(100, 25), P(300, 25)});
        // Declared after joined, so the copy is destroyed before the nodes it still points to.
        std::unique_ptr<ZyDrawRoot> copy(joined.connector->Copy());
        auto* copied = dynamic_cast<ZyRelationGraph*>(copy.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetType(), row.graphType);
        // The kind code alone would not reveal a copy built as another class with the code carried
        // over.
        EXPECT_EQ(typeid(*copied), typeid(*joined.connector));
        EXPECT_EQ(copied->GetCtrlPoints(), joined.connector->GetCtrlPoints());
        EXPECT_EQ(copied->GetBaseObj(), &joined.source);
        EXPECT_EQ(copied->GetUMLGraphObj(), nullptr);
        EXPECT_EQ(joined.source.SearchRelation(copied), nullptr);

        // Moving a connector kind moves nothing.
        joined.connector->SetStartPoint(P(5, 5));
        // A plain ZyRelationGraph does shift its start point on Move, so this tells the kinds
        // apart from their base. A start point of (15, 15) here would mean the base behaviour had
        // come back.
        joined.connector->Move(P(0, 0), P(10, 10));
        EXPECT_EQ(joined.connector->GetStartPoint(), P(5, 5));
        EXPECT_EQ(joined.connector->GetCtrlPoints(), Points({P(100, 25), P(300, 25)}));
    }
}

TEST(ZyRelationGraphKind, GenerateMakesARelationOfTheKind)
{
    for (const KindRow& row : kKinds)
    {
        std::unique_ptr<ZyRelationGraph> graph = Make(row.graphType);
        graph->SetCtrlPoints({P(1, 2), P(3, 4)});
        graph->SetStartPoint(P(0, 0));
        ASSERT_EQ(graph->GenerateUMLGraphObj(), 1) << row.graphType;
        ZyGraphObject* object = graph->GetUMLGraphObj();
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->GetObject(), nullptr);
        EXPECT_EQ(object->GetObject()->GetType(), row.elementType);
        EXPECT_EQ(object->m_iType, row.graphType);
        // Generating also stores the path in the graphic object: the two points set above.
        EXPECT_EQ(object->m_vecCtrlPoint.size(), 2u);
        // Bound: nothing more is made.
        EXPECT_EQ(graph->GenerateUMLGraphObj(), 0);
        EXPECT_EQ(graph->GetUMLGraphObj(), object);
        // The test frees both objects. The relation is fetched first because it is reached through
        // the graphic object, which is deleted before it.
        ZyObjectRoot* relation = object->GetObject();
        delete object;
        delete relation;
    }
}

TEST(ZyRelationGraphKind, ReadingAGraphicObjectOfAnotherKind)
{
    BoundRelation association;
    association.object.m_vecCtrlPoint = {ZyPoint(5, 6), ZyPoint(70, 80)};
    for (const KindRow& row : kKinds)
    {
        std::unique_ptr<ZyRelationGraph> graph = Make(row.graphType);
        // With no graphic object bound, generating, saving and reading all report 0.
        EXPECT_EQ(graph->GenerateGraphFromUMLGraphObj(), 0);
        EXPECT_EQ(graph->SaveToUMLGraphObj(), 0);
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 0);
        graph->SetUMLGraphObj(&association.object);
        // Generating compares the bound element's type with the kind's own, so of all the rows
        // only the association accepts this object.
        const int expected = row.elementType == TypeAssociationRelation ? 1 : 0;
        EXPECT_EQ(graph->GenerateGraphFromUMLGraphObj(), expected) << row.graphType;
        // A refusal leaves the new graph's path empty, so the two points found further down can
        // only come from the read.
        EXPECT_EQ(graph->GetCtrlPointCount(), expected != 0 ? 2 : 0);
        // Reading makes no kind test.
        EXPECT_EQ(graph->ReadFromUMLGraphObj(), 1);
        EXPECT_EQ(graph->GetCtrlPoints(), Points({P(5, 6), P(70, 80)}));
    }
}

TEST(ZyRelationGraphKind, PathAndHeadCallsPerKind)
{
    // A two-point path along y = 25: the figures stop the line at their back.
    const struct
    {
        int graphType;
        // Kinds with a figure draw the path in two calls. With two points the first call holds
        // only (100,25), and the second runs to the figure's back: 300 - 20 = 280 for a diamond,
        // 300 - 10 = 290 for a triangle. The realization dashes its line but not its triangle. The
        // dependency keeps one full-length call and asks the context for the arrow.
        Calls expected;
    } cases[] = {
        {GraphTypeAggregationRelation,
         {"DrawSmoothLines((100,25),0x00000000,1,dash 0)", "DrawSmoothLines((100,25),(280,25),0x00000000,1,dash 0)",
          "DrawSmoothPolygon((300,25),(290,20),(280,25),(290,30),0x00000000,1,dash 0)"}},
        {GraphTypeCompositionRelation,
         {"DrawSmoothLines((100,25),0x00000000,1,dash 0)", "DrawSmoothLines((100,25),(280,25),0x00000000,1,dash 0)",
          "FillSmoothPolygon((300,25),(290,20),(280,25),(290,30),0x00000000)"}},
        {GraphTypeGeneralizationRelation,
         {"DrawSmoothLines((100,25),0x00000000,1,dash 0)", "DrawSmoothLines((100,25),(290,25),0x00000000,1,dash 0)",
          "DrawSmoothPolygon((300,25),(290,18),(290,25),(290,32),0x00000000,1,dash 0)"}},
        {GraphTypeRealizeRelation,
         {"DrawSmoothLines((100,25),0x00000000,1,dash 2)", "DrawSmoothLines((100,25),(290,25),0x00000000,1,dash 2)",
          "DrawSmoothPolygon((300,25),(290,18),(290,25),(290,32),0x00000000,1,dash 0)"}},
        {GraphTypeDependencyRelation, {"DrawSmoothLines((100,25),(300,25),0x00000000,1,dash 1,arrow)"}},
        {GraphTypeAssociationRelation, {"DrawSmoothLines((100,25),(300,25),0x00000000,1,dash 0)"}},
        {GraphTypeRelationshipOfNode, {"DrawSmoothLines((100,25),(300,25),0x00000000,1,dash 0)"}},
        {GraphTypeRelationshipOfUseCaseWithActor, {"DrawSmoothLines((100,25),(300,25),0x00000000,1,dash 0)"}},
        {GraphTypeRelationshipOfNoteWithTheObject, {"DrawSmoothLines((100,25),(300,25),0x000000FF,1,dash 2)"}},
    };
    for (const auto& c : cases)
    {
        Joined joined(c.graphType, {P(100, 25), P(300, 25)});
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        joined.connector->Draw(&dc, DrawModeNormal, 0);
        // The lists mix call names, so they also fix the order: path first, figure last.
        EXPECT_EQ(dc.CallsNamed({"DrawSmoothLines", "DrawSmoothPolygon", "FillSmoothPolygon"}), c.expected)
            << c.graphType;
        // Whatever drawing changes in the context has to be put back, or the next graph drawn
        // would inherit it.
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyRelationGraphKind, HeadsShowAtTheTip)
{
    // A horizontal connector ending at (300, 80), pointing right. A one-pixel
    // anti-aliased outline is dark at or next to its exact place.
    enum Want
    {
        Dark,
        DarkNear,
        White,
    };
    struct Probe
    {
        int x, y;
        Want want;
    };
    const struct
    {
        int graphType;
        // Probes follow from the slopes. The diamond widens by 5 over 10 px, so at x 286, 6 px
        // from its back, it reaches 3 px to each side and (286, 79) is filled. An arrow stroke
        // goes 8 aside over 15 back, so at x 292 it is about 4 px off the axis, next to (292, 76).
        std::vector<Probe> probes;
    } cases[] = {
        // Diamond: back vertex at 280, sides at (290, 75) and (290, 85); the
        // line reaches the back vertex; hollow inside.
        {GraphTypeAggregationRelation,
         {{290, 75, DarkNear}, {290, 85, DarkNear}, {295, 78, DarkNear}, {270, 80, Dark}, {290, 80, White},
          {294, 80, White}, {290, 70, White}}},
        {GraphTypeCompositionRelation, {{290, 80, Dark}, {294, 80, Dark}, {286, 79, Dark}, {290, 70, White}}},
        // Triangle: base at x 290 from y 73 to 87; the line stops at the base.
        {GraphTypeGeneralizationRelation,
         {{290, 75, DarkNear}, {290, 85, DarkNear}, {295, 77, DarkNear}, {280, 80, Dark}, {294, 80, White},
          {285, 75, White}}},
        // Open arrow: two strokes back 15 and aside 8, open between them; the
        // line runs to the tip.
        {GraphTypeDependencyRelation,
         {{292, 76, DarkNear}, {292, 84, DarkNear}, {286, 72, DarkNear}, {296, 80, DarkNear}, {287, 77, White},
          {287, 83, White}}},
        // No head at all.
        {GraphTypeAssociationRelation, {{292, 76, White}, {292, 84, White}, {290, 75, White}}},
    };
    for (const auto& c : cases)
    {
        Joined joined(c.graphType, {P(100, 80), P(300, 80)});
        const QImage image = Render(*joined.connector);
        for (const Probe& p : c.probes)
        {
            const bool ok = p.want == Dark       ? IsDark(image, p.x, p.y)
                            : p.want == DarkNear ? IsDarkNear(image, p.x, p.y)
                                                 : IsWhite(image, p.x, p.y);
            EXPECT_TRUE(ok) << c.graphType << " at " << p.x << "," << p.y;
        }
    }
}

TEST(ZyRelationGraphKind, DrawingIgnoresTheMode)
{
    for (const int type : {GraphTypeAggregationRelation, GraphTypeDependencyRelation,
                           GraphTypeRelationshipOfNoteWithTheObject})
    {
        Joined joined(type, {P(100, 25), P(200, 120), P(300, 25)});
        const QImage normal = Render(*joined.connector);
        // The whole images are compared, so a highlight or colour change anywhere in a non-normal
        // mode would fail.
        for (int mode = 1; mode <= 5; ++mode)
            EXPECT_EQ(Render(*joined.connector, mode), normal) << type << " mode " << mode;
    }
    // The anchor is red.
    Joined anchor(GraphTypeRelationshipOfNoteWithTheObject, {P(100, 25), P(300, 25)});
    const QImage image = Render(*anchor.connector);
    // The anchor's line is dashed, so a fixed pixel could fall in a gap. The scan walks along y 25
    // and stops at the first red one.
    bool red = false;
    for (int x = 100; x < 300 && !red; ++x)
        red = qRed(image.pixel(x, 25)) > 200 && qGreen(image.pixel(x, 25)) < 100;
    EXPECT_TRUE(red);
}

TEST(ZyRelationGraphKind, LinksDrawLikeAnAssociation)
{
    const Points path{P(100, 25), P(200, 120), P(300, 25)};
    BoundRelation bound;
    const auto render = [&](int type, int style) {
        Joined joined(type, path);
        // A realization starts with style 2. Setting the style explicitly lets it be compared with
        // a generalization, leaving only figure and labels to differ.
        joined.connector->SetLineStyle(style);
        // Binding brings the labels into the picture, so their positions are compared too.
        joined.connector->SetUMLGraphObj(&bound.object);
        return Render(*joined.connector);
    };
    const QImage association = render(GraphTypeAssociationRelation, 0);
    EXPECT_EQ(render(GraphTypeRelationshipOfNode, 0), association);
    EXPECT_EQ(render(GraphTypeRelationshipOfUseCaseWithActor, 0), association);
    // A solid realization is a generalization.
    EXPECT_EQ(render(GraphTypeRealizeRelation, 0), render(GraphTypeGeneralizationRelation, 0));
}

TEST(ZyRelationGraphKind, LabelsPerKind)
{
    BoundRelation bound;
    const struct
    {
        int graphType;
        // Listed in drawing order: the source's multiplicity and role, the stereotype in its angle
        // brackets, then the destination's multiplicity and role. Inheritance and dependency kinds
        // show only the stereotype, and the note anchor shows nothing even though the relation has
        // all five texts.
        Calls texts;
    } cases[] = {
        {GraphTypeAggregationRelation, {"1", "owner", "<<uses>>", "0..*", "items"}},
        {GraphTypeRelationshipOfNode, {"1", "owner", "<<uses>>", "0..*", "items"}},
        {GraphTypeGeneralizationRelation, {"<<uses>>"}},
        {GraphTypeDependencyRelation, {"<<uses>>"}},
        {GraphTypeRelationshipOfNoteWithTheObject, {}},
    };
    for (const auto& c : cases)
    {
        Joined joined(c.graphType, {P(100, 25), P(300, 25)});
        ZyRecordingDrawContext dc;
        joined.connector->Draw(&dc, DrawModeNormal, 0);
        EXPECT_TRUE(TextsDrawn(dc).empty()) << "unbound graphs draw no labels";
        joined.connector->SetUMLGraphObj(&bound.object);
        // Without this the second check would also see calls from the unbound drawing.
        dc.ClearCalls();
        joined.connector->Draw(&dc, DrawModeNormal, 0);
        EXPECT_EQ(TextsDrawn(dc), c.texts) << c.graphType;
    }
}

TEST(ZyRelationGraphKind, StereotypeSitsOnTheMiddleSegment)
{
    BoundRelation bound;
    // With the four end labels empty, the stereotype is the only label placed, which is why
    // exactly one Translate is expected below.
    bound.relation.SetSourceMultiplicity("");
    bound.relation.SetSourceRole("");
    bound.relation.SetDestMultiplicity("");
    bound.relation.SetDestRole("");
    const std::string text = "<<uses>>";
    const Points all{P(100, 25), P(150, 100), P(200, 140), P(250, 100), P(300, 25)};
    for (std::size_t n = 2; n <= 5; ++n)
    {
        // Takes the first n - 1 points and then the last one, so each path ends at the
        // destination. For n = 3 this gives (100,25), (150,100), (300,25).
        Points path(all.begin(), all.begin() + static_cast<long>(n) - 1);
        path.push_back(all.back());
        Joined joined(GraphTypeGeneralizationRelation, path);
        joined.connector->SetUMLGraphObj(&bound.object);
        ZyRecordingDrawContext dc;
        joined.connector->Draw(&dc, DrawModeNormal, 0);
        ZyTextMetric metrics;
        dc.GetTextMetrics(metrics);
        // Segment 0-1 for two and three points, 1-2 for four and five.
        const std::size_t from = n / 2 - 1;
        // The expected place comes from the same helper function, so this test pins down which
        // segment is used and how the text is measured, not the geometry of the placement. The
        // width is an estimate: 8 characters times the average character width.
        const ZyLabelPlacement expected =
            GetRelationLabelPlacement(path[from], path[from + 1], 0, 0, 8, metrics.tmHeight + metrics.tmExternalLeading,
                                      static_cast<int>(text.size()) * metrics.tmAveCharWidth);
        const Calls translations = dc.CallsNamed({"Translate"});
        ASSERT_EQ(translations.size(), 1u) << n;
        EXPECT_EQ(translations[0], "Translate(" + std::to_string(expected.origin.x) + "," +
                                       std::to_string(expected.origin.y) + ")")
            << n;
    }
}

TEST(ZyRelationGraphKind, ShortcutMarkerSitsTowardTheFirstSegment)
{
    const struct
    {
        P second;
        // The marker is 11 x 11 and touches the first point with one corner, on the side where the
        // path leaves. Toward the left its x is 200 - 11 = 189, and upward its y is 100 - 11 = 89;
        // toward the right or downward the coordinate is the point's own.
        std::string expected;
    } cases[] = {
        {P(50, 50), "DrawPixels(189,89,11,11)"},   // up and left
        {P(350, 250), "DrawPixels(200,100,11,11)"}, // down and right
        {P(50, 250), "DrawPixels(189,100,11,11)"},
    };
    for (const auto& c : cases)
    {
        Joined joined(GraphTypeAssociationRelation, {P(200, 100), c.second});
        joined.connector->SetShortcut(1);
        ZyRecordingDrawContext dc;
        joined.connector->Draw(&dc, DrawModeNormal, 0);
        const Calls pixels = dc.CallsNamed({"DrawPixels"});
        ASSERT_EQ(pixels.size(), 1u);
        // Compares only the leading part, so anything the recorder adds after the rectangle is
        // ignored.
        EXPECT_EQ(pixels[0].substr(0, c.expected.size()), c.expected);
    }
}

TEST(ZyRelationGraphKind, DamagedConnectorsAreNotDrawnOrPicked)
{
    for (const KindRow& row : kKinds)
    {
        // One point, both nodes.
        Joined single(row.graphType, {P(100, 25)});
        // Two points, the destination's element missing.
        std::unique_ptr<ZyRelationGraph> orphan = Make(row.graphType);
        orphan->SetCtrlPoints({P(100, 25), P(300, 25)});
        KindNode node(GraphTypeClass);
        node.SetBox(0, 0, 100, 50);
        orphan->SetBaseObj(&node);
        std::unique_ptr<ZyRelationGraph> empty = Make(row.graphType);
        // The three cases are too few points, a missing end node, and neither points nor nodes.
        for (ZyRelationGraph* graph : {single.connector.get(), orphan.get(), empty.get()})
        {
            ZyRecordingDrawContext dc;
            // Asks for the shortcut marker as well, so an empty call list shows that it is skipped
            // along with the line.
            graph->SetShortcut(1);
            graph->Draw(&dc, DrawModeNormal, 0);
            EXPECT_TRUE(dc.Calls().empty()) << row.graphType;
            EXPECT_EQ(graph->Pick(P(100, 25), 3.0), 0);
            const Points before = graph->GetCtrlPoints();
            // Includes indexes below zero and past the end, which must not touch the path.
            for (int index : {-1, 0, 1, 2, 7})
                graph->ChangeSize(index, P(120, 30));
            // The orphan has two points and a source node, so dragging its first point may still
            // move it; its path is therefore not compared.
            if (graph != orphan.get())
            {
                EXPECT_EQ(graph->GetCtrlPoints(), before);
            }
            // Nothing is asserted after these calls: they only have to return on a path that lacks
            // points or nodes.
            graph->AdjustFirstOrLastPos(1);
            graph->AdjustFirstOrLastPos(0);
        }
        // The node is declared after the orphan and so destroyed before it. The orphan has to let
        // go of it here.
        orphan->SetBaseObj(nullptr);
    }
}

TEST(ZyRelationGraphKind, PickFollowsTheSegments)
{
    Joined joined(GraphTypeAssociationRelation, {P(100, 25), P(200, 125), P(300, 25)});
    // The first segment is at y 75 when x is 150, so this point is about 0.7 px off the line and
    // well within the tolerance of 3.
    EXPECT_EQ(joined.connector->Pick(P(150, 76), 3.0), 1);
    EXPECT_EQ(joined.connector->Pick(P(250, 74), 3.0), 1);
    // This point lies on the straight line between the two ends but about 70 px from either
    // segment, so neither the closing line nor the surrounding box counts as a hit.
    EXPECT_EQ(joined.connector->Pick(P(200, 25), 3.0), 0);
}

TEST(ZyRelationGraphKind, DraggingEndsAndBends)
{
    const int type = GraphTypeAggregationRelation;
    {
        // The source end slides along the source's outline.
        Joined joined(type, {P(100, 25), P(300, 25)});
        // The line from (90, 10) to the neighbour (300, 25) leaves the box at x 100, where y is 10
        // + 15 * 10 / 210, about 10.7, stored as 10.
        joined.connector->ChangeSize(0, P(90, 10));
        EXPECT_EQ(joined.connector->GetCtrlPoints().front(), P(100, 10));
        // A miss snaps it back.
        joined.connector->ChangeSize(0, P(200, 200));
        EXPECT_EQ(joined.connector->GetCtrlPoints().front(), P(100, 10));
    }
    {
        // A bend dropped within 3 px of the line between its neighbours goes.
        Joined joined(type, {P(100, 25), P(200, 100), P(300, 25)});
        // 35 px away from the line y 25, so the bend stays. The next drop, at y 27, is only 2 px
        // away and removes it.
        joined.connector->ChangeSize(1, P(200, 60));
        EXPECT_EQ(joined.connector->GetCtrlPointCount(), 3);
        joined.connector->ChangeSize(1, P(200, 27));
        EXPECT_EQ(joined.connector->GetCtrlPoints(), Points({P(100, 25), P(300, 25)}));
        EXPECT_EQ(joined.connector->GetCtrlPointCount(), 2);
    }
    {
        // An end dragged onto the segment beyond its neighbour removes that neighbour.
        Joined joined(type, {P(100, 25), P(200, 80), P(350, 25), P(330, 50)});
        // The segment from (200, 80) to (350, 25) is at y 47 when x is 290, so the drop lies right
        // on it. The neighbour (350, 25) is then needless and goes.
        joined.connector->ChangeSize(3, P(290, 47));
        const Points& p = joined.connector->GetCtrlPoints();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p[1], P(200, 80));
        // The left edge of the destination box: the end is still clipped to its node although its
        // neighbour was removed.
        EXPECT_EQ(p[2].x, 300);
        EXPECT_EQ(joined.connector->GetCtrlPointCount(), 3);
    }
    {
        // The destination end on an actor is clipped to its pentagon.
        Actor actor;
        actor.SetBox(300, 0, 48, 64); // handles 4, 6 at y 64, handle 5 at (324, 80)
        Joined joined(type, {P(100, 25), P(330, 300), P(324, 200)});
        joined.connector->SetDesObj(&actor);
        // The line runs down from inside the figure toward (330, 300) and crosses the slanted edge
        // below it at about y 79. Clipping to the plain box would have stopped it at y 64, which
        // the first check rules out.
        joined.connector->ChangeSize(2, P(324, 40));
        const P end = joined.connector->GetCtrlPoints().back();
        EXPECT_GT(end.y, 64);
        EXPECT_LE(end.y, 80);
        joined.connector->SetDesObj(nullptr);
    }
}

TEST(ZyRelationGraphKind, ResizingANodeKeepsTheEndsOnItsOutline)
{
    Joined joined(GraphTypeAssociationRelation, {P(100, 25), P(200, 80), P(300, 10)});
    // Only the node is told to change; that the connector's end follows is the point of the test.
    // Handle 4 is the bottom-right corner.
    joined.source.ChangeSize(4, P(60, 40)); // the source shrinks to 60 x 40
    const P first = joined.connector->GetCtrlPoints().front();
    // The neighbour (200, 80) lies to the right and below, so the end must be on the right or the
    // bottom edge. From the new centre (30, 20), for example, the line leaves at x 60 and about y
    // 30.
    EXPECT_TRUE(first.x == 60 || first.y == 40) << first.x << "," << first.y;
    EXPECT_TRUE(first.x <= 60 && first.y <= 40);
    joined.dest.ChangeSize(0, P(320, -20)); // the destination's top-left corner moves
    const P last = joined.connector->GetCtrlPoints().back();
    ZyDrawRect box;
    joined.dest.GetBox(&box);
    // Any edge of the new box will do: the check is that the end did not stay behind at its old
    // place (300, 10), now left of the box.
    EXPECT_TRUE(last.x == box.left || last.y == box.top || last.x == box.right || last.y == box.bottom)
        << last.x << "," << last.y;
}

TEST(ZyRelationGraphKind, NoteAnchorEndsOnStartAndEndNodesNeverMove)
{
    for (const int type : {GraphTypeStart, GraphTypeEnd})
    {
        RoundNode round(type);
        // The centre is (312, 25), so the path's last point (300, 25) is the leftmost point of the
        // circle.
        round.SetBox(300, 13, 24, 24);
        Joined joined(GraphTypeRelationshipOfNoteWithTheObject, {P(100, 25), P(200, 90), P(300, 25)});
        joined.connector->SetDesObj(&round);
        // The target is within the node's box, so clipping could have found a new place; the end
        // stays because of the node's kind.
        joined.connector->ChangeSize(2, P(324, 30));
        EXPECT_EQ(joined.connector->GetCtrlPoints().back(), P(300, 25)) << type;
        joined.connector->SetDesObj(nullptr);
        joined.connector->SetBaseObj(&round);
        // The same holds for the source end, even though (100, 25) is nowhere near the round node:
        // the drag is ignored, not corrected.
        joined.connector->ChangeSize(0, P(310, 30));
        EXPECT_EQ(joined.connector->GetCtrlPoints().front(), P(100, 25)) << type;
        joined.connector->SetBaseObj(nullptr);
    }
}

TEST(ZyRelationGraphKind, NoteAnchorReaimsItsEndOnAnEndNode)
{
    KindNode note(GraphTypeNote);
    note.SetBox(212, 62, 100, 100);
    RoundNode end(GraphTypeEnd);
    end.SetBox(100, 100, 24, 24); // centre (112, 112), radius 12
    auto anchor = Make(GraphTypeRelationshipOfNoteWithTheObject);
    anchor->SetCtrlPoints({P(250, 62), P(100, 112)});
    anchor->SetBaseObj(&note);
    anchor->SetDesObj(&end);
    // Two steps follow from one drag. The line from (215, 112) to (100, 112) crosses the note's
    // left edge at (212, 112), which becomes the source end. The other end is then aimed from the
    // circle's centre at that new point, giving 112 + 12 = 124 for its x.
    anchor->ChangeSize(0, P(215, 112));
    EXPECT_EQ(anchor->GetCtrlPoints(), Points({P(212, 112), P(124, 112)}));

    // The only bend of a three-point anchor re-aims the end on the end node;
    // straight above the centre the end is at the top of the circle.
    anchor->SetCtrlPoints({P(212, 112), P(112, 0), P(124, 112)});
    anchor->ChangeSize(1, P(112, 20));
    EXPECT_EQ(anchor->GetCtrlPoints().back(), P(112, 100));
    EXPECT_EQ(anchor->GetCtrlPointCount(), 3);
    // Dropped into line with its neighbours, the bend goes.
    anchor->SetCtrlPoints({P(212, 112), P(160, 20), P(112, 100)});
    // Measured to the old end (112, 100), the drop is about 4 px off the line. Aimed at the
    // dropped bend, the end moves to about (124, 112) and the bend is then only about 1 px off,
    // within the 3 px that remove it. Re-aiming the end therefore has to come before the
    // straightness test.
    anchor->ChangeSize(1, P(168, 111));
    EXPECT_EQ(anchor->GetCtrlPointCount(), 2);
    anchor->SetBaseObj(nullptr);
    anchor->SetDesObj(nullptr);
}

TEST(ZyRelationGraphKind, NoteAnchorOnADecisionClipsToTheDiamond)
{
    KindNode decision(GraphTypeDecision);
    decision.SetBox(0, 0, 120, 60); // diamond (60,0) (120,30) (60,60) (0,30)
    KindNode note(GraphTypeNote);
    note.SetBox(300, 0, 100, 60);
    RoundNode end(GraphTypeEnd);
    end.SetBox(300, 200, 24, 24);
    auto anchor = Make(GraphTypeRelationshipOfNoteWithTheObject);
    anchor->SetCtrlPoints({P(120, 30), P(300, 10)});
    anchor->SetBaseObj(&decision);
    anchor->SetDesObj(&note);
    // Dragged inside the box: the end lands on the diamond's upper-right edge.
    anchor->ChangeSize(0, P(80, 15));
    const P clipped = anchor->GetCtrlPoints().front();
    EXPECT_GT(clipped.x, 60);
    EXPECT_LT(clipped.x, 120);
    // One pixel of slack covers the rounding to whole pixels, both in the stored point and in this
    // integer division.
    EXPECT_NEAR(clipped.y, (clipped.x - 60) / 2, 1);

    // A miss keeps the end where it was, and the end-node step still runs:
    // the far end is re-aimed at the kept end.
    anchor->SetDesObj(&end);
    anchor->SetCtrlPoints({P(120, 30), P(300, 212)});
    // Neither this point nor the line from it to (300, 212) comes near the diamond, so the
    // clipping finds no crossing.
    anchor->ChangeSize(0, P(500, 500));
    EXPECT_EQ(anchor->GetCtrlPoints().front(), P(120, 30));
    // The direction from the centre (312, 212) to (120, 30) is up and left, which puts the end
    // near (303, 204). The distance check allows 1.5 px for rounding, and the x check rules out
    // the far side of the circle.
    const P onCircle = anchor->GetCtrlPoints().back();
    EXPECT_NEAR(std::hypot(onCircle.x - 312, onCircle.y - 212), 12.0, 1.5);
    EXPECT_LT(onCircle.x, 312);
    anchor->SetBaseObj(nullptr);
    anchor->SetDesObj(nullptr);
}
