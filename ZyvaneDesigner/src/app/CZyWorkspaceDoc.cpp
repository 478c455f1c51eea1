#include "CZyWorkspaceDoc.h"

#include "IModelTree.h"
#include "IWorkspaceHost.h"
#include "ModelDeletion.h"
#include "WorkspaceFileCommands.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

using Rule = CZyWorkspaceDoc::Rule;
using Handler = void (WorkspaceFileCommands::*)();

// The document's commands. A command whose handler comes with a later part
// of the program has none yet and stays disabled whatever its rule says.
struct CommandRow
{
    int id;
    Rule rule;
    Handler handler;
};

constexpr CommandRow kCommands[] = {
    {32828, Rule::Always, &WorkspaceFileCommands::OnOpenWorkspace},
    {32829, Rule::Always, &WorkspaceFileCommands::OnSaveWorkspace},
    {32830, Rule::Always, &WorkspaceFileCommands::OnSaveWorkspaceAs},
    {32831, Rule::Always, &WorkspaceFileCommands::OnCloseWorkspace},
    {32832, Rule::Document, &WorkspaceFileCommands::OnSaveAll},
    {32841, Rule::Always, &WorkspaceFileCommands::OnNewModel},
    {32842, Rule::Always, &WorkspaceFileCommands::OnOpenModel},
    {32843, Rule::Model, &WorkspaceFileCommands::OnCloseModel},
    {32844, Rule::Model, &WorkspaceFileCommands::OnSaveModel},
    {32845, Rule::Model, &WorkspaceFileCommands::OnSaveModelAs},
    {32937, Rule::Model, nullptr},
    {32942, Rule::Model, nullptr},
    {32800, Rule::Model, nullptr},
    {32935, Rule::Always, nullptr},
    {32936, Rule::Always, &WorkspaceFileCommands::OnOpenLibrary},
    {32931, Rule::Library, &WorkspaceFileCommands::OnSaveLibrary},
    {32932, Rule::Library, &WorkspaceFileCommands::OnSaveLibraryAs},
    {32933, Rule::Library, &WorkspaceFileCommands::OnCloseLibrary},
    {32938, Rule::Library, nullptr},
    {32946, Rule::Library, nullptr},
    {32934, Rule::Library, nullptr},
    {32792, Rule::EditablePackage, nullptr},
    {32794, Rule::EditablePackage, nullptr},
    {32806, Rule::EditablePackage, nullptr},
    {32793, Rule::EditableModelPackage, nullptr},
    {32801, Rule::EditableModelPackage, nullptr},
    {32802, Rule::EditableModelPackage, nullptr},
    {32857, Rule::EditableModelPackage, nullptr},
    {32804, Rule::EditableModelPackage, nullptr},
    {32805, Rule::EditableModelPackage, nullptr},
    {32807, Rule::EditableModelPackage, nullptr},
    {32941, Rule::ConvertiblePackage, nullptr},
    {32939, Rule::ConvertiblePackage, nullptr},
    {32943, Rule::ConvertiblePackage, nullptr},
    {32940, Rule::LibraryLink, nullptr},
    {32945, Rule::PackageWithProperties, nullptr},
    {32867, Rule::Always, nullptr},
    {32871, Rule::Always, nullptr},
    {32870, Rule::Always, nullptr},
    {32790, Rule::ModelOrLibrary, nullptr},
    {32791, Rule::ModelOrLibrary, nullptr},
    {32902, Rule::ModelOrLibrary, nullptr},
    {32903, Rule::ModelOrLibrary, nullptr},
    {32796, Rule::Always, nullptr},
};

const CommandRow* RowOf(int id)
{
    for (const CommandRow& row : kCommands)
        if (row.id == id)
            return &row;
    return nullptr;
}

bool IsDefaultPackage(const ZyPackage* package)
{
    const ZyvaneModel* model = package->GetModel();
    return model && model->GetDefaultPkg() == package;
}

} // namespace

