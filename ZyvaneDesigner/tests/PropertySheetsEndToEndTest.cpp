// A model's properties sheet opened in the real main window: its General
// page checks a new name against the models open in the program's own
// workspace.
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CRelationLinkPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "ElementTypeCode.h"
#include "IUiServices.h"
#include "StoredDiagramFixtures.h"
#include "ZyClass.h"
#include "ZyDiagram.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

TEST(PropertySheetsEndToEndTest, AModelCannotTakeTheNameOfAnotherOpenModel)
{
    DesignerTestEnvironment env;
    // The settings are written before Start, so the program comes up without its start dialog and
    // goes straight to the main window.
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
    // The model is opened through the command line, as it would be for a user who starts the
    // program with a file.
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), path});
    ZyWorkspace* workspace = app.m_pWorkspaceDoc->m_pWorkspace;
    ZyvaneModel* shop = workspace->SearchUMLModel("Shop");
    ASSERT_TRUE(shop);
    // The second model exists only in the workspace. The page can know the name is taken only by
    // looking there.
    ASSERT_TRUE(workspace->CreateModel("Stock", ""));

    CMainFrame* frame = app.MainFrame();
    frame->Switchboard().ShowProperties(shop, PropertiesRequest(PropertySheetKind::Model));
    // The sheet is searched for below the frame. It is the only one opened here, so the first
    // match is the right one.
    auto* sheet = frame->findChild<CPropertiesSettingPropertySheet*>();
    ASSERT_TRUE(sheet);
    auto* name = sheet->findChild<QLineEdit*>("NameEdit");
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Stock"));
    sheet->findChild<QPushButton*>("OK")->click();
    // The refusal shows its message once and leaves the sheet open with the model untouched. The
    // same name field is used again below.
    EXPECT_EQ(env.services.Count(QStringLiteral("message:51475")), 1);
    EXPECT_EQ(shop->GetModelName(), "Shop");

    name->setText(QStringLiteral("Warehouse"));
    // No open model has this name, so the same button now goes through.
    sheet->findChild<QPushButton*>("OK")->click();
    EXPECT_EQ(shop->GetModelName(), "Warehouse");
    QApplication::processEvents();
}

namespace {

// The shop of the object diagram fixture, started in the real main window
// with a second class the object may take.
struct ObjectSheetInMainWindow
{
    // The steps build on each other: the program starts with the fixture, the second class is
    // added, the diagram is opened and then the object's sheet. A view, sheet or combo box that is
    // not found stays null, and the tests assert those they use.
    ObjectSheetInMainWindow()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString path = env.CopyFixture("object-diagram", QStringLiteral("objects.zvo"));
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        shop = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop")->SearchPackage("Shop");
        // The class is added before the sheet opens, so that it is there when the page fills its
        // classifier list.
        invoice = shop->CreateClass("Invoice");
        current = dynamic_cast<ZyObject*>(shop->SearchObjectRoot("current:Order", TypeObject));
        diagram = shop->SearchDiagram("Objects", ObjectDiagramCode);
        // The diagram needs an open window before any change is made, or there would be no view to
        // watch for a redraw.
        frame->Switchboard().OpenDiagram(ObjectDiagramCode, diagram);
        auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(diagram));
        view = window ? window->DiagramView() : nullptr;
        frame->Switchboard().ShowProperties(current, PropertiesRequest(PropertySheetKind::Element));
        sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(current));
        combo = sheet ? sheet->findChild<QComboBox*>(QStringLiteral("ClassifierCombo")) : nullptr;
    }

    // The environment comes first and is destroyed last. The pointers below it are borrowed from
    // the running program and are not deleted here.
    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyPackage* shop = nullptr;
    ZyClass* invoice = nullptr;
    ZyObject* current = nullptr;
    ZyDiagram* diagram = nullptr;
    CZyDiagramView* view = nullptr;
    CPropertiesSettingPropertySheet* sheet = nullptr;
    QComboBox* combo = nullptr;
};

} // namespace

