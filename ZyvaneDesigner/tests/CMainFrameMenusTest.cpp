// The command vocabulary as the real main window shows it: menus, toolbars,
// palettes and accelerators against the program's tables of record.

#include <map>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "CommandTable.h"
#include "DesignerTestEnvironment.h"
#include "MenuIds.h"

namespace {

// Writes the main window's menus, toolbars and palettes out as text and compares them with the
// tables below, then checks access keys, accelerators, enabled states and the commands the help
// page names. Describe walks a menu depth first and adds one line per action: a dash for a
// separator, the bare title for a submenu, the id and text for a command. DescribeMenuBar starts
// it at depth 0, and DescribeBar puts a toolbar on a single line. The ids come from each action's
// data, where the frame keeps the command number.
void Describe(const QList<QAction*>& actions, int depth, QString& out)
{
    for (QAction* action : actions) {
        // Two spaces per level: an entry of the File menu is at depth 1 and gets two, while XMI
        // File under Import is at depth 2 and gets four.
        out += QString(depth * 2, u' ');
        if (action->isSeparator())
            out += QStringLiteral("-\n");
        else if (action->menu()) {
            out += action->text() + u'\n';
            // The title is written before the recursion, so a submenu's entries follow it one
            // level deeper.
            Describe(action->menu()->actions(), depth + 1, out);
        } else
            out += QStringLiteral("%1 %2\n").arg(action->data().toInt()).arg(action->text());
    }
}

QString DescribeMenuBar(QMenuBar* bar)
{
    QString out;
    Describe(bar->actions(), 0, out);
    return out;
}

// Labels come from the tooltips, which differ from the menu texts: command 57635 is "Cu&t" in the
// Edit menu and "Cut" on the toolbar.
QString DescribeBar(QToolBar* bar)
{
    QStringList buttons;
    for (QAction* action : bar->actions())
        buttons.append(action->isSeparator() ? QStringLiteral("-")
                                             : QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->toolTip()));
    return buttons.join(QStringLiteral(", "));
}

// The full menu bar in the form Describe writes, with a line end after the last entry. It is
// compared as one text, so any change to a label, an id, the order or a separator in the menus
// needs the same change here.
const char* const kMenu129 = R"(&File
  32828 Open Workspace...
  32829 Save Workspace
  32830 Save Workspace As...
  32831 Close Workspace
  -
  32832 Save All
  -
  Import
    32930 XMI File...
  Export
    32929 XMI File...
  -
  32834 Reverse Engineer...
  -
  57616 Recent File
  -
  57665 E&xit
&Edit
  57643 &Undo
  -
  57635 Cu&t
  57634 &Copy
  57637 &Paste
  32836 &Delete
&View
  Toolbar
    59392 Standard
    32868 New Diagram
    32869 Shape
    32874 UML Bar
    -
    32904 Order
    32925 Layout
  59393 &Status Bar
  -
  103 Workspace
  105 Output
&Model
  32841 &New Model...
  32842 &Open Model...
  32843 &Close Model
  32844 &Save Model
  -
  32845 Save Model As...
  32937 Save Model As New Library...
  -
  32942 Using Library...
  -
  New
    32792 Package
    -
    32793 Use Case Diagram
    32794 Class Diagram
    32801 Object Diagram
    32802 Statechart Diagram
    32857 Activity Diagram
    32804 Sequence Diagram
    32805 Collaboration Diagram
    32806 Component Diagram
    32807 Deployment Diagram
  -
  32800 Model Properties...
&Library
  32935 &New Library...
  32936 &Open Library...
  32933 &Close Library
  32931 &Save Library
  -
  32932 Save Library &As...
  32938 Save Library As New Model...
  -
  32946 Using Library...
  -
  New
    32792 Package
    -
    32794 Class Diagram
    32806 Component Diagram
  -
  32934 Library Properties...
