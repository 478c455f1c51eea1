// Typing into the blank last row of a grid, in the real sheets of the main
// window: however the current cell reaches that row (the page's first
// focus, a click, a double click, Tab from the row above with its editor
// open, Down from a clicked row), what is typed there, cell after cell with
// Tab between, becomes a new entry with exactly the typed texts, every
// letter, and OK stores it. Every grid whose blank row takes typing is gone
// through, also one whose first column is a list.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "CActionOfStatePropertyPage.h"
#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CInterfaceOperationGridPage.h"
#include "CMainFrame.h"
#include "CMethodPropertySheet.h"
#include "CParameterGridPage.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CTemplateParaPropertyPage.h"
#include "CZyComboGridCtrl.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "CGridPageToolBar.h"
#include "TimedClicks.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassifier.h"
#include "ZyFactory.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyState.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace blankrow {

const std::string kStore = "Lager 仓库";

using Names = std::vector<std::string>;

// One grid with a blank row: the element whose sheet holds it, the page,
// what is typed into a new row (cell after cell from its first, "{name}"
// for the name), the column that follows the name by design (the code name
// of a state's action) or -1, and the names the element holds.
struct GridCase
{
    const char* what;
    std::string element;
    int type;
    std::function<bool(CPropertyPageBase*)> isPage;
    QStringList typed;
    int followerColumn;
    std::function<Names(ZyObjectRoot*)> stored;
    // The grid is on the parameters page of the first operation's sheet.
    bool parameters = false;
};

template <class Page>
std::function<bool(CPropertyPageBase*)> PageOf()
{
    return [](CPropertyPageBase* page) { return dynamic_cast<Page*>(page) != nullptr; };
}

template <class Member>
Names NamesOf(const std::vector<Member*>& members)
{
    Names names;
    for (const Member* member : members)
        names.push_back(member->GetName());
    return names;
}

Names Attributes(ZyObjectRoot* element)
{
    return NamesOf(dynamic_cast<ZyClass&>(*element).m_vecAttributes);
}

Names Operations(ZyObjectRoot* element)
{
    return NamesOf(dynamic_cast<ZyClassifier&>(*element).m_vecMethods);
}

const QString kName = QStringLiteral("{name}");

const std::vector<GridCase>& Cases()
{
    static const std::vector<GridCase> cases = {
        {"state actions", "等待 Wait", TypeState, PageOf<CActionOfStatePropertyPage>(),
         {QStringLiteral("entry"), kName}, 3,
         [](ZyObjectRoot* element) {
             Names names;
             for (const ZyActionOfState& action : dynamic_cast<ZyState&>(*element).m_vecActions)
                 names.push_back(action.m_strName);
             return names;
         }},
        {"class attributes", "电车 Electric Car", TypeClass, PageOf<CAttributeGridPage>(),
         {kName, QStringLiteral("int")}, -1, Attributes},
        {"enum values", "颜色 Colour", TypeClass, PageOf<CAttributeGridPage>(), {kName, QStringLiteral("7")}, -1,
         Attributes},
        {"union members", "形状 Shape", TypeClass, PageOf<CAttributeGridPage>(), {kName, QStringLiteral("long")}, -1,
         Attributes},
        {"class operations", "电车 Electric Car", TypeClass, PageOf<CClassOperationGridPage>(),
         {kName, QStringLiteral("int")}, -1, Operations},
        {"interface operations", "可借 Lendable", TypeInterface, PageOf<CInterfaceOperationGridPage>(),
         {kName, QStringLiteral("bool")}, -1, Operations},
        {"template parameters", "列表 List", TypeClass, PageOf<CTemplateParaPropertyPage>(),
         {kName, QStringLiteral("class")}, -1,
         [](ZyObjectRoot* element) { return NamesOf(dynamic_cast<ZyClass&>(*element).m_vecTParas); }},
        {"operation parameters", "图书 Book", TypeClass, PageOf<CClassOperationGridPage>(),
         {kName, QStringLiteral("int")}, -1,
         [](ZyObjectRoot* element) {
             return NamesOf(dynamic_cast<ZyClass&>(*element).m_vecMethods.front()->m_vecParas);
         },
         true},
    };
    return cases;
}

// How the current cell reaches the blank row's first cell.
enum class Way
{
    FirstFocus,
    Click,
    DoubleClick,
    TabFromTheRowAbove,
    DownFromAClickedRow,
};

