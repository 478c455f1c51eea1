/*
 * Shows a workspace as a tree of models, libraries, packages, diagrams and folders of elements and
 * relations, and turns mouse, key and menu input into actions on the selected item. While m_bBulk
 * is set, sorting and expanding are put off into two pending lists; the builder sorts first and
 * expands last, since an item opens only once it is inside the control. Siblings stand by kind,
 * then by name or folder rank, and insertions and label changes restore that order. Changed
 * documents report through static callbacks that find the view in s_pInstance. A menu command goes
 * to the view first and to the document if the view does not know it.
 */
#include "CZyvaneModelTreeView.h"

#include <algorithm>
#include <cstring>

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QStyleHints>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "CommandIds.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "ITreeDocument.h"
#include "ModelTreeDrag.h"
#include "ModelTreeEditCommands.h"
#include "ModelTreeFolders.h"
#include "ModelTreeItem.h"
#include "TreeItemProperties.h"
#include "ModelTreeLabelDelegate.h"
#include "ModelTreeMenus.h"
#include "ModelTreeRename.h"
#include "TreeDragEnvironment.h"
#include "ZyDiagram.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

// The view that the static modify callbacks work on, as they have no object of their own. The
// latest view built takes the place, and a destroyed view clears it only while it still holds it.
CZyvaneModelTreeView* CZyvaneModelTreeView::s_pInstance = nullptr;