&Package
  32941 Save As Library...
  -
  32939 Change To Library...
  32940 Change To Custom package
  -
  32943 Using Library...
  -
  New
    32792 Package
    -
    32793 Use Case Diagram
    32794 Class Diagram
    32801 Object Diagram
    32802 Statechart Diagram
    32857 Activity Diagram
    32804 Sequence Diagram
    32805 Collaboration Diagram
    32806 Component Diagram
    32807 Deployment Diagram
  -
  32945 Package Properties...
&Diagram
  32944 Diagram Properties...
  -
  32927 Save Diagram As BMP Format...
  -
  57607 &Print...
  32875 Print Pre&view
  57606 P&rint Setup...
&Code
  32902 Change Current Object Language...
  32903 Edit Current Object Language...
  -
  32790 Generate Code...
  32791 Setting For Generate Code...
&Tools
  32796 General &Options...
&Window
  57648 &New Window
  57650 &Cascade
  57651 &Tile
  57649 &Arrange
Lan&guage
  33030 Original Language
&Help
  32953 &Help Content...
  -
  32957 Zyvane Home Page
  -
  57664 &About ZyvaneDesigner...
)";

// The shorter menu bar of a frame that has only been created. An id may carry another text than in
// the full one: 59392 is "&Toolbar" here and "Standard" there.
const char* const kMenu128 = R"(&File
  57600 &New
  57601 &Open...
  -
  32828 Open Workspace
  32829 Save Workspace
  32830 Save Workspace As...
  32831 Close Workspace
  -
  32832 Save All
  -
  57606 P&rint Setup...
  -
  57616 Recent File
  -
  57665 E&xit
&View
  59392 &Toolbar
  59393 &Status Bar
  -
  103 Workspace
  105 Output
&Help
  57664 &About Zyvane...
)";

class CMainFrameMenusTest : public testing::Test
{
protected:
    // The configuration is written before Start so that the program finds it while starting. With
    // the start dialog and the logo switched off, the tests go straight to the main window.
    CMainFrameMenusTest()
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
    }

    QToolBar* Bar(const char* name) { return frame->findChild<QToolBar*>(QString::fromLatin1(name)); }

    // Keeps the started program; frame is taken from it and is of use only while env lives.
    DesignerTestEnvironment env;
    CMainFrame* frame = nullptr;
};

TEST_F(CMainFrameMenusTest, MainMenuMatchesItsTable)
{
    EXPECT_EQ(DescribeMenuBar(frame->menuBar()), QString::fromUtf8(kMenu129));
    // Counted from 0, with File at 0 and Help at 11.
    EXPECT_EQ(frame->menuBar()->actions().at(10)->text(), QStringLiteral("Lan&guage"));
}

// Each menu of the menu bar has an Alt key of its own, in English and in
// Chinese: two menus with one key open one of them by turns.
TEST(CMainFrameMenusKeysTest, EachMenuOfTheMenuBarHasAnAccessKeyOfItsOwn)
{
    // An environment of its own instead of the fixture's, because the Chinese language is
    // installed before the program starts, and the fixture would already have started it.
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CMainFrame* frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
    for (const int language : {int(ID_LANGUAGE_ORIGINAL), int(ID_LANGUAGE_FIRST)}) {
        if (QAction* choose = frame->Registry().FindAction(language))
            choose->trigger();
        // Lets queued events run, so that the menu bar is read after the change of language has
        // settled.
        QApplication::processEvents();
        // Maps each access key to the first menu that has it. emplace does not overwrite, so a
        // false result means a second menu with the same key, and keys[key] still names the first
        // one for the message.
        std::map<QChar, QString> keys;
        for (const QAction* menu : frame->menuBar()->actions()) {
            const QString text = menu->text();
            // The access key is the character after the ampersand: in "Lan&guage" the mark is at 3
            // and the key is G.
            const qsizetype mark = text.indexOf(u'&');
            ASSERT_GE(mark, 0) << text.toStdString() << " has no Alt key";
            // An ampersand at the very end would have no character after it for at() to read.
            ASSERT_LT(mark + 1, text.size());
            // Alt keys do not tell upper from lower case, so G and g have to count as the same
            // key.
            const QChar key = text.at(mark + 1).toUpper();
            EXPECT_TRUE(keys.emplace(key, text).second)
                << text.toStdString() << " and " << keys[key].toStdString() << " share Alt+" << QString(key).toStdString();
        }
        // A lower bound on the menus seen, since an empty menu bar would pass the loop without a
        // single check.
        EXPECT_GE(keys.size(), 11u);
    }
}

