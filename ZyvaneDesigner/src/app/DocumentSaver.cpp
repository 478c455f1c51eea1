#include "DocumentSaver.h"

#include <QFileInfo>
#include <QString>

#include "BusyStep.h"
#include "CZyWorkspaceDoc.h"
#include "FileFolderHelpers.h"
#include "FileKind.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "LinkRefresh.h"
#include "LoadReportText.h"
#include "SavableDocument.h"
#include "SaveTargetGuard.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDocumentFile.h"
#include "ZyFileStamp.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"

int DocumentSaver::SavingText(FileKind::Kind kind)
{
    switch (kind) {
    case FileKind::Kind::Model:
        return StringTable::kSavingModel;
    case FileKind::Kind::Library:
        return StringTable::kSavingLibrary;
    case FileKind::Kind::Workspace:
        break;
    }
    return StringTable::kSavingWorkspace;
}

std::string DocumentSaver::NewDocumentFolder() const
{
    return FileFolderHelpers::NewDocumentFolder(*m_host.Config());
}

std::string DocumentSaver::RecentFolder() const
{
    return FileFolderHelpers::RecentFolder(*m_host.Config());
}

std::string DocumentSaver::ChoosePath(const SavableDocument& document, const std::string& folder, bool closing)
{
    const FileKind::Entry& kind = FileKind::Of(document.Kind());
    // The dialog does not ask whether to replace a file: the file of an open
    // document is refused before any such question.
    std::string start = FileFolderHelpers::ExistingFolder(folder);
    // A workspace never saved is offered under its own name, as a diagram is
    // when saved as a picture; whether asked at closing or by Save As.
    if (document.Kind() == FileKind::Kind::Workspace) {
        if (start.back() != '/')
            start += '/';
        start += FileFolderHelpers::SafeFileName(document.Name()) + '.' + kind.extension;
    }
    const QString chosen = m_host.Services().ChooseSaveFile(
        QString::fromStdString(start), QString::fromUtf8(closing ? kind.closingFilter : kind.filter), QString::fromUtf8(kind.extension),
        IUiServices::ReplaceQuestion::ByCaller);
    if (chosen.isEmpty())
        return std::string();
    const std::string path = chosen.toStdString();
    m_host.Config()->m_strRecentPath = path;
    return path;
}

DocumentSaver::Outcome DocumentSaver::Save(const SavableDocument& document, Recent recent, bool closing)
{
    const std::string fileName = document.FileName();
    std::string folder;
    if (fileName.empty())
        folder = NewDocumentFolder();
    else if (!FileFolderHelpers::IsDirectoryWritable(FileFolderHelpers::FolderOf(fileName))) {
        // The save dialog that follows would otherwise leave the user to
        // guess why the file was not simply saved.
        TellFolderRefused(m_host.Services(), fileName);
        folder = FileFolderHelpers::GetDefaultDirectory();
    } else
        return Write(document, fileName, recent == Recent::Always, closing, nullptr);
    return WriteChosen(document, ChoosePath(document, folder, closing), true);
}

DocumentSaver::Outcome DocumentSaver::SaveAs(const SavableDocument& document)
{
    return WriteChosen(document, ChoosePath(document, NewDocumentFolder(), false), true);
}

bool DocumentSaver::FolderRefuses(IUiServices& services, const std::string& path)
{
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (FileFolderHelpers::IsDirectoryWritable(folder.toStdString()))
        return false;
    const QString text = QFileInfo::exists(folder)
                             ? QStringLiteral("\"%1\"\n%2").arg(folder, StringTable::Text(StringTable::kNoAuthorityToWrite))
                             : StringTable::Text(StringTable::kFolderDoesNotExist).arg(folder);
    services.ShowText(text, StringTable::Text(StringTable::kAppTitle));
    return true;
}

DocumentSaver::Outcome DocumentSaver::WriteChosen(const SavableDocument& document, const std::string& path,
                                                  bool addRecent)
{
    if (path.empty())
        return Outcome::Cancelled;
    // A chosen folder is refused before the document is touched, and told
    // here because only here the folder is known. A document saved in place
    // had its own folder checked before.
    if (FolderRefuses(m_host.Services(), path))
        return Outcome::Failed;
    return Write(document, path, addRecent, false, SaveTargetGuard::DialogQuestion(m_host.Services(), path));
}

void DocumentSaver::TellFolderRefused(IUiServices& services, const std::string& path)
{
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    const int text = QFileInfo::exists(folder) ? StringTable::kFolderNotWritableChooseAnother
                                               : StringTable::kFolderGoneChooseAnother;
    services.ShowWarningText(StringTable::Text(text).arg(folder), StringTable::Text(StringTable::kAppTitle));
}

