// Cut, Copy, Paste and Delete in the model tree: confirmations, the tree's
// own clipboard, library checks and linked libraries.

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "ModelTreeEditCommands.h"
#include "ModelTreeFixture.h"
#include "TreeClipboard.h"
#include "ZyAttribute.h"
#include "ZyGraphObject.h"
#include "ZyMethod.h"
#include "ZyRealizeRelation.h"

namespace {

using Answer = IUiServices::Answer;

// A package whose copies hold a class, as a copy with contents would.
class PackageCopiedWithAClass : public ZyPackage
{
public:
    explicit PackageCopiedWithAClass(const std::string& name) : ZyPackage(name, nullptr, nullptr, 0) {}
    // The copy has the same type as the original, so copying the copy again also yields a package
    // with the class. Paste needs this, as it puts a further copy into the model and leaves the
    // clipboard's own in place. Each copy starts empty and gets the class once.
    ZyObjectRoot* Copy() override
    {
        auto* copy = new PackageCopiedWithAClass(GetName());
        copy->CreateClass("Kept");
        return copy;
    }
};

class ModelTreeEditCommandsTest : public testing::Test, public ModelTreeFixture
{
protected:
    // Replaces any answers left from an earlier command, then runs the command. Without a list no
    // answer is prepared, which suits commands that are expected to ask nothing.
    void Run(int command, std::initializer_list<Answer> answers = {})
    {
        ui.answers.assign(answers.begin(), answers.end());
        tree->OnEditCommand(command);
    }
};

TEST_F(ModelTreeEditCommandsTest, CutAClassThenPasteItTwice)
{
    Select("Shop/Class/Order");
    Run(ID_TREE_CUT, {Answer::Ok});
    // The exact comparison shows that the cut asked once and gave no further message.
    EXPECT_EQ(ui.log, QStringList{"ask:51523"});
    EXPECT_EQ(document.deleted, std::vector<std::string>{"Order"});
    EXPECT_FALSE(shop->GetDefaultPkg()->SearchClass("Order"));
    EXPECT_EQ(Children(At("Shop/Class")), "Customer");
    EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kElement);

    Select("Shop/Billing");
    Run(ID_TREE_PASTE);
    Run(ID_TREE_PASTE);
    ASSERT_TRUE(At("Shop/Billing/Class"));
    // The test does not rely on the order of the two items or on the name the package chose for
    // the second copy. It only requires that one is "Order" and the other is different.
    const QStringList names = QString::fromStdString(Children(At("Shop/Billing/Class"))).split(u'|');
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains("Order"));
    EXPECT_TRUE(billing->SearchClass("Order"));
    // The second copy got a name of its own from the package.
    const std::string second = (names[0] == "Order" ? names[1] : names[0]).toStdString();
    EXPECT_TRUE(billing->SearchClass(second));
    EXPECT_NE(billing->SearchClass(second), billing->SearchClass("Order"));
    // The clipboard keeps its own copy, which is never put into a model.
    EXPECT_NE(tree->Clipboard().GetCopy(), billing->SearchClass("Order"));
}

