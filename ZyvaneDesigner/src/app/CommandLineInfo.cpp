/*
 * Reads a start's arguments into the fields of CommandLineInfo, with QCommandLineParser doing the
 * splitting. Parse rewrites the older switch, lets the parser run, counts the files and only then
 * sets the public fields, so a refused command line changes nothing but the error text.
 * FirstUnknownOption serves the error path alone: it searches the same rewritten list for the word
 * to quote. The usage and version texts are static and need no earlier Parse.
 */
#include "CommandLineInfo.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// The first argument that is none of the options, as the user typed it
// (the parser names an unknown option without its dashes, and a single-dash
// word by its letters); empty when there is none.
QString FirstUnknownOption(const QStringList& arguments, const QCommandLineParser& parser,
                           const QList<QCommandLineOption>& options)
{
    QStringList longNames;
    QStringList shortNames;
    for (const QCommandLineOption& option : options)
        for (const QString& name : option.names())
            (name.size() == 1 ? shortNames : longNames).append(name);
    // Starts at 1 because entry 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // An empty argument or a lone "-" is no option, and the parser takes it as a positional
        // argument.
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        if (argument.startsWith(QLatin1String("--"))) {
            // Only the part before "=" is compared: "--nologo=1" counts as known here, while
            // "--colour=1" is returned whole.
            if (!longNames.contains(argument.mid(2).section(u'=', 0, 0)))
                return argument;
        } else if (std::any_of(argument.begin() + 1, argument.end(),
                               [&shortNames](QChar letter) { return !shortNames.contains(QString(letter)); })) {
            // A single-dash word is a bundle of one-letter options, so one unknown letter condemns
            // it: "-hv" passes, "-hx" is returned as "-hx".
            return argument;
        }
    }
    return parser.unknownOptionNames().isEmpty() ? QString() : parser.unknownOptionNames().constFirst();
}

} // namespace

bool CommandLineInfo::Parse(const QStringList& arguments)
{
    // The parser knows only dashes, so an unconverted "/nologo" would count as the file to open.
    // Case is ignored for this spelling only.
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
        // Parsing also fails for known options, as when a flag is given a value. No unknown name
        // exists then, and the parser's own message is used.
        const QString unknown = parser.unknownOptionNames().isEmpty()
                                    ? QString()
                                    : FirstUnknownOption(normalised, parser, {noLogo, quitAfterStart, help, version});
        m_strError = unknown.isEmpty() ? parser.errorText() : QStringLiteral("Unknown option '%1'.").arg(unknown);
        return false;
    }
    // An empty argument (a launcher's unset "%f", a quoted empty variable)
    // names no file: read as one it would be the working folder, and move
    // where the next new file is proposed.
    QStringList files = parser.positionalArguments();
    files.removeAll(QString());
    // This comes before the help flag is read, so "--help a.zvo b.zvo" is refused too.
    if (files.size() > 1) {
        m_strError = QStringLiteral("Only one file can be opened at start.");
        return false;
    }
    m_bShowHelp = parser.isSet(help);
    m_bShowVersion = parser.isSet(version);
    m_bShowSplash = !parser.isSet(noLogo);
    m_bQuitAfterStart = parser.isSet(quitAfterStart);
    // Without a file the command stays FileNew and the name empty.
    if (!files.isEmpty()) {
        m_nShellCommand = ShellCommand::FileOpen;
        m_strFileName = files.constFirst();
    }
    return true;
}

QString CommandLineInfo::UsageText()
{
    // Written by hand, not built from the parser's options: an option added in Parse must be added
    // here as well.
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
