/*
 * Answers the document's commands from one constant table, so that a command's state and its
 * execution come from the same row. The rules in that table read m_current, which TakeCurrent
 * fills from the tree's selection. Replacing the workspace, rebuilding the tree and removing a
 * model's or library's item all pass through ChangeTree, which empties m_current, alters the tree
 * and then fills m_current again. File locks are brought up to date after each such change and
 * also by a timer.
 */
#include "CZyWorkspaceDoc.h"

#include "COptionsPropertySheet.h"
#include "CodeGenerationCommands.h"
#include "CommandIds.h"
#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "LibraryCommands.h"
#include "ModelDeletion.h"
#include "NewAndPropertiesCommands.h"
#include "SavableDocument.h"
#include "WorkspaceFileCommands.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

using Rule = CZyWorkspaceDoc::Rule;
// A command's handler runs a member of one of the document's command
// classes.
using Handler = void (*)(CZyWorkspaceDoc&);

// The member function is a template argument, so every command gets a plain function of its own
// that fits Handler. A lambda with captures would not convert to that pointer type.
template <void (WorkspaceFileCommands::*Command)()>
void File(CZyWorkspaceDoc& document)
{
    (document.FileCommands().*Command)();
}

template <void (LibraryCommands::*Command)()>
void Library(CZyWorkspaceDoc& document)
{
    (document.Libraries().*Command)();
}

template <void (CodeGenerationCommands::*Command)()>
void Code(CZyWorkspaceDoc& document)
{
    (document.CodeCommands().*Command)();
}

template <void (NewAndPropertiesCommands::*Command)()>
void Objects(CZyWorkspaceDoc& document)
{
    (document.ObjectCommands().*Command)();
}

// Tools > General Options: the Options sheet, modal; what it changed is
// already in the configuration whichever way it closes.
void GeneralOptions(CZyWorkspaceDoc& document)
{
    IWorkspaceHost& host = document.Host();
    PropertySheetContext context;
    context.switchboard = host.Switchboard();
    context.services = &host.Services();
    COptionsPropertySheet sheet(QStringLiteral("General Options"), std::move(context), nullptr, 0);
    host.Services().RunDialog(sheet);
}

// The document's commands, each with the function that runs it. A command
// whose handler comes with a later part of the program has none yet and
// stays disabled whatever its rule says.
struct CommandRow
{
    int id;
    Rule rule;
    Handler handler;
};

