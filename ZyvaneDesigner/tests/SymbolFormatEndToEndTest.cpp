// The Symbol Format sheet in the real main window: a free rectangle drawn on
// an open diagram gets a new line colour through its context menu's Format,
// shows it at once, and keeps it through Save and a reload. A double click
// on the shape opens the same sheet. A class dragged past the page's edge
// or renamed past it in a maximized window can still be scrolled to. Boxes
// show the whole names they fit, and a free shape's Size page its real size.
// Adjust to Text fits a renamed use case; its Size page sets a typed width.
// A box resized any of these ways takes its connectors' ends along.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CColorPalette.h"
#include "CColorPicker.h"
#include "CFormatSettingPropertySheet.h"
#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "ExampleInMainWindow.h"
#include "ElementTypeCode.h"
#include "FormatColors.h"
#include "FrameSwitchboard.h"
#include "StoredDiagramFixtures.h"
#include "TextInkProbe.h"
#include "ViewMouse.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyDrawSize.h"
#include "ZyFormat.h"
#include "ZyGraphObject.h"
#include "ZyGraphObjectRoot.h"
#include "ZyClassGraph.h"
#include "ZyLoadReport.h"
#include "ZyMessageGraph.h"
#include "ZyModifyCmd.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyRelationGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyRoundedRectangle.h"
#include "ZyRoundedRectangleGraph.h"
#include "ZyStaticObjectGraph.h"
#include "ZyUseCaseGraph.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

constexpr int kFormatCommand = 32872;
constexpr int kAdjustToTextCommand = 32873;
constexpr int kSaveModelCommand = 32844;
constexpr int kChosenCell = 19 * 2 + 13; // a purple of the colour cube

class SymbolFormatEndToEndTest : public testing::Test
{
protected:
    SymbolFormatEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    void Start()
    {
        modelPath = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
    }

    // The example model in a main window of 1280 x 860, its class diagram
    // open and maximized, as a new user first sees it.
    CZyDiagramView* StartWithTheExampleClasses()
    {
        ZyDiagram* classes =
            exampletest::StartWithTheExample(env, QSize(1000, 700), "Classes", ClassDiagramCode, app);
        frame = app ? app->MainFrame() : nullptr;
        if (!classes)
            return nullptr;
        CZyDiagramWnd* window = OpenFromTree(classes);
        if (!window)
            return nullptr;
        window->showMaximized();
        QApplication::processEvents();
        frame->resize(1280, 860);
        QApplication::processEvents();
        return window->DiagramView();
    }

    // The graph of the class of that name on the view, and the class.
    static std::pair<ZyDrawRoot*, ZyObjectRoot*> ClassGraph(CZyDiagramView& view, const char* name)
    {
        for (const auto& pair : view.Graphs()) {
            ZyObjectRoot* shown = static_cast<ZyGraphObject*>(pair.object)->GetObject();
            if (dynamic_cast<ZyClassGraph*>(pair.graph) && shown->GetName() == name)
                return {pair.graph, shown};
        }
        return {nullptr, nullptr};
    }

    // How wide the dark pixels are in the top nameHeight of a graph's box on
    // screen, inside its sides.
    static int NameInkOnScreen(CZyDiagramView& view, ZyDrawRoot* graph, int nameHeight)
    {
        ZyDrawRect box;
        graph->GetBox(&box);
        const QRect band(Device(view, box.left + 1, box.top + 2), Device(view, box.right - 2, box.top + nameHeight - 2));
        return textink::InkColumns(view.viewport()->grab().toImage(), band);
    }

