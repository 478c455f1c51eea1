#pragma once

class QTreeWidgetItem;
class ZyDiagram;
class ZyObjectRoot;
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
    // An item's label being edited is taken as Enter takes it; false when
    // none was.
    virtual bool TakeEditInProgress() { return false; }
    virtual void AddModelItem(ZyvaneModel* model) = 0;
    virtual void AddLibraryItem(ZyPackage* library) = 0;
    // A model or library leaving the workspace: its item goes, with the
    // choice when that lay in it; every other item stays as it is.
    virtual void RemoveModelItem(const ZyvaneModel* model) = 0;
    virtual void RemoveLibraryItem(const ZyPackage* library) = 0;
    // A package with all its contents below its parent's item.
    virtual void AddPackageItem(ZyPackage* package) = 0;
    // A diagram's item below its package's item; null when that has none.
    virtual QTreeWidgetItem* InsertDiagramItem(ZyDiagram* diagram) = 0;
    virtual void SortChildItems(QTreeWidgetItem* item) = 0;
    // The item of a package (the model's item for its "Default" package),
    // diagram, element or relation; null when there is none.
    virtual QTreeWidgetItem* FindPackageItem(const ZyPackage* package) const = 0;
    virtual QTreeWidgetItem* FindDiagramItem(const ZyDiagram* diagram) const = 0;
    virtual QTreeWidgetItem* FindElementItem(const ZyObjectRoot* element) const = 0;
    // Refresh the text of an object's item.
    virtual void UpdateModelItem(ZyvaneModel* model) = 0;
    virtual void UpdateLibraryItem(ZyPackage* library) = 0;
    virtual void UpdatePackageItem(ZyPackage* package) = 0;
    virtual void UpdateDiagramItem(ZyDiagram* diagram) = 0;
    virtual void UpdateElementItem(ZyRoot* element) = 0;
    // The package of the selected item, or null; `outItem` receives its item.
    virtual ZyPackage* GetSelectedPackage() = 0;
    virtual ZyPackage* GetSelectedPackage(QTreeWidgetItem** outItem) = 0;
    virtual ZyvaneModel* GetSelectedModel() = 0;
    virtual ZyPackage* GetSelectedLibrary() = 0;
    // The selected item itself, or null.
    virtual QTreeWidgetItem* SelectedItem() const = 0;
    // The item of a diagram just made in package: the last child of the
    // package's item (of the model's item for a model's default package,
    // which has no item), image DiagramTypeCode + 6; the parent's children
    // are then sorted by name and the new item is selected.
    virtual void AddDiagramItem(ZyPackage* /*package*/, ZyDiagram* /*diagram*/) {}
    // A diagram view made an element, relation or package on `diagram`;
    // the tree adds its item. Always 0.
    virtual int OnTreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element) = 0;
    virtual int OnTreeRelationAdded(ZyDiagram* diagram, ZyObjectRoot* relation) = 0;
    virtual int OnTreePackageAdded(ZyDiagram* diagram, ZyPackage* package) = 0;
};
