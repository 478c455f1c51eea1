/*
 * Carries out the edit commands on the selected tree item, keeping the tree, the model and the
 * clipboard in step. Cut and Copy put a duplicate in the clipboard, and a paste duplicates that
 * once more, so one copy serves several pastes. Cutting an element also records its relations and
 * the instances it typed, which the paste attaches again; Copy drops such records. Deletion goes
 * through the document, and Removable must have accepted the item before DeleteObjectOf runs.
 * After acting, the commands call TakeSelection so that the document follows the tree.
 */
#include "ModelTreeEditCommands.h"

#include <QStringList>

#include "CZyvaneModelTreeView.h"
#include "FrameSwitchboard.h"
#include "ITreeDocument.h"
#include "IUiServices.h"
#include "ModelTreeItem.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

namespace {

// Null when the item's object is not a ZyObjectRoot; callers check the item's kind before they use
// the result.
ZyObjectRoot* PlacedObjectOf(const QTreeWidgetItem* item)
{
    return dynamic_cast<ZyObjectRoot*>(ModelTreeItem::ObjectOf(item));
}

// A package's or diagram's copy carries its name only: what this finds would
// not reach a paste.
bool HoldsContent(ZyObjectRoot* object)
{
    // For a diagram either of its two graph lists is enough.
    if (auto* diagram = dynamic_cast<ZyDiagram*>(object))
        return !diagram->m_listGraphObject.empty() || !diagram->m_listOtherGraphObject.empty();
    auto* package = dynamic_cast<ZyPackage*>(object);
    if (!package)
        return false;
    // A library link counts as content even when it has no child packages.
    if (package->GetIsLibraryLink() || !package->GetChildrenPackageList().empty())
        return true;
    bool found = false;
    // The generic first parameter lets one callback serve both traversals, whatever they pass; the
    // result comes back through the flag pointer.
    const auto mark = [](auto*, void* flag) { *static_cast<bool*>(flag) = true; };
    package->TraverseObjectRoot(mark, &found);
    package->TraverseDiagram(mark, &found);
    return found;
}

} // namespace

// The kind also decides what can be copied: relations, models and folders fall to kEmpty, which
// CanCopy reports as false.
TreeClipboard::Kind ModelTreeEditCommands::CopyKindOf(const QTreeWidgetItem* item)
{
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodePackage:
    case TreeNodeLibraryPackage:
        return TreeClipboard::kPackage;
    case TreeNodeDiagram:
        return TreeClipboard::kDiagram;
    case TreeNodeElement:
        return TreeClipboard::kElement;
    default:
        return TreeClipboard::kEmpty;
    }
}

// With relations false a relation item is refused, so a selected relation can be deleted but not
// cut. The kind is tested before the object is used, which keeps items without a placed object
// away from the calls below.
bool ModelTreeEditCommands::Removable(const QTreeWidgetItem* item, bool relations) const
{
    // The workspace document carries the deletion out.
    if (!item || !m_tree.Document())
        return false;
    const ZyObjectRoot* object = PlacedObjectOf(item);
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodePackage:
    case TreeNodeLibraryPackage:
        // The link itself may go even if it counts as inside the linked library; a package beneath
        // it may not.
        return !object->IsInLinkLibrary() || static_cast<const ZyPackage*>(object)->GetIsLibraryLink();
    case TreeNodeDiagram:
    case TreeNodeElement:
        return !object->IsInLinkLibrary();
    case TreeNodeRelation:
        return relations && !object->IsInLinkLibrary();
    default:
        return false;
    }
}

bool ModelTreeEditCommands::CanCut() const
{
    return Removable(m_tree.SelectedItem(), false);
}

bool ModelTreeEditCommands::CanCopy() const
{
    return CopyKindOf(m_tree.SelectedItem()) != TreeClipboard::kEmpty;
}

// Looks at the target's kind and not at what the clipboard holds; whether a library takes that
// content is settled in PasteOnto, where the user can be told.
bool ModelTreeEditCommands::CanPaste() const
{
    const QTreeWidgetItem* item = m_tree.SelectedItem();
    if (!item || m_clipboard.IsEmpty())
        return false;
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeModel:
    case TreeNodePackage:
    case TreeNodeLibrary:
        return true;
    case TreeNodeLibraryPackage:
        return !PlacedObjectOf(item)->IsInLinkLibrary();
    default:
        return false;
    }
}

bool ModelTreeEditCommands::CanDelete() const
{
    return Removable(m_tree.SelectedItem(), true);
}

