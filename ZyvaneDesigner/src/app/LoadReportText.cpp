/*
 * Turns the results of opening or using a file into the text of a message box. Each public Of...
 * method makes one line per entry and hands the lines to Listed, which puts them under a heading
 * naming the file and limits their number. Fixed wording comes from the string table, while the
 * load report's own patterns are translated through Qt's catalog.
 */
#include "LoadReportText.h"

#include <QCoreApplication>

#include "StringTable.h"
#include "ZyLanguageExports.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"

// With 23 lines the first 20 are written out and the closing line counts the other 3; with exactly
// 20 there is no closing line. With no lines the heading stands alone, so callers test for an
// empty report beforehand.
QString LoadReportText::Listed(const QString& heading, const std::vector<QString>& lines)
{
    QString text = heading;
    for (std::size_t i = 0; i < lines.size() && i < kShownEntries; ++i)
        text += QStringLiteral("\n- ") + lines[i];
    if (lines.size() > kShownEntries)
        text += u'\n' + StringTable::Text(StringTable::kAndMoreRelations).arg(lines.size() - kShownEntries);
    return text;
}

namespace {

// The interface language's form of an English pattern; the pattern itself
// where the catalog has none.
std::string Shown(const std::string& pattern)
{
    return QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, pattern.c_str()).toStdString();
}

std::vector<QString> EntryLines(const ZyLoadReport& report)
{
    std::vector<QString> lines;
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        lines.push_back(LoadReportText::Line(entry));
    return lines;
}

} // namespace

// The pattern is translated before the entry's values are put in, since the catalog knows the bare
// pattern and not the finished sentence. The wording that names the package is passed along as a
// second translated pattern.
QString LoadReportText::Line(const ZyLoadReport::Entry& entry)
{
    return QString::fromStdString(
        ZyLoadReport::Compose(entry, Shown(entry.pattern), Shown(ZyLoadReportPatterns::kInPackage)));
}

QString LoadReportText::OfLoadReport(const ZyLoadReport& report, const std::string& path)
{
    const std::vector<QString> lines = EntryLines(report);
    return Listed(StringTable::Text(StringTable::kOpenedWithLoadReport).arg(QString::fromStdString(path)), lines);
}

QString LoadReportText::OfUsedLibrary(const ZyLoadReport& report, const std::string& path)
{
    return Listed(StringTable::Text(StringTable::kUsedLibraryReport).arg(QString::fromStdString(path)),
                  EntryLines(report));
}

QString LoadReportText::UnreadMemberLine(const ZyWorkspace::UnreadMember& member)
{
    // A taken name decides first, whatever detail there is; otherwise the detail recorded with the
    // member is shown as it stands, and the general text for an unreadable file serves when there
    // is none.
    QString reason;
    if (member.reason == ZyWorkspace::UnreadMember::Reason::NameTaken)
        reason = StringTable::Text(StringTable::kUnreadMemberNameTaken);
    else if (!member.detail.empty())
        reason = QString::fromStdString(member.detail);
    else
        reason = StringTable::Text(StringTable::kUnreadMemberFileUnreadable);
    const QString kind =
        StringTable::Text(member.library ? StringTable::kUnreadMemberLibrary : StringTable::kUnreadMemberModel);
    // All four values go in through one call to arg, so a percent sign followed by a digit in a
    // name or path is not taken for a placeholder, as it could be with chained calls.
    return StringTable::Text(StringTable::kUnreadMemberLine)
        .arg(kind, QString::fromStdString(member.name), QString::fromStdWString(member.fileName), reason);
}

QString LoadReportText::OfUnreadMembers(const std::vector<ZyWorkspace::UnreadMember>& unread, const std::string& path)
{
    std::vector<QString> lines;
    for (const ZyWorkspace::UnreadMember& member : unread)
        lines.push_back(UnreadMemberLine(member));
    return Listed(StringTable::Text(StringTable::kWorkspaceOpenedWithout).arg(QString::fromStdString(path)), lines);
}

QString LoadReportText::OfMovedMembers(const std::vector<ZyWorkspace::MovedMember>& moved, const std::string& path)
{
    std::vector<QString> lines;
    // The place where the member was found comes before the place stored in the workspace file;
    // the text in the string table has to number its placeholders in that order.
    for (const ZyWorkspace::MovedMember& member : moved)
        lines.push_back(StringTable::Text(StringTable::kMemberFoundElsewhereLine)
                            .arg(StringTable::Text(member.library ? StringTable::kUnreadMemberLibrary
                                                                  : StringTable::kUnreadMemberModel),
                                 QString::fromStdString(member.name), QString::fromStdWString(member.found),
                                 QString::fromStdWString(member.stored)));
    return Listed(StringTable::Text(StringTable::kMembersFoundElsewhere).arg(QString::fromStdString(path)), lines);
}
