#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "ScriptedUiServices.h"

// Widgets need a QApplication. The offscreen platform needs no display; its
// one screen is made large enough for the default 1000 x 700 main window.
int main(int argc, char** argv)
{
    const QString config = QDir::temp().filePath(QStringLiteral("zyvane-test-screen-%1.json").arg(getpid()));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})");
    file.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.toStdString()).c_str(), 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QFile::remove(config);
    return result;
}