namespace {

// The property sheet kinds a double click opens.

bool IsPackageKind(TreeNodeKind kind)
{
    return kind == TreeNodePackage || kind == TreeNodeLibrary || kind == TreeNodeLibraryPackage;
}

// The cast rests on the node kind alone: an item of one of the three package kinds has to carry a
// ZyPackage. The assertion tests the kind in debug builds, so callers must know it beforehand.
ZyPackage* PackageOf(const QTreeWidgetItem* item)
{
    Q_ASSERT(IsPackageKind(ModelTreeItem::KindOf(item)));
    return static_cast<ZyPackage*>(ModelTreeItem::ObjectOf(item));
}

ZyvaneModel* ModelOf(const QTreeWidgetItem* item)
{
    Q_ASSERT(ModelTreeItem::KindOf(item) == TreeNodeModel);
    return static_cast<ZyvaneModel*>(ModelTreeItem::ObjectOf(item));
}

// The first item at or above `item` whose kind is one of `kinds`.
QTreeWidgetItem* WalkUp(QTreeWidgetItem* item, std::initializer_list<TreeNodeKind> kinds)
{
    // Starts with the item itself, so a selected model is its own answer. A null item ends the
    // loop at once and gives null.
    for (QTreeWidgetItem* at = item; at; at = at->parent())
        if (std::find(kinds.begin(), kinds.end(), ModelTreeItem::KindOf(at)) != kinds.end())
            return at;
    return nullptr;
}

// For TypeObject the label is the full object name, which is more than the editable name.
// LabelEditText undoes this when the label is edited.
QString ObjectLabel(const ZyObjectRoot* object)
{
    if (object->GetType() == TypeObject) {
        std::string full;
        static_cast<const ZyObject*>(object)->GetFullObjectName(full);
        return QString::fromStdString(full);
    }
    return QString::fromStdString(object->GetName());
}

// "Zoo" therefore stands before "apple", as 'Z' is 90 and 'a' is 97.
int CompareNames(const std::string& left, const std::string& right)
{
    // Byte by byte, case-sensitive, as strcmp orders them.
    const int result = left.compare(right);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace

CZyvaneModelTreeView::CZyvaneModelTreeView(FrameSwitchboard& switchboard, IUiServices& services, QWidget* parent)
    : QTreeWidget(parent), m_switchboard(switchboard), m_services(services),
      m_edit(std::make_unique<ModelTreeEditCommands>(*this)),
      m_drag(std::make_unique<ModelTreeDrag>(*this, std::make_unique<TreeDragEnvironment>()))
{
    setHeaderHidden(true);
    setColumnCount(1);
    setObjectName(QStringLiteral("ModelTree"));
    // The commands and the GetSelected methods all work from one item.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // Dragging scrolls one item at a time.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A double click decides itself whether the item opens (OnDoubleClick).
    setExpandsOnDoubleClick(false);
    // A click on the selected item's label edits it; F2 is handled here.
    setEditTriggers(QAbstractItemView::SelectedClicked);
    // The first function supplies the text the editor starts with, which can differ from the
    // label: an item shown as Shop* is edited as Shop. The second receives the text when the edit
    // ends.
    setItemDelegate(new ModelTreeLabelDelegate(
        [this](const QModelIndex& index) { return LabelEditText(itemFromIndex(index)); },
        [this](const QModelIndex& index, const QString& text) { OnEndLabelEdit(itemFromIndex(index), &text); },
        this));
    // Mouse moves restart the hover timer also while no button is down.
    setMouseTracking(true);
    // QMenu::exec returns after the menu has closed and gives null when nothing was chosen, which
    // OnRightClick tests. Being a member, the way a menu is run can be replaced.
    m_menuRunner = [](QMenu& menu, const QPoint& screenPoint) { return menu.exec(screenPoint); };
    connect(this, &QTreeWidget::currentItemChanged, this, &CZyvaneModelTreeView::OnCurrentItemChanged);
    s_pInstance = this;
}

// Withdraws the view from each place that may point to it, but only where it is still the one
// registered, since another view may have taken over. The switchboard is called here, so it has to
// outlive the view.
CZyvaneModelTreeView::~CZyvaneModelTreeView()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
    if (m_switchboard.GetActiveEditWnd() == this)
        m_switchboard.SetActiveEditWnd(nullptr);
    if (m_switchboard.GetModelTree() == this)
        m_switchboard.SetModelTree(nullptr);
    // The base class destroys the items after this body has run. A current item change sent then
    // would reach OnCurrentItemChanged when the members of this class are already gone.
    disconnect(this, &QTreeWidget::currentItemChanged, this, &CZyvaneModelTreeView::OnCurrentItemChanged);
}

void CZyvaneModelTreeView::SetDragEnvironment(std::unique_ptr<TreeDragEnvironment> environment)
{
    m_drag->SetEnvironment(std::move(environment));
}

const TreeClipboard& CZyvaneModelTreeView::Clipboard() const
{
    return m_edit->Clipboard();
}

// ---------------------------------------------------------------------------
// Building

QString CZyvaneModelTreeView::DocumentLabel(const std::string& name, bool modified)
{
    // The name Shop gives the label Shop, and Shop* once the document is modified. The marker
    // exists in the label alone, so code that needs the name asks the object for it.
    QString text = QString::fromStdString(name);
    if (modified)
        text += u'*';
    return text;
}

// With a null parent the new item belongs to nobody, and the caller has to attach it. With a
// parent it is appended at the end, so the caller also has to see to the sorting.
ModelTreeItem* CZyvaneModelTreeView::NewItem(QTreeWidgetItem* parent, TreeNodeKind kind, ZyRoot* object,
                                             const QString& text, int image, int selectedImage)
{
    auto* item = new ModelTreeItem(kind, object);
    item->setText(0, text);
    item->SetImages(image, selectedImage);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (parent)
        parent->addChild(item);
    return item;
}

// The link test comes first, so a package that is both a link and a library gets images 45 and 46.
// Both cases have the same node kind and differ in their pictures alone.
void CZyvaneModelTreeView::PackageKindAndImages(const ZyPackage* package, TreeNodeKind& kind, int& image,
                                                int& selected)
{
    if (package->GetIsLibraryLink()) {
        kind = TreeNodeLibraryPackage;
        image = 45;
        selected = 46;
    } else if (package->IsPackageLibrary()) {
        kind = TreeNodeLibraryPackage;
        image = 43;
        selected = 44;
    } else {
        kind = TreeNodePackage;
        image = 2;
        selected = 3;
    }
}

// QTreeWidgetItem::setExpanded has no effect on an item outside a control, so such a request is
// kept for ExpandPending. In bulk mode the request waits even for an item already inside.
void CZyvaneModelTreeView::Expand(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (m_bBulk || !item->treeWidget())
        m_pendingExpand.push_back(item);
    else
        item->setExpanded(true);
}

// The list is swapped out first, so a request made during the loop starts a new one. An item that
// is still outside this control is passed over and its request forgotten. The stored pointers are
// followed here, so no item may be deleted between its request and this call.
void CZyvaneModelTreeView::ExpandPending()
{
    std::vector<QTreeWidgetItem*> pending;
    pending.swap(m_pendingExpand);
    for (QTreeWidgetItem* item : pending)
        if (item->treeWidget() == this)
            item->setExpanded(true);
}

// Comparing with the last entry catches the usual run of insertions into one folder cheaply. Other
// repeats stay in the list until SortPendingChildren removes them.
void CZyvaneModelTreeView::SortLater(QTreeWidgetItem* parent)
{
    if (m_pendingSorts.empty() || m_pendingSorts.back() != parent)
        m_pendingSorts.push_back(parent);
}

void CZyvaneModelTreeView::SortPendingChildren()
{
    std::vector<QTreeWidgetItem*> pending;
    pending.swap(m_pendingSorts);
    // Ordering by address brings equal pointers together so that unique can drop them: A, B, A
    // becomes A, B. The order in which the parents are then handled does not matter, as each sort
    // concerns the children of one parent.
    std::sort(pending.begin(), pending.end());
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    for (QTreeWidgetItem* parent : pending)
        SortChildItems(parent);
}

void CZyvaneModelTreeView::ShowWorkspace(ZyWorkspace* workspace)
{
    if (!workspace)
        return;
    workspace->SetFunOfModify(&CZyvaneModelTreeView::OnWorkspaceModified);
    // Built anew (in another interface language, say), the tree keeps the
    // item the user chose while it still shows the same thing: the model's
    // commands act on what it chose.
    const ChosenItem chosen = ChosenItemOf(currentItem());
    // Deletes the items, so the root pointer and both pending lists, which may still name them,
    // have to be emptied with it. The note taken above holds no item, just a kind, an object and a
    // folder's place, and so outlives the old tree.
    clear();
    m_pRootItem = nullptr;
    m_pendingSorts.clear();
    m_pendingExpand.clear();
    m_pShownWorkspace = workspace;

    // The whole tree is built apart from the control and added in one step.
    auto* root = new ModelTreeItem(workspace);
    root->setText(0, DocumentLabel(workspace->GetName(), workspace->GetModifyFlag()));
    root->setFlags(root->flags() | Qt::ItemIsEditable);
    m_bBulk = true;
    // Has to be set before the traversals, as their callbacks hang each model and library below
    // m_pRootItem.
    m_pRootItem = root;
    workspace->TraverseModel(
        [](ZyvaneModel* model, void* tree) {
            auto* self = static_cast<CZyvaneModelTreeView*>(tree);
            static_cast<ZyDoc*>(model)->SetFunOfModify(&CZyvaneModelTreeView::OnModelModified);
            QTreeWidgetItem* item = self->NewItem(self->m_pRootItem, TreeNodeModel, model,
                                                  DocumentLabel(model->GetModelName(), model->GetModifyFlag()), 1, 1);
            self->AddModelPackages(item, model);
        },
        this);
    workspace->TraverseLibrary(
        [](ZyPackage* library, void* tree) {
            auto* self = static_cast<CZyvaneModelTreeView*>(tree);
            library->SetFunOfModify(&CZyvaneModelTreeView::OnLibraryModified);
            QTreeWidgetItem* item = self->NewItem(self->m_pRootItem, TreeNodeLibrary, library,
                                                  DocumentLabel(library->GetName(), library->GetModifyFlag()), 43, 44);
            self->AddPackageContents(item, library, true);
        },
        this);
    m_bBulk = false;
    // Sorted before the items join the control, where every move is cheap.
    SortPendingChildren();
    // Models and libraries were appended through NewItem, which asks for no sort, so the root is
    // not among the pending parents and is sorted by itself.
    SortChildItems(root);
    addTopLevelItem(root);
    // The root has no lines to the left edge.
    setRootIsDecorated(false);
    // Comes after addTopLevelItem, because ExpandPending passes over items that are not yet in
    // this control.
    ExpandPending();
    root->setExpanded(true);
    if (QTreeWidgetItem* again = FindChosenItem(chosen)) {
        setCurrentItem(again);
        scrollToItem(again);
    }
}

// An item that is the third child of its package and a folder is noted as the package's object
// with folderIndex 2. Below a model item the model takes the package's place.
CZyvaneModelTreeView::ChosenItem CZyvaneModelTreeView::ChosenItemOf(QTreeWidgetItem* item)
{
    ChosenItem chosen;
    chosen.kind = ModelTreeItem::KindOf(item);
    chosen.object = ModelTreeItem::ObjectOf(item);
    // A folder has no object: it is found below its package by its place.
    if (chosen.kind == TreeNodeFolder && item->parent()) {
        chosen.object = ModelTreeItem::ObjectOf(item->parent());
        chosen.folderIndex = item->parent()->indexOfChild(item);
    }
    return chosen;
}

// Object pointers are compared and not followed. For a folder the search is for the item above it,
// and folders are skipped because they carry no object that could match.
QTreeWidgetItem* CZyvaneModelTreeView::FindChosenItem(const ChosenItem& chosen) const
{
    if (chosen.kind == TreeNodeWorkspace)
        return m_pRootItem;
    if (!chosen.object)
        return nullptr;
    // The iterator accepts only a non-const widget, and nothing is changed through it here.
    for (QTreeWidgetItemIterator it(const_cast<CZyvaneModelTreeView*>(this)); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (ModelTreeItem::ObjectOf(item) != chosen.object || ModelTreeItem::KindOf(item) == TreeNodeFolder)
            continue;
        if (chosen.kind != TreeNodeFolder) {
            if (ModelTreeItem::KindOf(item) == chosen.kind)
                return item;
            continue;
        }
        // The child at the noted place counts only if it is again a folder; otherwise nothing is
        // chosen.
        QTreeWidgetItem* folder = item->child(chosen.folderIndex);
        return ModelTreeItem::KindOf(folder) == TreeNodeFolder ? folder : nullptr;
    }
    return nullptr;
}

// The contents are built and sorted while the model's item is still loose, so that work moves
// nothing inside the control. After it is attached, the root is sorted to bring the new model to
// its place, and the pending items open last. Without a root, before the first ShowWorkspace,
// nothing happens.
void CZyvaneModelTreeView::AddModelItem(ZyvaneModel* model)
{
    if (!model || !m_pRootItem)
        return;
    static_cast<ZyDoc*>(model)->SetFunOfModify(&CZyvaneModelTreeView::OnModelModified);
    QTreeWidgetItem* item =
        NewItem(nullptr, TreeNodeModel, model, DocumentLabel(model->GetModelName(), model->GetModifyFlag()), 1, 1);
    m_bBulk = true;
    AddModelPackages(item, model);
    m_bBulk = false;
    SortPendingChildren();
    m_pRootItem->addChild(item);
    setCurrentItem(item);
    SortChildItems(m_pRootItem);
    m_pRootItem->setExpanded(true);
    ExpandPending();
}

void CZyvaneModelTreeView::RemoveModelItem(const ZyvaneModel* model)
{
    // The workspace may have let go of the model already, so the item is
    // looked up by its object alone.
    if (model && m_pRootItem)
        RemoveTopItem(ChildWith(m_pRootItem, TreeNodeModel, model));
}

void CZyvaneModelTreeView::RemoveLibraryItem(const ZyPackage* library)
{
    if (library && m_pRootItem)
        RemoveTopItem(ChildWith(m_pRootItem, TreeNodeLibrary, library));
}

void CZyvaneModelTreeView::RemoveTopItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // A choice inside would move to a neighbour, which the user never
    // chose: the choice goes with the item instead.
    for (QTreeWidgetItem* chosen = currentItem(); chosen; chosen = chosen->parent())
        if (chosen == item) {
            // Done while the item still exists, so OnCurrentItemChanged can reset the bold font on
            // it and the document takes the empty choice before anything is deleted.
            setCurrentItem(nullptr);
            clearSelection();
            break;
        }
    // The destructor of a QTreeWidgetItem takes it out of its parent and deletes everything below
    // it.
    delete item;
}

