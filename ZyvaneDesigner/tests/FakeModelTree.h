#pragma once

#include <vector>

#include "IModelTree.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

// A tree whose selection a test sets: the model, library and package the
// real tree would find above the selected item. Showing a workspace clears
// the selection, as rebuilding the real tree does.
class FakeModelTree : public IModelTree
{
public:
    void ShowWorkspace(ZyWorkspace* workspace) override
    {
        shown = workspace;
        ++shows;
        Select(nullptr, nullptr, nullptr);
    }
    void AddModelItem(ZyvaneModel*) override {}
    void AddLibraryItem(ZyPackage*) override {}
    // As the real tree, the choice goes with a removed item it lay in.
    void RemoveModelItem(const ZyvaneModel* m) override
    {
        removed.push_back(m);
        if (model == m)
            Select(nullptr, nullptr, nullptr);
    }
    void RemoveLibraryItem(const ZyPackage* l) override
    {
        removed.push_back(l);
        if (library == l)
            Select(nullptr, nullptr, nullptr);
    }
    // The models and libraries whose items were removed, in order.
    std::vector<const ZyRoot*> removed;
    void AddPackageItem(ZyPackage* p) override { addedPackages.push_back(p); }
    // The packages given an item, in order.
    std::vector<ZyPackage*> addedPackages;
    QTreeWidgetItem* InsertDiagramItem(ZyDiagram*) override { return nullptr; }
    void SortChildItems(QTreeWidgetItem*) override {}
    QTreeWidgetItem* FindPackageItem(const ZyPackage*) const override { return nullptr; }
    QTreeWidgetItem* FindDiagramItem(const ZyDiagram*) const override { return nullptr; }
    QTreeWidgetItem* FindElementItem(const ZyObjectRoot*) const override { return nullptr; }
    void UpdateModelItem(ZyvaneModel* m) override { updated.push_back(m); }
    void UpdateLibraryItem(ZyPackage* l) override { updated.push_back(l); }
    void UpdatePackageItem(ZyPackage* p) override { updated.push_back(p); }
    void UpdateDiagramItem(ZyDiagram* d) override { updated.push_back(d); }
    void UpdateElementItem(ZyRoot* e) override { updated.push_back(e); }
    // The objects whose items were asked to refresh, in order.
    std::vector<ZyRoot*> updated;
    ZyPackage* GetSelectedPackage(QTreeWidgetItem** outItem) override
    {
        if (outItem)
            *outItem = nullptr;
        return package;
    }
    // What the diagram views told the tree: 'E'lement, 'R'elation or 'P'ackage.
    struct News
    {
        char kind;
        ZyDiagram* diagram;
        ZyRoot* object;
    };
    int OnTreeElementAdded(ZyDiagram* d, ZyObjectRoot* o) override { return Record('E', d, o); }
    int OnTreeRelationAdded(ZyDiagram* d, ZyObjectRoot* o) override { return Record('R', d, o); }
    int OnTreePackageAdded(ZyDiagram* d, ZyPackage* o) override { return Record('P', d, o); }
    std::vector<News> news;
    ZyPackage* GetSelectedPackage() override { return package; }
    ZyvaneModel* GetSelectedModel() override { return model; }
    ZyPackage* GetSelectedLibrary() override { return library; }
    QTreeWidgetItem* SelectedItem() const override { return item; }

    void Select(ZyvaneModel* m, ZyPackage* l, ZyPackage* p)
    {
        model = m;
        library = l;
        package = p;
    }

    int Record(char kind, ZyDiagram* diagram, ZyRoot* object)
    {
        news.push_back({kind, diagram, object});
        return 0;
    }

    ZyWorkspace* shown = nullptr;
    int shows = 0;
    ZyvaneModel* model = nullptr;
    ZyPackage* library = nullptr;
    ZyPackage* package = nullptr;
    // The selected item, owned by the test.
    QTreeWidgetItem* item = nullptr;
};
