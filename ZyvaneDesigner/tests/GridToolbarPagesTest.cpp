// The template-parameter page of a class and the action page of a state:
// toolbar commands on the grid, what Apply hands to the model and what
// Cancel leaves alone.

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "CActionOfStatePropertyPage.h"
#include "CGridPageToolBar.h"
#include "ChineseInterface.h"
#include "CTemplateParaPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "StringTable.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyState.h"
#include "ZyvaneModel.h"

namespace {

// Works a grid page as the user does: clicks on cells, types into them and
// presses toolbar buttons. Steps: "click R C", "type R C text", or a
// button's name ("Add", "Cut", ...).
void RunGridSteps(QWidget& page, CZyComboGridCtrl& grid, const std::vector<std::string>& steps)
{
    // Steps run in order against the same page, so each starts from the focus and the texts the
    // one before it left. A failed ASSERT ends only this function: the calling test goes on and
    // checks the grid as it then stands.
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        // Words are split at single spaces, so the text of a "type" step cannot hold a space:
        // "type 2 2 long&" works, but of "const int&" only "const" would be typed.
        const QStringList words = QString::fromStdString(step).split(QLatin1Char(' '));
        if (words[0] == QLatin1String("click") || words[0] == QLatin1String("type")) {
            const int row = words[1].toInt();
            const int col = words[2].toInt();
            // Clicks go by position, so the page must be shown and large enough for the cell to
            // lie inside the viewport. MakePage of both fixtures sees to that before any step
            // runs.
            const QPoint center = grid.visualItemRect(grid.item(row, col)).center();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, center);
            if (words[0] == QLatin1String("click"))
                continue;
            // The press has already given the cell the focus. The editor is then opened
            // explicitly, so the step does not depend on which kind of click starts editing.
            grid.editItem(grid.item(row, col));
            // While a cell is being edited, indexWidget returns its open editor. A cell edited
            // with something other than a line edit gives null here, so "type" steps fit plain
            // text cells only.
            auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, col)));
            ASSERT_NE(edit, nullptr);
            // Selecting the old text first makes the typed keys replace it; without this they
            // would be added to the text already there.
            edit->selectAll();
            QTest::keyClicks(edit, words[3]);
            QTest::keyClick(edit, Qt::Key_Return);
            QCoreApplication::processEvents();
            // Editors are removed with deleteLater, and processEvents alone does not carry out
            // deferred deletions outside a running event loop. Sending them here makes sure the
            // old editor is gone before the next step looks for one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        // The actions are found by object name, so "MoveUp" looks for a child called
        // "MoveUpAction". Renaming an action object breaks the steps here with a null action.
        auto* action = page.findChild<QAction*>(words[0] + QStringLiteral("Action"));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
}

// "text|text ..." for the given columns of every data row, and a check that
// the rows are numbered and end with one blank new-entry row.
std::string GridRowsText(const CZyComboGridCtrl& grid, const std::vector<int>& cols)
{
    QStringList rows;
    // Row 0 holds the column titles and the last row is the blank one, so data rows run from 1 to
    // last - 1. With a row count of 2, last is 1, the loop does not run and the result is an empty
    // string.
    const int last = grid.GetRowCount() - 1;
    for (int row = 1; row < last; ++row) {
        QStringList cells;
        for (int col : cols)
            cells << grid.GetItemText(row, col);
        rows << cells.join(QLatin1Char('|'));
        // Row numbers must have no gaps after inserts, cuts and moves. The check reports a wrong
        // number without stopping, so the caller still gets its text to compare.
        EXPECT_EQ(grid.GetItemText(row, 0), QStringLiteral("Row %1").arg(row));
    }
    EXPECT_EQ(grid.GetItemText(last, 0), QStringLiteral("Row %1").arg(last));
    for (int col : cols)
        EXPECT_EQ(grid.GetItemText(last, col), QString()) << "the last row stays blank";
    return rows.join(QLatin1Char(' ')).toStdString();
}

