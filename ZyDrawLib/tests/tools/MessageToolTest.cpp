// The message tool driven through the view's event protocol over real
// lifeline and collaboration graphs bound to a real model: sequence, self
// and collaboration messages, the links it makes, and its refusals.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InteractionToolTestSupport.h"
#include "ZyActorGraph.h"
#include "ZyCreateMessageGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectLinkGraph.h"

using namespace tooltest;
using namespace interactiontest;

namespace
{
// Sets up a message tool for the bench's kind of diagram, which decides how the tool treats the
// events. The tool keeps the address of the bench's finder, so the bench must outlive it.
ZyCreateMessageGraph MakeTool(MarkBench& bench, int self)
{
    ZyCreateMessageGraph tool;
    tool.SetModifyCmd(&bench.finder);
    tool.SetSelf(self);
    tool.SetDiagramType(bench.type);
    return tool;
}

// The middle of a graph's box, in whole pixels; a box from 10 to 21 gives (10 + 21) / 2 = 15.
P Centre(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}
} // namespace

// The same tool makes one message by two clicks and one by a drag. In both, the first press fixes
// the sender and the height, and the release on another lifeline fixes the receiver.
TEST(MessageTool, SequenceMessagesByDragOrTwoClicks)
{
    MarkBench bench(SequenceDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 20));
    ZyObjectGraph* b = bench.Add<ZyObjectGraph>(P(250, 20));
    const int xa = a->GetAxisOfXOfLifeLine();
    const int xb = b->GetAxisOfXOfLifeLine();
    ZyCreateMessageGraph tool = MakeTool(bench, 0);
    EXPECT_EQ(tool.GetType(), ToolTypeMessage);
    std::vector<std::string> failures;
    // In the two-click form the second press, at 190 on the receiver, must not begin a new
    // message; the release after it completes the one begun at 150.
    bench.Run(tool,
              {{Ev::Down, P(5, 150), 0, 0},  // on no lifeline: idle
               {Ev::Up, P(5, 150), 0, 0},
               // Two clicks: the first release finds the sender's own lifeline.
               {Ev::Down, P(xa, 150), 0, 0},
               {Ev::Up, P(xa, 150), 0, 0},
               {Ev::Move, P(xb - 30, 170), 0, 0},
               {Ev::Down, P(xb, 190), 0, 0},
               {Ev::Up, P(xb, 190), 0, ToolResultMessageCreated},
               // A drag to the left; the receiver is found at the press height.
               {Ev::Down, P(xb, 200), 0, 0},
               {Ev::Move, P(xa + 20, 240), 0, 0},
               {Ev::Up, P(xa + 40, 240), 0, 0},  // between the lifelines: goes on
               {Ev::Up, P(xa + 1, 240), 0, ToolResultMessageCreated}},
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    ASSERT_EQ(bench.made.size(), 2u);
    auto* first = static_cast<ZyMessageGraph*>(bench.made[0]);
    EXPECT_EQ(first->GetSource(), a);
    EXPECT_EQ(first->GetDest(), b);
    // The release was exactly on the receiver's axis, so the width is the distance between the two
    // axes.
    EXPECT_EQ(first->GetWidth(), xb - xa);
    // Pressed at 150 and released at 190, the message is still level: the release's height is not
    // used.
    EXPECT_EQ(first->GetHeight(), 0);
    // The position is counted from the top of the sender's lifeline and comes from the first press
    // at 150, not from the second one at 190.
    EXPECT_EQ(first->GetPosInLifeLine(), 150 - a->GetTopOfLifeLine());
    EXPECT_NE(first->GetUMLGraphObj(), nullptr);
    auto* back = static_cast<ZyMessageGraph*>(bench.made[1]);
    EXPECT_EQ(back->GetSource(), b);
    EXPECT_EQ(back->GetDest(), a);
    // The width runs to the release point and not to the axis: released at xa + 1, the message is
    // one pixel shorter than the distance between the lifelines.
    EXPECT_EQ(back->GetWidth(), xa + 1 - xb) << "a message to the left is negative";
    EXPECT_EQ(back->GetPosInLifeLine(), 200 - b->GetTopOfLifeLine());
    // Counts run from sender to receiver, so one message each way gives 1 on both sides and not 2.
    EXPECT_EQ(a->GetMessageCountToAObj(b), 1);
    EXPECT_EQ(b->GetMessageCountToAObj(a), 1);
}