// The classifier list opened with the mouse and an entry clicked: the entry
// is taken, Apply is offered, and Apply writes it.
TEST(PropertySheetsEndToEndTest, AClassifierClickedInTheOpenListIsTaken)
{
    ObjectSheetInMainWindow shown;
    ASSERT_TRUE(shown.sheet && shown.combo && shown.current);
    QApplication::setActiveWindow(shown.sheet);
    // Opening the list with the mouse needs the sheet to be the active window, and activation
    // arrives as an event, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.sheet));
    auto* apply = shown.sheet->findChild<QPushButton*>(QStringLiteral("Apply"));
    ASSERT_FALSE(apply->isEnabled());

    QTest::mouseClick(shown.combo, Qt::LeftButton);
    QAbstractItemView* list = shown.combo->view();
    ASSERT_TRUE(list->isVisible());
    const int row = shown.combo->findText(QStringLiteral("Invoice"));
    // findText gives -1 for a missing entry. Asking for more than 0 also rules out the first entry
    // of the list.
    ASSERT_GT(row, 0);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // The open list follows the pointer, so the pointer is placed on the entry before the button
    // goes down.
    QTest::mouseMove(list->viewport(), at);
    // The release of a click must not count as the double click of the
    // press that opened the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 50);
    QApplication::processEvents();

    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(shown.combo->currentText(), QStringLiteral("Invoice"));
    EXPECT_TRUE(apply->isEnabled());
    // Apply asks for confirmation while the click is still being handled, so the answer has to be
    // waiting beforehand.
    shown.env.services.answers.push_back(IUiServices::Answer::Ok);
    apply->click();
    EXPECT_EQ(shown.current->GetClassifier(), shown.invoice);
    // Cancel comes after the write and merely closes the sheet.
    shown.sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
}

// A classifier change confirmed on leaving the General page is in the model
// at once, so the open diagram shows it at once, and still after Cancel.
TEST(PropertySheetsEndToEndTest, AConfirmedClassifierChangeRedrawsTheOpenDiagram)
{
    ObjectSheetInMainWindow shown;
    ASSERT_TRUE(shown.sheet && shown.combo && shown.view);
    // Pending paint and layout events are handled first, so the picture taken next shows the
    // diagram in its settled state.
    QApplication::processEvents();
    const QImage before = shown.view->grab().toImage();

    shown.combo->setCurrentIndex(shown.combo->findText(QStringLiteral("Invoice")));
    // The question comes up inside the tab change below, so its answer is queued before the tab is
    // switched.
    shown.env.services.answers.push_back(IUiServices::Answer::Ok);
    // Leaving the General page runs its check, which asks about the new classifier and writes it
    // on Ok. Apply is never pressed in this test.
    shown.sheet->Tabs()->setCurrentIndex(1);
    ASSERT_EQ(shown.current->GetClassifier(), shown.invoice);
    QApplication::processEvents();
    // The pictures are compared by content, so a view that was not redrawn with the new classifier
    // would give an equal image and fail.
    EXPECT_NE(shown.view->grab().toImage(), before);

    shown.sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    QApplication::processEvents();
    // Cancel does not take back a change that was confirmed on leaving the page.
    EXPECT_EQ(shown.current->GetClassifier(), shown.invoice);
}

