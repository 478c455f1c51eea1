/*
 * Checks the link line between two objects of a collaboration diagram: adding and removing bend
 * points, clipping its ends to the objects' outlines, counting messages per direction, drawing and
 * binding to the model. Tests build a link from a list of points, whose first and last belong to
 * the base and the destination object, then drag a point by its index or ask for an end to be
 * clipped. An end is clipped along the segment to its neighbouring point, so the result depends on
 * both. After a drag, a bend point that has become needless is dropped, and the point count
 * shrinks with it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "SequenceTestSupport.h"
#include "ZyActivation.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyObjectLink.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRecordingDrawContext.h"
#include "ZyTools.h"

using graphtest::Boxed;
using sequencetest::BoundMessage;
using sequencetest::BoundObject;
using sequencetest::P;

namespace
{
using Points = std::vector<P>;

// An object box on a collaboration diagram: (0, 0), 80 x 60.
ZyObjectGraph Box(const P& start = P(0, 0))
{
    ZyObjectGraph object(start);
    object.SetDiagramType(CollaboratoryDiagramCode);
    object.GenerateCtrlPoint();
    return object;
}

// A lifeline node that takes the actor's outline: the figure (200, 0),
// 40 x 60, with its name line down to y 76 in the middle.
class ActorLike : public Boxed<ZyInteractiveObjectGraph>
{
public:
    // Only the type code marks this plain box as an actor, and that is enough to make a link clip
    // to the actor's outline instead of the box.
    ActorLike()
    {
        m_iType = GraphTypeActor;
        SetBox(200, 0, 40, 60);
    }
};

// Null for an object leaves that end free, which suits tests that need no clipping. The points are
// set before the objects are attached, and tests may start with an end that is off the outline.
ZyObjectLinkGraph MakeLink(const Points& points, ZyInteractiveObjectGraph* a, ZyInteractiveObjectGraph* b)
{
    ZyObjectLinkGraph link(0);
    link.SetCtrlPoints(points);
    link.SetBaseObj(a);
    link.SetDesObj(b);
    return link;
}
} // namespace

TEST(ZyObjectLinkGraph, InitialState)
{
    ZyObjectLinkGraph link(0);
    EXPECT_EQ(link.GetType(), GraphTypeObjectLink);
    EXPECT_EQ(link.GetColor(), 0x00000000u);
    EXPECT_EQ(link.GetColorFill(), 0x00FFFFFFu);
    EXPECT_EQ(link.GetLeftTopPoint(), P(0, 0));
    EXPECT_EQ(link.GetBaseMessageCount(), 0);
}

TEST(ZyObjectLinkGraph, BendPoints)
{
    ZyObjectLinkGraph link = MakeLink({P(0, 0), P(100, 0)}, nullptr, nullptr);
    // A two-point link has no bend point to remove.
    EXPECT_EQ(link.RemoveAnchorPoint(1), 0);
    EXPECT_EQ(link.RemoveAnchorPoint(0), 0);
    for (const P& p : {P(0, 0), P(50, 0), P(100, 0)})
        EXPECT_EQ(link.CanRemoveAnchorPoint(p), 0);

    // A click has to be close to the line, 2 pixels being accepted and 4 refused, and at least 10
    // pixels from either end. The click at x 91 is only 9 away from the end at 100.
    const struct
    {
        P click;
        int added;
    } cases[] = {
        {P(50, 2), 1},
        {P(10, 0), 1}, // exactly 10 from the end
        {P(9, 0), 0},
        {P(91, 0), 0},
        {P(50, 4), 0},
    };
    for (const auto& c : cases)
    {
        // Each case needs its own link, since an accepted click changes the points the next case
        // would be measured against.
        ZyObjectLinkGraph fresh = MakeLink({P(0, 0), P(100, 0)}, nullptr, nullptr);
        EXPECT_EQ(fresh.CanAddAnchorPoint(c.click), c.added) << c.click.x << "," << c.click.y;
        EXPECT_EQ(fresh.AddAnchorPoint(c.click), c.added);
        EXPECT_EQ(fresh.GetCtrlPointCount(), 2 + c.added);
        if (c.added != 0)
        {
            // The new point is the click itself, not its projection onto the line, so (50, 2)
            // keeps its y of 2.
            EXPECT_EQ(fresh.GetCtrlPoints()[1], c.click);
        }
    }

    // The click used below, (51, 41), is 1 pixel from the second bend point and about 1.4 from the
    // first. The first is removed all the same, so the index decides and not the distance.
    ZyObjectLinkGraph bent = MakeLink({P(0, 0), P(50, 40), P(52, 41), P(100, 0)}, nullptr, nullptr);
    // Both bend points are near the click: the lower index goes.
    EXPECT_EQ(bent.CanRemoveAnchorPoint(P(51, 41)), 1);
    EXPECT_EQ(bent.RemoveAnchorPoint(P(51, 41)), 1);
    EXPECT_EQ(bent.GetCtrlPoints(), (Points{P(0, 0), P(52, 41), P(100, 0)}));
    EXPECT_EQ(bent.GetCtrlPointCount(), 3);
    // Dragging the bend point back into line removes it.
    bent.ChangeSize(1, P(50, 2));
    // At (50, 2) the bend lies 2 pixels off the straight line between its neighbours, close enough
    // to be dropped.
    EXPECT_EQ(bent.GetCtrlPoints(), (Points{P(0, 0), P(100, 0)}));
    EXPECT_EQ(bent.GetCtrlPointCount(), 2);
}

TEST(ZyObjectLinkGraph, EndsSlideAlongTheOutline)
{
    ZyObjectGraph a = Box();
    ZyObjectGraph b = Box(P(300, 0));
    // Dragged to a point whose segment to the neighbour misses the box: stays.
    ZyObjectLinkGraph link = MakeLink({P(80, 30), P(300, 30)}, &a, &b);
    link.ChangeSize(0, P(200, 200));
    // The segment from (200, 200) to (300, 30) never comes near the box, which ends at x 80.
    // Without a crossing the end returns to its old place.
    EXPECT_EQ(link.GetCtrlPoints().front(), P(80, 30));
    // Dragged inside the box: clipped onto the edge the segment leaves by.
    link.ChangeSize(0, P(40, 50));
    // From (40, 50) towards (300, 30) the segment leaves by the right edge, at a y of about 47.
    // Only x is compared, so rounding does not matter.
    EXPECT_EQ(link.GetCtrlPoints().front().x, 80);
    EXPECT_EQ(link.GetCtrlPointCount(), 2);
    link.ChangeSize(1, P(340, 30));
    EXPECT_EQ(link.GetCtrlPoints().back().x, 300);

    // The first end dragged onto the segment beyond its bend point: the bend goes.
    ZyObjectLinkGraph bent = MakeLink({P(80, 30), P(120, 30), P(0, 100), P(0, 200)}, &a, &b);
    // The segment from (120, 30) to (0, 100) passes y 60.3 at x 68, so the drag ends less than 2
    // pixels from it. The bend at (120, 30) has become needless, and (0, 100) moves up to index 1.
    bent.ChangeSize(0, P(68, 62));
    ASSERT_EQ(bent.GetCtrlPointCount(), 3);
    EXPECT_EQ(bent.GetCtrlPoints()[0].x, 80);
    EXPECT_EQ(bent.GetCtrlPoints()[1], P(0, 100));
}

TEST(ZyObjectLinkGraph, ActorEndsFollowTheFigureDownToTheNameLine)
{
    ZyObjectGraph a = Box();
    ActorLike actor;
    ZyObjectLinkGraph link = MakeLink({P(80, 30), P(230, 150), P(220, 60)}, &a, &actor);
    // The segment to the neighbour (230, 150) crosses the slanted edge near (217, 74). The
    // tolerance of 1.5 below allows for whole-pixel coordinates.
    link.ChangeSize(2, P(215, 60));
    const P end = link.GetCtrlPoints().back();
    // Not the box's bottom edge at 60, but the slanted edge down to (220, 76).
    EXPECT_GT(end.y, 60);
    EXPECT_TRUE(IsPointOnLine(end, P(200, 60), P(220, 76), 1.5)) << end.x << "," << end.y;
}

TEST(ZyObjectLinkGraph, AdjustRetriesFromTheCentre)
{
    ZyObjectGraph a = Box();
    ZyObjectGraph b = Box(P(300, 0));
    ZyObjectLinkGraph link = MakeLink({P(260, 30), P(200, 30), P(300, 30)}, &a, &b);
    // The argument 1 means the first end and 0 the last. Between (260, 30) and (200, 30) nothing
    // of the first box is crossed, so the search starts again from its centre (40, 30) and meets
    // the right edge at (80, 30).
    link.AdjustFirstOrLastPos(1);
    EXPECT_EQ(link.GetCtrlPoints().front(), P(80, 30));
    // An end and a neighbour both inside the object give no crossing at
    // all, not even from the centre: the end stays.
    ZyObjectLinkGraph inside = MakeLink({P(20, 20), P(50, 40), P(300, 30)}, &a, &b);
    inside.AdjustFirstOrLastPos(1);
    EXPECT_EQ(inside.GetCtrlPoints().front(), P(20, 20));
    // The last end, from outside, is clipped onto b's left edge.
    inside.AdjustFirstOrLastPos(0);
    EXPECT_EQ(inside.GetCtrlPoints().back().x, 300);
}

TEST(ZyObjectLinkGraph, MessageCountsPerDirection)
{
    BoundObject a("a", P(0, 0), CollaboratoryDiagramCode);
    BoundObject b("b", P(300, 0), CollaboratoryDiagramCode);
    ZyObjectLinkGraph link = MakeLink({P(80, 30), P(300, 30)}, &a.graph, &b.graph);
    // Neither message is handed to the link. It finds them through the objects at its ends and
    // sorts them by direction, from base to destination or back.
    BoundMessage there("there", &a.graph, &b.graph, CollaboratoryDiagramCode);
    EXPECT_EQ(link.GetBaseMessageCount(), 1);
    EXPECT_EQ(link.GetDestMessageCount(), 0);
    BoundMessage back("back", &b.graph, &a.graph, CollaboratoryDiagramCode);
    EXPECT_EQ(link.GetBaseMessageCount(), 1);
    EXPECT_EQ(link.GetDestMessageCount(), 1);
}

TEST(ZyObjectLinkGraph, DrawsInItsOwnFormatInEveryMode)
{
    ZyObjectLinkGraph link = MakeLink({P(80, 30), P(150, 90), P(300, 30)}, nullptr, nullptr);
    link.SetColor(0x000000FF);
    link.SetLineWidth(2);
    // The offset is subtracted from each point, so (80, 30) is drawn at (70, 20).
    link.SetOffsetPoint(P(10, 10));
    std::vector<std::string> drawn[2];
    const int modes[] = {DrawModeNormal, DrawModeEcho};
    for (int i = 0; i < 2; ++i)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        link.Draw(&dc, modes[i], UseOffsetScrolled);
        EXPECT_EQ(dc.GetState(), before);
        drawn[i] = dc.Calls();
    }
    EXPECT_EQ(drawn[0], (std::vector<std::string>{"DrawSmoothLines((70,20),(140,80),(290,20),0x000000FF,2,dash 0)"}));
    EXPECT_EQ(drawn[1], drawn[0]);

    ZyRecordingDrawContext echo;
    link.DrawCtrlLine(&echo, true);
    EXPECT_EQ(echo.CallsNamed({"LineTo"}), (std::vector<std::string>{"LineTo(140,80)", "LineTo(290,20)"}))
        << "never closed";
    // Picking ignores the drawing offset. At x 115 the first segment is at y 60, so the point is 2
    // below it and within the tolerance of 3. The point (200, 30) lies on the straight line
    // between the ends, but the bent link passes there at y 70.
    EXPECT_EQ(link.Pick(P(115, 62), 3.0), 1);
    EXPECT_EQ(link.Pick(P(200, 30), 3.0), 0);
}

TEST(ZyObjectLinkGraph, BindingNeedsBothObjectsOnElements)
{
    BoundObject a("a", P(0, 0), CollaboratoryDiagramCode);
    ZyObjectGraph unbound = Box(P(300, 0));
    ZyObjectLinkGraph link = MakeLink({P(80, 30), P(300, 30)}, &a.graph, nullptr);
    // Binding fails while the destination is null, and again while it has no element. A failed
    // attempt leaves no record behind.
    EXPECT_EQ(link.GenerateUMLGraphObj(), 0);
    link.SetDesObj(&unbound);
    EXPECT_EQ(link.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(link.GetUMLOtherGraphObj(), nullptr);

    BoundObject b("b", P(300, 0), CollaboratoryDiagramCode);
    link.SetDesObj(&b.graph);
    ASSERT_EQ(link.GenerateUMLGraphObj(), 1);
    auto* record = dynamic_cast<ZyObjectLink*>(link.GetUMLOtherGraphObj());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(link.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(record->GetObject1(), &a.element);
    EXPECT_EQ(record->GetObject2(), &b.element);
    EXPECT_EQ(record->m_iCtrlPointCount, 2);

    ZyObjectLinkGraph reread(0);
    EXPECT_EQ(reread.ReadFromUMLGraphObj(), 0);
    reread.SetUMLOtherGraphObj(record);
    ASSERT_EQ(reread.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(reread.GetCtrlPoints(), (Points{P(80, 30), P(300, 30)}));
    // Reading restores the points but not the objects, so the caller has to attach the ends
    // itself.
    EXPECT_EQ(reread.GetBaseObj(), nullptr);

    ZyActivation bar;
    ZyObjectLinkGraph wrong(0);
    // A record of another class is refused for reading and for saving alike.
    wrong.SetUMLOtherGraphObj(&bar);
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(wrong.SaveToUMLGraphObj(), 0);
    // The test frees the generated record itself, after the last use through either graph.
    delete record;
}
