// Dragging from the model tree with an injected clock, cursor and window
// lookup: the 60 ms threshold, hovering, edge scrolling and drops.

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "ModelTreeDrag.h"
#include "ModelTreeFixture.h"
#include "TreeDragEnvironment.h"

namespace {

// Replaces the real clock, cursor and window lookup with plain fields, so a test sets the time and
// the position directly and need not wait or move the real mouse.
class ScriptedDragEnvironment : public TreeDragEnvironment
{
public:
    std::uint32_t TickCount() override { return tick; }
    QPoint CursorPos() override { return cursor; }
    QWidget* WidgetAt(const QPoint& point) override
    {
        asked.push_back(point);
        return widgetUnder;
    }

    std::uint32_t tick = 1000;
    QPoint cursor;
    QWidget* widgetUnder = nullptr;
    std::vector<QPoint> asked;
};

// A diagram view as a widget, as the real one is.
class DropTargetView : public QWidget, public FakeDiagramView
{
};

class ModelTreeDragTest : public testing::Test, public ModelTreeFixture
{
protected:
    ModelTreeDragTest()
    {
        auto environment = std::make_unique<ScriptedDragEnvironment>();
        // The raw pointer is kept before ownership moves to the tree. It lets the tests go on
        // changing the tick, the cursor and the widget, and is valid as long as the tree keeps
        // this environment.
        env = environment.get();
        tree->SetDragEnvironment(std::move(environment));
        // The tree is shown because the tests depend on real geometry: item rectangles, the
        // viewport height and the scroll range.
        tree->show();
    }
    ModelTreeDrag& drag() { return tree->Drag(); }
    QPoint PointOf(QTreeWidgetItem* item)
    {
        // Scrolling comes first, since a rectangle read before it would be out of date. For the
        // same reason a point must be fetched again after items were opened or the tree has
        // scrolled.
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    }
    // Presses on the item at the current tick and starts a drag `elapsed` ms later.
    bool StartDrag(QTreeWidgetItem* item, std::uint32_t elapsed)
    {
        const QPoint point = PointOf(item);
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, point);
        env->tick += elapsed;
        // The drag is started by a direct call, which leaves out Qt's own start distance and makes
        // the elapsed time the only thing under test.
        return drag().OnBeginDrag(item, point + QPoint(10, 0));
    }
    // A mouse move in the viewport, with the left button down or not.
    void Move(const QPoint& point, bool buttonDown = true)
    {
        // The event is built by hand so that the button state during the move can be chosen; with
        // no button down the move must not count as dragging.
        QMouseEvent move(QEvent::MouseMove, point, tree->viewport()->mapToGlobal(point), Qt::NoButton,
                         buttonDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
    }
    void Release(const QPoint& point) { QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, point); }
    // Fills "Billing" with enough classes for the tree to scroll.
    void MakeScrollable()
    {
        // The names run from C100 to C199. With equal length they sort by text in the same order
        // as by number.
        for (int i = 0; i < 100; ++i)
            tree->InsertElementItem(At("Shop/Billing"),
                                    Add(billing, factory.ProduceClass("C" + std::to_string(100 + i), nullptr)));
        At("Shop/Billing/Class")->setExpanded(true);
        tree->resize(300, 200);
        // Pending layout work has to run before the scroll bar knows its new range, which the
        // scrolling tests read straight afterwards.
        QCoreApplication::processEvents();
    }

    ScriptedDragEnvironment* env = nullptr;
};

TEST_F(ModelTreeDragTest, ADragStartsOnlySixtyMillisecondsAfterThePress)
{
    // The two calls fix the limit from both sides: 59 ms is too early and exactly 60 ms is enough.
    EXPECT_FALSE(StartDrag(At("Shop/Class/Order"), 59));
    EXPECT_FALSE(drag().IsDragging());
    Release(PointOf(At("Shop/Class/Order")));
    EXPECT_TRUE(StartDrag(At("Shop/Class/Order"), 60));
    EXPECT_TRUE(drag().IsDragging());
    EXPECT_EQ(drag().DraggedItem(), At("Shop/Class/Order"));
    // Starting a drag does not choose a target yet; that happens with the first move or scroll.
    EXPECT_FALSE(drag().DropTarget());
    ASSERT_TRUE(drag().DragImage());
    EXPECT_TRUE(drag().DragImage()->isVisible());
    EXPECT_TRUE(drag().ScrollTimer().isActive());
    EXPECT_EQ(drag().ScrollTimer().interval(), 40);
    Release(PointOf(At("Shop/Class/Order")));
    // A release has to clear everything the start set up. A scroll timer left running would go on
    // scrolling the tree after the drag.
    EXPECT_FALSE(drag().IsDragging());
    EXPECT_FALSE(drag().DragImage());
    EXPECT_FALSE(drag().ScrollTimer().isActive());
}