// RowOf stops at the first match, so an id belongs in this table once; a second row with the same
// id would not be reached.
constexpr CommandRow kCommands[] = {
    {ID_FILE_OPEN_WORKSPACE, Rule::Always, &File<&WorkspaceFileCommands::OnOpenWorkspace>},
    {ID_FILE_SAVE_WORKSPACE, Rule::Always, &File<&WorkspaceFileCommands::OnSaveWorkspace>},
    {ID_FILE_SAVE_WORKSPACE_AS, Rule::Always, &File<&WorkspaceFileCommands::OnSaveWorkspaceAs>},
    {ID_FILE_CLOSE_WORKSPACE, Rule::Always, &File<&WorkspaceFileCommands::OnCloseWorkspace>},
    {ID_FILE_SAVE_ALL, Rule::Document, &File<&WorkspaceFileCommands::OnSaveAll>},
    {ID_MODEL_NEW, Rule::Always, &File<&WorkspaceFileCommands::OnNewModel>},
    {ID_MODEL_OPEN, Rule::Always, &File<&WorkspaceFileCommands::OnOpenModel>},
    {ID_MODEL_CLOSE, Rule::Model, &File<&WorkspaceFileCommands::OnCloseModel>},
    {ID_MODEL_SAVE, Rule::Model, &File<&WorkspaceFileCommands::OnSaveModel>},
    {ID_MODEL_SAVE_AS, Rule::Model, &File<&WorkspaceFileCommands::OnSaveModelAs>},
    {ID_MODEL_SAVE_AS_LIBRARY, Rule::Model, &Library<&LibraryCommands::OnSaveModelAsNewLibrary>},
    {ID_MODEL_USING_LIBRARY, Rule::Model, &Library<&LibraryCommands::OnModelUsingLibrary>},
    {ID_MODEL_PROPERTIES, Rule::Model, &Objects<&NewAndPropertiesCommands::OnModelProperties>},
    {ID_LIBRARY_NEW, Rule::Always, &Library<&LibraryCommands::OnNewLibrary>},
    {ID_LIBRARY_OPEN, Rule::Always, &File<&WorkspaceFileCommands::OnOpenLibrary>},
    {ID_LIBRARY_SAVE, Rule::Library, &File<&WorkspaceFileCommands::OnSaveLibrary>},
    {ID_LIBRARY_SAVE_AS, Rule::Library, &File<&WorkspaceFileCommands::OnSaveLibraryAs>},
    {ID_LIBRARY_CLOSE, Rule::Library, &File<&WorkspaceFileCommands::OnCloseLibrary>},
    {ID_LIBRARY_SAVE_AS_MODEL, Rule::Library, &Library<&LibraryCommands::OnSaveLibraryAsNewModel>},
    {ID_LIBRARY_USING_LIBRARY, Rule::Library, &Library<&LibraryCommands::OnLibraryUsingLibrary>},
    {ID_LIBRARY_PROPERTIES, Rule::Library, &Objects<&NewAndPropertiesCommands::OnLibraryProperties>},
    {ID_NEW_PACKAGE, Rule::EditablePackage, &Objects<&NewAndPropertiesCommands::OnNewPackage>},
    {ID_NEW_CLASS_DIAGRAM, Rule::EditablePackage, &Objects<&NewAndPropertiesCommands::OnNewClassDiagram>},
    {ID_NEW_COMPONENT_DIAGRAM, Rule::EditablePackage, &Objects<&NewAndPropertiesCommands::OnNewComponentDiagram>},
    {ID_NEW_USE_CASE_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewUseCaseDiagram>},
    {ID_NEW_OBJECT_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewObjectDiagram>},
    {ID_NEW_STATECHART_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewStatechartDiagram>},
    {ID_NEW_ACTIVITY_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewActivityDiagram>},
    {ID_NEW_SEQUENCE_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewSequenceDiagram>},
    {ID_NEW_COLLABORATION_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewCollaborationDiagram>},
    {ID_NEW_DEPLOYMENT_DIAGRAM, Rule::EditableModelPackage, &Objects<&NewAndPropertiesCommands::OnNewDeploymentDiagram>},
    {ID_PACKAGE_SAVE_AS_LIBRARY, Rule::ConvertiblePackage, &Library<&LibraryCommands::OnSavePackageAsLibrary>},
    {ID_PACKAGE_CHANGE_TO_LIBRARY, Rule::ConvertiblePackage, &Library<&LibraryCommands::OnChangeToLibrary>},
    {ID_PACKAGE_USING_LIBRARY, Rule::ConvertiblePackage, &Library<&LibraryCommands::OnPackageUsingLibrary>},
    {ID_PACKAGE_CHANGE_TO_CUSTOM, Rule::LibraryLink, &Library<&LibraryCommands::OnChangeToPackage>},
    {ID_PACKAGE_PROPERTIES, Rule::PackageWithProperties, &Objects<&NewAndPropertiesCommands::OnPackageProperties>},
    {ID_TREE_ELEMENT_PROPERTIES, Rule::Always, &Objects<&NewAndPropertiesCommands::OnObjectProperties>},
    {ID_TREE_DIAGRAM_PROPERTIES, Rule::Always, &Objects<&NewAndPropertiesCommands::OnObjectProperties>},
    {ID_TREE_GENERATE_CODE, Rule::Always, &Code<&CodeGenerationCommands::OnGenerateClassCode>},
    {ID_CODE_GENERATE, Rule::ModelOrLibrary, &Code<&CodeGenerationCommands::OnGenerateCode>},
    {ID_CODE_GENERATE_SETTINGS, Rule::ModelOrLibrary, &Code<&CodeGenerationCommands::OnGenerateCodeSettings>},
    {ID_CODE_CHANGE_LANGUAGE, Rule::ModelOrLibrary, &Code<&CodeGenerationCommands::OnChangeLanguage>},
    {ID_CODE_EDIT_LANGUAGE, Rule::ModelOrLibrary, &Code<&CodeGenerationCommands::OnEditLanguage>},
    {ID_TOOLS_OPTIONS, Rule::Always, &GeneralOptions},
};

