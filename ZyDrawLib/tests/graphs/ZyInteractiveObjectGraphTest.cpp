/*
 * Exercises the interactive object node, a stick figure with a name line below it and, on sequence
 * diagrams, a lifeline. Most tests place one worked example and derive their expected numbers from
 * it. The diagram type steers much of the behaviour: it decides whether the lifeline is drawn and
 * picked and whether there is a ninth handle. The node also keeps lists of object links and
 * messages as plain pointers to the tests' local objects, and a move has to carry the ends of its
 * links and connectors along. Drawing is checked through recorded calls and, for the echo, on real
 * pixels.
 */
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "ZyActor.h"
#include "ZyGraphObject.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRecordingDrawContext.h"

using graphtest::Boxed;
using graphtest::P;
using graphtest::RecordingConnector;

namespace
{
using Node = Boxed<ZyInteractiveObjectGraph>;
using Calls = std::vector<std::string>;

// The node of the worked example: (100, 50), 48 x 64, a 16-pixel name line,
// a lifeline of 300.
void PlaceExample(Node& node, int diagramType)
{
    // The type goes in before the box because the handles made for the box depend on it. A test
    // that changes the type later calls GenerateCtrlPoint itself.
    node.SetDiagramType(diagramType);
    node.SetBox(100, 50, 48, 64);
}

// Sets both ends and hands the same link back, so that it can stand inside a call or a list. It
// does not enter the link in either node; that takes AddObjectLink.
ZyObjectLinkGraph* Link(ZyObjectLinkGraph& link, ZyInteractiveObjectGraph* a, ZyInteractiveObjectGraph* b)
{
    link.SetBaseObj(a);
    link.SetDesObj(b);
    return &link;
}
} // namespace

TEST(ZyInteractiveObjectGraph, InitialState)
{
    ZyInteractiveObjectGraph node;
    EXPECT_EQ(node.GetType(), 0);
    EXPECT_EQ(node.GetLifeLineLength(), 300);
    // A bare node stands on no diagram: no lifeline.
    EXPECT_EQ(node.GetDiagramType(), 0);
    EXPECT_EQ(ZyInteractiveObjectGraph(P(3, 4)).GetStartPoint(), P(3, 4));
}

TEST(ZyInteractiveObjectGraph, LifelineGeometry)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    // The axis is the middle of the figure, 100 + 48 / 2 = 124. The lifeline starts below the name
    // line, 50 + 64 + 16 = 130, and ends 300 further down. The possible bottom, 50 + 64 = 114,
    // leaves the name line out, while the box below includes it.
    EXPECT_EQ(node.GetAxisOfXOfLifeLine(), 124);
    EXPECT_EQ(node.GetTopOfLifeLine(), 130);
    EXPECT_EQ(node.GetBottomOfLifeLine(), 430);
    EXPECT_EQ(node.GetPossibleBottom(), 114);
    EXPECT_EQ(node.GetPossibleBottom(nullptr), 114);
    ZyDrawRect box;
    node.GetBox(&box);
    EXPECT_EQ(box, ZyDrawRect(100, 50, 148, 130));

    node.SetBottomOfLifeLine(500);
    // Moving the bottom changes the length only: 500 - 130 = 370. Moving the top to 200 shifts the
    // whole node instead, to y = 200 - 16 - 64 = 120, and the length of 370 then puts the bottom
    // at 570.
    EXPECT_EQ(node.GetLifeLineLength(), 370);
    node.SetTopOfLifeLine(200);
    EXPECT_EQ(node.GetStartPoint(), P(100, 120));
    EXPECT_EQ(node.GetLifeLineLength(), 370);
    EXPECT_EQ(node.GetBottomOfLifeLine(), 570);

    // Despite the name this sets the left edge, not the lifeline's axis at the middle of the
    // figure: the start point becomes (7, 8) and the size stays.
    node.SetAxisOfX(7);
    node.SetAxisOfY(8);
    EXPECT_EQ(node.GetStartPoint(), P(7, 8));
    EXPECT_EQ(node.GetWidth(), 48);
    EXPECT_EQ(node.GetHeight(), 64);
}

