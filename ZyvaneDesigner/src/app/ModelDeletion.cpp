/*
 * Deletes packages, diagrams, elements and relations together with whatever in the window still
 * refers to them. Before a deletion, a caller can ask what else would change and have open
 * property sheets settled; the Delete methods do neither themselves. Each of them refuses content
 * of a linked library, closes sheets and windows, detaches relations and graphs, and lets the
 * owning package or model drop the object. Deleting a package or an element calls DeleteElement
 * again for the relations attached to it. Without a switchboard the same work is done directly on
 * the diagrams.
 */
#include "ModelDeletion.h"

#include <algorithm>
#include <functional>
#include <list>
#include <set>
#include <vector>

#include <QStringList>
#include <QTreeWidgetItem>

#include "FrameSwitchboard.h"
#include "IModelTree.h"
#include "IPropertySheet.h"
#include "IUiServices.h"
#include "IWorkspaceHost.h"
#include "ModelTreeFolders.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyvaneModel.h"

namespace {

// What a package holds: its packages at every depth, their elements and
// relations.
std::vector<ZyObjectRoot*> ContentOf(ZyPackage* package)
{
    // The list grows while it is walked, which reaches every depth without recursion; the loop
    // uses an index because push_back may move the storage and would invalidate iterators.
    std::vector<ZyPackage*> packages{package};
    for (std::size_t i = 0; i < packages.size(); ++i)
        for (ZyPackage* child : packages[i]->GetChildrenPackageList())
            packages.push_back(child);
    // The package itself, first in the list, is left out; callers deal with it separately.
    // Diagrams are not part of the content either.
    std::vector<ZyObjectRoot*> content(packages.begin() + 1, packages.end());
    for (ZyPackage* inner : packages) {
        inner->TraverseTheObjects(
            [](ZyObjectRoot* member, void* list) { static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(member); },
            &content);
        inner->TraverseRelation(
            [](ZyRelation* relation, void* list) { static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(relation); },
            &content);
    }
    return content;
}

} // namespace

// Tells the user when it refuses, so a caller that gets true just returns 0 without a message of
// its own.
bool ModelDeletion::RefusedInLinkedLibrary(const ZyObjectRoot* object)
{
    if (!object->IsInLinkLibrary())
        return false;
    m_host.Services().ShowMessage(StringTable::kInLinkingLibrary, IUiServices::Icon::Information);
    return true;
}

// With a switchboard the graph is removed through it, so that an open view follows; otherwise the
// diagram drops it directly, and a graph without a diagram is passed over.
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

// A relation from the object to itself stands in both lists. It is skipped among the sources and
// taken from the destinations, because deleting it twice would use a freed pointer. The relations
// are copied first, since each deletion changes the object's lists.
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
            // An open sheet and the diagrams that draw the user may still show the old classifier,
            // so both are brought up to date along with the tree item.
            switchboard->RefreshProperties(user);
            for (ZyGraphObject* graph : user->GetGraphObjectList())
                switchboard->RedrawDiagram(graph->GetDiagram());
        }
    }
}

// Must run while the package and its content still exist: it asks members for their relations,
// graphs and owners.
void ModelDeletion::ClearOutsideTracesOf(ZyPackage* package)
{
    const std::vector<ZyObjectRoot*> members = ContentOf(package);
    const auto inside = [package](const ZyObjectRoot* object) {
        const ZyPackage* owner = object ? object->GetParentPkg() : nullptr;
        return owner && owner->IsSelfOrAncestor(package);
    };
    // Relations of other packages that end inside: the core drops them with
    // the package; taken first, their sheets, graphs and items go as well.
    std::vector<ZyRelation*> crossing;
    // A relation owned elsewhere with both ends inside is met twice, once from each end; the
    // search in the list keeps it from being deleted twice.
    for (ZyObjectRoot* member : members) {
        auto* node = dynamic_cast<ZyStaticObject*>(member);
        if (!node)
            continue;
        for (const std::list<ZyRelation*>* list : {&node->GetSourceRelationList(), &node->GetDestRelationList()})
            for (ZyRelation* relation : *list)
                if (!inside(relation) && std::find(crossing.begin(), crossing.end(), relation) == crossing.end())
                    crossing.push_back(relation);
    }
    // Relations go before the graphs of the members. DeleteElement also takes the graphs of the
    // relation itself off their diagrams, which the loop below does not, as it covers the
    // package's own content.
    for (ZyRelation* relation : crossing)
        DeleteElement(relation, nullptr);
    // Graphs of the content on diagrams outside; the diagrams inside go
    // with the package.
    for (ZyObjectRoot* member : members)
        RemoveGraphsOutside(m_host.Switchboard(), member, package);
}

