// The member grid page: its columns and buttons per kind of member, new rows, the
// toolbar's commands with who owns what after Apply and Cancel, and the
// commands that generate operations.

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CInterfaceOperationGridPage.h"
#include "CParameterGridPage.h"
#include "COverrideMethodOfClassDialog.h"
#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyvaneModel.h"

namespace {

// Drives the attribute, operation and parameter pages through clicks, key presses and toolbar
// actions, then checks both the cells and the model behind them. A test builds members in Foo or
// another owner, opens a page through Open or Shown, edits it and ends it. Edits live in the page
// until OnPageApply writes them to the model, and OnPageCancel must leave the model as it was.
// Pages opened through Shown are listed in pages, and the destructor deletes them while the model
// and the services still exist.
class MemberGridPageTest : public testing::Test
{
protected:
    // The context gets the address of the fixture's own services, so dialogs a page opens are
    // answered by the test's script and not by a user.
    MemberGridPageTest() : model("Shop")
    {
        package = model.CreatePackage("P");
        foo = package->CreateClass("Foo");
        context.services = &services;
    }

    ~MemberGridPageTest() override
    {
        // Every page ends as its sheet ends it: by Apply or by Cancel.
        for (CMemberGridPage* page : pages) {
            // One flag covers every page in the list, so a test that sets it must have ended all
            // the pages it opened.
            if (!applied)
                page->OnPageCancel();
            delete page;
        }
        // Objects given to deleteLater are freed only when their event is handled, and no event
        // loop runs here. The null receiver flushes the pending deletions of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Only the page type has to be named at the call, since the owner's type is deduced from the
    // pointer.
    template <class Page, class Owner> Page* Open(Owner* owner) { return Shown(new Page(owner, context)); }

    // Takes over the page: the destructor deletes it, so the caller must not. It returns the
    // caller's own page type, which keeps the members of the derived page reachable.
    template <class Page> Page* Shown(Page* page)
    {
        pages.push_back(page);
        // A shown page of fixed size gives the cells a real geometry. CenterOf depends on it,
        // because its click positions come from the laid-out cells.
        page->resize(800, 400);
        page->show();
        page->OnInitPage();
        return page;
    }

    // Pages of one class sheet: attributes, then operations.
    std::pair<CAttributeGridPage*, CClassOperationGridPage*> OpenClassPages()
    {
        CAttributeGridPage* attributes = Open<CAttributeGridPage>(foo);
        CClassOperationGridPage* operations = Open<CClassOperationGridPage>(foo);
        // Joins the two pages so that the accessor buttons of the attributes page can add their
        // operations to the list of the other page.
        attributes->SetOperationsPage(operations);
        return {attributes, operations};
    }

    // The point is in viewport coordinates, so it fits only events sent to the grid's viewport.
    static QPoint CenterOf(CZyComboGridCtrl* grid, int row, int col)
    {
        return grid->visualItemRect(grid->item(row, col)).center();
    }

    // The events go to the viewport because a scroll area receives its mouse input there. In the
    // blank row the press has a side effect: it makes a new member.
    static void ClickCell(CZyComboGridCtrl* grid, int row, int col)
    {
        const QPoint at = CenterOf(grid, row, col);
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    }

    // Calls the click handler directly, without a mouse event, so running a command on the blank
    // row does not first create a member as ClickCell would. The focus is set before the trigger
    // because the commands act on the focused row.
    static void Run(CMemberGridPage* page, const char* command, int row, int col = 1)
    {
        page->OnGridCellClick(row, col);
        page->Grid()->SetFocusCell(row, col);
        page->Command(command)->trigger();
    }

    // Row 0 is the header and the last row is the blank one, so the result holds both as well as
    // the members: a page with one parameter gives "Name", "a" and an empty text.
    static QStringList Column(CZyComboGridCtrl* grid, int col)
    {
        QStringList texts;
        for (int row = 0; row < grid->GetRowCount(); ++row)
            texts << grid->GetItemText(row, col);
        return texts;
    }

    // Adds straight to the model, so call it before opening the page that should show the
    // attribute. The pointer stays usable for checking that the model changes on Apply only.
    ZyAttribute* AddAttribute(const char* name, const char* type)
    {
        auto* attribute = new ZyAttribute(std::string(name));
        attribute->SetType(type);
        foo->AddAttribute(attribute);
        return attribute;
    }

    // Takes the owner as an argument, unlike AddAttribute, because some tests need operations in a
    // base class or in a class made for one case.
    ZyMethod* AddMethod(ZyClassifier* owner, const char* name, const char* returnType)
    {
        auto* method = new ZyMethod(std::string(name), std::string(returnType));
        owner->AddMethod(method);
        return method;
    }

    // Keeps the order of the list, so comparing the result checks positions as well as names.
    static std::vector<std::string> Names(const std::vector<ZyMethod*>& methods)
    {
        std::vector<std::string> names;
        for (const ZyMethod* method : methods)
            names.push_back(method->GetName());
        return names;
    }

    // Declared before the context that holds its address, so it is destroyed after it.
    ScriptedUiServices services;
    PropertySheetContext context;
    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyClass* foo = nullptr;
    // Holds only pages opened through Shown. The toolbar test deletes its pages itself and must
    // keep them out of here, or they would be deleted twice.
    std::vector<CMemberGridPage*> pages;
    // True means the test has ended its pages, by Apply or by Cancel, and the destructor must not
    // cancel them again.
    bool applied = false;
};

TEST_F(MemberGridPageTest, EachModeHasItsColumnsButtonsAndToolbar)
{
    ZyMethod operation("Run", "int");
    ZyInterface* payable = package->CreateInterface("Payable");
    struct Case
    {
        const char* kind;
        std::function<CMemberGridPage*()> open;
        QStringList headers;
        QString firstButton;
        bool buttonsShown;
        bool buttonsEnabled;
        bool uniqueNames;
        // Columns that must be paired with column 4, Static. {5, 6} stands for Virtual and
        // Abstract; an empty list skips the check and does not claim that there are no partners.
        std::vector<int> staticPartners;
    };
    const Case cases[] = {
        {"attributes",
         [&] { return Open<CAttributeGridPage>(foo); },
         {" ", "Name", "Type", "Visibility", "Static", "Initial Value"},
         "Add accessors",
         true,
         false,
         true,
         {}},
        {"class operations",
         [&] { return Open<CClassOperationGridPage>(foo); },
         {" ", "Name", "Return Type", "Visibility", "Static", "Virtual", "Abstract", "inline"},
         "Add ...",
         true,
         true,
         false,
         {5, 6}},
        {"parameters",
         [&] { return Shown(new CParameterGridPage(&operation, context)); },
         {" ", "Name", "Data Type", "Initial Value"},
         "",
         false,
         false,
         false,
         {}},
        {"interface operations",
         [&] { return Open<CInterfaceOperationGridPage>(payable); },
         {" ", "Name", "Return Type", "Visibility", "Static", "Virtual", "Abstract", "inline"},
         "",
         false,
         false,
         true,
         {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CMemberGridPage* page = c.open();
        // Null for the parameters page, which is not of this type. The visibility check guards
        // against that, and the button checks below run only where buttons are expected.
        auto* members = dynamic_cast<CAttributeSettingPropertyPage*>(page);
        CZyComboGridCtrl* grid = page->Grid();
        QStringList headers;
        for (int col = 0; col < grid->GetColumnCount(); ++col)
            headers << grid->GetItemText(0, col);
        EXPECT_EQ(headers, c.headers);
        // The owners are empty, so a page has just the header and one blank row.
        EXPECT_EQ(grid->GetRowCount(), 2);
        EXPECT_EQ(grid->GetItemText(1, 0), QStringLiteral("Row 1"));
        // The parameters page has no buttons under its grid.
        EXPECT_EQ(members && members->FirstButton()->isVisible(), c.buttonsShown);
        if (c.buttonsShown) {
            EXPECT_EQ(members->FirstButton()->text(), c.firstButton);
            EXPECT_EQ(members->FirstButton()->isEnabled(), c.buttonsEnabled);
            EXPECT_EQ(members->SecondButton()->isEnabled(), c.buttonsEnabled);
        }
        // Column 1 holds the name. Operations of a class may share a name, as overloads do, while
        // attributes and interface operations may not.
        EXPECT_EQ(grid->IsUniqueColumn(1), c.uniqueNames);
        if (!c.staticPartners.empty()) {
            EXPECT_EQ(grid->GetPairedColumns(4), c.staticPartners);
        }
        // With no row in focus there is nothing to act on, so Add is the only toolbar command
        // enabled.
        EXPECT_TRUE(page->Command("AddAction")->isEnabled());
        for (const char* name : {"PropertiesAction", "InsertAction", "CutAction", "CopyAction", "PasteAction",
                                 "DeleteAction", "MoveUpAction", "MoveDownAction"})
            EXPECT_FALSE(page->Command(name)->isEnabled()) << name;
    }
}

TEST_F(MemberGridPageTest, PressInTheBlankRowMakesATemporaryNamedMemberAndTheNextBlankRow)
{
    // Sets the counter to a number whose default name is already in use, which forces the page to
    // look further.
    ZyAttribute::SetTempNumber(7);
    AddAttribute("Attribute_7", "int");
    CAttributeGridPage* page = Open<CAttributeGridPage>(foo);
    CZyComboGridCtrl* grid = page->Grid();
    // Row 1 holds Attribute_7, so row 2 is the blank row.
    ClickCell(grid, 2, 1);
    // The default name was taken, so the next one is used.
    EXPECT_EQ(grid->GetItemText(2, 1), QStringLiteral("Attribute_8"));
    // Header, the old attribute, the new one and the next blank row make four.
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetItemText(3, 0), QStringLiteral("Row 3"));
    EXPECT_EQ(grid->GetFocusCell(), CCellID(2, 1));
    EXPECT_TRUE(page->IsModified());
    EXPECT_TRUE(page->Command("CutAction")->isEnabled());
    // The new attribute exists in the page only; the class still has the one it started with.
    EXPECT_EQ(foo->GetAttributeCount(), 1);

    // Add appends, wherever the focus is.
    Run(page, "AddAction", 0);
    EXPECT_EQ(grid->GetRowCount(), 5);
    Run(page, "AddAction", 1);
    EXPECT_EQ(grid->GetRowCount(), 6);
    // The focus was on row 1, yet the new member is in row 4, just above the blank row 5, and
    // takes the focus.
    EXPECT_EQ(grid->GetFocusCell(), CCellID(4, 1));

    // An interface's new operation is virtual when clicked or added, not
    // when inserted.
    ZyInterface* payable = package->CreateInterface("Payable");
    CInterfaceOperationGridPage* methods = Open<CInterfaceOperationGridPage>(payable);
    ClickCell(methods->Grid(), 1, 1);
    // Insert puts its member at row 1 and pushes the clicked one down to row 2, so the "No" below
    // belongs to the inserted operation and the "Yes" to the clicked one.
    Run(methods, "InsertAction", 1);
    EXPECT_EQ(methods->Grid()->GetItemText(1, 5), QStringLiteral("No"));
    EXPECT_EQ(methods->Grid()->GetItemText(2, 5), QStringLiteral("Yes"));
    applied = true;
    // Both pages are open, so both are applied before the flag can tell the destructor to leave
    // them alone.
    for (CMemberGridPage* p : pages)
        p->OnPageApply();
    ASSERT_EQ(payable->GetMethodCount(), 2);
    EXPECT_FALSE(payable->m_vecMethods[0]->GetAttr() & FlagVirtual);
    EXPECT_TRUE(payable->m_vecMethods[1]->GetAttr() & FlagVirtual);
    // One attribute from the start, one from the click and two from Add.
    EXPECT_EQ(foo->GetAttributeCount(), 4);
}

TEST_F(MemberGridPageTest, RowsShowAndStoreTheirCellsOnApplyOnly)
{
    ZyAttribute* count = AddAttribute("count", "int&");
    // Visibility and flags share one attribute word, so both go in with a single call.
    count->SetAttr(VisibilityProtected | FlagStatic);
    CAttributeGridPage* page = Open<CAttributeGridPage>(foo);
    CZyComboGridCtrl* grid = page->Grid();
    EXPECT_EQ(grid->GetItemText(1, 2), QStringLiteral("int&"));
    EXPECT_EQ(grid->GetItemText(1, 3), QStringLiteral("protected"));
    EXPECT_EQ(grid->GetItemText(1, 4), QStringLiteral("Yes"));
    // The text has two ampersands to show that a type reaches the model unaltered.
    grid->SetItemText(1, 2, QStringLiteral("a&&b"));
    grid->SetItemText(1, 3, QStringLiteral("public"));
    grid->SetItemText(1, 4, QStringLiteral("No"));
    grid->SetItemText(1, 5, QStringLiteral("3"));
    // The cells have changed but the model has not, since Apply has not run yet.
    EXPECT_EQ(count->GetType(), "int&");
    // Kind 1 hides the type column and the first button but keeps the initial value. Switching
    // must not lose the type typed into the column that is now hidden.
    page->OnPageSetKind(1);
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_FALSE(grid->isColumnHidden(5));
    EXPECT_TRUE(page->FirstButton()->isHidden());
    applied = true;
    page->OnPageApply();
    // Hidden columns are stored all the same.
    EXPECT_EQ(count->GetType(), "a&&b");
    // The mask leaves out the other bits, so the test asks only that the visibility is public and
    // the static flag is gone.
    EXPECT_EQ(count->GetAttr() & (VisibilityMask | FlagStatic), VisibilityPublic);
    EXPECT_EQ(count->GetInitialValue(), "3");
    page->OnPageSetKind(0);
    EXPECT_FALSE(grid->isColumnHidden(2));
}

// Cut, Copy, Paste, Delete and the moves, each followed by Apply or Cancel;
// ASan and LSan find a member freed twice or never.
TEST_F(MemberGridPageTest, ToolbarCommandsHandOverEachMemberExactlyOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(CClassOperationGridPage*)> edit;
        bool apply;
        std::vector<std::string> names;
    };
    // Makes an edit that types a name into a row. Row and text are captured by value because the
    // returned function may run after this call has ended.
    const auto type = [](int row, const char* text) {
        return [row, text](CClassOperationGridPage* page) { page->Grid()->SetItemText(row, 1, text); };
    };
    const Case cases[] = {
        {"cut then paste twice",
         [](CClassOperationGridPage* p) {
             // Cut leaves Beta in row 1. The first Paste puts Alpha back above it under its own
             // name; the second adds another member above that, which needs a new name and gets
             // Method_40 from the counter set below.
             Run(p, "CutAction", 1);
             Run(p, "PasteAction", 1);
             Run(p, "PasteAction", 1);
         },
         true, {"Method_40", "Alpha", "Beta"}},
        {"cut an existing one, then cancel", [](CClassOperationGridPage* p) { Run(p, "CutAction", 1); },
         false, {"Alpha", "Beta"}},
        {"delete a new one, then cancel",
         [](CClassOperationGridPage* p) {
             // Alpha and Beta fill rows 1 and 2, so this press in the blank row 3 makes a member
             // that the class has never held.
             ClickCell(p->Grid(), 3, 1);
             Run(p, "DeleteAction", 3);
         },
         false, {"Alpha", "Beta"}},
        {"delete an existing one, then apply", [](CClassOperationGridPage* p) { Run(p, "DeleteAction", 1); },
         true, {"Beta"}},
        {"copy twice, then cancel",
         [](CClassOperationGridPage* p) {
             // The second Copy arrives while the first copy is still held, and nothing is pasted
             // before Cancel, so both copies must be freed by the page.
             Run(p, "CopyAction", 1);
             Run(p, "CopyAction", 2);
         },
         false, {"Alpha", "Beta"}},
        {"copy takes the typed name",
         [type](CClassOperationGridPage* p) {
             // Gamma stands only in the cell when Copy runs. After the original row is deleted,
             // the pasted copy is the only one that can carry that name into the class.
             type(1, "Gamma")(p);
             Run(p, "CopyAction", 1);
             Run(p, "DeleteAction", 1);
             Run(p, "PasteAction", 1);
         },
         true, {"Gamma", "Beta"}},
        {"cut a new one, paste it, apply",
         [](CClassOperationGridPage* p) {
             // The member cut here was never in the class, yet it keeps its name Method_40 through
             // Cut and Paste.
             ClickCell(p->Grid(), 3, 1);
             Run(p, "CutAction", 3);
             Run(p, "PasteAction", 1);
         },
         true, {"Method_40", "Alpha", "Beta"}},
        {"move down keeps typed names",
         [type](CClassOperationGridPage* p) {
             type(1, "First")(p);
             type(2, "Second")(p);
             Run(p, "MoveDownAction", 1);
             // First is now the last member, in row 2, so this second move has nowhere to go: it
             // must not pass the blank row.
             Run(p, "MoveDownAction", 2);
         },
         true, {"Second", "First"}},
        {"move up on the first row does nothing", [](CClassOperationGridPage* p) { Run(p, "MoveUpAction", 1); },
         true, {"Alpha", "Beta"}},
    };
    int owners = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZyMethod::SetTempNumber(40);
        // A fresh class for each case, with a name of its own, keeps the edits of one case out of
        // the next.
        ZyClass* owner = package->CreateClass("Owner" + std::to_string(++owners));
        ASSERT_TRUE(owner);
        ZyMethod* alpha = AddMethod(owner, "Alpha", "int");
        AddMethod(owner, "Beta", "void");
        // Made without Shown, because the loop ends and deletes the page itself.
        auto* page = new CClassOperationGridPage(owner, context);
        page->resize(800, 400);
        page->show();
        page->OnInitPage();
        c.edit(page);
        if (c.apply) {
            page->OnPageApply();
            // A second Apply must change nothing: no member may be added again or freed again. The
            // names are compared after both calls.
            page->OnPageApply();
        } else {
            page->OnPageCancel();
        }
        EXPECT_EQ(Names(owner->m_vecMethods), c.names);
        if (!c.apply) {
            // Comparing the pointer shows that Cancel leaves the original object in the class and
            // not an equal copy.
            EXPECT_EQ(owner->m_vecMethods[0], alpha);
        }
        delete page;
    }
}

TEST_F(MemberGridPageTest, AccessorsOfMCountAreAddedOnceAndCancelLeavesTheModelAlone)
{
    AddAttribute("count", "long");
    auto [attributes, operations] = OpenClassPages();
    CZyComboGridCtrl* grid = attributes->Grid();
    // Typed, not applied: the accessors follow the cells.
    grid->SetItemText(1, 1, QStringLiteral("m_count"));
    grid->SetItemText(1, 2, QStringLiteral("int"));
    // The click puts row 1 in focus, which enables the accessor buttons; without a focused row
    // they are disabled.
    ClickCell(grid, 1, 1);
    ASSERT_TRUE(attributes->FirstButton()->isEnabled());
    // The first button adds the getter and the second the setter.
    attributes->FirstButton()->click();
    attributes->SecondButton()->click();
    EXPECT_FALSE(attributes->FirstButton()->isEnabled());
    // A click on another cell of the same attribute must not enable the buttons again, because
    // both accessors are already listed.
    ClickCell(grid, 1, 2);
    EXPECT_FALSE(attributes->FirstButton()->isEnabled());
    EXPECT_FALSE(attributes->SecondButton()->isEnabled());

    // A reference to the page's own list, so it is good only while the page lives and keeps that
    // list.
    const std::vector<ZyMethod*>& shown = operations->ShownMethods();
    ASSERT_EQ(shown.size(), 2u);
    // The prefix "m_" is dropped from the accessor's name, so m_count gives Getcount, while the
    // body returns the full m_count.
    EXPECT_EQ(shown[0]->GetName(), "Getcount");
    EXPECT_EQ(shown[0]->GetReturnType(), "int");
    EXPECT_EQ(shown[0]->GetContent(), "return m_count;\n");
    EXPECT_TRUE(shown[0]->m_vecParas.empty());
    EXPECT_EQ(shown[1]->GetName(), "Setcount");
    EXPECT_EQ(shown[1]->GetReturnType(), "void");
    EXPECT_EQ(shown[1]->GetContent(), "m_count=newValue;\n");
    ASSERT_EQ(shown[1]->m_vecParas.size(), 1u);
    EXPECT_EQ(shown[1]->m_vecParas[0]->GetName(), "newValue");
    // The type comes from the edited cell, int, and not from the model, where the attribute is
    // still long.
    EXPECT_EQ(shown[1]->m_vecParas[0]->GetType(), "int");
    EXPECT_EQ(operations->Grid()->GetItemText(2, 1), QStringLiteral("Setcount"));
    // Header, getter, setter and blank row.
    EXPECT_EQ(operations->Grid()->GetRowCount(), 4);

    attributes->OnPageCancel();
    operations->OnPageCancel();
    applied = true;
    // Neither the typed name and type nor the two accessors reached the class.
    EXPECT_EQ(foo->m_vecAttributes[0]->GetName(), "count");
    EXPECT_EQ(foo->m_vecAttributes[0]->GetType(), "long");
    EXPECT_EQ(foo->GetMethodCount(), 0);
}

TEST_F(MemberGridPageTest, AddMenuGreysWhatIsThereAndAddsTheSpecialMembers)
{
    // An operation with the constructor's name but a return type, which the menu and the command
    // judge differently.
    AddMethod(foo, "Foo", "int");
    CClassOperationGridPage* page = Open<CClassOperationGridPage>(foo);
    page->FirstButton()->click();
    QMenu* menu = page->AddMemberMenu();
    ASSERT_TRUE(menu);
    // The argument must be the object name of an action in the menu, because the found pointer is
    // used directly.
    const auto enabled = [menu](const char* name) { return menu->findChild<QAction*>(name)->isEnabled(); };
    // The menu's test ignores the return type.
    EXPECT_FALSE(enabled("AddDefaultConstructor"));
    EXPECT_TRUE(enabled("AddDestructor"));
    menu->hide();
    // The command's own test does not.
    page->AddDefaultConstructor();
    // Triggered twice to show that a destructor already listed is not added again; the list below
    // holds one ~Foo.
    menu->findChild<QAction*>("AddDestructor")->trigger();
    menu->findChild<QAction*>("AddDestructor")->trigger();
    // Despite its name, this action adds the assignment operator, as the list below shows.
    menu->findChild<QAction*>("AddDuplicateOperation")->trigger();
    const std::vector<ZyMethod*>& shown = page->ShownMethods();
    ASSERT_EQ(Names(shown), (std::vector<std::string>{"Foo", "Foo", "~Foo", "operator="}));
    // The empty return type tells the new constructor from the int operation of the same name in
    // front of it.
    EXPECT_EQ(shown[1]->GetReturnType(), "");
    EXPECT_TRUE(shown[2]->GetAttr() & FlagVirtual);
    EXPECT_EQ(shown[3]->GetReturnType(), "Foo&");
    ASSERT_EQ(shown[3]->m_vecParas.size(), 1u);
    EXPECT_EQ(shown[3]->m_vecParas[0]->GetName(), "copyObj");
    EXPECT_EQ(shown[3]->m_vecParas[0]->GetType(), "const Foo&");
    // Opening the menu again brings its greyed entries up to date with what was added since.
    page->FirstButton()->click();
    EXPECT_FALSE(enabled("AddDestructor"));
    EXPECT_FALSE(enabled("AddDuplicateOperation"));
    // Two operations named Foo are listed, yet neither counts as the copy constructor.
    EXPECT_TRUE(enabled("AddCopyConstructor"));
    menu->hide();
    applied = true;
    page->OnPageApply();
    EXPECT_EQ(foo->GetMethodCount(), 4);
}

TEST_F(MemberGridPageTest, OverrideDialogAddsTheTickedOperationsUntilCancel)
{
    ZyClass* base = package->CreateClass("Base");
    ZyMethod* draw = AddMethod(base, "Draw", "void");
    // The virtual flag is what makes these operations candidates for overriding.
    draw->SetAttr(draw->GetAttr() | FlagVirtual);
    ZyMethod* size = AddMethod(base, "Size", "int");
    size->SetAttr(size->GetAttr() | FlagVirtual);
    ZyGeneralizationRelation inheritance("r", nullptr);
    // The derived class comes first and the base second, so Foo inherits from Base.
    inheritance.SetRelationObject(foo, base);
    CClassOperationGridPage* page = Open<CClassOperationGridPage>(foo);
    services.onDialog = [](QDialog& dialog) {
        // The scripted answer has to fill the list itself before it can tick anything. The cast
        // relies on the override dialog being the only one this test opens.
        static_cast<COverrideMethodOfClassDialog&>(dialog).FillCandidates();
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("OverrideList"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            list->topLevelItem(row)->setCheckState(0, Qt::Checked);
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    page->SecondButton()->click();
    EXPECT_EQ(Names(page->ShownMethods()), (std::vector<std::string>{"Draw", "Size"}));
    EXPECT_TRUE(services.log.contains(QStringLiteral("dialog:COverrideMethodOfClassDialog")));
    // Cancel frees the copies; the class never had them.
    page->OnPageCancel();
    applied = true;
    EXPECT_EQ(foo->GetMethodCount(), 0);
}

TEST_F(MemberGridPageTest, ParametersOfAnOperationAreStoredInItOnApply)
{
    ZyMethod* run = AddMethod(foo, "Run", "void");
    auto* first = new ZyPara(std::string("a"));
    // Positions count from 1, so 1 is the place of the first parameter.
    run->InsertPara(1, first);
    CParameterGridPage* page = Shown(new CParameterGridPage(run, context));
    CZyComboGridCtrl* grid = page->Grid();
    // The header, the one parameter and the blank row.
    EXPECT_EQ(Column(grid, 1), (QStringList{"Name", "a", ""}));
    ClickCell(grid, 2, 1);
    grid->SetItemText(2, 1, QStringLiteral("b"));
    grid->SetItemText(2, 2, QStringLiteral("const Foo&"));
    // Moves b above a, so Apply has to store the order of the rows along with the new parameter.
    Run(page, "MoveUpAction", 2);
    applied = true;
    page->OnPageApply();
    ASSERT_EQ(run->m_vecParas.size(), 2u);
    EXPECT_EQ(run->m_vecParas[0]->GetName(), "b");
    EXPECT_EQ(run->m_vecParas[0]->GetType(), "const Foo&");
    // The old parameter must be the same object, moved to second place and not made anew.
    EXPECT_EQ(run->m_vecParas[1], first);
}

// Looking at members draws no temporary name: the counters are saved with
// the model, so clicks, the Add menu and a cancelled Cut or Copy leave the
// file as it was.
TEST_F(MemberGridPageTest, ClicksMenusAndCancelLeaveEveryCounterAsItWas)
{
    AddAttribute("count", "int");
    ZyMethod* run = AddMethod(foo, "Run", "void");
    // Positions count from 1, so size plus one appends: a goes to 1 and b to 2.
    for (const char* name : {"a", "b"})
        run->InsertPara(static_cast<int>(run->m_vecParas.size()) + 1, new ZyPara(std::string(name)));
    AddMethod(foo, "Stop", "void");
    // The counters are set after the members are built, so whatever the setup drew from them does
    // not count.
    ZyAttribute::SetTempNumber(100);
    ZyMethod::SetTempNumber(100);
    ZyPara::SetTempNumber(100);
    const auto [attributes, operations] = OpenClassPages();
    for (int click = 0; click < 5; ++click)
        ClickCell(attributes->Grid(), 1, 1 + click % 2);
    operations->FirstButton()->click();
    operations->AddMemberMenu()->hide();
    Run(operations, "CopyAction", 1);
    // Run carries two parameters, so a Copy or Cut that built them under default names would move
    // the parameter counter away from 100.
    Run(operations, "CutAction", 1);
    EXPECT_EQ(ZyPara::GetTempNumber(), 100u);
    Run(operations, "PasteAction", 1);
    // The flag stays false here, so the destructor cancels these pages a second time; OnPageCancel
    // has to allow that.
    for (CMemberGridPage* page : pages)
        page->OnPageCancel();
    EXPECT_EQ(ZyAttribute::GetTempNumber(), 100u);
    EXPECT_EQ(ZyMethod::GetTempNumber(), 100u);
    EXPECT_EQ(ZyPara::GetTempNumber(), 100u);
    EXPECT_EQ(Names(foo->m_vecMethods), (std::vector<std::string>{"Run", "Stop"}));
    // Run was cut, pasted and given back by Cancel with both parameters intact. They were never
    // given a type, so they show the default int.
    EXPECT_EQ(run->GetParaList(), "int a,int b");
}

// One rule on every grid page: Add appends a member, whether a row has the
// focus or not.
TEST_F(MemberGridPageTest, AddAppendsWithOrWithoutAFocusedRow)
{
    ZyInterface* payable = package->CreateInterface("Payable");
    ZyMethod run("Run", "void");
    struct Case
    {
        const char* what;
        std::function<CMemberGridPage*()> open;
        // -1 means no focused row, 0 is the header and 1 is the blank row of an empty owner.
        int focusRow;
    };
    const Case cases[] = {
        {"attributes, no focus", [&] { return Open<CAttributeGridPage>(foo); }, -1},
        {"attributes, header focused", [&] { return Open<CAttributeGridPage>(foo); }, 0},
        {"operations, no focus", [&] { return Open<CClassOperationGridPage>(foo); }, -1},
        {"interface operations, blank row focused", [&] { return Open<CInterfaceOperationGridPage>(payable); }, 1},
        {"parameters, no focus", [&] { return Shown<CMemberGridPage>(new CParameterGridPage(&run, context)); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Foo stays empty throughout the loop because the earlier pages are never applied, so each
        // page starts with just its blank row.
        CMemberGridPage* page = c.open();
        page->Grid()->SetFocusCell(c.focusRow, 1);
        page->Command("AddAction")->trigger();
        page->Command("AddAction")->trigger();
        // Header, two added members and the blank row. The second Add must append too, although
        // the first has moved the focus to its own row.
        EXPECT_EQ(page->Grid()->GetRowCount(), 4);
        EXPECT_EQ(page->Grid()->GetItemText(3, 0), QStringLiteral("Row 3"));
        EXPECT_FALSE(page->Grid()->GetItemText(2, 1).isEmpty());
        EXPECT_EQ(page->Grid()->GetFocusCell(), CCellID(2, 1));
        EXPECT_TRUE(page->IsModified());
    }
}

// In the blank row the user types a name, Tab, then a type: each typed
// text replaces the default the cell held.
TEST_F(MemberGridPageTest, TypingIntoANewRowReplacesTheDefaultTexts)
{
    const struct
    {
        const char* kind;
        std::function<CMemberGridPage*()> open;
        const char* type;
    } cases[] = {{"attributes", [&] { return Open<CAttributeGridPage>(foo); }, "String"},
                 {"operations", [&] { return Open<CClassOperationGridPage>(foo); }, "double"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CMemberGridPage* page = c.open();
        CZyComboGridCtrl* grid = page->Grid();
        ClickCell(grid, 1, 1);
        // Sent to the grid itself: the first key opens the cell's editor and is its first letter,
        // in place of the default name.
        QTest::keyClicks(grid, QStringLiteral("t"));
        // The editor is found as the widget of the cell. The header is an ordinary row 0 of the
        // model, so row numbers match those of the grid.
        QWidget* name = grid->indexWidget(grid->model()->index(1, 1));
        ASSERT_TRUE(name);
        QTest::keyClicks(name, QStringLiteral("otal"));
        // Tab stores the name and opens the editor of the type column, which the next lines look
        // up without another click.
        QTest::keyClick(name, Qt::Key_Tab);
        QWidget* type = grid->indexWidget(grid->model()->index(1, 2));
        ASSERT_TRUE(type);
        QTest::keyClicks(type, QString::fromLatin1(c.type));
        QTest::keyClick(type, Qt::Key_Return);
        // Handles what closing the editor has left in the event queue before the cells are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(1, 1), QStringLiteral("total"));
        EXPECT_EQ(grid->GetItemText(1, 2), QString::fromLatin1(c.type));
    }
}

TEST_F(MemberGridPageTest, HeadersAreCentredAndTheFirstRowLabelRightAligned)
{
    ZyMethod run("Run", "void");
    const std::function<CMemberGridPage*()> opens[] = {
        [&] { return Open<CAttributeGridPage>(foo); },
        [&] { return Open<CClassOperationGridPage>(foo); },
        [&] { return Shown(new CParameterGridPage(&run, context)); },
    };
    for (const auto& open : opens) {
        CMemberGridPage* page = open();
        CZyComboGridCtrl* grid = page->Grid();
        for (int col = 0; col < grid->GetColumnCount(); ++col)
            EXPECT_EQ(grid->item(0, col)->textAlignment(), int(Qt::AlignCenter)) << col;
        // Column 0 of row 1 is the label "Row 1"; the header cell above it is centred like the
        // others.
        EXPECT_EQ(grid->item(1, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    }
}

} // namespace