// Holds one class in a model of its own and builds the page on it. A test first fills the class,
// then makes the page, works the grid, and compares the grid text with the class text before and
// after Apply or Cancel.
class TemplateParaPageTest : public testing::Test
{
protected:
    TemplateParaPageTest() : model("Shop")
    {
        context.services = &services;
        cls = model.CreatePackage("P")->CreateClass("Box");
    }

    // Gives the class T|typename and then U|const int&, which appear as rows 1 and 2. The tests
    // call it before MakePage so that the page finds both when it is filled.
    void GiveParameters()
    {
        ZyFactory factory;
        for (const auto& [name, type] : {std::pair{"T", "typename"}, std::pair{"U", "const int&"}}) {
            ZyPara* para = factory.ProduceTemplatePara(name);
            para->SetType(type);
            cls->AddTPara(para);
        }
    }

    // The page is shown at a fixed size before OnInitPage fills it, because the steps click at
    // real cell positions. The caller owns the page, and as a local of the test it is destroyed
    // before the class and the services it was given.
    std::unique_ptr<CTemplateParaPropertyPage> MakePage()
    {
        auto page = std::make_unique<CTemplateParaPropertyPage>(cls, context);
        page->resize(500, 400);
        page->show();
        page->OnInitPage();
        return page;
    }

    // Uses the same form as GridRowsText with columns 1 and 2, so one expected string can be
    // compared with both the grid and the class.
    std::string ClassParameters() const
    {
        QStringList texts;
        for (const ZyPara* para : cls->m_vecTParas)
            texts << QString::fromStdString(para->GetName() + "|" + para->GetType());
        return texts.join(QLatin1Char(' ')).toStdString();
    }

    ScriptedUiServices services;
    PropertySheetContext context;
    ZyvaneModel model;
    // Points to the class under test. The command test moves it to a new class for each run, and
    // GiveParameters, MakePage and ClassParameters then work on that one.
    ZyClass* cls = nullptr;
};

TEST_F(TemplateParaPageTest, AClassWithoutParametersShowsOneBlankRowAndOnlyAddEnabled)
{
    auto page = MakePage();
    CZyComboGridCtrl* grid = page->Grid();
    // Even an empty list has two rows: the titles in row 0 and the blank row 1.
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetItemText(0, 1), StringTable::Text(StringTable::kParameterNameColumn));
    EXPECT_EQ(grid->GetItemText(0, 2), QStringLiteral("Data Type"));
    EXPECT_EQ(GridRowsText(*grid, {1, 2}), "");
    CGridPageToolBar* bar = page->ToolBar();
    EXPECT_TRUE(bar->AddAction()->isEnabled());
    for (QAction* action : {bar->PropertiesAction(), bar->InsertAction(), bar->CutAction(), bar->CopyAction(),
                            bar->PasteAction(), bar->DeleteAction(), bar->MoveUpAction(), bar->MoveDownAction()})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

    // A press in the blank row makes a parameter with an empty type.
    ZyPara::SetTempNumber(40);
    // The press lands in the type column, yet the new parameter still gets a name, built from the
    // number 40 set just above. Its empty type leaves nothing after the bar in the expected text.
    RunGridSteps(*page, *grid, {"click 1 2"});
    EXPECT_EQ(GridRowsText(*grid, {1, 2}), "TemplatePara_40|");
    EXPECT_TRUE(bar->CutAction()->isEnabled());
    EXPECT_FALSE(bar->PropertiesAction()->isEnabled());
    EXPECT_TRUE(page->IsModified());
    // The new parameter lives in the page only; the class stays empty until Apply.
    EXPECT_EQ(ClassParameters(), "");
}

// One run of toolbar commands with the grid it must lead to. The same rows text is also what the
// class must hold after Apply.
struct TemplateCommandCase
{
    const char* what;
    bool withParameters;
    std::vector<std::string> steps;
    const char* rows; // name|type per data row after the steps
    // Grid row with the focus after the last step, counted with the title row as 0. A value one
    // above the number of data rows means the blank row: cutting U leaves one data row and the
    // focus on row 2.
    int focusRow;
};

