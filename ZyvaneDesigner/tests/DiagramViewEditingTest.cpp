// The diagram view's editing wired through the real widget: the Edit
// commands, the arrow keys, drops from the tree, the screenshot tool and
// printing all reach the view's one list of graphs.

#include <deque>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "CZyDiagramView.h"
#include "DiagramToolMode.h"
#include "DiagramViewCommands.h"
#include "DiagramViewFixture.h"
#include "GraphClipboard.h"
#include "ScriptedUiServices.h"
#include "ViewMouse.h"
#include "ClassDiagram.h"
#include "ZyClass.h"
#include "ZyCreateCmd.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyGraphRoot.h"
#include "ZyModifyCmd.h"
#include "ZyPackage.h"
#include "ZySize.h"
#include "ZyvaneModel.h"

using namespace viewtest;

namespace {

// A class diagram of a model's Default package in a real view with
// scripted dialogs.
class EditingView
{
public:
    // The switchboard keeps to the host given here, and the tree must be set before the view
    // starts to report new elements through it.
    EditingView() : model(std::make_unique<ZyvaneModel>("M")), switchboard(host, nullptr)
    {
        switchboard.SetModelTree(&tree);
        package = model->GetDefaultPkg();
        diagram = ZyFactory().ProduceClassDiagram();
        diagram->SetPageSize(ZySize(210, 297));
        package->AddDiagram(diagram, true);
        window.resize(900, 700);
        view = new CZyDiagramView(switchboard, &window);
        view->setGeometry(0, 0, 880, 680);
        // Set before any command runs, so questions and messages go to the script instead of real
        // dialogs.
        view->SetUiServices(&ui);
        window.show();
        // The diagram is given last, once the view has its size, its services and a shown window.
        view->SetDiagram(diagram);
    }
    ~EditingView()
    {
        // The view is deleted by hand while the model, the switchboard and the scripted services
        // still exist. Deleting it also takes it out of the window's children, so the window does
        // not delete it again.
        delete view;
        // The clipboard is shared by the whole process; a copy left in it would make CanPaste true
        // in a later test.
        GraphClipboard::Instance().Clear();
    }

    // Drops a new class of the package at a point of the view's window.
    ZyDrawRoot* DropClass(const char* name, QPoint at)
    {
        ZyClass* element = package->CreateClass(name);
        // A drop arrives in screen coordinates, so the viewport point is mapped out here and the
        // view maps it back.
        view->AddDroppedElement(view->viewport()->mapToGlobal(at), element);
        // The drop returns no graph, so the new one is looked up by its element.
        return view->FindGraphOfElement(element);
    }

    // Fills the selection directly, without mouse events. A test that needs what a click paints
    // has to click instead.
    void Select(std::initializer_list<ZyDrawRoot*> graphs)
    {
        view->ModifyCmd().ClearHotObjs();
        for (ZyDrawRoot* graph : graphs)
            view->ModifyCmd().AddHotObj(graph);
    }

    // Declared first and so destroyed last: the diagram and its package belong to the model, and
    // the other members may refer to them until they go.
    std::unique_ptr<ZyvaneModel> model;
    RecordingHost host;
    RecordingTree tree;
    ScriptedUiServices ui;
    FrameSwitchboard switchboard;
    ZyPackage* package = nullptr;
    ClassDiagram* diagram = nullptr;
    QWidget window;
    CZyDiagramView* view = nullptr;
};

} // namespace

TEST(DiagramViewEditing, ADropMapsTheScreenPointToLogicalUnits)
{
    EditingView v;
    v.view->SetZoom(200);
    ZyClass* element = v.package->CreateClass("A");
    v.view->AddDroppedElement(v.view->viewport()->mapToGlobal(QPoint(50, 60)), element);
    ZyDrawRoot* graph = v.view->FindGraphOfElement(element);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(v.view->Graphs().size(), 1u);
    EXPECT_EQ(v.view->Graphs().front().graph, graph);
    // At 200 % two pixels make one logical unit, so (50, 60) in the window becomes (25, 30) on the
    // page.
    EXPECT_EQ(graph->GetLeftTopPoint(), ZyDrawPoint(25, 30));
    EXPECT_EQ(v.diagram->m_listGraphObject.size(), 1u);

    // The same element again is refused with its message.
    v.view->AddDroppedElement(v.view->viewport()->mapToGlobal(QPoint(300, 300)), element);
    // The second drop is at a free place, so it is the repeated element and not the position that
    // causes the refusal.
    EXPECT_EQ(v.view->Graphs().size(), 1u);
    EXPECT_EQ(v.ui.Count(QStringLiteral("message:51516")), 1);
}

