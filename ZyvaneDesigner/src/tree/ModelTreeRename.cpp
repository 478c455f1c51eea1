#include "ModelTreeRename.h"

#include "CZyvaneModelTreeView.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "IUiServices.h"
#include "ModelTreeItem.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

void Refuse(CZyvaneModelTreeView& tree)
{
    tree.Services().ShowMessage(ModelTreeRename::kNameExists, IUiServices::Icon::Information);
}

// True when another package of the scope already has the name.
bool PackageNameTaken(ZyPackage* package, const std::string& name)
{
    if (ZyPackage* parent = package->GetParentPkg())
        return parent->SearchChildPackage(name) != nullptr;
    if (ZyvaneModel* model = package->GetModel())
        return model->SearchPackage(name) != nullptr;
    return false;
}

void RedrawDiagramsOf(CZyvaneModelTreeView& tree, ZyObjectRoot* element)
{
    element->TraverseGraphObject(
        [](ZyGraphObject* graph, void* data) {
            static_cast<FrameSwitchboard*>(data)->RedrawDiagram(graph->GetDiagram());
        },
        &tree.Switchboard());
}

} // namespace

std::string ModelTreeRename::TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void ModelTreeRename::Apply(CZyvaneModelTreeView& tree, QTreeWidgetItem* item, const QString* text)
{
    if (!item || !text)
        return;
    const std::string name = TrimBlanks(text->toStdString());
    if (name.empty())
        return;
    FrameSwitchboard& board = tree.Switchboard();
    ZyRoot* object = ModelTreeItem::ObjectOf(item);
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeWorkspace:
        if (ZyWorkspace* workspace = ModelTreeItem::Cast(item)->Workspace())
            workspace->SetName(name);
        return;
    case TreeNodeModel: {
        auto* model = static_cast<ZyvaneModel*>(object);
        if (name == model->GetModelName())
            return;
        ZyWorkspace* workspace = tree.GetWorkspace();
        if (workspace && workspace->SearchUMLModel(name)) {
            Refuse(tree);
            return;
        }
        if (!model->SetModelName(name))
            return;
        board.RetitleDiagramsOfModel(model);
        board.RefreshProperties(model);
        // The label follows through the model's modify callback.
        return;
    }
    case TreeNodeLibrary: {
        auto* library = static_cast<ZyPackage*>(object);
        if (name == library->GetName())
            return;
        ZyWorkspace* workspace = tree.GetWorkspace();
        if (workspace && workspace->SearchLibrary(name)) {
            Refuse(tree);
            return;
        }
        if (!library->SetName(name))
            return;
        board.RetitleDiagramsOfLibrary(library);
        board.RefreshProperties(library);
        // The modify callback reports only a change of the modified state:
        // a library that was modified already needs its label set here.
        tree.UpdateLibraryItem(library);
        return;
    }
    case TreeNodePackage:
    case TreeNodeLibraryPackage: {
        auto* package = static_cast<ZyPackage*>(object);
        if (name == package->GetName())
            return;
        if (PackageNameTaken(package, name)) {
            Refuse(tree);
            return;
        }
        if (!package->SetName(name))
            return;
        board.RetitleDiagramsOfPackage(package);
        board.RefreshProperties(package);
        break;
    }
    case TreeNodeDiagram: {
        auto* diagram = static_cast<ZyDiagram*>(object);
        if (name == diagram->GetName())
            return;
        ZyPackage* package = diagram->GetParentPkg();
        if (package && package->SearchDiagram(name, diagram->GetType())) {
            Refuse(tree);
            return;
        }
        if (!diagram->SetName(name))
            return;
        board.RetitleDiagram(diagram);
        board.RefreshProperties(diagram);
        break;
    }
    case TreeNodeElement:
    case TreeNodeRelation: {
        auto* element = dynamic_cast<ZyObjectRoot*>(object);
        Q_ASSERT(element);
        // An object's label is its full name; objects are renamed on their sheet.
        if (!element || element->GetType() == TypeObject || name == element->GetName())
            return;
        ZyPackage* package = element->GetParentPkg();
        if (package && package->SearchObjectRoot(name, element->GetType())) {
            Refuse(tree);
            return;
        }
        if (!element->SetName(name))
            return;
        board.RefreshProperties(element);
        RedrawDiagramsOf(tree, element);
        break;
    }
    default:
        // Folders keep their texts.
        return;
    }
    tree.SetItemText(item, QString::fromStdString(name));
    tree.TakeSelection();
}
