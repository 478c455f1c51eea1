#include "ModelTreeRename.h"

#include <functional>

#include "CZyvaneModelTreeView.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "IUiServices.h"
#include "ModelTreeItem.h"
#include "ZyDiagram.h"
#include "StringTable.h"
#include "ZyGraphObject.h"
#include "ZyObject.h"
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

// False, and nothing renamed, for an unchanged name or one the scope has
// taken already (after the message). A code name that was the name (or
// empty, which stands for the name) follows it, as "Same as name" on the
// General page does; one of its own stays. `current` is a copy: the name it
// was taken from changes on the way.
bool Rename(CZyvaneModelTreeView& tree, ZyRoot& object, const std::string current, const std::string& name,
            bool taken, const std::function<int()>& setName)
{
    if (name == current)
        return false;
    if (taken) {
        Refuse(tree);
        return false;
    }
    const std::string code = object.GetStoredCodeName();
    if (setName() == 0)
        return false;
    if (code.empty() || code == current)
        object.SetCodeName(name);
    return true;
}

void RedrawDiagramsOf(CZyvaneModelTreeView& tree, ZyObjectRoot* element)
{
    element->TraverseGraphObject(
        [](ZyGraphObject* graph, void* data) {
            static_cast<FrameSwitchboard*>(data)->RedrawDiagram(graph->GetDiagram());
        },
        &tree.Switchboard());
}

// An object's label is "name:Classifier"; the label editor offers the name
// alone, and the classifier stays what the object's sheet chose.
void RenameObject(CZyvaneModelTreeView& tree, QTreeWidgetItem* item, ZyObject& object, const std::string& name)
{
    if (name.find(':') != std::string::npos) {
        tree.Services().ShowMessage(StringTable::kObjectNameHasColon, IUiServices::Icon::Information);
        return;
    }
    std::string current;
    object.GetObjectName(current);
    std::string full = name;
    if (const ZyStaticObject* classifier = object.GetClassifier())
        full += ':' + classifier->GetName();
    ZyPackage* package = object.GetParentPkg();
    ZyObjectRoot* namesake = package ? package->SearchObjectRoot(full, TypeObject) : nullptr;
    if (!Rename(tree, object, current, name, namesake && namesake != &object,
                [&] { return object.SetName(name); }))
        return;
    tree.Switchboard().RefreshProperties(&object);
    RedrawDiagramsOf(tree, &object);
    std::string label;
    object.GetFullObjectName(label);
    tree.SetItemText(item, QString::fromStdString(label));
    tree.TakeSelection();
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
    ZyWorkspace* workspace = tree.GetWorkspace();
    ZyRoot* object = ModelTreeItem::ObjectOf(item);
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeWorkspace:
        if (ZyWorkspace* shown = ModelTreeItem::Cast(item)->Workspace())
            shown->SetName(name);
        return;
    case TreeNodeModel: {
        auto* model = static_cast<ZyvaneModel*>(object);
        if (!Rename(tree, *model, model->GetModelName(), name, workspace && workspace->SearchUMLModel(name),
                    [&] { return model->SetModelName(name); }))
            return;
        board.RetitleDiagramsOfModel(model);
        board.RefreshProperties(model);
        // The label follows through the model's modify callback.
        return;
    }
    case TreeNodeLibrary: {
        auto* library = static_cast<ZyPackage*>(object);
        if (!Rename(tree, *library, library->GetName(), name, workspace && workspace->SearchLibrary(name),
                    [&] { return library->SetName(name); }))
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
        if (!Rename(tree, *package, package->GetName(), name, PackageNameTaken(package, name),
                    [&] { return package->SetName(name); }))
            return;
        board.RetitleDiagramsOfPackage(package);
        board.RefreshProperties(package);
        // Its graphs on open diagrams show the name too.
        RedrawDiagramsOf(tree, package);
        break;
    }
    case TreeNodeDiagram: {
        auto* diagram = static_cast<ZyDiagram*>(object);
        ZyPackage* package = diagram->GetParentPkg();
        if (!Rename(tree, *diagram, diagram->GetName(), name,
                    package && package->SearchDiagram(name, diagram->GetType()),
                    [&] { return diagram->SetName(name); }))
            return;
        board.RetitleDiagram(diagram);
        board.RefreshProperties(diagram);
        break;
    }
    case TreeNodeElement:
    case TreeNodeRelation: {
        auto* element = dynamic_cast<ZyObjectRoot*>(object);
        Q_ASSERT(element);
        if (!element)
            return;
        if (auto* instance = dynamic_cast<ZyObject*>(element)) {
            RenameObject(tree, item, *instance, name);
            return;
        }
        ZyPackage* package = element->GetParentPkg();
        if (!Rename(tree, *element, element->GetName(), name,
                    package && package->SearchObjectRoot(name, element->GetType()),
                    [&] { return element->SetName(name); }))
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