    ZyvaneModel* Model() const { return app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"); }
    ZyDiagram* Classes() const
    {
        ZyPackage* shop = Model() ? Model()->SearchPackage("Shop") : nullptr;
        return shop ? shop->SearchDiagram("Classes", ClassDiagramCode) : nullptr;
    }

    // Opens the diagram as the user does: a click and a double click on its item.
    CZyDiagramWnd* OpenFromTree(ZyDiagram* diagram) { return exampletest::OpenFromTree(*frame, diagram); }

    // The example's diagram of that name open and maximized in a large main window.
    CZyDiagramView* OpenTheExampleMaximized(const char* name, int type)
    {
        ZyDiagram* diagram = exampletest::StartWithTheExample(env, QSize(1000, 700), name, type, app);
        if (!diagram)
            return nullptr;
        frame = app->MainFrame();
        CZyDiagramWnd* window = OpenFromTree(diagram);
        if (!window)
            return nullptr;
        window->showMaximized();
        frame->resize(1280, 860);
        QApplication::processEvents();
        return window->DiagramView();
    }

    // The graph of class G that shows the element of that name.
    template <class G> static G* GraphNamed(CZyDiagramView& view, const std::string& name)
    {
        for (const auto& pair : view.Graphs())
            if (auto* graph = dynamic_cast<G*>(pair.graph);
                graph && static_cast<ZyGraphObject*>(pair.object)->GetObject()->GetName() == name)
                return graph;
        return nullptr;
    }

    // Only the text is dark, in the probe's font: the outline and the fill are white.
    static void OnlyTheTextDark(ZyDrawRoot& graph)
    {
        ZyFormat format;
        graph.GetFormat(format);
        format.m_LineFormat.m_ulColor = 0x00FFFFFF;
        format.m_FillFormat.m_ulColor = 0x00FFFFFF;
        format.m_FontFormat.m_LogFont = textink::WideNameFont();
        graph.SetFormat(format);
    }

    // The object diagram fixture open: two objects and a free rounded rectangle.
    CZyDiagramView* StartWithTheObjects()
    {
        modelPath = env.CopyFixture("object-diagram", QStringLiteral("objects.zvo"));
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
        ZyPackage* shop = Model() ? Model()->SearchPackage("Shop") : nullptr;
        CZyDiagramWnd* window = shop ? OpenFromTree(shop->SearchDiagram("Objects", ObjectDiagramCode)) : nullptr;
        if (!window)
            return nullptr;
        frame->resize(1280, 860);
        frame->show();
        window->showMaximized();
        QApplication::processEvents();
        return window->DiagramView();
    }

    CZyDiagramView* OpenClasses()
    {
        CZyDiagramWnd* window = OpenFromTree(Classes());
        return window ? window->DiagramView() : nullptr;
    }

    bool RunMenuItem(int id)
    {
        for (QAction* popup : frame->menuBar()->actions()) {
            QMenu* menu = popup->menu();
            if (!menu)
                continue;
            emit menu->aboutToShow();
            for (QAction* action : menu->actions())
                if (action == frame->Registry().FindAction(id) && action->isEnabled()) {
                    action->trigger();
                    return true;
                }
        }
        return false;
    }

    // The device point of a logical one in the view's window area.
    static QPoint Device(CZyDiagramView& view, int x, int y)
    {
        return view.Mapping().LogicalToDevice(QPoint(x, y)) - view.ScrollPosition();
    }

    DesignerTestEnvironment env;
    QString modelPath;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

// Runs a context menu's item the way a user picks it.
struct MenuChoice
{
    void operator()(QMenu& menu, const QPoint&)
    {
        for (QAction* action : menu.actions())
            if (action->data().toInt() == command && action->isEnabled()) {
                found = true;
                action->trigger();
                return;
            }
    }
    int command;
    bool found = false;
};

} // namespace

TEST_F(SymbolFormatEndToEndTest, FormatFromTheContextMenuRecoloursAFreeRectangleThatSaveKeeps)
{
    Start();
    CZyDiagramView* view = OpenClasses();
    ASSERT_TRUE(view);

    // A rectangle is made by two clicks, one on each corner.
    frame->Registry().Action(ID_SHAPE_RECTANGLE)->trigger();
    viewtest::Click(*view, QPoint(480, 260));
    viewtest::Click(*view, QPoint(600, 350));
    auto* rectangle = dynamic_cast<ZyRectangleGraph*>(view->Graphs().back().graph);
    ASSERT_TRUE(rectangle);
    ZyDrawRect box;
    rectangle->GetBox(&box);
    // On the left edge, away from the selection handles.
    const QPoint outline = Device(*view, box.left, box.top + (box.bottom - box.top) / 4);
    const QPoint inside = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    ASSERT_EQ(view->GetToolMode(), ToolModeSelect);
    viewtest::Click(*view, inside);
    Model()->SetModifyFlag(false);

    const std::uint32_t chosen = CColorPalette::CellColor(kChosenCell);
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Symbol Format"));
        sheet->Tabs()->setCurrentIndex(1);
        EXPECT_EQ(sheet->Tabs()->tabText(1), QStringLiteral("Line Style"));
        auto* picker = sheet->Tabs()->widget(1)->findChild<CColorPicker*>(QStringLiteral("ColorPicker"));
        picker->ShowPalette();
        CColorPalette* palette = picker->Palette();
        const QPoint cell =
            palette->geometry().topLeft() + QPoint((kChosenCell % 19) * 10 + 5, (kChosenCell / 19) * 10 + 5);
        palette->MovedTo(cell);
        palette->ReleasedAt(cell);
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return sheet->result();
    };
    MenuChoice format{kFormatCommand};
    view->SetMenuPresenter(std::ref(format));
    viewtest::RightClick(*view, inside);
    ASSERT_TRUE(format.found);
    EXPECT_EQ(env.services.Count(QStringLiteral("dialog:CFormatSettingPropertySheet")), 1);
    EXPECT_EQ(rectangle->GetColor(), chosen);
    EXPECT_TRUE(Model()->GetModifyFlag());
    QApplication::processEvents();
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(outline), FormatColorToQt(chosen));

    // A double click on the shape opens the same sheet.
    env.services.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(env.services.Count(QStringLiteral("dialog:CFormatSettingPropertySheet")), 2);

    ASSERT_TRUE(RunMenuItem(kSaveModelCommand));
    EXPECT_FALSE(Model()->GetModifyFlag());
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    app->ExitInstance();
    env.Stop();

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded);
    const ZyDiagram* diagram = reloaded->SearchPackage("Shop")->SearchDiagram("Classes", ClassDiagramCode);
    ASSERT_TRUE(diagram);
    int recoloured = 0;
    for (const ZyGraphObjectRoot* shape : diagram->m_listOtherGraphObject)
        recoloured += shape->GetColor() == chosen ? 1 : 0;
    EXPECT_EQ(recoloured, 1);
}