CZyWorkspaceDoc::CZyWorkspaceDoc(IWorkspaceHost& host)
    : m_pWorkspace(new ZyWorkspace()), m_host(host), m_factory(std::make_unique<ZyFactory>()),
      m_pFileCommands(std::make_unique<WorkspaceFileCommands>(*this, host)),
      m_pDeletion(std::make_unique<ModelDeletion>(host))
{
    m_pFactory = m_factory.get();
    if (IModelTree* tree = m_host.ModelTree())
        tree->ShowWorkspace(m_pWorkspace);
}

CZyWorkspaceDoc::~CZyWorkspaceDoc()
{
    ClearCurrent();
    delete m_pWorkspace;
}

void CZyWorkspaceDoc::SelectCurrentModel()
{
    IModelTree* tree = m_host.ModelTree();
    m_pCurrentModel = tree ? tree->GetSelectedModel() : nullptr;
    if (!m_pCurrentModel)
        return;
    m_pCurrentLibrary = nullptr;
    m_host.ShowCodeLanguage(m_pCurrentModel->GetLanguage());
}

void CZyWorkspaceDoc::SelectCurrentLibrary()
{
    IModelTree* tree = m_host.ModelTree();
    m_pCurrentLibrary = tree ? tree->GetSelectedLibrary() : nullptr;
    if (!m_pCurrentLibrary)
        return;
    m_pCurrentModel = nullptr;
    m_host.ShowCodeLanguage(m_pCurrentLibrary->GetLanguage());
}

ZyPackage* CZyWorkspaceDoc::GetSelectedPackage()
{
    SelectCurrentModel();
    SelectCurrentLibrary();
    IModelTree* tree = m_host.ModelTree();
    m_pCurrentPackage = tree ? tree->GetSelectedPackage() : nullptr;
    return m_pCurrentPackage;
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

void CZyWorkspaceDoc::ClearCurrent()
{
    m_pCurrentModel = nullptr;
    m_pCurrentPackage = nullptr;
    m_pCurrentLibrary = nullptr;
}

void CZyWorkspaceDoc::ReplaceWorkspace(ZyWorkspace* next)
{
    ClearCurrent();
    ZyWorkspace* old = m_pWorkspace;
    // The new one is in place before anything can ask for the workspace.
    m_pWorkspace = next ? next : new ZyWorkspace();
    RebuildTree();
    delete old;
}

void CZyWorkspaceDoc::RebuildTree()
{
    ClearCurrent();
    if (IModelTree* tree = m_host.ModelTree()) {
        tree->ShowWorkspace(m_pWorkspace);
        GetSelectedPackage();
    }
}

bool CZyWorkspaceDoc::RuleHolds(Rule rule) const
{
    const ZyPackage* package = m_pCurrentPackage;
    switch (rule) {
    case Rule::Always:
    case Rule::Document:
        return true;
    case Rule::Model:
        return m_pCurrentModel != nullptr;
    case Rule::Library:
        return m_pCurrentLibrary != nullptr;
    case Rule::ModelOrLibrary:
        return m_pCurrentModel || m_pCurrentLibrary;
    case Rule::EditablePackage:
        return package && !package->IsInLinkLibrary();
    case Rule::EditableModelPackage:
        return package && !package->IsInLinkLibrary() && package->IsInModel();
    case Rule::ConvertiblePackage:
        return package && !IsDefaultPackage(package) && !package->IsLibrary() && !package->IsInLinkLibrary();
    case Rule::LibraryLink:
        return package && package->GetIsLibraryLink();
    case Rule::PackageWithProperties:
        return package && !IsDefaultPackage(package) && !package->IsLibrary();
    }
    return false;
}

bool CZyWorkspaceDoc::IsEnabledByRule(int id) const
{
    const CommandRow* row = RowOf(id);
    return row && RuleHolds(row->rule);
}

bool CZyWorkspaceDoc::UpdateCommand(int id, State& state)
{
    const CommandRow* row = RowOf(id);
    if (!row)
        return false;
    state.enabled = row->handler && RuleHolds(row->rule);
    return true;
}

bool CZyWorkspaceDoc::ExecuteCommand(int id)
{
    const CommandRow* row = RowOf(id);
    if (!row || !row->handler)
        return false;
    (m_pFileCommands.get()->*(row->handler))();
    return true;
}