void ModelDeletion::RemoveGraphsOutside(FrameSwitchboard* switchboard, ZyObjectRoot* object, const ZyPackage* package)
{
    // Each removal takes the graphic object off the list walked.
    const std::vector<ZyGraphObject*> graphs(object->GetGraphObjectList().begin(), object->GetGraphObjectList().end());
    for (ZyGraphObject* graph : graphs) {
        ZyDiagram* diagram = graph->GetDiagram();
        const ZyPackage* owner = diagram ? diagram->GetParentPkg() : nullptr;
        // The owner test accepts the package itself as well as anything below it, so diagrams
        // directly in the package count as inside.
        if (!diagram || (owner && owner->IsSelfOrAncestor(package)))
            continue;
        if (switchboard)
            switchboard->RemoveGraphOfObject(diagram, graph);
        else
            diagram->DelGraphObject(graph, false);
    }
}

namespace {

// Whether the object is a relation with an end that passes the test.
bool RelationEndingIn(const ZyRoot* object, const std::function<bool(const ZyStaticObject*)>& isEnd)
{
    const auto* relation = dynamic_cast<const ZyRelation*>(object);
    return relation && ((relation->GetSource() && isEnd(relation->GetSource())) ||
                        (relation->GetDest() && isEnd(relation->GetDest())));
}

} // namespace

namespace {

// Each named once, in the order of their names; past the bound only
// counted, so that the question of a large deletion still fits on the screen.
class NameList
{
public:
    static constexpr qsizetype kShown = 10;

    // The key is the object's address, so one object reached by two ways is named once, while two
    // different objects with the same name are both listed.
    void Add(const void* key, const QString& name)
    {
        if (m_keys.insert(key).second)
            m_names << name;
    }
    // The line of `textId` with the names, or empty.
    QString Line(int textId) const
    {
        if (m_names.isEmpty())
            return QString();
        QStringList names = m_names;
        names.sort();
        // Sorting comes before cutting, so the ten names shown are the first by name and not the
        // first found. With 13 names, ten are joined by commas and the other 3 are counted.
        QString line = names.mid(0, kShown).join(QStringLiteral(", "));
        if (names.size() > kShown)
            line += u' ' + StringTable::Text(StringTable::kAndMoreRelations).arg(names.size() - kShown);
        return StringTable::Text(textId).arg(line);
    }

private:
    std::set<const void*> m_keys;
    QStringList m_names;
};

QString ElementLabel(const ZyObjectRoot* element)
{
    // Objects are shown by their full name, other kinds by their plain name.
    if (const auto* object = dynamic_cast<const ZyObject*>(element)) {
        std::string full;
        object->GetFullObjectName(full);
        return QString::fromStdString(full);
    }
    return QString::fromStdString(element->GetName());
}

// A relation named uses from A to B reads "uses (A -> B)", one without a name "A -> B". A missing
// end leaves its side empty.
QString RelationLabel(const ZyRelation* relation)
{
    const QString ends = QStringLiteral("%1 -> %2").arg(
        relation->GetSource() ? ElementLabel(relation->GetSource()) : QString(),
        relation->GetDest() ? ElementLabel(relation->GetDest()) : QString());
    const QString name = QString::fromStdString(relation->GetName());
    return name.isEmpty() ? ends : QStringLiteral("%1 (%2)").arg(name, ends);
}

} // namespace

// Changes nothing; it follows the same links that the deletion will cut and collects the names. A
// diagram or a null object gives an empty text.
QString ModelDeletion::WhatElseChanges(ZyObjectRoot* object)
{
    if (!object || dynamic_cast<ZyDiagram*>(object))
        return QString();
    auto* package = dynamic_cast<ZyPackage*>(object);
    // What goes: the object, and for a package everything it holds.
    std::vector<ZyObjectRoot*> going{object};
    if (package) {
        const std::vector<ZyObjectRoot*> content = ContentOf(package);
        going.insert(going.end(), content.begin(), content.end());
    }
    // For a package, inside means its whole subtree. For an element it means the element alone, so
    // its relations and each diagram that draws it are reported even when they share its package.
    const auto inside = [object, package](const ZyObjectRoot* other) {
        if (other == object)
            return true;
        const ZyPackage* owner = other ? other->GetParentPkg() : nullptr;
        return package && owner && owner->IsSelfOrAncestor(package);
    };
    NameList relations;
    NameList diagrams;
    NameList unclassified;
    // Starts as what goes and gains the outside relations found below, because deleting those
    // takes their drawings away too.
    std::vector<ZyObjectRoot*> drawn(going);
    for (ZyObjectRoot* member : going) {
        auto* node = dynamic_cast<ZyStaticObject*>(member);
        if (!node)
            continue;
        for (const std::list<ZyRelation*>* list : {&node->GetSourceRelationList(), &node->GetDestRelationList()})
            for (ZyRelation* relation : *list)
                if (!inside(relation)) {
                    relations.Add(relation, RelationLabel(relation));
                    drawn.push_back(relation);
                }
        for (ZyStaticObject* user : node->GetReferObjects())
            if (!inside(user))
                unclassified.Add(user, ElementLabel(user));
    }
    for (ZyObjectRoot* member : drawn)
        for (ZyGraphObject* graph : member->GetGraphObjectList()) {
            ZyDiagram* diagram = graph->GetDiagram();
            if (diagram && !inside(diagram))
                diagrams.Add(diagram, QString::fromStdString(diagram->GetName()));
        }
    QStringList lines;
    for (const QString& line : {relations.Line(StringTable::kDeletionTakesRelations),
                                diagrams.Line(StringTable::kDeletionTakesDrawings),
                                unclassified.Line(StringTable::kDeletionTakesClassifier)})
        if (!line.isEmpty())
            lines << line;
    return lines.join(u'\n');
}

