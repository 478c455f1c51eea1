/*
 * Checks the state box: how it fits itself to its name, stereotype and actions, how those texts
 * are laid out, how handles, moves and connectors behave, and how it is stored. With automatic
 * fitting on, drawing a bound state also resizes it, so tests that need a fixed layout switch that
 * off before they draw. A drag that really changes the box or its divider switches it off too.
 * Texts are checked through the calls of a recording context, and the drag outline on a real
 * image.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "ZyActionOfState.h"
#include "ZyRecordingDrawContext.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZySwimlane.h"

using charttest::Box;
using charttest::BoxOf;
using charttest::Record;
using graphtest::P;
using graphtest::RecordingConnector;

namespace
{
// The tests below show trigger 1 as the word entry and trigger 7 as undefined.
ZyActionOfState Action(int trigger, const std::string& name)
{
    ZyActionOfState action;
    action.m_iTriggerEvent = trigger;
    action.m_strName = name;
    return action;
}

// Drawing has a side effect here: a bound state with automatic fitting on takes its new size
// during this call. One test calls the function only for that and ignores the result.
std::vector<std::string> TextsDrawn(ZyStateGraph& state)
{
    ZyRecordingDrawContext dc;
    state.Draw(&dc, DrawModeNormal, 0);
    return dc.CallsNamed({"DrawText"});
}

// Comparing only the start lets a test leave out the trailing arguments of a call, such as the
// right edge and the colour.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}
} // namespace

TEST(ZyStateGraph, NewStateAndItsHandles)
{
    ZyStateGraph state(P(10, 20));
    EXPECT_EQ(BoxOf(state), (Box{10, 20, 120, 60}));
    EXPECT_EQ(state.GetNameHeight(), 30);
    EXPECT_EQ(state.GetType(), GraphTypeState);
    EXPECT_EQ(state.GetAutoAdjust(), 1);
    state.GenerateCtrlPoint();
    // The eight box handles run clockwise from the top-left corner. The ninth is the divider, in
    // the middle at y 20 + 30 = 50.
    EXPECT_EQ(state.GetCtrlPoints(), std::vector<P>({P(10, 20), P(70, 20), P(130, 20), P(130, 50), P(130, 80),
                                                     P(70, 80), P(10, 80), P(10, 50), P(70, 50)}));
    state.SetNameHeight(44);
    ZyDrawRoot* copy = state.Copy();
    EXPECT_EQ(dynamic_cast<ZyStateGraph&>(*copy).GetNameHeight(), 44);
    copy->ZyRelease();
}

TEST(ZyStateGraph, FitsItselfToItsTexts)
{
    // With the default metrics: a line 16 high, characters 7 wide.
    const struct
    {
        std::string stereotype;
        std::vector<ZyActionOfState> actions;
        Box box;
        int nameHeight;
    } cases[] = {
        {"", {}, {5, 5, 38, 70}, 30},
        {"st", {}, {5, 5, 62, 86}, 46},
        // Action lines keep 10 + 2 px inside each side: "entry/abcd" is 10
        // characters the recording context measures 8 px each.
        {"", {Action(1, "abcd"), Action(2, "x"), Action(3, "y")}, {5, 5, 8 * 10 + 24, 102}, 30},
        // "undefined/abc" is 13 characters wide.
        {"", {Action(7, "abc")}, {5, 5, 8 * 13 + 24, 70}, 30},
    };
    for (const auto& c : cases)
    {
        Record<ZyState> stored;
        stored.element->SetName("abc");
        stored.element->SetStereoType(c.stereotype);
        stored.element->AddVectionActions(&c.actions);
        ZyStateGraph state(P(5, 5));
        state.SetUMLGraphObj(stored.object.get());
        // Called for its side effect: the draw does the fitting that is checked next.
        TextsDrawn(state);
        EXPECT_EQ(BoxOf(state), c.box) << c.stereotype << " " << c.actions.size();
        EXPECT_EQ(state.GetNameHeight(), c.nameHeight);
        EXPECT_EQ(state.GetAutoAdjust(), 1);
    }

    // Unbound, it keeps its box.
    ZyStateGraph unbound;
    unbound.AutoAdjust();
    EXPECT_EQ(BoxOf(unbound), (Box{0, 0, 120, 60}));
}

TEST(ZyStateGraph, ActionLinesShowTheirTriggerWord)
{
    // The first text is the name. The action lines start at y 30 + 12 = 42 and the next follows 16
    // lower, at 58.
    Record<ZyState> stored;
    stored.element->SetName("S");
    const std::vector<ZyActionOfState> actions = {Action(1, "open"), Action(7, "wait")};
    stored.element->AddVectionActions(&actions);
    ZyStateGraph state(P(0, 0));
    state.SetUMLGraphObj(stored.object.get());
    const std::vector<std::string> texts = TextsDrawn(state);
    ASSERT_EQ(texts.size(), 3u);
    // Below a name compartment of 30, 10 px in and 2 px more: one line each.
    EXPECT_TRUE(StartsWith(texts[1], "DrawText(\"entry/open\",12,42,")) << texts[1];
    EXPECT_TRUE(StartsWith(texts[2], "DrawText(\"undefined/wait\",12,58,")) << texts[2];
}

TEST(ZyStateGraph, NameCompartmentLayout)
{
    // The inner box leaves 2 pixels at each edge. At 36 it holds 32, exactly two lines; at 35 the
    // name's rectangle is cut to 33 at the bottom; at 20 it holds the 16 of a single line; at 3
    // nothing is left to draw in.
    const struct
    {
        int nameHeight;
        std::vector<std::string> texts;
    } cases[] = {
        // Two lines and 4 px fit: centred.
        {36, {"DrawText(\"<<st>>\",2,2,118,18,", "DrawText(\"nm\",2,18,118,34,"}},
        // One pixel less: first line of the inner box, the name below.
        {35, {"DrawText(\"<<st>>\",2,2,118,18,", "DrawText(\"nm\",2,18,118,33,"}},
        // An inner box no higher than a line: the stereotype alone.
        {20, {"DrawText(\"<<st>>\",2,2,118,18,"}},
        {3, {}},
    };
    for (const auto& c : cases)
    {
        Record<ZyState> stored;
        stored.element->SetName("nm");
        stored.element->SetStereoType("st");
        ZyStateGraph state(P(0, 0));
        state.SetUMLGraphObj(stored.object.get());
        // Without this, the draw would fit the state again and overwrite the name height set on
        // the next line.
        state.SetAutoAdjust(0);
        state.SetNameHeight(c.nameHeight);
        const std::vector<std::string> texts = TextsDrawn(state);
        ASSERT_EQ(texts.size(), c.texts.size()) << c.nameHeight;
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(StartsWith(texts[i], c.texts[i])) << texts[i];
    }
}

TEST(ZyStateGraph, DividerStaysBetweenTopAndBottom)
{
    // The new name height, 30 + dy, has to stay strictly between 0 and the box height of 60. So 59
    // and 1 are taken, while 60 and 0 are refused and leave 30.
    const struct
    {
        int dy;
        int nameHeight;
    } cases[] = {{30, 30}, {29, 59}, {-30, 30}, {-29, 1}, {0, 30}};
    for (const auto& c : cases)
    {
        ZyStateGraph state(P(0, 0));
        state.GenerateCtrlPoint();
        state.ChangeSize(8, P(60, 30 + c.dy));
        EXPECT_EQ(state.GetNameHeight(), c.nameHeight) << c.dy;
        EXPECT_EQ(BoxOf(state), (Box{0, 0, 120, 60}));
        // A refused drag, or one that goes nowhere, keeps automatic fitting on; only a divider
        // that has moved switches it off.
        EXPECT_EQ(state.GetAutoAdjust(), c.nameHeight == 30 ? 1 : 0) << c.dy;
    }
}

TEST(ZyStateGraph, BoxHandlesFlipAndCarryTheConnectors)
{
    ZyStateGraph flipped(P(0, 0));
    flipped.GenerateCtrlPoint();
    // The right edge is dragged past the left one at 0, so the two change roles: the box runs from
    // -50 to 0 and its width is 50, not negative.
    flipped.ChangeSize(3, P(-50, 30));
    EXPECT_EQ(BoxOf(flipped), (Box{-50, 0, 50, 60}));
    EXPECT_EQ(flipped.GetAutoAdjust(), 0);

    // The top middle handle moves the ends vertically only, then re-clips them.
    ZyStateGraph state(P(0, 0));
    RecordingConnector out;
    RecordingConnector in;
    out.SetCtrlPoints({P(60, 0), P(60, -100)});
    in.SetCtrlPoints({P(200, 0), P(100, 0)});
    out.SetBaseObj(&state);
    in.SetDesObj(&state);
    state.GenerateCtrlPoint();
    state.ChangeSize(1, P(70, -10));
    EXPECT_EQ(BoxOf(state), (Box{0, -10, 120, 70}));
    // Only the end tied to the state moves, from y 0 to -10, and the far end stays. The recorded
    // argument is 1 for a first end and 0 for a last one.
    EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({P(60, -10), P(60, -100)}));
    EXPECT_EQ(in.GetCtrlPoints(), std::vector<P>({P(200, 0), P(100, -10)}));
    EXPECT_EQ(out.calls, std::vector<std::string>({"Adjust(1)"}));
    EXPECT_EQ(in.calls, std::vector<std::string>({"Adjust(0)"}));

    // A refused drag or the divider leaves the connectors alone.
    state.GenerateCtrlPoint();
    // This would bring the bottom edge up to the top at -10 and leave no height, so it is refused.
    // The divider drag after it does not touch the outline the connectors end on.
    state.ChangeSize(5, P(60, -10));
    state.ChangeSize(8, P(60, 0));
    EXPECT_EQ(out.calls.size(), 1u);
    EXPECT_EQ(out.GetCtrlPoints(), std::vector<P>({P(60, -10), P(60, -100)}));
    out.SetBaseObj(nullptr);
    in.SetDesObj(nullptr);
}

TEST(ZyStateGraph, BoundMoveUpdatesTheGraphicObjectAtOnce)
{
    Record<ZyState> stored;
    ZyStateGraph state(P(10, 10));
    state.SetUMLGraphObj(stored.object.get());
    state.Move(P(0, 0), P(5, -3));
    // The record follows without a call to save: 10 + 5 = 15 and 10 - 3 = 7.
    EXPECT_EQ(stored.object->m_StartPoint, ZyPoint(15, 7));
    EXPECT_EQ(state.GetStartPoint(), P(15, 7));
}

TEST(ZyStateGraph, BindingKeepsTheNameHeightAndRefusesOtherKinds)
{
    ZyStateGraph state(P(1, 2));
    ASSERT_EQ(state.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = state.GetUMLGraphObj();
    EXPECT_EQ(object->GetObject()->GetType(), TypeState);
    // A state keeps its name height in slot 0 of the layer heights, where an object graph keeps
    // its lifeline length.
    EXPECT_EQ(object->m_iHeightLayer[0], 30);
    EXPECT_EQ(object->m_iType, GraphTypeState);
    EXPECT_EQ(state.GenerateUMLGraphObj(), 0);
    charttest::FreeGenerated(state);

    Record<ZyState> stored;
    stored.object->m_iHeightLayer[0] = 44;
    stored.object->m_iWidth = 200;
    stored.object->m_iHeight = 100;
    ZyStateGraph read;
    read.SetUMLGraphObj(stored.object.get());
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetNameHeight(), 44);
    EXPECT_EQ(BoxOf(read), (Box{0, 0, 200, 100}));

    Record<ZySwimlane> lane;
    ZyStateGraph wrong;
    wrong.SetUMLGraphObj(lane.object.get());
    EXPECT_EQ(wrong.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(wrong.GenerateGraphFromUMLGraphObj(), 0);
    // Both refusals leave the state at its initial box, so nothing was copied from the swimlane's
    // record.
    EXPECT_EQ(BoxOf(wrong), (Box{0, 0, 120, 60}));
}

TEST(ZyStateGraph, DragEchoTwiceRestoresTheImage)
{
    QImage image = graphtest::NoisyImage();
    // The copy keeps the old pixels, since QImage separates shared data when one of the two is
    // written to.
    const QImage before = image;
    ZyStateGraph state(P(30, 30));
    state.SetOffsetPoint(P(10, 10));
    {
        // The context lives in its own block, so that it is gone before the image is compared and
        // the next context opens on it.
        ZyPainterDrawContext dc(&image);
        state.DrawCtrlLine(&dc, true);
    }
    // Shows that the first echo really drew something; otherwise the final comparison would hold
    // even if both calls did nothing.
    EXPECT_NE(image, before);
    {
        ZyPainterDrawContext dc(&image);
        state.DrawCtrlLine(&dc, false);
    }
    EXPECT_EQ(image, before);
}