// Null means that the id is not one of the document's, which callers pass on as "not handled".
const CommandRow* RowOf(int id)
{
    for (const CommandRow& row : kCommands)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Expects a package that is not null; RuleHolds tests that first. A package without a model counts
// as not the default one.
bool IsDefaultPackage(const ZyPackage* package)
{
    const ZyvaneModel* model = package->GetModel();
    return model && model->GetDefaultPkg() == package;
}

// A new empty workspace holds nothing to save: it shows no change and is
// not offered for saving until the user adds, removes or renames something.
ZyWorkspace* FreshWorkspace()
{
    auto* workspace = new ZyWorkspace();
    workspace->SetModifyFlag(false);
    return workspace;
}

} // namespace

// Members are initialised in the order of the header, not of this list. The command classes
// therefore get *this when the workspace, host and factory exist but m_locks and m_lockTimer do
// not, so their constructors must not call anything that uses those two.
CZyWorkspaceDoc::CZyWorkspaceDoc(IWorkspaceHost& host)
    : m_pWorkspace(FreshWorkspace()), m_host(host), m_factory(std::make_unique<ZyFactory>()),
      m_pFileCommands(std::make_unique<WorkspaceFileCommands>(*this, host)),
      m_pCodeCommands(std::make_unique<CodeGenerationCommands>(*this, host)),
      m_pLibraryCommands(std::make_unique<LibraryCommands>(*this, host)),
      m_pDeletion(std::make_unique<ModelDeletion>(host)),
      m_pObjectCommands(std::make_unique<NewAndPropertiesCommands>(*this, host))
{
    // Set in the body because m_pFactory is declared ahead of m_factory: in the initialiser list
    // it would be read before the factory exists.
    m_pFactory = m_factory.get();
    if (IModelTree* tree = m_host.ModelTree())
        tree->ShowWorkspace(m_pWorkspace);
    // Another copy may let go of a file this one was told it held.
    m_lockTimer.setInterval(kLockCheckMs);
    connect(&m_lockTimer, &QTimer::timeout, this, &CZyWorkspaceDoc::UpdateFileLocks);
    m_lockTimer.start();
}

CZyWorkspaceDoc::~CZyWorkspaceDoc()
{
    ClearCurrent();
    // Deleted in the body, so the factory, the command objects and the locks, which are destroyed
    // after it, still exist while the workspace goes.
    delete m_pWorkspace;
}

// A selected model wins and the library is asked for only without one, which keeps the two from
// being set together. Without a tree all three pointers become null. The result refers to
// m_current itself, so a later TakeCurrent or ClearCurrent changes what the caller sees; a command
// that may cause one needs its own copy.
const CZyWorkspaceDoc::Current& CZyWorkspaceDoc::TakeCurrent()
{
    Current taken;
    if (IModelTree* tree = m_host.ModelTree()) {
        taken.model = tree->GetSelectedModel();
        taken.library = taken.model ? nullptr : tree->GetSelectedLibrary();
        taken.package = tree->GetSelectedPackage();
    }
    m_current = taken;
    // With neither a model nor a library chosen, the language pane keeps its text; ChangeTree
    // empties it once the workspace has no members.
    if (m_current.model)
        m_host.ShowCodeLanguage(m_current.model->GetLanguage());
    else if (m_current.library)
        m_host.ShowCodeLanguage(m_current.library->GetLanguage());
    return m_current;
}

int CZyWorkspaceDoc::DeletePackage(ZyPackage* package, QTreeWidgetItem* item)
{
    return m_pDeletion->DeletePackage(package, item);
}

int CZyWorkspaceDoc::DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item)
{
    return m_pDeletion->DeleteDiagram(diagram, item);
}

int CZyWorkspaceDoc::DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item)
{
    return m_pDeletion->DeleteElement(element, item);
}

bool CZyWorkspaceDoc::SettleSheetsBeforeDeleting(ZyObjectRoot* object)
{
    return m_pDeletion->SettleSheetsBeforeDeleting(object);
}

QString CZyWorkspaceDoc::WhatDeletingAlsoChanges(ZyObjectRoot* object)
{
    return ModelDeletion::WhatElseChanges(object);
}

void CZyWorkspaceDoc::ClearCurrent()
{
    m_current = Current();
}

// Takes ownership of `next`, which must not be the workspace already held: that one would stay in
// place and be deleted at the end.
void CZyWorkspaceDoc::ReplaceWorkspace(ZyWorkspace* next)
{
    ClearCurrent();
    ZyWorkspace* old = m_pWorkspace;
    // The new one is in place before anything can ask for the workspace.
    m_pWorkspace = next ? next : FreshWorkspace();
    RebuildTree();
    // Deleted last, so that the tree lets go of its items for the old workspace while the objects
    // behind them still exist.
    delete old;
}

