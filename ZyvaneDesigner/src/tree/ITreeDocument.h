#pragma once

#include <QString>

class QTreeWidgetItem;
class ZyDiagram;
class ZyObjectRoot;
class ZyPackage;
class ZyWorkspace;
class ZyvaneModel;

// What the model tree uses of the workspace document: the open workspace,
// the current model or library it keeps from the tree's choice, the
// deletions that keep windows, sheets, model and tree in step, and the
// document's own commands of the context menus.
class ITreeDocument
{
public:
    virtual ~ITreeDocument() = default;

    virtual ZyWorkspace* GetWorkspace() const = 0;
    // The document takes the tree's choice as its current model or library
    // and package, all at once (it asks the tree's selection queries back,
    // which answer from the selection alone).
    virtual void TakeSelection() = 0;
    virtual ZyvaneModel* GetCurrentModel() const = 0;
    virtual ZyPackage* GetCurrentLibrary() const = 0;
    // Each deletes the object from the model, closes its windows and sheets
    // and removes its item (null: looked up) from the tree; 1 done, 0 refused.
    virtual int DeletePackage(ZyPackage* package, QTreeWidgetItem* item) = 0;
    virtual int DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item) = 0;
    virtual int DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item) = 0;
    // Before a deletion or a cut the user asked for: the open sheets of what
    // it takes along settle their changes not applied; false when the user
    // keeps one, and nothing is to go.
    virtual bool SettleSheetsBeforeDeleting(ZyObjectRoot* object) = 0;
    // What deleting the object changes besides it, for the question asked
    // before (empty: nothing else).
    virtual QString WhatDeletingAlsoChanges(ZyObjectRoot* /*object*/) { return QString(); }
    // A context-menu command that the tree does not handle; false when the
    // document does not know it either.
    virtual bool ExecuteDocumentCommand(int commandId) = 0;
    // Whether such a command may run now: false when the document does not
    // know it or has nothing that runs it.
    virtual bool IsDocumentCommandEnabled(int commandId) = 0;
};
