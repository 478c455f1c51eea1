/*
 * Shows a model as a tree and keeps track of the class or interface picked in it. SetModel and
 * SetSelectedClassfier each rebuild the whole tree through FillTree, which walks the packages by
 * callback; AddPackageItem calls itself for nested packages and AddClassifierItem adds the leaves.
 * Each item carries its kind and an object pointer in two data roles, and OnCurrentItemChanged
 * turns these back into the selection. While m_bFilling is set that handler does nothing, so a
 * rebuild keeps the selection.
 */
#include "CZySelectClassfierDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ElementTypeCode.h"
#include "ModelTreeImages.h"
#include "ZyPackage.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

namespace {

// Passes the dialog and the parent item through the void* argument of the traversals, whose
// callbacks capture nothing. It lives on the caller's stack, so a callback may use it only while
// the traversal runs.
struct ClassifierPickerVisit
{
    CZySelectClassfierDlg* dialog;
    QTreeWidgetItem* parent;
};

// Changes only the weight and keeps the rest of the item's font. A null item is accepted because
// the tree reports null when there is no previous or no current item.
void SetClassifierPickerBold(QTreeWidgetItem* item, bool bold)
{
    if (!item)
        return;
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}

} // namespace

CZySelectClassfierDlg::CZySelectClassfierDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CZySelectClassfierDlg"));
    setWindowTitle(tr("Select classifier"));
    auto* layout = new QVBoxLayout(this);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("ClassifierTree"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(false);
    m_pTree->setIconSize(QSize(ModelTreeImages::kSize, ModelTreeImages::kSize));
    layout->addWidget(m_pTree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &CZySelectClassfierDlg::OnCurrentItemChanged);
    resize(480, 340);
}

void CZySelectClassfierDlg::SetModel(ZyvaneModel* model)
{
    // The pointer is kept because SetSelectedClassfier fills the tree from it again, so the model
    // must still exist at that time.
    m_pModel = model;
    FillTree();
}

void CZySelectClassfierDlg::SetSelectedClassfier(ZyStaticObject* classifier)
{
    // Stored before the refill, since FillTree looks for it at its end. Without a model the tree
    // stays empty and the pointer waits for SetModel, so the two setters may be called in either
    // order.
    m_pSelectedClassfier = classifier;
    FillTree();
}

void CZySelectClassfierDlg::FillTree()
{
    // A change of the current item during the rebuild must not reach OnCurrentItemChanged, which
    // would replace m_pSelectedClassfier before the search below has used it.
    m_bFilling = true;
    m_pTree->clear();
    if (m_pModel) {
        auto* root = new QTreeWidgetItem(m_pTree, {QString::fromStdString(m_pModel->GetModelName())});
        root->setIcon(0, ModelTreeImages::Icon(1, 1));
        root->setData(0, kKindRole, int(kPackageItem));
        root->setData(0, kObjectRole, QVariant());
        ClassifierPickerVisit visit{this, root};
        m_pModel->TraversePkg(
            [](ZyPackage* package, void* data) {
                auto* v = static_cast<ClassifierPickerVisit*>(data);
                v->dialog->AddPackageItem(package, v->parent);
            },
            &visit);
        root->setExpanded(true);
    }
    // Cleared before the search so that setCurrentItem does run the handler, which makes the found
    // item bold and stores the same pointer again.
    m_bFilling = false;
    // The pre-selection is drawn bold as the current item.
    for (QTreeWidgetItemIterator it(m_pTree); *it; ++it) {
        if ((*it)->data(0, kKindRole).toInt() == kClassifierItem && m_pSelectedClassfier
            && (*it)->data(0, kObjectRole).value<void*>() == m_pSelectedClassfier) {
            m_pTree->setCurrentItem(*it);
            break;
        }
    }
}

void CZySelectClassfierDlg::AddPackageItem(ZyPackage* package, QTreeWidgetItem* parent)
{
    QTreeWidgetItem* holder = parent;
    // A default package gets no item of its own: holder stays the parent, and its classes and
    // interfaces are added there.
    if (!package->IsModelDefault()) {
        holder = new QTreeWidgetItem(parent, {QString::fromStdString(package->GetName())});
        // The link test comes first, so a package that answers yes to both questions gets the
        // images of a linked library.
        if (package->GetIsLibraryLink())
            holder->setIcon(0, ModelTreeImages::Icon(45, 46));
        else if (package->IsPackageLibrary())
            holder->setIcon(0, ModelTreeImages::Icon(43, 44));
        else
            holder->setIcon(0, ModelTreeImages::Icon(2, 3));
        holder->setData(0, kKindRole, int(kPackageItem));
        holder->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(package)));
        ClassifierPickerVisit visit{this, holder};
        package->TraversePkg(
            [](ZyPackage* child, void* data) {
                auto* v = static_cast<ClassifierPickerVisit*>(data);
                v->dialog->AddPackageItem(child, v->parent);
            },
            &visit);
    }
    // Runs after the nested packages, so within a package these come before its classes and
    // interfaces.
    ClassifierPickerVisit visit{this, holder};
    package->TraverseAllClassAndInterface(
        [](ZyStaticObject* element, void* data) {
            auto* v = static_cast<ClassifierPickerVisit*>(data);
            v->dialog->AddClassifierItem(element, v->parent);
        },
        &visit);
    holder->setExpanded(true);
    parent->setExpanded(true);
}

void CZySelectClassfierDlg::AddClassifierItem(ZyStaticObject* element, QTreeWidgetItem* parent)
{
    const int type = element->GetType();
    // Lets only these two types through, so an item of kind kClassifierItem stands for a class or
    // an interface.
    if (type != TypeClass && type != TypeInterface)
        return;
    auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(element->GetName())});
    const int image = type == TypeClass ? 18 : 19;
    item->setIcon(0, ModelTreeImages::Icon(image, image));
    item->setData(0, kKindRole, int(kClassifierItem));
    // The pointer goes into the void* as a ZyStaticObject* and must be read back as exactly that
    // type.
    item->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(element)));
    parent->setExpanded(true);
}

void CZySelectClassfierDlg::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (m_bFilling)
        return;
    SetClassifierPickerBold(previous, false);
    SetClassifierPickerBold(current, true);
    // The kind is tested before the cast because package items hold a ZyPackage pointer in the
    // same role.
    if (current && current->data(0, kKindRole).toInt() == kClassifierItem)
        m_pSelectedClassfier = static_cast<ZyStaticObject*>(current->data(0, kObjectRole).value<void*>());
    else
        m_pSelectedClassfier = nullptr;
}