// Goes through the steps of AddModelItem in the same order. A library is itself a package, so its
// contents go straight below its own item, child packages included.
void CZyvaneModelTreeView::AddLibraryItem(ZyPackage* library)
{
    if (!library || !m_pRootItem)
        return;
    library->SetFunOfModify(&CZyvaneModelTreeView::OnLibraryModified);
    QTreeWidgetItem* item = NewItem(nullptr, TreeNodeLibrary, library,
                                    DocumentLabel(library->GetName(), library->GetModifyFlag()), 43, 44);
    m_bBulk = true;
    AddPackageContents(item, library, true);
    m_bBulk = false;
    SortPendingChildren();
    m_pRootItem->addChild(item);
    setCurrentItem(item);
    SortChildItems(m_pRootItem);
    m_pRootItem->setExpanded(true);
    ExpandPending();
}

void CZyvaneModelTreeView::AddPackageItem(ZyPackage* package)
{
    if (!package)
        return;
    // The parent package comes first, then the model, and a package with neither goes below the
    // workspace item. If the parent has no item in the tree, the package is not shown either.
    QTreeWidgetItem* parent = nullptr;
    if (package->GetParentPkg())
        parent = FindPackageItem(package->GetParentPkg());
    else if (package->GetModel())
        parent = FindModelItem(package->GetModel());
    else
        parent = m_pRootItem;
    if (!parent)
        return;
    AddPackageWithContents(parent, package);
}

// Nested packages come back here through AddPackageContents. Only the outermost call, the one that
// finds m_bBulk unset, sorts and expands at the end, so a deep package is put in order once. When
// the caller has set the flag itself, as ShowWorkspace does, both are left to that caller. A
// model's default package gives null, as it gets no item of its own.
QTreeWidgetItem* CZyvaneModelTreeView::AddPackageWithContents(QTreeWidgetItem* parent, ZyPackage* package)
{
    if (!parent || !package)
        return nullptr;
    const bool outermost = !m_bBulk;
    m_bBulk = true;
    QTreeWidgetItem* item = nullptr;
    if (package->IsModelDefault()) {
        // The model item stands for its "Default" package. Packages made
        // inside "Default" are kept at the model's top level by the core.
        AddPackageContents(parent, package, false);
    } else {
        TreeNodeKind kind;
        int image, selected;
        PackageKindAndImages(package, kind, image, selected);
        item = NewItem(parent, kind, package, QString::fromStdString(package->GetName()), image, selected);
        SortLater(parent);
        AddPackageContents(item, package, true);
    }
    Expand(parent);
    if (outermost) {
        m_bBulk = false;
        SortPendingChildren();
        ExpandPending();
    }
    return item;
}

void CZyvaneModelTreeView::AddModelPackages(QTreeWidgetItem* modelItem, ZyvaneModel* model)
{
    // Carries the view and the target item through the void pointer of the callback.
    Walk walk{this, modelItem};
    model->TraversePkg(
        [](ZyPackage* package, void* data) {
            auto* w = static_cast<Walk*>(data);
            w->tree->AddPackageWithContents(w->item, package);
        },
        &walk);
}

// Packages and diagrams go directly below the item, elements and relations into folders made as
// they are needed. It leaves the sorting to the pending list, so callers set m_bBulk before it and
// work the list off afterwards.
void CZyvaneModelTreeView::AddPackageContents(QTreeWidgetItem* item, ZyPackage* package, bool withChildPackages)
{
    // Packages, diagrams and folders come in the core's order, which is not
    // the tree's.
    SortLater(item);
    Walk walk{this, item};
    if (withChildPackages)
        package->TraversePkg(
            [](ZyPackage* child, void* data) {
                auto* w = static_cast<Walk*>(data);
                w->tree->AddPackageWithContents(w->item, child);
            },
            &walk);
    package->TraverseDiagram(
        [](ZyDiagram* diagram, void* data) {
            auto* w = static_cast<Walk*>(data);
            w->tree->AddDiagramItem(w->item, diagram);
        },
        &walk);
    package->TraverseTheObjects(
        [](ZyObjectRoot* element, void* data) {
            auto* w = static_cast<Walk*>(data);
            w->tree->InsertObjectItem(w->item, element, false);
        },
        &walk);
    package->TraverseRelation(
        [](ZyRelation* relation, void* data) {
            auto* w = static_cast<Walk*>(data);
            w->tree->InsertObjectItem(w->item, relation, true);
        },
        &walk);
}