// Every "Menu > Command" the Help page names is a command of the main
// window's menus, and the keys it names reach the command it names.
TEST_F(CMainFrameMenusTest, TheHelpPageNamesOnlyCommandsTheMenusHave)
{
    QFile help(QStringLiteral(ZY_HELP_PAGE));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    // The page is searched as raw text with patterns and is not parsed, so its markup has to keep
    // the shape the patterns below expect.
    const QString page = QString::fromUtf8(help.readAll());
    // Brings a menu text to the form the page uses: "&Open Model..." becomes "Open Model". A
    // bracketed access key such as "(&F)" is removed first, because its pattern needs the
    // ampersand that the next step takes away.
    const auto plain = [](QString text) {
        return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u'&').remove(QStringLiteral("..."));
    };
    int named = 0;
    // Captures a menu and a command from one bold element in which an escaped greater-than sign
    // parts them. Neither half may contain an angle bracket, so a match cannot run on into another
    // element.
    const QRegularExpression menuPath(QStringLiteral("<b>([^<>]+?) &gt; ([^<>]+?)</b>"));
    for (auto match = menuPath.globalMatch(page); match.hasNext();) {
        const auto found = match.next();
        const QString menu = found.captured(1);
        const QString command = found.captured(2);
        bool offered = false;
        // Only the direct entries of each popup are compared. A command inside a submenu does not
        // count as offered, so the page has to name entries of the menu itself.
        for (QAction* popup : frame->menuBar()->actions())
            if (popup->menu() && plain(popup->text()) == menu)
                for (QAction* action : popup->menu()->actions())
                    offered = offered || plain(action->text()) == command;
        EXPECT_TRUE(offered) << menu.toStdString() << " > " << command.toStdString();
        ++named;
    }
    // Makes sure the pattern did find something; with no match the loop would have checked
    // nothing. The button count below serves the same end.
    EXPECT_GT(named, 2);
    // "The <b>Open</b> button (<b>Ctrl+O</b>)": a button of the standard
    // toolbar, and its keys.
    const QRegularExpression buttonKeys(QStringLiteral("<b>([^<>]+?)</b> button[^<>]*\\(<b>([^<>]+?)</b>\\)"));
    int buttons = 0;
    for (auto match = buttonKeys.globalMatch(page); match.hasNext();) {
        const auto found = match.next();
        // 0 stands for not found. The search passes over table entries whose own id is 0, so they
        // cannot be mistaken for a button.
        int id = 0;
        for (const CommandTable::Button& button : CommandTable::Toolbar(TOOLBAR_STANDARD))
            if (button.id && CommandTable::Tip(button.id) == found.captured(1))
                id = button.id;
        ASSERT_NE(id, 0) << found.captured(1).toStdString();
        // The page's text is turned into a key sequence first, so keys are compared and not their
        // spelling.
        EXPECT_TRUE(CommandTable::Keys(id).contains(QKeySequence(found.captured(2)))) << found.captured(2).toStdString();
        ++buttons;
    }
    EXPECT_GT(buttons, 0);
}