DocumentSaver::Outcome DocumentSaver::Write(const SavableDocument& document, const std::string& path, bool addRecent,
                                            bool closing, const SaveTargetGuard::ReplaceQuestion& askReplace)
{
    const std::string previous = document.FileName();
    if (!SaveTargetGuard::Allows(m_host.Services(), m_document, path, document.Document(), askReplace))
        return Outcome::Failed;
    // Another copy of the program (or any other writer) saved the file since
    // it was read or saved here: replacing it unasked would lose that work.
    if (path == previous && ZyFileStamp::ChangedSinceRemembered(path)) {
        switch (m_host.Services().AskOverwriteSaveAsCancel(
            StringTable::Text(StringTable::kChangedOnDisk).arg(QString::fromStdString(path)),
            document.ChangedCaption())) {
        case IUiServices::ChangedFileAnswer::Overwrite:
            break;
        case IUiServices::ChangedFileAnswer::SaveAs:
            return WriteChosen(document, ChoosePath(document, NewDocumentFolder(), closing), true);
        case IUiServices::ChangedFileAnswer::Cancel:
            return Outcome::Cancelled;
        }
    }
    if (!AgreesToDropUnreadParts(document, path))
        return Outcome::Cancelled;
    if (path != previous)
        document.SetFileName(path);
    int result = 0;
    {
        const BusyStep step(m_host, SavingText(document.Kind()));
        result = document.Write(m_host.Switchboard());
    }
    if (result == 1) {
        // Only a file that was written may be listed: the recent list must
        // not lead to a file that does not hold the work.
        // A file saved in place keeps its place in the recent list, under the
        // name it now holds.
        // The file written holds no more than this version read.
        document.ForgetDroppedAtRead();
        document.RenameRecentEntries(*m_host.Config());
        if (addRecent)
            document.AddRecentEntry(*m_host.Config());
        // The workspace's file lists its members by file: until it is saved
        // again, reopening it would bring back the old file's content.
        ZyWorkspace& workspace = *m_document.m_pWorkspace;
        if (path != previous && document.Kind() != FileKind::Kind::Workspace &&
            !workspace.GetDocumentFileName().empty())
            workspace.SetModifyFlag(true);
        // The models that link the library show it as written, not as it
        // was read when they were opened.
        if (document.Kind() == FileKind::Kind::Library)
            LinkRefresh(m_host, m_document).LibraryWritten(path, dynamic_cast<const ZyPackage*>(document.Document()));
        m_host.DocumentFilesChanged();
        return Outcome::Saved;
    }
    // The document keeps its changes and its file: the workspace and the
    // next start must not look for it where nothing was written.
    if (path != previous)
        document.SetFileName(previous);
    ReportWriteFailure(m_host.Services(), result, QString::fromStdString(path));
    return Outcome::Failed;
}

bool DocumentSaver::AgreesToDropUnreadParts(const SavableDocument& document, const std::string& path)
{
    const std::vector<ZyLoadReport::Entry>& dropped = document.DroppedAtRead();
    if (dropped.empty())
        return true;
    QString details = QString::fromStdString(path);
    for (std::size_t i = 0; i < dropped.size() && i < kListedParts; ++i)
        details += QStringLiteral("\n- ") + LoadReportText::Line(dropped[i]);
    if (dropped.size() > kListedParts)
        details += u'\n' + StringTable::Text(StringTable::kAndMoreRelations).arg(dropped.size() - kListedParts);
    // What goes cannot be had back: asked as a warning, Cancel the default.
    return m_host.Services().AskIrreversible(StringTable::kSaveDropsUnreadParts, details) == IUiServices::Answer::Ok;
}

void DocumentSaver::ReportWriteFailure(IUiServices& services, int result, const QString& path)
{
    if (result == 1 || result == ZyDocumentFile::kSaveFailedNoAuthority)
        return;
    const QString caption = StringTable::Text(StringTable::kAppTitle);
    if (result == ZyDocumentFile::kSaveFailedReadOnly) {
        services.ShowWarningText(StringTable::Text(StringTable::kFileIsReadOnly).arg(path), caption);
        return;
    }
    // The system's reason tells a full disk from a vanished folder or a
    // broken medium, and what to do about it.
    const std::string& reason = ZyDocumentFile::LastWriteError();
    const std::size_t because = reason.rfind(": ");
    if (result == ZyDocumentFile::kSaveFailedIO && because != std::string::npos)
        services.ShowWarningText(StringTable::Text(StringTable::kWriteFailedBecause)
                                     .arg(path, QString::fromStdString(reason.substr(because + 2))),
                                 caption);
    else
        services.ShowWarningText(StringTable::Text(StringTable::kWriteFailed).arg(path), caption);
}
