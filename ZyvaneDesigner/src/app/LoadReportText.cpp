#include "LoadReportText.h"

#include "StringTable.h"
#include "ZyLoadReport.h"

QString LoadReportText::Listed(const QString& heading, const std::vector<QString>& lines)
{
    QString text = heading;
    for (std::size_t i = 0; i < lines.size() && i < kShownEntries; ++i)
        text += QStringLiteral("\n- ") + lines[i];
    if (lines.size() > kShownEntries)
        text += QStringLiteral("\n... and %1 more.").arg(lines.size() - kShownEntries);
    return text;
}

namespace {

std::vector<QString> EntryLines(const ZyLoadReport& report)
{
    std::vector<QString> lines;
    for (const ZyLoadReport::Entry& entry : report.GetEntries())
        lines.push_back(QString::fromStdString(entry.text));
    return lines;
}

} // namespace

QString LoadReportText::OfLoadReport(const ZyLoadReport& report, const std::string& path)
{
    const std::vector<QString> lines = EntryLines(report);
    return Listed(QStringLiteral("\"%1\" was opened, but not everything in it could be read:")
                      .arg(QString::fromStdString(path)),
                  lines);
}

QString LoadReportText::OfUsedLibrary(const ZyLoadReport& report, const std::string& path)
{
    return Listed(StringTable::Text(StringTable::kUsedLibraryReport).arg(QString::fromStdString(path)),
                  EntryLines(report));
}

QString LoadReportText::OfUnreadMembers(const std::vector<ZyWorkspace::UnreadMember>& unread, const std::string& path)
{
    std::vector<QString> lines;
    for (const ZyWorkspace::UnreadMember& member : unread) {
        QString line = QStringLiteral("%1 \"%2\" (%3): ")
                           .arg(member.library ? QStringLiteral("library") : QStringLiteral("model"),
                                QString::fromStdString(member.name), QString::fromStdWString(member.fileName));
        if (member.reason == ZyWorkspace::UnreadMember::Reason::NameTaken)
            line += QStringLiteral("a member of that name is already open");
        else if (!member.detail.empty())
            line += QString::fromStdString(member.detail);
        else
            line += QStringLiteral("the file could not be read");
        lines.push_back(line);
    }
    return Listed(QStringLiteral("The workspace \"%1\" was opened without these members:")
                      .arg(QString::fromStdString(path)),
                  lines);
}