// Appends without sorting; InsertDiagramItem sorts at once, and a bulk build sorts through the
// pending list.
QTreeWidgetItem* CZyvaneModelTreeView::AddDiagramItem(QTreeWidgetItem* parent, ZyDiagram* diagram)
{
    const int image = ModelTreeFolders::DiagramImage(diagram->GetType());
    return NewItem(parent, TreeNodeDiagram, diagram, QString::fromStdString(diagram->GetName()), image, image);
}

// Adds the package's item alone, without what the package contains, and sorts at once. A package
// that already has contents needs AddPackageWithContents.
QTreeWidgetItem* CZyvaneModelTreeView::InsertPackageItem(QTreeWidgetItem* parent, ZyPackage* package)
{
    if (!parent || !package)
        return nullptr;
    TreeNodeKind kind;
    int image, selected;
    PackageKindAndImages(package, kind, image, selected);
    QTreeWidgetItem* item = NewItem(parent, kind, package, QString::fromStdString(package->GetName()), image, selected);
    SortChildItems(parent);
    return item;
}

QTreeWidgetItem* CZyvaneModelTreeView::InsertDiagramItem(ZyDiagram* diagram)
{
    if (!diagram)
        return nullptr;
    QTreeWidgetItem* parent = FindPackageItem(diagram->GetParentPkg());
    if (!parent)
        return nullptr;
    QTreeWidgetItem* item = AddDiagramItem(parent, diagram);
    SortChildItems(parent);
    return item;
}

// The package argument is not used, since the place comes from the diagram's own parent package.
// Unlike InsertDiagramItem, this method also makes the new item current.
void CZyvaneModelTreeView::AddDiagramItem(ZyPackage* /*package*/, ZyDiagram* diagram)
{
    if (QTreeWidgetItem* item = InsertDiagramItem(diagram))
        setCurrentItem(item);
}

QTreeWidgetItem* CZyvaneModelTreeView::InsertElementItem(QTreeWidgetItem* packageItem, ZyObjectRoot* element)
{
    return InsertObjectItem(packageItem, element, false);
}

QTreeWidgetItem* CZyvaneModelTreeView::InsertRelationItem(QTreeWidgetItem* packageItem, ZyObjectRoot* relation)
{
    return InsertObjectItem(packageItem, relation, true);
}

// A folder is recognised by its shown text, so that text has to stay what ModelTreeFolders::Text
// gives for the type. Null means that the type has no folder or that the package does not have one
// yet.
QTreeWidgetItem* CZyvaneModelTreeView::FolderOf(const QTreeWidgetItem* packageItem, int typeCode)
{
    const ModelTreeFolders::Folder* folder = ModelTreeFolders::Of(typeCode);
    if (!packageItem || !folder)
        return nullptr;
    const QString text = ModelTreeFolders::Text(*folder);
    for (int i = 0; i < packageItem->childCount(); ++i) {
        QTreeWidgetItem* child = packageItem->child(i);
        if (ModelTreeItem::KindOf(child) == TreeNodeFolder && child->text(0) == text)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* CZyvaneModelTreeView::InsertObjectItem(QTreeWidgetItem* packageItem, ZyObjectRoot* object,
                                                        bool relation)
{
    if (!packageItem || !object)
        return nullptr;
    const int code = object->GetType();
    // The flag and the type code must agree: a relation code passed with relation false inserts
    // nothing. The folder description is read further down without a test, so a code that passes
    // here must have an entry in ModelTreeFolders.
    if (relation ? !ModelTreeFolders::IsRelationCode(code) : !ModelTreeFolders::IsElementCode(code))
        return nullptr;
    const ModelTreeFolders::Folder* kind = ModelTreeFolders::Of(code);
    QTreeWidgetItem* folder = FolderOf(packageItem, code);
    if (!folder) {
        ModelTreeItem* made = NewItem(nullptr, TreeNodeFolder, nullptr, ModelTreeFolders::Text(*kind),
                                      ModelTreeFolders::kFolderImage, ModelTreeFolders::kFolderSelectedImage);
        // Set before the folder is placed, because CompareItems orders folders by this rank.
        made->SetFolderRank(ModelTreeFolders::Rank(*kind));
        PlaceSorted(packageItem, made);
        folder = made;
    }
    ModelTreeItem* item = NewItem(nullptr, relation ? TreeNodeRelation : TreeNodeElement, object,
                                  ObjectLabel(object), kind->image, kind->image);
    PlaceSorted(folder, item);
    return item;
}

void CZyvaneModelTreeView::PlaceSorted(QTreeWidgetItem* parent, QTreeWidgetItem* child)
{
    ModelTreeItem* sortable = ModelTreeItem::Cast(parent);
    if (m_bBulk) {
        // Appending everything and sorting once gives the order that sorting
        // after every insertion gives (the sort is stable).
        parent->addChild(child);
        if (sortable)
            sortable->SetChildrenSorted(false);
        SortLater(parent);
        return;
    }
    // The binary search needs children that are already in order, which is what the flag records.
    // Code that upsets the order has to clear the flag or sort afterwards.
    if (sortable && sortable->ChildrenSorted()) {
        // After the last child that does not sort after the new one: the
        // place a stable sort of the appended child gives it.
        int low = 0;
        int high = parent->childCount();
        // With children A, B, B, D and a new B, middle 2 holds a B that is not greater, so low
        // becomes 3. Middle 3 holds D, so high becomes 3, and the new item goes in at 3, behind
        // both equal names.
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (CompareItems(child, parent->child(middle)) < 0)
                high = middle;
            else
                low = middle + 1;
        }
        parent->insertChild(low, child);
        return;
    }
    // The order is not known here, so the item is appended and the whole level sorted, which also
    // sets the flag for the next insertion.
    parent->addChild(child);
    SortChildItems(parent);
}

// ---------------------------------------------------------------------------
// Sorting

int CZyvaneModelTreeView::CompareItems(const QTreeWidgetItem* left, const QTreeWidgetItem* right)
{
    const TreeNodeKind leftKind = ModelTreeItem::KindOf(left);
    const TreeNodeKind rightKind = ModelTreeItem::KindOf(right);
    // The numeric order of TreeNodeKind decides between kinds, so changing the enumerators' values
    // rearranges the tree.
    if (leftKind != rightKind)
        return leftKind < rightKind ? -1 : 1;
    switch (leftKind) {
    case TreeNodeModel:
        return CompareNames(ModelOf(left)->GetModelName(), ModelOf(right)->GetModelName());
    case TreeNodePackage:
    case TreeNodeDiagram:
    case TreeNodeElement:
    case TreeNodeRelation:
    case TreeNodeLibrary:
    case TreeNodeLibraryPackage: {
        const ZyRoot* leftObject = ModelTreeItem::ObjectOf(left);
        const ZyRoot* rightObject = ModelTreeItem::ObjectOf(right);
        Q_ASSERT(leftObject && rightObject);
        if (!leftObject || !rightObject)
            return 0;
        return CompareNames(leftObject->GetName(), rightObject->GetName());
    }
    case TreeNodeFolder: {
        // Folders go by rank and not by label, so their order does not depend on the wording.
        const int leftRank = ModelTreeItem::FolderRankOf(left);
        const int rightRank = ModelTreeItem::FolderRankOf(right);
        return leftRank < rightRank ? -1 : leftRank > rightRank ? 1 : 0;
    }
    default:
        return 0;
    }
}

void CZyvaneModelTreeView::SortChildItems(QTreeWidgetItem* item)
{
    if (!item)
        return;
    ModelTreeItem* sortable = ModelTreeItem::Cast(item);
    QList<QTreeWidgetItem*> children;
    children.reserve(item->childCount());
    for (int i = 0; i < item->childCount(); ++i)
        children.append(item->child(i));
    // The sort works on a copy, and the copy is compared with the present order. If nothing has to
    // move, the control is left alone and neither the selection nor the open items are disturbed.
    QList<QTreeWidgetItem*> sorted = children;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return CompareItems(a, b) < 0; });
    // Set ahead of the early return, because children found to be in order count as sorted too.
    if (sortable)
        sortable->SetChildrenSorted(true);
    if (sorted == children)
        return;

    // Taking the children out of the control forgets which of them were open
    // and may move the selection: both are put back.
    std::vector<QTreeWidgetItem*> open;
    std::vector<QTreeWidgetItem*> stack(children.begin(), children.end());
    // Walks the whole branch and not just the children, since an open item at any depth is
    // forgotten when its branch leaves the control. An item without children has nothing to show
    // open and is passed over.
    while (!stack.empty()) {
        QTreeWidgetItem* at = stack.back();
        stack.pop_back();
        if (at->childCount() == 0)
            continue;
        if (at->isExpanded())
            open.push_back(at);
        for (int i = 0; i < at->childCount(); ++i)
            stack.push_back(at->child(i));
    }
    QTreeWidgetItem* current = currentItem();
    // Without this, the passing changes of the current item would reach OnCurrentItemChanged,
    // which would shift the bold font and make the document take a choice nobody made.
    const bool blocked = blockSignals(true);
    item->takeChildren();
    item->addChildren(sorted);
    for (QTreeWidgetItem* at : open)
        at->setExpanded(true);
    if (current && current->treeWidget() == this)
        setCurrentItem(current);
    // Puts back the earlier state instead of simply unblocking, so a caller that had signals
    // blocked keeps them so.
    blockSignals(blocked);
}