TEST_F(ModelTreeDragTest, TheThresholdHoldsAcrossAWrapOfTheTickCount)
{
    // The counter starts 16 below its wrap, so 100 ms later it reads 84. The unsigned difference
    // is still 100, whereas comparing the two readings directly would place the press after the
    // drag.
    env->tick = 0xFFFFFFF0u;
    EXPECT_TRUE(StartDrag(At("Shop/Class/Order"), 100));
}

TEST_F(ModelTreeDragTest, MovingTheMouseWithTheButtonDownStartsTheDrag)
{
    const QPoint point = PointOf(At("Shop/Class/Order"));
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, point);
    env->tick += 200;
    // This time the drag begins from an ordinary move event, so the path from the viewport to the
    // drag code is covered as well as the direct call.
    Move(point + QPoint(0, 30));
    EXPECT_TRUE(drag().IsDragging());
    EXPECT_EQ(drag().DraggedItem(), At("Shop/Class/Order"));
    // The selection did not follow the cursor.
    EXPECT_EQ(tree->currentItem(), At("Shop/Class/Order"));
    EXPECT_TRUE(drag().HoverTimer().isActive());
    EXPECT_EQ(drag().HoverTimer().interval(), 800);
    Release(point);
}

TEST_F(ModelTreeDragTest, MovesHighlightTheTargetButNotNearTheLeftEdge)
{
    ASSERT_TRUE(StartDrag(At("Shop/Class/Order"), 100));
    const QPoint target = PointOf(At("Shop/Billing"));
    Move(target);
    EXPECT_EQ(drag().DropTarget(), At("Shop/Billing"));
    EXPECT_EQ(drag().DropHighlight(), At("Shop/Billing"));
    // The limit lies at 20 pixels: at x = 19 the target is dropped although the highlight stays,
    // and at x = 20 the same row is a target again.
    Move(QPoint(19, target.y()));
    EXPECT_FALSE(drag().DropTarget());
    EXPECT_EQ(drag().DropHighlight(), At("Shop/Billing"));
    Move(QPoint(20, target.y()));
    EXPECT_EQ(drag().DropTarget(), At("Shop/Billing"));
    Release(target);
    EXPECT_FALSE(drag().DropHighlight());
}

TEST_F(ModelTreeDragTest, RestingOnAnItemDuringADragSelectsAndOpensIt)
{
    QTreeWidgetItem* billingItem = At("Shop/Billing");
    billingItem->setExpanded(false);
    const QPoint point = PointOf(billingItem);
    // Without a drag the hover timer does nothing.
    Move(point, false);
    // The timer's handler is called directly, here and below, so the test does not have to wait
    // out the 800 ms.
    drag().OnHoverTimer();
    EXPECT_FALSE(billingItem->isExpanded());
    ASSERT_TRUE(StartDrag(At("Shop/Class/Order"), 100));
    // Pressing on "Order" opened its folder: "Billing" moved down.
    Move(PointOf(billingItem));
    drag().OnHoverTimer();
    EXPECT_TRUE(billingItem->isExpanded());
    EXPECT_EQ(tree->currentItem(), billingItem);
    // The hover timer stops once it has opened the item; it would otherwise fire again on an item
    // that is already open.
    EXPECT_FALSE(drag().HoverTimer().isActive());
    Release(point);
}

