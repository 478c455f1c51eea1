// Mouse events through the real view widget: creating classes, connectors
// and messages in the model, telling the tree, moving, context menus,
// properties, and a linked library's diagram refusing edits.

#include <algorithm>

#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "DiagramToolMode.h"
#include "DiagramViewFixture.h"
#include "SequenceDiagram.h"
#include "UseCaseDiagram.h"
#include "ViewMouse.h"
#include "ZyCreateCmd.h"
#include "ZyDrawRect.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyRelation.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObject.h"

using namespace viewtest;

namespace {

// The centre of a graph's box, in window pixels at 100 % without scrolling.
QPoint CentreOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// Goes from the graph to its record on the diagram and on to the model element. The record is not
// checked, so the graph must have one.
ZyObjectRoot* ElementOf(ZyDrawRoot* graph)
{
    return graph->GetUMLGraphObj()->GetObject();
}

// The enabled state of every command of a shown menu, submenus included.
struct MenuCapture
{
    // Called in place of showing the menu. Pass it with std::ref: the presenter would otherwise
    // hold a copy, and the test's own object would stay empty.
    void operator()(QMenu& menu, const QPoint&)
    {
        shown = true;
        Collect(menu);
    }
    // Descends into submenus and records their entries, not the entry that opens them. Results are
    // keyed by the command id in the action's data, so two actions with one id would count once.
    void Collect(QMenu& menu)
    {
        for (QAction* action : menu.actions()) {
            if (action->menu())
                Collect(*action->menu());
            else if (!action->isSeparator())
                enabled[action->data().toInt()] = action->isEnabled();
        }
    }
    // Tells a menu that never came from one without entries.
    bool shown = false;
    std::map<int, bool> enabled;
};

// Two classes made with the class tool; the tool is still pending.
std::pair<ZyDrawRoot*, ZyDrawRoot*> TwoClasses(ViewHarness& h)
{
    // Needs an empty diagram: the results are read as the first and second graph, in the order of
    // the clicks.
    h.view->SelectToolMode(ToolModeClass);
    Click(*h.view, QPoint(40, 40));
    Click(*h.view, QPoint(340, 40));
    return {h.view->Graphs().at(0).graph, h.view->Graphs().at(1).graph};
}

} // namespace

TEST(DiagramViewMouseTest, ClassToolCreatesClassesInTheModelAndTellsTheTree)
{
    ViewHarness h;
    ClassDiagram* diagram = h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    ASSERT_EQ(diagram->m_listGraphObject.size(), 2u);
    // The record on the diagram and the one the graph points to must be the same object, or later
    // moves would be saved elsewhere.
    EXPECT_EQ(diagram->m_listGraphObject.front(), first->GetUMLGraphObj());
    // The tool stays for the next class.
    EXPECT_EQ(h.view->GetToolMode(), ToolModeClass);
    ASSERT_TRUE(h.view->PendingTool());
    ASSERT_EQ(h.tree.news.size(), 2u);
    // The tree is told the kind of each new object: 'E' for an element such as this class, 'R' for
    // a relation and 'P' for a package, as the tests below expect.
    EXPECT_EQ(h.tree.news[0].kind, 'E');
    EXPECT_EQ(h.tree.news[0].diagram, diagram);
    EXPECT_EQ(h.tree.news[0].object, ElementOf(first));
    // The new class belongs to the package of the diagram it was drawn in.
    EXPECT_EQ(ElementOf(second)->GetParentPkg(), h.package);
    EXPECT_EQ(h.view->FindGraphOfElement(ElementOf(second)), second);
    // Drawn into the page where it was placed.
    EXPECT_NE(h.view->PageImage().Image().pixelColor(CentreOf(first).x(), 40), Qt::white);
}