// Self messages come first, then the self setting is switched in the middle of an ordinary
// message. The tool is shared, so the second part also shows that a finished self message leaves
// nothing that disturbs the next gesture.
TEST(MessageTool, SelfMessagesOnlyOnObjectsAndSwitchingKeepsTheGesture)
{
    MarkBench bench(SequenceDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 20));
    ZyActorGraph* actor = bench.Add<ZyActorGraph>(P(250, 20));
    const int xa = a->GetAxisOfXOfLifeLine();
    ZyCreateMessageGraph tool = MakeTool(bench, 1);
    std::vector<std::string> failures;
    // A self message needs one click and no move. The actor is tried first with the same click, so
    // the single shape made must belong to the object.
    bench.Run(tool,
              {{Ev::Down, P(actor->GetAxisOfXOfLifeLine(), 150), 0, 0},
               {Ev::Up, P(actor->GetAxisOfXOfLifeLine(), 150), 0, 0},  // an actor takes none
               {Ev::Down, P(xa, 160), 0, 0},
               {Ev::Up, P(xa, 160), 0, ToolResultMessageCreated}},
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    ASSERT_EQ(bench.made.size(), 1u);
    auto* self = static_cast<ZyMessageGraph*>(bench.made[0]);
    EXPECT_EQ(self->GetSource(), a);
    EXPECT_EQ(self->GetDest(), a);
    // With no second point to take a size from, a self message gets a fixed loop of 100 by 20.
    EXPECT_EQ(self->GetWidth(), 100);
    EXPECT_EQ(self->GetHeight(), 20);
    EXPECT_EQ(self->GetSelf(), 1);
    EXPECT_EQ(self->GetPosInLifeLine(), 160 - a->GetTopOfLifeLine());

    // A message under way survives a switch to Self Message and back.
    tool.SetSelf(0);
    // Starts an ordinary message from the object and leaves it without a release, so that the
    // switches below fall in the middle of the gesture.
    bench.Run(tool, {{Ev::Down, P(xa, 220)}, {Ev::Move, P(xa + 50, 220)}}, nullptr);
    tool.SetSelf(1);
    tool.SetSelf(0);
    // The release on the actor's axis completes the message pressed before the switches. An actor
    // may receive a message from another lifeline, although it takes no self message.
    bench.Run(tool, {{Ev::Up, P(actor->GetAxisOfXOfLifeLine(), 260), 0, ToolResultMessageCreated}}, &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    ASSERT_EQ(bench.made.size(), 2u);
    EXPECT_EQ(static_cast<ZyMessageGraph*>(bench.made[1])->GetDest(), actor);
    // On a sequence diagram a cancel never asks for a repaint.
    bench.Run(tool, {{Ev::Down, P(xa, 300)}, {Ev::Move, P(xa + 50, 300)}, {Ev::RDown, P(xa + 50, 300)}}, nullptr);
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
}

// The first message between two objects also makes the link it runs along; later ones in either
// direction reuse that link and are stacked at growing distances from it.
TEST(MessageTool, CollaborationMessagesMakeALinkOnceAndStackBesideIt)
{
    MarkBench bench(CollaboratoryDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 100));
    ZyObjectGraph* b = bench.Add<ZyObjectGraph>(P(300, 100));
    const P inA = Centre(a);
    const P inB = Centre(b);
    ZyCreateMessageGraph tool = MakeTool(bench, 0);
    const std::vector<Step> aToB = {{Ev::Down, inA}, {Ev::Move, inB}, {Ev::Up, inB}};
    const std::vector<Step> bToA = {{Ev::Down, inB}, {Ev::Move, inA}, {Ev::Up, inA}};
    // Run returns the results of the steps, and the last one belongs to the release that ends the
    // gesture.
    EXPECT_EQ(bench.Run(tool, aToB, nullptr).back(), ToolResultMessageAndLinkCreated);
    // The link comes first and its message second; the indexes used from here on rest on that
    // order.
    ASSERT_EQ(bench.made.size(), 2u);
    auto* link = static_cast<ZyObjectLinkGraph*>(bench.made[0]);
    EXPECT_EQ(tool.GetOtherEntity(), link);
    EXPECT_EQ(link->GetBaseObj(), a);
    EXPECT_EQ(link->GetDesObj(), b);
    const auto& handlesA = a->GetCtrlPoints();
    const auto& handlesB = b->GetCtrlPoints();
    // Searches the object's handles for the link's first point. Unlike a link drawn with the link
    // tool, which is clipped to the box, this one must start exactly on one of them.
    EXPECT_NE(std::find(handlesA.begin(), handlesA.end(), link->GetCtrlPoints().front()), handlesA.end())
        << "the new link starts on a handle";
    EXPECT_NE(std::find(handlesB.begin(), handlesB.end(), link->GetCtrlPoints().back()), handlesB.end());

    // The link now exists, so these three gestures report a message alone. The one from b to a
    // uses the link made from a to b.
    EXPECT_EQ(bench.Run(tool, aToB, nullptr).back(), ToolResultMessageCreated);
    EXPECT_EQ(bench.Run(tool, bToA, nullptr).back(), ToolResultMessageCreated);
    EXPECT_EQ(bench.Run(tool, aToB, nullptr).back(), ToolResultMessageCreated);
    ASSERT_EQ(bench.made.size(), 5u);
    std::vector<int> distances;
    // Starts at 1 to skip the link, which is not a message and must not be cast to one.
    for (std::size_t i = 1; i < bench.made.size(); ++i)
        distances.push_back(static_cast<ZyMessageGraph*>(bench.made[i])->GetDistanceToLink());
    // A message lies 16 times its number in its own direction from the link. The three from a to b
    // get 16, 32 and 48, and the one from b to a, made third, begins again at 16.
    EXPECT_EQ(distances, (std::vector<int>{16, 32, 16, 48})) << "each direction is counted on its own";
    auto* reverse = static_cast<ZyMessageGraph*>(bench.made[3]);
    EXPECT_EQ(reverse->GetSource(), b);
    EXPECT_EQ(reverse->GetDest(), a);
    auto* firstMessage = static_cast<ZyMessageGraph*>(bench.made[1]);
    EXPECT_EQ(firstMessage->GetMessageLineLen(), 100.0);
    // A horizontal link: the message lies 16 above it, 100 long (where
    // along the link is the message's own layout when drawn).
    const P p0 = link->GetCtrlPoints()[0];
    // Heights grow downwards, so 16 above the link is 16 less than the link's y.
    EXPECT_EQ(firstMessage->GetStartPoint().y, p0.y - 16);
    EXPECT_EQ(firstMessage->GetWidth(), 100);
    EXPECT_EQ(firstMessage->GetHeight(), 0);
}

