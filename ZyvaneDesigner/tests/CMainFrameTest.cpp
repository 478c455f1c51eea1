// The main window's behaviour: bar visibility bits, Edit routing, dropped
// files, the status panes and the Delete key inside a text editor.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "CommandTable.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "IEditWindow.h"
#include "PaletteModeTable.h"
#include "ToolBarShowBits.h"
#include "ZyEnCrypt.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Starts the real program and checks how its main window keeps bars, commands, status panes and
// opened files in step. Commands are found in the frame's registry by id, and UpdateAll brings
// their enabled and checked states up to date. Edit commands go to the IEditWindow the switchboard
// holds; FakeEditWindow can be registered there, answers whether it can cut, copy or delete from
// one switch, and records the ids it is sent. Messages, dialogs and addresses to open are read
// back from the log of env.services.
class FakeEditWindow : public IEditWindow
{
public:
    explicit FakeEditWindow(Kind kind) : m_kind(kind) {}

    Kind GetEditKind() const override { return m_kind; }
    bool CanCut() const override { return can; }
    bool CanCopy() const override { return can; }
    bool CanPaste() const override { return false; }
    bool CanDelete() const override { return can; }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void OnEditCommand(int id) override { received.push_back(id); }

    // Governs cut, copy and delete together; paste, undo and redo are refused whatever its value.
    bool can = true;
    // In order of arrival, and already translated by the frame into the ids for this window's
    // kind.
    std::vector<int> received;

private:
    Kind m_kind;
};

class CMainFrameTest : public testing::Test
{
protected:
    // Called by the tests themselves, as one of them starts environments of its own instead. frame
    // is null until then, so Registry and Enabled may only be used afterwards.
    void Start(const QString& attributes = QString())
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" ") + attributes);
        frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
    }
    // Gives the state as last updated. After a change to the active window, UpdateAll has to run
    // before this is asked.
    bool Enabled(int id) { return Registry().FindAction(id)->isEnabled(); }
    CommandRegistry& Registry() { return frame->Registry(); }

    DesignerTestEnvironment env;
    CMainFrame* frame = nullptr;
};

TEST_F(CMainFrameTest, ShowBitsDecideWhichBarsAreShown)
{
    struct Case
    {
        int bits;
        int shownBars;
    };
    // 0x1FF has nine bits set for the nine bars, and 0x81 is 0x80 plus 0x01, so two bars. The last
    // value also sets bits that belong to no bar.
    for (const Case c : {Case{0, 0}, Case{0x1FF, 9}, Case{0x81, 2}, Case{0x0FFFFFFF, 9}}) {
        // A new environment for each case, because the bits are taken from the configuration when
        // the program starts.
        DesignerTestEnvironment local;
        local.WriteConfig(QStringLiteral("ShowStartDialog=\"false\" StatusOfToolBarShow=\"%1\"").arg(c.bits));
        CMainFrame* shown = local.Start({QStringLiteral("--nologo")}).MainFrame();
        int visible = 0;
        // Doubles the bit from 1 up to the output bar's, the highest, which makes nine rounds.
        for (int bit = 1; bit <= kShowOutputBar; bit <<= 1)
            visible += shown->Bar(bit)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.shownBars) << c.bits;
        // Worked out from the bars themselves, so surplus bits are lost: 0x0FFFFFFF comes back as
        // 0x1FF.
        EXPECT_EQ(shown->ComputeToolBarShowBits(), c.bits & 0x1FF) << c.bits;
    }
}

