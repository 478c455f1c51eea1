#include <cstdlib>

#include <QGuiApplication>
#include <gtest/gtest.h>

// Fonts and text need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