TEST(DiagramViewMouseTest, AssociationToolJoinsTwoClasses)
{
    ViewHarness h;
    ClassDiagram* diagram = h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    // Replaces the class tool, which is still pending; otherwise the drag would act with that one.
    h.view->ExecuteCommand(32783);
    Drag(*h.view, CentreOf(first), CentreOf(second));

    ASSERT_EQ(h.view->Graphs().size(), 3u);
    auto* connector = dynamic_cast<ZyRelationGraph*>(h.view->Graphs().back().graph);
    ASSERT_TRUE(connector);
    auto* relation = dynamic_cast<ZyRelation*>(ElementOf(connector));
    ASSERT_TRUE(relation);
    // The press decides the source and the release the destination, so a drag the other way would
    // reverse the relation.
    EXPECT_EQ(relation->GetSource(), ElementOf(first));
    EXPECT_EQ(relation->GetDest(), ElementOf(second));
    EXPECT_EQ(diagram->m_listGraphObject.size(), 3u);
    ASSERT_EQ(h.tree.news.size(), 3u);
    EXPECT_EQ(h.tree.news.back().kind, 'R');
    EXPECT_EQ(h.tree.news.back().object, relation);
}

TEST(DiagramViewMouseTest, MessageToolJoinsTwoLifelines)
{
    ViewHarness h;
    SequenceDiagram* diagram = h.Open<SequenceDiagram>();
    h.view->ExecuteCommand(32811);
    Click(*h.view, QPoint(60, 40));
    Click(*h.view, QPoint(320, 40));
    ASSERT_EQ(h.view->Graphs().size(), 2u);
    ZyDrawRoot* caller = h.view->Graphs()[0].graph;
    ZyDrawRoot* callee = h.view->Graphs()[1].graph;
    // The lifelines run down from the objects' boxes.
    ZyDrawRect callerBox, calleeBox;
    caller->GetBox(&callerBox);
    callee->GetBox(&calleeBox);
    // A message joins lifelines, not the boxes above them, so the height is taken below the lower
    // box. With bottoms at 80 and 90 the drag runs at 150.
    const int y = std::max(callerBox.bottom, calleeBox.bottom) + 60;

    h.view->ExecuteCommand(32818);
    Drag(*h.view, QPoint(CentreOf(caller).x(), y), QPoint(CentreOf(callee).x(), y));

    ASSERT_EQ(h.view->Graphs().size(), 3u);
    auto* messageGraph = dynamic_cast<ZyMessageGraph*>(h.view->Graphs().back().graph);
    ASSERT_TRUE(messageGraph);
    // A message is a relation in the model too, so its caller and callee are read as source and
    // destination.
    auto* message = dynamic_cast<ZyRelation*>(ElementOf(messageGraph));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetSource(), ElementOf(caller));
    EXPECT_EQ(message->GetDest(), ElementOf(callee));
    EXPECT_EQ(diagram->m_listGraphObject.size(), 3u);
    ASSERT_EQ(h.tree.news.size(), 3u);
    EXPECT_EQ(h.tree.news.back().kind, 'R');
    EXPECT_EQ(h.tree.news.back().object, message);
}

