#pragma once

// A workspace of two models and a package library shown in a real model
// tree, with fake diagram windows and property sheets behind the frame's
// switchboard, scripted message boxes and a workspace document that deletes
// through the model core.
//
// Workspace "Desk"
//   model "Shop": Default holds class diagram "Overview", classes "Order"
//     and "Customer", interface "IPay", object "o1" of "Order", a start
//     state, an end state, a synchronization bar and association "owns";
//     package "Billing" holds package "Invoices", sequence diagram "Flow"
//     and use case "Pay"; linked library "Ext" holds class "Remote" and
//     class diagram "RemoteView".
//   model "Admin": Default holds class "User".
//   library "Parts": package "Gears" (class "Gear", component diagram
//     "Assembly") and class "Bolt".

#include <set>
#include <string>

#include <QTreeWidgetItem>

#include "CZyvaneModelTreeView.h"
#include "ClassDiagram.h"
#include "ComponentDiagram.h"
#include "FrameFakes.h"
#include "ITreeDocument.h"
#include "ModelTreeItem.h"
#include "ScriptedUiServices.h"
#include "SequenceDiagram.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyEnd.h"
#include "ZyFactory.h"
#include "ZyInterface.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

// The workspace document as the tree sees it: it keeps the selection's
// model, library and package, and deletes through the owners.
class TestTreeDocument : public ITreeDocument
{
public:
    ZyWorkspace* GetWorkspace() const override { return workspace; }
    void TakeSelection() override
    {
        ++selectionsTaken;
        QTreeWidgetItem* item = nullptr;
        currentModel = tree ? tree->GetSelectedModel() : nullptr;
        currentLibrary = tree ? tree->GetSelectedLibrary() : nullptr;
        currentPackage = tree ? tree->GetSelectedPackage(&item) : nullptr;
        packageItem = item;
    }
    ZyvaneModel* GetCurrentModel() const override { return currentModel; }
    ZyPackage* GetCurrentLibrary() const override { return currentLibrary; }
    int DeletePackage(ZyPackage* package, QTreeWidgetItem* item) override
    {
        deleted.push_back(package->GetName());
        delete item;
        if (ZyPackage* parent = package->GetParentPkg())
            return parent->DelChildPackage(package);
        return package->GetModel()->DelPackage(package);
    }
    int DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item) override
    {
        deleted.push_back(diagram->GetName());
        delete item;
        return diagram->GetParentPkg()->DelDiagram(diagram);
    }
    int DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item) override
    {
        deleted.push_back(element->GetName());
        delete item;
        return element->GetParentPkg()->DelObjectRoot(element);
    }
    // No sheet is open beside this tree.
    bool SettleSheetsBeforeDeleting(ZyObjectRoot*) override { return true; }
    bool ExecuteDocumentCommand(int commandId) override
    {
        commands.push_back(commandId);
        return true;
    }
    bool IsDocumentCommandEnabled(int commandId) override { return !disabledCommands.contains(commandId); }

    std::set<int> disabledCommands;
    ZyWorkspace* workspace = nullptr;
    CZyvaneModelTreeView* tree = nullptr;
    ZyvaneModel* currentModel = nullptr;
    ZyPackage* currentLibrary = nullptr;
    ZyPackage* currentPackage = nullptr;
    QTreeWidgetItem* packageItem = nullptr;
    int selectionsTaken = 0;
    std::vector<std::string> deleted;
    std::vector<int> commands;
};

