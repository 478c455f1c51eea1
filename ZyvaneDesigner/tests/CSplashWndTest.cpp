// The splash screen's timing with a shortened tick, the key press it
// swallows, and the About box's link and its picture in both languages.

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "MainMenuCommand.h"

namespace {

// In milliseconds. The waits and limits in the timing tests are fractions or multiples of it, so
// they scale together.
constexpr int kTick = 100;

// The splash is driven through static functions, so its switch and period outlast a single test.
// The constructor sets both, and the destructor takes down a splash that a failed test left up and
// restores the default period.
class CSplashWndTest : public testing::Test
{
protected:
    CSplashWndTest()
    {
        CSplashWnd::SetEnabled(true);
        CSplashWnd::SetPeriod(kTick);
    }
    ~CSplashWndTest() override
    {
        CSplashWnd::Hide();
        CSplashWnd::SetPeriod(CSplashWnd::kDefaultPeriodMs);
    }

    DesignerTestEnvironment env;
};

TEST_F(CSplashWndTest, QuickStartUpHidesAtTheFirstTick)
{
    QElapsedTimer clock;
    clock.start();
    CSplashWnd::ShowAtStartup(nullptr);
    ASSERT_TRUE(CSplashWnd::Current());
    // Start-up ends after about 20 ms, well before the tick at 100 ms. The splash must still be up
    // then and go only at the tick; the 2000 ms limit merely leaves room for a slow machine.
    QTest::qWait(kTick / 5);
    CSplashWnd::StartupDone();
    EXPECT_TRUE(CSplashWnd::Current());
    EXPECT_TRUE(QTest::qWaitFor([]() { return CSplashWnd::Current() == nullptr; }, 20 * kTick));
    EXPECT_GE(clock.elapsed(), kTick);
}

TEST_F(CSplashWndTest, SlowStartUpHidesAtTheSecondTick)
{
    QElapsedTimer clock;
    clock.start();
    CSplashWnd::ShowAtStartup(nullptr);
    // Waits 130 ms, past the first tick at 100 ms and short of the second at 200 ms. StartupDone
    // then comes too late for the first tick, so the splash stays until at least 200 ms.
    QTest::qWait(kTick * 13 / 10);
    // The first tick came before start-up finished.
    ASSERT_TRUE(CSplashWnd::Current());
    CSplashWnd::StartupDone();
    EXPECT_TRUE(QTest::qWaitFor([]() { return CSplashWnd::Current() == nullptr; }, 20 * kTick));
    EXPECT_GE(clock.elapsed(), 2 * kTick);
}

TEST_F(CSplashWndTest, KeyPressAfterStartUpHidesTheSplashAndIsSwallowed)
{
    CZyvaneDesignerApp app(env.services, env.ProgramDir());
    QLineEdit target;
    target.show();
    target.setFocus();
    // With a period of a minute no tick can hide the splash during the test, which leaves the key
    // press as the cause.
    CSplashWnd::SetPeriod(60 * 1000);
    CSplashWnd::ShowAtStartup(nullptr);
    QTest::keyClick(&target, Qt::Key_A);
    // Before start-up is done keys go where they were meant to.
    EXPECT_EQ(target.text(), QStringLiteral("a"));
    EXPECT_TRUE(CSplashWnd::Current());
    CSplashWnd::StartupDone();
    // This key is used up by hiding the splash, so the field keeps "a". With the splash gone, the
    // next key arrives as usual and gives "ac".
    QTest::keyClick(&target, Qt::Key_B);
    EXPECT_EQ(target.text(), QStringLiteral("a"));
    EXPECT_FALSE(CSplashWnd::Current());
    QTest::keyClick(&target, Qt::Key_C);
    EXPECT_EQ(target.text(), QStringLiteral("ac"));
}

TEST_F(CSplashWndTest, DisabledSplashIsNeverMade)
{
    CSplashWnd::SetEnabled(false);
    CSplashWnd::ShowAtStartup(nullptr);
    EXPECT_FALSE(CSplashWnd::Current());
    // Reporting the end of start-up has to work with no splash present, and must not bring one up.
    CSplashWnd::StartupDone();
    EXPECT_FALSE(CSplashWnd::Current());
    CSplashWnd::SetEnabled(true);
}

TEST_F(CSplashWndTest, AboutLinkOpensOnlyOnAPlainClickInsideIt)
{
    const QString page = QStringLiteral("https://zyvane.example.org");
    CAboutDlg about(env.services, page);
    about.show();
    const QRect link = about.LinkRect();
    ASSERT_FALSE(link.isEmpty());

    // Three clicks that must open nothing: one with Ctrl held, one on the corner, which does not
    // count as inside, and one just past the right edge. A link with left 10 and width 50 covers
    // columns 10 to 59, so the last click lands on 60.
    QTest::mouseClick(&about, Qt::LeftButton, Qt::ControlModifier, link.center());
    QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, link.topLeft());
    QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, QPoint(link.left() + link.width(), link.center().y()));
    EXPECT_TRUE(env.services.log.isEmpty());
    QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, link.center());
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("url:") + page});

    // Builds the move event by hand and sends it straight to the dialog. sendEvent returns once it
    // has been handled, so the hover state can be checked at once.
    const auto moveTo = [&about](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, about.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&about, &move);
    };
    moveTo(link.center());
    EXPECT_TRUE(about.HoverLink()->isVisible());
    EXPECT_EQ(about.cursor().shape(), Qt::PointingHandCursor);
    moveTo(link.topLeft());
    EXPECT_FALSE(about.HoverLink()->isVisible());
}