TEST_F(CMainFrameTest, ToggleCommandsFlipTheirBitAndFollowBarsClosedOtherwise)
{
    Start();
    const std::pair<int, int> toggles[] = {
        {ID_VIEW_TOOLBAR, kShowStandardBar},    {ID_VIEW_STATUS_BAR, kShowStatusBar},
        {ID_VIEW_NEW_DIAGRAM_BAR, kShowNewDiagramBar}, {ID_VIEW_SHAPE_BAR, kShowShapeBar},
        {ID_VIEW_UML_BAR, kShowUmlBar},         {ID_VIEW_ORDER_BAR, kShowOrderBar},
        {ID_VIEW_LAYOUT_BAR, kShowLayoutBar},   {ID_WORKSPACE_BAR, kShowWorkspaceBar},
        {ID_OUTPUT_BAR, kShowOutputBar},
    };
    for (const auto& [id, bit] : toggles) {
        QAction* action = Registry().FindAction(id);
        ASSERT_TRUE(action) << id;
        // Brings the check mark up to date before it is first read. After the trigger below it is
        // read with no further update, so running a command has to refresh the mark by itself.
        Registry().UpdateAll();
        EXPECT_TRUE(action->isChecked()) << id;
        action->trigger();
        EXPECT_FALSE(frame->Bar(bit)->isVisible()) << id;
        EXPECT_FALSE(frame->ToolBarShowBits() & bit) << id;
        EXPECT_FALSE(action->isChecked()) << id;
        // The second trigger shows the bar again, so all bars are visible once the loop is done.
        action->trigger();
        EXPECT_TRUE(frame->Bar(bit)->isVisible()) << id;
    }

    // Closed by its own close button while floating.
    auto* output = qobject_cast<QDockWidget*>(frame->Bar(kShowOutputBar));
    // Closing the dock this way does not run the toggle command, so the frame has to find out from
    // the bar that its bit is gone.
    output->setFloating(true);
    output->close();
    Registry().UpdateAll();
    EXPECT_FALSE(Registry().FindAction(ID_OUTPUT_BAR)->isChecked());
    EXPECT_EQ(frame->ToolBarShowBits() & kShowOutputBar, 0);

    // What is shown at close is what the configuration keeps.
    for (int bit : {kShowStatusBar, kShowNewDiagramBar, kShowShapeBar, kShowUmlBar, kShowOrderBar, kShowLayoutBar})
        frame->Bar(bit)->hide();
    frame->close();
    // The output bar was closed and six more were hidden, which leaves the standard bar and the
    // workspace bar. Their bits are 0x01 and 0x80, together 0x81.
    EXPECT_EQ(env.App()->m_pConfig->m_iStatusOfToolBarShow, 0x81);
}

TEST_F(CMainFrameTest, EditCommandsGoToTheRegisteredWindow)
{
    Start();
    FrameSwitchboard& board = frame->Switchboard();
    // Set to none explicitly, whatever the start may have left registered.
    board.SetActiveEditWnd(nullptr);
    Registry().UpdateAll();
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE, ID_EDIT_UNDO, ID_EDIT_REDO})
        EXPECT_FALSE(Enabled(id)) << id;

    // Its can switch is on, so Cut becomes available, while Paste stays disabled because the fake
    // always refuses it.
    FakeEditWindow view(IEditWindow::Kind::DiagramView);
    board.SetActiveEditWnd(&view);
    Registry().UpdateAll();
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE})
        Registry().FindAction(id)->trigger();
    // The window does not get the frame's own ids: Cut reaches a diagram view as ID_VIEW_CUT, and
    // the tree below as ID_TREE_CUT.
    EXPECT_EQ(view.received, (std::vector<int>{ID_VIEW_CUT, ID_VIEW_COPY, ID_VIEW_DELETE}));

    FakeEditWindow tree(IEditWindow::Kind::ModelTree);
    board.SetActiveEditWnd(&tree);
    // Run by id through the registry this time and not through the QAction, so both ways of giving
    // a command are covered.
    for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE})
        Registry().Execute(id);
    EXPECT_EQ(tree.received, (std::vector<int>{ID_TREE_CUT, ID_TREE_COPY, ID_TREE_DELETE}));
    // The same window now answers differently, and UpdateAll has to ask it again and not rely on
    // the earlier answer.
    tree.can = false;
    Registry().UpdateAll();
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));

    // This window says it can cut, yet Cut stays disabled, so the kind alone rules it out.
    FakeEditWindow other(IEditWindow::Kind::Other);
    board.SetActiveEditWnd(&other);
    Registry().UpdateAll();
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    // The fakes are locals while the frame lives on in the fixture, so the switchboard must let go
    // of the pointer before they are destroyed.
    board.SetActiveEditWnd(nullptr);
}

TEST_F(CMainFrameTest, FocusOnTheTreeRegistersIt)
{
    Start();
    // A widget gets the keyboard focus only in the active window, so the frame is activated first,
    // and the events are processed before the result is read.
    frame->activateWindow();
    frame->ModelTree()->setFocus();
    QApplication::processEvents();
    // The tree is a widget as well as an IEditWindow, and the addresses of the two bases can
    // differ, hence the cast before comparing.
    EXPECT_EQ(frame->Switchboard().GetActiveEditWnd(), static_cast<IEditWindow*>(frame->ModelTree()));
}

