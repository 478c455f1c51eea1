// A drag in a diagram window of the real main window that something else
// cuts short: a question coming up, or Esc. The drag ends where it began:
// no outline is left, the release moves nothing, and the next click on an
// empty spot only selects nothing.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "FrameSwitchboard.h"
#include "MainMenuCommand.h"
#include "StoredDiagramFixtures.h"
#include "StringTable.h"
#include "ViewMouse.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

bool HasInk(const QImage& overlay)
{
    // The overlay is XORed over the page: black leaves it as it is.
    const QImage plain = overlay.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if ((plain.pixel(x, y) & 0xFFFFFF) != 0)
                return true;
    return false;
}

class DragCutShortEndToEndTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString path = env.CopyFixture("class-diagram", QStringLiteral("shop 商店.zvo"));
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        frame->resize(1200, 800);
        frame->show();
        QApplication::setActiveWindow(frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        ZyvaneModel* shop = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
        ASSERT_TRUE(shop);
        classes = shop->SearchPackage("Shop")->SearchDiagram("Classes", ClassDiagramCode);
        ASSERT_TRUE(classes);
        frame->Switchboard().OpenDiagram(ClassDiagramCode, classes);
        auto* window = dynamic_cast<CZyDiagramWnd*>(frame->Switchboard().FindDiagramWnd(classes));
        ASSERT_TRUE(window);
        view = window->DiagramView();
        QApplication::processEvents();
        for (const auto& pair : view->Graphs())
            if (pair.graph->GetUMLGraphObj() && pair.graph->GetUMLGraphObj()->GetObject() &&
                pair.graph->GetUMLGraphObj()->GetObject()->GetName() == "Base")
                base = pair.graph;
        ASSERT_TRUE(base);
        // Unsaved work, so that Close Model asks.
        shop->SetModifyFlag(true);
    }

    QPoint BaseAt() const
    {
        ZyDrawRect box;
        base->GetBox(&box);
        return QPoint(box.left, box.top);
    }
    QPoint Device(QPoint logical) const { return view->Mapping().LogicalToDevice(logical) - view->ScrollPosition(); }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyDiagram* classes = nullptr;
    CZyDiagramView* view = nullptr;
    ZyDrawRoot* base = nullptr;
};

// Pressed on the class "Base" and dragged; then Alt+M, C (Close Model),
// whose question comes up in front and is cancelled (true), or Esc (false);
// then the button is released away from where the drag began.
TEST_P(DragCutShortEndToEndTest, TheDragEndsWhereItBegan)
{
    const QPoint before = BaseAt();
    const QPoint from = Device(QPoint(80, 60));
    view->setFocus();
    viewtest::Send(*view, QEvent::MouseButtonPress, from);
    ASSERT_TRUE(view->hasFocus());
    for (int step = 1; step <= 4; ++step)
        viewtest::Send(*view, QEvent::MouseMove, from + QPoint(30, 20) * step);
    ASSERT_TRUE(HasInk(view->Overlay()));

    if (GetParam()) {
        // The question is a window of its own, in front while it is up.
        env.services.whileAsked = [] {
            QDialog question;
            QTimer::singleShot(0, &question, [&question] {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&question));
                question.reject();
            });
            question.exec();
        };
        env.services.answers.push_back(IUiServices::Answer::Cancel);
        ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_MODEL_CLOSE));
        ASSERT_EQ(env.services.Count(QStringLiteral("ask:%1").arg(StringTable::kModelChanged)), 1);
        ASSERT_TRUE(app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop"));
    } else {
        QTest::keyClick(view, Qt::Key_Escape);
    }
    QApplication::processEvents();
    viewtest::Send(*view, QEvent::MouseButtonRelease, from + QPoint(120, 80));
    QApplication::processEvents();

    EXPECT_FALSE(HasInk(view->Overlay()));
    EXPECT_EQ(BaseAt(), before);

    viewtest::Click(*view, Device(QPoint(700, 500)));
    QApplication::processEvents();
    EXPECT_EQ(BaseAt(), before);
    EXPECT_FALSE(HasInk(view->Overlay()));
}

INSTANTIATE_TEST_SUITE_P(QuestionOrEsc, DragCutShortEndToEndTest, testing::Bool());

} // namespace