// Goto Element opens the other end's sheet down and right of the sheet the
// user is in, as a sheet opened from a sheet is placed, not on top of it.
TEST(PropertySheetsEndToEndTest, GotoElementOpensTheOtherEndsSheetBesideTheCurrentOne)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), path});
    ZyPackage* shop = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop")->SearchPackage("Shop");
    ZyObjectRoot* invoice = shop->SearchObjectRoot("Invoice", TypeClass);
    ZyObjectRoot* customer = shop->SearchObjectRoot("Customer", TypeActor);
    ASSERT_TRUE(invoice && customer);
    FrameSwitchboard& switchboard = app.MainFrame()->Switchboard();
    switchboard.ShowProperties(invoice, PropertiesRequest(PropertySheetKind::Element));
    auto* first = dynamic_cast<CPropertiesSettingPropertySheet*>(switchboard.FindPropertySheet(invoice));
    ASSERT_TRUE(first);
    QApplication::setActiveWindow(first);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));

    // The navigation page is the last of the element's pages. The cast gives null if that order
    // ever changes, and the assertion then stops the test.
    auto* navigation = dynamic_cast<CRelationLinkPropertyPage*>(first->Pages().back());
    ASSERT_TRUE(navigation);
    first->Tabs()->setCurrentWidget(navigation);
    // Row 0 stands for "not found", since the search begins at row 1. If several rows match, the
    // last one is used.
    int row = 0;
    for (int r = 1; r < navigation->Grid()->GetRowCount(); ++r)
        if (navigation->Grid()->GetItemText(r, 4) == QStringLiteral("places"))
            row = r;
    ASSERT_GT(row, 0);
    // The button acts on the row that has the focus, so the relation is chosen before the click.
    navigation->Grid()->SetFocusCell(row, 1);
    navigation->findChild<QPushButton*>(QStringLiteral("GotoElement"))->click();

    // The relation "places" joins Invoice and Customer. Starting from Invoice, the other end is
    // the customer, and the switchboard finds the new sheet by that object.
    auto* second = dynamic_cast<CPropertiesSettingPropertySheet*>(switchboard.FindPropertySheet(customer));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    // The new sheet is offset from the first one's position: if that is at (200, 100), the second
    // must be at (230, 130).
    EXPECT_EQ(second->pos(), first->pos() + QPoint(30, 30));
    second->close();
    first->close();
    QApplication::processEvents();
}

// Enter typed in a sheet's Name field is OK: the name is applied and the
// sheet closes, whatever the kind of sheet; no page button (Set GUID...)
// takes the key.
TEST(PropertySheetsEndToEndTest, EnterInTheNameFieldIsOk)
{
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString path = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), path});
    CMainFrame* frame = app.MainFrame();
    ZyvaneModel* model = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
    ASSERT_TRUE(model);
    ZyPackage* shop = model->SearchPackage("Shop");
    ASSERT_TRUE(shop);
    // All four objects are looked up before the loop. The cases rename them one after another, so
    // a later search by the old name would fail.
    ZyDiagram* diagram = shop->SearchDiagram("Classes", ClassDiagramCode);
    ZyClass* base = shop->SearchClass("Base");
    ASSERT_TRUE(diagram && base);

    struct Case
    {
        ZyRoot* object;
        PropertySheetKind kind;
        const char* typed;
        // The name is fetched by a call because it must be read after the sheet has applied it. A
        // model is asked through GetModelName, the others through GetName.
        std::function<std::string()> name;
    };
    const Case cases[] = {
        {model, PropertySheetKind::Model, "Store", [&] { return model->GetModelName(); }},
        {shop, PropertySheetKind::Package, "Front", [&] { return shop->GetName(); }},
        {diagram, PropertySheetKind::Diagram, "Types", [&] { return diagram->GetName(); }},
        {base, PropertySheetKind::Element, "Root", [&] { return base->GetName(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frame->Switchboard().ShowProperties(c.object, PropertiesRequest(c.kind));
        // Return closes the sheet, and the events handled after it may delete it. The QPointer
        // turns null in that case, so the last check of the loop can accept either a hidden sheet
        // or one that is gone.
        QPointer<CPropertiesSettingPropertySheet> sheet =
            dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(c.object));
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(sheet->isVisible());
        QApplication::processEvents();
        auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
        ASSERT_TRUE(name);
        name->setFocus();
        // With the old name selected, the typing replaces it: "Shop" becomes "Store" and not
        // "ShopStore".
        name->selectAll();
        QTest::keyClicks(name, QString::fromLatin1(c.typed));
        QTest::keyClick(name, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(c.name(), c.typed);
        EXPECT_TRUE(!sheet || !sheet->isVisible());
    }
    // A page button that took the key, such as the one for the identifier, would have opened a
    // dialog and left an entry in the log. On failure the whole log is printed.
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("dialog:")).isEmpty()) << env.services.log.join(u',').toStdString();
}
