#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "DocumentLocks.h"
#include "ICommandTarget.h"
#include "ITreeDocument.h"
#include "ZyFactory.h"

class CodeGenerationCommands;
class IModelTree;
class IWorkspaceHost;
class LibraryCommands;
class ModelDeletion;
class NewAndPropertiesCommands;
class WorkspaceFileCommands;
class ZyPackage;
class ZyWorkspace;
class ZyvaneModel;

// The one hidden document of the program: it holds the open workspace, keeps
// the current model, library and package of the tree's selection, and is the
// last stop of every command that no window handles. Which of its commands
// may run follows from the current pointers alone.
class CZyWorkspaceDoc : public QObject, public ICommandTarget, public ITreeDocument
{
    Q_OBJECT

public:
    // When a command of the document may run.
    enum class Rule {
        Always,
        Document,
        Model,
        Library,
        ModelOrLibrary,
        EditablePackage,
        EditableModelPackage,
        ConvertiblePackage,
        LibraryLink,
        PackageWithProperties,
    };

    // Starts with an empty workspace, which the tree shows.
    explicit CZyWorkspaceDoc(IWorkspaceHost& host);
    ~CZyWorkspaceDoc() override;
    CZyWorkspaceDoc(const CZyWorkspaceDoc&) = delete;
    CZyWorkspaceDoc& operator=(const CZyWorkspaceDoc&) = delete;

    // The document that the model and library commands act on: the model or
    // the library of the tree's choice (a diagram window brought to the
    // front chooses its diagram there), and the package the choice lies in.
    // At most one of model and library is set.
    struct Current
    {
        ZyvaneModel* model = nullptr;
        ZyPackage* library = nullptr;
        ZyPackage* package = nullptr;
    };

    ZyWorkspace* GetWorkspace() const override { return m_pWorkspace; }
    ZyvaneModel* GetCurrentModel() const override { return m_current.model; }
    ZyPackage* GetCurrentLibrary() const override { return m_current.library; }
    ZyPackage* GetCurrentPackage() const { return m_current.package; }
    // Takes model, library and package from the tree's choice in one step,
    // shows the document's language in the status bar and returns them. A
    // command takes its target here once and works on that target to its
    // end: the windows it opens or closes may choose another item meanwhile.
    const Current& TakeCurrent();
    void TakeSelection() override { TakeCurrent(); }
    ZyPackage* GetSelectedPackage() { return TakeCurrent().package; }

    // Deletes the workspace and puts `next` in its place, or a new empty one
    // for null. No current pointer survives into the deleted workspace: they
    // are cleared first and taken again from the rebuilt tree.
    void ReplaceWorkspace(ZyWorkspace* next);
    // The tree shows the workspace anew (in another interface language).
    void RebuildTree();
    // A model or library has left the workspace: only its item goes.
    void RemoveTreeItemOf(const ZyvaneModel* model);
    void RemoveTreeItemOf(const ZyPackage* library);
    // Marks the workspace's files as open here, and says which ones another
    // running copy of the program has open.
    void UpdateFileLocks();
    // The user chose to save onto `path` knowing another copy holds it.
    void FileToldHeldElsewhere(const std::string& path) { m_locks.NoteOverwriteAgreed(path); }
    bool FileOverwriteAgreed(const std::string& path) const { return m_locks.OverwriteAgreed(path); }
    // How often the files that another copy held are looked at again.
    static constexpr int kLockCheckMs = 3000;
    bool WatchesFileLocks() const { return m_lockTimer.isActive(); }

    // The rule of a command of the document's table, whether or not its
    // handler is built yet; false for other ids.
    bool IsEnabledByRule(int id) const;
    bool RuleHolds(Rule rule) const;
    bool UpdateCommand(int id, State& state) override;
    bool ExecuteCommand(int id) override;

    // Deleting through the model core, keeping windows, sheets and the tree
    // in step.
    int DeletePackage(ZyPackage* package, QTreeWidgetItem* item) override;
    int DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item) override;
    int DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item) override;
    bool SettleSheetsBeforeDeleting(ZyObjectRoot* object) override;
    QString WhatDeletingAlsoChanges(ZyObjectRoot* object) override;
    // The tree's context menus reach the document's own commands, as the
    // menu bar does.
    bool ExecuteDocumentCommand(int commandId) override { return ExecuteCommand(commandId); }
    bool IsDocumentCommandEnabled(int commandId) override
    {
        State state;
        return UpdateCommand(commandId, state) && state.enabled;
    }

    WorkspaceFileCommands& FileCommands() { return *m_pFileCommands; }
    CodeGenerationCommands& CodeCommands() { return *m_pCodeCommands; }
    LibraryCommands& Libraries() { return *m_pLibraryCommands; }
    NewAndPropertiesCommands& ObjectCommands() { return *m_pObjectCommands; }
    IWorkspaceHost& Host() { return m_host; }

    // Frees what the core made (models and libraries that were read but not
    // kept); never replaced.
    ZyFactory* m_pFactory;
    // Owned; never null.
    ZyWorkspace* m_pWorkspace = nullptr;

private:
    void ClearCurrent();
    // Changes the tree, then takes the current objects from it again.
    void ChangeTree(const std::function<void(IModelTree&)>& change);

    // Kept here only: every window and command asks the document.
    Current m_current;

    IWorkspaceHost& m_host;
    std::unique_ptr<ZyFactory> m_factory;
    std::unique_ptr<WorkspaceFileCommands> m_pFileCommands;
    std::unique_ptr<CodeGenerationCommands> m_pCodeCommands;
    std::unique_ptr<LibraryCommands> m_pLibraryCommands;
    std::unique_ptr<ModelDeletion> m_pDeletion;
    std::unique_ptr<NewAndPropertiesCommands> m_pObjectCommands;
    DocumentLocks m_locks;
    QTimer m_lockTimer;
};