// A cut class keeps its members on the way, and its relation follows it where
// the other end is; where it is not, the relation is named before the paste.
// Only the first paste is the moved class: later ones are copies without
// relations.
TEST_F(ModelTreeEditCommandsTest, CutAndPasteMovesAClassWithItsMembersAndTheRelationsThatCanFollow)
{
    struct Case
    {
        const char* target;
        bool follows;
    };
    // The same steps run for a package in the same model, where the other end of the relation can
    // be reached, and for another model, where it cannot.
    for (const Case& c : {Case{"Shop/Billing", true}, Case{"Admin", false}}) {
        SCOPED_TRACE(c.target);
        ZyPackage* home = shop->GetDefaultPkg();
        ZyClass* circle = home->CreateClass("Circle");
        circle->AddAttribute(new ZyAttribute("radius"));
        circle->AddMethod(new ZyMethod("area", "double"));
        circle->AddMethod(new ZyMethod("draw", "void"));
        // The cut class is the source end and the relation starts in the default package.
        // Following the class therefore means a new owner as well as a new source.
        home->CreateRealizeRelation(c.follows ? "draws" : "paints")->SetRelationObject(circle, pay);
        tree->InsertElementItem(At("Shop"), circle);
        // Entries from the first round would otherwise still be in the log and upset the exact
        // counts below.
        ui.log.clear();

        Select("Shop/Class/Circle");
        Run(ID_TREE_CUT, {Answer::Ok});
        Select(QString::fromLatin1(c.target));
        Run(ID_TREE_PASTE);
        // Pasting on a model puts the class into that model's default package, so that is where
        // the second case looks for it.
        ZyPackage* target = c.follows ? billing : admin->GetDefaultPkg();
        ZyClass* moved = target->SearchClass("Circle");
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->GetAttributeCount(), 1);
        EXPECT_EQ(moved->GetMethodCount(), 2);
        if (c.follows) {
            EXPECT_EQ(ui.log, QStringList{"ask:51523"});
            ASSERT_EQ(moved->GetSourceRelationList().size(), 1u);
            ZyRelation* draws = moved->GetSourceRelationList().front();
            EXPECT_EQ(draws->GetName(), "draws");
            EXPECT_EQ(draws->GetDest(), pay);
            // The relation moved into the package of the pasted class and did not stay in the one
            // it was cut from.
            EXPECT_EQ(draws->GetParentPkg(), billing);
            EXPECT_TRUE(tree->FindElementItem(draws));
        } else {
            // The first entry is the question of the cut and the second the text shown by the
            // paste, which names the lost relation by its two ends.
            ASSERT_EQ(ui.log.size(), 2);
            EXPECT_TRUE(ui.log[1].startsWith(QStringLiteral("text:"))) << ui.log[1].toStdString();
            EXPECT_TRUE(ui.log[1].contains(QStringLiteral("Circle -> IPay"))) << ui.log[1].toStdString();
            EXPECT_TRUE(moved->GetSourceRelationList().empty());
        }
        Run(ID_TREE_PASTE);
        // The new name is chosen by the package and is unknown here, so the second paste is found
        // as the last class in the list.
        ZyClass* second = target->m_listClass.back();
        EXPECT_NE(second, moved);
        EXPECT_EQ(second->GetMethodCount(), 2);
        EXPECT_TRUE(second->GetSourceRelationList().empty());
    }
}

// The objects a cut class types lose it, and their values, with the cut; a
// paste into their model gives back the classifier, the values and the name
// of an unnamed object. Pasted into another model, they are named first and
// stay without.
TEST_F(ModelTreeEditCommandsTest, ObjectsTypedByACutClassGetItBackWhereItIsPasted)
{
    struct Case
    {
        const char* target;
        bool follows;
        const char* classifier;
    };
    // Each round uses its own class name, so the tree paths and the text of the second round
    // cannot match items left over from the first.
    for (const Case& c : {Case{"Shop/Billing", true, "Shape"}, Case{"Admin", false, "Solid"}}) {
        SCOPED_TRACE(c.target);
        const bool follows = c.follows;
        const QString className = QString::fromLatin1(c.classifier);
        shop->SetModifyFlag(false);
        ZyPackage* home = shop->GetDefaultPkg();
        ZyClass* shape = home->CreateClass(c.classifier);
        shape->AddAttribute(new ZyAttribute("side"));
        tree->InsertElementItem(At("Shop"), shape);
        ZyObject* named = factory.ProduceObject("s1", home);
        ZyObject* unnamed = factory.ProduceObject("NoName", home);
        // One object has a name and one has the placeholder name. Both get a value for the class's
        // attribute, so the classifier and the value can each be followed through cut and paste.
        for (ZyObject* instance : {named, unnamed}) {
            instance->SetClassifier(shape);
            home->AddObjectRoot(instance, false);
            auto* side = new ZyAttribute("side");
            side->SetInitialValue("4");
            instance->AddAttribute(side);
            tree->InsertElementItem(At("Shop"), instance);
        }
        // The tree shows an object as its name and its classifier joined by a colon. This confirms
        // the starting state before the cut takes the classifier away.
        ASSERT_TRUE(At("Shop/Object/s1:" + className));
        ui.log.clear();

        Select("Shop/Class/" + className);
        Run(ID_TREE_CUT, {Answer::Ok});
        // The classifier is gone right after the cut and not only at the paste, so the object
        // holds no pointer to the deleted class in between.
        EXPECT_FALSE(named->GetClassifier());
        shop->SetModifyFlag(false);
        Select(QString::fromLatin1(c.target));
        Run(ID_TREE_PASTE);

        ZyClass* moved = (follows ? billing : admin->GetDefaultPkg())->SearchClass(c.classifier);
        ASSERT_TRUE(moved);
        if (follows) {
            EXPECT_EQ(ui.log, QStringList{"ask:51523"});
            for (ZyObject* instance : {named, unnamed}) {
                EXPECT_EQ(instance->GetClassifier(), moved);
                // Exactly one attribute: the value came back without being added a second time
                // next to the one that the class defines.
                ASSERT_EQ(instance->m_vecAttribute.size(), 1u);
                EXPECT_EQ(instance->m_vecAttribute.front()->GetInitialValue(), "4");
            }
            EXPECT_EQ(unnamed->GetName(), "NoName");
            EXPECT_TRUE(At("Shop*/Object/s1:Shape"));
        } else {
            ASSERT_EQ(ui.log.size(), 2) << ui.log.join(u'\n').toStdString();
            EXPECT_TRUE(ui.log[1].contains(QStringLiteral("s1:Solid"))) << ui.log[1].toStdString();
            EXPECT_FALSE(named->GetClassifier());
            // No paste restored the class in this model, so the values that depended on it stay
            // away as well.
            EXPECT_TRUE(named->m_vecAttribute.empty());
        }
    }
}

