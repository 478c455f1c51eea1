// The main window follows the diagram in front: the status bar names the
// code language of its model, a language switch leaves the model's commands
// on it, and the prompt is that of the tool that takes the next press.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "CodeLanguageEntry.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramToolMode.h"
#include "ExampleInMainWindow.h"
#include "FrameSwitchboard.h"
#include "StringTable.h"
#include "UseCaseDiagram.h"
#include "ViewMouse.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyToolStrings.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

constexpr int kSelectButton = 32773;
constexpr int kUseCaseButton = 32809;

class DiagramInFrontEndToEndTest : public testing::Test
{
protected:
    // Two models with a diagram each and a code language each: "Library
    // System" (a class diagram) and "Käse 文档" (a use case diagram).
    void SetUp() override
    {
        ASSERT_TRUE(env.InstallChineseLanguage());
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString templates = QDir(env.ProgramDir()).filePath(QStringLiteral("FgcConfigFiles"));
        ASSERT_TRUE(QDir().mkpath(templates));
        for (const char* name : {"java.fgc", "c++.fgc", "Python.fgc"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZY_SHIPPED_TEMPLATES "/") + QString::fromLatin1(name),
                                    QDir(templates).filePath(QString::fromLatin1(name))));
        app = &env.Start({QStringLiteral("--nologo")});
        frame = app->MainFrame();
        tree = frame->ModelTree();
        ASSERT_GE(app->CodeLanguages().size(), 3u);
        for (const CodeLanguageEntry& entry : app->CodeLanguages())
            keys << QString::fromStdString(entry.m_strKey);

        ZyWorkspace* workspace = app->m_pWorkspaceDoc->m_pWorkspace;
        library = workspace->CreateModel("Library System", "");
        cheese = workspace->CreateModel("Käse 文档", "");
        ASSERT_TRUE(library && cheese);
        library->SetLanguage(keys[0].toStdString());
        cheese->SetLanguage(keys[1].toStdString());
        classes = new ClassDiagram("Bücher", library->GetDefaultPkg());
        ASSERT_TRUE(library->GetDefaultPkg()->AddDiagram(classes, false));
        uses = new UseCaseDiagram("Ausleihe", cheese->GetDefaultPkg());
        ASSERT_TRUE(cheese->GetDefaultPkg()->AddDiagram(uses, false));
        library->SetModifyFlag(false);
        cheese->SetModifyFlag(false);
        app->m_pWorkspaceDoc->RebuildTree();
    }

    CZyDiagramView* OpenFromTree(ZyDiagram* diagram)
    {
        CZyDiagramWnd* window = exampletest::OpenFromTree(*frame, diagram);
        return window ? window->DiagramView() : nullptr;
    }
    QMdiSubWindow* WindowOf(ZyDiagram* diagram) const
    {
        return dynamic_cast<QMdiSubWindow*>(frame->Switchboard().FindDiagramWnd(diagram));
    }
    // Whether the command is enabled in the main menu that holds it, as the
    // user finds it when the menu opens.
    bool MenuOffers(int id)
    {
        QAction* action = frame->Registry().FindAction(id);
        for (QAction* popup : frame->menuBar()->actions())
            if (popup->menu() && popup->menu()->actions().contains(action)) {
                emit popup->menu()->aboutToShow();
                return action->isEnabled();
            }
        return false;
    }
    bool RunMenuItem(int id)
    {
        if (!MenuOffers(id))
            return false;
        frame->Registry().FindAction(id)->trigger();
        QApplication::processEvents();
        return true;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
    QStringList keys;
    ZyvaneModel* library = nullptr;
    ZyvaneModel* cheese = nullptr;
    ZyDiagram* classes = nullptr;
    ZyDiagram* uses = nullptr;
};

} // namespace