void CZyWorkspaceDoc::RebuildTree()
{
    ChangeTree([this](IModelTree& tree) { tree.ShowWorkspace(m_pWorkspace); });
}

void CZyWorkspaceDoc::RemoveTreeItemOf(const ZyvaneModel* model)
{
    ChangeTree([model](IModelTree& tree) { tree.RemoveModelItem(model); });
}

void CZyWorkspaceDoc::RemoveTreeItemOf(const ZyPackage* library)
{
    ChangeTree([library](IModelTree& tree) { tree.RemoveLibraryItem(library); });
}

// Without a tree `change` is not run and m_current stays empty, but the language pane and the
// locks are still brought up to date.
void CZyWorkspaceDoc::ChangeTree(const std::function<void(IModelTree&)>& change)
{
    // Emptied before the tree changes, because code that runs meanwhile may ask for the current
    // objects and must not get one that is leaving.
    ClearCurrent();
    if (IModelTree* tree = m_host.ModelTree()) {
        change(*tree);
        // What was chosen left with a closed document: the diagram window
        // now in front chooses, as one brought to the front does.
        if (!tree->SelectedItem())
            m_host.ChooseDiagramInFront();
        // Taken explicitly, so that m_current is filled whether or not the change made the tree
        // signal a new selection.
        TakeCurrent();
    }
    // With the last model or library closed, the language it showed would
    // read as the one new work gets.
    if (SavableDocument::MembersOf(*m_pWorkspace).empty())
        m_host.ShowCodeLanguage(std::string());
    UpdateFileLocks();
}

void CZyWorkspaceDoc::UpdateFileLocks()
{
    m_locks.Update(*m_pWorkspace, m_host.Services());
}

// Tests m_current as last taken and does not ask the tree again. For example, a model's default
// package outside any linked library can pass EditablePackage, yet fails ConvertiblePackage and
// PackageWithProperties.
bool CZyWorkspaceDoc::RuleHolds(Rule rule) const
{
    const ZyPackage* package = m_current.package;
    switch (rule) {
    case Rule::Always:
    // Gives the same answer as Always, since the document answering is itself the one required.
    case Rule::Document:
        return true;
    case Rule::Model:
        return m_current.model != nullptr;
    case Rule::Library:
        return m_current.library != nullptr;
    case Rule::ModelOrLibrary:
        return m_current.model || m_current.library;
    case Rule::EditablePackage:
        return package && !package->IsInLinkLibrary();
    case Rule::EditableModelPackage:
        return package && !package->IsInLinkLibrary() && package->IsInModel();
    case Rule::ConvertiblePackage:
        // Stricter than PackageWithProperties by the last test: a package inside a linked library
        // can show its properties but cannot be converted.
        return package && !IsDefaultPackage(package) && !package->IsLibrary() && !package->IsInLinkLibrary();
    case Rule::LibraryLink:
        return package && package->GetIsLibraryLink();
    case Rule::PackageWithProperties:
        return package && !IsDefaultPackage(package) && !package->IsLibrary();
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new rule is not handled above.
    return false;
}

bool CZyWorkspaceDoc::IsEnabledByRule(int id) const
{
    const CommandRow* row = RowOf(id);
    return row && RuleHolds(row->rule);
}

// The result tells whether the id belongs to the document, not whether it may run: a disabled
// command gives true with state.enabled false. For a foreign id `state` is left untouched.
bool CZyWorkspaceDoc::UpdateCommand(int id, State& state)
{
    const CommandRow* row = RowOf(id);
    if (!row)
        return false;
    state.enabled = row->handler && RuleHolds(row->rule);
    return true;
}

// The rule is not tested here, so a caller that wants it respected asks UpdateCommand first. A row
// without a handler gives false, although UpdateCommand still claims its id.
bool CZyWorkspaceDoc::ExecuteCommand(int id)
{
    const CommandRow* row = RowOf(id);
    if (!row || !row->handler)
        return false;
    // A menu or key reaches here while the tree's label or a sheet's cell
    // may still be edited: what was typed counts, as if Enter had been
    // pressed, before a command decides what is changed.
    if (FrameSwitchboard* switchboard = m_host.Switchboard())
        switchboard->TakeEditsInProgress();
    row->handler(*this);
    // Handlers return nothing, so true means only that the command was run, not that it succeeded
    // or that the user went through with it.
    return true;
}