TEST_F(CMainFrameMenusTest, FirstMenuAndOutputMenuMatchTheirTables)
{
    // A second frame on the same running application. It is only created, without the rest of the
    // program's start, and so it has the short menu bar.
    CMainFrame bare(*env.App());
    ASSERT_TRUE(bare.Create());
    EXPECT_EQ(DescribeMenuBar(bare.menuBar()), QString::fromUtf8(kMenu128));
    QStringList output;
    // Read from the command table and not from a window. "Bars" is a heading with no command of
    // its own, hence its id 0.
    for (const CommandTable::MenuLine& line : CommandTable::Menu(114))
        output.append(QStringLiteral("%1 %2").arg(line.id).arg(QString::fromUtf8(line.text)));
    EXPECT_EQ(output, (QStringList{QStringLiteral("0 Bars"), QStringLiteral("103 Workspace"),
                                   QStringLiteral("105 Output")}));
}

TEST_F(CMainFrameMenusTest, ToolbarsMatchTheirTables)
{
    struct Case
    {
        const char* bar;
        const char* buttons;
    };
    // Each text is what DescribeBar gives for the bar of that object name: id and tooltip, a dash
    // for a separator, and a comma and a space between entries.
    const Case cases[] = {
        {"ToolBar128", "32841 New Model, 57601 Open, 32844 Save Model, 32832 Save All, -, 57635 Cut, 32928 Screenshot, "
                       "57634 Copy, 57637 Paste, 32836 Delete, -, 57643 Undo, 57644 Redo, -, 32875 Print Preview, "
                       "32876 Print, -, 57664 About"},
        {"ToolBar145", "32792 Package, -, 32793 Use Case Diagram, 32794 Class Diagram, 32801 Object Diagram, "
                       "32802 State Diagram, 32857 Activity Diagram, 32804 Sequence Diagram, 32805 Collaboration "
                       "Diagram, 32806 Component Diagram, 32807 Deployment Diagram"},
        {"ToolBar179", "32859 Text, 32860 Line, 32861 Arc, 32862 Rectangle, 32863 Ellipse, 32864 Rounded Rectangle, "
                       "32865 Polyline, 32866 Polygon"},
        {"ToolBar180", "32897 Bring to front, 32898 Send to back, 32899 Bring forward, 32901 Send backward"},
        {"ToolBar181", "32911 Left Align, 32912 Right Align, 32913 Top Align, 32914 Bottom Align, -, 32924 Horizontal "
                       "Space Evenly, 32923 Vertical Space Evenly, -, 32916 Same Width, 32917 Same Height, 32918 Same "
                       "Size, -, 32921 Vertical Center, 32922 Horizontal Center, -, 32915 Auto Size, -, 32920 Show "
                       "grid, 32919 Show ruler, -, 32926 Refresh"},
    };
    for (const Case& c : cases) {
        // Asserted on the next line because DescribeBar uses the pointer; a missing bar then fails
        // with its name.
        QToolBar* bar = Bar(c.bar);
        ASSERT_TRUE(bar) << c.bar;
        EXPECT_EQ(DescribeBar(bar), QString::fromUtf8(c.buttons)) << c.bar;
    }
}