TEST(ZyInteractiveObjectGraph, LifelineHitArea)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    // The area that counts is a strip round the axis at 124: x 113 and 135 hit, 112 and 136 miss.
    // Downwards it begins at 111, the tolerance of 3 above the figure's bottom at 114, and ends at
    // 433, the same tolerance below 430.
    const struct
    {
        P point;
        int hit;
    } cases[] = {
        {P(113, 111), 1}, {P(135, 417), 1}, {P(136, 200), 0}, {P(112, 200), 0}, {P(124, 110), 0},
        // The lifeline is drawn down to 430; its last pixels can be picked too.
        {P(124, 430), 1}, {P(124, 433), 1}, {P(124, 434), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(node.IsInLife(c.point, 3.0), c.hit) << c.point.x << "," << c.point.y;
}

TEST(ZyInteractiveObjectGraph, HandlesAndPickFollowTheDiagramType)
{
    Node node;
    PlaceExample(node, ClassDiagramCode);
    // Clockwise from the top left corner. The middle handle at the bottom sits under the name line
    // at 130, while the two bottom corners stay at the figure's own bottom, 114.
    const std::vector<P> box = {P(100, 50), P(124, 50),  P(148, 50), P(148, 82),
                                P(148, 114), P(124, 130), P(100, 114), P(100, 82)};
    EXPECT_EQ(node.GetCtrlPoints(), box);
    EXPECT_EQ(node.Pick(P(124, 133), 3.0), 1); // the name line belongs to the box
    EXPECT_EQ(node.Pick(P(124, 134), 3.0), 0);
    EXPECT_EQ(node.Pick(P(124, 300), 3.0), 0);
    // The hit test itself does not look at the diagram type.
    EXPECT_EQ(node.IsInLife(P(124, 300), 3.0), 1);

    node.SetDiagramType(SequenceDiagramCode);
    // The handles have to be made again for the new type; the ninth then sits at the lower end of
    // the lifeline, (124, 430).
    node.GenerateCtrlPoint();
    std::vector<P> sequence = box;
    sequence.push_back(P(124, 430));
    EXPECT_EQ(node.GetCtrlPoints(), sequence);
    EXPECT_EQ(node.GetCtrlPointCount(), 9);
    EXPECT_EQ(node.Pick(P(124, 300), 3.0), 1);

    // Handle 8 carries no edge: dragging it changes no geometry but is a hand resize.
    node.ChangeSize(8, P(124, 500));
    // The drag went to 500, yet the length stays at 300. In these tests it is SetBottomOfLifeLine
    // or a read from the graphic object that changes it.
    EXPECT_EQ(node.GetLifeLineLength(), 300);
    EXPECT_EQ(node.GetSize(), ZyDrawSize(48, 64));
    EXPECT_EQ(node.GetAutoAdjust(), 0);
}

// A pair of objects counts without regard to direction: with A to B stored, B to A is a duplicate
// and is refused. Searching and removing match in the same way, so a search can return a different
// link from the one passed in.
TEST(ZyInteractiveObjectGraph, OneObjectLinkPerPair)
{
    ZyInteractiveObjectGraph a;
    ZyInteractiveObjectGraph b;
    ZyInteractiveObjectGraph c;
    ZyObjectLinkGraph ab, ba, ac;
    Link(ab, &a, &b);
    Link(ba, &b, &a);
    Link(ac, &a, &c);
    EXPECT_EQ(a.AddObjectLink(nullptr), 0);
    EXPECT_EQ(a.AddObjectLink(&ab), 1);
    EXPECT_EQ(a.AddObjectLink(&ba), 0);
    EXPECT_EQ(a.AddObjectLink(&ac), 1);
    EXPECT_EQ(a.SearchObjectLink(&ba), &ab);
    EXPECT_EQ(a.SearchObjectLink(&b), &ab);
    EXPECT_EQ(a.SearchObjectLink(&c), &ac);
    // The casts choose between the two overloads, by node and by link; a bare nullptr would be
    // ambiguous.
    EXPECT_EQ(a.SearchObjectLink(static_cast<ZyInteractiveObjectGraph*>(nullptr)), nullptr);
    EXPECT_EQ(a.SearchObjectLink(static_cast<ZyObjectLinkGraph*>(nullptr)), nullptr);

    // Removing B->A removes the A->B entry.
    EXPECT_EQ(a.RemoveObjectLink(&ba), 1);
    EXPECT_EQ(a.GetAllObjectLinkGraphs(), std::deque<ZyObjectLinkGraph*>({&ac}));
    // This entry already went with the removal of B to A, so nothing is left to remove.
    EXPECT_EQ(a.RemoveObjectLink(&ab), 0);
    EXPECT_EQ(a.RemoveObjectLink(nullptr), 0);
}

TEST(ZyInteractiveObjectGraph, MessageList)
{
    ZyInteractiveObjectGraph a;
    ZyInteractiveObjectGraph b;
    ZyMessageGraph toB1, toB2, fromB, self;
    toB1.SetSource(&a);
    toB1.SetDest(&b);
    toB2.SetSource(&a);
    toB2.SetDest(&b);
    fromB.SetSource(&b);
    fromB.SetDest(&a);
    self.SetSource(&a);
    self.SetDest(&a);
    // toB1 and toB2 join the same two objects and both are accepted. Unlike object links, messages
    // are told apart by address, so only adding the very same one again is refused.
    for (ZyMessageGraph* m : {&toB1, &fromB, &toB2, &self})
        EXPECT_EQ(a.AddMessageGraph(m), 1);
    EXPECT_EQ(a.AddMessageGraph(&toB1), 0);
    EXPECT_EQ(a.AddMessageGraph(nullptr), 0);

    // Only the messages this node sends to the other count.
    EXPECT_EQ(a.GetMessageCountToAObj(&b), 2);
    // A message to itself counts once here. fromB is in the list too but has b as its source, so
    // it adds to neither count.
    EXPECT_EQ(a.GetMessageCountToAObj(&a), 1);
    EXPECT_EQ(a.GetMessageCountToAObj(nullptr), 0);

    EXPECT_EQ(a.SearchMessageGraph(&fromB), &fromB);
    EXPECT_EQ(a.RemoveMessageGraph(&fromB), 1);
    EXPECT_EQ(a.SearchMessageGraph(&fromB), nullptr);
    EXPECT_EQ(a.RemoveMessageGraph(&fromB), 0);
    EXPECT_EQ(a.RemoveMessageGraph(nullptr), 0);
    EXPECT_EQ(a.GetAllMessageGraphs(), std::deque<ZyMessageGraph*>({&toB1, &toB2, &self}));
}

// The move from (10, 10) to (20, 5) shifts by (+10, -5). Only the link end that sits on the moved
// node follows: the first point where the node is the first object, as (148, 82) to (158, 77), and
// the last point where it is the second, as (124, 50) to (134, 45). Bends and far ends stay put.
TEST(ZyInteractiveObjectGraph, MoveCarriesConnectorAndLinkEnds)
{
    Node a;
    PlaceExample(a, CollaboratoryDiagramCode);
    ZyInteractiveObjectGraph b, c, d;
    ZyObjectLinkGraph out; // a is its first object
    out.SetCtrlPoints({P(148, 82), P(200, 82), P(300, 82)});
    ZyObjectLinkGraph in; // a is its second object
    in.SetCtrlPoints({P(300, 0), P(124, 50)});
    // With no points there is no first or last one to shift, so the move must check for that
    // before touching the list.
    ZyObjectLinkGraph bare; // a stored link without points
    for (ZyObjectLinkGraph* link : {Link(out, &a, &b), Link(in, &c, &a), Link(bare, &a, &d)})
        ASSERT_EQ(a.AddObjectLink(link), 1);
    RecordingConnector connector;
    connector.SetCtrlPoints({P(100, 82), P(0, 82)});
    // This alone attaches the connector to the node, with no AddObjectLink, so the move must serve
    // both lists. RemoveRelation at the end takes it off again before the two objects go out of
    // scope.
    connector.SetBaseObj(&a);

    a.Move(P(10, 10), P(20, 5));
    EXPECT_EQ(a.GetStartPoint(), P(110, 45));
    EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({P(158, 77), P(200, 82), P(300, 82)}));
    EXPECT_EQ(in.GetCtrlPoints(), std::vector<P>({P(300, 0), P(134, 45)}));
    EXPECT_EQ(connector.GetCtrlPoints(), std::vector<P>({P(110, 77), P(0, 82)}));
    EXPECT_TRUE(bare.GetCtrlPoints().empty());
    a.RemoveRelation(&connector);
}