TEST(DiagramViewMouseTest, DraggingAClassMovesItMarksTheDiagramAndSavesBack)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    h.view->SelectToolMode(ToolModeSelect);
    // Creating the classes marked the package, so the flag is cleared to show what the move does.
    h.package->SetModifyFlag(false);
    const QPoint from = CentreOf(first);

    // Press, then one move: the echo is repainted, not the whole window.
    std::vector<QRect> painted;
    // Records the area of each paint event of the viewport. It returns false, so the event goes on
    // and the widget still paints.
    struct PaintSpy : QObject
    {
        std::vector<QRect>* rects;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                rects->push_back(static_cast<QPaintEvent*>(event)->rect());
            return false;
        }
    } spy;
    spy.rects = &painted;
    Send(*h.view, QEvent::MouseButtonPress, from);
    // Runs the paints caused by the press before the spy is installed.
    QApplication::processEvents();
    h.view->viewport()->installEventFilter(&spy);
    Send(*h.view, QEvent::MouseMove, from + QPoint(30, 120));
    // Repaints everything after the first move and then forgets it, so that only the second move,
    // from one echo position to the next, is measured.
    h.view->viewport()->repaint(h.view->viewport()->visibleRegion());
    painted.clear();
    Send(*h.view, QEvent::MouseMove, from + QPoint(40, 130));
    QApplication::processEvents();
    h.view->viewport()->removeEventFilter(&spy);
    ASSERT_FALSE(painted.empty());
    // Each repaint must stay below a quarter of the viewport's area: in a window of 800 by 400
    // that is less than 80000 square pixels.
    for (const QRect& rect : painted)
        EXPECT_LT(rect.width() * rect.height(), h.view->viewport()->width() * h.view->viewport()->height() / 4);

    // Released where the last move ended, so the centre has to shift by exactly (40, 130).
    Send(*h.view, QEvent::MouseButtonRelease, from + QPoint(40, 130));
    EXPECT_TRUE(h.package->GetModifyFlag());
    EXPECT_EQ(CentreOf(first), from + QPoint(40, 130));
    // The move changes the graph; saving carries its points into the record, which is compared
    // below.
    h.view->SaveGraphsToModel();
    auto* object = first->GetUMLGraphObj();
    ZyDrawRect box;
    first->GetBox(&box);
    ASSERT_FALSE(object->m_vecCtrlPoint.empty());
    EXPECT_EQ(object->m_vecCtrlPoint.front().x, first->GetCtrlPoints().front().x);
    EXPECT_EQ(object->m_vecCtrlPoint.front().y, first->GetCtrlPoints().front().y);
}

TEST(DiagramViewMouseTest, RightClicksOpenTheMenuOfWhatIsHit)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    h.view->ExecuteCommand(32783);
    Drag(*h.view, CentreOf(first), CentreOf(second));
    ZyDrawRoot* connector = h.view->Graphs().back().graph;

    // With a pending tool: the tool goes, no menu.
    MenuCapture pending;
    // Passed by reference, so that the result arrives in `pending`.
    h.view->SetMenuPresenter(std::ref(pending));
    RightClick(*h.view, QPoint(500, 500));
    EXPECT_FALSE(pending.shown);
    EXPECT_FALSE(h.view->PendingTool());
    EXPECT_EQ(h.view->GetToolMode(), ToolModeSelect);

    MenuCapture empty;
    h.view->SetMenuPresenter(std::ref(empty));
    // The same place as before, but with the tool gone the click now reaches the menu.
    RightClick(*h.view, QPoint(500, 500));
    EXPECT_TRUE(empty.shown);
    EXPECT_EQ(empty.enabled.size(), 2u);
    EXPECT_TRUE(empty.enabled.count(32892) && empty.enabled.count(32878));
    EXPECT_TRUE(h.view->HasContextMenuPoint());
    // The point is kept for the commands of the menu, which act where the click was and not where
    // the mouse is later.
    EXPECT_EQ(h.view->ContextMenuPoint(), QPoint(500, 500));

    MenuCapture onClass;
    h.view->SetMenuPresenter(std::ref(onClass));
    RightClick(*h.view, CentreOf(first));
    EXPECT_EQ(onClass.enabled.size(), 12u);
    EXPECT_TRUE(onClass.enabled.at(32873));
    // The commands for inserting (32905) and removing (32906) a connector point are in a class's
    // menu too, but disabled.
    EXPECT_FALSE(onClass.enabled.at(32905));
    EXPECT_FALSE(onClass.enabled.at(32906));

    // On the connector, away from its ends: a point can be inserted there.
    const std::vector<ZyDrawPoint>& points = connector->GetCtrlPoints();
    // Halfway between the two centres, clear of the end points and of both classes.
    const QPoint middle((points.front().x + points.back().x) / 2, (points.front().y + points.back().y) / 2);
    MenuCapture onConnector;
    h.view->SetMenuPresenter(std::ref(onConnector));
    RightClick(*h.view, middle);
    ASSERT_TRUE(onConnector.shown);
    EXPECT_TRUE(onConnector.enabled.at(32905));
    EXPECT_FALSE(onConnector.enabled.at(32906));

    // A mouse move ends the right click's point.
    Send(*h.view, QEvent::MouseMove, QPoint(10, 10));
    EXPECT_FALSE(h.view->HasContextMenuPoint());
}