const char* WayName(Way way)
{
    switch (way) {
    case Way::FirstFocus: return "the page's first focus";
    case Way::Click: return "a click";
    case Way::DoubleClick: return "a double click";
    case Way::TabFromTheRowAbove: return "Tab from the row above";
    case Way::DownFromAClickedRow: return "Down from a clicked row";
    }
    return "";
}

// The page's first focus stands in the blank row only while the grid is
// empty: it goes first.
const Way kWays[] = {Way::FirstFocus, Way::Click, Way::DoubleClick, Way::TabFromTheRowAbove,
                     Way::DownFromAClickedRow};

// A letter as the user's keyboard gives it to the widget with the focus:
// ASCII letters, digits and the space with their keys, the others committed
// by an input method.
void TypeLetter(QChar letter)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    const char16_t code = letter.toUpper().unicode();
    if ((code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') || code == u' ') {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(code), QString(letter), Qt::NoModifier);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(QString(letter));
    QApplication::sendEvent(target, &commit);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

// The data columns Tab stops at, in order.
std::vector<int> KeyStops(const CZyComboGridCtrl& grid)
{
    std::vector<int> columns;
    for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); ++col)
        if (!grid.isColumnHidden(col))
            columns.push_back(col);
    return columns;
}

QPoint CellCentre(CZyComboGridCtrl& grid, int row, int col)
{
    grid.scrollToItem(grid.item(row, col));
    return grid.visualItemRect(grid.item(row, col)).center();
}

// Moves the current cell to the blank row's first cell the way given.
void Reach(Way way, CZyComboGridCtrl& grid, QTabWidget& tabs)
{
    const int blank = grid.GetRowCount() - 1;
    const int first = KeyStops(grid).front();
    switch (way) {
    case Way::FirstFocus: {
        ASSERT_EQ(blank, grid.GetFixedRowCount()) << "the grid is not empty";
        // From the first field of the page before, Ctrl+Tab.
        QWidget* page = tabs.currentWidget();
        tabs.setCurrentIndex((tabs.currentIndex() + tabs.count() - 1) % tabs.count());
        QApplication::processEvents();
        for (QWidget* field : tabs.currentWidget()->findChildren<QWidget*>())
            if (field->isVisible() && (field->focusPolicy() & Qt::TabFocus)) {
                field->setFocus(Qt::TabFocusReason);
                break;
            }
        QApplication::processEvents();
        Press(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabs.currentWidget(), page);
        ASSERT_EQ(QApplication::focusWidget(), &grid);
        break;
    }
    case Way::Click:
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, blank, first));
        break;
    case Way::DoubleClick:
        SendTimedClicks(grid.viewport(), CellCentre(grid, blank, first), 1000000,
                        {{ClickStep::Press, 0},
                         {ClickStep::Release, 50},
                         {ClickStep::Press, 150},
                         {ClickStep::DoubleClick, 150},
                         {ClickStep::Release, 200}});
        break;
    case Way::TabFromTheRowAbove:
        // The last cell of the row above edited, then Tab.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, blank - 1, first));
        Press(Qt::Key_End);
        Press(Qt::Key_F2);
        Press(Qt::Key_Tab);
        break;
    case Way::DownFromAClickedRow:
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, blank - 1, first));
        Press(Qt::Key_Down);
        break;
    }
    QApplication::processEvents();
    ASSERT_EQ(grid.GetFocusCell().row, blank) << "the blank row is not current";
    ASSERT_EQ(grid.GetFocusCell().col, first);
}

