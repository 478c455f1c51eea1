#pragma once

#include <QTreeWidget>

#include "IEditWindow.h"
#include "IModelTree.h"

class FrameSwitchboard;

// The model tree in the Workspace bar. It lists the workspace with its
// models and libraries and takes part in Edit routing; the full tree, its
// menus, renaming and dragging come with the tree itself.
class CZyvaneModelTreeView : public QTreeWidget, public IModelTree, public IEditWindow
{
    Q_OBJECT

public:
    CZyvaneModelTreeView(FrameSwitchboard& switchboard, QWidget* parent);
    ~CZyvaneModelTreeView() override;

    void ShowWorkspace(ZyWorkspace* workspace) override;
    void AddModelItem(ZyvaneModel* model) override;
    void AddLibraryItem(ZyPackage* library) override;
    void AddPackageItem(ZyPackage*) override {}
    void UpdateElementItem(ZyRoot*) override {}
    ZyPackage* GetSelectedPackage() override { return nullptr; }
    ZyvaneModel* GetSelectedModel() override { return nullptr; }
    ZyPackage* GetSelectedLibrary() override { return nullptr; }

    Kind GetEditKind() const override { return Kind::ModelTree; }
    bool CanCut() const override { return false; }
    bool CanCopy() const override { return false; }
    bool CanPaste() const override { return false; }
    bool CanDelete() const override { return false; }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void OnEditCommand(int) override {}

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QTreeWidgetItem* WorkspaceItem();
    void AddTopItem(const std::string& name, bool modified, const QString& kind);

    FrameSwitchboard& m_switchboard;
};