TEST_F(SymbolFormatEndToEndTest, ClassDraggedPastThePageEdgeCanBeScrolledTo)
{
    Start();
    CZyDiagramView* view = OpenClasses();
    ASSERT_TRUE(view);
    ZyDrawRoot* shown = nullptr;
    for (const auto& pair : view->Graphs())
        if (dynamic_cast<ZyClassGraph*>(pair.graph))
            shown = pair.graph;
    ASSERT_TRUE(shown);
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();

    const int pageRight = view->Mapping().LogicalExtent().width();
    ZyDrawRect box;
    shown->GetBox(&box);
    const QPoint from = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    viewtest::Drag(*view, from, from + QPoint(pageRight - box.left + 40, 0));
    QApplication::processEvents();
    shown->GetBox(&box);
    ASSERT_GT(box.left, pageRight);

    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QPoint edge = Device(*view, box.right - 1, box.top + (box.bottom - box.top) / 4);
    ASSERT_LT(edge.x(), view->viewport()->width());
    EXPECT_NE(view->viewport()->grab().toImage().pixelColor(edge), QColor(Qt::white));
}

// A class dragged past the page's top-left corner, or stored there in the
// file, stays reachable: the scroll range takes in the area above and left
// of the page, and scrolled there the class is drawn in the window.
TEST_F(SymbolFormatEndToEndTest, ClassAboveAndLeftOfThePageCanBeScrolledTo)
{
    const auto scrolledIntoSight = [this](CZyDiagramView& view, ZyDrawRoot& shown) {
        ZyDrawRect box;
        shown.GetBox(&box);
        ASSERT_LT(box.right, 0);
        ASSERT_LT(box.bottom, 0);
        EXPECT_TRUE(view.ScrollArea().contains(view.Mapping().LogicalToDevice(QPoint(box.left, box.top))));
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
        QApplication::processEvents();
        const QPoint edge = Device(view, box.left, (box.top + box.bottom) / 2);
        ASSERT_TRUE(view.viewport()->rect().contains(edge)) << edge.x() << "," << edge.y();
        const QImage shot = view.viewport()->grab().toImage();
        // The box's left line, a pixel either side for anti-aliasing.
        const bool drawn = shot.pixelColor(edge) != QColor(Qt::white) ||
                           shot.pixelColor(edge + QPoint(1, 0)) != QColor(Qt::white);
        EXPECT_TRUE(drawn);
        // And the user can pick it there again.
        frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
        viewtest::Click(view, Device(view, (box.left + box.right) / 2, (box.top + box.bottom) / 2));
        EXPECT_TRUE(view.ModifyCmd().SearchHotObj(&shown));
    };

    {
        SCOPED_TRACE("dragged");
        Start();
        CZyDiagramView* view = OpenClasses();
        ASSERT_TRUE(view);
        ZyDrawRoot* base = ClassGraph(*view, "Base").first;
        ASSERT_TRUE(base);
        frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
        ZyDrawRect box;
        base->GetBox(&box);
        const QPoint from = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        viewtest::Drag(*view, from, from - QPoint(box.right + 40, box.bottom + 30));
        QApplication::processEvents();
        scrolledIntoSight(*view, *base);
        env.Stop();
    }
    {
        SCOPED_TRACE("stored");
        std::unique_ptr<ZyvaneModel> stored = fixtures::LoadModel("class-diagram");
        ASSERT_TRUE(stored);
        ZyDiagram* classes = stored->SearchPackage("Shop")->SearchDiagram("Classes", ClassDiagramCode);
        ASSERT_TRUE(classes);
        bool moved = false;
        for (ZyGraphObject* record : classes->m_listGraphObject)
            if (record->GetObject() && record->GetObject()->GetName() == "Base") {
                const ZyPoint at = record->GetStartPoint();
                record->SetStartPoint(at.x - 400, at.y - 300);
                for (ZyPoint& point : record->m_vecCtrlPoint)
                    point = ZyPoint(point.x - 400, point.y - 300);
                moved = true;
            }
        ASSERT_TRUE(moved);
        modelPath = QDir(env.Home()).filePath(QStringLiteral("corner.zvo"));
        ASSERT_EQ(stored->SaveModelAs(modelPath.toStdString()), 1);
        app = &env.Start({QStringLiteral("--nologo"), modelPath});
        frame = app->MainFrame();
        CZyDiagramView* view = OpenClasses();
        ASSERT_TRUE(view);
        ZyDrawRoot* base = ClassGraph(*view, "Base").first;
        ASSERT_TRUE(base);
        scrolledIntoSight(*view, *base);
    }
}