// ---------------------------------------------------------------------------
// Finding

ZyWorkspace* CZyvaneModelTreeView::GetWorkspace() const
{
    // An attached document has the say; the workspace last shown answers when there is none.
    return m_pDocument ? m_pDocument->GetWorkspace() : m_pShownWorkspace;
}

QTreeWidgetItem* CZyvaneModelTreeView::ChildWith(const QTreeWidgetItem* parent, TreeNodeKind kind,
                                                 const ZyRoot* object)
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (ModelTreeItem::KindOf(child) == kind && ModelTreeItem::ObjectOf(child) == object)
            return child;
    }
    return nullptr;
}

// A model that the workspace does not list gives null, even while its item is still in the tree.
// That is why RemoveModelItem searches the root's children directly.
QTreeWidgetItem* CZyvaneModelTreeView::FindModelItem(const ZyvaneModel* model) const
{
    const ZyWorkspace* workspace = GetWorkspace();
    if (!model || !workspace || !workspace->SearchUMLModel(model))
        return nullptr;
    return ChildWith(m_pRootItem, TreeNodeModel, model);
}

QTreeWidgetItem* CZyvaneModelTreeView::FindLibraryItem(const ZyPackage* library) const
{
    const ZyWorkspace* workspace = GetWorkspace();
    if (!library || !workspace || !workspace->SearchLibrary(library))
        return nullptr;
    return ChildWith(m_pRootItem, TreeNodeLibrary, library);
}

