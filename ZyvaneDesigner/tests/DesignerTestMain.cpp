#include <cstdlib>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "ScriptedUiServices.h"

// Widgets need a QApplication. The offscreen platform needs no display; its
// one screen is made large enough for the default 1000 x 700 main window.
// The screen's description lives in memory and is named by its descriptor:
// Qt reads the platform setting as Latin-1, so a file under a temporary
// folder named in another script would not be found.
int main(int argc, char** argv)
{
    static const char kScreens[] =
        R"({"screens":[{"name":"test","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})";
    const int screens = ::memfd_create("zyvane-test-screen", 0);
    if (screens >= 0 && ::write(screens, kScreens, sizeof kScreens - 1) == static_cast<ssize_t>(sizeof kScreens - 1)) {
        const std::string platform = "offscreen:configfile=/proc/self/fd/" + std::to_string(screens);
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (screens >= 0)
        ::close(screens);
    return result;
}