// Paste puts the clipboard's parameter before the focused row and moves the focus to it. After a
// Copy each paste takes a fresh name: with T copied, the first gives TemplatePara_10 above T and
// the second TemplatePara_11 above that, so the later number stands first and the focus stays on
// row 1. After a Cut the name is free again, so the parameter returns under its own name.
TEST_F(TemplateParaPageTest, ToolbarCommandsThenApplyOrCancel)
{
    // Temporary numbers start at 10 in every case.
    const std::vector<TemplateCommandCase> cases{
        {"Add on an empty list", false, {"Add"}, "TemplatePara_10|", 1},
        {"Add twice appends at the end", true, {"click 1 1", "Add", "Add"},
         "T|typename U|const int& TemplatePara_10| TemplatePara_11|", 4},
        {"Insert goes before the focused row", true, {"click 2 2", "Insert"},
         "T|typename TemplatePara_10| U|const int&", 2},
        {"Copy, then Paste renames the copy", true, {"click 1 1", "Copy", "Paste", "Paste"},
         "TemplatePara_11|typename TemplatePara_10|typename T|typename U|const int&", 1},
        {"Cut, then Paste keeps the name", true, {"click 1 2", "Cut", "Paste"}, "T|typename U|const int&", 1},
        {"Cut the last data row leaves the focus on the blank row", true, {"click 2 1", "Cut"}, "T|typename", 2},
        {"Delete", true, {"click 1 1", "Delete"}, "U|const int&", 1},
        // The page's own parameters and clipboard copies go exactly once.
        {"Cut a new parameter", true, {"Add", "click 3 1", "Cut"}, "T|typename U|const int&", 3},
        {"Delete a new parameter", true, {"Add", "click 3 2", "Delete"}, "T|typename U|const int&", 3},
        {"Copy over an earlier copy", true, {"click 1 1", "Copy", "click 2 1", "Copy", "Paste"},
         "T|typename TemplatePara_10|const int& U|const int&", 2},
        {"Move up on row 1 does nothing", true, {"click 1 1", "MoveUp"}, "T|typename U|const int&", 1},
        {"Move up", true, {"click 2 1", "MoveUp"}, "U|const int& T|typename", 1},
        {"Move down on the last data row does nothing", true, {"click 2 2", "MoveDown"},
         "T|typename U|const int&", 2},
        {"Move down keeps a typed name", true, {"type 1 1 Key", "MoveDown"}, "U|const int& Key|typename", 2},
        {"Copy takes a typed type", true, {"type 2 2 long&", "Copy", "click 1 1", "Paste"},
         "TemplatePara_10|long& T|typename U|long&", 1},
        {"a new parameter steps past a typed name", true, {"type 1 1 TemplatePara_10", "Add"},
         "TemplatePara_10|typename U|const int& TemplatePara_11|", 3},
    };
    // Numbers the packages Q1, Q2 and so on, one for each run, because all runs share one model
    // and each needs its own "Box".
    int packages = 0;
    for (const TemplateCommandCase& c : cases) {
        for (const bool apply : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (apply ? ", Apply" : ", Cancel"));
            cls = model.CreatePackage("Q" + std::to_string(++packages))->CreateClass("Box");
            if (c.withParameters)
                GiveParameters();
            // Keeps the pointers themselves. After Cancel the class must hold the very same
            // parameter objects in the same order, which equal names and types alone would not
            // show.
            const std::vector<ZyPara*> own = cls->m_vecTParas;
            const std::string before = ClassParameters();
            // The number behind the temporary names is shared by all parameters and goes on from
            // one run to the next, so it is set back here to make the expected names hold in every
            // run.
            ZyPara::SetTempNumber(10);
            auto page = MakePage();
            RunGridSteps(*page, *page->Grid(), c.steps);
            EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2}), c.rows);
            EXPECT_EQ(page->Grid()->GetFocusCell().row, c.focusRow);
            // Cases that end with the text they began with, such as a move up on row 1 or a cut
            // followed by a paste, make no demand on the page's modified flag.
            if (c.rows != before) {
                EXPECT_TRUE(page->IsModified());
            }
            EXPECT_EQ(ClassParameters(), before) << "nothing reaches the class before Apply";
            // Clears what building the package and class may have left in the flag, so that its
            // later value speaks for Apply or Cancel alone.
            model.SetModifyFlag(false);
            if (apply) {
                page->OnPageApply();
                EXPECT_EQ(ClassParameters(), c.rows);
                // Expected in every case, including those whose rows did not change: Apply marks
                // the model as modified even when the list reads the same as before.
                EXPECT_TRUE(model.GetModifyFlag());
                // A parameter that was cut or copied does not stay on the page's clipboard past
                // Apply.
                EXPECT_EQ(page->Clipboard(), nullptr);
                // Applying again changes nothing.
                page->OnPageApply();
                // After the first Apply the class and the page show the same parameters; a second
                // one must neither add them again nor drop any.
                EXPECT_EQ(ClassParameters(), c.rows);
            } else {
                page->OnPageCancel();
                EXPECT_EQ(cls->m_vecTParas, own);
                EXPECT_EQ(ClassParameters(), before);
                EXPECT_FALSE(model.GetModifyFlag());
            }
        }
    }
}