// A path from a node back to itself ends in a message for an object but is refused for an actor.
// The same script serves both cases and differs only in the last expected result.
TEST(MessageTool, CollaborationSelfPathsAndCancel)
{
    struct Case
    {
        bool actor;
        // The result of the last release, the one back inside the node after the bend point.
        int want;
    };
    for (const Case& c : {Case{false, ToolResultMessageAndLinkCreated}, Case{true, ToolResultNone}})
    {
        SCOPED_TRACE(c.actor ? "actor" : "object");
        MarkBench bench(CollaboratoryDiagramCode);
        ZyInteractiveObjectGraph* node = c.actor ? static_cast<ZyInteractiveObjectGraph*>(bench.Add<ZyActorGraph>(P(100, 100)))
                                                 : bench.Add<ZyObjectGraph>(P(100, 100));
        ZyDrawRect box;
        node->GetBox(&box);
        const P inside = Centre(node);
        ZyCreateMessageGraph tool = MakeTool(bench, 0);
        std::vector<std::string> failures;
        bench.Run(tool,
                  {{Ev::Down, inside, 0, 0},
                   {Ev::Move, P(inside.x + 4, inside.y), 0, 0},
                   {Ev::Up, P(inside.x + 5, inside.y), 0, 0},  // no bend point yet
                   {Ev::Move, P(box.right + 60, inside.y), 0, 0},
                   {Ev::Up, P(box.right + 60, inside.y), 0, 0},
                   {Ev::Up, P(inside.x, inside.y + 2), 0, c.want}},
                  &failures);
        EXPECT_TRUE(failures.empty()) << Failed(failures);
        // An object gets a link and the message on it, two shapes; for an actor the refused
        // release makes neither.
        EXPECT_EQ(bench.made.size(), c.actor ? 0u : 2u);
        // With the path still under way (the actor), a cancel asks for a repaint.
        EXPECT_EQ(bench.view.Send(tool, Ev::RDown, inside), ToolResultNone);
        // The object's path ended with its message, so the cancel has nothing to clear away. The
        // actor's path is still drawn, and the flag asks the view to remove it.
        EXPECT_EQ(tool.GetNeedRedraw(), c.actor ? 1 : 0);
    }
}

