// Renaming in the model tree: trimming, the uniqueness scope of each kind of
// item, the refusal message and what the windows are told.

#include <functional>

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ModelTreeFixture.h"
#include "ModelTreeRename.h"
#include "ZyGraphObject.h"

namespace {

class ModelTreeRenameTest : public testing::Test, public ModelTreeFixture
{
protected:
    // Ends an edit of the item's label with `text`.
    void Rename(QTreeWidgetItem* item, const QString& text) { tree->OnEndLabelEdit(item, &text); }
    // The editor commits and closes through queued calls.
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ModelTreeRenameTest, BlanksAtBothEndsAreDropped)
{
    Rename(At("Shop/Class/Order"), QStringLiteral("  Invoice  "));
    EXPECT_EQ(order->GetName(), "Invoice");
    EXPECT_EQ(Children(At("Shop/Class")), "Customer|Invoice");
    EXPECT_EQ(ModelTreeRename::TrimBlanks(" \tA B\t "), "\tA B\t");
}

TEST_F(ModelTreeRenameTest, EachKindIsCheckedInItsOwnScope)
{
    ClassDiagram* second = Add(shop->GetDefaultPkg(), factory.ProduceClassDiagram("Second", nullptr));
    SequenceDiagram* sequence = Add(shop->GetDefaultPkg(), factory.ProduceSequenceDiagram("Seq", nullptr));
    tree->InsertDiagramItem(second);
    tree->InsertDiagramItem(sequence);
    struct Case
    {
        const char* path;
        const char* name;
        bool refused;
        ZyRoot* object;
    };
    const Case cases[] = {
        // Classes and interfaces share one scope.
        {"Shop/Class/Order", "IPay", true, order},
        {"Shop/Class/Order", "Customer", true, order},
        {"Shop/Interface/IPay", "Order", true, pay},
        // Diagrams only clash with diagrams of their own kind.
        {"Shop/Overview", "Second", true, overview},
        {"Shop/Overview", "Seq", false, overview},
        // Top-level packages of the model, and children of one parent.
        {"Shop/Billing", "Ext", true, billing},
        {"Shop/Billing/Invoices", "Billing", false, invoices},
        {"Parts/Gears", "Bolts", false, gears},
        {"Shop/Billing/UseCase/Pay", "Order", false, payCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " -> " + c.name);
        ui.log.clear();
        const std::string before = c.object->GetName();
        QTreeWidgetItem* item = At(QString::fromLatin1(c.path));
        ASSERT_TRUE(item);
        Rename(item, QString::fromLatin1(c.name));
        if (c.refused) {
            EXPECT_EQ(ui.log, QStringList{"message:51475"});
            EXPECT_EQ(c.object->GetName(), before);
            EXPECT_EQ(item->text(0).toStdString(), before);
        } else {
            EXPECT_TRUE(ui.log.isEmpty());
            EXPECT_EQ(c.object->GetName(), c.name);
            EXPECT_EQ(item->text(0), QString::fromLatin1(c.name));
        }
    }
}

TEST_F(ModelTreeRenameTest, ModelsLibrariesAndTheWorkspace)
{
    Rename(At("Shop"), QStringLiteral("Admin"));
    EXPECT_EQ(ui.log, QStringList{"message:51475"});
    EXPECT_EQ(shop->GetModelName(), "Shop");
    // The label follows the model's modify callback.
    Rename(At("Shop"), QStringLiteral("Store"));
    EXPECT_EQ(shop->GetModelName(), "Store");
    // Renamed, it takes its place by name at once, as a reopen shows it.
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Store*|Parts");
    // A library that is already modified still shows its new name.
    parts->SetModifyFlag(true);
    Rename(At("Parts*"), QStringLiteral("Spares"));
    EXPECT_EQ(Children(tree->RootItem()), "Admin|Store*|Spares*");
    // The workspace takes any name.
    Rename(tree->RootItem(), QStringLiteral("Admin"));
    EXPECT_EQ(workspace.GetName(), "Admin");
    EXPECT_TRUE(tree->RootItem()->text(0).startsWith("Admin"));
    EXPECT_EQ(ui.log.size(), 1);
}

TEST_F(ModelTreeRenameTest, FoldersEmptyAndCancelledEditsChangeNothing)
{
    Rename(At("Shop/Class"), QStringLiteral("Types"));
    Rename(At("Shop/Class/Order"), QStringLiteral("   "));
    tree->OnEndLabelEdit(At("Shop/Class/Order"), nullptr);
    EXPECT_EQ(Children(At("Shop")),
              "Billing|Overview|Class|Interface|Object|Start|End|Synchronization|AssociationRelation|Ext");
    EXPECT_EQ(order->GetName(), "Order");
    EXPECT_TRUE(ui.log.isEmpty());
}

// An object's label is "name:Classifier": the editor offers the name alone,
// a new name keeps the classifier and reaches the diagrams that show it, and
// a name with a ":" or one another object of that classifier has is refused
// with a message.
TEST_F(ModelTreeRenameTest, AnObjectIsRenamedByItsNameAndKeepsItsClassifier)
{
    ZyObject* second = factory.ProduceObject("o2", shop->GetDefaultPkg());
    second->SetClassifier(order);
    shop->GetDefaultPkg()->AddObjectRoot(second, false);
    overview->AddGraphObject(new ZyGraphObject(nullptr, object), false);
    FakeDiagramWindow* window = host.Open(overview);
    tree->show();
    QTreeWidgetItem* item = At("Shop/Object/o1:Order");
    ASSERT_TRUE(item);
    tree->scrollToItem(item);
    tree->setCurrentItem(item);
    tree->OnRename();
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "o1");
    editor->setText(QStringLiteral("o9"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(object->GetName(), "o9");
    EXPECT_EQ(object->GetClassifier(), order);
    EXPECT_EQ(item->text(0), "o9:Order");
    EXPECT_EQ(window->view.redraws, 1);
    EXPECT_TRUE(ui.log.isEmpty());

    const struct
    {
        const char* name;
        const char* message;
    } refused[] = {{"o3:Customer", "message:51979"}, {"o2", "message:51475"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ui.log.clear();
        Rename(item, QString::fromLatin1(c.name));
        EXPECT_EQ(ui.log, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(object->GetName(), "o9");
        EXPECT_EQ(item->text(0), "o9:Order");
    }
}

TEST_F(ModelTreeRenameTest, RenamingTellsTheWindowsThatShowTheObject)
{
    // The class is shown twice on "Overview" and once on "Flow".
    for (ZyDiagram* diagram : {static_cast<ZyDiagram*>(overview), static_cast<ZyDiagram*>(overview),
                               static_cast<ZyDiagram*>(flow)})
        diagram->AddGraphObject(new ZyGraphObject(nullptr, order), false);
    FakeDiagramWindow* overviewWindow = host.Open(overview);
    FakeDiagramWindow* flowWindow = host.Open(flow);
    FakePropertySheet* classSheet = host.Sheet(order, PropertySheetKind::Element);
    FakePropertySheet* modelSheet = host.Sheet(shop, PropertySheetKind::Model);

    Rename(At("Shop/Class/Order"), QStringLiteral("Purchase"));
    EXPECT_EQ(overviewWindow->view.redraws, 2);
    EXPECT_EQ(flowWindow->view.redraws, 1);
    EXPECT_EQ(classSheet->refreshes, 1);

    Rename(At("Shop"), QStringLiteral("Store"));
    EXPECT_EQ(modelSheet->refreshes, 1);
    EXPECT_EQ(overviewWindow->refreshes, 1);
    EXPECT_EQ(flowWindow->refreshes, 1);

    Rename(At("Store*/Billing"), QStringLiteral("Money"));
    EXPECT_EQ(flowWindow->refreshes, 2);
    EXPECT_EQ(overviewWindow->refreshes, 1);

    Rename(At("Store*/Money/Flow"), QStringLiteral("Steps"));
    EXPECT_EQ(flowWindow->refreshes, 3);
}

TEST_F(ModelTreeRenameTest, TheLabelEditorHandsItsTextToTheTree)
{
    tree->show();
    QTreeWidgetItem* item = At("Shop/Class/Order");
    tree->scrollToItem(item);
    tree->setCurrentItem(item);
    tree->OnRename();
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral(" Sale "));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(order->GetName(), "Sale");
    EXPECT_EQ(item->text(0), "Sale");

    // A refused name leaves the old label, not the edited text.
    tree->OnRename();
    editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Customer"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_EQ(item->text(0), "Sale");
    EXPECT_EQ(ui.log, QStringList{"message:51475"});
}

TEST_F(ModelTreeRenameTest, TheLabelEditorHoldsTheNameWithoutTheChangeMarker)
{
    tree->show();
    shop->SetModifyFlag(true);
    parts->SetModifyFlag(true);
    workspace.SetModifyFlag(true);
    struct Case
    {
        QTreeWidgetItem* item;
        const char* label;
        const char* name;
        std::function<std::string()> nameNow;
    };
    const Case cases[] = {
        {At("Shop*"), "Shop*", "Shop", [&] { return shop->GetModelName(); }},
        {At("Parts*"), "Parts*", "Parts", [&] { return parts->GetName(); }},
        {tree->RootItem(), "Desk*", "Desk", [&] { return workspace.GetName(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(c.item);
        ASSERT_EQ(c.item->text(0), QString::fromLatin1(c.label));
        tree->scrollToItem(c.item);
        tree->setCurrentItem(c.item);
        tree->OnRename();
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.name));
        // Leaving the box unchanged changes nothing.
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        EXPECT_EQ(c.nameNow(), c.name);
        EXPECT_EQ(c.item->text(0), QString::fromLatin1(c.label));
    }
    EXPECT_TRUE(shop->GetModifyFlag());
    EXPECT_TRUE(parts->GetModifyFlag());
    EXPECT_TRUE(ui.log.isEmpty());
}

} // namespace

// The items of a folder stand by name: renamed with the label editor, an
// item moves to its place once the editor has closed, and stays chosen.
TEST_F(ModelTreeRenameTest, ARenamedItemMovesToItsPlaceInItsFolder)
{
    tree->show();
    QTreeWidgetItem* customerItem = At("Shop/Class/Customer");
    ASSERT_TRUE(customerItem);
    ASSERT_EQ(Children(At("Shop/Class")), "Customer|Order");

    tree->scrollToItem(customerItem);
    tree->setCurrentItem(customerItem);
    tree->OnRename();
    auto* editor = tree->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Warenkorb Käse"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    // The item moves once the editor has closed.
    QCoreApplication::processEvents();
    EXPECT_EQ(customer->GetName(), "Warenkorb Käse");
    EXPECT_EQ(Children(At("Shop/Class")), "Order|Warenkorb Käse");
    EXPECT_EQ(tree->currentItem(), customerItem);
    EXPECT_TRUE(customerItem->isSelected());
}