TEST(ZyInteractiveObjectGraph, BindingCarriesTheLifelineLength)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    node.SetBottomOfLifeLine(480);
    ZyGraphObject g;
    node.SetUMLGraphObj(&g);
    ASSERT_EQ(node.SaveToUMLGraphObj(), 1);
    // The lifeline's length travels in the first height layer: 480 - 130 = 350.
    EXPECT_EQ(g.m_iHeightLayer[0], 350);
    EXPECT_EQ(g.m_StartPoint, ZyPoint(100, 50));
    EXPECT_EQ(g.m_iCtrlPointCount, 9);

    // 120 is neither the saved 350 nor the default 300, so the length found after the read can
    // only come from the object.
    g.m_iHeightLayer[0] = 120;
    ZyInteractiveObjectGraph read;
    read.SetUMLGraphObj(&g);
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetLifeLineLength(), 120);
    EXPECT_EQ(read.GetStartPoint(), P(100, 50));

    ZyInteractiveObjectGraph unbound;
    EXPECT_EQ(unbound.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(unbound.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_EQ(unbound.GetLifeLineLength(), 300);
}

TEST(ZyInteractiveObjectGraph, CopyKeepsLifelineButNoLists)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    node.SetBottomOfLifeLine(200);
    ZyInteractiveObjectGraph other;
    ZyObjectLinkGraph link;
    node.AddObjectLink(Link(link, &node, &other));
    ZyMessageGraph message;
    node.AddMessageGraph(&message);

    ZyDrawRoot* copy = node.Copy();
    auto* copied = dynamic_cast<ZyInteractiveObjectGraph*>(copy);
    ASSERT_NE(copied, nullptr);
    // 200 - 130 = 70. The lists start empty in the copy because the link still names the original
    // as its end, not the copy.
    EXPECT_EQ(copied->GetLifeLineLength(), 70);
    EXPECT_EQ(copied->GetDiagramType(), SequenceDiagramCode);
    EXPECT_TRUE(copied->GetAllObjectLinkGraphs().empty());
    EXPECT_TRUE(copied->GetAllMessageGraphs().empty());
    EXPECT_EQ(copied->GetUMLGraphObj(), nullptr);
    copy->ZyRelease();
}

