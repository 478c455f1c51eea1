#include "CRecentFilePropertyPage.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RecentFile.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"

namespace {

constexpr int kPathColumnWidth = 400;

} // namespace

CRecentFilePropertyPage::CRecentFilePropertyPage(const Texts& texts, ZyApplicationConfig& config, Traverse traverse,
                                                 QWidget* parent)
    : QWidget(parent), m_pList(new QTreeWidget(this))
{
    setWindowTitle(texts.title);
    m_pList->setObjectName(QStringLiteral("recentList"));
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels(
        {StringTable::Text(texts.nameColumnStringId), StringTable::Text(texts.pathColumnStringId)});
    m_pList->setColumnWidth(0, texts.nameColumnWidth);
    m_pList->setColumnWidth(1, kPathColumnWidth);
    m_pList->setRootIsDecorated(false);
    m_pList->setItemsExpandable(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSortingEnabled(false);
    m_pList->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A stretched path column would be cut to the window again.
    m_pList->header()->setStretchLastSection(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);

    (config.*traverse)(&CRecentFilePropertyPage::AddRecentRow, this);
    FitColumnsToTheirTexts();

    connect(m_pList, &QTreeWidget::itemClicked, this, &CRecentFilePropertyPage::OnClickList);
    // The list makes its first row current as soon as it has the keyboard,
    // and the arrows move it: the row drawn as current is the one OK opens.
    connect(m_pList, &QTreeWidget::currentItemChanged, this, &CRecentFilePropertyPage::OnCurrentRowChanged);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &CRecentFilePropertyPage::OnDblClickList);
}

void CRecentFilePropertyPage::AddRecentRow(RecentFile file, void* page)
{
    auto* self = static_cast<CRecentFilePropertyPage*>(page);
    auto* row =
        new QTreeWidgetItem(QStringList{QString::fromStdString(file.m_strName), QString::fromStdWString(file.m_wszFilePath)});
    // The queue is visited from its oldest entry; the list shows the newest
    // first, as File > Recent File does, so the row offered first is the
    // file used last.
    self->m_pList->insertTopLevelItem(0, row);
    // Past the widest column the sheet allows, the tip still shows it whole.
    for (int column = 0; column < 2; ++column)
        row->setToolTip(column, row->text(column));
}

void CRecentFilePropertyPage::FitColumnsToTheirTexts()
{
    // The widths given are the least: a column never cuts a name or path it
    // has room to show, the view scrolls sideways instead.
    for (int column = 0; column < 2; ++column)
    {
        int width = m_pList->columnWidth(column);
        for (int row = 0; row < m_pList->topLevelItemCount(); ++row)
            width = std::max(width, m_pList->sizeHintForIndex(m_pList->model()->index(row, column)).width());
        m_pList->setColumnWidth(column, width);
    }
}

void CRecentFilePropertyPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitColumnsToTheirTexts();
}

void CRecentFilePropertyPage::OnClickList(QTreeWidgetItem* item)
{
    // The whole path: a path cut to a fixed length would name another file.
    if (item)
        m_strSelectedPath = item->text(1).toStdString();
}

void CRecentFilePropertyPage::OnCurrentRowChanged(QTreeWidgetItem* item)
{
    if (!item)
        return;
    item->setSelected(true);
    OnClickList(item);
}

void CRecentFilePropertyPage::RemoveSelectedRow()
{
    const std::string removed = m_strSelectedPath;
    m_strSelectedPath.clear();
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row)
        if (m_pList->topLevelItem(row)->text(1).toStdString() == removed) {
            // The row that becomes current in its place is the next choice.
            delete m_pList->takeTopLevelItem(row);
            break;
        }
}

void CRecentFilePropertyPage::OnDblClickList(QTreeWidgetItem* item)
{
    if (!item)
        return;
    OnClickList(item);
    emit openRequested();
}