TEST_F(ModelTreeEditCommandsTest, CancelledCutAndDeleteChangeNothing)
{
    Select("Shop/Class/Order");
    Run(ID_TREE_CUT, {Answer::Cancel});
    Run(ID_TREE_DELETE, {Answer::Cancel});
    // Cut and Delete ask different questions, 51523 and 51522, and each is asked once even though
    // both are declined.
    EXPECT_EQ(ui.log, (QStringList{"ask:51523", "ask:51522"}));
    EXPECT_TRUE(document.deleted.empty());
    EXPECT_TRUE(tree->Clipboard().IsEmpty());
    EXPECT_EQ(Children(At("Shop/Class")), "Customer|Order");
}

TEST_F(ModelTreeEditCommandsTest, ARefusedCutKeepsTheClipboard)
{
    Select("Shop/Overview");
    Run(ID_TREE_COPY);
    // Remembering the pointer shows more than the kind would: a refused cut that replaced the copy
    // with another diagram would be noticed too.
    ZyObjectRoot* held = tree->Clipboard().GetCopy();
    ASSERT_TRUE(held);
    for (const char* path : {"Shop/Ext/Class/Remote", "Shop/Ext/RemoteView", "Shop/AssociationRelation/owns",
                             "Shop/Class", "Shop"}) {
        SCOPED_TRACE(path);
        Select(QString::fromLatin1(path));
        // An Ok stands ready, so if the clipboard stays as it was, that is due to the refusal and
        // not to a cancelled question.
        Run(ID_TREE_CUT, {Answer::Ok});
        EXPECT_EQ(tree->Clipboard().GetCopy(), held);
        EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kDiagram);
    }
    EXPECT_TRUE(document.deleted.empty());
}

// A package's or diagram's copy carries its name only. So Cut refuses one
// with content before asking (the cut would delete the content), and the
// paste of such a copy says that only the name came along.
TEST_F(ModelTreeEditCommandsTest, PackagesAndDiagramsWithContentAreNotCutAndTheirCopiesSaySo)
{
    // A graph gives the diagram content; without one it would count as empty and could be cut.
    overview->AddGraphObject(new ZyGraphObject(nullptr, order), false);
    for (const char* path : {"Shop/Billing", "Shop/Overview", "Shop/Ext"}) {
        SCOPED_TRACE(path);
        ui.log.clear();
        Select(QString::fromLatin1(path));
        Run(ID_TREE_CUT, {Answer::Ok});
        // The message is the only entry, so the refusal came before the question and the prepared
        // Ok was not used.
        EXPECT_EQ(ui.log, QStringList{"message:51963"});
        EXPECT_TRUE(tree->Clipboard().IsEmpty());
    }
    EXPECT_TRUE(document.deleted.empty());
    EXPECT_TRUE(shop->SearchPackage("Billing"));

    ui.log.clear();
    Select("Shop/Billing");
    // Copy is allowed where Cut is refused, because the original keeps its content and only the
    // copy lacks it.
    Run(ID_TREE_COPY);
    Select("Admin");
    Run(ID_TREE_PASTE);
    EXPECT_TRUE(admin->SearchPackage("Billing"));
    EXPECT_EQ(ui.log, QStringList{"message:51964"});

    // Nothing to lose: an empty package is cut as before, and its paste
    // says nothing.
    ui.log.clear();
    Select("Shop/Billing/Invoices");
    Run(ID_TREE_CUT, {Answer::Ok});
    EXPECT_EQ(ui.log, QStringList{"ask:51523"});
    EXPECT_EQ(document.deleted, std::vector<std::string>{"Invoices"});
    Select("Admin*");
    Run(ID_TREE_PASTE);
    EXPECT_TRUE(admin->SearchPackage("Invoices"));
    EXPECT_EQ(ui.log, QStringList{"ask:51523"});
}