// The example's class diagram in a maximized window wider than its page: a
// class renamed in the tree grows first within the window, then past it, and
// the scroll bars still reach its far edge.
TEST_F(SymbolFormatEndToEndTest, ClassRenamedPastThePageEdgeInAMaximizedWindowCanBeScrolledTo)
{
    CZyDiagramView* view = StartWithTheExampleClasses();
    ASSERT_TRUE(view);
    const auto [product, element] = ClassGraph(*view, "Product");
    ASSERT_TRUE(product);
    ASSERT_GT(view->parentWidget()->width(), view->Mapping().LogicalExtent().width());
    CZyvaneModelTreeView* tree = frame->ModelTree();

    for (const QString& name : {QStringLiteral("ProductWithAVeryLongNameThatGrowsPastThePageEdge"),
                               QStringLiteral("ProductWithAVeryLongNameThatGrowsPastThePageEdgeAndThenSomeMoreOfIt")}) {
        SCOPED_TRACE(name.toStdString());
        tree->OnEndLabelEdit(tree->FindElementItem(element), &name);
        QApplication::processEvents();
        ZyDrawRect box;
        product->GetBox(&box);
        ASSERT_GT(box.right, view->Mapping().LogicalExtent().width());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QPoint corner = Device(*view, box.right - 1, box.bottom - 1);
        ASSERT_TRUE(view->viewport()->rect().contains(corner)) << corner.x() << "," << corner.y();
        EXPECT_NE(view->viewport()->grab().toImage().pixelColor(corner), QColor(Qt::white));
    }
}

// Apply on the Font page grows a class that fits its text; OK afterwards
// keeps what Apply made: the Size page, untouched, does not write back the
// size it showed when the sheet opened.
TEST_F(SymbolFormatEndToEndTest, OkAfterApplyKeepsTheSizeTheAppliedFontGaveTheClass)
{
    CZyDiagramView* view = StartWithTheExampleClasses();
    ASSERT_TRUE(view);
    ZyDrawRoot* customer = ClassGraph(*view, "Customer").first;
    ASSERT_TRUE(customer);
    ASSERT_NE(customer->GetAutoAdjust(), 0);
    ZyDrawRect before;
    customer->GetBox(&before);
    ZyDrawRect applied;
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->Tabs()->setCurrentIndex(3);
        auto* size = sheet->Tabs()->widget(3)->findChild<QComboBox*>(QStringLiteral("SizeCombo"));
        size->setCurrentIndex(size->findText(QStringLiteral("48")));
        emit size->activated(size->currentIndex());
        sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->click();
        QApplication::processEvents();
        customer->GetBox(&applied);
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return sheet->result();
    };
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    const QPoint inside = Device(*view, (before.left + before.right) / 2, before.top + 4);
    viewtest::Click(*view, inside);
    MenuChoice format{kFormatCommand};
    view->SetMenuPresenter(std::ref(format));
    viewtest::RightClick(*view, inside);
    ASSERT_TRUE(format.found);
    QApplication::processEvents();

    ASSERT_GT(applied.Width(), before.Width());
    ZyDrawRect after;
    customer->GetBox(&after);
    EXPECT_EQ(after.Width(), applied.Width());
    EXPECT_EQ(after.Height(), applied.Height());
    EXPECT_NE(customer->GetAutoAdjust(), 0);
}