// True means the deletion may go on, which is also the answer when there is no switchboard and so
// no sheet to ask.
bool ModelDeletion::SettleSheetsBeforeDeleting(ZyObjectRoot* object)
{
    FrameSwitchboard* switchboard = m_host.Switchboard();
    if (!switchboard || !object)
        return true;
    if (auto* package = dynamic_cast<ZyPackage*>(object)) {
        // A relation may end at the package itself, so the package is compared as well as the
        // owner of the end.
        const auto inside = [package](const ZyStaticObject* end) {
            const ZyPackage* owner = end->GetParentPkg();
            return end == package || (owner && owner->IsSelfOrAncestor(package));
        };
        return switchboard->SettleSheetsWhere([&](const IPropertySheet* sheet) {
            return FrameSwitchboard::SheetOfPackage(sheet, package) || RelationEndingIn(sheet->GetObject(), inside);
        });
    }
    return switchboard->SettleSheetsWhere([object](const IPropertySheet* sheet) {
        return sheet->GetObject() == object ||
               RelationEndingIn(sheet->GetObject(), [object](const ZyStaticObject* end) { return end == object; });
    });
}

// The order matters: sheets and windows close before anything they show is touched, then relations
// and graphs go, then the tree item, and the package last, since each earlier step still reads it.
int ModelDeletion::DeletePackage(ZyPackage* package, QTreeWidgetItem* item)
{
    // The link of a linked library goes as a whole; what it holds stays.
    if (!package->GetIsLibraryLink() && RefusedInLinkedLibrary(package))
        return 0;
    IModelTree* tree = m_host.ModelTree();
    // Looked up now, while the package is still there to search by.
    if (!item && tree)
        item = tree->FindPackageItem(package);
    if (FrameSwitchboard* switchboard = m_host.Switchboard()) {
        switchboard->ClosePropertiesOfPackage(package);
        switchboard->CloseDiagramsOfPackage(package);
    }
    DeleteRelationsOf(package);
    RemoveGraphsOf(package);
    ClearOutsideTracesOf(package);
    // The item goes first: the selection leaves it, and the commands' states
    // are taken again, while the package can still be asked about.
    delete item;
    // A package without a parent is kept by the model directly, so the model has to drop it.
    if (ZyPackage* parent = package->GetParentPkg())
        parent->DelChildPackage(package);
    else if (!package->IsInLibrary() && package->GetModel())
        package->GetModel()->DelPackage(package);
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
        // The window closes before the package deletes the diagram it shows.
        switchboard->CloseDiagram(diagram);
    }
    if (ZyPackage* package = diagram->GetParentPkg())
        package->DelDiagram(diagram);
    delete item;
    return 1;
}

// Also serves for relations, and is called with a null item from the helpers above, which leave
// the lookup to it.
int ModelDeletion::DeleteElement(ZyObjectRoot* element, QTreeWidgetItem* item)
{
    if (RefusedInLinkedLibrary(element))
        return 0;
    IModelTree* tree = m_host.ModelTree();
    if (!item && tree)
        item = tree->FindElementItem(element);
    if (FrameSwitchboard* switchboard = m_host.Switchboard())
        switchboard->CloseElementProperties(element);
    if (ModelTreeFolders::IsRelationCode(element->GetType())) {
        // Both ends are cleared before the relation is deleted.
        static_cast<ZyRelation*>(element)->SetRelationObject(nullptr, nullptr);
    } else if (auto* node = dynamic_cast<ZyStaticObject*>(element)) {
        // Relations and classifier uses are undone while the element is still alive, since both
        // helpers read its lists.
        DeleteRelationsOf(node);
        ForgetAsClassifier(node);
    }
    // The kind folder goes with its last element or relation, as a rebuilt
    // tree would not show it.
    QTreeWidgetItem* folder = item ? item->parent() : nullptr;
    RemoveGraphsOf(element);
    if (ZyPackage* package = element->GetParentPkg())
        package->DelObjectRoot(element);
    delete item;
    if (folder && folder->childCount() == 0)
        delete folder;
    return 1;
}
