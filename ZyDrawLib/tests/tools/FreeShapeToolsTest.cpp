// The free-shape tools driven through the view's event protocol over a real
// model: result sequences, the shapes they hand over, the Shift rules, the
// arc's projection, the chains' vertices and the XOR echoes they leave.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyCreateArcGraph.h"
#include "ZyCreateEllipseGraph.h"
#include "ZyCreateLineGraph.h"
#include "ZyCreatePolyLineGraph.h"
#include "ZyCreatePolygonGraph.h"
#include "ZyCreateRectangleGraph.h"
#include "ZyCreateRoundedRectangleGraph.h"
#include "ZyCreateTextGraph.h"
#include "ZyEllipseGraph.h"
#include "ZyPolygonGraph.h"
#include "ZyToolStrings.h"

using namespace tooltest;

namespace
{
// A class diagram whose view renders every shape the tools handed over.
struct ShapeBench
{
    // The lambda captures this, so a bench must stay where it was built; a copy or move would
    // leave render pointing at the old object. Shapes are painted in creation order, later ones
    // over earlier ones. A gesture's echo is not in the list, so a fresh render never shows it.
    ShapeBench()
    {
        view.render = [this](ZyDrawContext& dc, const P& scroll) {
            for (ZyDrawRoot* s : shapes)
            {
                // The scroll point is set on the shape at each paint, so a test may change
                // view.scroll without touching shapes already made.
                s->SetOffsetPoint(scroll);
                s->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
            }
        };
    }

    // Runs the steps; on a created shape registers it as the view does.
    std::vector<int> Run(ZyCreateCmd& tool, const std::vector<Step>& steps, std::vector<std::string>* failures)
    {
        // Steps go to the view one at a time, because a created shape must be fetched from the
        // tool before the next event can start or finish another. The inner call gets no failure
        // list, since its index would be 0 for each step; mismatches are reported here with the
        // index in the whole script. With a null failures list the expect values are not checked,
        // and the caller has to judge by the shapes.
        std::vector<int> results;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            std::vector<int> one = view.Run(tool, {steps[i]}, nullptr);
            results.push_back(one.front());
            if (failures != nullptr && steps[i].expect >= 0 && one.front() != steps[i].expect)
                failures->push_back("#" + std::to_string(i) + " " + EvName(steps[i].ev) + ": got " +
                                    std::to_string(one.front()) + ", want " + std::to_string(steps[i].expect));
            // The shape is taken even when the step's expectation failed, so it gets an owner and
            // the later checks on shapes still see it.
            if (one.front() == ToolResultShapeCreated)
                Take(tool.GetOtherEntity());
        }
        return results;
    }

    void Take(ZyDrawRoot* shape)
    {
        // A failed ASSERT returns from Take alone; Run carries on with the remaining steps. The
        // null shape is then never stored, so the render loop can dereference its entries.
        ASSERT_NE(shape, nullptr);
        // Adopt takes ownership but registers a shape only if it is already bound. The Register
        // call after it binds an unbound shape; for a bound one it finds the object in the diagram
        // and adds nothing twice.
        diagram.Adopt(shape);
        diagram.Register(shape);
        shapes.push_back(shape);
    }

    // Members are destroyed in reverse order: the raw pointers in shapes go first, then the view,
    // and last the diagram, which owns the graphs. Keep diagram declared first so that nothing
    // pointing at its graphs outlives it.
    ToolDiagram diagram{ClassDiagramCode};
    ToolView view{300, 200};
    std::vector<ZyDrawRoot*> shapes;
};

// An unknown type gives null, and the tests dereference the result unchecked, so a tool type added
// to a case table needs a case here too.
std::unique_ptr<ZyCreateCmd> MakeTool(int type)
{
    switch (type)
    {
    case ToolTypeText: return std::make_unique<ZyCreateTextGraph>();
    case ToolTypeLine: return std::make_unique<ZyCreateLineGraph>();
    case ToolTypeArc: return std::make_unique<ZyCreateArcGraph>();
    case ToolTypeRectangle: return std::make_unique<ZyCreateRectangleGraph>();
    case ToolTypeEllipse: return std::make_unique<ZyCreateEllipseGraph>();
    case ToolTypeRoundedRectangle: return std::make_unique<ZyCreateRoundedRectangleGraph>();
    case ToolTypePolyLine: return std::make_unique<ZyCreatePolyLineGraph>();
    case ToolTypePolygon: return std::make_unique<ZyCreatePolygonGraph>();
    default: return nullptr;
    }
}

