/*
 * Gives a model, a library and the workspace one way to be saved and closed. Each public
 * constructor binds what differs (the question, the recent list's method, the switchboard calls),
 * so that the methods need not ask for the kind again, except to pick a recent queue. The bound
 * calls hold the plain document pointer, so an object of this class must not be used once its
 * document is deleted.
 */
#include "SavableDocument.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <QString>

#include "FileFolderHelpers.h"
#include "FrameSwitchboard.h"
#include "RecentFile.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// The switchboard's calls, in this order, about `document`.
template <class Document>
std::function<void(FrameSwitchboard&)> Calls(Document* document,
                                              std::initializer_list<int (FrameSwitchboard::*)(Document*)> calls)
{
    // Copied into a vector because an initializer_list does not own its elements: they end with
    // the constructor call, while this closure runs later.
    return [document, calls = std::vector(calls)](FrameSwitchboard& switchboard) {
        for (const auto call : calls)
            (switchboard.*call)(document);
    };
}

} // namespace

SavableDocument::SavableDocument(ZyvaneModel* model)
    : SavableDocument(model, FileKind::Kind::Model, StringTable::kModelChanged, &ZyApplicationConfig::AddRecentModel,
                      Calls(model, {&FrameSwitchboard::SaveGraphsOfModel}),
                      Calls(model, {&FrameSwitchboard::CloseDiagramsOfModel, &FrameSwitchboard::ClosePropertiesOfModel}),
                      [model](FrameSwitchboard& switchboard) { return switchboard.SettleSheetsOfModel(model); })
{
}

SavableDocument::SavableDocument(ZyPackage* library)
    : SavableDocument(library, FileKind::Kind::Library, StringTable::kLibraryChanged,
                      &ZyApplicationConfig::AddRecentLibrary, Calls(library, {&FrameSwitchboard::SaveGraphsOfLibrary}),
                      Calls(library, {&FrameSwitchboard::CloseDiagramsOfLibrary,
                                      &FrameSwitchboard::ClosePropertiesOfLibrary}),
                      [library](FrameSwitchboard& switchboard) { return switchboard.SettleSheetsOfLibrary(library); })
{
}

// The three window calls stay empty: Write goes straight to the save, CloseWindows does nothing
// and SettleSheets answers true.
SavableDocument::SavableDocument(ZyWorkspace* workspace)
    : SavableDocument(workspace, FileKind::Kind::Workspace, StringTable::kWorkspaceChanged,
                      &ZyApplicationConfig::AddRecentWorkspace)
{
}

std::vector<SavableDocument> SavableDocument::MembersOf(ZyWorkspace& workspace)
{
    std::vector<SavableDocument> members;
    // The lambdas capture nothing and reach the vector through the data pointer, so the type in
    // the cast must be exactly that of `members`.
    workspace.TraverseModel(
        [](ZyvaneModel* model, void* list) { static_cast<std::vector<SavableDocument>*>(list)->emplace_back(model); },
        &members);
    workspace.TraverseLibrary(
        [](ZyPackage* library, void* list) { static_cast<std::vector<SavableDocument>*>(list)->emplace_back(library); },
        &members);
    return members;
}

SavableDocument::SavableDocument(ZySavable* document, FileKind::Kind kind, int changedQuestion, RecentAdder addRecent,
                                 WindowAction storeGraphs, WindowAction closeWindows, SheetQuestion settleSheets)
    : m_pDocument(document), m_kind(kind), m_changedQuestion(changedQuestion), m_addRecent(addRecent),
      m_storeGraphs(std::move(storeGraphs)), m_closeWindows(std::move(closeWindows)),
      m_settleSheets(std::move(settleSheets))
{
}

int SavableDocument::Write(FrameSwitchboard* switchboard) const
{
    // The graphs have to be stored before SaveDocument runs, or the file would miss what the open
    // windows still hold. Without a switchboard the document is written as it stands.
    if (switchboard && m_storeGraphs)
        m_storeGraphs(*switchboard);
    return m_pDocument->SaveDocument();
}

QString SavableDocument::ChangedCaption() const
{
    const QString title = StringTable::Text(StringTable::kAppTitle);
    const std::string name = Name();
    // Both places are filled in one pass, so a document name that itself holds "%2" is not
    // replaced.
    return name.empty() ? title : QStringLiteral("%1 - %2").arg(QString::fromStdString(name), title);
}

void SavableDocument::AddRecentEntry(ZyApplicationConfig& config) const
{
    (config.*m_addRecent)(RecentFile{Name(), FileFolderHelpers::Wide(FileName())});
}

void SavableDocument::RenameRecentEntries(ZyApplicationConfig& config) const
{
    // Taken by reference: a copy would take the new names and leave the configuration's own queue
    // as it was.
    ZyApplicationConfig::RecentFileQueue& queue = m_kind == FileKind::Kind::Model     ? config.m_queRecentModel
                                                  : m_kind == FileKind::Kind::Library ? config.m_queRecentLibrary
                                                                                      : config.m_queRecentWorkspace;
    const std::wstring path = FileFolderHelpers::Wide(FileName());
    // The paths are compared as exact text, and the loop does not stop at the first match, so
    // several entries of one path are all renamed.
    for (RecentFile& entry : queue)
        if (entry.m_wszFilePath == path)
            entry.m_strName = Name();
}

void SavableDocument::CloseWindows(FrameSwitchboard* switchboard) const
{
    if (switchboard && m_closeWindows)
        m_closeWindows(*switchboard);
}

bool SavableDocument::SettleSheets(FrameSwitchboard* switchboard) const
{
    // Having nobody to ask counts as settled, so that a close can go on without a frame.
    return !switchboard || !m_settleSheets || m_settleSheets(*switchboard);
}
