/*
 * Checks the object box that object, sequence and collaboration diagrams share: its size, handles
 * and lifeline, the drags and moves it refuses, its drawing, and its storage in a model record. A
 * typical geometry test picks a diagram type, generates the control points, drags one by its index
 * and reads the box back. The diagram type decides what index 8 means: the name divider on an
 * object diagram, the lifeline's end on a sequence diagram, and no handle at all on a
 * collaboration diagram. Drawing tests compare the text of the calls gathered by a recording
 * context. Bars, markers, messages and connectors are locals of the tests, attached by pointer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "SequenceTestSupport.h"
#include "ZyActivationGraph.h"
#include "ZyActor.h"
#include "ZyAttribute.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyRecordingDrawContext.h"

using graphtest::P;
using graphtest::RecordingConnector;
using sequencetest::BoundMessage;
using sequencetest::BoundObject;

namespace
{
// GetBox fills an out parameter; returning the rectangle by value lets a test compare a whole box
// in one expectation, whatever kind of graph it belongs to.
ZyDrawRect BoxOf(ZyDrawRoot& graph)
{
    ZyDrawRect box;
    graph.GetBox(&box);
    return box;
}

// The object of the worked example: (100, 40), 80 x 60 on a sequence
// diagram, lifeline from 100 to 400.
ZyObjectGraph SequenceObject(const P& start = P(100, 40))
{
    // The type has to be set before the control points are generated, because both their number
    // and the place of the ninth one depend on it.
    ZyObjectGraph object(start);
    object.SetDiagramType(SequenceDiagramCode);
    object.GenerateCtrlPoint();
    return object;
}

// Matches the whole text of a call, so a coordinate that is off by one counts as missing. Neither
// the order of the calls nor how often one occurs is looked at.
bool HasCall(const ZyRecordingDrawContext& dc, const std::string& call)
{
    return std::find(dc.Calls().begin(), dc.Calls().end(), call) != dc.Calls().end();
}
} // namespace

// A new graph already reports the object diagram as its type, yet its size is still 80 x 60. The
// 30 pixels of the name compartment are added only when SetDiagramType is called, as the next test
// shows.
TEST(ZyObjectGraph, InitialState)
{
    ZyObjectGraph object;
    EXPECT_EQ(object.GetType(), GraphTypeObject);
    EXPECT_EQ(object.GetSize(), ZyDrawSize(80, 60));
    EXPECT_EQ(object.GetNameHeight(), 30);
    EXPECT_EQ(object.GetLifeLineLength(), 300);
    EXPECT_EQ(object.GetDiagramType(), ObjectDiagramCode);
    EXPECT_EQ(object.GetDestructionMarkerGraph(), nullptr);
    object.GenerateCtrlPoint();
    EXPECT_EQ(object.GetCtrlPointCount(), 9);
    EXPECT_EQ(ZyObjectGraph(P(3, 4)).GetStartPoint(), P(3, 4));
}

TEST(ZyObjectGraph, DiagramTypeDecidesSizeAndHandles)
{
    // The ninth handle sits at half the width, x 40. Its y is the name height, 30, on an object
    // diagram, and the box height plus the lifeline, 60 + 300 = 360, on a sequence diagram. The
    // last row has no ninth handle, so its point is never compared.
    const struct
    {
        int diagramType;
        ZyDrawSize size;
        int handles;
        P handle8;
    } cases[] = {
        // The name compartment is added on top of the box on object diagrams.
        {ObjectDiagramCode, {80, 90}, 9, P(40, 30)},
        {SequenceDiagramCode, {80, 60}, 9, P(40, 360)},
        {CollaboratoryDiagramCode, {80, 60}, 8, P()},
    };
    for (const auto& c : cases)
    {
        ZyObjectGraph object(P(0, 0));
        object.SetDiagramType(c.diagramType);
        object.GenerateCtrlPoint();
        EXPECT_EQ(object.GetSize(), c.size) << c.diagramType;
        // An assertion and not an expectation, because index 8 is read just below and would lie
        // outside a shorter list.
        ASSERT_EQ(object.GetCtrlPointCount(), c.handles) << c.diagramType;
        if (c.handles == 9)
        {
            EXPECT_EQ(object.GetCtrlPoints()[8], c.handle8) << c.diagramType;
        }
    }
}

// Adding the compartment must be idempotent: the second call with the same type leaves 60 + 30 =
// 90 and does not go on to 120.
TEST(ZyObjectGraph, NameCompartmentIsAddedOnce)
{
    ZyObjectGraph object;
    object.SetDiagramType(ObjectDiagramCode);
    object.SetDiagramType(ObjectDiagramCode);
    EXPECT_EQ(object.GetSize(), ZyDrawSize(80, 90));

    // A graph read from a file already has the compartment in its stored
    // size: reopening the diagram must not grow it.
    ZyObject element("o", nullptr);
    ZyGraphObject record(nullptr, &element);
    record.m_iWidth = 80;
    record.m_iHeight = 90;
    // Slot 1 of the layer heights carries the name height; slot 0 carries the lifeline length, as
    // BindingToTheModel checks.
    record.m_iHeightLayer[1] = 30;
    // Each cycle reads what the one before it saved, so an error would add up: 30 pixels gained
    // per reopening would leave 180 after three cycles instead of 90.
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        ZyObjectGraph reopened;
        reopened.SetUMLGraphObj(&record);
        ASSERT_EQ(reopened.ReadFromUMLGraphObj(), 1);
        reopened.SetDiagramType(ObjectDiagramCode);
        ASSERT_EQ(reopened.SaveToUMLGraphObj(), 1);
    }
    EXPECT_EQ(record.m_iHeight, 90);
}

TEST(ZyObjectGraph, LifelineGeometry)
{
    // The expected values follow from the box: the axis is 100 + 80 / 2 = 140, the lifeline's top
    // is the box's bottom edge 40 + 60 = 100, and its end is 100 + 300 = 400. GetBox covers the
    // box alone, without the lifeline.
    ZyObjectGraph object = SequenceObject();
    EXPECT_EQ(object.GetAxisOfXOfLifeLine(), 140);
    EXPECT_EQ(object.GetTopOfLifeLine(), 100);
    EXPECT_EQ(object.GetBottomOfLifeLine(), 400);
    EXPECT_EQ(object.GetCtrlPoints()[8], P(140, 400));
    EXPECT_EQ(BoxOf(object), ZyDrawRect(100, 40, 180, 100));
    // The lifeline is picked down to its end; beside it nothing is.
    EXPECT_EQ(object.Pick(P(148, 400), 0.0), 1);
    EXPECT_EQ(object.Pick(P(149, 300), 0.0), 0);

    // Setting the bottom changes only the length, 500 - 100 = 400. Setting the top moves the whole
    // box instead, to y 200 - 60 = 140, and keeps that length.
    object.SetBottomOfLifeLine(500);
    EXPECT_EQ(object.GetLifeLineLength(), 400);
    object.SetTopOfLifeLine(200);
    EXPECT_EQ(object.GetStartPoint(), P(100, 140));
    EXPECT_EQ(object.GetLifeLineLength(), 400);
}

TEST(ZyObjectGraph, DividerStaysInsideTheBox)
{
    // The divider starts at 30 in a box 90 high, and the new name height is 30 + dy. It has to
    // stay strictly between 0 and 90: 30 + 59 = 89 is taken, while 30 + 60 = 90 is refused and
    // leaves the old 30. The box itself keeps its size in each case.
    const struct
    {
        int dy;
        int nameHeight;
    } cases[] = {
        {59, 89},  // one pixel above the bottom edge
        {60, 30},  // onto the bottom edge: refused
        {-29, 1},  // one pixel below the top edge
        {-30, 30}, // onto the top edge: refused
    };
    for (const auto& c : cases)
    {
        ZyObjectGraph object(P(0, 0));
        object.SetDiagramType(ObjectDiagramCode);
        object.GenerateCtrlPoint();
        object.ChangeSize(8, P(40, 30 + c.dy));
        EXPECT_EQ(object.GetNameHeight(), c.nameHeight) << c.dy;
        EXPECT_EQ(object.GetSize(), ZyDrawSize(80, 90)) << c.dy;
    }
}

TEST(ZyObjectGraph, SequenceResize)
{
    // The bar's lower end, 260, is the limit for dragging the lifeline's end upwards.
    ZyActivationGraph bar(P(0, 200), P(20, 260), 0);
    // Handles on the bottom edge are refused whole, even the sideways part of a corner drag, since
    // the lifeline hangs from that edge. The top-right corner may move, and the length stays 300.
    // The lifeline's end may reach the lowest bar, 260 - 100 = 160, but one pixel higher is
    // refused. With a marker the end is held at the marker, 390 - 100 = 290, and the drag changes
    // nothing.
    const struct
    {
        const char* what;
        int index;
        P to;
        bool withMarker;
        ZyDrawRect box;
        int lifeLine;
    } cases[] = {
        {"bottom edge", 4, P(200, 130), false, {100, 40, 180, 100}, 300},
        {"bottom middle", 5, P(140, 130), false, {100, 40, 180, 100}, 300},
        {"bottom-left", 6, P(90, 130), false, {100, 40, 180, 100}, 300},
        {"top-right", 2, P(200, 30), false, {100, 30, 200, 100}, 300},
        {"lifeline end above the lowest bar", 8, P(140, 259), false, {100, 40, 180, 100}, 300},
        {"lifeline end onto the lowest bar", 8, P(140, 260), false, {100, 40, 180, 100}, 160},
        {"lifeline end down", 8, P(140, 450), false, {100, 40, 180, 100}, 350},
        {"lifeline end with a marker", 8, P(140, 450), true, {100, 40, 180, 100}, 290},
    };
    for (const auto& c : cases)
    {
        ZyObjectGraph object = SequenceObject();
        object.InsertActivation(&bar);
        ZyDestructionMarkerGraph marker(P(0, 390), P(), 0);
        if (c.withMarker)
            object.AddDestructionMarker(&marker);
        // The control points are generated again because adding the marker pulls the lifeline's
        // end from 400 up to 390, which leaves the handles made by SequenceObject out of date.
        object.GenerateCtrlPoint();
        object.ChangeSize(c.index, c.to);
        EXPECT_EQ(BoxOf(object), c.box) << c.what;
        EXPECT_EQ(object.GetLifeLineLength(), c.lifeLine) << c.what;
    }
}

// A typed size on a sequence diagram: the bottom edge, where the lifeline
// hangs, stays with everything along the lifeline; the box grows by its top
// and right edges and the lifeline, its bars and its marker follow the box's
// middle. A size turned inside out is refused.
TEST(ZyObjectGraph, SequenceSizeKeepsTheLifelineTopAndMovesItsAxis)
{
    BoundObject a("a", P(100, 40), SequenceDiagramCode);
    BoundObject b("b", P(300, 40), SequenceDiagramCode);
    BoundMessage sent("go", &a.graph, &b.graph, SequenceDiagramCode);
    sent.graph.SetPosInLifeLine(50);
    ZyActivationGraph bar(P(0, 200), P(20, 260), 0);
    ZyDestructionMarkerGraph marker(P(0, 390), P(), 0);
    a.graph.InsertActivation(&bar);
    a.graph.AddDestructionMarker(&marker);

    // The height grows by 40 while the bottom stays at 100, so the top goes from 40 to 0. The left
    // edge stays at 100 and the right one becomes 100 + 140 = 240, which puts the axis at 100 + 70
    // = 170. The bar, 20 wide, is centred there and spans 160 to 180, its y unchanged.
    a.graph.SetSize(ZyDrawSize(140, 100));
    EXPECT_EQ(BoxOf(a.graph), ZyDrawRect(100, 0, 240, 100));
    EXPECT_EQ(a.graph.GetTopOfLifeLine(), 100);
    EXPECT_EQ(a.graph.GetBottomOfLifeLine(), 390);
    EXPECT_EQ(a.graph.GetAxisOfXOfLifeLine(), 170);
    EXPECT_EQ(BoxOf(bar), ZyDrawRect(160, 200, 180, 260));
    ZyRecordingDrawContext dc;
    marker.Draw(&dc, DrawModeNormal, 0);
    const ZyDrawRect cross = BoxOf(marker);
    // Comparing the middle of the cross and not its edges keeps the marker's own size out of the
    // check.
    EXPECT_EQ((cross.left + cross.right) / 2, 170);
    EXPECT_EQ(marker.GetAxisOfY(), 390);
    // The message still starts 50 below the lifeline's top, now at the new axis.
    sent.graph.Draw(&dc, DrawModeNormal, 0);
    sent.graph.GenerateCtrlPoint();
    EXPECT_EQ(sent.graph.GetCtrlPoints().front(), P(170, 150));

    // One size has no width and the other a negative height. Both leave the box exactly as the
    // accepted size above made it, so nothing is applied in part.
    for (const ZyDrawSize refused : {ZyDrawSize(0, 60), ZyDrawSize(80, -20)})
    {
        a.graph.SetSize(refused);
        EXPECT_EQ(BoxOf(a.graph), ZyDrawRect(100, 0, 240, 100));
    }
}

TEST(ZyObjectGraph, ResizeClipsConnectorAndLinkEnds)
{
    ZyObjectGraph object(P(0, 0));
    object.SetDiagramType(CollaboratoryDiagramCode);
    ZyObjectGraph other(P(300, 0));
    other.SetDiagramType(CollaboratoryDiagramCode);
    object.GenerateCtrlPoint();
    other.GenerateCtrlPoint();
    ZyObjectLinkGraph link(0);
    link.SetCtrlPoints({P(80, 30), P(300, 30)});
    link.SetBaseObj(&object);
    link.SetDesObj(&other);
    // The link is handed to the object explicitly, whereas the connector below is attached by
    // SetBaseObj alone. Both kinds of attachment have to follow a resize.
    ASSERT_EQ(object.AddObjectLink(&link), 1);
    RecordingConnector connector;
    connector.SetCtrlPoints({P(40, 60), P(40, 200)});
    connector.SetBaseObj(&object);

    // The right edge 20 px out: the link's end follows and stays on it; the
    // connector's end keeps its place halfway along the bottom and is clipped.
    object.ChangeSize(3, P(100, 40));
    // Handle 3 is the middle of the right edge, so only the x of the drag counts and the height
    // stays 60. The connector sat at 40 of 80 along the bottom, which becomes 50 of 100.
    EXPECT_EQ(object.GetSize(), ZyDrawSize(100, 60));
    EXPECT_EQ(link.GetCtrlPoints().front(), P(100, 30));
    EXPECT_EQ(connector.GetCtrlPoints().front(), P(50, 60));
    // The argument 1 names the connector's first end, the one tied to its base object. Exactly one
    // clipping call is expected for the drag.
    EXPECT_EQ(connector.calls, std::vector<std::string>{"Adjust(1)"});
    // Resizing by hand switches automatic fitting off, so the size the user chose is kept.
    EXPECT_EQ(object.GetAutoAdjust(), 0);
    connector.SetBaseObj(nullptr);
}

TEST(ZyObjectGraph, MoveIsRefusedWhenAMessageWouldLeaveALifeline)
{
    BoundObject a("a", P(100, 40), SequenceDiagramCode);
    BoundObject b("b", P(300, 40), SequenceDiagramCode);
    BoundMessage sent("go", &a.graph, &b.graph, SequenceDiagramCode);
    sent.graph.SetPosInLifeLine(50);
    ZyActivationGraph bar(P(0, 200), P(20, 260), 0);
    ZyDestructionMarkerGraph marker(P(0, 390), P(), 0);
    a.graph.InsertActivation(&bar);
    a.graph.AddDestructionMarker(&marker);
    RecordingConnector connector;
    connector.SetCtrlPoints({P(140, 100), P(140, 500)});
    connector.SetBaseObj(&a.graph);

    // The sent message would sit at 410, below the receiver's lifeline end 400.
    a.graph.Move(P(0, 0), P(5, 251));
    // A refused move is refused as a whole: the 5 pixels sideways are dropped too, and the bar,
    // the marker and the connector's end stay where they were.
    EXPECT_EQ(a.graph.GetStartPoint(), P(100, 40));
    EXPECT_EQ(bar.GetTopOfY(), 200);
    EXPECT_EQ(marker.GetAxisOfY(), 390);
    EXPECT_EQ(connector.GetCtrlPoints().front(), P(140, 100));

    // Moving by 250 puts the lifeline's top at 350 and the sent message at 350 + 50 = 400, exactly
    // the end of the receiver's lifeline, so the limit itself is allowed. One pixel more would
    // give 401. Everything attached takes the same offset: the bar goes from 200 to 450, the
    // marker from 390 to 640, and the connector's end from (140, 100) to (145, 350).
    a.graph.Move(P(0, 0), P(5, 250));
    EXPECT_EQ(a.graph.GetStartPoint(), P(105, 290));
    EXPECT_EQ(bar.GetTopOfY(), 450);
    EXPECT_EQ(bar.GetBottomOfY(), 510);
    EXPECT_EQ(marker.GetAxisOfY(), 640);
    EXPECT_EQ(connector.GetCtrlPoints().front(), P(145, 350));

    connector.SetBaseObj(nullptr);
}

TEST(ZyObjectGraph, MoveKeepsReceivedMessagesOnTheLifeline)
{
    BoundObject receiver("r", P(100, 40), SequenceDiagramCode);
    BoundObject sender("s", P(300, 40), SequenceDiagramCode);
    BoundMessage message("m", &sender.graph, &receiver.graph, SequenceDiagramCode);
    // The offset counts from the sender's lifeline top, 100 + 50 = 150. Moving the receiver
    // therefore does not carry the message along; the move is bounded by it, and a top at exactly
    // 150 is still accepted.
    message.graph.SetPosInLifeLine(50);
    // The message lies at 150; the receiver's lifeline would start at 151.
    receiver.graph.Move(P(0, 0), P(0, 51));
    EXPECT_EQ(receiver.graph.GetStartPoint(), P(100, 40));
    receiver.graph.Move(P(0, 0), P(0, 50));
    EXPECT_EQ(receiver.graph.GetStartPoint(), P(100, 90));
    // Off a sequence diagram messages bound nothing.
    BoundObject free("f", P(100, 40), CollaboratoryDiagramCode);
    BoundMessage far("far", &sender.graph, &free.graph, CollaboratoryDiagramCode);
    far.graph.SetPosInLifeLine(50);
    // On a sequence diagram this shift would put the lifeline's top at 600, far below a message at
    // 150, and would be refused. On a collaboration diagram it goes through: 40 + 500 = 540.
    free.graph.Move(P(0, 0), P(0, 500));
    EXPECT_EQ(free.graph.GetStartPoint(), P(100, 540));
}

TEST(ZyObjectGraph, PossibleBottomIsTheLowestBarOrMessageEnd)
{
    BoundObject a("a", P(100, 40), SequenceDiagramCode);
    BoundObject b("b", P(300, 60), SequenceDiagramCode);
    // With no bar and no message the answer is the top of the lifeline, 40 + 60 = 100.
    EXPECT_EQ(a.graph.GetPossibleBottom(), 100);
    ZyActivationGraph bar(P(0, 200), P(20, 260), 0);
    a.graph.InsertActivation(&bar);
    EXPECT_EQ(a.graph.GetPossibleBottom(), 260);
    BoundMessage self("self", &a.graph, &a.graph, SequenceDiagramCode);
    // A message to itself reaches down by its own height as well: 100 + 180 + 100 = 380, which is
    // lower than the bar's 260.
    self.graph.SetPosInLifeLine(180);
    self.graph.SetHeight(100);
    EXPECT_EQ(a.graph.GetPossibleBottom(), 380);
    // A received message lies P below its sender's top (120 here), not below
    // the receiver's.
    BoundMessage received("in", &b.graph, &a.graph, SequenceDiagramCode);
    received.graph.SetPosInLifeLine(300);
    EXPECT_EQ(a.graph.GetPossibleBottom(), 420);
    // Given a bar or a message, the function answers 400, which is this object's own lifeline end,
    // although a message lies at 420. The cast picks the overload, since a bare nullptr would fit
    // either pointer type.
    EXPECT_EQ(a.graph.GetPossibleBottom(&bar), 400);
    EXPECT_EQ(a.graph.GetPossibleBottom(static_cast<ZyMessageGraph*>(nullptr)), 400);
}

TEST(ZyObjectGraph, BarsAndMarker)
{
    ZyObjectGraph object = SequenceObject();
    ZyActivationGraph first(P(0, 200), P(20, 260), 0);
    ZyActivationGraph second(P(0, 250), P(20, 300), 0);
    // Inserting the same bar twice or a null pointer is refused with 0 and leaves the list alone,
    // which is why two bars are counted further down.
    EXPECT_EQ(object.InsertActivation(&first), 1);
    EXPECT_EQ(object.InsertActivation(&first), 0);
    EXPECT_EQ(object.InsertActivation(nullptr), 0);
    EXPECT_EQ(object.InsertActivation(&second), 1);
    EXPECT_EQ(first.GetObjectGraph(), &object);
    // Inserting centres the bar on the lifeline at axis 140.
    EXPECT_EQ(BoxOf(first), ZyDrawRect(130, 200, 150, 260));
    // The bars overlap from 250 to 260. There the first one is returned; it was inserted earlier
    // and also starts higher. At 261, one pixel below its end, only the second is left, and 301 is
    // past both.
    EXPECT_EQ(object.GetActivationGraphInAPos(250), &first);
    EXPECT_EQ(object.GetActivationGraphInAPos(261), &second);
    EXPECT_EQ(object.GetActivationGraphInAPos(301), nullptr);
    EXPECT_EQ(object.GetAllActivationGraphs().size(), 2u);
    object.RemoveActivation(&first);
    EXPECT_EQ(object.GetActivationGraphInAPos(250), &second);

    ZyDestructionMarkerGraph marker(P(0, 350), P(), 0);
    ZyDestructionMarkerGraph another(P(0, 380), P(), 0);
    // A marker fixes the lifeline's end at its own y, here 350 instead of 400. An object holds one
    // marker at most, so a second one is refused and the first stays in place.
    EXPECT_EQ(object.AddDestructionMarker(&marker), 1);
    EXPECT_EQ(object.GetBottomOfLifeLine(), 350);
    EXPECT_EQ(marker.GetObjectGraph(), &object);
    EXPECT_EQ(object.AddDestructionMarker(&another), 0);
    EXPECT_EQ(object.GetDestructionMarkerGraph(), &marker);
    // The marker's drag is passed on to the object, and the lifeline's end follows: 350 - 20 =
    // 330.
    object.PassiveMoveByDMGraph(P(0, 0), P(0, -20));
    EXPECT_EQ(object.GetBottomOfLifeLine(), 330);
    object.RemoveDestructionMarker();
    EXPECT_EQ(object.GetDestructionMarkerGraph(), nullptr);
    EXPECT_EQ(object.AddSelfMessage(nullptr), 0);
}

TEST(ZyObjectGraph, BindingToTheModel)
{
    ZyObjectGraph object(P(10, 20));
    object.SetDiagramType(ObjectDiagramCode);
    ASSERT_EQ(object.GenerateUMLGraphObj(), 1);
    ZyGraphObject* record = object.GetUMLGraphObj();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(dynamic_cast<ZyObject*>(record->GetObject()), nullptr);
    // Generating is refused once a record is bound; a second one would replace the first.
    EXPECT_EQ(object.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(record->m_iType, GraphTypeObject);
    EXPECT_EQ(record->m_iHeight, 90);
    EXPECT_EQ(record->m_iHeightLayer[0], 300);
    EXPECT_EQ(record->m_iHeightLayer[1], 30);

    // No diagram type is set on this graph, so the size of 80 x 90 can only have come from the
    // record.
    ZyObjectGraph reread;
    reread.SetUMLGraphObj(record);
    ASSERT_EQ(reread.GenerateGraphFromUMLGraphObj(), 1);
    EXPECT_EQ(reread.GetStartPoint(), P(10, 20));
    EXPECT_EQ(reread.GetSize(), ZyDrawSize(80, 90));
    EXPECT_EQ(reread.GetNameHeight(), 30);

    // Released last, because both graphs were given this record and the checks above still read
    // through them.
    sequencetest::FreeGenerated(record);
}

TEST(ZyObjectGraph, ReadRefusesAnotherKindOfElement)
{
    ZyActor actor("a", nullptr);
    ZyGraphObject record(nullptr, &actor);
    // An odd width makes a partial read visible: had anything been copied before the refusal, the
    // size would no longer be 80 x 60. The test covers three refusals: no record, a record of
    // another kind of element, and a record without an element.
    record.m_iWidth = 5;
    ZyObjectGraph object;
    EXPECT_EQ(object.ReadFromUMLGraphObj(), 0);
    object.SetUMLGraphObj(&record);
    EXPECT_EQ(object.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(object.GenerateGraphFromUMLGraphObj(), 0);
    EXPECT_EQ(object.GetSize(), ZyDrawSize(80, 60));
    ZyGraphObject empty;
    object.SetUMLGraphObj(&empty);
    EXPECT_EQ(object.ReadFromUMLGraphObj(), 0);
}

TEST(ZyObjectGraph, DrawsAnObjectDiagramBox)
{
    BoundObject o("o", P(10, 20), ObjectDiagramCode);
    o.element.SetMultiple(1);
    auto* qualified = new ZyAttribute("a::b::c");
    qualified->SetInitialValue("1");
    auto* plain = new ZyAttribute("x");
    plain->SetInitialValue("2");
    o.element.AddAttribute(qualified);
    o.element.AddAttribute(plain);
    o.graph.SetSize(ZyDrawSize(120, 100));
    o.graph.SetHollow(1);
    ZyRecordingDrawContext dc;
    const ZyDrawState before = dc.GetState();
    o.graph.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(dc.GetState(), before);

    // A multiple object shows a second box 5 pixels right and down. It is drawn first, so that the
    // front box covers most of it.
    const std::vector<std::string> boxes = dc.CallsNamed({"Rectangle"});
    EXPECT_EQ(boxes, (std::vector<std::string>{"Rectangle(15,25,135,125)", "Rectangle(10,20,130,120)"}));
    // Hollow or not, the box is filled.
    const std::vector<std::string> brushes = dc.CallsNamed({"SelectBrush"});
    ASSERT_FALSE(brushes.empty());
    // Searching backwards from position 0 tests only the start of the text, so npos means that the
    // last brush call does not begin that way.
    EXPECT_EQ(brushes.back().rfind("SelectBrush(2,", 0), std::string::npos);
    // The name's line, drawn with the two-pixel pen, ends on the box's sides.
    ASSERT_EQ(o.graph.GetLineWidth(), 2);
    EXPECT_TRUE(HasCall(dc, "MoveTo(11,50)"));
    EXPECT_TRUE(HasCall(dc, "LineTo(128,50)"));
    const std::vector<std::string> texts = dc.CallsNamed({"DrawText"});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("DrawText(\"o\",", 0), 0u);
    // The values start 12 pixels inside the box and 12 below the divider at 20 + 30 = 50, hence x
    // 22 and y 62, with 16 pixels per line. Of a qualified name the last two parts are shown, so
    // a::b::c becomes b::c.
    EXPECT_EQ(texts[1], "DrawText(\"b::c = 1\",22,62,118,78,0x00000000)");
    EXPECT_EQ(texts[2], "DrawText(\"x = 2\",22,78,118,94,0x00000000)");
    // The name is drawn in an underlined copy of the font.
    const std::vector<std::string> fonts = dc.CallsNamed({"SelectFont", "DrawText"});
    const auto name = std::find(fonts.begin(), fonts.end(), texts[0]);
    // The step back to the entry before the name is valid only if the name is not the first one.
    // As the list holds only font and text calls, that entry is the font the name is drawn with.
    ASSERT_NE(name, fonts.begin());
    EXPECT_NE((name - 1)->find(",underline"), std::string::npos);
}

TEST(ZyObjectGraph, StereotypeAloneWhenOnlyOneLineFits)
{
    // A line takes 16 pixels, so a box 20 high holds one line but not two, and the stereotype wins
    // over the name.
    const struct
    {
        int height;
        std::vector<std::string> texts;
    } cases[] = {
        {20, {"<<st>>"}},
        {60, {"<<st>>", "o"}},
    };
    for (const auto& c : cases)
    {
        BoundObject o("o", P(0, 0), SequenceDiagramCode);
        o.element.SetStereoType("st");
        o.graph.SetDiagramType(CollaboratoryDiagramCode);
        o.graph.SetSize(ZyDrawSize(80, c.height));
        ZyRecordingDrawContext dc;
        o.graph.Draw(&dc, DrawModeNormal, 0);
        std::vector<std::string> texts;
        // The text of a call begins after the ten characters up to and including the opening
        // quote; it is cut at the next quote, which drops the coordinates.
        for (const std::string& call : dc.CallsNamed({"DrawText"}))
            texts.push_back(call.substr(10, call.find('"', 10) - 10));
        EXPECT_EQ(texts, c.texts) << c.height;
    }
}

TEST(ZyObjectGraph, DrawsTheLifelineDottedInEveryMode)
{
    ZyObjectGraph object = SequenceObject();
    object.SetColor(0x000000FF);
    // The offset equals the object's start point and is subtracted when drawing, so the box lands
    // on (0, 0), the axis on 140 - 100 = 40 and the lifeline's end on 400 - 40 = 360.
    object.SetOffsetPoint(P(100, 40));
    ZyRecordingDrawContext dc;
    object.Draw(&dc, DrawModeRed, UseOffsetScrolled);
    EXPECT_TRUE(HasCall(dc, "Rectangle(0,0,80,60)"));
    EXPECT_TRUE(HasCall(dc, "SelectPen(2,1,0x000000FF)"));
    EXPECT_TRUE(HasCall(dc, "MoveTo(40,60)"));
    EXPECT_TRUE(HasCall(dc, "LineTo(40,360)"));
    // Unbound: no text.
    EXPECT_TRUE(dc.CallsNamed({"DrawText"}).empty());

    ZyRecordingDrawContext echo;
    object.DrawCtrlLine(&echo, false);
    EXPECT_EQ(echo.CallsNamed({"Rectangle", "MoveTo", "LineTo"}),
              (std::vector<std::string>{"Rectangle(0,0,80,60)", "MoveTo(40,60)", "LineTo(40,360)"}));
}

TEST(ZyObjectGraph, SampleBoxIsCentredWhereItFits)
{
    // The sample keeps its size of 80 x 60 and gets half the spare room on each side: (200 - 80) /
    // 2 = 60 and (100 - 60) / 2 = 20. In an area that is too small it starts at 0, not at a
    // negative offset such as (50 - 80) / 2 = -15.
    const struct
    {
        ZyDrawSize area;
        std::string box;
    } cases[] = {
        {{200, 100}, "Rectangle(60,20,140,80)"},
        {{50, 40}, "Rectangle(0,0,80,60)"},
    };
    for (const auto& c : cases)
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        ZyObjectGraph::DrawSample(&dc, c.area);
        EXPECT_EQ(dc.CallsNamed({"Rectangle"}), std::vector<std::string>{c.box});
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyObjectGraph, CopyHasNoBarsAndKeepsTheCompartment)
{
    ZyObjectGraph object = SequenceObject();
    ZyActivationGraph bar(0);
    object.InsertActivation(&bar);
    object.SetDiagramType(ObjectDiagramCode);
    ZyDrawRoot* copy = object.Copy();
    auto* copied = dynamic_cast<ZyObjectGraph*>(copy);
    ASSERT_NE(copied, nullptr);
    // The copy shares neither the bar nor the model record with the original.
    EXPECT_TRUE(copied->GetAllActivationGraphs().empty());
    EXPECT_EQ(copied->GetUMLGraphObj(), nullptr);
    // The copy must also remember that its compartment is already included; otherwise this call
    // would make it 120 high.
    copied->SetDiagramType(ObjectDiagramCode);
    EXPECT_EQ(copied->GetSize(), ZyDrawSize(80, 90));
    copy->ZyRelease();
}

TEST(ZyObjectGraph, ZeroSizeBoxStaysDefined)
{
    BoundObject o("o", P(10, 10), CollaboratoryDiagramCode);
    o.element.SetStereoType("st");
    ZyGraphObject& record = o.record;
    // The size of zero comes in through the record, the way a stored graph would bring it.
    record.m_StartPoint = ZyPoint(10, 10);
    record.m_iWidth = 0;
    record.m_iHeight = 0;
    ASSERT_EQ(o.graph.ReadFromUMLGraphObj(), 1);
    ZyRecordingDrawContext dc;
    o.graph.Draw(&dc, DrawModeNormal, 0);
    EXPECT_TRUE(dc.CallsNamed({"DrawText"}).empty()) << "no room for any text";
    EXPECT_EQ(o.graph.Pick(P(10, 10), 0.0), 1);
    o.graph.GenerateCtrlPoint();
    // Even without any extent the corner can be dragged: from (10, 10) to (30, 25) gives 20 x 15.
    o.graph.ChangeSize(4, P(30, 25));
    EXPECT_EQ(o.graph.GetSize(), ZyDrawSize(20, 15));
}

TEST(ZyObjectGraph, AdjustToTextFitsTheNameAndTheValues)
{
    // Measured by a context that estimates 8 pixels a character, 16 a line.
    const struct
    {
        const char* name;
        int diagramType;
        ZyDrawSize size;
        int nameHeight;
        P start;
    } cases[] = {
        // "fullName = Ann Smith" (20 characters) inside the values' 10 + 2 px on each side;
        // the name line takes 16 + 4, each value line 16, and 24 more below the divider.
        {"ce", ObjectDiagramCode, {8 * 20 + 24, 20 + 2 * 16 + 24}, 20, P(10, 20)},
        // A name wider than the values.
        {"customerEntityOfTheShop", ObjectDiagramCode, {8 * 23 + 4, 20 + 2 * 16 + 24}, 20, P(10, 20)},
        // No values shown: the name line alone, in a box never smaller than a new one (80 x 60).
        {"customerEntityOfTheShop", CollaboratoryDiagramCode, {8 * 23 + 4, 60}, 30, P(10, 20)},
        {"b", CollaboratoryDiagramCode, {80, 60}, 30, P(10, 20)},
        // The lifeline hangs from the box's bottom edge, which stays at 80.
        {"customerEntityOfTheShop", SequenceDiagramCode, {8 * 23 + 4, 60}, 30, P(10, 20)},
        {"b", SequenceDiagramCode, {80, 60}, 30, P(10, 20)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.diagramType));
        BoundObject o(c.name, P(10, 20), c.diagramType);
        auto* fullName = new ZyAttribute("fullName");
        fullName->SetInitialValue("Ann Smith");
        auto* age = new ZyAttribute("age");
        age->SetInitialValue("42");
        o.element.AddAttribute(fullName);
        o.element.AddAttribute(age);
        // Fitting is switched off first, so that the 1 expected below shows that the explicit call
        // turned it on.
        o.graph.SetAutoAdjust(0);

        ZyRecordingDrawContext dc;
        o.graph.AutoAdjustMeasuredBy(dc);
        EXPECT_EQ(o.graph.GetSize(), c.size);
        EXPECT_EQ(o.graph.GetNameHeight(), c.nameHeight);
        EXPECT_EQ(o.graph.GetStartPoint(), c.start);
        EXPECT_EQ(o.graph.GetAutoAdjust(), 1);

        // Drawing never fits an object by itself: renamed, it keeps the size it was given.
        o.element.SetName(std::string(40, 'n'));
        o.graph.Draw(&dc, DrawModeNormal, 0);
        // A fit to the new name would have needed 8 * 40 + 4 = 324 pixels, so an unchanged size
        // proves that Draw left the box alone, although automatic fitting is on.
        EXPECT_EQ(o.graph.GetSize(), c.size);
    }
}