// A floating Workspace bar is a window of its own: Alt in its tree hands the
// focus to the frame for the menu and remembers where it was until a menu closes.
TEST_F(CMainFrameTest, AltInAFloatingTreeRecordsTheFocusUntilTheMenuCloses)
{
    Start();
    auto* dock = frame->findChild<QDockWidget*>(QStringLiteral("WorkspaceBar"));
    ASSERT_NE(dock, nullptr);

    // While docked, the tree belongs to the frame's own window, and the menu can be reached
    // without the focus leaving that window.
    QTest::keyPress(frame->ModelTree(), Qt::Key_Alt);
    EXPECT_EQ(frame->LastFocusWindow(), nullptr) << "docked: nothing to record";

    dock->setFloating(true);
    dock->activateWindow();
    frame->ModelTree()->setFocus();
    QApplication::processEvents();
    // Read before Alt is pressed, since the key moves the focus on and the record has to name the
    // widget that had it.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyPress(frame->ModelTree(), Qt::Key_Alt);
    EXPECT_EQ(frame->LastFocusWindow(), focused);

    QMenu* file = frame->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    // Opened and closed at once, as when the user leaves the menu without choosing; the closing is
    // what ends the record.
    file->popup(QPoint(0, 0));
    file->hide();
    EXPECT_EQ(frame->LastFocusWindow(), nullptr);
}

TEST_F(CMainFrameTest, DroppedFilesOpenInOrderAndAnUnknownOneIsReportedOnce)
{
    Start();
    const QString first = env.WriteModel(QStringLiteral("first.zvo"), QStringLiteral("First"));
    const QString text = env.WriteTextFile(QStringLiteral("notes.txt"), "words\n");
    const QString second = env.WriteModel(QStringLiteral("second.zvo"), QStringLiteral("Second"));
    QMimeData data;
    // The text file stands between the two models, so opening the second one shows that a refused
    // file does not stop the rest.
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(text), QUrl::fromLocalFile(second)});
    // Entering makes the window the drag's target, as a real drag does.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);

    ZyWorkspace* workspace = env.App()->m_pWorkspaceDoc->m_pWorkspace;
    ASSERT_EQ(workspace->GetModelCount(), 2);
    std::vector<std::string> names;
    // The callback captures nothing; the vector travels through the void pointer and is cast back
    // inside.
    workspace->TraverseModel([](ZyvaneModel* model, void* out) {
        static_cast<std::vector<std::string>*>(out)->push_back(model->GetModelName());
    }, &names);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
    // A single message for three files: it is the text file's, as both models opened.
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("message:51553")});
}

TEST_F(CMainFrameTest, OpeningTheSameModelTwiceIsRefusedWithItsMessage)
{
    Start();
    const QString model = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    EXPECT_EQ(env.App()->OpenFileByPath(model.toStdString()), 1);
    // The refused file returns 1 as well, so the return value does not tell the two calls apart.
    // The model count and the message do.
    EXPECT_EQ(env.App()->OpenFileByPath(model.toStdString()), 1);
    EXPECT_EQ(env.App()->m_pWorkspaceDoc->m_pWorkspace->GetModelCount(), 1);
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("message:51565")});
    // The refused second attempt adds no further entry to the recent models.
    EXPECT_EQ(env.App()->m_pConfig->m_queRecentModel.size(), 1u);
}

// A model of an open model's name is refused as soon as the start of its
// file names it: the rest is never parsed, so a file damaged further on gets
// the same refusal. Where the start does not name it plainly, the model is
// read whole and refused as before.
TEST_F(CMainFrameTest, AModelOfAnOpenModelsNameIsRefusedByTheStartOfItsFile)
{
    Start();
    const QString shop = env.WriteModel(QStringLiteral("shop.zvo"), QStringLiteral("Shop"));
    std::string text;
    std::string why;
    // The saved model is decrypted to get real model text, which the second case alters and the
    // loop encrypts again.
    ASSERT_TRUE(ZyEnCrypt::DecryptFileToMemory(shop.toStdString(), ZyEnCrypt::kProgramKey, text, 1 << 20, &why));
    const std::size_t afterDeclaration = text.find("?>");
    ASSERT_NE(afterDeclaration, std::string::npos);
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The first text breaks off inside a tag, so it could not be parsed as a whole, and a refusal
    // for its name shows that the start was enough. In the second a DOCTYPE stands before the root
    // element, put just past the two characters of "?>" by the + 2.
    const Case cases[] = {
        {"damaged after the name", "<UMLModel Name=\"Shop\" Author=\"someone else\"><Package Name="},
        {"name only in the parsed document",
         std::string(text).insert(afterDeclaration + 2, "<!DOCTYPE UMLModel>")},
    };
    // Shop has to be open before the loop, as both cases are refused for having its name.
    ASSERT_EQ(env.App()->OpenFileByPath(shop.toStdString()), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another path than shop.zvo, so the refusal can only be about the model's name and not
        // about the file. Each case writes this file anew.
        const std::string other = QDir(env.Home()).filePath(QStringLiteral("other.zvo")).toStdString();
        ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(c.text, other, ZyEnCrypt::kProgramKey));
        // The log is compared as a whole, so entries of the case before must not remain in it.
        env.services.log.clear();
        EXPECT_EQ(env.App()->OpenFileByPath(other), 1);
        EXPECT_EQ(env.services.log, QStringList{QStringLiteral("message:51565")});
        EXPECT_EQ(env.App()->m_pWorkspaceDoc->m_pWorkspace->GetModelCount(), 1);
        // The refusal is all the user is told; the damaged text must not leave anything in the
        // output pane.
        EXPECT_TRUE(frame->findChild<QPlainTextEdit*>(QStringLiteral("OutputEdit"))->toPlainText().isEmpty());
    }
}