// Needs an item Removable has accepted: that makes the document non-null, the casts right, and
// leaves only elements and relations for the default branch.
void ModelTreeEditCommands::DeleteObjectOf(QTreeWidgetItem* item)
{
    ITreeDocument* document = m_tree.Document();
    ZyObjectRoot* object = PlacedObjectOf(item);
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodePackage:
    case TreeNodeLibraryPackage:
        document->DeletePackage(static_cast<ZyPackage*>(object), item);
        break;
    case TreeNodeDiagram:
        document->DeleteDiagram(static_cast<ZyDiagram*>(object), item);
        break;
    default:
        document->DeleteElement(object, item);
        break;
    }
}

void ModelTreeEditCommands::OnEditCut()
{
    QTreeWidgetItem* item = m_tree.SelectedItem();
    if (!item)
        return;
    // Cut would delete the content with the original, and the paste bring
    // back a name only.
    if (Removable(item, false) && HoldsContent(PlacedObjectOf(item))) {
        m_tree.Services().ShowMessage(StringTable::kCannotCutContent, IUiServices::Icon::Warning);
        return;
    }
    // The item is tested again after the question. Removable comes first in that test, so the
    // document is known to exist when its sheets are settled.
    if (m_tree.Services().AskOkCancel(kConfirmCut) != IUiServices::Answer::Ok)
        return;
    // A refused cut leaves the clipboard as it was; an edit applied in a
    // sheet now goes with the copy.
    if (!Removable(item, false) || !m_tree.Document()->SettleSheetsBeforeDeleting(PlacedObjectOf(item)))
        return;
    const TreeClipboard::Kind kind = CopyKindOf(item);
    ZyObjectRoot* object = PlacedObjectOf(item);
    // Copied before anything is deleted; when no copy can be made, model and clipboard stay as
    // they were.
    ZyObjectRoot* copy = object->Duplicate();
    if (!copy)
        return;
    m_clipboard.Take(kind, copy);
    // Items with content were turned back above, so the paste has no loss to report.
    m_copyLacksContent = false;
    // A cut moves the element: its relations go with the deletion, so copies
    // are kept for the paste to put back.
    m_moved.Release();
    m_instances.Release();
    // Recorded while the relations still exist. For a diagram or package the records stay empty,
    // so those of an earlier cut cannot reach this paste.
    if (auto* node = dynamic_cast<ZyStaticObject*>(object); node && kind == TreeClipboard::kElement) {
        m_moved.Take(*node);
        m_instances.Take(*node);
    }
    DeleteObjectOf(item);
    m_tree.TakeSelection();
}

void ModelTreeEditCommands::OnEditCopy()
{
    QTreeWidgetItem* item = m_tree.SelectedItem();
    if (!item)
        return;
    // Emptied before the kind is known: unlike a refused cut, copying a relation or a folder
    // leaves an empty clipboard.
    m_clipboard.Release();
    // A copy's relations are the user's to draw.
    m_moved.Release();
    m_instances.Release();
    const TreeClipboard::Kind kind = CopyKindOf(item);
    if (kind == TreeClipboard::kEmpty)
        return;
    m_clipboard.Take(kind, PlacedObjectOf(item)->Duplicate());
    // Asked of the original, since the copy no longer shows what it lost.
    m_copyLacksContent = HoldsContent(PlacedObjectOf(item));
    m_tree.TakeSelection();
}

void ModelTreeEditCommands::OnEditDelete()
{
    QTreeWidgetItem* item = m_tree.SelectedItem();
    if (!item)
        return;
    // Named before it acts: what the deletion takes besides the selection.
    const QString alsoChanged = m_tree.Document() ? m_tree.Document()->WhatDeletingAlsoChanges(PlacedObjectOf(item))
                                                  : QString();
    // Without a document the question names no further changes, and Removable then refuses. The
    // clipboard is not touched, so an earlier cut can still be pasted after a deletion.
    if (m_tree.Services().AskIrreversible(kConfirmDelete, alsoChanged) != IUiServices::Answer::Ok)
        return;
    if (!Removable(item, true) || !m_tree.Document()->SettleSheetsBeforeDeleting(PlacedObjectOf(item)))
        return;
    DeleteObjectOf(item);
    m_tree.TakeSelection();
}

void ModelTreeEditCommands::OnEditPaste()
{
    if (QTreeWidgetItem* item = m_tree.SelectedItem()) {
        PasteOnto(item);
        m_tree.TakeSelection();
    }
}