TEST_F(TemplateParaPageTest, CommandsWithTheFocusOffTheDataRowsDoNothing)
{
    GiveParameters();
    auto page = MakePage();
    CZyComboGridCtrl* grid = page->Grid();
    // With T and U in rows 1 and 2, row 0 is the title row and row 3 the blank one. Neither stands
    // for a parameter.
    for (const int row : {0, 3}) {
        SCOPED_TRACE(row);
        grid->SetFocusCell(row, 1);
        // The handlers are called directly, so the test does not depend on whether the toolbar
        // buttons are enabled. Each handler has to check the focused row itself.
        for (auto command : {&CTemplateParaPropertyPage::OnInsert, &CTemplateParaPropertyPage::OnCut,
                             &CTemplateParaPropertyPage::OnCopy, &CTemplateParaPropertyPage::OnDelete,
                             &CTemplateParaPropertyPage::OnMoveUp, &CTemplateParaPropertyPage::OnMoveDown})
            (page.get()->*command)();
        EXPECT_EQ(GridRowsText(*grid, {1, 2}), "T|typename U|const int&");
        EXPECT_EQ(page->Clipboard(), nullptr);
    }
    EXPECT_FALSE(page->IsModified());
}

TEST_F(TemplateParaPageTest, ApplyThenCancelKeepsWhatWasApplied)
{
    GiveParameters();
    ZyPara::SetTempNumber(20);
    auto page = MakePage();
    // After this, T has the type "class" and TemplatePara_20 stands in row 3, and the Apply below
    // hands both to the class.
    RunGridSteps(*page, *page->Grid(), {"Add", "type 1 2 class"});
    page->OnPageApply();
    // Leaves loose ends of several kinds for Cancel: a parameter only the page knows, the applied
    // U cut out of the grid, and a copy that replaces U on the clipboard and is then replaced
    // itself. U still belongs to the class at that point, so dropping it from the clipboard must
    // not destroy it.
    RunGridSteps(*page, *page->Grid(), {"Add", "click 2 1", "Cut", "click 1 1", "Copy", "Copy"});
    page->OnPageCancel();
    EXPECT_EQ(ClassParameters(), "T|class U|const int& TemplatePara_20|");
    // Cancel also puts the grid back to the last applied list, with U in row 2 again.
    EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2}), "T|class U|const int& TemplatePara_20|");
}

// The state's actions as "trigger|name|code" words.
std::string ActionsText(const std::vector<ZyActionOfState>& actions)
{
    // Matches the form of GridRowsText with columns 1, 2 and 3, so the grid and the state can be
    // held against one expected string.
    QStringList texts;
    for (const ZyActionOfState& action : actions)
        texts << QString::fromStdString(std::string(ZyActionOfState::GetTriggerWord(action.m_iTriggerEvent)) + "|" +
                                        action.m_strName + "|" + action.m_strCodeName);
    return texts.join(QLatin1Char(' ')).toStdString();
}

// Does for a state and its actions what the fixture above does for template parameters. Actions
// are stored by value in the state, so the tests compare whole vectors and not pointers.
class StateActionPageTest : public testing::Test
{
protected:
    StateActionPageTest() : model("Shop")
    {
        context.services = &services;
        state = model.CreatePackage("P")->CreateState("Open");
    }

