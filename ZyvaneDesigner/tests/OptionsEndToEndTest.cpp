// Tools > General Options in the real main window: the Class row's default
// fill changed through Edit Format is the fill of the next class drawn with
// the palette.

#include <cstring>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CColorPicker.h"
#include "CFormatSettingPropertySheet.h"
#include "CMainFrame.h"
#include "COptionsFormatPropertyPage.h"
#include "COptionsPropertySheet.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "FormatColors.h"
#include "FrameSwitchboard.h"
#include "StoredDiagramFixtures.h"
#include "ViewMouse.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Command of the palette button; once it is triggered, the diagram view must be in ToolModeClass.
constexpr int kOptionsClassButton = 32772;
// Counted from 0, so this is the third row. The test checks that its text is "Class" before using
// it.
constexpr int kOptionsClassRow = 2;

// Triggers a command the way a user would, through a menu of the menu bar. The action is matched
// by its pointer from the registry, and the result is false when no menu holds it or it is
// disabled there.
bool RunOptionsMenuItem(CMainFrame& frame, int id)
{
    for (QAction* popup : frame.menuBar()->actions()) {
        QMenu* menu = popup->menu();
        if (!menu)
            continue;
        // Sent because the menu is never really shown; its enabled states have to be current
        // before isEnabled() is asked.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (action == frame.Registry().FindAction(id) && action->isEnabled()) {
                action->trigger();
                return true;
            }
    }
    return false;
}

} // namespace

TEST(OptionsEndToEndTest, ClassFillChosenInGeneralOptionsIsTheFillOfTheNextClassDrawn)
{
    // The config is one object for the whole process and this test changes a default in it, so a
    // copy is taken first and written back at the end.
    const ZyApplicationConfig saved(*ZyApplicationConfig::GetCurrConfig());
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    const QString modelPath = env.CopyFixture("class-diagram", QStringLiteral("shop.zvo"));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo"), modelPath});
    CMainFrame* frame = app.MainFrame();

    const QColor chosen(30, 160, 90);
    int formatSheets = 0;
    // Stands in for the user in three nested dialogs: Options opens the format sheet, which opens
    // the colour dialog, and this function is entered again for each. The int casts are needed
    // because all returns of a lambda with a deduced type must agree with result(), which is an
    // int.
    env.services.onDialog = [&](QDialog& dialog) {
        if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
            // Setting the colour and returning Accepted is enough; this dialog is neither shown
            // nor clicked.
            colours->setCurrentColor(chosen);
            return int(QDialog::Accepted);
        }
        if (auto* format = dynamic_cast<CFormatSettingPropertySheet*>(&dialog)) {
            ++formatSheets;
            EXPECT_EQ(format->Tabs()->tabText(1), QStringLiteral("Fill"));
            format->Tabs()->setCurrentIndex(1);
            // Opens the colour dialog and so runs the first branch above before it returns. The OK
            // click on the next line therefore comes after the colour is set.
            format->Tabs()->widget(1)->findChild<CColorPicker*>(QStringLiteral("ColorPicker"))->ChooseFromDialog();
            format->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return format->result();
        }
        auto* options = dynamic_cast<COptionsPropertySheet*>(&dialog);
        // Any other dialog is refused, so an unexpected one cannot leave the test waiting.
        if (!options)
            return int(QDialog::Rejected);
        EXPECT_EQ(options->windowTitle(), QStringLiteral("Options"));
        // Shown so that the list is laid out and the row has a real rectangle to click in.
        options->show();
        options->Tabs()->setCurrentIndex(1);
        QTreeWidget* list = options->FormatPage()->ElementList();
        QTreeWidgetItem* row = list->topLevelItem(kOptionsClassRow);
        EXPECT_EQ(row->text(0), QStringLiteral("Class"));
        list->scrollToItem(row);
        // The item rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
        // Returns only when the format sheet is finished, so OK then accepts Options with the new
        // fill already chosen.
        options->findChild<QPushButton*>(QStringLiteral("EditFormat"))->click();
        options->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return options->result();
    };
    ASSERT_TRUE(RunOptionsMenuItem(*frame, ID_TOOLS_OPTIONS));
    EXPECT_EQ(env.services.Count(QStringLiteral("dialog:COptionsPropertySheet")), 1);
    EXPECT_EQ(formatSheets, 1);
    // The config stores the colour as a number, so the Qt colour is converted before comparing.
    EXPECT_EQ(ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat.m_FillFormat.m_ulColor, FormatColorFromQt(chosen));

    // The main window is active again once the sheet is gone; the diagram
    // opened from the tree; a class drawn with the palette.
    frame->activateWindow();
    QApplication::processEvents();
    ZyPackage* shop = app.m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop")->SearchPackage("Shop");
    ZyDiagram* classes = shop->SearchDiagram("Classes", ClassDiagramCode);
    CZyvaneModelTreeView* tree = frame->ModelTree();
    QTreeWidgetItem* item = tree->FindDiagramItem(classes);
    ASSERT_TRUE(item);
    // Scrolling comes before the position is taken, since it moves the item's rectangle.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // The click selects the diagram and the double click at the same point opens it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(classes));
    ASSERT_TRUE(window);
    CZyDiagramView* view = window->DiagramView();
    // Counted before drawing, so the check below proves that the click added exactly one graph to
    // those of the fixture.
    const std::size_t shown = view->Graphs().size();
    frame->Registry().Action(kOptionsClassButton)->trigger();
    ASSERT_EQ(view->GetToolMode(), ToolModeClass);
    viewtest::Click(*view, QPoint(520, 300));
    ASSERT_EQ(view->Graphs().size(), shown + 1);
    // The new graph is the last one. Its fill must be the colour chosen in the dialogs, which
    // shows that the default reached the drawing.
    EXPECT_EQ(view->Graphs().back().graph->GetColorFill(), FormatColorFromQt(chosen));

    // The new class is not kept, nor is the workspace.
    env.services.answers.push_back(IUiServices::Answer::Discard);
    env.services.answers.push_back(IUiServices::Answer::Discard);
    // The window is closed through the menu first, using the two Discard answers, before the
    // application ends and the environment stops.
    RunOptionsMenuItem(*frame, ID_APP_EXIT);
    app.ExitInstance();
    env.Stop();
    *ZyApplicationConfig::GetCurrConfig() = saved;
}

