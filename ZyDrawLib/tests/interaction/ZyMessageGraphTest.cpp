/*
 * Checks messages between objects in both diagram kinds, which share one class but not their
 * geometry. On a sequence diagram a message is placed by its distance down the lifelines, and a
 * self message is a loop with its own width and height. On a collaboration diagram it is an arrow
 * beside one segment of the link, placed by segment index, distance and length. Draw works out the
 * handles from these values, so the tests draw first and then drag a handle with ChangeSize. The
 * fixtures build the objects, and the two helpers below turn a drawing into call strings to
 * compare.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "SequenceTestSupport.h"
#include "ZyActivationGraph.h"
#include "ZyClass.h"
#include "ZyMessageGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRecordingDrawContext.h"

using sequencetest::BoundMessage;
using sequencetest::BoundObject;
using sequencetest::P;

namespace
{
using Points = std::vector<P>;

// Two objects 80 x 60 on a sequence diagram whose lifelines run on the given
// axes from y 100 down to 400.
struct SequencePair
{
    // An object is 80 wide, so its left edge lies 40 before the wanted axis: axis 200 gives x 160.
    SequencePair(int senderAxis, int receiverAxis)
        : sender("s", P(senderAxis - 40, 40), SequenceDiagramCode)
        , receiver("r", P(receiverAxis - 40, 40), SequenceDiagramCode)
        , message("go", &sender.graph, &receiver.graph, SequenceDiagramCode)
    {
    }

    // The order matters: members are built from top to bottom, and the message takes pointers to
    // both object graphs. They are destroyed in reverse, so the message goes first.
    BoundObject sender;
    BoundObject receiver;
    BoundMessage message;
};

// Two objects on a collaboration diagram joined by a link through points.
struct CollaborationPair
{
    explicit CollaborationPair(const Points& points)
        : a("a", P(0, 0), CollaboratoryDiagramCode)
        , b("b", P(500, 0), CollaboratoryDiagramCode)
        , message("go", &a.graph, &b.graph, CollaboratoryDiagramCode)
    {
        link.SetCtrlPoints(points);
        link.SetBaseObj(&a.graph);
        link.SetDesObj(&b.graph);
        // The link is entered with both objects as well as holding them as its ends. The tests
        // expect an arrow only between objects joined this way.
        a.graph.AddObjectLink(&link);
        b.graph.AddObjectLink(&link);
        message.graph.SetMessageLineLen(100.0);
        message.graph.SetDistanceToLink(16);
    }

    BoundObject a;
    BoundObject b;
    ZyObjectLinkGraph link;
    BoundMessage message;
};

// Draws into a fresh context and returns the log. It also checks for each caller that Draw leaves
// the context's state as it found it, and as a side effect it brings the message's handles up to
// date.
std::vector<std::string> Drawn(ZyMessageGraph& message, int mode = DrawModeNormal)
{
    ZyRecordingDrawContext dc;
    const ZyDrawState before = dc.GetState();
    message.Draw(&dc, mode, 0);
    EXPECT_EQ(dc.GetState(), before);
    return dc.Calls();
}

std::vector<std::string> Named(const std::vector<std::string>& calls, const std::string& name)
{
    std::vector<std::string> out;
    for (const std::string& call : calls)
    {
        // The match is tied to the start of the call, and the bracket keeps a name from matching a
        // longer one: "Draw" does not pick up "DrawText(...)".
        if (call.rfind(name + "(", 0) == 0)
            out.push_back(call);
    }
    return out;
}
} // namespace

TEST(ZyMessageGraph, InitialState)
{
    ZyMessageGraph message;
    EXPECT_EQ(message.GetType(), GraphTypeMessage);
    EXPECT_EQ(message.GetColor(), 0x00000000u);
    EXPECT_EQ(message.GetLineStyle(), 0u);
    EXPECT_EQ(message.GetSelf(), 0);
    EXPECT_EQ(message.GetDiagramType(), 0);
    EXPECT_EQ(message.GetSource(), nullptr);
    EXPECT_EQ(message.GetMessageLineLen(), 0.0);
    // A message is drawable from its two objects, whatever path it stored.
    EXPECT_EQ(message.CanDraw(), 0);
    ZyObjectGraph object;
    message.SetSource(&object);
    message.SetDest(&object);
    EXPECT_EQ(message.CanDraw(), 1);
}

// A message read with fewer than two stored points still stands on its two
// objects: settling it keeps it (through the base too), untouched, and drops
// it only when an object is missing.
TEST(ZyMessageGraph, SettlingKeepsAMessageWithoutStoredPoints)
{
    for (const std::size_t stored : {0u, 1u})
    {
        ZyObjectGraph sender(P(0, 0));
        ZyObjectGraph receiver(P(200, 0));
        ZyMessageGraph message;
        message.SetCtrlPoints(Points(stored, P(5, 5)));
        // Calling through the base reference shows that the message's own rule is reached by code
        // that knows just the relation type.
        ZyRelationGraph& connector = message;
        EXPECT_EQ(connector.SettlePath(), 0) << stored;
        message.SetSource(&sender);
        EXPECT_EQ(connector.SettlePath(), 0) << stored;
        message.SetDest(&receiver);
        EXPECT_EQ(connector.SettlePath(), 1) << stored;
        EXPECT_EQ(message.GetCtrlPoints(), Points(stored, P(5, 5)));
        // Setting the source and settling do not enter the message in the object's own list.
        EXPECT_TRUE(sender.GetAllMessageGraphs().empty());
    }
}

// A number is put in front only when it is above 0; zero and negative numbers leave the bare name.
TEST(ZyMessageGraph, Label)
{
    EXPECT_EQ(ZyMessageGraph::MakeLabel("go", 3), "3:go");
    EXPECT_EQ(ZyMessageGraph::MakeLabel("go", 0), "go");
    EXPECT_EQ(ZyMessageGraph::MakeLabel("go", -2), "go");
}

// Bars are 20 wide, so the line stops 10 short of each axis: 200 + 10 = 210 and 400 - 10 = 390,
// whichever way it runs. Position 40 gives y 100 + 40 = 140, which lies inside both bars (120 to
// 180).
TEST(ZyMessageGraph, SequenceLineStartsAndEndsAtBarEdges)
{
    const struct
    {
        int senderAxis;
        int receiverAxis;
        Points handles;
    } cases[] = {
        {200, 400, {P(210, 140), P(390, 140)}},
        {400, 200, {P(390, 140), P(210, 140)}},
    };
    for (const auto& c : cases)
    {
        SequencePair pair(c.senderAxis, c.receiverAxis);
        ZyActivationGraph senderBar(P(0, 120), P(20, 180), 0);
        ZyActivationGraph receiverBar(P(0, 120), P(20, 180), 0);
        pair.sender.graph.InsertActivation(&senderBar);
        pair.receiver.graph.InsertActivation(&receiverBar);
        ZyMessageGraph& message = pair.message.graph;
        message.SetPosInLifeLine(40);
        EXPECT_EQ(message.GetSenderActivation(), &senderBar);
        EXPECT_EQ(message.GetReceiverActivation(), &receiverBar);
        const std::vector<std::string> calls = Drawn(message);
        EXPECT_EQ(message.GetCtrlPoints(), c.handles) << c.senderAxis;
        EXPECT_EQ(message.GetHeight(), 0);
        // The head's tip is the receiver's end.
        const std::string tip = "MoveTo(" + std::to_string(c.handles[1].x) + ",140)";
        // One MoveTo starts the line and two start the strokes of the open head, both strokes
        // being drawn from the tip.
        EXPECT_EQ(Named(calls, "MoveTo").size(), 3u);
        EXPECT_EQ(Named(calls, "MoveTo")[1], tip);
    }
    // Without bars the line runs from axis to axis.
    SequencePair bare(200, 400);
    bare.message.graph.SetPosInLifeLine(40);
    Drawn(bare.message.graph);
    EXPECT_EQ(bare.message.graph.GetCtrlPoints(), (Points{P(200, 140), P(400, 140)}));
    EXPECT_EQ(bare.message.graph.GetSenderActivation(), nullptr);
}

// At position 0 the loop leaves the axis at (200, 100), runs 100 to the right, 20 down and back to
// the lifeline.
TEST(ZyMessageGraph, SelfMessageLoop)
{
    BoundObject o("o", P(160, 40), SequenceDiagramCode);
    BoundMessage self("loop", &o.graph, &o.graph, SequenceDiagramCode);
    self.graph.SetWidth(100);
    self.graph.SetHeight(20);
    const std::vector<std::string> calls = Drawn(self.graph);
    EXPECT_EQ(self.graph.GetCtrlPoints(), (Points{P(200, 100), P(300, 100), P(300, 120), P(200, 120)}));
    // Three sides, then the open head pointing left into the lifeline.
    const std::vector<std::string> lines = Named(calls, "LineTo");
    ASSERT_EQ(lines.size(), 5u);
    // Each of the three sides has its own MoveTo, so index 3 is the first head stroke. It goes
    // from the tip 15 to the right and 7 down.
    EXPECT_EQ(Named(calls, "MoveTo")[3], "MoveTo(200,120)");
    EXPECT_EQ(lines[3], "LineTo(215,127)");

    // On a bar the loop leaves from the bar's right edge.
    ZyActivationGraph bar(P(0, 90), P(20, 150), 0);
    // The bar covers y 90 to 150 and so takes in the loop's start at 100. Its right edge is at 200
    // + 10 = 210.
    o.graph.InsertActivation(&bar);
    Drawn(self.graph);
    EXPECT_EQ(self.graph.GetCtrlPoints().front(), P(210, 100));
}

// The handles are 0 top at the lifeline, 1 top right, 2 bottom right and 3 bottom at the lifeline.
// Dragging the top keeps the bottom in place: down 5 gives position 205 and height 15, still
// ending at 220. A height of 10 is accepted and 9 refused; a width of 75 is accepted and 29
// refused. The loop must also stay between the lifeline's top and its end at 400, so 320 + 81 =
// 401 fails. A refused drag changes none of the three values.
TEST(ZyMessageGraph, SelfLoopHandles)
{
    const struct
    {
        const char* what;
        int index;
        P drag;
        int pos;
        int width;
        int height;
    } cases[] = {
        {"bottom right up 15: height 5", 2, P(0, -15), 200, 100, 20},
        {"bottom right left 25", 2, P(-25, 0), 200, 75, 20},
        {"bottom right to width 20", 2, P(-80, 0), 200, 100, 20},
        {"bottom right down", 2, P(0, 30), 200, 100, 50},
        {"bottom right below the lifeline", 2, P(0, 81), 200, 100, 20},
        {"bottom up to height 10", 3, P(0, -10), 200, 100, 10},
        {"top down 5", 0, P(0, 5), 205, 100, 15},
        {"top down 11: height 9", 0, P(0, 11), 200, 100, 20},
        {"top onto the lifeline top", 0, P(0, -200), 0, 100, 220},
        {"top above the lifeline", 0, P(0, -201), 200, 100, 20},
        {"top right up and right", 1, P(10, -20), 180, 110, 40},
        {"top right to width 29", 1, P(-71, 0), 200, 100, 20},
    };
    for (const auto& c : cases)
    {
        BoundObject o("o", P(160, 40), SequenceDiagramCode);
        o.graph.SetBottomOfLifeLine(400);
        BoundMessage self("loop", &o.graph, &o.graph, SequenceDiagramCode);
        ZyMessageGraph& m = self.graph;
        m.SetWidth(100);
        m.SetHeight(20);
        m.SetPosInLifeLine(200); // the loop runs from 300 to 320
        // Drawing works out the four handles, and the drag below starts from one of them.
        Drawn(m);
        m.ChangeSize(c.index, m.GetCtrlPoints()[static_cast<std::size_t>(c.index)] + c.drag);
        EXPECT_EQ(m.GetPosInLifeLine(), c.pos) << c.what;
        EXPECT_EQ(m.GetWidth(), c.width) << c.what;
        EXPECT_EQ(m.GetHeight(), c.height) << c.what;
    }
}

// The message starts at y 160. Up 15 would be 145, above the receiver's top at 150, and is
// refused; up 10 lands on 150 and is kept. The position is still counted from the sender's top at
// 100, so y 150 is position 50.
TEST(ZyMessageGraph, PlainMessageMovesWithinBothLifelines)
{
    const struct
    {
        int dy;
        int pos;
    } cases[] = {
        {-15, 60}, // above the lower of the two tops (150)
        {-10, 50},
        {240, 300}, // exactly the higher of the two bottoms (400)
        {241, 60},
    };
    for (const auto& c : cases)
    {
        SequencePair pair(200, 400);
        pair.receiver.graph.SetTopOfLifeLine(150);
        ZyMessageGraph& m = pair.message.graph;
        m.SetPosInLifeLine(60);
        Drawn(m);
        // Dragging either end moves the message; only the vertical part counts.
        m.ChangeSize(1, m.GetCtrlPoints()[1] + P(33, c.dy));
        EXPECT_EQ(m.GetPosInLifeLine(), c.pos) << c.dy;
        EXPECT_EQ(m.GetStartPoint().y, 100 + c.pos) << c.dy;
    }
}

// Types 1 and 4 have a filled head drawn as one polygon, type 5 a half head of one stroke, and the
// rest an open head of two strokes. Type 6 is the only one with a dotted line. Type 9 gives the
// same result as type 0.
TEST(ZyMessageGraph, HeadAndLineFollowTheControlFlowType)
{
    const struct
    {
        int type;
        int polygons;
        int headStrokes;
        bool dotted;
    } cases[] = {
        {0, 0, 2, false}, {1, 1, 0, false}, {2, 0, 2, false}, {3, 0, 2, false},
        {4, 1, 0, false}, {5, 0, 1, false}, {6, 0, 2, true},  {9, 0, 2, false},
    };
    for (const auto& c : cases)
    {
        SequencePair pair(200, 400);
        ZyMessageGraph& m = pair.message.graph;
        pair.message.element.SetControlFlowType(c.type);
        // Sequence lines ignore the format, except a return's colour and width.
        m.SetColor(0x000000FF);
        m.SetLineWidth(3);
        const std::vector<std::string> calls = Drawn(m, DrawModeRed);
        EXPECT_EQ(Named(calls, "Polygon").size(), static_cast<std::size_t>(c.polygons)) << c.type;
        // The 1 is the message line itself; the others are head strokes.
        EXPECT_EQ(Named(calls, "LineTo").size(), static_cast<std::size_t>(1 + c.headStrokes)) << c.type;
        const std::vector<std::string> pens = Named(calls, "SelectPen");
        const std::string linePen = c.dotted ? "SelectPen(2,3,0x000000FF)" : "SelectPen(0,1,0x00000000)";
        // The pen only has to be among those selected, so pens chosen for other parts of the
        // drawing do not disturb the check.
        EXPECT_NE(std::find(pens.begin(), pens.end(), linePen), pens.end()) << c.type;
        const std::vector<std::string> texts = Named(calls, "TextOut");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(",\"go\")"), std::string::npos);
    }
    // Unbound: the geometry is worked out, nothing is drawn.
    ZyObjectGraph a(P(160, 40));
    a.SetDiagramType(SequenceDiagramCode);
    ZyMessageGraph unbound;
    unbound.SetDiagramType(SequenceDiagramCode);
    unbound.SetSource(&a);
    unbound.SetDest(&a);
    unbound.SetSelf(1);
    EXPECT_EQ(Named(Drawn(unbound), "LineTo").size(), 0u);
    // A self message has the four handles of a loop even while it has no element to name it.
    EXPECT_EQ(unbound.GetCtrlPointCount(), 4);
}

TEST(ZyMessageGraph, CollaborationArrowLiesBesideItsSegment)
{
    CollaborationPair pair({P(80, 30), P(380, 30)});
    ZyMessageGraph& m = pair.message.graph;
    // The segment's middle is x 230, so 100 px of arrow run from 180 to 280. On screen y grows
    // downwards, so left of a rightward direction means 30 - 16 = 14.
    const std::vector<std::string> calls = Drawn(m);
    // Centred on the 300-long segment, 16 px to the left of travel (above).
    EXPECT_EQ(m.GetStartPoint(), P(180, 14));
    EXPECT_EQ(m.GetWidth(), 100);
    EXPECT_EQ(m.GetHeight(), 0);
    EXPECT_EQ(m.GetCtrlPoints(), (Points{P(180, 14), P(280, 14)}));
    ASSERT_FALSE(Named(calls, "DrawSmoothLines").empty());
    EXPECT_EQ(Named(calls, "DrawSmoothLines")[0], "DrawSmoothLines((180,14),(280,14),0x00000000,1,dash 0)");

    // The other way along the same link: from the last point, still on the
    // left of travel (below the segment here).
    BoundMessage back("back", &pair.b.graph, &pair.a.graph, CollaboratoryDiagramCode);
    back.graph.SetMessageLineLen(100.0);
    back.graph.SetDistanceToLink(16);
    // Against the link's direction a segment is named by the point it starts from: index 1 runs
    // from point 1 back to point 0. Left of travel is now below, 30 + 16 = 46, and the width turns
    // negative.
    back.graph.SetLinkSegment(1);
    Drawn(back.graph);
    EXPECT_EQ(back.graph.GetStartPoint(), P(280, 46));
    EXPECT_EQ(back.graph.GetWidth(), -100);

    // Without a link nothing is drawn.
    BoundObject c("c", P(0, 300), CollaboratoryDiagramCode);
    BoundMessage loose("loose", &pair.a.graph, &c.graph, CollaboratoryDiagramCode);
    EXPECT_TRUE(Drawn(loose.graph).empty());
}

// Three points make two segments. A message along the link numbers them 0 and 1, one against it 1
// and 2, so 5 becomes 1 or 2 and -3 becomes 1 for the message going back. Draw stores the
// corrected index in the message.
TEST(ZyMessageGraph, StoredSegmentIndexIsClampedAndKept)
{
    CollaborationPair pair({P(80, 30), P(200, 30), P(380, 90)});
    pair.message.graph.SetLinkSegment(5);
    Drawn(pair.message.graph);
    EXPECT_EQ(pair.message.graph.GetLinkSegment(), 1);
    BoundMessage back("back", &pair.b.graph, &pair.a.graph, CollaboratoryDiagramCode);
    back.graph.SetLinkSegment(5);
    Drawn(back.graph);
    EXPECT_EQ(back.graph.GetLinkSegment(), 2);
    back.graph.SetLinkSegment(-3);
    Drawn(back.graph);
    EXPECT_EQ(back.graph.GetLinkSegment(), 1);
}

// Only the part of a drag along the arrow counts: the 7 in P(-25, 7) is dropped and the length
// becomes 75. Pushing the tail in by 30 shortens it to 70 just as the head would. A length of 110
// on the 80-long segment is refused, and so is 45, leaving 100 in both cases.
TEST(ZyMessageGraph, CollaborationResizeKeepsDirectionAndBounds)
{
    const struct
    {
        const char* what;
        Points link;
        int index;
        P drag;
        double length;
    } cases[] = {
        // Length 100 on an 80-long segment: it can only shrink, never below 50.
        {"horizontal head stretched", {P(80, 30), P(160, 30)}, 1, P(10, 0), 100.0},
        {"horizontal head shrunk to 75", {P(80, 30), P(160, 30)}, 1, P(-25, 7), 75.0},
        {"horizontal head shrunk to 45", {P(80, 30), P(160, 30)}, 1, P(-55, 0), 100.0},
        {"horizontal tail pushed in", {P(80, 30), P(160, 30)}, 0, P(30, 0), 70.0},
        {"vertical head shrunk", {P(40, 60), P(40, 140)}, 1, P(3, -40), 60.0},
        {"vertical head stretched", {P(40, 60), P(40, 140)}, 1, P(0, 20), 100.0},
    };
    for (const auto& c : cases)
    {
        CollaborationPair pair(c.link);
        ZyMessageGraph& m = pair.message.graph;
        Drawn(m);
        const P handle = m.GetCtrlPoints()[static_cast<std::size_t>(c.index)];
        m.ChangeSize(c.index, handle + c.drag);
        EXPECT_DOUBLE_EQ(m.GetMessageLineLen(), c.length) << c.what;
        // Width and height hold the arrow as a vector, so its length has to agree with the
        // separately stored one after each drag.
        EXPECT_DOUBLE_EQ(std::hypot(m.GetWidth(), m.GetHeight()), c.length) << c.what;
    }
}

TEST(ZyMessageGraph, ZeroLengthArrowsAndLinksStayDefined)
{
    // An arrow of length 0 has no direction of its own: it takes the x axis.
    CollaborationPair pair({P(80, 30), P(160, 30)});
    ZyMessageGraph& m = pair.message.graph;
    m.SetMessageLineLen(0.0);
    Drawn(m);
    ASSERT_EQ(m.GetCtrlPoints()[0], m.GetCtrlPoints()[1]);
    // Along the x axis the drag P(60, 9) counts as 60, which fits the 80-long segment; the 9 is
    // dropped.
    m.ChangeSize(1, m.GetCtrlPoints()[1] + P(60, 9));
    EXPECT_EQ(m.GetWidth(), 60);
    EXPECT_EQ(m.GetHeight(), 0);
    // A link whose two points coincide: nothing longer than it fits, and
    // drawing and moving along it give points, not NaN.
    CollaborationPair collapsed({P(80, 30), P(80, 30)});
    Drawn(collapsed.message.graph);
    collapsed.message.graph.Move(P(0, 0), P(0, 5));
    // With the x axis as direction, 100 px centred on x 80 start at 30. The arrow was drawn at y
    // 30 - 16 = 14, and moving it down 5 leaves a distance of 11, hence y 19.
    EXPECT_EQ(collapsed.message.graph.GetStartPoint(), P(30, 19));
    collapsed.message.graph.ChangeSize(1, P(0, 0));
    EXPECT_DOUBLE_EQ(collapsed.message.graph.GetMessageLineLen(), 100.0);
}

TEST(ZyMessageGraph, CollaborationMoveFindsSegmentAndDistance)
{
    CollaborationPair pair({P(80, 30), P(380, 30), P(380, 330)});
    ZyMessageGraph& m = pair.message.graph;
    Drawn(m);
    ASSERT_EQ(m.GetStartPoint(), P(180, 14));
    // 150 px away the distance stays.
    m.Move(P(0, 0), P(0, -150));
    EXPECT_EQ(m.GetDistanceToLink(), 16);
    // A refused move also leaves the start point where it was.
    EXPECT_EQ(m.GetStartPoint(), P(180, 14));
    // 30 px below the segment: distance 30, back on the left of travel.
    m.Move(P(0, 0), P(0, 46));
    EXPECT_EQ(m.GetDistanceToLink(), 30);
    // The drag takes y from 14 to 60, which is below the link, but only the distance of 30 is kept
    // and not the side: 30 - 30 = 0.
    EXPECT_EQ(m.GetStartPoint(), P(180, 0));
    // Near the second segment: it moves there.
    m.Move(m.GetStartPoint(), P(400, 150));
    // The start is dragged to (400, 150), 20 to the right of the second segment at x 380.
    EXPECT_EQ(m.GetLinkSegment(), 1);
    EXPECT_EQ(m.GetDistanceToLink(), 20);
}

// The same record fields mean different things in the two diagrams. For a sequence diagram layer 0
// is the position down the lifeline, with width and height taken as they are. For a collaboration
// diagram layer 0 is the link segment and layer 1 the distance. The diagram type therefore has to
// be set before a record is read or made.
TEST(ZyMessageGraph, BindingCarriesTheLayersOfItsDiagram)
{
    ZyMessageGraph sequence;
    sequence.SetDiagramType(SequenceDiagramCode);
    sequence.SetWidth(100);
    sequence.SetHeight(20);
    sequence.SetPosInLifeLine(40);
    ASSERT_EQ(sequence.GenerateUMLGraphObj(), 1);
    EXPECT_EQ(sequence.GenerateUMLGraphObj(), 0);
    ZyGraphObject* record = sequence.GetUMLGraphObj();
    ASSERT_NE(dynamic_cast<ZyMessage*>(record->GetObject()), nullptr);
    EXPECT_EQ(record->m_iType, GraphTypeMessage);
    EXPECT_EQ(record->m_iWidth, 100);
    EXPECT_EQ(record->m_iHeight, 20);
    EXPECT_EQ(record->m_iHeightLayer[0], 40);

    ZyMessageGraph collaboration;
    collaboration.SetDiagramType(CollaboratoryDiagramCode);
    collaboration.SetUMLGraphObj(record);
    record->m_iWidth = 30;
    record->m_iHeight = 40;
    record->m_iHeightLayer[0] = 2;
    record->m_iHeightLayer[1] = 16;
    record->m_iHeightLayer[2] = 77;
    ASSERT_EQ(collaboration.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(collaboration.GetLinkSegment(), 2);
    EXPECT_EQ(collaboration.GetDistanceToLink(), 16);
    // The length is not stored but worked out from width and height: 30 and 40 give 50.
    EXPECT_DOUBLE_EQ(collaboration.GetMessageLineLen(), 50.0);
    record->m_iHeightLayer[2] = 0;
    ASSERT_EQ(collaboration.SaveToUMLGraphObj(), 1);
    // Layer 2 was cleared in the record before saving, so the 77 can only come from the value the
    // message kept when it was read.
    EXPECT_EQ(record->m_iHeightLayer[2], 77) << "the third layer is carried through";

    // The record was generated above and is freed once, after both messages have used it.
    sequencetest::FreeGenerated(record);
}

// The record's element is a class, not a message, so reading must fail before any field is taken
// over: the 99 stays out and the width remains 0.
TEST(ZyMessageGraph, ReadRefusesAnotherKindOfElement)
{
    ZyClass cls("C", nullptr);
    ZyGraphObject record(nullptr, &cls);
    record.m_iWidth = 99;
    ZyMessageGraph message;
    message.SetDiagramType(SequenceDiagramCode);
    EXPECT_EQ(message.ReadFromUMLGraphObj(), 0);
    message.SetUMLGraphObj(&record);
    EXPECT_EQ(message.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(message.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_EQ(message.GetWidth(), 0);
}