    // Fills the state with one action for each name, and the triggers go round entry, do, exit.
    // The names a to e get entry, do, exit, entry, do. This needs the three trigger values to
    // follow one another by one.
    void GiveActions(const std::vector<std::string>& names)
    {
        std::vector<ZyActionOfState> actions;
        int trigger = TriggerEntry;
        for (const std::string& name : names) {
            ZyActionOfState action;
            action.m_iTriggerEvent = trigger;
            trigger = trigger == TriggerExit ? TriggerEntry : trigger + 1;
            action.m_strName = name;
            // The code name differs from the name on purpose: an action "b" has the code "dob", so
            // a test can tell whether a command or a rename touched the code.
            action.m_strCodeName = "do" + name;
            actions.push_back(action);
        }
        // The 1 means success and is not a count: it is expected for two actions as well as for
        // five.
        ASSERT_EQ(state->AddVectionActions(&actions), 1);
        // Adding actions may mark the model as modified. Clearing the flag lets a test check that
        // Cancel leaves it unset.
        model.SetModifyFlag(false);
    }

    std::unique_ptr<CActionOfStatePropertyPage> MakePage()
    {
        auto page = std::make_unique<CActionOfStatePropertyPage>(state, context);
        page->resize(500, 400);
        page->show();
        page->OnInitPage();
        return page;
    }

    ScriptedUiServices services;
    PropertySheetContext context;
    ZyvaneModel model;
    ZyState* state = nullptr;
};

// Under the Chinese interface "undefined" reads Chinese and is taken back as
// the undefined trigger; entry, do and exit are UML's words in every language.
TEST_F(StateActionPageTest, TheUndefinedTriggerReadsInTheInterfaceLanguage)
{
    // Declared before the page, so it is destroyed after it and stays in place for as long as the
    // page shows its texts.
    ChineseInterface chinese;
    ASSERT_TRUE(chinese.Installed());
    ZyActionOfState undefinedAction;
    undefinedAction.m_iTriggerEvent = TriggerUndefined;
    undefinedAction.m_strName = "登记";
    ZyActionOfState exitAction;
    exitAction.m_iTriggerEvent = TriggerExit;
    exitAction.m_strName = "离开";
    std::vector<ZyActionOfState> actions{undefinedAction, exitAction};
    ASSERT_EQ(state->AddVectionActions(&actions), 1);
    auto page = MakePage();
    EXPECT_EQ(page->Grid()->GetItemText(1, 1), QStringLiteral("未定义"));
    EXPECT_EQ(page->Grid()->GetItemText(2, 1), QStringLiteral("exit"));
    // Puts the Chinese word into the row that held exit, so that saving has to turn the shown text
    // back into a trigger value. Row 1 is left as it was loaded and checks the same way back
    // without an edit.
    page->Grid()->SetCellText(2, 1, QStringLiteral("未定义"));
    page->OnPageSave();
    ASSERT_EQ(state->m_vecActions.size(), 2u);
    EXPECT_EQ(state->m_vecActions[0].m_iTriggerEvent, TriggerUndefined);
    EXPECT_EQ(state->m_vecActions[1].m_iTriggerEvent, TriggerUndefined);
}

TEST_F(StateActionPageTest, AStateWithoutActionsGetsItsFirstFromAPressOrFromAdd)
{
    // Both runs use the same state. It is still empty for the second because neither page is
    // applied, and the new page counts from 1 again, so the number belongs to the page and not to
    // the state.
    for (const char* first : {"click 1 3", "Add"}) {
        SCOPED_TRACE(first);
        auto page = MakePage();
        EXPECT_EQ(page->Grid()->GetItemText(0, 1), QStringLiteral("Trigger Event"));
        EXPECT_EQ(page->Grid()->GetItemText(0, 3), QStringLiteral("Code"));
        EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2, 3}), "");
        EXPECT_FALSE(page->ToolBar()->InsertAction()->isEnabled());
        RunGridSteps(*page, *page->Grid(), {first});
        EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2, 3}), "undefined|action_1|action_1");
        EXPECT_EQ(page->NameCounter(), 1);
        EXPECT_TRUE(page->IsModified());
        EXPECT_TRUE(state->m_vecActions.empty());
    }
}

