#include "CRecentFilePropertyPage.h"

#include <algorithm>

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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);

    (config.*traverse)(&CRecentFilePropertyPage::AddRecentRow, this);
    // Two entries whose names start alike would read the same when cut
    // short: a column grows to its widest text, never below its own width.
    for (int column = 0; column < m_pList->columnCount(); ++column) {
        const int widest = static_cast<QAbstractItemView*>(m_pList)->sizeHintForColumn(column);
        m_pList->setColumnWidth(column, std::max(m_pList->columnWidth(column), widest));
    }

    connect(m_pList, &QTreeWidget::itemClicked, this, &CRecentFilePropertyPage::OnClickList);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &CRecentFilePropertyPage::OnDblClickList);
}

void CRecentFilePropertyPage::AddRecentRow(RecentFile file, void* page)
{
    auto* self = static_cast<CRecentFilePropertyPage*>(page);
    new QTreeWidgetItem(self->m_pList, {QString::fromStdString(file.m_strName),
                                        QString::fromStdWString(file.m_wszFilePath)});
}

void CRecentFilePropertyPage::OnClickList(QTreeWidgetItem* item)
{
    // The whole path: a path cut to a fixed length would name another file.
    if (item)
        m_strSelectedPath = item->text(1).toStdString();
}

void CRecentFilePropertyPage::OnDblClickList(QTreeWidgetItem* item)
{
    if (!item)
        return;
    OnClickList(item);
    emit openRequested();
}