TEST(DiagramViewEditing, DeleteFromTheEditMenuRemovesTheGraphsAndMarksTheDiagramModified)
{
    EditingView v;
    ZyDrawRoot* a = v.DropClass("A", QPoint(100, 80));
    ZyDrawRoot* b = v.DropClass("B", QPoint(300, 80));
    ASSERT_EQ(v.view->Graphs().size(), 2u);
    v.Select({a, b});
    v.model->SetModifyFlag(false);
    EXPECT_TRUE(v.view->CanDelete());

    // The answer has to be queued before the command, which asks its question while it runs.
    v.ui.answers.push_back(IUiServices::Answer::Ok);
    v.view->OnEditCommand(DiagramViewCommands::IdDelete);
    EXPECT_EQ(v.ui.Count(QStringLiteral("ask:51980")), 1);
    // The graphs must leave the view's list, the modify tool's list and the diagram's records
    // together; one left behind would still point to a deleted graph.
    EXPECT_TRUE(v.view->Graphs().empty());
    EXPECT_TRUE(v.view->ModifyCmd().GetAllObjs().empty());
    EXPECT_TRUE(v.diagram->m_listGraphObject.empty());
    EXPECT_TRUE(v.model->GetModifyFlag());
    EXPECT_FALSE(v.view->CanDelete());
}

TEST(DiagramViewEditing, CopyAndTwoEditMenuPastesCascadeBy15)
{
    EditingView v;
    ZyDrawRoot* a = v.DropClass("A", QPoint(100, 80));
    v.Select({a});
    EXPECT_TRUE(v.view->CanCopy());
    v.view->OnEditCommand(DiagramViewCommands::IdCopy);
    ASSERT_TRUE(v.view->CanPaste());
    // Cleared after the drop and the copy, so the flag at the end comes from pasting.
    v.model->SetModifyFlag(false);

    v.view->OnEditCommand(DiagramViewCommands::IdPaste);
    v.view->OnEditCommand(DiagramViewCommands::IdPaste);
    ASSERT_EQ(v.view->Graphs().size(), 3u);
    auto pair = v.view->Graphs().begin();
    // The first entry is the original, so the iterator steps before it reads. From (100, 80) the
    // first paste lands at (115, 95) and the second at (130, 110), each 15 further.
    EXPECT_EQ((++pair)->graph->GetLeftTopPoint(), ZyDrawPoint(115, 95));
    EXPECT_EQ((++pair)->graph->GetLeftTopPoint(), ZyDrawPoint(130, 110));
    ASSERT_EQ(v.tree.news.size(), 2u);
    EXPECT_EQ(v.tree.news.front().kind, 'E');
    EXPECT_TRUE(v.model->GetModifyFlag());
    // The pasted graphs are drawn into the page the window shows.
    EXPECT_NE(v.view->PageImage().Image().pixelColor(131, 111), QColor(Qt::white));
}

namespace {

// The pixels where the page the view paints from differs from the page
// drawn afresh from the graphs and the selection.
int PixelsUnlikeAFreshPage(CZyDiagramView& view)
{
    // A real copy is needed: the redraw below paints the view's page anew, and a reference would
    // compare that page with itself.
    const QImage shown = view.PageImage().Image().copy();
    view.RedrawDiagram();
    const QImage& fresh = view.PageImage().Image();
    // A page of another size cannot be compared pixel by pixel; -1 also fails the caller's test
    // for zero.
    if (shown.size() != fresh.size())
        return -1;
    int unlike = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                ++unlike;
    return unlike;
}

} // namespace

