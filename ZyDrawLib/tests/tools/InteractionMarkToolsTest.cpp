// The activation, destruction-marker and object-link tools driven through
// the view's event protocol over real object and actor graphs bound to a
// real model: result sequences, what they attach, and their refusals.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InteractionToolTestSupport.h"
#include "ZyActivationGraph.h"
#include "ZyActorGraph.h"
#include "ZyCreateActivationGraph.h"
#include "ZyCreateDestructionMarkerGraph.h"
#include "ZyCreateObjectLinkGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyToolStrings.h"

using namespace tooltest;

using namespace interactiontest;

// One good gesture, a press and a release near an object's lifeline, is mixed with several that
// must be refused. The count of one made shape after the script shows that the refused gestures
// left nothing behind.
TEST(InteractionMarkTools, ActivationTakesTheLifelineAndSixtyPixels)
{
    MarkBench bench(SequenceDiagramCode);
    ZyObjectGraph* object = bench.Add<ZyObjectGraph>(P(100, 20));
    bench.Add<ZyActorGraph>(P(300, 20));
    ZyCreateActivationGraph tool;
    tool.SetModifyCmd(&bench.finder);
    EXPECT_EQ(tool.GetType(), ToolTypeActivation);
    const int axis = object->GetAxisOfXOfLifeLine();
    // The actor was added second, so the finder holds it at index 1. Clicking exactly on its axis
    // makes sure the refusal comes from its being an actor and not from a missed position.
    const int actorAxis = bench.finder.graphs[1]->GetAxisOfXOfLifeLine();
    std::vector<std::string> failures;
    // A step gives the event, the point, the key flags and the result the tool must return.
    // Mismatches are gathered in failures, so one wrong step does not hide the steps after it.
    bench.Run(tool,
              {{Ev::Move, P(0, 0), 0, 0},
               {Ev::Down, P(axis + 2, 200), 0, 0},
               {Ev::Up, P(axis + 2, 200), 0, ToolResultShapeCreated},
               {Ev::Down, P(actorAxis, 200), 0, 0},  // actors have no lifeline to take a bar
               {Ev::Up, P(actorAxis, 200), 0, 0},
               {Ev::Down, P(axis + 40, 200), 0, 0},  // beside the lifeline
               {Ev::Up, P(axis + 40, 200), 0, 0},
               {Ev::Up, P(axis, 250), 0, 0}},  // a release without its press
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    // An ASSERT and not an EXPECT, because made[0] is read next and the test must stop here if
    // nothing was made.
    ASSERT_EQ(bench.made.size(), 1u);
    auto* bar = static_cast<ZyActivationGraph*>(bench.made[0]);
    EXPECT_EQ(bar->GetTopOfY(), 200);
    // The click's height 200 is the top and the bar is 60 high, so its bottom is 200 + 60 = 260.
    EXPECT_EQ(bar->GetBottomOfY(), 260);
    ZyDrawRect box;
    bar->GetBox(&box);
    // The click was at axis + 2; a bar centred on the click would give axis + 2 here instead of
    // axis.
    EXPECT_EQ((box.left + box.right) / 2, axis) << "the bar takes the lifeline's x, not the click's";
    EXPECT_EQ(bar->GetObjectGraph(), object);
    EXPECT_EQ(object->GetAllActivationGraphs().size(), 1u);
    EXPECT_NE(bar->GetUMLOtherGraphObj(), nullptr);
    // This press at (0, 0) lies off the lifeline, yet the move after it still brings up the prompt
    // for a new position. The text is fetched by its id, so the check does not repeat the wording.
    bench.view.Send(tool, Ev::Down, P(0, 0));
    bench.view.Send(tool, Ev::Move, P(1, 1));
    EXPECT_EQ(tool.GetMsg(), ZyToolStrings::Load(ZyToolStrings::NewPositionOfClass));
}

// A bar clicked near the end of a lifeline does not hang below it: the
// lifeline grows to take it, or, ended by a destruction marker, keeps its end
// and the bar stops at the marker.
TEST(InteractionMarkTools, ActivationNearTheLifelinesEndStaysOnTheLifeline)
{
    // One click height with the bar and the lifeline expected from it. A fresh bench is built for
    // each case, since a grown lifeline would shift the end for the next one.
    struct Case
    {
        const char* name;
        int fromEnd;  // the click's height above the lifeline's end
        bool marker;
        int barHeight;
        // How far the lifeline's end must move down; zero when the bar fits or when a marker holds
        // the end.
        int growth;
    };
    // Without a marker the growth is what the 60 pixel bar lacks below the click: a click 20 above
    // the end needs 60 - 20 = 40 more, one on the end needs all 60, and from 60 upwards nothing is
    // needed. With a marker the bar is cut to the 20 pixels that are left.
    const Case cases[] = {
        {"well above the end", 100, false, 60, 0},
        {"just fits", 60, false, 60, 0},
        {"near the end", 20, false, 60, 40},
        {"on the end", 0, false, 60, 60},
        {"near a destruction marker", 20, true, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MarkBench bench(SequenceDiagramCode);
        ZyObjectGraph* object = bench.Add<ZyObjectGraph>(P(100, 20));
        const int axis = object->GetAxisOfXOfLifeLine();
        const int end = object->GetBottomOfLifeLine();
        // The marker is a local declared after the bench, so it is destroyed before it; the object
        // must let go of it by the end of the pass.
        ZyDestructionMarkerGraph marker(0);
        // Placed exactly at the present end, so adding the marker does not itself move the end
        // that the growth is measured from.
        marker.SetAxisOfY(end);
        if (c.marker)
        {
            ASSERT_EQ(object->AddDestructionMarker(&marker), 1);
        }
        ZyCreateActivationGraph tool;
        tool.SetModifyCmd(&bench.finder);
        // Heights grow downwards, so a click above the end has the smaller y.
        const P click(axis, end - c.fromEnd);
        std::vector<std::string> failures;
        bench.Run(tool, {{Ev::Down, click, 0, 0}, {Ev::Up, click, 0, ToolResultShapeCreated}}, &failures);
        EXPECT_TRUE(failures.empty()) << Failed(failures);
        ASSERT_EQ(bench.made.size(), 1u);
        auto* bar = static_cast<ZyActivationGraph*>(bench.made[0]);
        EXPECT_EQ(bar->GetTopOfY(), click.y);
        EXPECT_EQ(bar->GetBottomOfY() - bar->GetTopOfY(), c.barHeight);
        EXPECT_EQ(object->GetBottomOfLifeLine(), end + c.growth);
        // For a click 20 above the end both sides are end + 40: the bar reaches the new end
        // exactly and does not pass it.
        EXPECT_LE(bar->GetBottomOfY(), object->GetBottomOfLifeLine());
        // Detached before the local marker goes out of scope, or the object would be left pointing
        // at a destroyed marker.
        if (c.marker)
            object->RemoveDestructionMarker();
    }
}

// A marker must lie below the bars already on the lifeline, and a lifeline takes one marker. Both
// refusals are tried around the one press that succeeds.
TEST(InteractionMarkTools, DestructionMarkerGoesBelowEverythingOnce)
{
    MarkBench bench(SequenceDiagramCode);
    ZyObjectGraph* object = bench.Add<ZyObjectGraph>(P(100, 20));
    const int axis = object->GetAxisOfXOfLifeLine();
    ZyCreateActivationGraph bars;
    bars.SetModifyCmd(&bench.finder);
    // Puts a bar from 200 to 260 on the lifeline first; it is what makes the press at 230 too high
    // for a marker.
    bench.Run(bars, {{Ev::Down, P(axis, 200)}, {Ev::Up, P(axis, 200), 0, ToolResultShapeCreated}}, nullptr);
    ZyCreateDestructionMarkerGraph tool;
    tool.SetModifyCmd(&bench.finder);
    EXPECT_EQ(tool.GetType(), ToolTypeDestructionMarker);
    std::vector<std::string> failures;
    // The second marker is tried at 290, which is below the bar's bottom at 260, so the refusal
    // can come only from the marker already there and not from the bar.
    bench.Run(tool,
              {{Ev::Down, P(axis, 230), 0, 0},  // above the bar's bottom
               {Ev::Up, P(axis, 230), 0, 0},
               {Ev::Down, P(axis, 300), 0, 0},
               {Ev::Up, P(axis, 300), 0, ToolResultShapeCreated},
               {Ev::Down, P(axis, 290), 0, 0},  // a second marker
               {Ev::Up, P(axis, 290), 0, 0}},
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    // The bar is made[0] and the marker made[1]; a refused press that still made a shape would
    // raise the count.
    ASSERT_EQ(bench.made.size(), 2u);
    auto* marker = static_cast<ZyDestructionMarkerGraph*>(bench.made[1]);
    EXPECT_EQ(object->GetDestructionMarkerGraph(), marker);
    EXPECT_EQ(marker->GetAxisOfY(), 300);
    // The marker ends the lifeline: its bottom is now the marker's own height of 300.
    EXPECT_EQ(object->GetBottomOfLifeLine(), 300);
    EXPECT_NE(marker->GetUMLOtherGraphObj(), nullptr);
}

// Follows one tool through a finished link, a refused duplicate and a second link with a bend. The
// tool is not reset in between, so the later steps depend on the state the earlier ones leave.
TEST(InteractionMarkTools, ObjectLinkJoinsTwoObjectsOnceWithClippedEnds)
{
    MarkBench bench(CollaboratoryDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 50));
    ZyObjectGraph* b = bench.Add<ZyObjectGraph>(P(300, 50));
    ZyActorGraph* actor = bench.Add<ZyActorGraph>(P(50, 300));
    ZyDrawRect boxA, boxB;
    a->GetBox(&boxA);
    b->GetBox(&boxB);
    // The gestures start and end at the middle of the boxes, well away from the borders, so that
    // the clipping of the link's ends can be told from the points clicked.
    const P inA((boxA.left + boxA.right) / 2, (boxA.top + boxA.bottom) / 2);
    const P inB((boxB.left + boxB.right) / 2, (boxB.top + boxB.bottom) / 2);
    ZyCreateObjectLinkGraph tool;
    tool.SetModifyCmd(&bench.finder);
    EXPECT_EQ(tool.GetType(), ToolTypeObjectLink);
    std::vector<std::string> failures;
    bench.Run(tool,
              {{Ev::Down, P(5, 5), 0, 0},  // on no object: idle
               {Ev::Up, P(5, 5), 0, 0},
               {Ev::Down, inA, 0, 0},
               {Ev::Move, inB, 0, 0},
               {Ev::Up, inB, 0, ToolResultShapeCreated},
               // After one link a plain click starts the next: the moved flag stays.
               {Ev::Down, inB, 0, 0},
               {Ev::Up, inA, 0, 0},  // already linked (the other way): refused, still under way
               {Ev::Up, P(200, 250), 0, 0},  // a bend point
               {Ev::Up, inA, 0, 0}},  // still refused
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    ASSERT_EQ(bench.made.size(), 1u);
    auto* link = static_cast<ZyObjectLinkGraph*>(bench.made[0]);
    EXPECT_EQ(link->GetBaseObj(), a);
    EXPECT_EQ(link->GetDesObj(), b);
    // Two points are a straight link without bends; the assertion also guards the two indexed
    // reads below.
    ASSERT_EQ(link->GetCtrlPointCount(), 2);
    EXPECT_EQ(link->GetCtrlPoints()[0].x, boxA.right) << "clipped to the first object's right side";
    EXPECT_EQ(link->GetCtrlPoints()[1].x, boxB.left) << "clipped to the second object's left side";
    // The link is found from either end whatever its direction, which is why the link from b back
    // to a was refused above.
    EXPECT_EQ(a->SearchObjectLink(b), link);
    EXPECT_EQ(b->SearchObjectLink(a), link);
    EXPECT_NE(link->GetUMLOtherGraphObj(), nullptr);

    // The path under way goes on to the actor; its end lies on the actor's figure.
    ZyDrawRect boxActor;
    actor->GetBox(&boxActor);
    const P inActor((boxActor.left + boxActor.right) / 2, (boxActor.top + boxActor.bottom) / 2);
    // The refused releases did not end the path, so it still starts at b and carries the bend at
    // (200, 250). This release completes it without a new press.
    EXPECT_EQ(bench.view.Send(tool, Ev::Up, inActor), ToolResultShapeCreated);
    // The tool hands over a finished link as its other entity. The view's Send was called directly
    // here, so the bench must be given the link by hand before made[1] can be read.
    bench.Take(tool.GetOtherEntity());
    auto* second = static_cast<ZyObjectLinkGraph*>(bench.made[1]);
    EXPECT_EQ(second->GetBaseObj(), b);
    EXPECT_EQ(second->GetDesObj(), actor);
    // Start, one bend and end: the two refused releases on the first object added no points of
    // their own.
    EXPECT_EQ(second->GetCtrlPointCount(), 3);
    EXPECT_EQ(actor->SearchObjectLink(b), second);
}

// A link from a node to itself would have no length without a bend, so the release on the starting
// node is refused until a bend point has been set outside it.
TEST(InteractionMarkTools, ObjectLinkBackToItselfNeedsABendPoint)
{
    for (bool onActor : {false, true})
    {
        SCOPED_TRACE(onActor ? "actor" : "object");
        MarkBench bench(CollaboratoryDiagramCode);
        // The cast gives both branches of the conditional a common type; pointers to the two graph
        // classes do not convert to each other.
        ZyInteractiveObjectGraph* node = onActor ? static_cast<ZyInteractiveObjectGraph*>(bench.Add<ZyActorGraph>(P(100, 100)))
                                                 : bench.Add<ZyObjectGraph>(P(100, 100));
        ZyDrawRect box;
        node->GetBox(&box);
        const P inside((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        ZyCreateObjectLinkGraph tool;
        tool.SetModifyCmd(&bench.finder);
        std::vector<std::string> failures;
        // The release 60 to the right of the box hits no node and becomes the bend. The last
        // release is again inside the node, like the refused one, and differs only in that the
        // bend now exists.
        bench.Run(tool,
                  {{Ev::Down, inside, 0, 0},
                   {Ev::Move, P(inside.x + 4, inside.y), 0, 0},
                   {Ev::Up, P(inside.x + 5, inside.y), 0, 0},  // back on itself without a bend: refused
                   {Ev::Move, P(box.right + 60, inside.y), 0, 0},
                   {Ev::Up, P(box.right + 60, inside.y), 0, 0},
                   {Ev::Up, P(inside.x, inside.y + 2), 0, ToolResultShapeCreated}},
                  &failures);
        EXPECT_TRUE(failures.empty()) << Failed(failures);
        ASSERT_EQ(bench.made.size(), 1u);
        auto* link = static_cast<ZyObjectLinkGraph*>(bench.made[0]);
        EXPECT_EQ(link->GetBaseObj(), node);
        EXPECT_EQ(link->GetDesObj(), node);
        EXPECT_EQ(link->GetCtrlPointCount(), 3);
    }
}

// The tool starts unused and the discard is tried first: the moves in the second script would set
// the moved flag, which stays set, and the discard could no longer happen.
TEST(InteractionMarkTools, ObjectLinkDiscardsAndCancels)
{
    MarkBench bench(CollaboratoryDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 50));
    bench.Add<ZyObjectGraph>(P(300, 50));
    ZyDrawRect box;
    a->GetBox(&box);
    const P inA(box.left + 5, box.top + 5);
    ZyCreateObjectLinkGraph tool;
    tool.SetModifyCmd(&bench.finder);
    // A release before any move since the tool was made discards the path.
    std::vector<std::string> failures;
    // The release lies on the second object and would complete a link if the pointer had moved.
    // The move after it also returns nothing, as the path is gone.
    bench.Run(tool, {{Ev::Down, inA, 0, 0}, {Ev::Up, P(320, 60), 0, 0}, {Ev::Move, P(320, 60), 0, 0}}, &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    EXPECT_TRUE(bench.made.empty());
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
    // A cancel during a path asks for a repaint, after which nothing is left.
    bench.Run(tool, {{Ev::Down, inA}, {Ev::Move, P(200, 200)}, {Ev::Up, P(200, 200)}, {Ev::Move, P(250, 100)}}, nullptr);
    EXPECT_EQ(bench.view.Send(tool, Ev::RDown, P(250, 100)), ToolResultNone);
    EXPECT_EQ(tool.GetNeedRedraw(), 1);
    EXPECT_TRUE(bench.made.empty());
    // Looks from the first object to the second one, graphs[1], to show that neither the discarded
    // nor the cancelled path attached a link to the objects.
    EXPECT_EQ(a->SearchObjectLink(static_cast<ZyInteractiveObjectGraph*>(bench.finder.graphs[1])), nullptr);
}