TEST(DiagramViewMouseTest, PropertiesToolAndDoubleClickOpenTheElementSheet)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    // A package is made here, which the tree reports as 'P' instead of 'E'.
    h.view->ExecuteCommand(32840);
    Click(*h.view, QPoint(60, 60));
    ASSERT_EQ(h.view->Graphs().size(), 1u);
    ASSERT_EQ(h.tree.news.size(), 1u);
    EXPECT_EQ(h.tree.news[0].kind, 'P');
    ZyDrawRoot* package = h.view->Graphs()[0].graph;

    h.view->ExecuteCommand(32776);
    Click(*h.view, CentreOf(package));
    ASSERT_EQ(h.host.sheets.size(), 1u);
    EXPECT_EQ(h.host.sheets[0]->object, ElementOf(package));
    // The properties tool asks with value 4, whereas the double click below asks with 2.
    EXPECT_EQ(h.host.sheets[0]->value, 4u);

    // The sheet is shown already; a fresh switchboard list shows the kind.
    h.switchboard.PropertiesClosed(h.host.sheets[0].get());
    h.view->SelectToolMode(ToolModeSelect);
    // The order in which Qt delivers a double click: press, release, double click in place of the
    // second press, and a last release.
    Send(*h.view, QEvent::MouseButtonPress, CentreOf(package));
    Send(*h.view, QEvent::MouseButtonRelease, CentreOf(package));
    Send(*h.view, QEvent::MouseButtonDblClick, CentreOf(package));
    Send(*h.view, QEvent::MouseButtonRelease, CentreOf(package));
    ASSERT_EQ(h.host.sheets.size(), 2u);
    EXPECT_EQ(h.host.sheets[1]->value, 2u);
}

TEST(DiagramViewMouseTest, LinkedLibraryDiagramRefusesEditsButZoomsAndShowsProperties)
{
    ViewHarness h;
    ClassDiagram* diagram = h.Open<ClassDiagram>();
    h.view->SelectToolMode(ToolModeClass);
    Click(*h.view, QPoint(40, 40));
    ZyDrawRoot* made = h.view->Graphs()[0].graph;
    // Linked only after the class was made; a linked diagram would have refused it.
    h.package->SetLibraryLink(1);
    ASSERT_TRUE(diagram->IsInLinkLibrary());

    // The class tool is still pending, so this click would add a second class if edits were
    // allowed.
    Click(*h.view, QPoint(300, 300));
    EXPECT_EQ(h.view->Graphs().size(), 1u);
    EXPECT_EQ(diagram->m_listGraphObject.size(), 1u);

    h.view->SelectToolMode(ToolModeSelect);
    MenuCapture menu;
    h.view->SetMenuPresenter(std::ref(menu));
    Click(*h.view, CentreOf(made));
    // Even selecting is refused, so no handles appear that could be dragged.
    EXPECT_TRUE(h.view->ModifyCmd().GetAllHotObjs().empty());
    RightClick(*h.view, CentreOf(made));
    EXPECT_FALSE(menu.shown);

    h.view->ExecuteCommand(32776);
    Click(*h.view, CentreOf(made));
    ASSERT_EQ(h.host.sheets.size(), 1u);
    // 0x10004 is the usual 4 for this tool with bit 0x10000 added, which sets the request apart
    // from one on an editable diagram.
    EXPECT_EQ(h.host.sheets[0]->value, 0x10004u);

    h.view->ExecuteCommand(32774);
    Click(*h.view, QPoint(5, 5));
    // Zooming changes the view and not the model, so one click still takes it from 100 to 120.
    EXPECT_EQ(h.view->GetZoom(), 120);
    // Puts the package back to an ordinary one before the harness deletes it.
    h.package->SetLibraryLink(0);
}