// The texts typed cell after cell with Tab between, then Enter; the row
// shows them, the follower column the name.
void TypeRow(CZyComboGridCtrl& grid, const GridCase& kind, const QString& name)
{
    const int row = grid.GetFocusCell().row;
    const std::vector<int> stops = KeyStops(grid);
    for (int at = 0; at < kind.typed.size(); ++at) {
        const QString text = kind.typed[at] == kName ? name : kind.typed[at];
        for (const QChar letter : text)
            ASSERT_NO_FATAL_FAILURE(TypeLetter(letter));
        Press(at + 1 < kind.typed.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
    ASSERT_GT(grid.GetRowCount(), row + 1) << "no entry was made";
    for (int at = 0; at < kind.typed.size(); ++at) {
        const QString text = kind.typed[at] == kName ? name : kind.typed[at];
        EXPECT_EQ(grid.GetItemText(row, stops[static_cast<size_t>(at)]).toStdString(), text.toStdString());
    }
    if (kind.followerColumn >= 0) {
        EXPECT_EQ(grid.GetItemText(row, kind.followerColumn).toStdString(), name.toStdString());
    }
}

// Every way, in Latin and Chinese letters; the names the grid was given.
Names TypeEveryWay(CZyComboGridCtrl& grid, QTabWidget& tabs, const GridCase& kind)
{
    const QStringList names = {QStringLiteral("check in 2"), QStringLiteral("登记 入库")};
    Names typed;
    for (const Way way : kWays)
        for (const QString& name : names) {
            if (way == Way::FirstFocus && grid.GetRowCount() - 1 != grid.GetFixedRowCount())
                continue;
            SCOPED_TRACE(WayName(way));
            SCOPED_TRACE(name.toStdString());
            // Each row's name differs from the others': the name columns
            // refuse a name that another row holds.
            const QString unique = name + QString::number(typed.size());
            Reach(way, grid, tabs);
            if (testing::Test::HasFatalFailure())
                return typed;
            TypeRow(grid, kind, unique);
            if (testing::Test::HasFatalFailure())
                return typed;
            typed.push_back(unique.toStdString());
        }
    return typed;
}

// The actions a state starts the command table with: names a and b, code
// names a_code and b_code.
std::vector<ZyActionOfState> TwoActions()
{
    std::vector<ZyActionOfState> actions(2);
    for (std::size_t at = 0; at < actions.size(); ++at) {
        actions[at].m_iTriggerEvent = TriggerEntry;
        actions[at].m_strName = std::string(1, char('a' + at));
        actions[at].m_strCodeName = actions[at].m_strName + "_code";
    }
    return actions;
}

class BlankRowTypingEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        frame->resize(1200, 800);
        frame->show();
        QApplication::processEvents();
        const QString path = QDir(env.Home()).filePath(QStringLiteral("shop 商店.zvo"));
        {
            ZyvaneModel model("Shop 商店");
            ZyPackage* store = model.CreatePackage(kStore);
            store->CreateClass("图书 Book")->AddMethod(ZyFactory().ProduceMethod("借出 lend"));
            store->CreateClass("电车 Electric Car");
            store->CreateClass("颜色 Colour")->SetStereoType("enum");
            store->CreateClass("形状 Shape")->SetStereoType("union");
            store->CreateClass("列表 List")->SetStereoType("class_template");
            store->CreateInterface("可借 Lendable");
            store->CreateState("等待 Wait");
            store->CreateState("运行 Run")->m_vecActions = TwoActions();
            ASSERT_EQ(model.SaveModelAs(path.toStdString()), 1);
        }
        ASSERT_EQ(app->OpenModelFile(path.toStdString()), 1);
        shop = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop 商店");
        ASSERT_TRUE(shop);
    }

    ZyObjectRoot* Element(const GridCase& kind) const
    {
        return shop->SearchPackage(kStore)->SearchObjectRoot(kind.element, kind.type);
    }

    CPropertiesSettingPropertySheet* OpenSheet(const GridCase& kind)
    {
        ZyObjectRoot* element = Element(kind);
        if (!element)
            return nullptr;
        frame->Switchboard().ShowProperties(element, PropertiesRequest(PropertySheetKind::Element));
        auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(element));
        if (!sheet)
            return nullptr;
        QApplication::setActiveWindow(sheet);
        return QTest::qWaitForWindowActive(sheet) ? sheet : nullptr;
    }

    static CMemberGridPage* ShowPage(QTabWidget& tabs, const std::vector<CPropertyPageBase*>& pages,
                                     const GridCase& kind)
    {
        for (CPropertyPageBase* page : pages)
            if (kind.isPage(page)) {
                tabs.setCurrentWidget(page);
                QApplication::processEvents();
                return tabs.currentWidget() == page ? dynamic_cast<CMemberGridPage*>(page) : nullptr;
            }
        return nullptr;
    }

    static void ClickOk(QWidget& sheet)
    {
        auto* ok = sheet.findChild<QPushButton*>(QStringLiteral("OK"));
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyvaneModel* shop = nullptr;
};

} // namespace blankrow

using namespace blankrow;

