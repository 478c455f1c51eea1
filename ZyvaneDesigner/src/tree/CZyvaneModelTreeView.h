#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QTreeWidget>

#include "CommandIds.h"
#include "ICommandTarget.h"
#include "IEditWindow.h"
#include "IModelTree.h"
#include "PropertySheetKind.h"
#include "TreeNodeKind.h"

class FrameSwitchboard;
class ITreeDocument;
class IUiServices;
class ModelTreeDrag;
class ModelTreeEditCommands;
class ModelTreeItem;
class QMenu;
class TreeClipboard;
class TreeDragEnvironment;
class ZyDiagram;
class ZyObjectRoot;
class ZyRelation;

// The model tree in the Workspace bar: the workspace, its models and package
// libraries, their packages, diagrams, and every element and relation in
// folders by kind. Its selection gives the workspace document its current
// model, library and package. It renames items in place, drags them onto
// diagram windows, carries the context menus of every kind of item and has a
// clipboard of its own. It owns no model object.
class CZyvaneModelTreeView : public QTreeWidget, public IModelTree, public IEditWindow, public ICommandTarget
{
    Q_OBJECT

public:
    CZyvaneModelTreeView(FrameSwitchboard& switchboard, IUiServices& services, QWidget* parent);
    ~CZyvaneModelTreeView() override;

    // The one tree of the program, for the model core's modify callbacks;
    // null while none exists.
    static CZyvaneModelTreeView* Instance() { return s_pInstance; }

    // The workspace document; without one the tree uses the workspace it
    // shows, and Cut and Delete are not offered.
    void SetDocument(ITreeDocument* document) { m_pDocument = document; }
    ITreeDocument* Document() const { return m_pDocument; }
    // The document's workspace, else the one shown.
    ZyWorkspace* GetWorkspace() const;
    FrameSwitchboard& Switchboard() const { return m_switchboard; }
    IUiServices& Services() const { return m_services; }
    void SetDragEnvironment(std::unique_ptr<TreeDragEnvironment> environment);
    // How a context menu is shown; returns the chosen action or null.
    // Tests replace it.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& screenPoint)>;
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // Showing and adding.
    void ShowWorkspace(ZyWorkspace* workspace) override;
    bool TakeEditInProgress() override;
    void AddModelItem(ZyvaneModel* model) override;
    void AddLibraryItem(ZyPackage* library) override;
    void RemoveModelItem(const ZyvaneModel* model) override;
    void RemoveLibraryItem(const ZyPackage* library) override;
    void AddPackageItem(ZyPackage* package) override;
    QTreeWidgetItem* InsertPackageItem(QTreeWidgetItem* parent, ZyPackage* package);
    QTreeWidgetItem* InsertDiagramItem(ZyDiagram* diagram) override;
    // A new diagram window's diagram: inserted, sorted in and selected.
    void AddDiagramItem(ZyPackage* package, ZyDiagram* diagram) override;
    QTreeWidgetItem* InsertElementItem(QTreeWidgetItem* packageItem, ZyObjectRoot* element);
    QTreeWidgetItem* InsertRelationItem(QTreeWidgetItem* packageItem, ZyObjectRoot* relation);
    // The package procedure: the package's item (none for a model's
    // "Default") with its child packages, diagrams, elements and relations.
    // Returns the package's item; null for "Default".
    QTreeWidgetItem* AddPackageWithContents(QTreeWidgetItem* parent, ZyPackage* package);

    // Sorting: kind first, then names byte by byte; folders in the fixed
    // order of their kinds. The tree keeps this one order at all times, so
    // that it is the same before and after a save and reopen.
    void SortChildItems(QTreeWidgetItem* item) override;
    static int CompareItems(const QTreeWidgetItem* left, const QTreeWidgetItem* right);

    // Finding items; null when there is none.
    QTreeWidgetItem* RootItem() const { return m_pRootItem; }
    QTreeWidgetItem* FindModelItem(const ZyvaneModel* model) const;
    QTreeWidgetItem* FindLibraryItem(const ZyPackage* library) const;
    QTreeWidgetItem* FindPackageItem(const ZyPackage* package) const override;
    QTreeWidgetItem* FindDiagramItem(const ZyDiagram* diagram) const override;
    QTreeWidgetItem* FindElementItem(const ZyObjectRoot* element) const override;

    // Labels after changes; each does nothing when the object has no item.
    void UpdateModelItem(ZyvaneModel* model) override;
    void UpdateLibraryItem(ZyPackage* library) override;
    void UpdatePackageItem(ZyPackage* package) override;
    void UpdateDiagramItem(ZyDiagram* diagram) override;
    void UpdateElementItem(ZyRoot* element) override;
    // The modify callbacks the model core calls.
    static void OnWorkspaceModified(ZyWorkspace* workspace);
    static void OnModelModified(void* model);
    static void OnLibraryModified(void* library);

    // Selection queries; the out item is written only with a result.
    QTreeWidgetItem* SelectedItem() const override { return currentItem(); }
    ZyPackage* GetSelectedPackage() override { return GetSelectedPackage(nullptr); }
    ZyPackage* GetSelectedPackage(QTreeWidgetItem** outItem) override;
    ZyvaneModel* GetSelectedModel() override { return GetSelectedModel(nullptr); }
    ZyvaneModel* GetSelectedModel(QTreeWidgetItem** outItem);
    ZyPackage* GetSelectedLibrary() override { return GetSelectedLibrary(nullptr); }
    ZyPackage* GetSelectedLibrary(QTreeWidgetItem** outItem);
    // Lets the workspace document take the selection.
    void TakeSelection();