// Climbs to the outermost package by recursion and comes down one level with each return. For C
// inside B inside model M, it finds the item of M, then B among its children, then C among those
// of B. If one level is not in the tree, everything below it gives null.
QTreeWidgetItem* CZyvaneModelTreeView::FindPackageItem(const ZyPackage* package) const
{
    if (!package)
        return nullptr;
    QTreeWidgetItem* search = nullptr;
    if (const ZyPackage* parent = package->GetParentPkg()) {
        search = FindPackageItem(parent);
    } else if (const ZyvaneModel* model = package->GetModel()) {
        search = FindModelItem(model);
        // The caller gets the model's item here, whose kind is TreeNodeModel and not one of the
        // package kinds.
        if (package == model->GetDefaultPkg())
            return search;
    } else {
        // With neither a parent nor a model, a package can have an item only as a library.
        return package->IsLibrary() ? FindLibraryItem(package) : nullptr;
    }
    if (!search)
        return nullptr;
    for (int i = 0; i < search->childCount(); ++i) {
        QTreeWidgetItem* child = search->child(i);
        if (IsPackageKind(ModelTreeItem::KindOf(child)) && ModelTreeItem::ObjectOf(child) == package)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* CZyvaneModelTreeView::FindDiagramItem(const ZyDiagram* diagram) const
{
    if (!diagram || !diagram->GetParentPkg())
        return nullptr;
    return ChildWith(FindPackageItem(diagram->GetParentPkg()), TreeNodeDiagram, diagram);
}

QTreeWidgetItem* CZyvaneModelTreeView::FindElementItem(const ZyObjectRoot* element) const
{
    if (!element || !element->GetParentPkg())
        return nullptr;
    const int code = element->GetType();
    TreeNodeKind kind;
    // Chooses the node kind by the same code tests that InsertObjectItem applies, so that what was
    // inserted can be found again.
    if (ModelTreeFolders::IsElementCode(code))
        kind = TreeNodeElement;
    else if (ModelTreeFolders::IsRelationCode(code))
        kind = TreeNodeRelation;
    else
        return nullptr;
    // Each of the nested lookups passes a null on, so a package or folder that is not in the tree
    // ends in a null result.
    return ChildWith(FolderOf(FindPackageItem(element->GetParentPkg()), code), kind, element);
}

// ---------------------------------------------------------------------------
// Labels

void CZyvaneModelTreeView::SetItemText(QTreeWidgetItem* item, const QString& text)
{
    // The order is taken from the objects' names and not from the labels, so the object must have
    // its new name before this is called. A change from Shop to Shop* alters the label but leaves
    // the item where it stands.
    if (!item || item->text(0) == text)
        return;
    item->setText(0, text);
    ModelTreeItem* parent = ModelTreeItem::Cast(item->parent());
    if (!parent)
        return;
    // Items stand by name at all times, so a renamed one moves to its place.
    MoveToSortedPlace(parent, item);
}

void CZyvaneModelTreeView::MoveToSortedPlace(ModelTreeItem* parent, QTreeWidgetItem* item)
{
    if (state() == QAbstractItemView::EditingState) {
        // The label editor is still committing: the folder is sorted once it
        // has closed, as moving its row now would take the editor away.
        parent->SetChildrenSorted(false);
        // The folder may be deleted before the timer fires; a persistent index then turns invalid,
        // where a pointer would dangle. With this view as the context object, Qt drops the call if
        // the view goes first. The flag cleared above tells the late call whether another sort has
        // already done the work.
        const QPersistentModelIndex folder(indexFromItem(parent));
        QTimer::singleShot(0, this, [this, folder] {
            auto* sortable = ModelTreeItem::Cast(folder.isValid() ? itemFromIndex(folder) : nullptr);
            if (sortable && !sortable->ChildrenSorted())
                SortChildItems(sortable);
        });
        return;
    }
    // Moved alone, an open package would forget which of its own items were
    // open: a sort of its siblings keeps that.
    if (!parent->ChildrenSorted() || item->childCount() > 0) {
        parent->SetChildrenSorted(false);
        SortChildItems(parent);
        return;
    }
    const int index = parent->indexOfChild(item);
    // The rest of the level is in order, so the two neighbours settle the matter. With A, C, D and
    // C renamed to B, both tests hold and nothing moves. Renamed to E, it sorts after D, so it is
    // taken out and put back behind D.
    const bool afterPrevious = index == 0 || CompareItems(parent->child(index - 1), item) <= 0;
    const bool beforeNext = index + 1 == parent->childCount() || CompareItems(item, parent->child(index + 1)) <= 0;
    if (afterPrevious && beforeNext)
        return;
    // Taken out and put back, the item would lose its being open and the
    // selection: both are restored.
    QTreeWidgetItem* current = currentItem();
    const bool expanded = item->isExpanded();
    // Blocked for the same reason as in SortChildItems: the current item ends up as it was, and
    // nobody should hear of the steps between.
    const bool blocked = blockSignals(true);
    parent->takeChild(index);
    PlaceSorted(parent, item);
    item->setExpanded(expanded);
    if (current && current->treeWidget() == this)
        setCurrentItem(current);
    blockSignals(blocked);
}

void CZyvaneModelTreeView::UpdateModelItem(ZyvaneModel* model)
{
    QTreeWidgetItem* item = FindModelItem(model);
    if (item && ModelTreeItem::ObjectOf(item) == model)
        SetItemText(item, DocumentLabel(model->GetModelName(), model->GetModifyFlag()));
}

void CZyvaneModelTreeView::UpdateLibraryItem(ZyPackage* library)
{
    QTreeWidgetItem* item = FindLibraryItem(library);
    if (item && ModelTreeItem::ObjectOf(item) == library)
        SetItemText(item, DocumentLabel(library->GetName(), library->GetModifyFlag()));
}

void CZyvaneModelTreeView::UpdatePackageItem(ZyPackage* package)
{
    QTreeWidgetItem* item = FindPackageItem(package);
    // For a model's default package the item found is the model's own. Its kind fits neither
    // branch, so the model's label is left as it is.
    const TreeNodeKind kind = ModelTreeItem::KindOf(item);
    if (kind == TreeNodeLibrary)
        UpdateLibraryItem(package);
    else if (kind == TreeNodePackage || kind == TreeNodeLibraryPackage)
        SetItemText(item, QString::fromStdString(package->GetName()));
}

void CZyvaneModelTreeView::UpdateDiagramItem(ZyDiagram* diagram)
{
    if (QTreeWidgetItem* item = FindDiagramItem(diagram))
        SetItemText(item, QString::fromStdString(diagram->GetName()));
}

void CZyvaneModelTreeView::UpdateElementItem(ZyRoot* element)
{
    // Anything that is not a ZyObjectRoot becomes null here, for which FindElementItem gives no
    // item, so nothing is changed.
    auto* placed = dynamic_cast<ZyObjectRoot*>(element);
    if (QTreeWidgetItem* item = FindElementItem(placed))
        SetItemText(item, ObjectLabel(placed));
}

void CZyvaneModelTreeView::OnWorkspaceModified(ZyWorkspace* workspace)
{
    // The view may be gone by the time a workspace reports, or may show another workspace, so both
    // are tested. The text is set directly, as the root has no siblings to be sorted among.
    CZyvaneModelTreeView* tree = s_pInstance;
    if (!tree || !tree->m_pRootItem)
        return;
    auto* root = ModelTreeItem::Cast(tree->m_pRootItem);
    if (root && root->Workspace() == workspace)
        root->setText(0, DocumentLabel(workspace->GetName(), workspace->GetModifyFlag()));
}

void CZyvaneModelTreeView::OnModelModified(void* model)
{
    if (s_pInstance)
        s_pInstance->UpdateModelItem(static_cast<ZyvaneModel*>(model));
}

void CZyvaneModelTreeView::OnLibraryModified(void* library)
{
    if (s_pInstance)
        s_pInstance->UpdateLibraryItem(static_cast<ZyPackage*>(library));
}

// ---------------------------------------------------------------------------
// Selection

QTreeWidgetItem* CZyvaneModelTreeView::SelectedDocumentItem(TreeNodeKind kind, QTreeWidgetItem** outItem) const
{
    // The workspace item has neither above it; a library's packages meet the
    // library first, a model's packages and elements the model.
    QTreeWidgetItem* reached = WalkUp(SelectedItem(), {TreeNodeModel, TreeNodeLibrary});
    // The nearest document above the selection decides. Asking for a library while a package of a
    // model is selected gives null, because the walk stops at the model. outItem is written on
    // success alone, so a caller that reads it has to initialise it.
    if (ModelTreeItem::KindOf(reached) != kind)
        return nullptr;
    if (outItem)
        *outItem = reached;
    return reached;
}

ZyvaneModel* CZyvaneModelTreeView::GetSelectedModel(QTreeWidgetItem** outItem)
{
    QTreeWidgetItem* item = SelectedDocumentItem(TreeNodeModel, outItem);
    return item ? ModelOf(item) : nullptr;
}

ZyPackage* CZyvaneModelTreeView::GetSelectedLibrary(QTreeWidgetItem** outItem)
{
    QTreeWidgetItem* item = SelectedDocumentItem(TreeNodeLibrary, outItem);
    return item ? PackageOf(item) : nullptr;
}

ZyPackage* CZyvaneModelTreeView::GetSelectedPackage(QTreeWidgetItem** outItem)
{
    // Answered from the selection alone: the document asks this while it
    // takes its current model, library and package.
    QTreeWidgetItem* item = SelectedItem();
    const TreeNodeKind kind = ModelTreeItem::KindOf(item);
    ZyPackage* package = nullptr;
    QTreeWidgetItem* reached = nullptr;
    // A model answers with its default package and a package or library with itself. What lies
    // below them answers with the nearest package above, and the workspace item leads to null.
    switch (kind) {
    case TreeNodeModel:
        package = ModelOf(item)->GetDefaultPkg();
        reached = item;
        break;
    case TreeNodePackage:
    case TreeNodeLibrary:
    case TreeNodeLibraryPackage:
        package = PackageOf(item);
        reached = item;
        break;
    case TreeNodeDiagram:
    case TreeNodeFolder:
    case TreeNodeElement:
    case TreeNodeRelation: {
        ZyvaneModel* currentModel = GetSelectedModel(nullptr);
        ZyPackage* currentLibrary = GetSelectedLibrary(nullptr);
        if (currentModel) {
            // The model item is one of the stops because it stands for the default package. An
            // element in a folder directly below model M gives the default package of M; the same
            // folder below package P gives P.
            reached = WalkUp(item, {TreeNodePackage, TreeNodeLibraryPackage, TreeNodeModel});
            if (ModelTreeItem::KindOf(reached) == TreeNodeModel)
                package = currentModel->GetDefaultPkg();
            else if (reached)
                package = PackageOf(reached);
        } else if (currentLibrary) {
            reached = WalkUp(item, {TreeNodePackage, TreeNodeLibrary, TreeNodeLibraryPackage});
            if (reached)
                package = PackageOf(reached);
        }
        break;
    }
    default:
        break;
    }
    // The item is reported only together with a package, so outItem stays untouched when the
    // result is null.
    if (package && outItem)
        *outItem = reached;
    return package;
}

void CZyvaneModelTreeView::TakeSelection()
{
    if (m_pDocument)
        m_pDocument->TakeSelection();
}

// Bold marks the current item, so the mark is taken from the previous one and given to the new
// one; either can be null. SortChildItems blocks this signal and restores the same current item,
// so the mark stays right through a sort.
void CZyvaneModelTreeView::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (previous) {
        QFont font = previous->font(0);
        font.setBold(false);
        previous->setFont(0, font);
    }
    if (current) {
        QFont font = current->font(0);
        font.setBold(true);
        current->setFont(0, font);
    }
    TakeSelection();
}

// ---------------------------------------------------------------------------
// Messages of the diagram views

int CZyvaneModelTreeView::OnTreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element)
{
    // The new item goes below the package that holds the diagram and is not made current. If that
    // package is not in the tree, the insertion receives null and does nothing.
    if (diagram && element)
        InsertElementItem(FindPackageItem(diagram->GetParentPkg()), element);
    return 0;
}