// Bringing a diagram window to the front names its model's code language,
// and the model's commands act on that model.
TEST_F(DiagramInFrontEndToEndTest, TheStatusBarNamesTheLanguageOfTheModelWhoseDiagramIsInFront)
{
    ASSERT_TRUE(OpenFromTree(classes));
    ASSERT_TRUE(OpenFromTree(uses));
    EXPECT_EQ(frame->PaneText(4), keys[1]);

    frame->MdiArea()->setActiveSubWindow(WindowOf(classes));
    QApplication::processEvents();
    EXPECT_EQ(frame->PaneText(4), keys[0]);
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), library);

    frame->MdiArea()->setActiveSubWindow(WindowOf(uses));
    QApplication::processEvents();
    EXPECT_EQ(frame->PaneText(4), keys[1]);
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), cheese);

    // What the user then chooses in the tree counts.
    QTreeWidgetItem* libraryItem = tree->FindModelItem(library);
    tree->scrollToItem(libraryItem);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(libraryItem).center());
    EXPECT_EQ(frame->PaneText(4), keys[0]);
    EXPECT_EQ(app->m_pWorkspaceDoc->GetCurrentModel(), library);
}

// A language switch with a diagram in front, the code language's
// (Code > Change Current Object Language...) and the interface's (the
// Language menu): the tree keeps its choice and the model's commands stay
// on the model.
TEST_F(DiagramInFrontEndToEndTest, ALanguageSwitchKeepsTheModelsCommandsOnTheDiagramInFront)
{
    CZyDiagramView* view = OpenFromTree(classes);
    ASSERT_TRUE(view);
    view->setFocus();
    QApplication::processEvents();
    env.services.onDialog = [this](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("LanguageCombo"));
        if (!combo)
            return int(QDialog::Rejected);
        combo->setCurrentIndex(combo->findText(keys[2]));
        dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        QApplication::processEvents();
        return dialog.result();
    };
    const struct
    {
        const char* what;
        int command;
    } switches[] = {{"code language", ID_CODE_CHANGE_LANGUAGE}, {"interface language", ID_LANGUAGE_FIRST}};
    for (const auto& change : switches) {
        SCOPED_TRACE(change.what);
        ASSERT_TRUE(RunMenuItem(change.command));
        EXPECT_EQ(library->GetLanguage(), keys[2].toStdString());
        EXPECT_EQ(frame->PaneText(4), keys[2]);
        EXPECT_EQ(tree->currentItem(), tree->FindDiagramItem(classes));
        for (int id : {ID_MODEL_CLOSE, ID_MODEL_SAVE, ID_CODE_CHANGE_LANGUAGE, ID_CODE_GENERATE})
            EXPECT_TRUE(MenuOffers(id)) << id;
    }
}

// The status bar's prompt is the tool's that takes the next press: after a
// create tool is put down for the select tool, the create tool's is gone.
TEST_F(DiagramInFrontEndToEndTest, ThePromptIsThatOfTheToolThatTakesTheNextPress)
{
    CZyDiagramView* view = OpenFromTree(uses);
    ASSERT_TRUE(view);
    view->setFocus();
    QApplication::processEvents();
    const QString before = frame->PaneText(0);
    const auto press = [this](int button) {
        QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(button)), Qt::LeftButton);
        QApplication::processEvents();
    };
    press(kUseCaseButton);
    const QString useCasePrompt = frame->PaneText(0);
    EXPECT_NE(useCasePrompt, before);
    EXPECT_FALSE(useCasePrompt.isEmpty());

    press(kSelectButton);
    EXPECT_EQ(frame->PaneText(0), QString::fromStdString(ZyToolStrings::Load(ZyToolStrings::MoveOrResizeIcons)));

    // The right button puts a create tool down as well.
    press(kUseCaseButton);
    ASSERT_EQ(frame->PaneText(0), useCasePrompt);
    const QPoint inside(40, 40);
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, inside);
    QApplication::processEvents();
    EXPECT_NE(frame->PaneText(0), useCasePrompt);
}