TEST_F(CMainFrameTest, StatusBarHasTheMessagePaneAndFourFixedPanes)
{
    Start();
    EXPECT_EQ(frame->PaneText(0), QStringLiteral("Ready"));
    for (int pane = 1; pane <= 4; ++pane) {
        auto* label = frame->findChild<QLabel*>(QStringLiteral("StatusPane%1").arg(pane));
        ASSERT_TRUE(label);
        // A width is fixed in Qt when its minimum and maximum are the same. Pane 0 takes the
        // messages and is left out of this loop.
        EXPECT_EQ(label->minimumWidth(), label->maximumWidth()) << pane;
    }
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("StatusPane4"))->width(), 260);
    frame->SetPaneText(3, QStringLiteral("100%"));
    EXPECT_EQ(frame->PaneText(3), QStringLiteral("100%"));
}

TEST_F(CMainFrameTest, StatusPanesFitTheirLongestTexts)
{
    Start();
    struct Case
    {
        int pane;
        QString longest;
    };
    for (const Case& c : {Case{1, QStringLiteral("Screen Coord:(99999,99999)")},
                          Case{2, QStringLiteral("Logic Coord:(99999,99999)")}, Case{3, QStringLiteral("1600%")}}) {
        auto* label = frame->findChild<QLabel*>(QStringLiteral("StatusPane%1").arg(c.pane));
        ASSERT_TRUE(label);
        // The room for text is the contents rectangle less the margin on both sides. It is
        // measured against the label's own font, so the check holds whichever font is in use.
        EXPECT_GE(label->contentsRect().width() - 2 * label->margin(), label->fontMetrics().horizontalAdvance(c.longest))
            << c.longest.toStdString();
    }
}

TEST_F(CMainFrameTest, HoveringAPaletteButtonShowsItsModesPromptAndASeparatorNone)
{
    Start();
    // Wide enough for the longest palette: a button in the bar's overflow
    // menu cannot be hovered where it sits.
    frame->resize(1600, 1000);
    QWidget* message = frame->findChild<QLabel*>(QStringLiteral("StatusPane0"));
    // What the status bar's message area shows: a passing message covers
    // the message pane.
    const auto shownPrompt = [&]() {
        const QString passing = frame->statusBar()->currentMessage();
        return !passing.isEmpty() || !message->isVisible() ? passing : frame->PaneText(0);
    };
    int buttons = 0;
    int separators = 0;
    for (const int palette : CommandTable::PaletteIds()) {
        frame->LoadUmlPalette(palette);
        // Lets the toolbar lay out its new buttons before their positions are used for the mouse.
        QApplication::processEvents();
        for (QAction* action : frame->UmlBar()->actions()) {
            QWidget* widget = frame->UmlBar()->widgetForAction(action);
            ASSERT_TRUE(widget);
            ASSERT_TRUE(widget->isVisible()) << action->toolTip().toStdString();
            // A prompt left in the message pane, as a chosen tool leaves its own.
            frame->SetPaneText(0, QStringLiteral("Creates a class"));
            // From outside the bar, so that every button is entered anew even
            // where the last palette had a button at the same place.
            QTest::mouseMove(frame->centralWidget(), QPoint(5, 5));
            QApplication::processEvents();
            QTest::mouseMove(widget);
            QApplication::processEvents();
            if (action->isSeparator()) {
                ++separators;
                // Nothing may be on view here, not even the prompt put into the pane above, so it
                // has to be covered or cleared.
                EXPECT_EQ(shownPrompt().toStdString(), "") << palette;
            } else {
                ++buttons;
                // The prompt and the tooltip are both checked against one table row, found by the
                // command id in the action's data.
                const PaletteModeTable::Row* row = PaletteModeTable::ByCommand(action->data().toInt());
                ASSERT_TRUE(row) << action->data().toInt();
                EXPECT_EQ(shownPrompt().toStdString(), row->prompt) << row->tooltip;
                EXPECT_EQ(action->toolTip().toStdString(), row->tooltip);
            }
        }
    }
    // The two counts show that the loops met buttons as well as separators, so neither branch
    // passed by never running.
    EXPECT_GT(buttons, 0);
    EXPECT_GT(separators, 0);
}