TEST_F(ModelTreeDragTest, ScrollStepsFollowTheDistanceIntoTheEdge)
{
    // The pairs sit on both sides of each 20 pixel band. The step falls by one per band, so 39
    // gives 5 and 40 gives 4, and it stays at 1 from 100 on, however far out the cursor is.
    const std::pair<int, int> cases[] = {{1, 6},  {19, 6}, {20, 5}, {39, 5}, {40, 4},  {59, 4},
                                         {60, 3}, {79, 3}, {80, 2}, {99, 2}, {100, 1}, {500, 1}};
    for (const auto& [distance, step] : cases)
        EXPECT_EQ(ModelTreeDrag::ScrollStep(distance), step) << distance;
}

TEST_F(ModelTreeDragTest, NearTheTopTheTreeScrollsUpEverySixTicks)
{
    MakeScrollable();
    QScrollBar* bar = tree->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    bar->setValue(20);
    ASSERT_TRUE(StartDrag(At("Shop/Billing/Class/C150"), 100));
    const int top = tree->viewport()->mapToGlobal(QPoint(0, 0)).y();
    // Five pixels inside the upper edge gives the slowest step, one scroll in six ticks.
    env->cursor = QPoint(tree->viewport()->mapToGlobal(QPoint(50, 0)).x(), top + 5);
    const std::uint32_t first = drag().ScrollTicks();
    int scrolls = 0;
    // Any 24 ticks in a row contain exactly four multiples of six, so the expected number of
    // scrolls does not depend on the counter's value at the start.
    for (int tick = 0; tick < 24; ++tick) {
        // Read before the tick, because after scrolling up by one row another item is at the top,
        // while the target is the item that was there before.
        QTreeWidgetItem* visibleFirst = tree->itemAt(QPoint(0, 0));
        const int before = bar->value();
        drag().OnScrollTimer();
        if (bar->value() != before) {
            ++scrolls;
            EXPECT_EQ((first + tick + 1) % 6, 0u);
            EXPECT_EQ(before - bar->value(), 1);
            EXPECT_EQ(drag().DropTarget(), visibleFirst);
            EXPECT_EQ(drag().DropHighlight(), visibleFirst);
        }
    }
    EXPECT_EQ(scrolls, 4);
    Release(QPoint(50, 5));
}

TEST_F(ModelTreeDragTest, FarBelowTheBottomTheTreeScrollsDownEveryTick)
{
    MakeScrollable();
    QScrollBar* bar = tree->verticalScrollBar();
    bar->setValue(0);
    ASSERT_TRUE(StartDrag(tree->itemAt(QPoint(5, 5)), 100));
    const int bottom = tree->viewport()->mapToGlobal(QPoint(0, 0)).y() + tree->viewport()->height();
    // The edge zone begins 10 pixels above the bottom, so this cursor is 100 pixels into it. That
    // gives step 1, a scroll on every tick.
    env->cursor = QPoint(0, bottom - 10 + 100);
    const int rowHeight = tree->visualItemRect(tree->itemAt(QPoint(0, 0))).height();
    const int fullyVisible = tree->viewport()->height() / rowHeight;
    for (int tick = 0; tick < 3; ++tick) {
        QTreeWidgetItem* expected = tree->itemAt(QPoint(0, 0));
        // Walks from the first row down to the last fully visible one, as it was before the tick.
        // The division above relies on all rows having the same height.
        for (int i = 1; i < fullyVisible; ++i)
            expected = tree->itemBelow(expected);
        drag().OnScrollTimer();
        EXPECT_EQ(drag().DropTarget(), expected);
    }
    EXPECT_EQ(bar->value(), 3);
    // In the middle nothing scrolls.
    env->cursor = tree->viewport()->mapToGlobal(QPoint(50, 100));
    drag().OnScrollTimer();
    EXPECT_EQ(bar->value(), 3);
    Release(QPoint(50, 100));
}

