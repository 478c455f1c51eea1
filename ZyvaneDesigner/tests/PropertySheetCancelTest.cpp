// Cancel after edits on every page of every sheet leaves the saved model
// exactly as it was: the pages write nothing before Apply or OK.

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "CGetGuidDlg.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyComboGridCtrl.h"
#include "ClassDiagram.h"
#include "FakeModelTree.h"
#include "PropertyPageTestSupport.h"
#include "ZyDesignerCore.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyState.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

namespace {

// Types into the first text cell of row 1 of a grid page, then cuts,
// copies, pastes, deletes and moves with the page's toolbar. No new row and
// no renaming paste: a new name uses up a temporary number, which the model
// saves.
void ScribbleOnGrid(QWidget* page, CZyComboGridCtrl* grid)
{
    // The press goes to the viewport, because an item view takes its mouse events there and
    // visualItemRect gives viewport coordinates.
    const auto press = [grid](int row, int col) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, col)).center());
    };
    // Actions are looked up by object name. One that a page lacks or has disabled is passed over,
    // so the same script runs on each grid page.
    const auto command = [page](const char* name) {
        if (auto* action = page->findChild<QAction*>(QString::fromLatin1(name)); action && action->isEnabled())
            action->trigger();
    };
    // Everything below works on row 1 from column 1 on, so a grid with fewer than two rows or two
    // columns has nothing to scribble on.
    if (grid->GetRowCount() < 2 || grid->GetColumnCount() < 2)
        return;
    for (int col = 1; col < grid->GetColumnCount(); ++col) {
        grid->SetFocusCell(1, col);
        // editItem opens the cell's editor and indexWidget hands it back. A cell that opens none
        // gives null, and the next column is tried.
        grid->editItem(grid->item(1, col));
        QWidget* editor = grid->indexWidget(grid->model()->index(1, col));
        if (!editor)
            continue;
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (edit)
            QTest::keyClicks(edit, QStringLiteral("7x"));
        // Return commits the typed text, and the loop then ends. Any other editor is closed with
        // Escape, which leaves its cell alone, and the search goes on to the next column.
        QTest::keyClick(editor, edit ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents();
        // A closed editor is released with deleteLater, and no event loop runs here to carry that
        // out. Sending the deferred deletes by hand removes it before the commands act on the
        // grid.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (edit)
            break;
    }
    press(1, 1);
    command("CutAction");
    // The paste comes straight after the cut, while the cut row is out of the grid. The later copy
    // is never pasted, since its original would still be there and the paste would need a new
    // name.
    command("PasteAction");
    command("CopyAction");
    // Cut and paste may have moved the selection, so row 1 is pressed again before the delete and
    // the move.
    press(1, 1);
    command("DeleteAction");
    command("MoveDownAction");
}