TEST(DiagramViewMouseTest, ShiftAndCtrlReachTheToolsAsKeyFlags)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    h.view->SelectToolMode(ToolModeSelect);
    Click(*h.view, CentreOf(first));
    // Ctrl adds to the selection instead of replacing it.
    Click(*h.view, CentreOf(second), Qt::ControlModifier);
    EXPECT_EQ(h.view->ModifyCmd().GetAllHotObjs().size(), 2u);
    // A plain click on a graph that is already selected keeps the whole selection, so a press on
    // one of several graphs can begin to drag them together.
    Click(*h.view, CentreOf(second));
    EXPECT_EQ(h.view->ModifyCmd().GetAllHotObjs().size(), 2u);
    Click(*h.view, QPoint(600, 600));
    EXPECT_TRUE(h.view->ModifyCmd().GetAllHotObjs().empty());
}

TEST(DiagramViewMouseTest, EchoIsXoredOverThePageAndLeavesItUntouched)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    h.view->SelectToolMode(ToolModeSelect);
    const QPoint from = CentreOf(first);
    const QPoint offset(0, 300);
    ZyDrawRect box;
    first->GetBox(&box);
    // The echo's top edge, where the page is empty.
    const QPoint probe((box.left + box.right) / 2, box.top + offset.y());

    Send(*h.view, QEvent::MouseButtonPress, from);
    Send(*h.view, QEvent::MouseMove, from + offset / 2);
    Send(*h.view, QEvent::MouseMove, from + offset);
    // The window shows the echo over the page, while the page image has to stay white at the same
    // place.
    const QImage shown = h.view->viewport()->grab().toImage();
    EXPECT_NE(shown.pixelColor(probe), Qt::white);
    EXPECT_EQ(h.view->PageImage().Image().pixelColor(probe), Qt::white);

    // Moving on erases the echo where it was.
    Send(*h.view, QEvent::MouseMove, from + offset + QPoint(0, 100));
    // Drawing the same echo again by XOR restores the pixels below, so white returns without a
    // redraw of the page.
    EXPECT_EQ(h.view->viewport()->grab().toImage().pixelColor(probe), Qt::white);

    // Released 100 above the last move, back at the offset of 300, so the class's own top edge now
    // lies on the probe and is drawn into the page.
    Send(*h.view, QEvent::MouseButtonRelease, from + offset);
    EXPECT_NE(h.view->PageImage().Image().pixelColor(probe), Qt::white);
    EXPECT_NE(h.view->viewport()->grab().toImage().pixelColor(probe), Qt::white);
}

TEST(DiagramViewMouseTest, RightClickOnABendPointOffersOnlyItsRemoval)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    auto [first, second] = TwoClasses(h);
    h.view->ExecuteCommand(32783);
    const QPoint bend(200, 260);
    // Releasing on an empty place does not end the connector but fixes a bend there; the click on
    // the second class ends it.
    Send(*h.view, QEvent::MouseButtonPress, CentreOf(first));
    Send(*h.view, QEvent::MouseMove, bend);
    Send(*h.view, QEvent::MouseButtonRelease, bend);
    Send(*h.view, QEvent::MouseMove, CentreOf(second));
    Click(*h.view, CentreOf(second));
    ASSERT_EQ(h.view->Graphs().size(), 3u);
    ZyDrawRoot* connector = h.view->Graphs().back().graph;
    // Start, bend and end make three points, so index 1 is the bend.
    ASSERT_EQ(connector->GetCtrlPoints().size(), 3u);

    // The first right click only puts the association tool away.
    RightClick(*h.view, QPoint(300, 500));
    MenuCapture menu;
    h.view->SetMenuPresenter(std::ref(menu));
    const ZyDrawPoint corner = connector->GetCtrlPoints()[1];
    // One pixel beside the bend, so the hit test must allow a little distance.
    RightClick(*h.view, QPoint(corner.x + 1, corner.y));
    ASSERT_TRUE(menu.shown);
    EXPECT_FALSE(menu.enabled.at(32905));
    EXPECT_TRUE(menu.enabled.at(32906));
}

