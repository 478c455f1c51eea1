/*
 * Checks typed paths, and works out which folder and file name a dialog should offer. The
 * validators return 1 or 0 and show their own message, so a caller need not add one. The proposals
 * build on one another: RecentFolder reads the configuration, NewDocumentFolder steers away from
 * the program's folder, and ExistingFolder climbs to something that exists. SetProgramFolder has
 * to run before the proposals, since an empty program folder switches that check off.
 */
#include "FileFolderHelpers.h"

#include <algorithm>
#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "IUiServices.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"

std::string FileFolderHelpers::GetDefaultDirectory()
{
    QString folder = QString::fromStdWString(ZyApplicationConfig::GetStandardDocumentDir());
    if (folder.isEmpty())
        folder = QDir::homePath();
    // FolderOf cuts at the last "/", so the trailing one makes it return this folder itself and
    // not its parent.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder.toStdString();
}

int FileFolderHelpers::IsDirectoryWritable(std::string folder)
{
    const QString dir = QString::fromStdString(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return 0;
    // The X's are replaced to form an unused name, so no existing file is touched; the probe is
    // removed when it goes out of scope.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("testXXXXXX")));
    probe.setAutoRemove(true);
    return probe.open() ? 1 : 0;
}

int FileFolderHelpers::EnsureDirectoryExists(const std::string& folder)
{
    const QString dir = QString::fromStdString(folder);
    if (!dir.isEmpty() && (QFileInfo(dir).isDir() || QDir().mkpath(dir)))
        return 1;
    m_services.ShowMessage(StringTable::kInvalidFilePath);
    return 0;
}

int FileFolderHelpers::ValidateFilePath(const std::string& path)
{
    // The text is checked first, so a refused path leaves no new folder behind.
    if (!ValidatePathText(path))
        return 0;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return 1;
    // The slash stays in: for "/a.txt" the folder is "/", where an empty one would be refused.
    return EnsureDirectoryExists(path.substr(0, slash + 1));
}

// The set of refused characters is built with an explicit length, because it contains a null
// character that would otherwise end it.
int FileFolderHelpers::ValidatePathText(const std::string& path)
{
    if (path.empty()) {
        m_services.ShowMessage(StringTable::kFileNameEmpty);
        return 0;
    }
    // "/" separates folders here; a backslash is refused so that no
    // Windows-style name lands in the files.
    if (path.find_first_of(std::string("*?&<>|\"\\\0", 10)) != std::string::npos) {
        m_services.ShowMessage(StringTable::kInvalidCharInFileName);
        return 0;
    }
    return 1;
}

int FileFolderHelpers::ValidateDocumentName(const std::string& name, int stringId)
{
    if (name.find('/') == std::string::npos)
        return 1;
    m_services.ShowText(StringTable::Text(stringId).arg(QString::fromStdString(name)),
                        StringTable::Text(StringTable::kAppTitle));
    return 0;
}

std::string FileFolderHelpers::BrowseForFolder()
{
    return m_services.ChooseFolder(StringTable::kSelectDirectory, QString::fromStdString(GetDefaultDirectory()))
        .toStdString();
}

std::string FileFolderHelpers::FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileFolderHelpers::RecentFolder(const ZyApplicationConfig& config)
{
    return FolderOf(config.m_strRecentPath.empty() ? GetDefaultDirectory() : config.m_strRecentPath);
}

namespace {

std::string& ProgramFolder()
{
    static std::string folder;
    return folder;
}

// The path with its links resolved where it exists, cleaned where not.
QString RealPath(const QString& path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

} // namespace

void FileFolderHelpers::SetProgramFolder(const std::string& folder)
{
    ProgramFolder() = folder;
}

std::string FileFolderHelpers::NewDocumentFolder(const ZyApplicationConfig& config)
{
    const std::string folder = RecentFolder(config);
    if (ProgramFolder().empty() || folder.empty())
        return folder;
    // Both sides are resolved, so a folder reached through a link still compares equal to the
    // program's folder.
    const QString program = RealPath(QString::fromStdString(ProgramFolder()));
    const QString recent = RealPath(QString::fromStdString(folder));
    // The added "/" keeps a neighbour apart: "/opt/app2" does not lie in "/opt/app".
    if (recent != program && !recent.startsWith(program + u'/'))
        return folder;
    return FolderOf(GetDefaultDirectory());
}

std::string FileFolderHelpers::ExistingFolder(const std::string& folder)
{
    if (QFileInfo(QString::fromStdString(folder)).isDir())
        return folder;
    QString existing = QDir::cleanPath(QString::fromStdString(folder));
    // With only "/a" existing, "/a/b/c" is cut to "/a/b" and then "/a". The minimum length of 1
    // turns "/x" into "/" and not into an empty string; a relative path skips the loop.
    while (existing.startsWith(u'/') && !QFileInfo(existing).isDir())
        existing = existing.size() > 1 ? existing.left(std::max<qsizetype>(existing.lastIndexOf(u'/'), 1)) : QString();
    return QFileInfo(existing).isDir() ? existing.toStdString() : QDir::homePath().toStdString();
}

// Works byte by byte: "a/b" becomes "a_b", ".." becomes "_.." and an empty name "_". Different
// names can end up the same, as "a?b" also gives "a_b".
std::string FileFolderHelpers::SafeFileName(const std::string& name)
{
    std::string safe = name;
    for (char& c : safe) {
        // Bytes of UTF-8 letters are 0x80 and above; as signed char they would be negative and
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || std::string_view("/\\*?&<>|\"").find(c) != std::string_view::npos)
            c = '_';
    }
    // "." and ".." name folders, not files.
    if (safe.empty() || safe.find_first_not_of('.') == std::string::npos)
        safe.insert(0, 1, '_');
    return safe;
}

std::string FileFolderHelpers::ProposedFilePath(const ZyApplicationConfig& config, const std::string& name,
                                                const std::string& extension)
{
    // ExistingFolder falls back to the home folder and so does not hand back an empty string,
    // which back() relies on. The extension is given without its dot.
    std::string folder = ExistingFolder(NewDocumentFolder(config));
    if (folder.back() != '/')
        folder += '/';
    return folder + SafeFileName(name) + '.' + extension;
}

std::wstring FileFolderHelpers::Wide(const std::string& path)
{
    return QString::fromStdString(path).toStdWString();
}

std::string FileFolderHelpers::ChooseSavePathInRecentFolder(IUiServices& services, ZyApplicationConfig& config,
                                                            const QString& filter, const QString& extension)
{
    const QString chosen =
        services.ChooseSaveFile(QString::fromStdString(ExistingFolder(NewDocumentFolder(config))), filter, extension,
                                IUiServices::ReplaceQuestion::ByCaller);
    if (chosen.isEmpty())
        return std::string();
    // RecentFolder reads this path, so the next dialog starts in the folder chosen here unless it
    // lies in the program's folder.
    config.m_strRecentPath = chosen.toStdString();
    return config.m_strRecentPath;
}
