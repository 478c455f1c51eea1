#include "CZyvaneModelTreeView.h"

#include "FrameSwitchboard.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

CZyvaneModelTreeView::CZyvaneModelTreeView(FrameSwitchboard& switchboard, QWidget* parent)
    : QTreeWidget(parent), m_switchboard(switchboard)
{
    setHeaderHidden(true);
    setObjectName(QStringLiteral("ModelTree"));
}

CZyvaneModelTreeView::~CZyvaneModelTreeView()
{
    if (m_switchboard.GetActiveEditWnd() == this)
        m_switchboard.SetActiveEditWnd(nullptr);
}

QTreeWidgetItem* CZyvaneModelTreeView::WorkspaceItem()
{
    if (topLevelItemCount() == 0)
        addTopLevelItem(new QTreeWidgetItem(QStringList(QString())));
    return topLevelItem(0);
}

void CZyvaneModelTreeView::ShowWorkspace(ZyWorkspace* workspace)
{
    if (!workspace)
        return;
    clear();
    QString name = QString::fromStdString(workspace->GetName());
    if (workspace->GetModifyFlag())
        name += u'*';
    WorkspaceItem()->setText(0, name);
    workspace->TraverseModel([](ZyvaneModel* model, void* tree) { static_cast<CZyvaneModelTreeView*>(tree)->AddModelItem(model); },
                             this);
    workspace->TraverseLibrary(
        [](ZyPackage* library, void* tree) { static_cast<CZyvaneModelTreeView*>(tree)->AddLibraryItem(library); },
        this);
}

void CZyvaneModelTreeView::AddTopItem(const std::string& name, bool modified, const QString& kind)
{
    QString text = QString::fromStdString(name);
    if (modified)
        text += u'*';
    auto* item = new QTreeWidgetItem(WorkspaceItem(), QStringList(text));
    item->setData(0, Qt::UserRole, kind);
    WorkspaceItem()->setExpanded(true);
}

void CZyvaneModelTreeView::AddModelItem(ZyvaneModel* model)
{
    if (model)
        AddTopItem(model->GetModelName(), model->GetModifyFlag(), QStringLiteral("model"));
}

void CZyvaneModelTreeView::AddLibraryItem(ZyPackage* library)
{
    if (library)
        AddTopItem(library->GetName(), library->GetModifyFlag(), QStringLiteral("library"));
}

void CZyvaneModelTreeView::focusInEvent(QFocusEvent* event)
{
    m_switchboard.SetActiveEditWnd(this);
    QTreeWidget::focusInEvent(event);
}
