#pragma once

#include <string>

#include "DocumentSaver.h"
#include "FileKind.h"

class CZyWorkspaceDoc;
class IWorkspaceHost;
class SavableDocument;
class ZyDiagram;
class ZyPackage;
class ZyvaneModel;

// The workspace document's file commands: open, save, save as and close for
// the workspace, models and libraries, Save All and New Model; and the
// offer to save everything changed before the workspace goes.
//
// Every question about unsaved changes is Save / Discard / Cancel. Cancel,
// a cancelled save dialog or a failed write stops the close (or the open
// that needed it): unsaved work is never dropped without the user saying so.
class WorkspaceFileCommands
{
public:
    WorkspaceFileCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host);

    void OnOpenWorkspace();
    void OnSaveWorkspace();
    void OnSaveWorkspaceAs();
    void OnCloseWorkspace();
    void OnSaveAll();
    // Ctrl+S: the model or library the diagram belongs to, or everything
    // when no diagram is given.
    void OnSaveDocumentOf(ZyDiagram* diagram);
    void OnNewModel();
    void OnOpenModel();
    void OnSaveModel();
    void OnSaveModelAs();
    void OnCloseModel();
    void OnOpenLibrary();
    void OnSaveLibrary();
    void OnSaveLibraryAs();
    void OnCloseLibrary();

    // Asks about every changed model, then every changed library, in the
    // workspace's order, then about the changed workspace, and saves what the
    // user wants saved; then closes the windows and sheets of every member.
    // False, with no window closed, when the user cancels or a save fails.
    // The caller replaces the workspace.
    bool SaveAndCloseWorkspace();

    DocumentSaver& Saver() { return m_saver; }

private:
    // Save / Discard / Cancel about a changed document; true when it may close.
    bool OfferToSave(const SavableDocument& document, DocumentSaver::Recent recent, bool closing);
    void Open(FileKind::Kind kind, int (IWorkspaceHost::*reader)(std::string));
    // Close Model and Close Library: `model` or `library` is the one closed,
    // whatever the tree chooses while its windows close.
    void CloseModel(ZyvaneModel* model);
    void CloseLibrary(ZyPackage* library);
    // Offers to save the changed document, then closes its diagram windows
    // and sheets; false when the user cancels or the save fails.
    bool TakeDownWindowsOf(const SavableDocument& document);

    CZyWorkspaceDoc& m_document;
    IWorkspaceHost& m_host;
    DocumentSaver m_saver;
};
