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
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(noLogo);
    parser.addOption(quitAfterStart);
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A model, library or workspace to open."));
    if (!parser.parse(normalised)) {
        m_strError = parser.errorText();
        return false;
    }
    if (parser.positionalArguments().size() > 1) {
        m_strError = QStringLiteral("Only one file can be opened at start.");
        return false;
    }
    m_bShowHelp = parser.isSet(help);
    m_bShowVersion = parser.isSet(version);
    m_bShowSplash = !parser.isSet(noLogo);
    m_bQuitAfterStart = parser.isSet(quitAfterStart);
    if (!parser.positionalArguments().isEmpty()) {
        m_nShellCommand = ShellCommand::FileOpen;
        m_strFileName = parser.positionalArguments().constFirst();
    }
    return true;
}

QString CommandLineInfo::UsageText()
{
    return QStringLiteral("Usage: Zyvane [--nologo] [FILE]\n"
                          "Starts Zyvane, the UML modelling tool.\n"
                          "\n"
                          "Options:\n"
                          "  --nologo       Start without the splash screen.\n"
                          "  -h, --help     Show this help and end.\n"
                          "  -v, --version  Show the version and end.\n"
                          "\n"
                          "Arguments:\n"
                          "  FILE           A model (.zvo), package library (.zvk) or workspace (.zvx) to open.\n");
}

QString CommandLineInfo::VersionText()
{
    return QStringLiteral("Zyvane " ZYVANE_VERSION_TEXT "\n");
}