TEST(DiagramViewMouseTest, GraphsPastThePageEdgeStayWithinTheScrollRange)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    // Measured on the empty diagram, because the scroll size grows once a graph passes the edge.
    const int pageWidth = h.view->ScrollSize().width();
    h.view->SelectToolMode(ToolModeClass);
    // A class put down near the right edge fits itself to its name and grows
    // past the page; dragged further right it leaves the page altogether.
    Click(*h.view, QPoint(pageWidth - 20, 40));
    ZyDrawRoot* graph = h.view->Graphs().at(0).graph;
    h.view->SelectToolMode(ToolModeSelect);
    // A window narrower than the page makes the horizontal scroll bar necessary.
    h.window.resize(400, 300);
    QApplication::processEvents();
    // Checks one box against the scroll size, the scroll bar and the page image. These are kept
    // apart by the view, and one that lags behind would leave part of the graph out of reach.
    const auto reachable = [&](ZyDrawRoot* shown) {
        ZyDrawRect box;
        shown->GetBox(&box);
        EXPECT_GT(box.right, pageWidth);
        EXPECT_GE(h.view->ScrollSize().width(), box.right);
        // The last visible column is the bar's maximum plus the viewport's width: a right edge at
        // 900 in a viewport 380 wide needs a maximum of at least 520.
        EXPECT_GE(h.view->horizontalScrollBar()->maximum() + h.view->viewport()->width(), box.right);
        // The box is drawn where the scroll range reaches.
        const QImage& page = h.view->PageImage().Image();
        ASSERT_GE(page.width(), box.right);
        // The right edge itself may lie one past the image, so the column before it is read, at
        // half the height.
        EXPECT_NE(page.pixelColor(box.right - 1, (box.top + box.bottom) / 2), Qt::white);
    };
    reachable(graph);

    h.view->horizontalScrollBar()->setValue(h.view->horizontalScrollBar()->maximum());
    const QPoint scrolled(h.view->horizontalScrollBar()->value(), 0);
    // CentreOf gives page coordinates, but the mouse works in the window, so the scrolled distance
    // is taken off both ends.
    Drag(*h.view, CentreOf(graph) - scrolled, CentreOf(graph) - scrolled + QPoint(300, 0));
    // The graph now lies further right than before, so the range must have grown again with the
    // drag.
    reachable(graph);
}

TEST(DiagramViewMouseTest, EachCreateToolsPromptNamesWhatItMakes)
{
    // Before the tool's first press the status bar tells what the tool makes;
    // the tools used to share one prompt, "Creates a class".
    struct Case
    {
        int mode;
        const char* prompt;
    };
    const Case cases[] = {
        {ToolModeUseCase, "Creates a use case"},
        {ToolModeActor, "Creates a role"},
        {ToolModeClass, "Creates a class"},
        {ToolModeInterface, "Creates an interface"},
        {ToolModePackage, "Creates a package in the current diagram"},
        {ToolModeNote, "Creates a note"},
        // The free shapes had no prompt at all until their first figure
        // (the line tool asks for its start point instead).
        {ToolModeText, "Creates a text"},
        {ToolModeArc, "Creates an arc"},
        {ToolModeRectangle, "Creates a rectangle"},
        {ToolModeEllipse, "Creates an ellipse"},
        {ToolModePolygon, "Creates a polygon"},
    };
    ViewHarness h;
    h.Open<UseCaseDiagram>();
    // One view runs through all the tools, so a prompt left over from the previous tool would fail
    // the next case.
    for (const Case& c : cases) {
        h.view->SelectToolMode(c.mode);
        // The prompt comes with a mouse move, not with the choice of the tool. No button is held,
        // so nothing is created between the cases.
        Send(*h.view, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
        EXPECT_EQ(h.Pane(0), QString::fromUtf8(c.prompt)) << "tool mode " << c.mode;
    }
}