TEST_F(CSplashWndTest, AboutWithoutAHomePageShowsNoLink)
{
    CAboutDlg about(env.services, QString());
    about.show();
    EXPECT_TRUE(about.LinkRect().isEmpty());
    EXPECT_FALSE(about.Link()->isVisible());
    // The dialog's centre stands in for a link position, since the link's rectangle is empty.
    QTest::mouseClick(&about, Qt::LeftButton, Qt::NoModifier, about.rect().center());
    EXPECT_TRUE(env.services.log.isEmpty());
}

// How many columns of the picture's version line (the band under the large
// name) hold white text: the gradient behind it is never that light.
int VersionLineInkColumns(const QImage& picture)
{
    // These start values mean that nothing was found: right stays below left and the result is 0.
    // Otherwise the result spans the first to the last white column, gaps included, so ink from
    // column 40 to 99 gives 60.
    int left = picture.width();
    int right = -1;
    // For a picture 200 pixels high this scans rows 116 to 143.
    for (int y = picture.height() * 58 / 100; y < picture.height() * 72 / 100; ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() > 200) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right < left ? 0 : right - left + 1;
}

// Help > About in the real main window, before and after Chinese is chosen:
// the picture's version line is in the interface language, the number as it is.
TEST(AboutBoxTest, ThePicturesVersionLineIsInTheInterfaceLanguage)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CMainFrame* frame = env.Start({QStringLiteral("--nologo")}).MainFrame();
    QString said;
    int ink = 0;
    // The handler serves both openings of the About box and overwrites said and ink each time,
    // which is why the English width is copied before the language changes. If the picture is
    // missing it leaves both untouched, and the checks on the text fail.
    env.services.onDialog = [&](QDialog& dialog) {
        auto* picture = dialog.findChild<QLabel*>(QStringLiteral("AboutPicture"));
        if (!picture)
            return int(QDialog::Rejected);
        said = picture->accessibleName();
        ink = VersionLineInkColumns(picture->pixmap().toImage());
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_APP_ABOUT));
    ASSERT_FALSE(said.isEmpty());
    // Takes the last word, so "Zyvane Version 1.2" would give "1.2". The test thus needs no fixed
    // number and can demand the same one in the Chinese text.
    const QString number = said.section(u' ', -1);
    EXPECT_EQ(said, QStringLiteral("Zyvane Version ") + number);
    EXPECT_TRUE(number.front().isDigit()) << said.toStdString();
    const int english = ink;
    ASSERT_GT(english, 0);

    frame->Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(maintest::RunMenuItem(*frame, ID_APP_ABOUT));
    EXPECT_EQ(said, QStringLiteral("Zyvane 版本 ") + number);
    // "版本" takes about two thirds of the width of "Version".
    EXPECT_GT(ink, 0);
    // The margin of ten columns keeps a tiny difference in drawing from passing as a translated
    // line: if the English text spans 90 columns, the Chinese must span fewer than 80.
    EXPECT_LT(ink, english - 10) << ink << " of " << english;
}

} // namespace