TEST(ZyInteractiveObjectGraph, DrawsTheStickFigure)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    node.SetOffsetPoint(P(10, 20));
    ZyRecordingDrawContext dc;
    // With the offset (10, 20) off, the figure starts at (90, 30). The head takes the middle half
    // of the width, 102 to 126, and the top third of the height, 64 / 3 = 21. The arms lie at half
    // height, 30 + 32 = 62; the body ends at 72, and the legs reach the bottom at 94.
    node.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
    // Unbound: the figure only, drawn at the position minus the offset.
    EXPECT_EQ(dc.CallsNamed({"Ellipse", "MoveTo", "LineTo", "DrawText"}),
              Calls({"Ellipse(102,30,126,51)", "MoveTo(90,62)", "LineTo(138,62)", "MoveTo(114,51)",
                     "LineTo(114,72)", "MoveTo(114,72)", "LineTo(90,94)", "MoveTo(114,72)", "LineTo(138,94)"}));
}

TEST(ZyInteractiveObjectGraph, BoundNodeDrawsNameAndLifeline)
{
    ZyActor actor("A rather long name", nullptr);
    ZyGraphObject g(nullptr, &actor);
    const struct
    {
        int diagramType;
        Calls tail;
    } cases[] = {
        // 18 characters the recording context measures 8 pixels each: 144 wide, so
        // the name line is widened by 48 on each side.
        {SequenceDiagramCode,
         {"DrawText(\"A rather long name\",42,94,186,110,0x00000025)", "SelectPen(2,1,0x00336699)",
          "MoveTo(114,110)", "LineTo(114,410)"}},
        {UseCaseDiagramCode, {"DrawText(\"A rather long name\",42,94,186,110,0x00000025)"}},
    };
    for (const auto& c : cases)
    {
        Node node;
        PlaceExample(node, c.diagramType);
        node.SetColor(0x00336699);
        node.SetOffsetPoint(P(10, 20));
        node.SetUMLGraphObj(&g);
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        node.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        Calls calls = dc.CallsNamed({"Ellipse", "MoveTo", "LineTo", "DrawText", "SelectPen"});
        // The figure takes ten calls: one pen, one ellipse and four MoveTo and LineTo pairs. The
        // check makes sure that they and at least one more are there before ten are erased.
        ASSERT_GE(calls.size(), 11u);
        calls.erase(calls.begin(), calls.begin() + 10); // the line pen and the figure
        EXPECT_EQ(calls, c.tail) << c.diagramType;
        EXPECT_EQ(dc.GetState(), before);
    }

    // A short name keeps the figure's width.
    ZyActor bob("Bob", nullptr);
    ZyGraphObject gb(nullptr, &bob);
    Node node;
    PlaceExample(node, UseCaseDiagramCode);
    node.SetUMLGraphObj(&gb);
    ZyRecordingDrawContext dc;
    node.Draw(&dc, DrawModeNormal, 0);
    // Three characters of 8 pixels need 24, less than the figure's 48, so the name line runs from
    // 100 to 148, and from 114 to 130 in height.
    EXPECT_EQ(dc.CallsNamed({"DrawText"}), Calls({"DrawText(\"Bob\",100,114,148,130,0x00000025)"}));
}