// Gives null for a shape that is not a two-point graph, so a wrong kind of shape shows up as a
// null pointer instead of a bad cast.
ZyTwoPointGraph* TwoPoint(ZyDrawRoot* shape)
{
    return dynamic_cast<ZyTwoPointGraph*>(shape);
}
} // namespace

TEST(FreeShapeTools, TwoPointShapesAreMadeByTheSecondPress)
{
    struct Case
    {
        int tool;
        int shapeType;
        bool filled;  // made filled though echoed hollow
        // The view shows what a fresh render would. Not for the rectangle,
        // whose hollow echo is drawn plainly as four lines under the filled
        // shape, nor the text, drawn twice over itself.
        bool asFresh;
    };
    const Case cases[] = {
        {ToolTypeLine, GraphTypeLine, false, true},
        {ToolTypeRectangle, GraphTypeRectangle, true, false},
        {ToolTypeEllipse, GraphTypeEllipse, true, true},
        {ToolTypeRoundedRectangle, GraphTypeRoundedRectangle, true, true},
        {ToolTypeText, GraphTypeText, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool);
        ShapeBench bench;
        // One tool makes both shapes, which checks that finishing the first leaves no begin point
        // behind: the press at (100, 100) has to start a new shape and return 0.
        auto tool = MakeTool(c.tool);
        EXPECT_EQ(tool->GetType(), c.tool);
        std::vector<std::string> failures;
        // A press-and-drag makes nothing on the release; the second press does,
        // and the tool goes on to the next shape.
        bench.Run(*tool,
                  {{Ev::Down, P(10, 10), 0, 0},
                   {Ev::Move, P(40, 30), 0, 0},
                   {Ev::Up, P(40, 30), 0, 0},
                   {Ev::Move, P(60, 35), 0, 0},
                   {Ev::Down, P(71, 41), 0, ToolResultShapeCreated},
                   {Ev::Up, P(71, 41), 0, 0},
                   {Ev::Down, P(100, 100), 0, 0},
                   {Ev::Down, P(150, 120), 0, ToolResultShapeCreated}},
                  &failures);
        // The message is evaluated only when the expectation fails, and then the list has at least
        // one entry, so front() is never called on an empty vector.
        EXPECT_TRUE(failures.empty()) << failures.front();
        ASSERT_EQ(bench.shapes.size(), 2u);
        ZyTwoPointGraph* first = TwoPoint(bench.shapes[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetType(), c.shapeType);
        EXPECT_EQ(first->GetBeginPos(), P(10, 10));
        // The end is the point of the second press, (71, 41), not that of the last move, (60, 35).
        EXPECT_EQ(first->GetEndPos(), P(71, 41));
        EXPECT_EQ(TwoPoint(bench.shapes[1])->GetEndPos(), P(150, 120));
        // The tool still points at the shape it handed over, though the bench's diagram owns it by
        // now; reading GetOtherEntity does not give up or renew ownership.
        EXPECT_EQ(tool->GetOtherEntity(), bench.shapes[1]);
        EXPECT_NE(first->GetUMLOtherGraphObj(), nullptr);
        // The search returns null for an object the diagram does not hold, so getting the same
        // pointer back proves the registration.
        EXPECT_EQ(bench.diagram.diagram->SearchOtherGraphObject(first->GetUMLOtherGraphObj()),
                  first->GetUMLOtherGraphObj());
        if (c.filled)
        {
            EXPECT_EQ(first->GetHollow(), 0);
        }
        if (c.tool == ToolTypeText)
        {
            EXPECT_EQ(static_cast<ZyTextGraph*>(first)->GetText(), "Default Text");
        }
        // No echo stays.
        if (c.asFresh)
        {
            EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
        }
    }
}

// A new free text says so in the interface language.
TEST(FreeShapeTools, ANewTextReadsInTheInterfaceLanguage)
{
    // The translator is shared by all users of ZyToolStrings, so the previous one is kept for
    // putting back. The lambda answers null for the other ids.
    const ZyToolStrings::Translator previous = ZyToolStrings::SetTranslator([](int id) -> const char* {
        return id == ZyToolStrings::DefaultText ? "默认文本" : nullptr;
    });
    ShapeBench bench;
    ZyCreateTextGraph tool;
    std::vector<std::string> failures;
    bench.Run(tool, {{Ev::Down, P(10, 10), 0, 0}, {Ev::Up, P(10, 10), 0, 0}, {Ev::Down, P(90, 40), 0, ToolResultShapeCreated}},
              &failures);
    // Restored before the checks, because a failing ASSERT_EQ leaves the test at once and later
    // tests would then run with this translator. It also means the text read below was stored in
    // the shape, not translated on reading.
    ZyToolStrings::SetTranslator(previous);
    EXPECT_TRUE(failures.empty()) << failures.front();
    ASSERT_EQ(bench.shapes.size(), 1u);
    EXPECT_EQ(static_cast<ZyTextGraph*>(bench.shapes[0])->GetText(), "默认文本");
}

TEST(FreeShapeTools, RoundedCornersAreHalfTheBoxTruncated)
{
    ShapeBench bench;
    ZyCreateRoundedRectangleGraph tool;
    // The corner comes from the press, not the move: (71 - 10) / 2 = 30.5 gives 30 and (41 - 10) /
    // 2 = 15.5 gives 15, while the move to (50, 50) would give (20, 20).
    bench.Run(tool, {{Ev::Down, P(10, 10)}, {Ev::Move, P(50, 50)}, {Ev::Down, P(71, 41)}}, nullptr);
    ASSERT_EQ(bench.shapes.size(), 1u);
    EXPECT_EQ(static_cast<ZyRoundedRectangleGraph*>(bench.shapes[0])->GetRoundedPos(), P(30, 15));
    // The same box drawn backwards has extents -61 and -31. Halved and truncated they give -30 and
    // -15; rounding down would give -31 and -16.
    bench.Run(tool, {{Ev::Down, P(71, 41)}, {Ev::Down, P(10, 10)}}, nullptr);
    ASSERT_EQ(bench.shapes.size(), 2u);
    EXPECT_EQ(static_cast<ZyRoundedRectangleGraph*>(bench.shapes[1])->GetRoundedPos(), P(-30, -15))
        << "truncated toward zero";
}

TEST(FreeShapeTools, ShiftKeepsTheSecondPointOnAnAxis)
{
    struct Case
    {
        int tool;
        P press;
        P wantEnd;  // begin is (100, 100)
    };
    // The axis with the larger distance from (100, 100) wins: (160, 120) is 60 across and 20 down,
    // so y falls back to 100, while (110, 40) is 10 across and 60 up, so x does. At a tie, 50 by
    // 50, the created shape keeps its y.
    const Case cases[] = {
        {ToolTypeLine, P(150, 150), P(100, 150)},  // 45 degrees: the created line is vertical
        {ToolTypeLine, P(160, 120), P(160, 100)},
        {ToolTypeLine, P(110, 40), P(100, 40)},
        {ToolTypeEllipse, P(160, 120), P(160, 100)},  // zero height
        {ToolTypeText, P(110, 160), P(100, 160)},     // zero width
        {ToolTypeRectangle, P(160, 120), P(160, 120)},  // ignores Shift
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tool << " to " << c.press.x << "," << c.press.y);
        ShapeBench bench;
        auto tool = MakeTool(c.tool);
        bench.Run(*tool, {{Ev::Down, P(100, 100)}, {Ev::Move, c.press, MK_SHIFT}, {Ev::Down, c.press, MK_SHIFT, 3}},
                  nullptr);
        ASSERT_EQ(bench.shapes.size(), 1u);
        EXPECT_EQ(TwoPoint(bench.shapes[0])->GetEndPos(), c.wantEnd);
    }
}

