#pragma once

#include <QTreeWidgetItem>

#include "TreeNodeKind.h"

class ZyRoot;
class ZyWorkspace;

// An item of the model tree with its data: the kind and the object it shows.
// The object is not owned; the item's data goes with the item. Items that
// other windows insert are of this class too, so every item has its data.
class ModelTreeItem : public QTreeWidgetItem
{
public:
    static constexpr int kItemType = QTreeWidgetItem::UserType + 21;

    // The workspace item.
    explicit ModelTreeItem(ZyWorkspace* workspace);
    // Any other kind; `object` is null for folders.
    ModelTreeItem(TreeNodeKind kind, ZyRoot* object);
    // Leaves the tree while it is still whole: the tree's selection and
    // current-item signals that the removal sends may look at the item.
    ~ModelTreeItem() override;

    TreeNodeKind Kind() const { return m_kind; }
    ZyRoot* Object() const { return m_pObject; }
    ZyWorkspace* Workspace() const { return m_pWorkspace; }

    // Index of the item's picture in the tree's image strip, and of the
    // picture it shows while selected.
    int Image() const { return m_iImage; }
    int SelectedImage() const { return m_iSelectedImage; }
    void SetImages(int image, int selectedImage);

    // Kept true while the children are known to be in sort order, so that an
    // insertion can find its place by bisection instead of sorting them all.
    bool ChildrenSorted() const { return m_bChildrenSorted; }
    void SetChildrenSorted(bool sorted) { m_bChildrenSorted = sorted; }

    // A folder's place among its package's folders (see ModelTreeFolders::Rank).
    void SetFolderRank(int rank) { m_iFolderRank = rank; }

    // The data of any item; kind 0 and null for an item without data.
    static TreeNodeKind KindOf(const QTreeWidgetItem* item);
    static ZyRoot* ObjectOf(const QTreeWidgetItem* item);
    static ModelTreeItem* Cast(QTreeWidgetItem* item);
    static int FolderRankOf(const QTreeWidgetItem* item);

private:
    TreeNodeKind m_kind;
    ZyRoot* m_pObject = nullptr;
    ZyWorkspace* m_pWorkspace = nullptr;
    int m_iImage = 0;
    int m_iSelectedImage = 0;
    bool m_bChildrenSorted = true;
    int m_iFolderRank = 0;
};