// A colour box's colour dialog closed with OK on the colour it showed changes
// nothing: Apply stays disabled on the Line Style, Fill and Font pages, and
// the model stays unchanged. A colour really changed there (on the Font
// page) enables Apply.
TEST_F(SymbolFormatEndToEndTest, AColourLeftAsItWasInTheColourDialogIsNoChange)
{
    CZyDiagramView* view = StartWithTheExampleClasses();
    ASSERT_TRUE(view);
    auto [customer, shown] = ClassGraph(*view, "Customer");
    ASSERT_TRUE(customer);
    ZyvaneModel* example = shown->GetParentPkg()->GetModel();
    ASSERT_TRUE(example);
    ZyDrawRect box;
    customer->GetBox(&box);
    QColor changeTo;
    int colourDialogs = 0;
    QStringList pagesSeen;
    env.services.onDialog = [&](QDialog& dialog) {
        if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
            ++colourDialogs;
            if (changeTo.isValid())
                colours->setCurrentColor(changeTo);
            return int(QDialog::Accepted);
        }
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->show();
        auto* apply = sheet->findChild<QPushButton*>(QStringLiteral("Apply"));
        for (int page = 0; page < sheet->Tabs()->count(); ++page) {
            auto* picker = sheet->Tabs()->widget(page)->findChild<CColorPicker*>(QStringLiteral("ColorPicker"));
            if (!picker)
                continue;
            pagesSeen << sheet->Tabs()->tabText(page);
            sheet->Tabs()->setCurrentIndex(page);
            QApplication::processEvents();
            const std::uint32_t shown = picker->GetColor();
            QTest::mouseClick(picker, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_EQ(picker->GetColor(), shown) << sheet->Tabs()->tabText(page).toStdString();
            EXPECT_FALSE(apply->isEnabled()) << sheet->Tabs()->tabText(page).toStdString();
        }
        changeTo = QColor(30, 160, 90);
        auto* font = sheet->Tabs()->currentWidget()->findChild<CColorPicker*>(QStringLiteral("ColorPicker"));
        QTest::mouseClick(font, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(font->GetColor(), FormatColorFromQt(changeTo));
        EXPECT_TRUE(apply->isEnabled());
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        return sheet->result();
    };
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    const QPoint inside = Device(*view, (box.left + box.right) / 2, box.top + 4);
    viewtest::Click(*view, inside);
    example->SetModifyFlag(false);
    MenuChoice format{kFormatCommand};
    view->SetMenuPresenter(std::ref(format));
    viewtest::RightClick(*view, inside);
    ASSERT_TRUE(format.found);
    EXPECT_EQ(pagesSeen, QStringList({QStringLiteral("Line Style"), QStringLiteral("Fill"), QStringLiteral("Font")}));
    EXPECT_EQ(colourDialogs, 4);
    EXPECT_FALSE(example->GetModifyFlag());
}

// A class renamed with wide capitals grows to its whole name on screen.
TEST_F(SymbolFormatEndToEndTest, AClassRenamedWithWideCapitalsShowsItsWholeName)
{
    CZyDiagramView* view = StartWithTheExampleClasses();
    ASSERT_TRUE(view);
    const auto [customer, element] = ClassGraph(*view, "Customer");
    ASSERT_TRUE(customer);
    auto* graph = dynamic_cast<ZyClassGraph*>(customer);
    *graph->GetPLogFont() = textink::WideNameFont();
    const QString name = QStringLiteral("WMPremiumCustomerMW");
    frame->ModelTree()->OnEndLabelEdit(frame->ModelTree()->FindElementItem(element), &name);
    QApplication::processEvents();

    EXPECT_GE(NameInkOnScreen(*view, graph, graph->GetNameHeight()),
              textink::AloneInkColumns(name.toStdString()) - 1);
}

// Adjust to Text from an object's context menu fits the box to its name and
// values; until then a renamed object keeps its size.
TEST_F(SymbolFormatEndToEndTest, AdjustToTextFitsAnObjectToItsNameAndValues)
{
    CZyDiagramView* view = StartWithTheObjects();
    ASSERT_TRUE(view);
    ZyObjectGraph* current = nullptr;
    for (const auto& pair : view->Graphs())
        if (auto* object = dynamic_cast<ZyObjectGraph*>(pair.graph);
            object && static_cast<ZyGraphObject*>(pair.object)->GetObject()->GetName() == "current")
            current = object;
    ASSERT_TRUE(current);
    *current->GetPLogFont() = textink::WideNameFont();
    // Renamed as its properties sheet renames it.
    current->GetUMLGraphObj()->GetObject()->SetName("currentOrderOfTheWeek");
    view->viewport()->update();
    QApplication::processEvents();
    const ZyDrawSize stored = current->GetSize();
    EXPECT_EQ(stored, ZyDrawSize(120, 90)) << "an object does not grow by itself";

    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    ZyDrawRect box;
    current->GetBox(&box);
    const QPoint inside = Device(*view, (box.left + box.right) / 2, box.bottom - 4);
    viewtest::Click(*view, inside);
    MenuChoice adjust{kAdjustToTextCommand};
    view->SetMenuPresenter(std::ref(adjust));
    viewtest::RightClick(*view, inside);
    ASSERT_TRUE(adjust.found);
    QApplication::processEvents();

    EXPECT_GT(current->GetSize().cx, stored.cx);
    EXPECT_TRUE(Model()->GetModifyFlag());
    EXPECT_GE(NameInkOnScreen(*view, current, current->GetNameHeight()),
              textink::AloneInkColumns("currentOrderOfTheWeek:Order") - 1);
}

// Format > Size of a free rounded rectangle shows its width and height and
// resizes it to what is typed; Save keeps the new size.
TEST_F(SymbolFormatEndToEndTest, AFreeShapesSizePageShowsAndSetsItsSize)
{
    CZyDiagramView* view = StartWithTheObjects();
    ASSERT_TRUE(view);
    ZyRoundedRectangleGraph* shape = nullptr;
    for (const auto& pair : view->Graphs())
        if (auto* rounded = dynamic_cast<ZyRoundedRectangleGraph*>(pair.graph))
            shape = rounded;
    ASSERT_TRUE(shape);
    ZyDrawRect box;
    shape->GetBox(&box);

    QString shownWidth;
    QString shownHeight;
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        EXPECT_EQ(sheet->Tabs()->tabText(0), QStringLiteral("Size"));
        auto* width = sheet->Tabs()->widget(0)->findChild<QLineEdit*>(QStringLiteral("WidthEdit"));
        auto* height = sheet->Tabs()->widget(0)->findChild<QLineEdit*>(QStringLiteral("HeightEdit"));
        shownWidth = width->text();
        shownHeight = height->text();
        width->clear();
        QTest::keyClicks(width, "150");
        height->clear();
        QTest::keyClicks(height, "80");
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return sheet->result();
    };
    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    const QPoint inside = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    viewtest::Click(*view, inside);
    MenuChoice format{kFormatCommand};
    view->SetMenuPresenter(std::ref(format));
    viewtest::RightClick(*view, inside);
    ASSERT_TRUE(format.found);
    EXPECT_EQ(shownWidth, QString::number(box.right - box.left));
    EXPECT_EQ(shownHeight, QString::number(box.bottom - box.top));
    ZyDrawRect resized;
    shape->GetBox(&resized);
    EXPECT_EQ(resized, ZyDrawRect(box.left, box.top, box.left + 150, box.top + 80));

    ASSERT_TRUE(RunMenuItem(kSaveModelCommand));
    ASSERT_TRUE(RunMenuItem(ID_APP_EXIT));
    app->ExitInstance();
    env.Stop();
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> reloaded(ZyvaneModel::ReadModel(modelPath.toStdString(), &report));
    ASSERT_TRUE(reloaded);
    const ZyDiagram* diagram = reloaded->SearchPackage("Shop")->SearchDiagram("Objects", ObjectDiagramCode);
    ASSERT_TRUE(diagram);
    ASSERT_EQ(diagram->m_listOtherGraphObject.size(), 1u);
    const auto* stored = dynamic_cast<const ZyRoundedRectangle*>(diagram->m_listOtherGraphObject.front());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->m_EndPoint.x - stored->m_BeginPoint.x, 150);
    EXPECT_EQ(stored->m_EndPoint.y - stored->m_BeginPoint.y, 80);
}