TEST_F(CMainFrameTest, DeleteInsideTheOutputEditorStaysWithTheEditor)
{
    Start();
    FakeEditWindow view(IEditWindow::Kind::DiagramView);
    // A registered window that accepts Delete, so that the key would have somewhere else to go if
    // the frame took it from the editor.
    frame->Switchboard().SetActiveEditWnd(&view);
    auto* editor = frame->findChild<QPlainTextEdit*>(QStringLiteral("OutputEdit"));
    ASSERT_TRUE(editor);
    frame->activateWindow();
    editor->setFocus();
    editor->setPlainText(QStringLiteral("abc"));
    // Delete removes the character after the cursor, so from the start "abc" becomes "bc". With
    // the cursor at the end nothing would change, whoever got the key.
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("bc"));
    EXPECT_TRUE(view.received.empty());
    // Taken back before the local view is destroyed, as the frame outlives it.
    frame->Switchboard().SetActiveEditWnd(nullptr);
}

TEST_F(CMainFrameTest, AboutAndHelpGoThroughTheServices)
{
    Start();
    Registry().Execute(ID_APP_ABOUT);
    Registry().Execute(ID_HELP_CONTENT);
    // Asserted before the entries are read by index, and it also rules out any extra message.
    ASSERT_EQ(env.services.log.size(), 2);
    EXPECT_EQ(env.services.log[0], QStringLiteral("dialog:CAboutDlg"));
    EXPECT_TRUE(env.services.log[1].endsWith(QStringLiteral("/Help/index.html")));
}

TEST_F(CMainFrameTest, HelpThatCannotBeOpenedTellsWhereTheHelpFileIs)
{
    Start();
    // Makes the service answer that the address could not be opened, which is what brings up the
    // text with the path.
    env.services.urlOpens = false;
    Registry().Execute(ID_HELP_CONTENT);
    ASSERT_EQ(env.services.log.size(), 2);
    // Drops the four characters of the log's own prefix and turns the address into a file path,
    // the form in which the message has to show it.
    const QString path = QUrl(env.services.log[0].mid(4)).toLocalFile();
    ASSERT_TRUE(path.endsWith(QStringLiteral("/Help/index.html")));
    EXPECT_TRUE(env.services.log[1].startsWith(QStringLiteral("text:")));
    EXPECT_TRUE(env.services.log[1].contains(path)) << env.services.log[1].toStdString();

    // The home page the same way: without a browser the address is told.
    env.services.log.clear();
    Registry().Execute(ID_HELP_HOME_PAGE);
    ASSERT_EQ(env.services.log.size(), 2) << env.services.log.join(u'\n').toStdString();
    // Only the prefix is cut off this time: the home page is no local file, so the message has to
    // contain the address as it stands.
    const QString address = env.services.log[0].mid(4);
    EXPECT_TRUE(env.services.log[1].startsWith(QStringLiteral("text:")));
    EXPECT_TRUE(env.services.log[1].contains(address)) << env.services.log[1].toStdString();
}

TEST_F(CMainFrameTest, FileOpenStartsInTheFolderOfTheLastFile)
{
    Start();
    env.App()->m_pConfig->m_strRecentPath = "/data/models/shop.zvo";
    // One empty path is the answer to the file dialog, as when the user cancels. Nothing is opened
    // then, and the log holds only the question.
    env.services.paths = {QString()};
    Registry().Execute(ID_FILE_OPEN);
    // Only the folder part of the recent path is used, with shop.zvo cut off.
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("open-file:/data/models")});
}

} // namespace