class ModelTreeFixture
{
public:
    ModelTreeFixture()
    {
        workspace.SetName("Desk");
        shop = new ZyvaneModel("Shop");
        ZyPackage* shopDefault = shop->GetDefaultPkg();
        overview = Add(shopDefault, factory.ProduceClassDiagram("Overview", shopDefault));
        order = Add(shopDefault, factory.ProduceClass("Order", shopDefault));
        customer = Add(shopDefault, factory.ProduceClass("Customer", shopDefault));
        pay = Add(shopDefault, factory.ProduceInterface("IPay", shopDefault));
        object = factory.ProduceObject("o1", shopDefault);
        object->SetClassifier(order);
        shopDefault->AddObjectRoot(object, false);
        start = Add(shopDefault, factory.ProduceStart("Start1", shopDefault));
        end = Add(shopDefault, factory.ProduceEnd("End1", shopDefault));
        bar = Add(shopDefault, factory.ProduceSynchronization("Bar1", shopDefault));
        owns = Add(shopDefault, factory.ProduceAssociationRelation("owns", shopDefault));
        billing = shop->CreatePackage("Billing");
        invoices = billing->CreateChildPackage("Invoices");
        flow = Add(billing, factory.ProduceSequenceDiagram("Flow", billing));
        payCase = Add(billing, factory.ProduceUseCase("Pay", billing));
        ext = factory.ProducePackage("Ext", nullptr, nullptr, 1);
        ext->SetLibraryLink(1);
        remote = Add(ext, factory.ProduceClass("Remote", ext));
        remoteView = Add(ext, factory.ProduceClassDiagram("RemoteView", ext));
        shop->AddPackage(ext, false);

        admin = new ZyvaneModel("Admin");
        user = Add(admin->GetDefaultPkg(), factory.ProduceClass("User", admin->GetDefaultPkg()));

        parts = factory.ProducePackage("Parts", nullptr, nullptr, 1);
        gears = parts->CreateChildPackage("Gears");
        gear = Add(gears, factory.ProduceClass("Gear", gears));
        assembly = Add(gears, factory.ProduceComponentDiagram("Assembly", gears));
        bolt = Add(parts, factory.ProduceClass("Bolt", parts));

        workspace.AddModel(shop, false);
        workspace.AddModel(admin, false);
        workspace.AddLibrary(parts, false);
        shop->SetModifyFlag(false);
        admin->SetModifyFlag(false);
        parts->SetModifyFlag(false);
        workspace.SetModifyFlag(false);

        document.workspace = &workspace;
        tree = std::make_unique<CZyvaneModelTreeView>(host.switchboard, ui, nullptr);
        document.tree = tree.get();
        tree->SetDocument(&document);
        tree->resize(300, 600);
        tree->ShowWorkspace(&workspace);
    }
    ~ModelTreeFixture()
    {
        // The tree goes before the model it points into.
        tree.reset();
    }

    template <class Kind>
    Kind* Add(ZyPackage* package, Kind* object)
    {
        if constexpr (std::is_base_of_v<ZyDiagram, Kind>)
            package->AddDiagram(object, false);
        else
            package->AddObjectRoot(object, false);
        return object;
    }

    // The labels of an item's children, joined by "|".
    static std::string Children(const QTreeWidgetItem* item)
    {
        QStringList labels;
        for (int i = 0; item && i < item->childCount(); ++i)
            labels << item->child(i)->text(0);
        return labels.join(u'|').toStdString();
    }
    // The child with that label, or null. A document's label is found
    // with or without the "*" it shows while modified.
    static QTreeWidgetItem* Child(const QTreeWidgetItem* item, const QString& label)
    {
        for (int i = 0; item && i < item->childCount(); ++i) {
            const QString text = item->child(i)->text(0);
            if (text == label || (ModelTreeItem::KindOf(item) == TreeNodeWorkspace && text == label + u'*'))
                return item->child(i);
        }
        return nullptr;
    }
    // The item at a path of labels below the root ("Shop/Class/Order").
    QTreeWidgetItem* At(const QString& path) const
    {
        QTreeWidgetItem* item = tree->RootItem();
        for (const QString& label : path.split(u'/'))
            item = Child(item, label);
        return item;
    }
    void Select(const QString& path) { tree->setCurrentItem(At(path)); }

    FakeFrameHost host;
    ScriptedUiServices ui;
    TestTreeDocument document;
    ZyFactory factory;
    ZyWorkspace workspace;
    ZyvaneModel* shop;
    ZyvaneModel* admin;
    ZyPackage* parts;
    ClassDiagram* overview;
    ZyClass* order;
    ZyClass* customer;
    ZyInterface* pay;
    ZyObject* object;
    ZyStart* start;
    ZyEnd* end;
    ZySynchronization* bar;
    ZyAssociationRelation* owns;
    ZyPackage* billing;
    ZyPackage* invoices;
    SequenceDiagram* flow;
    ZyUseCase* payCase;
    ZyPackage* ext;
    ZyClass* remote;
    ClassDiagram* remoteView;
    ZyClass* user;
    ZyPackage* gears;
    ZyClass* gear;
    ComponentDiagram* assembly;
    ZyClass* bolt;
    std::unique_ptr<CZyvaneModelTreeView> tree;
};