TEST(FreeShapeTools, ShiftEchoAtFortyFiveDegreesIsHorizontal)
{
    // The echo of a move at 45 degrees shows horizontal: only row 100 is marked.
    ShapeBench bench;
    // The gesture stops before the second press, so the echo is still on the backing image and
    // shapes is empty, which makes the fresh render plain white. The three probes lie on the
    // horizontal, the vertical and the diagonal through the begin point. The shape created from
    // the same tie is vertical, so echo and result must be tested apart.
    ZyCreateLineGraph tool;
    bench.Run(tool, {{Ev::Down, P(100, 100)}, {Ev::Move, P(150, 150), MK_SHIFT}}, nullptr);
    const QImage blank = bench.view.FreshRender();
    EXPECT_NE(bench.view.image.pixel(130, 100), blank.pixel(130, 100));
    EXPECT_EQ(bench.view.image.pixel(100, 130), blank.pixel(100, 130));
    EXPECT_EQ(bench.view.image.pixel(130, 130), blank.pixel(130, 130));
}

TEST(FreeShapeTools, ArcEndIsProjectedOntoTheCircle)
{
    ShapeBench bench;
    ZyCreateArcGraph tool;
    std::vector<std::string> failures;
    // The presses set centre, start and end in turn. (100, 102) and (101, 99) are not exactly on
    // the centre, yet both are close enough to be refused; a refused press returns 0 and leaves
    // the gesture at the same stage. The start at (130, 100) fixes the radius at 30, and the end
    // at (100, 40), 60 straight above the centre, is pulled in to (100, 70).
    bench.Run(tool,
              {{Ev::Down, P(100, 100), 0, 0},
               {Ev::Move, P(130, 100), 0, 0},
               {Ev::Down, P(100, 102), 0, 0},  // a start on the centre is ignored
               {Ev::Down, P(130, 100), 0, 0},
               {Ev::Move, P(100, 60), 0, 0},
               {Ev::Down, P(101, 99), 0, 0},  // an end on the centre has no direction: ignored
               {Ev::Up, P(101, 99), 0, 0},
               {Ev::Move, P(100, 40), 0, 0},
               {Ev::Down, P(100, 40), 0, ToolResultShapeCreated}},
              &failures);
    EXPECT_TRUE(failures.empty()) << failures.front();
    ASSERT_EQ(bench.shapes.size(), 1u);
    auto* arc = static_cast<ZyArcGraph*>(bench.shapes[0]);
    EXPECT_EQ(arc->GetArcCenter(), P(100, 100));
    EXPECT_EQ(arc->GetBeginPos(), P(130, 100));
    EXPECT_EQ(arc->GetEndPos(), P(100, 70)) << "twice the radius out comes back to the radius";
    EXPECT_EQ(tool.GetMsg(), "");
    EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
}