// Tools > General Options > Font... opens on the default font as it is, and
// OK in the font dialog (and the colour dialog) and in the sheet with nothing
// changed keeps it, Apply staying disabled: a
// regular DejaVu Sans ("Book" to Qt) stays upright, a size the dialog can
// only show in whole points keeps its pixels, a face this system lacks stays.
TEST(OptionsEndToEndTest, FontDialogLeftUnchangedKeepsTheDefaultFont)
{
    const ZyApplicationConfig saved(*ZyApplicationConfig::GetCurrConfig());
    DesignerTestEnvironment env;
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start({QStringLiteral("--nologo")});
    CMainFrame* frame = app.MainFrame();
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();

    // Builds a stored font. The face name is zeroed and at most one byte less than the field is
    // copied, so it stays terminated; a longer name is cut.
    const auto font = [](const char* face, int height, int weight, int italic) {
        ZyLogFont logFont;
        std::memset(logFont.lfFaceName, 0, sizeof logFont.lfFaceName);
        std::strncpy(logFont.lfFaceName, face, sizeof logFont.lfFaceName - 1);
        logFont.lfHeight = height;
        logFont.lfWeight = weight;
        logFont.lfItalic = static_cast<std::uint8_t>(italic);
        return logFont;
    };
    ZyLogFont chinese = font("宋体", -16, 400, 0);
    chinese.lfCharSet = 134;
    // The first case is the font already configured. Negative heights are pixels: at 96 dpi, 16
    // pixels are 12 points, but 18 are 13.5, which a dialog with whole points cannot show. The
    // case with height and weight 0 has neither value set, and the last one names a face the
    // system may lack.
    const ZyLogFont cases[] = {
        config->m_GeneralDefFormat.m_FontFormat.m_LogFont,
        font("DejaVu Sans", -16, 400, 0),
        font("DejaVu Sans", -18, 400, 0),
        font("DejaVu Serif", -20, 700, 1),
        font("DejaVu Sans", 0, 0, 0),
        chinese,
    };
    for (const ZyLogFont& stored : cases) {
        SCOPED_TRACE(stored.lfFaceName);
        // The font is kept in two places; both are set here and both are checked after the
        // dialogs.
        config->m_GeneralDefFormat.m_FontFormat.m_LogFont = stored;
        config->m_LOGFONT = stored;
        int fontDialogs = 0;
        int colorDialogs = 0;
        // Starts as true, so an upright case fails unless the font dialog really opened with an
        // upright font.
        bool offeredItalic = true;
        // Set anew for each case because it refers to the counters of this round, which are gone
        // when the round ends.
        env.services.onDialog = [&](QDialog& dialog) {
            if (auto* fonts = qobject_cast<QFontDialog*>(&dialog)) {
                ++fontDialogs;
                offeredItalic = fonts->currentFont().italic();
                // The dialog's own Ok button is clicked, so the font passes through its normal
                // accept path and any rounding done there would show up.
                fonts->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return fonts->result();
            }
            if (auto* colors = qobject_cast<QColorDialog*>(&dialog)) {
                ++colorDialogs;
                colors->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return colors->result();
            }
            auto* options = dynamic_cast<COptionsPropertySheet*>(&dialog);
            if (!options)
                return int(QDialog::Rejected);
            options->show();
            // A dialog left as it opened is no change: Apply stays disabled.
            auto* apply = options->findChild<QPushButton*>(QStringLiteral("Apply"));
            // Runs the font dialog to its end through the first branch, so Apply is checked right
            // after an Ok that changed nothing.
            options->findChild<QPushButton*>(QStringLiteral("FontButton"))->click();
            EXPECT_FALSE(apply->isEnabled()) << "after the font dialog";
            options->findChild<QPushButton*>(QStringLiteral("ColorButton"))->click();
            EXPECT_FALSE(apply->isEnabled()) << "after the colour dialog";
            options->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return options->result();
        };
        ASSERT_TRUE(RunOptionsMenuItem(*frame, ID_TOOLS_OPTIONS));
        EXPECT_EQ(fontDialogs, 1);
        EXPECT_EQ(colorDialogs, 1);
        // Checks how the dialog opened, apart from what was stored afterwards: only the DejaVu
        // Serif case, and the configured font if it is italic, may be offered as italic.
        EXPECT_EQ(offeredItalic, stored.lfItalic != 0);
        EXPECT_TRUE(config->m_GeneralDefFormat.m_FontFormat.m_LogFont.SameAs(stored));
        EXPECT_TRUE(config->m_LOGFONT.SameAs(stored));
    }

    // No answers are queued for this exit, unlike in the test above, since no model was opened or
    // changed.
    RunOptionsMenuItem(*frame, ID_APP_EXIT);
    app.ExitInstance();
    env.Stop();
    *ZyApplicationConfig::GetCurrConfig() = saved;
}