int CZyvaneModelTreeView::OnTreeRelationAdded(ZyDiagram* diagram, ZyObjectRoot* relation)
{
    if (diagram && relation)
        InsertRelationItem(FindPackageItem(diagram->GetParentPkg()), relation);
    return 0;
}

int CZyvaneModelTreeView::OnTreePackageAdded(ZyDiagram* diagram, ZyPackage* package)
{
    if (diagram && package)
        InsertPackageItem(FindPackageItem(diagram->GetParentPkg()), package);
    return 0;
}

// ---------------------------------------------------------------------------
// Double click, context menu, commands

int CZyvaneModelTreeView::OnDoubleClick()
{
    // The result tells OpenSelectedItem whether the click is used up: 1 leaves the item as it is,
    // 0 lets an item with children open or close.
    QTreeWidgetItem* item = SelectedItem();
    if (!item)
        return 0;
    switch (ModelTreeItem::KindOf(item)) {
    // Counts as handled, so a double click does not close the root.
    case TreeNodeWorkspace:
        return 1;
    case TreeNodeDiagram:
        // A diagram opens its window; its sheet is the Properties command's.
        m_switchboard.OpenDiagram(0, static_cast<ZyDiagram*>(ModelTreeItem::ObjectOf(item)));
        TakeSelection();
        return 0;
    default:
        TakeSelection();
        // An item without a sheet gives an empty optional and falls to the 0 below, which lets it
        // open or close instead.
        if (const std::optional<TreeItemProperties> sheet = PropertiesOfTreeItem(item)) {
            m_switchboard.ShowProperties(sheet->object, sheet->request);
            return 1;
        }
        return 0;
    }
}

void CZyvaneModelTreeView::OnRightClick(const QPoint& viewportPoint)
{
    int command = 0;
    QTreeWidgetItem* item = itemAt(viewportPoint);
    if (item)
        setCurrentItem(item);
    // The document's commands are enabled by its current model and package,
    // so it takes the clicked item before the menu asks them.
    TakeSelection();
    // A menu id of 0 means that this item has no menu. A click on empty space arrives here with a
    // null item, while the current item stays what it was.
    if (const int menuId = ModelTreeMenus::MenuIdFor(item)) {
        std::unique_ptr<QMenu> menu =
            ModelTreeMenus::Build(menuId, [this](int id) { return IsMenuCommandEnabled(id); });
        // The chosen action belongs to the menu, which is destroyed at the end of this block, so
        // just its command number is carried out.
        QAction* chosen = m_menuRunner(*menu, viewport()->mapToGlobal(viewportPoint));
        if (chosen && chosen->isEnabled() && chosen->data().isValid())
            command = chosen->data().toInt();
    }
    // The chosen command runs once the menu has closed.
    if (command)
        RunMenuCommand(command);
}

// The view is asked first. An id it knows is settled here even when disabled; only an unknown one
// is put to the document.
bool CZyvaneModelTreeView::IsMenuCommandEnabled(int commandId)
{
    ICommandTarget::State state;
    if (UpdateCommand(commandId, state))
        return state.enabled;
    return m_pDocument && m_pDocument->IsDocumentCommandEnabled(commandId);
}

// Tries the view and the document in the same order as IsMenuCommandEnabled, so the one that
// enabled a command is also the one that carries it out.
void CZyvaneModelTreeView::RunMenuCommand(int commandId)
{
    if (ExecuteCommand(commandId))
        return;
    if (m_pDocument)
        m_pDocument->ExecuteDocumentCommand(commandId);
}

bool CZyvaneModelTreeView::TakeEditInProgress()
{
    auto* delegate = qobject_cast<ModelTreeLabelDelegate*>(itemDelegate());
    return delegate && delegate->FinishOpenEditor();
}

void CZyvaneModelTreeView::OnEndLabelEdit(QTreeWidgetItem* item, const QString* text)
{
    ModelTreeRename::Apply(*this, item, text);
}

