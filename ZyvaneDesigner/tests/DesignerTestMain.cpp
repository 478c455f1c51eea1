#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

#include "OffscreenScreen.h"
#include "ScriptedUiServices.h"

// Widgets need a QApplication. The offscreen platform needs no display; its
// one screen is made large enough for the default 1000 x 700 main window.
int main(int argc, char** argv)
{
    const int screens = offscreen::UseLargeScreen("test");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (screens >= 0)
        ::close(screens);
    return result;
}