TEST_F(ModelTreeEditCommandsTest, LinkedLibraryContentsCanOnlyBeCopied)
{
    Select("Shop/Ext/RemoteView");
    EXPECT_FALSE(tree->CanCut());
    EXPECT_FALSE(tree->CanDelete());
    EXPECT_TRUE(tree->CanCopy());
    // The commands are run although they are disabled, so the check must also hold inside the
    // command and not only in the enabling of the menu.
    Run(ID_TREE_CUT, {Answer::Ok});
    Run(ID_TREE_DELETE, {Answer::Ok});
    EXPECT_TRUE(document.deleted.empty());
    EXPECT_TRUE(ext->SearchDiagram(remoteView));
    Run(ID_TREE_COPY);
    EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kDiagram);
    // Nothing may be pasted into a linked library.
    Select("Shop/Ext");
    // The clipboard holds a diagram at this point, so Paste is off because of the selected target
    // and not because there is nothing to paste.
    EXPECT_FALSE(tree->CanPaste());
    // The linked library itself may go as a whole.
    EXPECT_TRUE(tree->CanDelete());
    Run(ID_TREE_DELETE, {Answer::Ok});
    EXPECT_EQ(document.deleted, std::vector<std::string>{"Ext"});
    EXPECT_FALSE(shop->SearchPackage("Ext"));
}

TEST_F(ModelTreeEditCommandsTest, CopyAPackageAndPasteItOnAModel)
{
    Select("Shop/Billing/Invoices");
    Run(ID_TREE_COPY);
    EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kPackage);
    Select("Admin");
    Run(ID_TREE_PASTE);
    ZyPackage* pasted = admin->SearchPackage("Invoices");
    ASSERT_TRUE(pasted);
    // A package pasted on a model becomes a top-level package, which has no parent package.
    EXPECT_EQ(pasted->GetParentPkg(), nullptr);
    EXPECT_EQ(Children(At("Admin*")), "Invoices|Class");
    EXPECT_EQ(tree->FindPackageItem(pasted), At("Admin*/Invoices"));
}

TEST_F(ModelTreeEditCommandsTest, APastedPackageShowsWhatItHolds)
{
    auto* crate = new PackageCopiedWithAClass("Crate");
    shop->AddPackage(crate, false);
    // Adding the package to the model does not create its tree item here, so the fixture's tree is
    // told separately before the path can be selected.
    tree->AddPackageItem(crate);
    Select("Shop/Crate");
    Run(ID_TREE_COPY);
    Select("Admin");
    Run(ID_TREE_PASTE);
    ZyPackage* pasted = admin->SearchPackage("Crate");
    ASSERT_TRUE(pasted);
    ASSERT_TRUE(pasted->SearchClass("Kept"));
    // The pasted package's elements can be reached from the tree.
    EXPECT_EQ(Children(At("Admin/Crate")), "Class");
    // The item must lead to the pasted package's own class and not to the one held by the
    // clipboard.
    EXPECT_EQ(tree->FindElementItem(pasted->SearchClass("Kept")), At("Admin/Crate/Class/Kept"));
}

TEST_F(ModelTreeEditCommandsTest, LibraryPastesAreChecked)
{
    // A sequence diagram cannot be library content.
    Select("Shop/Billing/Flow");
    Run(ID_TREE_COPY);
    Select("Parts/Gears");
    Run(ID_TREE_PASTE);
    EXPECT_EQ(ui.log, QStringList{"message:51571"});
    EXPECT_EQ(Children(At("Parts/Gears")), "Assembly|Class");
    // On a model package it is pasted.
    Select("Shop/Billing/Invoices");
    // The refused paste left the clipboard as it was, so the same diagram can be pasted here
    // without copying it again.
    Run(ID_TREE_PASTE);
    EXPECT_EQ(Children(At("Shop*/Billing/Invoices")), "Flow");

    // A package holding use cases may lose them on the way into a library.
    Select("Shop/Billing/Invoices");
    Run(ID_TREE_COPY);
    auto* held = static_cast<ZyPackage*>(tree->Clipboard().GetCopy());
    // The use case is added to the clipboard's copy and not to the package in the model, so only
    // the paste meets it.
    Add(held, factory.ProduceUseCase("Refund", nullptr));
    ui.log.clear();
    Select("Parts");
    // Cancel leaves the library unchanged and the clipboard filled, which is why the next line can
    // paste again without another copy.
    Run(ID_TREE_PASTE, {Answer::Cancel});
    EXPECT_EQ(ui.log, QStringList{"ask:51543"});
    EXPECT_FALSE(parts->SearchChildPackage("Invoices"));
    Run(ID_TREE_PASTE, {Answer::Ok});
    EXPECT_TRUE(parts->SearchChildPackage("Invoices"));
    EXPECT_TRUE(Child(At("Parts*"), "Invoices"));
}

