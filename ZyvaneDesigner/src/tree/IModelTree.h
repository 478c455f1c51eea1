#pragma once

class ZyDiagram;
class ZyPackage;
class ZyRoot;
class ZyWorkspace;
class ZyvaneModel;

// What the rest of the program asks of the model tree.
class IModelTree
{
public:
    virtual ~IModelTree() = default;

    // Rebuilds the whole tree; does nothing for null.
    virtual void ShowWorkspace(ZyWorkspace* workspace) = 0;
    virtual void AddModelItem(ZyvaneModel* model) = 0;
    virtual void AddLibraryItem(ZyPackage* library) = 0;
    virtual void AddPackageItem(ZyPackage* package) = 0;
    // Refreshes the text of an element's or relation's item.
    virtual void UpdateElementItem(ZyRoot* element) = 0;
    // The package of the selected item, or null.
    virtual ZyPackage* GetSelectedPackage() = 0;
    virtual ZyvaneModel* GetSelectedModel() = 0;
    virtual ZyPackage* GetSelectedLibrary() = 0;
    // The item of a diagram just made in package: the last child of the
    // package's item (of the model's item for a model's default package,
    // which has no item), image DiagramTypeCode + 6; the parent's children
    // are then sorted by name and the new item is selected.
    virtual void AddDiagramItem(ZyPackage* /*package*/, ZyDiagram* /*diagram*/) {}
};