TEST_F(BlankRowTypingEndToEndTest, WhatIsTypedIntoTheBlankRowBecomesAnEntryHoweverTheRowIsReached)
{
    for (const GridCase& kind : Cases()) {
        SCOPED_TRACE(kind.what);
        CPropertiesSettingPropertySheet* sheet = OpenSheet(kind);
        ASSERT_TRUE(sheet);
        CMemberGridPage* page = ShowPage(*sheet->Tabs(), sheet->Pages(), kind);
        ASSERT_TRUE(page);
        Names typed;
        if (!kind.parameters) {
            typed = TypeEveryWay(*page->Grid(), *sheet->Tabs(), kind);
        } else {
            // The operation's own sheet, opened from its row as the user does.
            CZyComboGridCtrl* operations = page->Grid();
            QTest::mouseClick(operations->viewport(), Qt::LeftButton, {},
                              operations->visualItemRect(operations->item(1, 1)).center());
            bool reached = false;
            env.services.onDialog = [&](QDialog& dialog) {
                auto* method = dynamic_cast<CMethodPropertySheet*>(&dialog);
                if (!method)
                    return int(QDialog::Rejected);
                dialog.show();
                QApplication::setActiveWindow(&dialog);
                EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                method->Tabs()->setCurrentWidget(method->ParametersPage());
                QApplication::processEvents();
                reached = true;
                typed = TypeEveryWay(*method->ParametersPage()->Grid(), *method->Tabs(), kind);
                ClickOk(dialog);
                return dialog.result();
            };
            page->Command("PropertiesAction")->trigger();
            env.services.onDialog = nullptr;
            EXPECT_TRUE(reached);
        }
        if (HasFatalFailure())
            return;
        EXPECT_EQ(typed.size(), 9u);
        ClickOk(*sheet);
        const Names stored = kind.stored(Element(kind));
        for (const std::string& name : typed)
            EXPECT_EQ(std::count(stored.begin(), stored.end(), name), 1) << name;
    }
}

// Whatever is being typed into a cell when a command of the page's toolbar
// is clicked (the toolbar takes no focus, so the editor is still open) is
// taken first, as Enter would take it: the command then acts on the rows as
// they read, and OK stores what the rows show. Shown on the state's actions,
// the code name typed; "*" is a new action's own code name.
TEST_F(BlankRowTypingEndToEndTest, APageCommandTakesWhatIsBeingTypedFirst)
{
    const QString typed = QStringLiteral("typed_代码");
    struct Case
    {
        const char* command;
        // The row whose code name is being typed when the command runs.
        int row;
        // Commands clicked before the typing and after the command, each
        // with the row clicked first.
        std::vector<std::pair<int, const char*>> before;
        std::vector<std::pair<int, const char*>> after;
        Names codes;
        // Apply is clicked before the command.
        bool apply = false;
    };
    // Row 3 is the blank row, reached with Down.
    const Case cases[] = {
        {"AddAction", 2, {}, {}, {"a_code", "typed_代码", "*"}},
        {"AddAction", 3, {}, {}, {"a_code", "b_code", "typed_代码", "*"}},
        {"AddAction", 3, {}, {}, {"a_code", "b_code", "typed_代码", "*"}, true},
        {"InsertAction", 2, {}, {}, {"a_code", "*", "typed_代码"}},
        {"CutAction", 2, {}, {{1, "PasteAction"}}, {"typed_代码", "a_code"}},
        {"CopyAction", 2, {}, {{1, "PasteAction"}}, {"typed_代码", "a_code", "typed_代码"}},
        {"PasteAction", 2, {{1, "CopyAction"}}, {}, {"a_code", "a_code", "typed_代码"}},
        {"DeleteAction", 2, {}, {}, {"a_code"}},
        {"MoveUpAction", 2, {}, {}, {"typed_代码", "a_code"}},
        {"MoveDownAction", 1, {}, {}, {"b_code", "typed_代码"}},
    };
    constexpr int kCode = 3;
    const GridCase kind{"state actions", "运行 Run", TypeState, PageOf<CActionOfStatePropertyPage>(), {}, -1, {}};
    auto* run = dynamic_cast<ZyState*>(Element(kind));
    ASSERT_TRUE(run);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " on row " + std::to_string(c.row));
        run->m_vecActions = TwoActions();
        CPropertiesSettingPropertySheet* sheet = OpenSheet(kind);
        ASSERT_TRUE(sheet);
        CMemberGridPage* page = ShowPage(*sheet->Tabs(), sheet->Pages(), kind);
        ASSERT_TRUE(page);
        CZyComboGridCtrl& grid = *page->Grid();
        const auto click = [&](const std::pair<int, const char*>& command) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, command.first, kCode));
            QTest::mouseClick(page->ToolBar()->widgetForAction(page->Command(command.second)), Qt::LeftButton);
            QApplication::processEvents();
        };
        for (const auto& command : c.before)
            click(command);
        const bool blank = c.row == grid.GetRowCount() - 1;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, blank ? c.row - 1 : c.row, kCode));
        if (blank)
            Press(Qt::Key_Down);
        for (const QChar letter : typed)
            ASSERT_NO_FATAL_FAILURE(TypeLetter(letter));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &grid) << "no editor is open";
        ASSERT_TRUE(grid.isAncestorOf(editor));
        if (c.apply) {
            QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Apply")), Qt::LeftButton);
            QApplication::processEvents();
        }
        QAction* command = page->Command(c.command);
        ASSERT_TRUE(command->isEnabled());
        QTest::mouseClick(page->ToolBar()->widgetForAction(command), Qt::LeftButton);
        QApplication::processEvents();
        for (const auto& next : c.after)
            click(next);
        ClickOk(*sheet);
        Names codes;
        for (const ZyActionOfState& action : run->m_vecActions)
            codes.push_back(action.m_strCodeName);
        ASSERT_EQ(codes.size(), c.codes.size()) << ::testing::PrintToString(codes);
        for (std::size_t at = 0; at < codes.size(); ++at) {
            if (c.codes[at] != "*") {
                EXPECT_EQ(codes[at], c.codes[at]) << at;
            }
        }
    }
}