// On a model item, diagrams and elements go into the default package, while a package goes to the
// model itself. The checks of CanPaste are repeated here in part, so a call without that test also
// stops at a linked library.
void ModelTreeEditCommands::PasteOnto(QTreeWidgetItem* item)
{
    ZyvaneModel* model = nullptr;
    ZyPackage* target = nullptr;
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeModel:
        model = static_cast<ZyvaneModel*>(ModelTreeItem::ObjectOf(item));
        target = model->GetDefaultPkg();
        break;
    case TreeNodePackage:
    case TreeNodeLibrary:
        target = static_cast<ZyPackage*>(ModelTreeItem::ObjectOf(item));
        break;
    case TreeNodeLibraryPackage:
        target = static_cast<ZyPackage*>(ModelTreeItem::ObjectOf(item));
        if (target->IsInLinkLibrary())
            return;
        break;
    default:
        return;
    }
    ZyObjectRoot* source = m_clipboard.GetCopy();
    if (!target || !source)
        return;
    IUiServices& services = m_tree.Services();
    switch (m_clipboard.GetKind()) {
    case TreeClipboard::kPackage: {
        if (target->IsInLibrary() && !static_cast<ZyPackage*>(source)->CanTransToPackageLibrary() &&
            services.AskOkCancel(kConversionMayLoseData) != IUiServices::Answer::Ok)
            return;
        // Duplicated only after the question, so an answer other than Ok leaves nothing to
        // release.
        auto* pasted = static_cast<ZyPackage*>(source->Duplicate());
        // A package pasted on a model goes to the model's top level.
        const int added = model ? model->AddPackage(pasted, true) : target->AddChildPackage(pasted, true);
        if (!added) {
            // A refused duplicate has no owner in the model and is released here.
            pasted->ZyRelease();
            return;
        }
        // With its contents, so that everything pasted can be reached.
        m_tree.AddPackageWithContents(item, pasted);
        m_tree.SortChildItems(item);
        TellCopyLacksContent();
        return;
    }
    case TreeClipboard::kDiagram:
    case TreeClipboard::kElement: {
        if (target->IsInLibrary() && !source->CanAddToLibrary()) {
            services.ShowMessage(kCannotPasteOnLibrary, IUiServices::Icon::Information);
            return;
        }
        const bool diagram = m_clipboard.GetKind() == TreeClipboard::kDiagram;
        // Must come before the element is added, as the user is told what cannot follow it to this
        // target.
        if (!diagram)
            NameWhatIsLeftOut(*target);
        ZyObjectRoot* pasted = source->Duplicate();
        const int added = diagram ? target->AddDiagram(static_cast<ZyDiagram*>(pasted), true)
                                  : target->AddObjectRoot(pasted, true);
        if (!added) {
            pasted->ZyRelease();
            return;
        }
        if (diagram) {
            m_tree.InsertDiagramItem(static_cast<ZyDiagram*>(pasted));
            TellCopyLacksContent();
        } else {
            // The element's item goes in before those of its relations.
            m_tree.InsertElementItem(item, pasted);
            AttachMovedRelations(item, pasted, *target);
        }
        return;
    }
    default:
        return;
    }
}

// The flag outlives the paste, so each further paste of the same copy tells the user again.
void ModelTreeEditCommands::TellCopyLacksContent()
{
    if (m_copyLacksContent)
        m_tree.Services().ShowMessage(StringTable::kCopyHasNameOnly, IUiServices::Icon::Information);
}

void ModelTreeEditCommands::NameWhatIsLeftOut(ZyPackage& target)
{
    // Shows nothing for an empty list; otherwise the labels replace the text's placeholder, one to
    // a line. A paste can thus bring up two messages, one for relations and one for instances.
    const auto tell = [this](const std::vector<std::string>& left, int text) {
        if (left.empty())
            return;
        QStringList names;
        for (const std::string& label : left)
            names << QString::fromStdString(label);
        m_tree.Services().ShowText(StringTable::Text(text).arg(names.join(u'\n')),
                                   StringTable::Text(StringTable::kAppTitle));
    };
    tell(m_moved.Unreachable(target), StringTable::kRelationsCannotFollow);
    tell(m_instances.Unreachable(target), StringTable::kInstancesCannotFollow);
}

void ModelTreeEditCommands::AttachMovedRelations(QTreeWidgetItem* item, ZyObjectRoot* pasted, ZyPackage& target)
{
    auto* node = dynamic_cast<ZyStaticObject*>(pasted);
    // Records are taken only from a ZyStaticObject, so another kind of element has nothing to
    // attach.
    if (!node) {
        m_moved.Release();
        m_instances.Release();
        return;
    }
    for (ZyRelation* relation : m_moved.AttachTo(*node, target))
        m_tree.InsertRelationItem(item, relation);
    FrameSwitchboard& board = m_tree.Switchboard();
    // An object or state that gets its classifier back may show it in several places, so its tree
    // item, its properties and each diagram that draws it are refreshed.
    for (ZyStaticObject* user : m_instances.AttachTo(*node, target)) {
        m_tree.UpdateElementItem(user);
        board.RefreshProperties(user);
        for (ZyGraphObject* graph : user->GetGraphObjectList())
            board.RedrawDiagram(graph->GetDiagram());
    }
}