    // The diagram views' notices of new things made on a diagram; each
    // inserts the item below the item of the diagram's package. Always 0.
    int OnTreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element) override;
    int OnTreeRelationAdded(ZyDiagram* diagram, ZyObjectRoot* relation) override;
    int OnTreePackageAdded(ZyDiagram* diagram, ZyPackage* package) override;

    // A double click on the selected item. 1 keeps the item as it is, 0 lets
    // it open or close.
    int OnDoubleClick();
    // A double click or Enter on the selected item: OnDoubleClick, and an
    // item it leaves to the control (a folder) opens or closes.
    void OpenSelectedItem();
    // A right click at a point of the viewport: selects the item there and
    // shows its menu.
    void OnRightClick(const QPoint& viewportPoint);
    // Runs a context-menu command: the tree's own, else the document's.
    void RunMenuCommand(int commandId);
    // Whether a context-menu command may run now, asked of whoever runs it.
    bool IsMenuCommandEnabled(int commandId);

    // Renaming: the end of editing an item's label; null text when the edit
    // was cancelled. The label changes only here, never by the editor.
    void OnEndLabelEdit(QTreeWidgetItem* item, const QString* text);
    // The text the label editor starts from: a document's name without its
    // change marker, any other item's label.
    QString LabelEditText(const QTreeWidgetItem* item) const;
    // ID_TREE_RENAME: edits the selected item's label.
    void OnRename();
    // ID_TREE_OPEN_DIAGRAM: opens the selected diagram.
    void OnOpenDiagram();

    // Sets an item's label; an item of a folder moves to its place by name,
    // the siblings of any other are then no longer known to be in order.
    void SetItemText(QTreeWidgetItem* item, const QString& text);

    const TreeClipboard& Clipboard() const;
    ModelTreeDrag& Drag() { return *m_drag; }

    // Edit routing.
    Kind GetEditKind() const override { return Kind::ModelTree; }
    bool CanCut() const override;
    bool CanCopy() const override;
    bool CanPaste() const override;
    bool CanDelete() const override;
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void OnEditCommand(int commandId) override;

    bool UpdateCommand(int id, ICommandTarget::State& state) override;
    bool ExecuteCommand(int id) override;

    static constexpr int kOpenDiagram = ID_TREE_OPEN_DIAGRAM;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class ModelTreeDrag;

    ModelTreeItem* NewItem(QTreeWidgetItem* parent, TreeNodeKind kind, ZyRoot* object, const QString& text,
                           int image, int selectedImage);
    static void PackageKindAndImages(const ZyPackage* package, TreeNodeKind& kind, int& image, int& selected);
    // What a traversal callback needs to reach the tree and the parent item.
    struct Walk
    {
        CZyvaneModelTreeView* tree;
        QTreeWidgetItem* item;
    };
    void AddModelPackages(QTreeWidgetItem* modelItem, ZyvaneModel* model);
    void AddPackageContents(QTreeWidgetItem* item, ZyPackage* package, bool withChildPackages);
    QTreeWidgetItem* AddDiagramItem(QTreeWidgetItem* parent, ZyDiagram* diagram);
    QTreeWidgetItem* InsertObjectItem(QTreeWidgetItem* packageItem, ZyObjectRoot* object, bool relation);
    static QTreeWidgetItem* FolderOf(const QTreeWidgetItem* packageItem, int typeCode);
    static QTreeWidgetItem* ChildWith(const QTreeWidgetItem* parent, TreeNodeKind kind, const ZyRoot* object);
    // Sorts the children of each item that took new ones once, after a whole
    // package or model has been added.
    void SortPendingChildren();
    void SortLater(QTreeWidgetItem* parent);
    void Expand(QTreeWidgetItem* item);
    void ExpandPending();
    void PlaceSorted(QTreeWidgetItem* parent, QTreeWidgetItem* child);
    void MoveToSortedPlace(ModelTreeItem* parent, QTreeWidgetItem* item);
    // What an item shows, so that a tree built anew can choose it again.
    struct ChosenItem
    {
        TreeNodeKind kind = TreeNodeNone;
        // A folder's package (or model) object, and the folder's place below it.
        const ZyRoot* object = nullptr;
        int folderIndex = -1;
    };
    static ChosenItem ChosenItemOf(QTreeWidgetItem* item);
    // Deletes a top item; the choice goes with it when it lay inside.
    void RemoveTopItem(QTreeWidgetItem* item);
    QTreeWidgetItem* FindChosenItem(const ChosenItem& chosen) const;
    static QString DocumentLabel(const std::string& name, bool modified);
    // The model or library item the selection lies in when it is of `kind`
    // (then also written to `outItem`), else null.
    QTreeWidgetItem* SelectedDocumentItem(TreeNodeKind kind, QTreeWidgetItem** outItem) const;
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    static CZyvaneModelTreeView* s_pInstance;

    FrameSwitchboard& m_switchboard;
    IUiServices& m_services;
    ITreeDocument* m_pDocument = nullptr;
    QTreeWidgetItem* m_pRootItem = nullptr;
    ZyWorkspace* m_pShownWorkspace = nullptr;
    std::unique_ptr<ModelTreeEditCommands> m_edit;
    std::unique_ptr<ModelTreeDrag> m_drag;
    MenuRunner m_menuRunner;
    // The last double click, in event time, and whether the press being
    // handled came soon enough after it to belong to the same burst of clicks.
    std::optional<quint64> m_lastDoubleClickTime;
    bool m_bPressFollowsDoubleClick = false;
    // While a whole model or package is being added: items whose children
    // to sort and items to expand once everything is in place.
    bool m_bBulk = false;
    std::vector<QTreeWidgetItem*> m_pendingSorts;
    std::vector<QTreeWidgetItem*> m_pendingExpand;
};
