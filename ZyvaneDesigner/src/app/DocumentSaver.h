#pragma once

#include <string>

#include <QString>

#include "FileKind.h"
#include "SaveTargetGuard.h"

class CZyWorkspaceDoc;
class IUiServices;
class IWorkspaceHost;
class SavableDocument;

// The road to a save shared by every file command: which file name, which
// folder test, which dialog in which folder, which recent entry, and what
// the user is told when the write fails.
class DocumentSaver
{
public:
    enum class Outcome { Saved, Cancelled, Failed };
    // When a save adds the document to its recent list: only when the path
    // came from a dialog, or after every successful write.
    enum class Recent { AfterDialog, Always };

    DocumentSaver(IWorkspaceHost& host, CZyWorkspaceDoc& document) : m_host(host), m_document(document) {}

    // The folder of RecentPath, else of the documents folder; empty when the
    // text has no "/".
    std::string RecentFolder() const;
    // Where a new document or a Save As starts: never the program's own folder.
    std::string NewDocumentFolder() const;

    // Saves in place when the document has a file name in a writable folder;
    // else asks for a path, in the new-document folder for a document never
    // saved and in the documents folder for one whose folder is gone or
    // cannot be written, after saying so. `closing` offers the model files
    // under the name the close questions use.
    Outcome Save(const SavableDocument& document, Recent recent, bool closing = false);
    // Always asks for a path, in the new-document folder.
    Outcome SaveAs(const SavableDocument& document);

    // Tells the user about a failed write of `path`, with the warning icon:
    // the core has already told them when the folder cannot be written; a
    // read-only file is named as such, every other failure with the system's
    // reason when there is one. Nothing for a successful result (1).
    static void ReportWriteFailure(IUiServices& services, int result, const QString& path);
    // The status bar's text while a document of that kind is written.
    static int SavingText(FileKind::Kind kind);

private:
    // The chosen path, taken as RecentPath; empty when the user cancels.
    std::string ChoosePath(const SavableDocument& document, const std::string& folder, bool closing);
    // True after telling the user, with the folder's name, that the folder
    // of `path` does not exist or cannot take a new file.
    static bool FolderRefuses(IUiServices& services, const std::string& path);
    // Tells the user, with the folder's name, that the folder of `path` is
    // gone or cannot be written, before another place is asked for.
    static void TellFolderRefused(IUiServices& services, const std::string& path);
    // Writes the document to a chosen `path` once its folder can take the
    // file; Cancelled for an empty path (the user cancelled the choice).
    Outcome WriteChosen(const SavableDocument& document, const std::string& path, bool addRecent);
    // Writes the document to `path`, which becomes its file name only when
    // the write succeeds. The file of another open document is refused, one
    // another copy holds (its own file too) is replaced only when the user
    // says so, any other existing file after `askReplace` (none for a
    // document saved in place). Its own file, changed on disk since it was
    // read or saved here, is overwritten only when the user says so; Save As
    // instead offers the save dialog, as for `closing`. A member saved under
    // a new name marks the workspace changed, since the workspace's file
    // names the old one.
    Outcome Write(const SavableDocument& document, const std::string& path, bool addRecent, bool closing,
                  const SaveTargetGuard::ReplaceQuestion& askReplace);
    // True when the file the document was read from held nothing its read
    // skipped, or the user agrees to a save without those parts.
    bool AgreesToDropUnreadParts(const SavableDocument& document, const std::string& path);
    static constexpr std::size_t kListedParts = 20;

    IWorkspaceHost& m_host;
    CZyWorkspaceDoc& m_document;
};
