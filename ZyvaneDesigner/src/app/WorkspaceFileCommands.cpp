#include "WorkspaceFileCommands.h"

#include <vector>

#include <QString>

#include "CZyWorkspaceDoc.h"
#include "FrameSwitchboard.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "SavableDocument.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

WorkspaceFileCommands::WorkspaceFileCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host)
    : m_document(document), m_host(host), m_saver(host, document)
{
}

bool WorkspaceFileCommands::OfferToSave(const SavableDocument& document, DocumentSaver::Recent recent, bool closing)
{
    switch (m_host.Services().AskSaveDiscardCancel(document.ChangedQuestion(), document.ChangedCaption(),
                                                   QString::fromStdString(document.Name()))) {
    case IUiServices::Answer::Save:
    case IUiServices::Answer::Ok:
        return m_saver.Save(document, recent, closing) == DocumentSaver::Outcome::Saved;
    case IUiServices::Answer::Discard:
        return true;
    case IUiServices::Answer::Cancel:
        break;
    }
    return false;
}

bool WorkspaceFileCommands::SaveAndCloseWorkspace()
{
    // Exit and opening another workspace come here without a command.
    FrameSwitchboard* switchboard = m_host.Switchboard();
    if (switchboard)
        switchboard->TakeEditsInProgress();
    ZyWorkspace& workspace = *m_document.m_pWorkspace;
    const std::vector<SavableDocument> members = SavableDocument::MembersOf(workspace);
    // A file named in the save dialog here is listed as after Save As: the
    // user finds it under File > Recent File like any file saved by name.
    for (const SavableDocument& member : members)
        if (!member.SettleSheets(switchboard) ||
            (member.IsModified() && !OfferToSave(member, DocumentSaver::Recent::AfterDialog, true)))
            return false;
    // A workspace without members has nothing to lose; one holding only
    // libraries does, so it is asked about too.
    const SavableDocument self(&workspace);
    if (!members.empty() && self.IsModified() && !OfferToSave(self, DocumentSaver::Recent::AfterDialog, true))
        return false;
    for (const SavableDocument& member : members)
        member.CloseWindows(m_host.Switchboard());
    return true;
}

void WorkspaceFileCommands::Open(FileKind::Kind kind, int (IWorkspaceHost::*reader)(std::string))
{
    const QString chosen = m_host.Services().ChooseOpenFile(QString::fromStdString(m_saver.RecentFolder()),
                                                            QString::fromUtf8(FileKind::Of(kind).filter));
    if (chosen.isEmpty())
        return;
    const std::string path = chosen.toStdString();
    if (!(m_host.*reader)(path))
        m_host.OpenFileByPath(path);
}

void WorkspaceFileCommands::OnOpenWorkspace()
{
    Open(FileKind::Kind::Workspace, &IWorkspaceHost::OpenWorkspaceFile);
}

void WorkspaceFileCommands::OnOpenModel()
{
    Open(FileKind::Kind::Model, &IWorkspaceHost::OpenModelFile);
}

void WorkspaceFileCommands::OnOpenLibrary()
{
    Open(FileKind::Kind::Library, &IWorkspaceHost::OpenLibraryFile);
}

void WorkspaceFileCommands::OnSaveWorkspace()
{
    const SavableDocument workspace(m_document.m_pWorkspace);
    if (workspace.IsModified())
        m_saver.Save(workspace, DocumentSaver::Recent::AfterDialog);
}

void WorkspaceFileCommands::OnSaveWorkspaceAs()
{
    m_saver.SaveAs(SavableDocument(m_document.m_pWorkspace));
}

void WorkspaceFileCommands::OnCloseWorkspace()
{
    if (SaveAndCloseWorkspace())
        m_document.ReplaceWorkspace(nullptr);
}

void WorkspaceFileCommands::OnSaveAll()
{
    // A cancelled dialog or a failed write skips that document only.
    for (const SavableDocument& member : SavableDocument::MembersOf(*m_document.m_pWorkspace))
        if (member.IsModified())
            m_saver.Save(member, DocumentSaver::Recent::Always);
    const SavableDocument workspace(m_document.m_pWorkspace);
    if (workspace.IsModified())
        m_saver.Save(workspace, DocumentSaver::Recent::Always);
}

void WorkspaceFileCommands::OnSaveDocumentOf(ZyDiagram* diagram)
{
    ZyPackage* package = diagram ? diagram->GetParentPkg() : nullptr;
    if (ZyvaneModel* model = package ? package->GetModel() : nullptr) {
        m_saver.Save(SavableDocument(model), DocumentSaver::Recent::AfterDialog);
        return;
    }
    if (ZyPackage* library = package ? package->GetTopPackage() : nullptr; library && library->IsPackageLibrary()) {
        m_saver.Save(SavableDocument(library), DocumentSaver::Recent::AfterDialog);
        return;
    }
    OnSaveAll();
}

void WorkspaceFileCommands::OnNewModel()
{
    m_host.ShowStartSheet(0);
}

void WorkspaceFileCommands::OnSaveModel()
{
    if (ZyvaneModel* model = m_document.TakeCurrent().model)
        m_saver.Save(SavableDocument(model), DocumentSaver::Recent::AfterDialog);
}

void WorkspaceFileCommands::OnSaveModelAs()
{
    if (ZyvaneModel* model = m_document.TakeCurrent().model)
        m_saver.SaveAs(SavableDocument(model));
}

void WorkspaceFileCommands::OnSaveLibrary()
{
    if (ZyPackage* library = m_document.TakeCurrent().library)
        m_saver.Save(SavableDocument(library), DocumentSaver::Recent::AfterDialog);
}

void WorkspaceFileCommands::OnSaveLibraryAs()
{
    if (ZyPackage* library = m_document.TakeCurrent().library)
        m_saver.SaveAs(SavableDocument(library));
}

void WorkspaceFileCommands::OnCloseModel()
{
    if (ZyvaneModel* model = m_document.TakeCurrent().model)
        CloseModel(model);
}

void WorkspaceFileCommands::OnCloseLibrary()
{
    if (ZyPackage* library = m_document.TakeCurrent().library)
        CloseLibrary(library);
}

void WorkspaceFileCommands::CloseModel(ZyvaneModel* model)
{
    if (!TakeDownWindowsOf(SavableDocument(model)))
        return;
    // Out of the workspace and the tree before it is deleted, so that no
    // item and no current pointer outlives it.
    ZyvaneModel* closed = m_document.m_pWorkspace->CutModel(model);
    m_document.RemoveTreeItemOf(closed);
    m_document.m_pFactory->DestoryUMLModel(&closed);
}

void WorkspaceFileCommands::CloseLibrary(ZyPackage* library)
{
    if (!TakeDownWindowsOf(SavableDocument(library)))
        return;
    ZyPackage* closed = m_document.m_pWorkspace->CutLibrary(library);
    m_document.RemoveTreeItemOf(closed);
    m_document.m_pFactory->DestoryPackage(&closed);
}

bool WorkspaceFileCommands::TakeDownWindowsOf(const SavableDocument& document)
{
    // A sheet applied now makes the document one that is asked about.
    if (!document.SettleSheets(m_host.Switchboard()))
        return false;
    if (document.IsModified() && !OfferToSave(document, DocumentSaver::Recent::AfterDialog, false))
        return false;
    // Each window that closes brings another to the front, which chooses its
    // own diagram in the tree: the document to close was taken before, and
    // only it is closed.
    document.CloseWindows(m_host.Switchboard());
    return true;
}