// Types into, ticks or picks in every control a user could change.
void ScribbleOn(QWidget* page)
{
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (!edit->isEnabled() || edit->isReadOnly())
            continue;
        // The cursor goes to the end without selecting anything, so the typing extends the old
        // text: "Order" becomes "Order7x".
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("7x"));
    }
    for (QPlainTextEdit* edit : page->findChildren<QPlainTextEdit*>())
        if (edit->isEnabled() && !edit->isReadOnly())
            edit->appendPlainText(QStringLiteral("scribbled"));
    // An editable combo box is left out because the first loop already typed into its line edit.
    // The others step to the next entry and wrap round: with three entries, index 2 goes to 0, and
    // an unset -1 also goes to 0.
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        if (combo->isEnabled() && !combo->isEditable() && combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    // click() is used rather than setChecked() because it also emits clicked, as a user's press
    // does.
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->isEnabled())
            box->click();
    for (CZyComboGridCtrl* grid : page->findChildren<CZyComboGridCtrl*>()) {
        if (!grid->isEnabled())
            continue;
        // inherits() compares class names through the meta-object, so the page's header is not
        // needed here.
        if (!page->inherits("CAttributeSettingPropertyPage")) {
            ScribbleOnGrid(page, grid);
            continue;
        }
        // A member grid gets a new row from a press on its blank last row
        // and a typed text in every member row.
        const int blank = grid->GetRowCount() - 1;
        // The blank row may lie below the visible part, where a mouse press would miss it, so the
        // grid is scrolled before the rectangle is taken.
        grid->scrollToBottom();
        const QPoint cell = grid->visualItemRect(grid->item(blank, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        // The grid had blank + 1 rows and must now have one more. With a header, two members and
        // the blank row, blank is 3 and the count goes from 4 to 5.
        EXPECT_EQ(grid->GetRowCount(), blank + 2);
        // The bounds leave out row 0 and the last row, which is the new blank one.
        for (int row = 1; row < grid->GetRowCount() - 1; ++row)
            grid->SetItemText(row, 1, grid->GetItemText(row, 1) + QStringLiteral("7x"));
    }
    // A new identifier, through the dialog as the user gets one.
    if (auto* setGuid = page->findChild<QPushButton*>(QStringLiteral("SetGuid")); setGuid && setGuid->isEnabled())
        setGuid->click();
}

// An operation for the grids to show, and an attribute for a class's.
template <typename Classifier> Classifier* WithMembers(Classifier* classifier)
{
    classifier->AddMethod(new ZyMethod(std::string("Total"), std::string("int")));
    // The branch is compiled for ZyClass alone, so the template also accepts a classifier type
    // that has no AddAttribute.
    if constexpr (std::is_same_v<Classifier, ZyClass>) {
        auto* count = new ZyAttribute(std::string("m_count"));
        count->SetType("int");
        classifier->AddAttribute(count);
    }
    // The same pointer comes back, so the call can stand inside the table of sheets.
    return classifier;
}

// The model is filled and saved once, every sheet is scribbled on and cancelled, and the model is
// saved again to the same file. Any edit that slipped into the model shows as a difference between
// the two files.
TEST(PropertySheetCancelTest, CancelAfterEditsOnEveryPageChangesNothingSaved)
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("shop.zvo")).toStdString();
    ZyvaneModel model("Shop");
    ZyPackage* package = model.CreatePackage("Orders");
    auto* diagram = new ClassDiagram("Overview", package);
    package->AddDiagram(diagram, false);
    ZyClass* order = package->CreateClass("Order");
    // Two parameters give the grid commands a second row to work with, so a move down from row 1
    // has somewhere to go.
    for (const char* name : {"T", "U"}) {
        auto* para = new ZyPara(name);
        para->SetType("typename");
        order->AddTPara(para);
    }
    ZyState* open = package->CreateState("Open");
    std::vector<ZyActionOfState> actions(2);
    actions[0].m_strName = "greet";
    actions[1].m_strName = "count";
    actions[1].m_iTriggerEvent = TriggerDo;
    open->AddVectionActions(&actions);
    // The objects, relations and messages of the interaction pages.
    ZyClass* cartClass = package->CreateClass("Cart");
    ZyClass* itemClass = package->CreateClass("Item");
    ZyObject* cart = package->CreateObject("cart");
    cart->SetClassifier(cartClass);
    ZyObject* till = package->CreateObject("till");
    ZyAssociationRelation* holds = package->CreateAssociationRelation("holds");
    holds->SetRelationObject(cartClass, itemClass);
    holds->SetDestMultiplicity("1");
    ZyTransition* settle = package->CreateTransition("settle");
    settle->SetRelationObject(package->CreateState("Waiting"), package->CreateState("Settled"));
    ZyMessage* pay = package->CreateMessage("pay");
    pay->SetRelationObject(cart, till);
    pay->SetControlFlowType(9);
    struct Sheet
    {
        ZyRoot* object;
        PropertySheetKind kind;
    };
    // Many objects are created inside this table. It has to be built before the first save, or the
    // second file would differ by those objects alone.
    const std::vector<Sheet> sheets = {
        {&model, PropertySheetKind::Model},
        {package, PropertySheetKind::Package},
        {diagram, PropertySheetKind::Diagram},
        {package->CreateChildPackage("Inner"), PropertySheetKind::Element},
        {WithMembers(order), PropertySheetKind::Element},
        {WithMembers(package->CreateInterface("Payable")), PropertySheetKind::Element},
        {package->CreateActor("Buyer"), PropertySheetKind::Element},
        {package->CreateUseCase("Buy"), PropertySheetKind::Element},
        {package->CreateComponent("Engine"), PropertySheetKind::Element},
        {package->CreateNode("Server"), PropertySheetKind::Element},
        {package->CreateDevice("Printer"), PropertySheetKind::Element},
        {package->CreateNote("Remember"), PropertySheetKind::Element},
        {package->CreateActivity("Pay"), PropertySheetKind::Element},
        {package->CreateDecision("Paid?"), PropertySheetKind::Element},
        {package->CreateSwimlane("Shop floor"), PropertySheetKind::Element},
        {package->CreateSynchronization("Join"), PropertySheetKind::Element},
        {open, PropertySheetKind::Element},
        {package->CreateStart("Start"), PropertySheetKind::Element},
        {package->CreateEnd("End"), PropertySheetKind::Element},
        {cart, PropertySheetKind::Element},
        {holds, PropertySheetKind::Element},
        {settle, PropertySheetKind::Element},
        {pay, PropertySheetKind::Element},
    };
    ASSERT_EQ(model.SaveModelAs(path), 1);
    // The file is read afresh on each call. A file that cannot be opened gives an empty array,
    // which is why the first result is checked for content: two failed reads would otherwise
    // compare equal.
    const auto savedBytes = [&path]() {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = savedBytes();
    ASSERT_FALSE(before.isEmpty());

    PageTestContext test;
    FakeModelTree tree;
    test.host.switchboard.SetModelTree(&tree);
    // Each dialog a page opens is answered here: Random is pressed if the dialog has it, and the
    // dialog is accepted. The new identifier therefore reaches the page, and only the sheet's own
    // Cancel can drop it.
    test.ui.onDialog = [](QDialog& dialog) {
        if (auto* random = dialog.findChild<QPushButton*>(QStringLiteral("Random")))
            random->click();
        return static_cast<int>(QDialog::Accepted);
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.object->GetName());
        // The sheet may delete itself once it is closed. The QPointer then turns null and the
        // delete at the end of the loop does nothing; otherwise that delete frees the sheet.
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            test.host.switchboard, test.context, s.object, PropertiesRequest(s.kind), nullptr);
        sheet->show();
        ASSERT_GT(sheet->Tabs()->count(), 0);
        // The loop goes over Pages() and not the tabs, so a page is scribbled on whether or not
        // its tab is in front.
        for (CPropertyPageBase* page : sheet->Pages())
            ScribbleOn(page);
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete sheet.data();
    }
    // The switchboard reports a written object to the tree, so an empty list shows that no sheet
    // announced a write.
    EXPECT_TRUE(tree.updated.empty());
    ASSERT_EQ(model.SaveModel(), 1);
    EXPECT_EQ(savedBytes(), before);
}

} // namespace
