/*
 * Carries out the commands that create diagrams and packages and those that open property sheets.
 * The New commands start from the selected package and stop with a message when it lies in a
 * linked library. The properties commands find the object from the tree or the document and pass
 * it, with a request naming the kind of sheet, to the switchboard; without a switchboard they do
 * nothing.
 */
#include "NewAndPropertiesCommands.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "CZyWorkspaceDoc.h"
#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "PropertySheetKind.h"
#include "StringTable.h"
#include "TreeItemProperties.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

NewAndPropertiesCommands::NewAndPropertiesCommands(CZyWorkspaceDoc& document, IWorkspaceHost& host)
    : m_document(document), m_host(host)
{
}

// Null means either that nothing is selected or that the user has already been told of the
// refusal, so callers just return.
ZyPackage* NewAndPropertiesCommands::EditableSelectedPackage()
{
    ZyPackage* package = m_document.GetSelectedPackage();
    if (package && package->IsInLinkLibrary()) {
        m_host.Services().ShowMessage(StringTable::kLinkingLibraryReadOnly, IUiServices::Icon::Information);
        return nullptr;
    }
    return package;
}

void NewAndPropertiesCommands::NewDiagram(int diagramType)
{
    if (!EditableSelectedPackage())
        return;
    // No diagram is passed, as there is none yet to open; the type says which kind is wanted.
    if (FrameSwitchboard* switchboard = m_host.Switchboard())
        switchboard->OpenDiagram(diagramType, nullptr);
}

// False means that the container did not take the package, which then still belongs to the caller.
// Once it was taken the answer is true, even without a tree to show it.
bool NewAndPropertiesCommands::PlaceNewPackage(ZyvaneModel* model, ZyPackage* container, ZyPackage* package)
{
    // The model's item stands for its default package, whose packages the
    // model itself keeps.
    const bool inModel = model && model->GetDefaultPkg() == container;
    if (inModel ? model->AddPackage(package, false) != 1 : container->AddChildPackage(package, false) != 1)
        return false;
    IModelTree* tree = m_host.ModelTree();
    if (!tree)
        return true;
    tree->AddPackageItem(package);
    QTreeWidgetItem* item = tree->FindPackageItem(package);
    if (item && item->parent())
        tree->SortChildItems(item->parent());
    // The new package becomes the current item when it was added to the model itself; one added to
    // another package leaves the selection where it was.
    if (inModel && item && item->treeWidget())
        item->treeWidget()->setCurrentItem(item);
    return true;
}

void NewAndPropertiesCommands::OnNewPackage()
{
    ZyPackage* container = EditableSelectedPackage();
    if (!container)
        return;
    ZyvaneModel* model = m_document.GetCurrentModel();
    ZyFactory* factory = m_document.m_pFactory;
    // The number of tries is bounded, so the command ends with a message instead of looping when
    // no name is accepted.
    for (int attempt = 0; attempt < m_newPackageAttempts; ++attempt) {
        ZyPackage* package = factory->ProducePackage();
        if (PlaceNewPackage(model, container, package))
            return;
        // Its name is taken: the next package carries the next name.
        factory->DestoryPackage(&package);
    }
    m_host.Services().ShowMessage(StringTable::kNoFreePackageName, IUiServices::Icon::Warning);
}

void NewAndPropertiesCommands::OnObjectProperties()
{
    IModelTree* tree = m_host.ModelTree();
    FrameSwitchboard* switchboard = m_host.Switchboard();
    if (!tree || !switchboard)
        return;
    // An item without a sheet gives no value, and the command then does nothing.
    if (const std::optional<TreeItemProperties> sheet = PropertiesOfTreeItem(tree->SelectedItem()))
        switchboard->ShowProperties(sheet->object, sheet->request);
}

void NewAndPropertiesCommands::OnModelProperties()
{
    ZyvaneModel* model = m_document.TakeCurrent().model;
    if (FrameSwitchboard* switchboard = m_host.Switchboard(); model && switchboard)
        switchboard->ShowProperties(model, PropertiesRequest(PropertySheetKind::Model));
}

void NewAndPropertiesCommands::OnLibraryProperties()
{
    ZyPackage* library = m_document.TakeCurrent().library;
    if (FrameSwitchboard* switchboard = m_host.Switchboard(); library && switchboard)
        switchboard->ShowProperties(library, PropertiesRequest(PropertySheetKind::Library));
}

// Content of a linked library is not refused here as it is for the New commands; its sheet opens
// with the request marked accordingly.
void NewAndPropertiesCommands::OnPackageProperties()
{
    ZyPackage* package = m_document.GetSelectedPackage();
    FrameSwitchboard* switchboard = m_host.Switchboard();
    if (!package || !switchboard)
        return;
    // The model's own package and an open library have sheets of their own.
    const ZyvaneModel* model = package->GetModel();
    if ((model && model->GetDefaultPkg() == package) || package->IsLibrary())
        return;
    // A link gets the sheet of a library, since it stands for one, and not that of a plain
    // package.
    if (package->GetIsLibraryLink())
        switchboard->ShowProperties(package, PropertiesRequest(PropertySheetKind::Library, true));
    else
        switchboard->ShowProperties(package, PropertiesRequest(PropertySheetKind::Package, package->IsInLinkLibrary()));
}
