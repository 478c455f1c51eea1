/*
 * Checks how an actor's figure, name block and lifeline share one geometry, and how messages,
 * connectors and object links follow when that geometry changes. The 48 by 64 figure starts at the
 * start point, name lines of 16 pixels follow below it, and the lifeline of a sequence diagram
 * starts where they end. The diagram type decides which handles exist and which edits are
 * accepted, so tests set it before generating handles. Drags take a generated handle, add an
 * offset and pass the sum to ChangeSize; drawing is checked through recorded calls.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyActor.h"
#include "ZyActorGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRecordingDrawContext.h"
#include "ZyTools.h"

using graphtest::Boxed;
using graphtest::P;
using graphtest::RecordingConnector;
using Calls = std::vector<std::string>;

namespace
{
using Actor = Boxed<ZyActorGraph>;

// Owns a named actor element and the graphic object that points to it. The element is declared
// first because object's initializer reads element.get(), and because members are destroyed in
// reverse order, so the element outlives the object. A Bound is declared before the graph that
// uses it for the same reason.
struct Bound
{
    explicit Bound(const std::string& name) : element(std::make_unique<ZyActor>(name, nullptr)) {}
    std::unique_ptr<ZyActor> element;
    ZyGraphObject object{nullptr, element.get()};
};

// The box reaches down over the name block, while GetSize gives the figure alone: a default actor
// is 48 by 80 here but 48 by 64 there.
ZyDrawRect BoxOf(ZyActorGraph& actor)
{
    ZyDrawRect box;
    actor.GetBox(&box);
    return box;
}
} // namespace

// The handles run clockwise from the top left corner. Handles 3, 4, 6 and 7 are placed by the
// figure, at half its height (132) and its bottom (164), whereas handle 5 sits below the name
// block at 180.
TEST(ZyActorGraph, HandlesFollowTheDiagramType)
{
    ZyActorGraph actor(P(100, 100));
    EXPECT_EQ(actor.GetDiagramType(), UseCaseDiagramCode);
    EXPECT_EQ(actor.GetLifeLineLength(), 300);
    actor.GenerateCtrlPoint();
    EXPECT_EQ(actor.GetCtrlPoints(), std::vector<P>({P(100, 100), P(124, 100), P(148, 100), P(148, 132),
                                                     P(148, 164), P(124, 180), P(100, 164), P(100, 132)}));
    actor.SetDiagramType(SequenceDiagramCode);
    actor.GenerateCtrlPoint();
    // The ninth handle exists only with a lifeline and sits at its lower end: 100 + 64 for the
    // figure + 16 for the name line + 300 = 480.
    ASSERT_EQ(actor.GetCtrlPointCount(), 9);
    EXPECT_EQ(actor.GetCtrlPoints()[8], P(124, 100 + 64 + 16 + 300));
}

// An unbound actor still reserves one name line, so its box ends at 100 + 64 + 16 = 180. A
// stereotype adds a second line, which moves the box bottom and the lifeline's top to 196.
TEST(ZyActorGraph, NameBlockBelongsToTheBox)
{
    ZyActorGraph unbound(P(100, 100));
    EXPECT_EQ(BoxOf(unbound), ZyDrawRect(100, 100, 148, 180));

    Bound b("Customer");
    b.element->SetStereoType("human");
    ZyActorGraph actor(P(100, 100));
    actor.SetUMLGraphObj(&b.object);
    EXPECT_EQ(BoxOf(actor), ZyDrawRect(100, 100, 148, 196));
    EXPECT_EQ(actor.GetTopOfLifeLine(), 196);
    EXPECT_EQ(actor.GetBottomOfLifeLine(), 496);
    EXPECT_EQ(actor.GetPossibleBottom(), 196);
    // Setting the lifeline's top moves the whole actor: going from 196 to 200 shifts the start
    // point down by 4.
    actor.SetTopOfLifeLine(200);
    EXPECT_EQ(actor.GetStartPoint(), P(100, 104));
    // Setting the bottom changes only the length, measured from the top just set: 450 - 200 = 250.
    actor.SetBottomOfLifeLine(450);
    EXPECT_EQ(actor.GetLifeLineLength(), 250);
}

// A drag past the opposite edge swaps the edges: the left side moved from 100 to 160 crosses the
// right side at 148, giving a box from 148 to 160. Moving it by exactly 48 would leave no width,
// so the box stays as it was. On a sequence diagram the height is fixed, yet handle 2 can still
// widen the figure.
TEST(ZyActorGraph, BoxHandleDrags)
{
    const struct
    {
        int diagramType;
        int handle;
        // Offset from the handle's own position, so a row does not depend on where the handle
        // lies.
        P by;
        ZyDrawRect box;
        int lifeLine;
    } cases[] = {
        {UseCaseDiagramCode, 0, P(60, 0), ZyDrawRect(148, 100, 160, 180), 300},
        {UseCaseDiagramCode, 0, P(48, 0), ZyDrawRect(100, 100, 148, 180), 300},
        {UseCaseDiagramCode, 4, P(10, 20), ZyDrawRect(100, 100, 158, 200), 300},
        {SequenceDiagramCode, 4, P(10, 20), ZyDrawRect(100, 100, 148, 180), 300},
        {SequenceDiagramCode, 5, P(0, 20), ZyDrawRect(100, 100, 148, 180), 300},
        {SequenceDiagramCode, 2, P(10, 0), ZyDrawRect(100, 100, 158, 180), 300},
        {SequenceDiagramCode, 8, P(0, 40), ZyDrawRect(100, 100, 148, 180), 340},
        {SequenceDiagramCode, 8, P(0, -301), ZyDrawRect(100, 100, 148, 180), 300}, // above the lifeline's top
        {SequenceDiagramCode, 8, P(0, -300), ZyDrawRect(100, 100, 148, 180), 0},
    };
    for (const auto& c : cases)
    {
        ZyActorGraph actor(P(100, 100));
        actor.SetDiagramType(c.diagramType);
        actor.GenerateCtrlPoint();
        actor.ChangeSize(c.handle, actor.GetCtrlPoints()[static_cast<std::size_t>(c.handle)] + c.by);
        EXPECT_EQ(BoxOf(actor), c.box) << c.diagramType << " handle " << c.handle;
        EXPECT_EQ(actor.GetLifeLineLength(), c.lifeLine) << c.diagramType << " handle " << c.handle;
    }
}

// The fitted size is the figure's normal 48 by 64, without the name block. Setting a size by hand
// leaves automatic fitting off, and AutoAdjust turns it on.
TEST(ZyActorGraph, AutoAdjustRestoresTheNormalSize)
{
    ZyActorGraph actor(P(0, 0));
    actor.SetSize(ZyDrawSize(80, 90));
    EXPECT_EQ(actor.GetSize(), ZyDrawSize(80, 90));
    EXPECT_EQ(actor.GetAutoAdjust(), 0);
    actor.AutoAdjust();
    EXPECT_EQ(actor.GetSize(), ZyDrawSize(48, 64));
    EXPECT_EQ(actor.GetAutoAdjust(), 1);

    // On a sequence diagram the figure keeps its size.
    ZyActorGraph sequence(P(0, 0));
    sequence.SetDiagramType(SequenceDiagramCode);
    sequence.SetSize(ZyDrawSize(80, 90));
    EXPECT_EQ(sequence.GetSize(), ZyDrawSize(48, 64));
}

// A move is accepted only while the message stays on the moved actor's lifeline, both ends
// included. Moving the sender carries the message along, so its height is tested against the other
// lifeline; moving the receiver leaves the message at 280 and shifts the lifeline around it.
TEST(ZyActorGraph, SequenceMoveKeepsMessagesOnTheLifelines)
{
    // Two actors with lifelines from 180 to 480; a message 100 below the sender's top.
    const struct
    {
        bool self;
        // Whether a, the actor that is moved, sends the message or receives it.
        bool sender;
        int dy;
        bool moved;
    } cases[] = {
        {false, true, 150, true},   // arrives at 430
        {false, true, 201, false},  // would arrive at 481
        {false, true, -101, false}, // would arrive at 179
        {false, true, -100, true},
        {false, false, 100, true},  // the message at 280 is the receiver's top
        {false, false, 101, false},
        {false, false, -201, false}, // 280 below the lifeline's end at 279
        {true, true, 5000, true},   // a self message never blocks
    };
    for (const auto& c : cases)
    {
        ZyActorGraph a(P(0, 100));
        ZyActorGraph b(P(200, 100));
        a.SetDiagramType(SequenceDiagramCode);
        b.SetDiagramType(SequenceDiagramCode);
        ZyMessageGraph message;
        message.SetSource(c.sender ? &a : &b);
        message.SetDest(c.self ? message.GetSource() : (c.sender ? &b : &a));
        message.SetSelf(c.self ? 1 : 0);
        // Counted from the top of the sender's lifeline, so the message lies at 180 + 100 = 280
        // before the move.
        message.SetPosInLifeLine(100);
        a.AddMessageGraph(&message);
        RecordingConnector connector;
        // Only the first point belongs to a, so it must shift by the same dy as the actor, or stay
        // put when the move is refused.
        connector.SetCtrlPoints({P(10, 110), P(300, 300)});
        connector.SetBaseObj(&a);
        a.Move(P(0, 0), P(0, c.dy));
        EXPECT_EQ(a.GetStartPoint(), c.moved ? P(0, 100 + c.dy) : P(0, 100)) << c.dy;
        EXPECT_EQ(connector.GetCtrlPoints().front(), c.moved ? P(10, 110 + c.dy) : P(10, 110));
        connector.SetBaseObj(nullptr);
    }
}

// Only the link end attached to the changed actor may follow it; the end on the other actor stays
// at (200, 30) through both the move and the resize.
TEST(ZyActorGraph, MoveAndResizeCarryObjectLinks)
{
    ZyActorGraph a(P(0, 0));
    ZyActorGraph b(P(200, 0));
    a.SetDiagramType(CollaboratoryDiagramCode);
    ZyObjectLinkGraph link;
    link.SetBaseObj(&a);
    link.SetDesObj(&b);
    link.SetCtrlPoints({P(48, 30), P(200, 30)});
    ASSERT_EQ(a.AddObjectLink(&link), 1);
    a.Move(P(0, 0), P(5, 5));
    EXPECT_EQ(link.GetCtrlPoints(), std::vector<P>({P(53, 35), P(200, 30)}));
    // The handles are generated again so that the drag starts from the moved box, whose right edge
    // is now at 53.
    a.GenerateCtrlPoint();
    a.ChangeSize(3, a.GetCtrlPoints()[3] + P(10, 7));
    // Shifted to the new right edge x = 63, then clipped there on the
    // segment toward (200, 30).
    EXPECT_EQ(link.GetCtrlPoints(), std::vector<P>({P(63, 34), P(200, 30)}));
}

// A resize shifts every link end with the dragged part of the box; the end
// is then clipped back onto the figure's pentagon, also where the shift alone
// would leave it inside the box.
TEST(ZyActorGraph, ResizeClipsLinkEndsOntoTheOutline)
{
    const struct
    {
        int handle;
        P by;
    } cases[] = {
        {4, P(20, 20)},   // grows down and right: ends land inside the old box
        {0, P(-10, -15)}, // grows up and left
        {0, P(10, 12)},   // shrinks from the top-left corner
        {3, P(25, 0)},    // right edge only
    };
    for (const auto& c : cases)
    {
        ZyActorGraph a(P(0, 0));
        ZyActorGraph above(P(0, -300));
        ZyActorGraph left(P(-300, 0));
        a.SetDiagramType(CollaboratoryDiagramCode);
        ZyObjectLinkGraph up;   // a is the first object; its end on the top edge
        up.SetBaseObj(&a);
        up.SetDesObj(&above);
        up.SetCtrlPoints({P(24, 0), P(24, -200)});
        ZyObjectLinkGraph in;   // a is the second object; its end on the left edge
        in.SetBaseObj(&left);
        in.SetDesObj(&a);
        in.SetCtrlPoints({P(-252, 30), P(0, 30)});
        ASSERT_EQ(a.AddObjectLink(&up), 1);
        ASSERT_EQ(a.AddObjectLink(&in), 1);

        a.GenerateCtrlPoint();
        a.ChangeSize(c.handle, a.GetCtrlPoints()[static_cast<std::size_t>(c.handle)] + c.by);
        a.GenerateCtrlPoint();
        const std::vector<P>& h = a.GetCtrlPoints();
        // The outline runs down both sides of the figure and then tapers to handle 5, the point
        // below the name block. Handles 1, 3 and 7 are left out because they lie in the middle of
        // straight edges.
        const std::vector<P> pentagon = {h[0], h[2], h[4], h[5], h[6]};
        const auto onOutline = [&](const P& p) {
            for (std::size_t i = 0; i < pentagon.size(); ++i)
            {
                // The modulo closes the outline from the last corner to the first. A distance of
                // one pixel is allowed because clipped ends are rounded to whole coordinates.
                if (IsPointOnLine(p, pentagon[i], pentagon[(i + 1) % pentagon.size()], 1.0))
                    return true;
            }
            return false;
        };
        const P first = up.GetCtrlPoints().front();
        const P last = in.GetCtrlPoints().back();
        EXPECT_TRUE(onOutline(first)) << "handle " << c.handle << ": " << first.x << "," << first.y;
        EXPECT_TRUE(onOutline(last)) << "handle " << c.handle << ": " << last.x << "," << last.y;
        // The far ends stay where they were.
        EXPECT_EQ(up.GetCtrlPoints().back(), P(24, -200));
        EXPECT_EQ(in.GetCtrlPoints().front(), P(-252, 30));
    }
}

// The scroll offset of 10 is subtracted, so the figure spans 90 to 138 and its middle, where the
// lifeline runs, is at 114. The two name lines fill 114 to 146, and the lifeline continues from
// there for 300 pixels to 446.
TEST(ZyActorGraph, DrawsNameBelowTheFigureAndLifeline)
{
    Bound b("A rather long name");
    b.element->SetStereoType("human");
    const struct
    {
        int diagramType;
        Calls tail;
    } cases[] = {
        // 18 characters the recording context measures 8 px each: 144 wide, widened
        // by 48 on each side of the 48 px figure.
        {SequenceDiagramCode,
         {"DrawText(\"<<human>>\",42,114,186,130,0x00000025)",
          "DrawText(\"A rather long name\",42,130,186,146,0x00000025)", "SelectPen(2,1,0x00336699)",
          "MoveTo(114,146)", "LineTo(114,446)"}},
        {UseCaseDiagramCode,
         {"DrawText(\"<<human>>\",42,114,186,130,0x00000025)",
          "DrawText(\"A rather long name\",42,130,186,146,0x00000025)"}},
    };
    for (const auto& c : cases)
    {
        ZyActorGraph actor(P(100, 50));
        actor.SetDiagramType(c.diagramType);
        actor.SetColor(0x00336699);
        actor.SetOffsetPoint(P(10, 0));
        actor.SetUMLGraphObj(&b.object);
        ZyRecordingDrawContext dc;
        actor.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
        Calls calls = dc.CallsNamed({"Ellipse", "MoveTo", "LineTo", "DrawText", "SelectPen"});
        // The first ten calls belong to the figure and are cut off below; this check keeps that
        // erase within the list.
        ASSERT_GE(calls.size(), 11u);
        // The head is half the figure's width, centred (90 + 12 = 102 to 126), and a third of its
        // height, 64 / 3 = 21.
        EXPECT_EQ(calls[1], "Ellipse(102,50,126,71)");
        calls.erase(calls.begin(), calls.begin() + 10);
        EXPECT_EQ(calls, c.tail) << c.diagramType;
    }
}

// The echo rectangle covers the figure without the name block, so the lifeline starts 16 pixels
// below it. A point on the lifeline picks the actor only on a sequence diagram. The last point
// lies 3 pixels below the box bottom at 180, just within the tolerance.
TEST(ZyActorGraph, EchoOutlineAndPick)
{
    Bound b("Ann");
    ZyActorGraph actor(P(100, 100));
    actor.SetUMLGraphObj(&b.object);
    actor.SetDiagramType(SequenceDiagramCode);
    ZyRecordingDrawContext dc;
    actor.DrawCtrlLine(&dc, false);
    EXPECT_EQ(dc.CallsNamed({"Rectangle", "MoveTo", "LineTo"}),
              Calls({"Rectangle(100,100,148,164)", "MoveTo(124,180)", "LineTo(124,480)"}));
    EXPECT_EQ(actor.Pick(P(124, 400), 3.0), 1);
    actor.SetDiagramType(UseCaseDiagramCode);
    EXPECT_EQ(actor.Pick(P(124, 400), 3.0), 0);
    EXPECT_EQ(actor.Pick(P(124, 183), 3.0), 1);
}