// Picks the command from the context menu at a device point of the view, as
// a user does; false when the menu has no such enabled item.
bool RunFromContextMenu(CZyDiagramView& view, const QPoint& at, int command)
{
    MenuChoice choice{command};
    view.SetMenuPresenter(std::ref(choice));
    viewtest::RightClick(view, at);
    QApplication::processEvents();
    return choice.found;
}

// A use case renamed past its box: Adjust to Text from its context menu fits
// the box to the whole name in its bold font. Format > Size then takes a
// width typed with Adjust to text cleared, and shows it when opened again.
TEST_F(SymbolFormatEndToEndTest, AdjustToTextFitsARenamedUseCaseAndTheSizePageSetsATypedWidth)
{
    CZyDiagramView* view = OpenTheExampleMaximized("Use cases", UseCaseDiagramCode);
    ASSERT_TRUE(view);
    ZyUseCaseGraph* graph = GraphNamed<ZyUseCaseGraph>(*view, "Place an order");
    ASSERT_TRUE(graph);
    ZyObjectRoot* element = graph->GetUMLGraphObj()->GetObject();
    OnlyTheTextDark(*graph);
    const QString name = QStringLiteral("Manage the whole catalogue \u00e4\u00f6\u00fc");
    frame->ModelTree()->OnEndLabelEdit(frame->ModelTree()->FindElementItem(element), &name);
    QApplication::processEvents();

    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    ZyDrawRect box;
    graph->GetBox(&box);
    const QPoint inside = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    viewtest::Click(*view, inside);
    ASSERT_TRUE(RunFromContextMenu(*view, inside, kAdjustToTextCommand));

    graph->GetBox(&box);
    const QRect inBox(Device(*view, box.left + 1, box.top + 1), Device(*view, box.right - 2, box.bottom - 2));
    EXPECT_GE(textink::InkColumns(view->viewport()->grab().toImage(), inBox),
              textink::AloneInkColumns(name.toStdString()) - 1);
    EXPECT_NE(graph->GetAutoAdjust(), 0);
    ZyvaneModel* example = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Zyvane Example1");
    ASSERT_TRUE(example);
    EXPECT_TRUE(example->GetModifyFlag());

    // Format > Size: the width typed once Adjust to text is cleared, then OK.
    bool shownChecked = false;
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        auto* fits = sheet->findChild<QCheckBox*>(QStringLiteral("AdjustToText"));
        auto* width = sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"));
        shownChecked = fits->isChecked();
        QTest::mouseClick(fits, Qt::LeftButton);
        width->selectAll();
        QTest::keyClicks(width, "170");
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return sheet->result();
    };
    ASSERT_TRUE(RunFromContextMenu(*view, inside, kFormatCommand));
    EXPECT_TRUE(shownChecked);
    EXPECT_EQ(graph->GetSize().cx, 170);
    EXPECT_EQ(graph->GetAutoAdjust(), 0);

    // Opened again, the sheet shows the width it was given.
    QString shownWidth;
    bool checkedAgain = true;
    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        shownWidth = sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"))->text();
        checkedAgain = sheet->findChild<QCheckBox*>(QStringLiteral("AdjustToText"))->isChecked();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(RunFromContextMenu(*view, inside, kFormatCommand));
    EXPECT_EQ(shownWidth, QStringLiteral("170"));
    EXPECT_FALSE(checkedAgain);
}

