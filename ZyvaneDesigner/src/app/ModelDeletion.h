#pragma once

#include <QString>

class FrameSwitchboard;
class IWorkspaceHost;
class QTreeWidgetItem;
class ZyDiagram;
class ZyObjectRoot;
class ZyPackage;
class ZyStaticObject;

// Deleting a package, a diagram, an element or a relation from the model so
// that nothing still shows it: the property sheets and diagram windows that
// show it close first, the relations hanging on it go with it, its graphs
// leave every open diagram, then its owner deletes it and its tree item goes.
// Each returns 1 when deleted, 0 when refused (inside a linked library,
// after telling the user); the tree item passed may be null and is then
// looked up.
class ModelDeletion
{
public:
    explicit ModelDeletion(IWorkspaceHost& host) : m_host(host) {}

    int DeletePackage(ZyPackage* package, QTreeWidgetItem* item);
    int DeleteDiagram(ZyDiagram* diagram, QTreeWidgetItem* item);
    int DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item);
    // Before the user's deletion of the object (a package, a diagram or an
    // element): the open sheets of everything it takes along (what a package
    // holds, the relations that end in it) ask about changes not applied,
    // and apply them when told to. False when the user cancels or a sheet
    // refuses what was typed: nothing is to be deleted then. The deletions
    // above do not ask, since a command may have decided before.
    bool SettleSheetsBeforeDeleting(ZyObjectRoot* object);
    // What deleting the object (a package, a diagram or an element) changes
    // besides it, for the question asked before: the relations deleted with
    // it, the diagrams outside it whose drawings go, the objects and states
    // that lose it as their classifier. A line for each that is not empty,
    // each naming a bounded number; empty when nothing else changes.
    static QString WhatElseChanges(ZyObjectRoot* object);

    // Takes the object's graphs off every diagram that does not lie in the
    // package's subtree (through the open view when there is one).
    static void RemoveGraphsOutside(FrameSwitchboard* switchboard, ZyObjectRoot* object, const ZyPackage* package);

private:
    bool RefusedInLinkedLibrary(const ZyObjectRoot* object);
    // The relations the object is an end of; a relation from the object to
    // itself is deleted once.
    void DeleteRelationsOf(ZyStaticObject* object);
    // Objects and states that use the element as their classifier lose it.
    void ForgetAsClassifier(ZyStaticObject* element);
    void RemoveGraphsOf(ZyObjectRoot* object);
    // What of a package's content shows outside it: relations of other
    // packages that end inside, and graphs on diagrams of other packages.
    void ClearOutsideTracesOf(ZyPackage* package);

    IWorkspaceHost& m_host;
};
