#include "CommandLineInfo.h"

#include <QCommandLineParser>

bool CommandLineInfo::Parse(const QStringList& arguments)
{
    QStringList normalised;
    for (const QString& argument : arguments)
        normalised.append(argument.compare(QLatin1String("/nologo"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("--nologo")
                              : argument);
    QCommandLineParser parser;
    const QCommandLineOption noLogo(QStringLiteral("nologo"), QStringLiteral("Start without the splash screen."));
    QCommandLineOption quitAfterStart(QStringLiteral("quit-after-start"));
    quitAfterStart.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(noLogo);
    parser.addOption(quitAfterStart);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A model, library or workspace to open."));
    if (!parser.parse(normalised)) {
        m_strError = parser.errorText();
        return false;
    }
    if (parser.positionalArguments().size() > 1) {
        m_strError = QStringLiteral("Only one file can be opened at start.");
        return false;
    }
    m_bShowSplash = !parser.isSet(noLogo);
    m_bQuitAfterStart = parser.isSet(quitAfterStart);
    if (!parser.positionalArguments().isEmpty()) {
        m_nShellCommand = ShellCommand::FileOpen;
        m_strFileName = parser.positionalArguments().constFirst();
    }
    return true;
}