// An object on a sequence diagram renamed past its box ("order of Anna
// Käse:Order"): Adjust to Text fits the box to the whole label; Format > Size then
// takes a typed width. The lifeline keeps its top, under the box's middle,
// and the sheet opened again shows the width.
TEST_F(SymbolFormatEndToEndTest, AdjustToTextAndATypedWidthResizeAnObjectOfASequenceDiagram)
{
    CZyDiagramView* view = OpenTheExampleMaximized("Placing an order", SequenceDiagramCode);
    ASSERT_TRUE(view);
    ZyObjectGraph* graph = GraphNamed<ZyObjectGraph>(*view, "order42");
    ASSERT_TRUE(graph);
    OnlyTheTextDark(*graph);
    ZyObjectRoot* element = graph->GetUMLGraphObj()->GetObject();
    const QString name = QStringLiteral("order of Anna K\u00e4se");
    frame->ModelTree()->OnEndLabelEdit(frame->ModelTree()->FindElementItem(element), &name);
    QApplication::processEvents();
    const int lifelineTop = graph->GetTopOfLifeLine();
    const std::string label = name.toStdString() + ":Order";
    ZyDrawRect box;
    graph->GetBox(&box);
    const auto inkInBox = [&] {
        graph->GetBox(&box);
        const QRect inBox(Device(*view, box.left + 1, box.top + 1), Device(*view, box.right - 2, box.bottom - 2));
        return textink::InkColumns(view->viewport()->grab().toImage(), inBox);
    };
    ASSERT_LT(inkInBox(), textink::AloneInkColumns(label) - 1) << "the label is cut to start with";

    frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
    const QPoint inside = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    viewtest::Click(*view, inside);
    ASSERT_TRUE(RunFromContextMenu(*view, inside, kAdjustToTextCommand));
    EXPECT_GE(inkInBox(), textink::AloneInkColumns(label) - 1);
    EXPECT_EQ(graph->GetTopOfLifeLine(), lifelineTop);
    EXPECT_EQ(graph->GetAxisOfXOfLifeLine(), (box.left + box.right) / 2);
    // Fitted, the box is as high as a new one still.
    EXPECT_EQ(graph->GetSize().cy, graph->GetNormalSize().cy);

    env.services.onDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        auto* fits = sheet->findChild<QCheckBox*>(QStringLiteral("AdjustToText"));
        auto* width = sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"));
        if (fits->isChecked())
            QTest::mouseClick(fits, Qt::LeftButton);
        width->selectAll();
        QTest::keyClicks(width, "240");
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return sheet->result();
    };
    const QPoint onBox = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    ASSERT_TRUE(RunFromContextMenu(*view, onBox, kFormatCommand));
    EXPECT_EQ(graph->GetSize().cx, 240);
    EXPECT_EQ(graph->GetTopOfLifeLine(), lifelineTop);
    graph->GetBox(&box);
    EXPECT_EQ(graph->GetAxisOfXOfLifeLine(), box.left + 120);

    QString shownWidth;
    env.services.onDialog = [&](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog))
            shownWidth = sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"))->text();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(RunFromContextMenu(*view, Device(*view, box.left + 120, (box.top + box.bottom) / 2), kFormatCommand));
    EXPECT_EQ(shownWidth, QStringLiteral("240"));

    // A short name fitted again: the box of a new object, its lifeline where it was.
    const QString shortName = QStringLiteral("\u4e66");
    frame->ModelTree()->OnEndLabelEdit(frame->ModelTree()->FindElementItem(element), &shortName);
    QApplication::processEvents();
    graph->GetBox(&box);
    const QPoint onShortBox = Device(*view, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    viewtest::Click(*view, onShortBox);
    ASSERT_TRUE(RunFromContextMenu(*view, onShortBox, kAdjustToTextCommand));
    EXPECT_EQ(graph->GetSize(), graph->GetNormalSize());
    EXPECT_EQ(graph->GetTopOfLifeLine(), lifelineTop);
    graph->GetBox(&box);
    EXPECT_EQ(graph->GetAxisOfXOfLifeLine(), (box.left + box.right) / 2);
}

namespace {

// Where a connector's or object link's end sits on a box, as shares of the
// box's width and height.
struct EndOnBox
{
    ZyDrawRoot* connector;
    bool first;
    double x;
    double y;
};

QPointF ShareOf(const ZyDrawPoint& p, ZyStaticObjectGraph& box)
{
    const ZyDrawPoint start = box.GetStartPoint();
    const ZyDrawSize size = box.GetSize();
    return QPointF(double(p.x - start.x) / std::max(1, size.cx), double(p.y - start.y) / std::max(1, size.cy));
}

std::vector<EndOnBox> EndsOn(CZyDiagramView& view, ZyStaticObjectGraph& box)
{
    std::vector<EndOnBox> ends;
    for (const auto& pair : view.Graphs()) {
        const std::vector<ZyDrawPoint>& points = pair.graph->GetCtrlPoints();
        ZyDrawRoot* base = nullptr;
        ZyDrawRoot* dest = nullptr;
        if (auto* link = dynamic_cast<ZyObjectLinkGraph*>(pair.graph)) {
            base = link->GetBaseObj();
            dest = link->GetDesObj();
        } else if (auto* connector = dynamic_cast<ZyRelationGraph*>(pair.graph);
                   connector && !dynamic_cast<ZyMessageGraph*>(connector)) {
            base = connector->GetBaseObj();
            dest = connector->GetDesObj();
        }
        if (points.size() < 2)
            continue;
        if (base == &box) {
            const QPointF share = ShareOf(points.front(), box);
            ends.push_back({pair.graph, true, share.x(), share.y()});
        }
        if (dest == &box) {
            const QPointF share = ShareOf(points.back(), box);
            ends.push_back({pair.graph, false, share.x(), share.y()});
        }
    }
    return ends;
}

// How far p lies from the sides of the box.
double OffTheBox(const ZyDrawPoint& p, ZyStaticObjectGraph& box)
{
    const ZyDrawPoint s = box.GetStartPoint();
    const ZyDrawSize size = box.GetSize();
    const double left = s.x, top = s.y, right = s.x + size.cx, bottom = s.y + size.cy;
    const double dx = std::max({left - p.x, 0.0, p.x - right});
    const double dy = std::max({top - p.y, 0.0, p.y - bottom});
    if (dx > 0 || dy > 0)
        return std::hypot(dx, dy);
    return std::min({p.x - left, right - p.x, p.y - top, bottom - p.y});
}

} // namespace