TEST(DiagramViewEditing, SelectingThePastedCopyLeavesNoHandlesOfTheOriginalBehind)
{
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*select)(CZyDiagramView&, QPoint);
    };
    const Case cases[] = {
        {"click", [](CZyDiagramView& view, QPoint at) { Click(view, at); }},
        {"right click", [](CZyDiagramView& view, QPoint at) { RightClick(view, at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingView v;
        // The presenter does nothing, so the right-click case runs on without a menu being shown.
        v.view->SetMenuPresenter([](QMenu&, const QPoint&) {});
        ZyDrawRoot* original = v.DropClass("A", QPoint(100, 80));
        ZyDrawRect box;
        original->GetBox(&box);
        // Selected by the mouse, so its handles are in the page.
        Click(*v.view, QPoint(box.left + 5, box.top + 5));
        ASSERT_TRUE(v.view->ModifyCmd().SearchHotObj(original));
        v.view->OnEditCommand(DiagramViewCommands::IdCopy);
        v.view->OnEditCommand(DiagramViewCommands::IdPaste);
        ASSERT_EQ(v.view->Graphs().size(), 2u);
        // The paste appends its graph, so the last entry is the copy.
        ZyDrawRoot* copy = v.view->Graphs().back().graph;
        ZyDrawRect copyBox;
        copy->GetBox(&copyBox);
        // The copy covers the original's bottom-right handles.
        ASSERT_LT(copyBox.left, box.right);
        ASSERT_LT(copyBox.top, box.bottom);

        // Near the copy's far corner, so that the original is not hit. With boxes of equal size
        // the copy is shifted by 15, and 5 inside its corner is still 10 past the original's.
        c.select(*v.view, QPoint(copyBox.right - 5, copyBox.bottom - 5));
        ASSERT_EQ(v.view->ModifyCmd().GetAllHotObjs(), std::deque<ZyDrawRoot*>{copy});
        // Grabbed before the comparison below, because that comparison redraws the page and would
        // hide stale handles.
        const QImage painted = v.view->viewport()->grab().toImage();
        EXPECT_EQ(PixelsUnlikeAFreshPage(*v.view), 0);
        // The window shows the fresh page too, at the original's handles.
        const QImage& fresh = v.view->PageImage().Image();
        int unlike = 0;
        original->GenerateCtrlPoint();
        // Compares a square of 7 by 7 pixels around each handle. Page units serve as window pixels
        // here because the view is at 100 % and not scrolled.
        for (const ZyDrawPoint& handle : original->GetCtrlPoints())
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (painted.pixel(handle.x + dx, handle.y + dy) != fresh.pixel(handle.x + dx, handle.y + dy))
                        ++unlike;
        EXPECT_EQ(unlike, 0);
    }
}

TEST(DiagramViewEditing, AnArrowKeyNudgesTheSelectionByOneAndMarksTheDiagramModified)
{
    EditingView v;
    ZyDrawRoot* a = v.DropClass("A", QPoint(100, 80));
    ZyDrawRoot* b = v.DropClass("B", QPoint(300, 80));
    v.Select({a, b});
    v.model->SetModifyFlag(false);
    // Arrow keys normally move a scroll area. The position is kept to show that the nudge took the
    // key and the view did not scroll as well.
    const QPoint scroll = v.view->ScrollPosition();

    QTest::keyClick(v.view, Qt::Key_Left);
    EXPECT_EQ(a->GetLeftTopPoint(), ZyDrawPoint(99, 80));
    // Both graphs move by the same step, so their distance stays 200.
    EXPECT_EQ(b->GetLeftTopPoint(), ZyDrawPoint(299, 80));
    QTest::keyClick(v.view, Qt::Key_Down);
    EXPECT_EQ(a->GetLeftTopPoint(), ZyDrawPoint(99, 81));
    EXPECT_TRUE(v.model->GetModifyFlag());
    EXPECT_EQ(v.view->ScrollPosition(), scroll);
}

TEST(DiagramViewEditing, TheScreenshotToolCopiesTheLogicalSizeAndStaysPending)
{
    EditingView v;
    v.DropClass("A", QPoint(20, 20));
    v.view->SetZoom(200);
    // Emptied first, so the image read below must come from the tool.
    QApplication::clipboard()->clear();
    v.view->SelectToolMode(ToolModeScreenshot);
    ASSERT_NE(v.view->PendingTool(), nullptr);
    EXPECT_EQ(v.view->PendingTool()->GetType(), 129);

    // Corners clicked bottom-right first: (110, 60) and (10, 10) logical.
    Click(*v.view, QPoint(220, 120));
    Send(*v.view, QEvent::MouseMove, QPoint(100, 100));
    Click(*v.view, QPoint(20, 20));
    const QImage copied = QApplication::clipboard()->image();
    // 110 - 10 by 60 - 10 gives 100 by 50: the image has the logical size, not the 200 by 100
    // pixels covered on screen.
    EXPECT_EQ(copied.size(), QSize(100, 50));
    // The corners are sorted, though the bottom-right one was clicked first.
    EXPECT_EQ(v.view->ClipTopLeft(), QPoint(10, 10));
    EXPECT_EQ(v.view->ClipBottomRight(), QPoint(110, 60));
    ASSERT_NE(v.view->PendingTool(), nullptr);
    EXPECT_EQ(v.view->GetToolMode(), ToolModeScreenshot);
}

TEST(DiagramViewEditing, PrintFromTheViewCommandWritesThePdf)
{
    EditingView v;
    v.DropClass("A", QPoint(100, 80));
    QTemporaryDir dir;
    v.ui.printPdfFile = dir.filePath(QStringLiteral("diagram.pdf"));
    ASSERT_TRUE(v.view->ExecuteCommand(DiagramViewCommands::IdPrint));
    EXPECT_EQ(v.ui.Count(QStringLiteral("print-dialog")), 1);
    EXPECT_GT(QFile(v.ui.printPdfFile).size(), 0);

    // File > Print reaches the same printer.
    QFile::remove(v.ui.printPdfFile);
    v.view->PrintDiagram();
    EXPECT_GT(QFile(v.ui.printPdfFile).size(), 0);
}

TEST(DiagramViewEditing, RemovingAGraphObjectDeletesItsGraphAndMarksTheDiagramModified)
{
    EditingView v;
    ZyDrawRoot* a = v.DropClass("A", QPoint(100, 80));
    ZyDrawRoot* b = v.DropClass("B", QPoint(300, 80));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Taken while the graph exists; the removal deletes the graph, so `a` may not be used after
    // it.
    ZyGraphObject* record = a->GetUMLGraphObj();
    v.model->SetModifyFlag(false);

    EXPECT_TRUE(v.view->RemoveGraphOfObject(record));
    // The size is asserted first, since front() needs an entry.
    ASSERT_EQ(v.view->Graphs().size(), 1u);
    EXPECT_EQ(v.view->Graphs().front().graph, b);
    EXPECT_EQ(v.diagram->m_listGraphObject.size(), 1u);
    EXPECT_TRUE(v.model->GetModifyFlag());
    // Shown no more: the switchboard removes such an object itself.
    EXPECT_FALSE(v.view->RemoveGraphOfObject(record));
}
