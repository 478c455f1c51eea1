// Cancel after edits on every page of every sheet leaves the saved model
// exactly as it was: the pages write nothing before Apply or OK.

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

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
#include "CZyComboGridCtrl.h"
#include "CPropertiesSettingPropertySheet.h"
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
#include "ZyState.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

namespace {

// Types into, ticks or picks in every control a user could change.
void ScribbleOn(QWidget* page)
{
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (!edit->isEnabled() || edit->isReadOnly())
            continue;
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("7x"));
    }
    for (QPlainTextEdit* edit : page->findChildren<QPlainTextEdit*>())
        if (edit->isEnabled() && !edit->isReadOnly())
            edit->appendPlainText(QStringLiteral("scribbled"));
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        if (combo->isEnabled() && !combo->isEditable() && combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->isEnabled())
            box->click();
    // A grid gets a new row from a press on its blank last row and a typed
    // text in every member row.
    for (CZyComboGridCtrl* grid : page->findChildren<CZyComboGridCtrl*>()) {
        const int blank = grid->GetRowCount() - 1;
        grid->scrollToBottom();
        const QPoint cell = grid->visualItemRect(grid->item(blank, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        EXPECT_EQ(grid->GetRowCount(), blank + 2);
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
    if constexpr (std::is_same_v<Classifier, ZyClass>) {
        auto* count = new ZyAttribute(std::string("m_count"));
        count->SetType("int");
        classifier->AddAttribute(count);
    }
    return classifier;
}

TEST(PropertySheetCancelTest, CancelAfterEditsOnEveryPageChangesNothingSaved)
{
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("shop.zvo")).toStdString();
    ZyvaneModel model("Shop");
    ZyPackage* package = model.CreatePackage("Orders");
    auto* diagram = new ClassDiagram("Overview", package);
    package->AddDiagram(diagram, false);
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
    const std::vector<Sheet> sheets = {
        {&model, PropertySheetKind::Model},
        {package, PropertySheetKind::Package},
        {diagram, PropertySheetKind::Diagram},
        {package->CreateChildPackage("Inner"), PropertySheetKind::Element},
        {WithMembers(package->CreateClass("Order")), PropertySheetKind::Element},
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
        {package->CreateState("Open"), PropertySheetKind::Element},
        {package->CreateStart("Start"), PropertySheetKind::Element},
        {package->CreateEnd("End"), PropertySheetKind::Element},
        {cart, PropertySheetKind::Element},
        {holds, PropertySheetKind::Element},
        {settle, PropertySheetKind::Element},
        {pay, PropertySheetKind::Element},
    };
    ASSERT_EQ(model.SaveModelAs(path), 1);
    const auto savedBytes = [&path]() {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = savedBytes();
    ASSERT_FALSE(before.isEmpty());

    PageTestContext test;
    FakeModelTree tree;
    test.host.switchboard.SetModelTree(&tree);
    test.ui.onDialog = [](QDialog& dialog) {
        if (auto* random = dialog.findChild<QPushButton*>(QStringLiteral("Random")))
            random->click();
        return static_cast<int>(QDialog::Accepted);
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.object->GetName());
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            test.host.switchboard, test.context, s.object, PropertiesRequest(s.kind), nullptr);
        sheet->show();
        ASSERT_GT(sheet->Tabs()->count(), 0);
        for (CPropertyPageBase* page : sheet->Pages())
            ScribbleOn(page);
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete sheet.data();
    }
    EXPECT_TRUE(tree.updated.empty());
    ASSERT_EQ(model.SaveModel(), 1);
    EXPECT_EQ(savedBytes(), before);
}

} // namespace