TEST_F(CMainFrameMenusTest, PalettesMatchTheirTables)
{
    // The buttons each palette below begins with. The text ends with a separator, a comma and a
    // space, so a case's own buttons can be joined straight on.
    const QString common = QStringLiteral(
        "32773 Selection Tool, 32774 Zoom In, 32775 Zoom Out, 32823 Zoom Reset 1:1, 32776 Properties, -, ");
    struct Case
    {
        int palette;
        const char* buttons;
    };
    const Case cases[] = {
        {140, "32840 Package, 32778 Note, 32779 Anchor Note to Item, -, 32772 Class, 32781 Interface, -, 32782 "
              "Generalization, 32783 Association, 32784 Aggregation, 32785 Composition, 32786 Dependency, 32787 "
              "Realization"},
        {146, "32840 Package, 32778 Note, 32779 Anchor Note to Item, -, 32808 Role, 32809 Use Case, -, 32810 "
              "Association between Actor and Use Case, 32782 Generalization, 32783 Association, 32786 Dependency"},
        {147, "32840 Package, 32778 Note, 32779 Anchor Note to Item, -, 32811 Object, -, 32783 Association, 32784 "
              "Aggregation, 32785 Composition, 32786 Dependency"},
        {148, "32778 Note, 32779 Anchor Note to Item, -, 32889 Start, 32890 End, 32819 State, 32817 Transition"},
        {150, "32778 Note, 32779 Anchor Note to Item, -, 32889 Start, 32890 End, 32877 Activity, 32819 State, -, "
              "32817 Transition, 32815 Decision, 32891 Synchronization, 32855 Swimlane"},
        {153, "32778 Note, 32779 Anchor Note to Item, -, 32808 Role, 32811 Object, 32894 Activation, 32818 Message, "
              "32895 Self Call Message, 32893 Destruction Marker"},
        {151, "32778 Note, 32779 Anchor Note to Item, -, 32808 Role, 32811 Object, 32896 Object Link Line, 32818 "
              "Message"},
        {149, "32840 Package, 32778 Note, 32779 Anchor Note to Item, -, 32812 Component, 32786 Dependency"},
        {152, "32778 Note, 32779 Anchor Note to Item, -, 32813 Node, 32814 Device, 32880 Node Connection"},
    };
    // The palette in place after the start. It has to be checked before the loop, which loads
    // others over it.
    EXPECT_EQ(frame->CurrentPalette(), 140);
    for (const Case& c : cases) {
        // The same toolbar is filled again for each palette, so a button left over from the one
        // before would show up in the comparison.
        frame->LoadUmlPalette(c.palette);
        EXPECT_EQ(frame->CurrentPalette(), c.palette);
        EXPECT_EQ(DescribeBar(frame->UmlBar()), common + QString::fromUtf8(c.buttons)) << c.palette;
    }
}

TEST_F(CMainFrameMenusTest, EveryAcceleratorReachesItsCommand)
{
    // Two key sequences may lead to one command, as Ctrl+C and Ctrl+Ins both do to 57634, but a
    // sequence may have only one command.
    const std::pair<const char*, int> accelerators[] = {
        {"Ctrl+C", 57634}, {"Ctrl+Ins", 57634},  {"Ctrl+N", 57600},        {"Ctrl+O", 57601}, {"Ctrl+P", 57607},
        {"Ctrl+S", 57603}, {"Ctrl+V", 57637},    {"Shift+Ins", 57637},     {"Ctrl+X", 57635}, {"Shift+Del", 57635},
        {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643}, {"Del", 32836},       {"F6", 57680},     {"Shift+F6", 57681},
    };
    for (const auto& [keys, id] : accelerators) {
        const QKeySequence sequence(QString::fromLatin1(keys));
        // Gathers the command of each action that holds the sequence. Comparing with a list of one
        // id finds a missing key as well as a doubled one; Qt treats a shortcut shared by two
        // enabled actions as ambiguous and triggers neither.
        std::vector<int> owners;
        for (QAction* action : frame->findChildren<QAction*>())
            if (action->shortcuts().contains(sequence))
                owners.push_back(action->data().toInt());
        EXPECT_EQ(owners, std::vector<int>{id}) << keys;
    }
}

TEST_F(CMainFrameMenusTest, CommandsNothingHandlesAreDisabled)
{
    // These have their places in the menus, so the actions must exist and yet be greyed out.
    for (int id : {32930, 32929, 32834, 57648, 57616}) {
        QAction* action = frame->Registry().FindAction(id);
        ASSERT_TRUE(action) << id;
        EXPECT_FALSE(action->isEnabled()) << id;
    }
    // The counter-check: a frame in which all commands were disabled would pass the loop above.
    for (int id : {57664, 57601, 32953, 59392, 103, 33030})
        EXPECT_TRUE(frame->Registry().FindAction(id)->isEnabled()) << id;
}

} // namespace
