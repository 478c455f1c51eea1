#pragma once

#include "MovedInstances.h"
#include "MovedRelations.h"
#include "TreeClipboard.h"

class CZyvaneModelTreeView;
class QTreeWidgetItem;
class ZyPackage;

// Cut, Copy, Paste and Delete of the model tree's packages, diagrams and
// elements, through the tree's own clipboard, and their enabling tests.
// Nothing inside a linked library may be cut or deleted (a linked library
// itself may); anything may be copied.
class ModelTreeEditCommands
{
public:
    static constexpr int kConfirmDelete = 51522;
    static constexpr int kConfirmCut = 51523;
    static constexpr int kConversionMayLoseData = 51543;
    static constexpr int kCannotPasteOnLibrary = 51571;

    explicit ModelTreeEditCommands(CZyvaneModelTreeView& tree) : m_tree(tree) {}

    const TreeClipboard& Clipboard() const { return m_clipboard; }

    bool CanCut() const;
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanDelete() const;

    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditDelete();

private:
    // Whether the item's object may be taken out of the model (Cut, and
    // with `relations` Delete).
    bool Removable(const QTreeWidgetItem* item, bool relations) const;
    // The clipboard kind of an item that can be copied, else kEmpty.
    static TreeClipboard::Kind CopyKindOf(const QTreeWidgetItem* item);
    // Hands the item's object to the workspace document's deletion.
    void DeleteObjectOf(QTreeWidgetItem* item);
    void PasteOnto(QTreeWidgetItem* item);

    // Puts a pasted element's relations back when it was cut, and the
    // classifier of the objects and states it typed; names those that
    // cannot follow it before it is added.
    void NameWhatIsLeftOut(ZyPackage& target);
    void AttachMovedRelations(QTreeWidgetItem* item, ZyObjectRoot* pasted, ZyPackage& target);
    // After the paste of a package or diagram copied with content.
    void TellCopyLacksContent();

    CZyvaneModelTreeView& m_tree;
    TreeClipboard m_clipboard;
    // The relations of the element last cut, and the objects and states it
    // typed, until its first paste.
    MovedRelations m_moved;
    MovedInstances m_instances;
    // The package or diagram last copied had content its copy lacks.
    bool m_copyLacksContent = false;
};
