#include "ModelDeletion.h"

#include <vector>

#include <QTreeWidgetItem>

#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "ModelTreeFolders.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyvaneModel.h"

bool ModelDeletion::RefusedInLinkedLibrary(const ZyObjectRoot* object)
{
    if (!object->IsInLinkLibrary())
        return false;
    m_host.Services().ShowMessage(StringTable::kInLinkingLibrary, IUiServices::Icon::Information);
    return true;
}

void ModelDeletion::RemoveGraphsOf(ZyObjectRoot* object)
{
    // Each removal takes the graphic object off the list walked.
    const std::vector<ZyGraphObject*> graphs(object->GetGraphObjectList().begin(), object->GetGraphObjectList().end());
    FrameSwitchboard* switchboard = m_host.Switchboard();
    for (ZyGraphObject* graph : graphs) {
        ZyDiagram* diagram = graph->GetDiagram();
        if (switchboard)
            switchboard->RemoveGraphOfObject(diagram, graph);
        else if (diagram)
            diagram->DelGraphObject(graph, false);
    }
}

void ModelDeletion::DeleteRelationsOf(ZyStaticObject* object)
{
    std::vector<ZyRelation*> relations;
    for (ZyRelation* relation : object->GetSourceRelationList())
        if (relation->GetDest() != object)
            relations.push_back(relation);
    relations.insert(relations.end(), object->GetDestRelationList().begin(), object->GetDestRelationList().end());
    for (ZyRelation* relation : relations)
        DeleteElement(relation, nullptr);
}

void ModelDeletion::ForgetAsClassifier(ZyStaticObject* element)
{
    // Each object or state that forgets its classifier leaves the set walked.
    const std::vector<ZyStaticObject*> users(element->GetReferObjects().begin(), element->GetReferObjects().end());
    IModelTree* tree = m_host.ModelTree();
    FrameSwitchboard* switchboard = m_host.Switchboard();
    for (ZyStaticObject* user : users) {
        user->ForgetClassifier(element);
        if (tree)
            tree->UpdateElementItem(user);
        if (switchboard) {
            switchboard->RefreshProperties(user);
            for (ZyGraphObject* graph : user->GetGraphObjectList())
                switchboard->RedrawDiagram(graph->GetDiagram());
        }
    }
}

int ModelDeletion::DeletePackage(ZyPackage* package, QTreeWidgetItem* item)
{
    // The link of a linked library goes as a whole; what it holds stays.
    if (!package->GetIsLibraryLink() && RefusedInLinkedLibrary(package))
        return 0;
    IModelTree* tree = m_host.ModelTree();
    if (!item && tree)
        item = tree->FindPackageItem(package);
    if (FrameSwitchboard* switchboard = m_host.Switchboard()) {
        switchboard->ClosePropertiesOfPackage(package);
        switchboard->CloseDiagramsOfPackage(package);
    }
    DeleteRelationsOf(package);
    RemoveGraphsOf(package);
    if (ZyPackage* parent = package->GetParentPkg())
        parent->DelChildPackage(package);
    else if (!package->IsInLibrary() && package->GetModel())
        package->GetModel()->DelPackage(package);
    delete item;
    return 1;
}

int ModelDeletion::DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item)
{
    if (RefusedInLinkedLibrary(diagram))
        return 0;
    IModelTree* tree = m_host.ModelTree();
    if (!item && tree)
        item = tree->FindDiagramItem(diagram);
    if (FrameSwitchboard* switchboard = m_host.Switchboard()) {
        switchboard->CloseDiagramProperties(diagram);
        switchboard->CloseDiagram(diagram);
    }
    if (ZyPackage* package = diagram->GetParentPkg())
        package->DelDiagram(diagram);
    delete item;
    return 1;
}

int ModelDeletion::DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item)
{
    if (RefusedInLinkedLibrary(element))
        return 0;
    IModelTree* tree = m_host.ModelTree();
    if (!item && tree)
        item = tree->FindElementItem(element);
    if (FrameSwitchboard* switchboard = m_host.Switchboard())
        switchboard->CloseElementProperties(element);
    QTreeWidgetItem* folder = nullptr;
    if (ModelTreeFolders::IsRelationCode(element->GetType())) {
        static_cast<ZyRelation*>(element)->SetRelationObject(nullptr, nullptr);
    } else {
        if (auto* node = dynamic_cast<ZyStaticObject*>(element)) {
            DeleteRelationsOf(node);
            ForgetAsClassifier(node);
        }
        // The element's kind folder goes with its last element.
        folder = item ? item->parent() : nullptr;
    }
    RemoveGraphsOf(element);
    if (ZyPackage* package = element->GetParentPkg())
        package->DelObjectRoot(element);
    delete item;
    if (folder && folder->childCount() == 0)
        delete folder;
    return 1;
}