TEST_F(ModelTreeEditCommandsTest, DeleteARelationAfterConfirmation)
{
    Select("Shop/Overview");
    // Fills the clipboard with something else first, so the end of the test can tell whether
    // Delete touched it.
    Run(ID_TREE_COPY);
    Select("Shop/AssociationRelation/owns");
    // A relation can be deleted but not cut, since the clipboard does not take relations.
    EXPECT_FALSE(tree->CanCut());
    EXPECT_TRUE(tree->CanDelete());
    Run(ID_TREE_DELETE, {Answer::Ok});
    EXPECT_EQ(ui.log, QStringList{"ask:51522"});
    EXPECT_EQ(document.deleted, std::vector<std::string>{"owns"});
    EXPECT_FALSE(shop->GetDefaultPkg()->SearchRelation("owns", TypeAssociationRelation));
    // Delete leaves the clipboard alone.
    EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kDiagram);
}

TEST_F(ModelTreeEditCommandsTest, EnablingFollowsTheSelectedItem)
{
    struct Case
    {
        const char* path;
        bool cut, copy, paste, del;
    };
    // The paste column applies while a class is on the clipboard: models, packages and libraries
    // accept it, but diagrams, folders, elements and the linked library do not.
    const Case cases[] = {
        {"", false, false, false, false},
        {"Shop", false, false, true, false},
        {"Shop/Billing", true, true, true, true},
        {"Shop/Overview", true, true, false, true},
        {"Shop/Class", false, false, false, false},
        {"Shop/Class/Order", true, true, false, true},
        {"Shop/AssociationRelation/owns", false, false, false, true},
        {"Shop/Ext", true, true, false, true},
        {"Shop/Ext/Class/Remote", false, true, false, false},
        {"Parts", false, false, true, false},
        {"Parts/Gears", true, true, true, true},
    };
    Select("Shop/Class/Order");
    EXPECT_FALSE(tree->CanPaste());
    Run(ID_TREE_COPY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromLatin1(c.path);
        // The empty path stands for no selection, where all commands must be off.
        tree->setCurrentItem(path.isEmpty() ? nullptr : At(path));
        EXPECT_EQ(tree->CanCut(), c.cut);
        EXPECT_EQ(tree->CanCopy(), c.copy);
        EXPECT_EQ(tree->CanPaste(), c.paste);
        EXPECT_EQ(tree->CanDelete(), c.del);
        EXPECT_FALSE(tree->CanUndo());
        EXPECT_FALSE(tree->CanRedo());
    }
    // Without the workspace document nothing can be taken out of the model.
    tree->SetDocument(nullptr);
    Select("Shop/Class/Order");
    EXPECT_FALSE(tree->CanCut());
    EXPECT_FALSE(tree->CanDelete());
    // Copy only reads the model, so it remains available without the document that carries out
    // deletions.
    EXPECT_TRUE(tree->CanCopy());
}

TEST_F(ModelTreeEditCommandsTest, CopyOfSomethingThatCannotBeCopiedEmptiesTheClipboard)
{
    Select("Shop/Class/Order");
    Run(ID_TREE_COPY);
    Select("Shop/Class");
    Run(ID_TREE_COPY);
    // Unlike a refused Cut, a Copy of something that cannot be copied drops the earlier content,
    // so a later Paste cannot insert an element the user did not just choose.
    EXPECT_TRUE(tree->Clipboard().IsEmpty());
    EXPECT_EQ(tree->Clipboard().GetKind(), TreeClipboard::kEmpty);
    Select("Shop");
    // A model accepts a class from the clipboard, as the enabling table shows, so only the emptied
    // clipboard can turn Paste off here.
    EXPECT_FALSE(tree->CanPaste());
}

} // namespace