// Actions added and named one after another each get their own code name,
// so generated code calls each by its name; a code typed by hand stays.
TEST_F(StateActionPageTest, ACodeNameFollowsTheNameTypedUntilItIsTypedItself)
{
    auto page = MakePage();
    // Row 1 is named onIdle and later enterIdle, and its code follows both times since nobody
    // typed into it. In row 3 the code "leave" is typed first, so the name leaveIdle given
    // afterwards no longer changes it.
    RunGridSteps(*page, *page->Grid(),
                 {"Add", "type 1 2 onIdle", "Add", "type 2 2 idling", "Add", "type 3 3 leave", "type 3 2 leaveIdle",
                  "type 1 2 enterIdle"});
    EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2, 3}),
              "undefined|enterIdle|enterIdle undefined|idling|idling undefined|leaveIdle|leave");
    page->OnPageSave();
    EXPECT_EQ(ActionsText(state->m_vecActions),
              "undefined|enterIdle|enterIdle undefined|idling|idling undefined|leaveIdle|leave");
}

// Like the template cases, with a starting list of names for GiveActions and the page's name
// counter added.
struct StateCommandCase
{
    const char* what;
    std::vector<std::string> names;
    std::vector<std::string> steps;
    const char* rows; // trigger|name|code per data row
    // The number in the last default name handed out. It is 3 after action_3 and does not move on
    // to 4; where no default name was needed it stays at its first value, 1.
    int counter;
    int focusRow;
};

// Default names start from the counter and skip names in the grid, typed ones included. With
// action_1 copied and pasted on row 2, action_1 is taken, so the copy becomes action_2 while its
// code stays doaction_1. Renaming b to "second" leaves the code "dob", which was never the same as
// the name.
TEST_F(StateActionPageTest, ToolbarCommandsThenApplyOrCancel)
{
    const std::vector<StateCommandCase> cases{
        {"the counter steps past names in use and stays on the name used",
         {"action_1", "action_2"},
         {"Add"},
         "entry|action_1|doaction_1 do|action_2|doaction_2 undefined|action_3|action_3",
         3,
         3},
        {"Insert on row 3 of five",
         {"a", "b", "c", "d", "e"},
         {"click 3 2", "Insert"},
         "entry|a|doa do|b|dob undefined|action_1|action_1 exit|c|doc entry|d|dod do|e|doe",
         1,
         3},
        {"Paste of a copy renames it past the counter and keeps its code name",
         {"action_1", "b"},
         {"click 1 2", "Copy", "click 2 1", "Paste"},
         "entry|action_1|doaction_1 entry|action_2|doaction_1 do|b|dob",
         2,
         2},
        {"Cut, then Paste keeps the name",
         {"a", "b"},
         {"click 1 1", "Cut", "click 1 1", "Paste"},
         "entry|a|doa do|b|dob",
         1,
         1},
        {"Cut on the last data row leaves the focus on the blank row", {"a", "b"}, {"click 2 2", "Cut"}, "entry|a|doa", 1, 2},
        {"Delete", {"a", "b"}, {"click 1 3", "Delete"}, "do|b|dob", 1, 1},
        {"Move up keeps typed edits of both rows",
         {"a", "b"},
         {"type 1 3 first", "type 2 2 second", "MoveUp"},
         "do|second|dob entry|a|first",
         1,
         1},
        {"Move down on the last data row does nothing", {"a", "b"}, {"click 2 2", "MoveDown"}, "entry|a|doa do|b|dob", 1, 2},
        {"Move down", {"a", "b", "c"}, {"click 1 2", "MoveDown"}, "do|b|dob entry|a|doa exit|c|doc", 1, 2},
        {"a typed name is in use for the next default name",
         {"a"},
         {"type 1 2 action_1", "Add"},
         "entry|action_1|doa undefined|action_2|action_2",
         2,
         2},
    };
    int packages = 0;
    for (const StateCommandCase& c : cases) {
        for (const bool apply : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (apply ? ", Apply" : ", Cancel"));
            state = model.CreatePackage("Q" + std::to_string(++packages))->CreateState("Open");
            GiveActions(c.names);
            // A full copy of the stored actions, so a change to any compared field shows up and
            // not just a change of order or number.
            const std::vector<ZyActionOfState> before = state->m_vecActions;
            auto page = MakePage();
            RunGridSteps(*page, *page->Grid(), c.steps);
            EXPECT_EQ(GridRowsText(*page->Grid(), {1, 2, 3}), c.rows);
            EXPECT_EQ(page->NameCounter(), c.counter);
            EXPECT_EQ(page->Grid()->GetFocusCell().row, c.focusRow);
            EXPECT_EQ(state->m_vecActions, before) << "nothing reaches the state before Apply";
            if (apply) {
                // Leaving the page is allowed as long as the names differ from each other. The
                // test on repeated names below covers the refusal.
                EXPECT_TRUE(page->OnKillActive());
                page->OnPageApply();
                EXPECT_EQ(ActionsText(state->m_vecActions), c.rows);
                EXPECT_TRUE(model.GetModifyFlag());
                // After a successful Apply the page has nothing left to hand over, so its own flag
                // is cleared while the model's is set.
                EXPECT_FALSE(page->IsModified());
            } else {
                page->OnPageCancel();
                EXPECT_EQ(state->m_vecActions, before);
                EXPECT_FALSE(model.GetModifyFlag());
            }
        }
    }
}