QString CZyvaneModelTreeView::LabelEditText(const QTreeWidgetItem* item) const
{
    if (!item)
        return QString();
    // The change marker of a document's label is not part of its name.
    switch (ModelTreeItem::KindOf(item)) {
    case TreeNodeWorkspace:
        if (const ZyWorkspace* workspace = static_cast<const ModelTreeItem*>(item)->Workspace())
            return QString::fromStdString(workspace->GetName());
        break;
    case TreeNodeModel:
        return QString::fromStdString(static_cast<const ZyvaneModel*>(ModelTreeItem::ObjectOf(item))->GetModelName());
    case TreeNodeLibrary:
        return QString::fromStdString(static_cast<const ZyPackage*>(ModelTreeItem::ObjectOf(item))->GetName());
    // A ZyObject is edited by its object name alone. Any element that fails the cast falls through
    // to its shown text.
    case TreeNodeElement:
        // An object's label adds its classifier, which is not part of the name.
        if (const auto* object = dynamic_cast<const ZyObject*>(ModelTreeItem::ObjectOf(item))) {
            std::string name;
            object->GetObjectName(name);
            return QString::fromStdString(name);
        }
        break;
    default:
        break;
    }
    return item->text(0);
}

// editItem reaches edit() with a trigger other than SelectedClicked, so the block on clicks after
// a double click does not stop F2 or the menu command.
void CZyvaneModelTreeView::OnRename()
{
    if (QTreeWidgetItem* item = SelectedItem())
        editItem(item, 0);
}

void CZyvaneModelTreeView::OnOpenDiagram()
{
    QTreeWidgetItem* item = SelectedItem();
    if (ModelTreeItem::KindOf(item) == TreeNodeDiagram)
        m_switchboard.OpenDiagram(0, static_cast<ZyDiagram*>(ModelTreeItem::ObjectOf(item)));
    TakeSelection();
}

bool CZyvaneModelTreeView::CanCut() const
{
    return m_edit->CanCut();
}

bool CZyvaneModelTreeView::CanCopy() const
{
    return m_edit->CanCopy();
}

bool CZyvaneModelTreeView::CanPaste() const
{
    return m_edit->CanPaste();
}

bool CZyvaneModelTreeView::CanDelete() const
{
    return m_edit->CanDelete();
}

void CZyvaneModelTreeView::OnEditCommand(int commandId)
{
    ExecuteCommand(commandId);
}

// The ids known here and in ExecuteCommand have to be the same set. Otherwise the view could
// enable a command that is then passed to the document, or the reverse.
bool CZyvaneModelTreeView::UpdateCommand(int id, ICommandTarget::State& state)
{
    switch (id) {
    case ID_TREE_RENAME:
        state.enabled = SelectedItem() != nullptr;
        return true;
    case ID_TREE_OPEN_DIAGRAM:
        state.enabled = ModelTreeItem::KindOf(SelectedItem()) == TreeNodeDiagram;
        return true;
    case ID_TREE_CUT:
        state.enabled = CanCut();
        return true;
    case ID_TREE_COPY:
        state.enabled = CanCopy();
        return true;
    case ID_TREE_PASTE:
        state.enabled = CanPaste();
        return true;
    case ID_TREE_DELETE:
        state.enabled = CanDelete();
        return true;
    // Answering true with the command disabled keeps the id from being offered to the document.
    case ID_TREE_NEW_FOLDER_ITEM:
        state.enabled = false;
        return true;
    default:
        return false;
    }
}

bool CZyvaneModelTreeView::ExecuteCommand(int id)
{
    switch (id) {
    case ID_TREE_RENAME:
        OnRename();
        return true;
    case ID_TREE_OPEN_DIAGRAM:
        OnOpenDiagram();
        return true;
    case ID_TREE_CUT:
        m_edit->OnEditCut();
        return true;
    case ID_TREE_COPY:
        m_edit->OnEditCopy();
        return true;
    case ID_TREE_PASTE:
        m_edit->OnEditPaste();
        return true;
    case ID_TREE_DELETE:
        m_edit->OnEditDelete();
        return true;
    case ID_TREE_NEW_FOLDER_ITEM:
        // "New" of a folder has never had a handler.
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Events

void CZyvaneModelTreeView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // Registers the view as the active edit window; the destructor withdraws it if it is still the
    // one registered.
    m_switchboard.SetActiveEditWnd(this);
}

void CZyvaneModelTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && state() != QAbstractItemView::EditingState) {
        OnRename();
        event->accept();
        return;
    }
    // Enter opens the item as a double click does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the keypad carries KeypadModifier, so that bit is masked out before the
    // test. With Ctrl, Shift or Alt held, the key goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        OpenSelectedItem();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CZyvaneModelTreeView::mousePressEvent(QMouseEvent* event)
{
    // With a double click at 1000 ms and an interval of 400 ms, a press at 1300 counts as
    // following it, and one at 1400 does not. Before the first double click the optional is empty
    // and the result false. The timestamps are unsigned, so the order is tested before they are
    // subtracted.
    m_bPressFollowsDoubleClick =
        m_lastDoubleClickTime && event->timestamp() >= *m_lastDoubleClickTime &&
        event->timestamp() - *m_lastDoubleClickTime < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The drag learns of the press before the base class handles it and possibly moves the
    // selection.
    m_drag->OnButtonDown(event);
    QTreeWidget::mousePressEvent(event);
}

void CZyvaneModelTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // While the left button is down the drag decides; the control would
    // otherwise move the selection along under the cursor.
    if (!m_drag->OnMouseMove(event))
        QTreeWidget::mouseMoveEvent(event);
}

void CZyvaneModelTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The result has the opposite sense to that of OnMouseMove: true here passes the event to the
    // base class, while true there keeps it back.
    if (m_drag->OnButtonUp(event))
        QTreeWidget::mouseReleaseEvent(event);
}

void CZyvaneModelTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The time comes from the event and not from a clock, so it does not matter how long opening
    // the item takes.
    m_lastDoubleClickTime = event->timestamp();
    OpenSelectedItem();
    // The control's own handling ends a pending label edit and never opens
    // or closes the item itself (see setExpandsOnDoubleClick).
    QTreeWidget::mouseDoubleClickEvent(event);
}

bool CZyvaneModelTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The control takes a click right after a double click (the third click
    // of a quick triple, or a click and a double click that merged) for a
    // click on the selected item and would rename what the double click opened.
    if (trigger == SelectedClicked && m_bPressFollowsDoubleClick)
        return false;
    return QTreeWidget::edit(index, trigger, event);
}

void CZyvaneModelTreeView::OpenSelectedItem()
{
    QTreeWidgetItem* item = SelectedItem();
    // OnDoubleClick has to run first, since its result decides whether the item may open or close.
    // Items without children stay as they are in either case.
    if (OnDoubleClick() == 0 && item && item->treeWidget() == this && item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
}

void CZyvaneModelTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard) {
        OnRightClick(event->pos());
        return;
    }
    // From the keys (Shift+F10, the Menu key): the current item's menu,
    // beside the item, wherever the mouse is.
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    // OnRightClick finds its item again with itemAt, which needs a point inside the viewport. The
    // item is therefore scrolled into view before its centre is taken; otherwise the point could
    // miss it.
    scrollToItem(item);
    OnRightClick(visualItemRect(item).center());
}
