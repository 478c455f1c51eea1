#include "DocumentSaver.h"

#include <QString>

#include "FileFolderHelpers.h"
#include "FileKind.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "SavableDocument.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDocumentFile.h"

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string DocumentSaver::RecentFolder() const
{
    const std::string& recent = m_host.Config()->m_strRecentPath;
    return FolderOf(recent.empty() ? FileFolderHelpers::GetDefaultDirectory() : recent);
}

std::string DocumentSaver::ChoosePath(const SavableDocument& document, const std::string& folder, bool closing)
{
    const FileKind::Entry& kind = FileKind::Of(document.Kind());
    const QString chosen = m_host.Services().ChooseSaveFile(QString::fromStdString(folder),
                                                            QString::fromUtf8(closing ? kind.closingFilter : kind.filter),
                                                            QString::fromUtf8(kind.extension));
    if (chosen.isEmpty())
        return std::string();
    const std::string path = chosen.toStdString();
    m_host.Config()->m_strRecentPath = path;
    document.SetFileName(path);
    return path;
}

DocumentSaver::Outcome DocumentSaver::Save(const SavableDocument& document, Recent recent, bool closing)
{
    const std::string fileName = document.FileName();
    std::string folder;
    if (fileName.empty())
        folder = RecentFolder();
    else if (!FileFolderHelpers::IsDirectoryWritable(FolderOf(fileName)))
        folder = FileFolderHelpers::GetDefaultDirectory();
    else
        return Write(document, recent == Recent::Always);
    if (ChoosePath(document, folder, closing).empty())
        return Outcome::Cancelled;
    return Write(document, recent != Recent::Never);
}

DocumentSaver::Outcome DocumentSaver::SaveAs(const SavableDocument& document)
{
    if (ChoosePath(document, RecentFolder(), false).empty())
        return Outcome::Cancelled;
    return Write(document, true);
}

DocumentSaver::Outcome DocumentSaver::Write(const SavableDocument& document, bool addRecent)
{
    const int result = document.Write(m_host.Switchboard());
    if (result == 1) {
        // Only a file that was written may be listed: the recent list must
        // not lead to a file that does not hold the work.
        if (addRecent)
            document.AddRecentEntry(*m_host.Config());
        return Outcome::Saved;
    }
    // The document keeps its changes.
    ReportWriteFailure(m_host.Services(), result, QString::fromStdString(document.FileName()));
    return Outcome::Failed;
}

void DocumentSaver::ReportWriteFailure(IUiServices& services, int result, const QString& path)
{
    if (result == 1 || result == ZyDocumentFile::kSaveFailedNoAuthority)
        return;
    services.ShowText(QStringLiteral("\"%1\" could not be written. Nothing was saved: the changes are still open, and "
                                     "the file on disk is as it was.")
                          .arg(path),
                      StringTable::Text(StringTable::kAppTitle));
}