// On a diagram that is neither a sequence nor a collaboration diagram the tool must stay idle: a
// press starts nothing, so even the right press finds no path to cancel.
TEST(MessageTool, OtherDiagramsIgnoreEveryEvent)
{
    MarkBench bench(ClassDiagramCode);
    ZyCreateMessageGraph tool = MakeTool(bench, 0);
    std::vector<std::string> failures;
    bench.Run(tool,
              {{Ev::Down, P(10, 10), 0, 0},
               {Ev::Move, P(50, 10), 0, 0},
               {Ev::Up, P(50, 10), 0, 0},
               {Ev::RDown, P(50, 10), 0, 0}},
              &failures);
    EXPECT_TRUE(failures.empty()) << Failed(failures);
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
    EXPECT_EQ(tool.GetEntity(), nullptr);
}

TEST(MessageTool, SequenceRubberLineLeavesNoTraceWhenCancelled)
{
    // A cancel on a sequence diagram asks for no repaint, so the right press
    // itself must take its XOR rubber line away, also after a repaint that
    // came mid-gesture.
    struct Case
    {
        const char* name;
        bool repaintMidGesture;
    };
    for (const Case& c : {Case{"plain", false}, Case{"repaint mid-gesture", true}})
    {
        SCOPED_TRACE(c.name);
        MarkBench bench(SequenceDiagramCode);
        ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 20));
        bench.Add<ZyObjectGraph>(P(250, 20));
        // A scroll that is not zero, and differs in x and y, makes a line drawn or erased without
        // the offset show up as leftover pixels.
        bench.view.scroll = P(3, 4);
        // Draws the bench's graphs with the scroll offset. It must be set before the first
        // repaint, as the image compared below is made through it.
        bench.view.render = [&](ZyDrawContext& dc, const P& scroll) {
            for (ZyInteractiveObjectGraph* graph : bench.finder.graphs)
            {
                graph->SetOffsetPoint(scroll);
                graph->Draw(&dc, DrawModeNormal, UseOffsetScrolled);
            }
        };
        // Brings the graphs into the image before the gesture begins; from here on a difference
        // from a fresh render can come only from the rubber line.
        bench.view.Repaint();
        const int xa = a->GetAxisOfXOfLifeLine();
        ZyCreateMessageGraph tool = MakeTool(bench, 0);
        bench.Run(tool, {{Ev::Down, P(xa, 150)}, {Ev::Move, P(xa + 60, 150)}}, nullptr);
        // The repaint wipes the line off the image while the tool still remembers it. If the next
        // move erased it as usual, the second XOR would draw the line back at xa + 60.
        if (c.repaintMidGesture)
            bench.view.Repaint();
        bench.Run(tool, {{Ev::Move, P(xa + 90, 170)}, {Ev::Move, P(xa + 120, 170)}}, nullptr);
        // Shows that a line is really there, without which the zero differences after the cancel
        // would prove nothing.
        EXPECT_NE(DiffPixels(bench.view.image, bench.view.FreshRender()), 0) << "the rubber line shows";
        EXPECT_EQ(bench.view.Send(tool, Ev::RDown, P(xa + 120, 170)), ToolResultNone);
        EXPECT_EQ(tool.GetNeedRedraw(), 0);
        EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
        // A second right press finds nothing left to erase.
        bench.view.Send(tool, Ev::RDown, P(xa + 120, 170));
        // Drawing with XOR once more would bring the line back, so an erase repeated by mistake
        // would show here as changed pixels.
        EXPECT_EQ(DiffPixels(bench.view.image, bench.view.FreshRender()), 0);
    }
}

TEST(MessageTool, ASequenceRubberLineLeftByAReleaseOnNothingGoesWhenTheToolIsPutDown)
{
    // Released between the lifelines the gesture goes on with its rubber
    // line drawn; choosing another tool cancels it without a live context,
    // so the view must be told to repaint the line away.
    MarkBench bench(SequenceDiagramCode);
    ZyObjectGraph* a = bench.Add<ZyObjectGraph>(P(50, 20));
    bench.Add<ZyObjectGraph>(P(250, 20));
    const int xa = a->GetAxisOfXOfLifeLine();
    ZyCreateMessageGraph tool = MakeTool(bench, 0);
    // The release at xa + 60 lies on neither lifeline, so it does not end the message.
    bench.Run(tool, {{Ev::Down, P(xa, 150)}, {Ev::Move, P(xa + 60, 150)}, {Ev::Up, P(xa + 60, 150)}}, nullptr);
    EXPECT_TRUE(tool.IsGestureUnderway());
    // The flag stays down while the gesture runs, so the value 1 after the cancel can come only
    // from the cancel itself.
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
    // Called directly and not through a right press: no event brings a context to erase the line
    // with, so the tool can only raise the redraw flag.
    tool.Cancel();
    EXPECT_FALSE(tool.IsGestureUnderway());
    EXPECT_EQ(tool.GetNeedRedraw(), 1) << "the line left on the screen needs a repaint";
}