TEST(FreeShapeTools, ChainsTakeAVertexPerReleaseAndEndOnADoubleClick)
{
    struct Case
    {
        int tool;
        std::vector<P> vertices;
    };
    // Press at (10,10), move, release at (60,10), move, release at (60,60),
    // then a double click there: the release of its first click repeats the
    // last vertex, which the polyline skips and the polygon keeps.
    const Case cases[] = {
        {ToolTypePolyLine, {P(10, 10), P(60, 10), P(60, 60)}},
        {ToolTypePolygon, {P(10, 10), P(60, 10), P(60, 60), P(60, 60)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool);
        ShapeBench bench;
        auto tool = MakeTool(c.tool);
        std::vector<std::string> failures;
        // The first move and release differ, (40, 10) and (60, 10), to show that the vertex is
        // taken from the release. The last Up is the second release of the double click; it
        // arrives after the shape is made and must neither add a vertex nor start a new chain.
        bench.Run(*tool,
                  {{Ev::Down, P(10, 10), 0, 0},
                   {Ev::Move, P(40, 10), 0, 0},
                   {Ev::Up, P(60, 10), 0, 0},
                   {Ev::Move, P(60, 40), 0, 0},
                   {Ev::Up, P(60, 60), 0, 0},
                   {Ev::Down, P(60, 60), 0, 0},
                   {Ev::Up, P(60, 60), 0, 0},
                   {Ev::DblClk, P(60, 60), 0, ToolResultShapeCreated},
                   {Ev::Up, P(60, 60), 0, 0}},
                  &failures);
        EXPECT_TRUE(failures.empty()) << failures.front();
        ASSERT_EQ(bench.shapes.size(), 1u);
        EXPECT_EQ(bench.shapes[0]->GetCtrlPoints(), c.vertices);
        EXPECT_EQ(bench.shapes[0]->GetType(), c.tool == ToolTypePolygon ? GraphTypePolygon : GraphTypePolyLine);
        EXPECT_NE(bench.shapes[0]->GetUMLOtherGraphObj(), nullptr);
        // After the shape is done both chain tools are back at the line tool's opening prompt.
        EXPECT_EQ(tool->GetMsg(), ZyToolStrings::Load(ZyToolStrings::CreatesALine));
    }
}

TEST(FreeShapeTools, ChainsDiscardWhatCannotMakeAShape)
{
    struct Case
    {
        const char* name;
        int tool;
        std::vector<Step> steps;
    };
    // Steps without an expect value are not checked; what matters is that the double click returns
    // 0. In the one-point case the release at (11, 10), a pixel from the first vertex, does not
    // count as a second one. In the polygon case the double click's repeat of (50, 10) does not
    // make up for the missing third point.
    const Case cases[] = {
        {"first release without a move on a fresh tool",
         ToolTypePolyLine,
         {{Ev::Down, P(10, 10)}, {Ev::Up, P(10, 10)}, {Ev::DblClk, P(10, 10), 0, 0}}},
        {"double click with nothing under way", ToolTypePolygon, {{Ev::DblClk, P(10, 10), 0, 0}}},
        {"a polyline of one point",
         ToolTypePolyLine,
         {{Ev::Down, P(10, 10)}, {Ev::Move, P(11, 10)}, {Ev::Up, P(11, 10)}, {Ev::DblClk, P(11, 10), 0, 0}}},
        {"a polygon of two points",
         ToolTypePolygon,
         {{Ev::Down, P(10, 10)},
          {Ev::Move, P(50, 10)},
          {Ev::Up, P(50, 10)},
          {Ev::Down, P(50, 10)},
          {Ev::Up, P(50, 10)},
          {Ev::DblClk, P(50, 10), 0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShapeBench bench;
        auto tool = MakeTool(c.tool);
        std::vector<std::string> failures;
        bench.Run(*tool, c.steps, &failures);
        EXPECT_TRUE(failures.empty()) << failures.front();
        EXPECT_TRUE(bench.shapes.empty());
        EXPECT_EQ(tool->GetOtherEntity(), nullptr);
        // The next gesture starts afresh.
        bench.Run(*tool,
                  {{Ev::Down, P(100, 100)},
                   {Ev::Move, P(150, 100)},
                   {Ev::Up, P(150, 100)},
                   {Ev::Move, P(150, 150)},
                   {Ev::Up, P(150, 150)},
                   {Ev::DblClk, P(150, 150), 0, ToolResultShapeCreated}},
                  &failures);
        EXPECT_TRUE(failures.empty()) << failures.front();
        ASSERT_EQ(bench.shapes.size(), 1u);
        EXPECT_EQ(bench.shapes[0]->GetCtrlPoints().front(), P(100, 100));
    }
}

TEST(FreeShapeTools, AMovedChainToolKeepsAFirstReleaseOnTheFirstVertex)
{
    // The moved flag stays for the tool's life: a later first release on the
    // first vertex places nothing and the attempt goes on.
    ShapeBench bench;
    ZyCreatePolyLineGraph tool;
    // The cancelled gesture is there to set the moved flag. On a fresh tool the press and release
    // at one point that follow would end the attempt, as the discard test's first case shows.
    bench.Run(tool, {{Ev::Down, P(10, 10)}, {Ev::Move, P(50, 10)}, {Ev::RDown, P(50, 10)}}, nullptr);
    EXPECT_EQ(tool.GetNeedRedraw(), 1);
    bench.Run(tool,
              {{Ev::Down, P(100, 100)},
               {Ev::Up, P(100, 100)},
               {Ev::Move, P(140, 100)},
               {Ev::Up, P(140, 100)},
               {Ev::DblClk, P(140, 100), 0, ToolResultShapeCreated}},
              nullptr);
    ASSERT_EQ(bench.shapes.size(), 1u);
    EXPECT_EQ(bench.shapes[0]->GetCtrlPoints(), (std::vector<P>{P(100, 100), P(140, 100)}));
}

TEST(FreeShapeTools, CancelAsksForARepaintOnlyWithAGestureUnderWay)
{
    for (int type : {ToolTypeText, ToolTypeLine, ToolTypeArc, ToolTypeRectangle, ToolTypeEllipse,
                     ToolTypeRoundedRectangle, ToolTypePolyLine, ToolTypePolygon})
    {
        SCOPED_TRACE(type);
        ShapeBench bench;
        auto idle = MakeTool(type);
        // A cancel returns the same result whether or not a gesture was under way; the difference
        // shows in GetNeedRedraw, which the caller has to read to know that an echo must be
        // painted away.
        EXPECT_EQ(bench.view.Send(*idle, Ev::RDown, P(5, 5)), ToolResultNone);
        EXPECT_EQ(idle->GetNeedRedraw(), 0);

        auto busy = MakeTool(type);
        bench.Run(*busy, {{Ev::Down, P(10, 10)}, {Ev::Move, P(50, 40)}}, nullptr);
        EXPECT_EQ(bench.view.Send(*busy, Ev::RDown, P(50, 40)), ToolResultNone);
        EXPECT_EQ(busy->GetNeedRedraw(), 1);
        // After the repaint the view is as fresh, and the next press starts over.
        bench.view.Repaint();
        EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
        // For the two-point tools this press would create a shape if the cancelled begin point had
        // survived, so ToolResultNone shows that it was dropped.
        EXPECT_EQ(bench.view.Send(*busy, Ev::Down, P(10, 10)), ToolResultNone);
    }
}

TEST(FreeShapeTools, EchoesLeaveNothingBehindAcrossRepaintsAndScrolling)
{
    // A repaint mid-gesture (the next move is told) and a scrolled view: the
    // finished picture still equals a fresh render.
    for (int type : {ToolTypeLine, ToolTypeEllipse, ToolTypeRoundedRectangle, ToolTypeArc})
    {
        SCOPED_TRACE(type);
        ShapeBench bench;
        bench.view.scroll = P(20, 10);
        auto tool = MakeTool(type);
        std::vector<Step> steps = {{Ev::Down, P(60, 60)}, {Ev::Move, P(90, 80)}, {Ev::Move, P(120, 90)}};
        // The arc needs three presses, so its start is fixed here; the final press below then
        // completes all four kinds.
        if (type == ToolTypeArc)
            steps.push_back({Ev::Down, P(120, 90)});
        bench.Run(*tool, steps, nullptr);
        // An XOR echo is erased by drawing it again. The repaint has already wiped it, so erasing
        // it once more would draw a stale outline; the refresh flag sent with the next move tells
        // the tool so. The second move after it carries no flag and has to erase normally.
        bench.view.Repaint();
        bench.Run(*tool,
                  {{Ev::Move, P(130, 110)}, {Ev::Move, P(140, 120)}, {Ev::Down, P(150, 130), 0, ToolResultShapeCreated}},
                  nullptr);
        ASSERT_EQ(bench.shapes.size(), 1u);
        EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
    }
}

TEST(FreeShapeTools, LinePromptsFollowTheGesture)
{
    ShapeBench bench;
    ZyCreateLineGraph tool;
    EXPECT_EQ(tool.GetMsg(), ZyToolStrings::Load(ZyToolStrings::CreatesALine));
    // A move before any press already changes the prompt to ask for the start; after the press the
    // next move asks for the end, and the right button brings back the opening text.
    bench.view.Send(tool, Ev::Move, P(1, 1));
    EXPECT_EQ(tool.GetMsg(), ZyToolStrings::Load(ZyToolStrings::StartOfLine));
    bench.view.Send(tool, Ev::Down, P(1, 1));
    bench.view.Send(tool, Ev::Move, P(9, 9));
    EXPECT_EQ(tool.GetMsg(), ZyToolStrings::Load(ZyToolStrings::EndOfLine));
    bench.view.Send(tool, Ev::RDown, P(9, 9));
    EXPECT_EQ(tool.GetMsg(), ZyToolStrings::Load(ZyToolStrings::CreatesALine));
    ZyCreateEllipseGraph ellipse;
    bench.Run(ellipse, {{Ev::Down, P(1, 1)}, {Ev::Move, P(9, 9)}, {Ev::Down, P(9, 9)}}, nullptr);
    EXPECT_EQ(ellipse.GetMsg(), "") << "the ellipse, text and arc tools show no prompt";
}
