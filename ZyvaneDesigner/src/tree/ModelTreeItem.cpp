/*
 * Ties a tree item to its kind and model object, and offers static readers that check the item
 * type before casting, so a null or foreign item yields a neutral value instead of a bad cast.
 */
#include "ModelTreeItem.h"

#include <QTreeWidget>

#include "ModelTreeImages.h"

ModelTreeItem::ModelTreeItem(ZyWorkspace* workspace)
    : QTreeWidgetItem(kItemType), m_kind(TreeNodeWorkspace), m_pWorkspace(workspace)
{
    SetImages(0, 0);
}

ModelTreeItem::ModelTreeItem(TreeNodeKind kind, ZyRoot* object)
    : QTreeWidgetItem(kItemType), m_kind(kind), m_pObject(object)
{
    Q_ASSERT(kind != TreeNodeWorkspace);
    // Checks both directions: a folder comes without an object, any other kind with one.
    Q_ASSERT((kind == TreeNodeFolder) == (object == nullptr));
}

void ModelTreeItem::SetImages(int image, int selectedImage)
{
    m_iImage = image;
    m_iSelectedImage = selectedImage;
    setIcon(0, ModelTreeImages::Icon(image, selectedImage));
}

ModelTreeItem::~ModelTreeItem()
{
    // A top-level item has no parent(), so the tree itself must give it up; an item in no tree
    // skips both branches.
    if (QTreeWidgetItem* up = parent())
        up->removeChild(this);
    else if (QTreeWidget* tree = treeWidget())
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(this));
}

ModelTreeItem* ModelTreeItem::Cast(QTreeWidgetItem* item)
{
    return item && item->type() == kItemType ? static_cast<ModelTreeItem*>(item) : nullptr;
}

TreeNodeKind ModelTreeItem::KindOf(const QTreeWidgetItem* item)
{
    return item && item->type() == kItemType ? static_cast<const ModelTreeItem*>(item)->m_kind : TreeNodeNone;
}

int ModelTreeItem::FolderRankOf(const QTreeWidgetItem* item)
{
    return item && item->type() == kItemType ? static_cast<const ModelTreeItem*>(item)->m_iFolderRank : 0;
}

ZyRoot* ModelTreeItem::ObjectOf(const QTreeWidgetItem* item)
{
    return item && item->type() == kItemType ? static_cast<const ModelTreeItem*>(item)->m_pObject : nullptr;
}