// A box that changes size takes the ends of its connectors and object links
// along, whatever changes it: a rename in the tree, Adjust to Text from its
// menu, a width typed on Format > Size. Each end stays on the box's outline
// at the same share of its side (a few pixels for the clipping of a slanted
// line); the flows of a renamed activity used to end where the old edges
// were, beside the narrower box's corners.
TEST_F(SymbolFormatEndToEndTest, ConnectorEndsFollowTheirBoxWhenItChangesSize)
{
    enum class Way { Rename, SizePageThenAdjustToText };
    const struct
    {
        const char* diagram;
        int type;
        const char* box;
        Way way;
        const char* name;
        int width;
    } cases[] = {
        {"Handling an order", ActivityDiagramCode, "Choose products", Way::Rename, "Go", 0},
        {"Order states", StatechartDiagramCode, "Paid", Way::Rename, "Paid in full by card", 0},
        {"Classes", ClassDiagramCode, "Order", Way::Rename, "Order placed by a customer of the shop", 0},
        {"Use cases", UseCaseDiagramCode, "Place an order", Way::SizePageThenAdjustToText, nullptr, 300},
        {"Components", ComponentDiagramCode, "ShopServer", Way::SizePageThenAdjustToText, nullptr, 90},
        {"Deployment", DeploymentDiagramCode, "WebHost", Way::SizePageThenAdjustToText, nullptr, 260},
        {"Collaboration", CollaboratoryDiagramCode, "order42", Way::SizePageThenAdjustToText, nullptr, 60},
    };
    ZyDiagram* first = exampletest::StartWithTheExample(env, QSize(1000, 700), cases[0].diagram, cases[0].type, app);
    ASSERT_TRUE(first);
    frame = app->MainFrame();
    frame->resize(1280, 860);
    ZyvaneModel* example = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Zyvane Example1");
    ASSERT_TRUE(example);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diagram) + " / " + c.box);
        ZyDiagram* diagram = example->GetDefaultPkg()->SearchDiagram(c.diagram, c.type);
        CZyDiagramWnd* window = diagram ? OpenFromTree(diagram) : nullptr;
        ASSERT_TRUE(window);
        window->showMaximized();
        QApplication::processEvents();
        CZyDiagramView* view = window->DiagramView();
        auto* box = GraphNamed<ZyStaticObjectGraph>(*view, c.box);
        ASSERT_TRUE(box);
        const std::vector<EndOnBox> before = EndsOn(*view, *box);
        ASSERT_FALSE(before.empty());
        const ZyDrawSize sizeBefore = box->GetSize();

        std::vector<std::vector<EndOnBox>> steps;
        if (c.way == Way::Rename) {
            const QString name = QString::fromUtf8(c.name);
            frame->ModelTree()->OnEndLabelEdit(frame->ModelTree()->FindElementItem(box->GetUMLGraphObj()->GetObject()),
                                               &name);
            QApplication::processEvents();
            steps.push_back(EndsOn(*view, *box));
        } else {
            frame->Registry().Action(ID_PALETTE_SELECT)->trigger();
            const ZyDrawPoint start = box->GetStartPoint();
            const QPoint inside = Device(*view, start.x + sizeBefore.cx / 2, start.y + sizeBefore.cy / 2);
            viewtest::Click(*view, inside);
            env.services.onDialog = [&](QDialog& dialog) {
                auto* sheet = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
                if (!sheet)
                    return int(QDialog::Rejected);
                auto* fits = sheet->findChild<QCheckBox*>(QStringLiteral("AdjustToText"));
                if (fits->isChecked())
                    QTest::mouseClick(fits, Qt::LeftButton);
                auto* width = sheet->findChild<QLineEdit*>(QStringLiteral("WidthEdit"));
                width->selectAll();
                QTest::keyClicks(width, QString::number(c.width));
                sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
                return sheet->result();
            };
            ASSERT_TRUE(RunFromContextMenu(*view, inside, kFormatCommand));
            ASSERT_EQ(box->GetSize().cx, c.width);
            steps.push_back(EndsOn(*view, *box));
            const QPoint stillInside = Device(*view, start.x + c.width / 2, start.y + sizeBefore.cy / 2);
            ASSERT_TRUE(RunFromContextMenu(*view, stillInside, kAdjustToTextCommand));
            steps.push_back(EndsOn(*view, *box));
        }
        ASSERT_NE(box->GetSize(), sizeBefore) << "the box changed size";
        for (const std::vector<EndOnBox>& after : steps) {
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < after.size(); ++i) {
                const std::vector<ZyDrawPoint>& points = after[i].connector->GetCtrlPoints();
                const ZyDrawPoint end = after[i].first ? points.front() : points.back();
                SCOPED_TRACE(std::to_string(i) + ": " + std::to_string(end.x) + "," + std::to_string(end.y));
                EXPECT_LE(OffTheBox(end, *box), 1.5) << "on the box's outline";
                const ZyDrawSize size = box->GetSize();
                EXPECT_NEAR(after[i].x, before[i].x, 4.0 / std::max(1, size.cx)) << "at the same share across";
                EXPECT_NEAR(after[i].y, before[i].y, 4.0 / std::max(1, size.cy)) << "at the same share down";
            }
        }
    }
}
