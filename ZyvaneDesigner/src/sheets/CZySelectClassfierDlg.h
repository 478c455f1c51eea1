#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class ZyPackage;
class ZyStaticObject;
class ZyvaneModel;

// "Select classifier": a model as a tree of its packages, package libraries,
// linked libraries, classes and interfaces; the user picks one class or
// interface. The contents of the model's "Default" package hang directly
// under the model.
class CZySelectClassfierDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CZySelectClassfierDlg(QWidget* parent = nullptr);

    // The tree is rebuilt for the model (none: an empty tree).
    void SetModel(ZyvaneModel* model);
    // The pre-selection, shown selected and bold; may be null.
    void SetSelectedClassfier(ZyStaticObject* classifier);
    // After OK: the class or interface selected last; null when a model or
    // package was selected last. Kept per dialog, so a pick cannot outlive
    // the run it was made in.
    ZyStaticObject* GetSelectedClassfier() const { return m_pSelectedClassfier; }

    QTreeWidget* Tree() const { return m_pTree; }

    // What an item stands for (the item's data role).
    enum ItemKind { kPackageItem = 0, kClassifierItem = 1 };
    static constexpr int kKindRole = Qt::UserRole;
    static constexpr int kObjectRole = Qt::UserRole + 1;

private:
    void FillTree();
    void AddPackageItem(ZyPackage* package, QTreeWidgetItem* parent);
    void AddClassifierItem(ZyStaticObject* element, QTreeWidgetItem* parent);
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    ZyvaneModel* m_pModel = nullptr;
    ZyStaticObject* m_pSelectedClassfier = nullptr;
    QTreeWidget* m_pTree = nullptr;
    bool m_bFilling = false;
};