TEST_F(ModelTreeDragTest, ElementsPackagesRelationsAndLinkedLibrariesDropOntoADiagramView)
{
    DropTargetView view;
    // The lookup now returns the view for any point, so only the kind of the dragged item decides
    // whether the drop is handed over.
    env->widgetUnder = &view;
    struct Case
    {
        const char* path;
        bool handedOver;
    };
    const Case cases[] = {
        {"Shop/Class/Order", true},        {"Shop/Billing", true},  {"Shop/AssociationRelation/owns", true},
        {"Shop/Ext", true},                {"Parts/Gears", true},   {"Shop/Overview", false},
        {"Shop", false},                   {"Shop/Class", false},   {"Parts", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        view.dropped.clear();
        view.dropPoints.clear();
        QTreeWidgetItem* item = At(QString::fromLatin1(c.path));
        ASSERT_TRUE(StartDrag(item, 100));
        const QPoint release(150, 2);
        Release(release);
        if (c.handedOver) {
            ASSERT_EQ(view.dropped.size(), 1u);
            EXPECT_EQ(view.dropped[0], ModelTreeItem::ObjectOf(item));
            // The view receives the release point in global coordinates, since the viewport's own
            // coordinates mean nothing to another widget.
            EXPECT_EQ(view.dropPoints[0], tree->viewport()->mapToGlobal(release));
        } else {
            EXPECT_TRUE(view.dropped.empty());
        }
    }
    // A drop where no diagram view is changes nothing.
    env->widgetUnder = tree.get();
    view.dropped.clear();
    ASSERT_TRUE(StartDrag(At("Shop/Class/Order"), 100));
    Release(QPoint(150, 2));
    EXPECT_TRUE(view.dropped.empty());
}

TEST_F(ModelTreeDragTest, ADropOnATreeItemOnlyOpensIt)
{
    QTreeWidgetItem* invoicesItem = At("Shop/Billing/Invoices");
    ZyPackage* invoicesPackage = invoices;
    // The item needs a child, because one without children could not show that the drop opened it.
    Add(invoicesPackage, factory.ProduceClass("Inside", nullptr));
    tree->InsertElementItem(invoicesItem, invoicesPackage->SearchClass("Inside"));
    invoicesItem->setExpanded(false);
    ASSERT_TRUE(StartDrag(At("Shop/Class/Order"), 100));
    const QPoint target = PointOf(invoicesItem);
    Move(target);
    Release(target);
    EXPECT_TRUE(invoicesItem->isExpanded());
    // The class still belongs to its old package and is listed in its old folder, so dropping in
    // the tree does not move elements.
    EXPECT_EQ(order->GetParentPkg(), shop->GetDefaultPkg());
    EXPECT_EQ(Children(At("Shop/Class")), "Customer|Order");
}

TEST_F(ModelTreeDragTest, ADropOnItselfOrBelowItselfGetsNoDefaultHandling)
{
    QTreeWidgetItem* billingItem = At("Shop/Billing");
    ASSERT_TRUE(StartDrag(billingItem, 100));
    // The release event is built by hand and passed to OnButtonUp directly, because its return
    // value, whether default handling should follow, is what is checked. A simulated release would
    // hide it.
    QMouseEvent onItself(QEvent::MouseButtonRelease, PointOf(billingItem),
                         tree->viewport()->mapToGlobal(PointOf(billingItem)), Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    Move(PointOf(billingItem));
    EXPECT_FALSE(drag().OnButtonUp(&onItself));

    ASSERT_TRUE(StartDrag(billingItem, 100));
    const QPoint below = PointOf(At("Shop/Billing/Invoices"));
    Move(below);
    QMouseEvent onChild(QEvent::MouseButtonRelease, below, tree->viewport()->mapToGlobal(below), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(drag().OnButtonUp(&onChild));
    // Refusing the default handling must not skip the cleanup: the drag ends and its scroll timer
    // stops here too.
    EXPECT_FALSE(drag().ScrollTimer().isActive());

    // Elsewhere the release is handled as usual and the document takes the selection.
    ASSERT_TRUE(StartDrag(billingItem, 100));
    const QPoint elsewhere = PointOf(At("Admin"));
    Move(elsewhere);
    // The count is remembered because earlier steps may already have raised it; only the growth
    // from here on matters.
    const int taken = document.selectionsTaken;
    QMouseEvent onOther(QEvent::MouseButtonRelease, elsewhere, tree->viewport()->mapToGlobal(elsewhere),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_TRUE(drag().OnButtonUp(&onOther));
    EXPECT_GT(document.selectionsTaken, taken);
}

} // namespace