TEST_F(StateActionPageTest, ATriggerTextThatIsNoChoiceKeepsTheStoredTrigger)
{
    std::vector<ZyActionOfState> actions(1);
    // A value with no word in the trigger column: the cell is shown empty, and the action is still
    // listed.
    actions[0].m_iTriggerEvent = 7;
    actions[0].m_strName = "odd";
    ASSERT_EQ(state->AddVectionActions(&actions), 1);
    auto page = MakePage();
    EXPECT_EQ(page->Grid()->GetItemText(1, 1), QString());
    page->Grid()->SetCellText(1, 1, QStringLiteral("sometimes"));
    page->OnPageApply();
    // The unknown text is not turned into the undefined trigger. The number loaded from the state
    // stays, so applying the page does not lose a value it cannot show.
    EXPECT_EQ(state->m_vecActions[0].m_iTriggerEvent, 7);
}

TEST_F(StateActionPageTest, TwoActionsOfOneNameAreRefusedAndTheUserIsTold)
{
    GiveActions({"a", "b"});
    const std::vector<ZyActionOfState> before = state->m_vecActions;
    auto page = MakePage();
    // Adds undefined|action_1|action_1 as row 3, below a and b.
    RunGridSteps(*page, *page->Grid(), {"Add"});
    // Only a cell written past the grid's own check can repeat a name.
    page->Grid()->SetItemText(3, 2, QStringLiteral("a"));
    const QString told = QStringLiteral("message:%1").arg(StringTable::kActionNameRepeated);
    // The refusal keeps the page active and shows one message. Apply makes the same check on its
    // own and tells the user again, hence two equal entries in the log further down.
    EXPECT_FALSE(page->OnKillActive());
    EXPECT_EQ(services.log, QStringList{told});
    EXPECT_FALSE(StringTable::Text(StringTable::kActionNameRepeated).isEmpty());
    page->OnPageApply();
    EXPECT_EQ(services.log, (QStringList{told, told}));
    // Apply takes over all actions or none: a and b are not stored anew, and the added one does
    // not get in.
    EXPECT_EQ(state->m_vecActions, before);
    EXPECT_TRUE(page->IsModified()) << "the page keeps every action for the user to rename";
    EXPECT_EQ(GridRowsText(*page->Grid(), {2}), "a b a");
    // Renamed, it goes through.
    page->Grid()->SetItemText(3, 2, QStringLiteral("c"));
    EXPECT_TRUE(page->OnKillActive());
    page->OnPageApply();
    // The code is still action_1, because writing the cell with SetItemText goes round the step
    // that lets the code follow a typed name.
    EXPECT_EQ(ActionsText(state->m_vecActions), "entry|a|doa do|b|dob undefined|c|action_1");
}

} // namespace