// An operation row the grid makes is given the return type "void"; while
// that is still what it shows, the row named like its class (a constructor)
// or its destructor shows none, and another name gives it back. A return
// type the user chose stays whatever the name.
TEST_F(BlankRowTypingEndToEndTest, AnOperationRowNamedLikeItsClassHasNoReturnType)
{
    const QString constructor = QStringLiteral("电车 Electric Car");
    constexpr int kNew = -1;
    constexpr int kName = 1;
    constexpr int kReturnType = 2;
    struct Step
    {
        int row; // kNew: the blank row
        int col;
        QString text;
        const char* returnType;
    };
    const Step steps[] = {
        {kNew, kName, constructor, ""},
        {1, kName, QStringLiteral("drive"), "void"},
        {1, kName, constructor, ""},
        {kNew, kReturnType, QStringLiteral("int"), "int"},
        {2, kName, constructor, "int"},
        {kNew, kName, u'~' + constructor, ""},
    };
    const GridCase kind{"class operations", "电车 Electric Car", TypeClass, PageOf<CClassOperationGridPage>(), {}, -1,
                        {}};
    CPropertiesSettingPropertySheet* sheet = OpenSheet(kind);
    ASSERT_TRUE(sheet);
    CMemberGridPage* page = ShowPage(*sheet->Tabs(), sheet->Pages(), kind);
    ASSERT_TRUE(page);
    CZyComboGridCtrl& grid = *page->Grid();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        const int row = step.row == kNew ? grid.GetRowCount() - 1 : step.row;
        if (step.row == kNew) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, row, step.col));
        } else {
            // With the arrow keys: a click on the selected cell would wait
            // for a double click and take no typing meanwhile.
            while (grid.GetFocusCell().row != row)
                Press(grid.GetFocusCell().row < row ? Qt::Key_Down : Qt::Key_Up);
            while (grid.GetFocusCell().col != step.col)
                Press(grid.GetFocusCell().col < step.col ? Qt::Key_Right : Qt::Key_Left);
        }
        for (const QChar letter : step.text)
            ASSERT_NO_FATAL_FAILURE(TypeLetter(letter));
        ASSERT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << "no editor is open";
        Press(Qt::Key_Return);
        ASSERT_EQ(grid.GetItemText(row, step.col).toStdString(), step.text.toStdString());
        EXPECT_EQ(grid.GetItemText(row, kReturnType).toStdString(), step.returnType);
    }
    ClickOk(*sheet);
    std::vector<std::pair<std::string, std::string>> stored;
    for (const ZyMethod* method : dynamic_cast<ZyClass&>(*Element(kind)).m_vecMethods)
        stored.emplace_back(method->GetName(), method->GetReturnType());
    const std::string name = constructor.toStdString();
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, std::string>>{
                          {name, ""}, {name, "int"}, {"~" + name, ""}}));
}
