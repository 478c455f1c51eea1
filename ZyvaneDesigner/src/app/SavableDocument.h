#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "FileKind.h"
#include "ZySavable.h"

class FrameSwitchboard;
class ZyApplicationConfig;
class ZyPackage;
class ZyWorkspace;
class ZyvaneModel;
struct RecentFile;

// A model, a library or the workspace, seen by the commands that save and
// close them. The document names and saves itself through its save
// interface; what the program adds around it (the file kind, the question
// asked before closing, the recent list and the windows that show it) is
// fixed by the constructor of its kind.
class SavableDocument
{
public:
    explicit SavableDocument(ZyvaneModel* model);
    explicit SavableDocument(ZyPackage* library);
    explicit SavableDocument(ZyWorkspace* workspace);
    // The workspace's members in its order: models first, then libraries.
    static std::vector<SavableDocument> MembersOf(ZyWorkspace& workspace);

    FileKind::Kind Kind() const { return m_kind; }
    std::string Name() const { return m_pDocument->GetDocumentName(); }
    // UTF-8; empty for a document never saved.
    std::string FileName() const { return m_pDocument->GetDocumentFileName(); }
    void SetFileName(const std::string& path) const { m_pDocument->SetDocumentFileName(path); }
    bool IsModified() const { return m_pDocument->IsDocumentModified(); }
    // The document itself, to tell it from the other open ones.
    const ZySavable* Document() const { return m_pDocument; }
    // What its read skipped and a save leaves out (see ZySavable).
    const std::vector<ZyLoadReport::Entry>& DroppedAtRead() const { return m_pDocument->GetDroppedAtRead(); }
    void ForgetDroppedAtRead() const { m_pDocument->SetDroppedAtRead({}); }
    // "The model/library/workspace has been changed..."
    int ChangedQuestion() const { return m_changedQuestion; }
    // The title of that question: the question names no document, so with
    // several changed ones the title tells which one is meant.
    QString ChangedCaption() const;

    // Lets the open diagram windows store their graphs, then writes: 1, or
    // the core's failure (0, 5000, 5001 or 5002).
    int Write(FrameSwitchboard* switchboard) const;
    void AddRecentEntry(ZyApplicationConfig& config) const;
    // The recent entries of its file take the name it was saved under, where
    // they stand in the list.
    void RenameRecentEntries(ZyApplicationConfig& config) const;
    // Closes the diagram windows, then the property sheets, that show it.
    void CloseWindows(FrameSwitchboard* switchboard) const;
    // Before CloseWindows: its sheets with changes not applied ask about
    // them; false when the user keeps one open.
    bool SettleSheets(FrameSwitchboard* switchboard) const;

private:
    // What the switchboard does with the windows that show the document; the
    // workspace has no windows of its own.
    using WindowAction = std::function<void(FrameSwitchboard&)>;
    using SheetQuestion = std::function<bool(FrameSwitchboard&)>;
    using RecentAdder = int (ZyApplicationConfig::*)(const RecentFile&);

    SavableDocument(ZySavable* document, FileKind::Kind kind, int changedQuestion, RecentAdder addRecent,
                    WindowAction storeGraphs = {}, WindowAction closeWindows = {}, SheetQuestion settleSheets = {});

    ZySavable* m_pDocument;
    FileKind::Kind m_kind;
    int m_changedQuestion;
    RecentAdder m_addRecent;
    WindowAction m_storeGraphs;
    WindowAction m_closeWindows;
    SheetQuestion m_settleSheets;
};