// A tool armed in one window and left there while another came to the front
// does not wait behind it: the click that brings the first window back only
// brings it back, and the palette shows the tool that takes the next press.
TEST_F(DiagramInFrontEndToEndTest, TheClickThatBringsAWindowBackCreatesNothing)
{
    CZyDiagramView* useCaseView = OpenFromTree(uses);
    ASSERT_TRUE(useCaseView);
    ASSERT_TRUE(OpenFromTree(classes));
    frame->MdiArea()->setActiveSubWindow(WindowOf(uses));
    QApplication::processEvents();
    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kUseCaseButton)), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(frame->Registry().Action(kUseCaseButton)->isChecked());

    // The class diagram comes to the front, as from the Window menu.
    frame->MdiArea()->setActiveSubWindow(WindowOf(classes));
    QApplication::processEvents();
    EXPECT_TRUE(frame->Registry().Action(kSelectButton)->isChecked());
    EXPECT_FALSE(frame->Registry().Action(kUseCaseButton)->isChecked());

    const std::size_t shown = useCaseView->Graphs().size();
    const std::size_t records = uses->m_listGraphObject.size();
    QTest::mouseClick(useCaseView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QApplication::processEvents();
    ASSERT_EQ(frame->MdiArea()->activeSubWindow(), WindowOf(uses));
    EXPECT_EQ(useCaseView->Graphs().size(), shown);
    EXPECT_EQ(uses->m_listGraphObject.size(), records);
    EXPECT_FALSE(cheese->GetModifyFlag());
    EXPECT_EQ(useCaseView->GetToolMode(), ToolModeSelect);
    EXPECT_TRUE(frame->Registry().Action(kSelectButton)->isChecked());

    // Armed in the window in front, the tool creates at the next click there.
    QTest::mouseClick(frame->UmlBar()->widgetForAction(frame->Registry().Action(kUseCaseButton)), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(useCaseView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QApplication::processEvents();
    EXPECT_EQ(uses->m_listGraphObject.size(), records + 1);
}

// Esc puts a chosen tool down for Select, as the right button does: the
// next click only selects. A shape half drawn ends at the first Esc, its
// tool still armed; the second puts the tool down.
TEST_F(DiagramInFrontEndToEndTest, EscPutsTheChosenToolDown)
{
    CZyDiagramView* view = OpenFromTree(uses);
    ASSERT_TRUE(view);
    view->setFocus();
    QApplication::processEvents();
    const QString selectPrompt = QString::fromStdString(ZyToolStrings::Load(ZyToolStrings::MoveOrResizeIcons));
    const struct
    {
        const char* what;
        int command;
        int mode;
        // A first segment drawn before Esc, which begins a shape.
        bool begun;
    } tools[] = {
        {"use case", ID_PALETTE_USE_CASE, ToolModeUseCase, false},
        {"zoom in", ID_PALETTE_ZOOM_IN, ToolModeZoomIn, false},
        {"polyline half drawn", ID_SHAPE_POLYLINE, ToolModePolyLine, true},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.what);
        frame->Registry().Action(tool.command)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(view->GetToolMode(), tool.mode);
        if (tool.begun) {
            viewtest::Drag(*view, QPoint(50, 50), QPoint(110, 70));
            QTest::keyClick(view, Qt::Key_Escape);
            EXPECT_EQ(view->GetToolMode(), tool.mode);
            EXPECT_TRUE(frame->Registry().Action(tool.command)->isChecked());
        }
        QTest::keyClick(view, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(view->GetToolMode(), ToolModeSelect);
        EXPECT_TRUE(frame->Registry().Action(kSelectButton)->isChecked());
        EXPECT_FALSE(frame->Registry().Action(tool.command)->isChecked());
        EXPECT_EQ(frame->PaneText(0), selectPrompt);

        const std::size_t records = uses->m_listGraphObject.size();
        const std::size_t shapes = uses->m_listOtherGraphObject.size();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
        QApplication::processEvents();
        EXPECT_EQ(uses->m_listGraphObject.size(), records);
        EXPECT_EQ(uses->m_listOtherGraphObject.size(), shapes);
        EXPECT_EQ(view->GetToolMode(), ToolModeSelect);
    }
    EXPECT_FALSE(cheese->GetModifyFlag());
}
