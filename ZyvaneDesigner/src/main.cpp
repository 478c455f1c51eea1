#include <QApplication>
#include <QIcon>

#include <cstdio>

#include "CZyvaneDesignerApp.h"
#include "CommandLineInfo.h"
#include "ProgramPictures.h"
#include "QtUiServices.h"

int main(int argc, char** argv)
{
    // Answered before any window system is reached, so that they work
    // without a display too; so is a command line that is refused, which
    // would otherwise end in the window system's complaint instead of
    // naming what was wrong.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    if (CommandLineInfo commandLine; !commandLine.Parse(arguments)) {
        std::fprintf(stderr, "Zyvane: %s\n", commandLine.Error().toUtf8().constData());
        return 1;
    } else if (commandLine.m_bShowHelp || commandLine.m_bShowVersion) {
        const QString text = commandLine.m_bShowHelp ? CommandLineInfo::UsageText() : CommandLineInfo::VersionText();
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zyvane"));
    QApplication::setWindowIcon(QIcon(ProgramPictures::IconPath()));
    QtUiServices services;
    CZyvaneDesignerApp app(services, QApplication::applicationDirPath());
    return app.Run(QApplication::arguments());
}