TEST(ZyInteractiveObjectGraph, OffsetAndDrawModeRules)
{
    ZyActor actor("Ann", nullptr);
    ZyGraphObject g(nullptr, &actor);
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    node.SetOffsetPoint(P(30, 40));
    node.SetUMLGraphObj(&g);
    node.SetLineFormat([] {
        ZyLineFormat f;
        f.m_ulColor = 0x00102030;
        f.m_uiStyle = 1;
        f.m_iWidth = 2;
        return f;
    }());

    // Each draw gets a context of its own, so the returned lists compare call by call. The state
    // check sits inside and so covers every combination tried below.
    const auto draw = [&](int mode, int useOffset) {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        node.Draw(&dc, mode, useOffset);
        EXPECT_EQ(dc.GetState(), before) << "mode " << mode << ", useOffset " << useOffset;
        return dc.Calls();
    };

    // Only 1 takes the offset off; every other value draws at the stored position.
    const Calls stored = draw(DrawModeNormal, 0);
    EXPECT_EQ(draw(DrawModeNormal, 2), stored);
    EXPECT_EQ(draw(DrawModeNormal, 4), stored);
    EXPECT_NE(draw(DrawModeNormal, UseOffsetScrolled), stored);
    // Unknown modes draw as mode 2.
    const Calls black = draw(DrawModeBlack, 0);
    EXPECT_EQ(draw(7, 0), black);
    EXPECT_EQ(draw(-1, 0), black);
    // The returned calls are dropped here; the loop runs for the state check in the lambda, with
    // unknown modes at both ends of the range.
    for (int mode = -1; mode <= 7; ++mode)
        for (const int useOffset : {0, 1, 2, 4})
            draw(mode, useOffset);

    // Only the normal mode uses the node's own line format and sets no raster operation. The other
    // modes bring a fixed one-pixel pen, and echo alone uses operation 7, the XOR one.
    const struct
    {
        int mode;
        Calls penAndRop;
    } cases[] = {
        {DrawModeNormal, {"SelectPen(1,2,0x00102030)"}},
        {DrawModeRed, {"SetROP2(13)", "SelectPen(0,1,0x000000FF)"}},
        {DrawModeBlack, {"SetROP2(13)", "SelectPen(0,1,0x00000000)"}},
        {DrawModeDash, {"SetROP2(13)", "SelectPen(1,1,0x00FFFF00)"}},
        {DrawModeEcho, {"SetROP2(7)", "SelectPen(0,1,0x0000C0C0)"}},
        {DrawModeErase, {"SetROP2(13)", "SelectPen(0,1,0x00FFFFFF)"}},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        node.Draw(&dc, c.mode, 0);
        Calls calls = dc.CallsNamed({"SetROP2", "SelectPen"});
        // This relies on the node standing on a sequence diagram and being bound. Without a
        // lifeline the last entry would be the figure's own pen.
        calls.pop_back(); // the lifeline's dotted pen
        EXPECT_EQ(calls, c.penAndRop) << c.mode;
        // The brush stays the fill and the text keeps the font colour in every mode.
        EXPECT_EQ(dc.CallsNamed({"SelectBrush", "SetTextColor"}),
                  Calls({"SelectBrush(0,0,0x00FFFFCC)", "SetTextColor(0x00000000)"}));
    }

    // A hollow node selects the null brush.
    node.SetHollow(1);
    ZyRecordingDrawContext dc;
    node.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.CallsNamed({"SelectBrush"}), Calls({"SelectBrush(2,0,0x00000000)"}));
}

// The node is not bound, so just the figure is drawn, without name or lifeline. The check between
// the two draws makes sure that the first one left something to undo.
TEST(ZyInteractiveObjectGraph, EchoDrawnTwiceLeavesThePicture)
{
    Node node;
    PlaceExample(node, SequenceDiagramCode);
    node.SetOffsetPoint(P(60, 30));
    const QImage original = graphtest::NoisyImage();
    QImage image = original;
    {
        ZyPainterDrawContext dc(&image);
        node.Draw(&dc, DrawModeEcho, UseOffsetScrolled);
        ASSERT_NE(image, original);
        node.Draw(&dc, DrawModeEcho, UseOffsetScrolled);
    }
    EXPECT_EQ(image, original);
}
