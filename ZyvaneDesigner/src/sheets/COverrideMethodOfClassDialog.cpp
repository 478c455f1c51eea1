/*
 * Offers the operations a class can override as a list with check boxes and hands back copies of
 * the ticked ones. SetClass and SetExistingMethods only keep pointers; FillCandidates does the
 * search once, when the dialog is shown or at the latest in accept(). The dialog holds the
 * candidates until its destructor releases them, while the copies in m_vecSelectedMethods go to
 * the caller.
 */
#include "COverrideMethodOfClassDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "MemberGeneration.h"
#include "StringTable.h"
#include "ZyClassifier.h"
#include "ZyMethod.h"

COverrideMethodOfClassDialog::COverrideMethodOfClassDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("COverrideMethodOfClassDialog"));
    setWindowTitle(tr("All Methods available for override"));
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("OverrideList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderLabels({StringTable::Text(StringTable::kCheckColumn),
                              StringTable::Text(StringTable::kMethodNameColumn),
                              StringTable::Text(StringTable::kReturnValueColumn),
                              StringTable::Text(StringTable::kParametersListColumn)});
    const int widths[] = {30, 100, 100, 180};
    for (int column = 0; column < 4; ++column)
        m_pList->setColumnWidth(column, widths[column]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COverrideMethodOfClassDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    resize(480, 320);
}

COverrideMethodOfClassDialog::~COverrideMethodOfClassDialog()
{
    ReleaseCandidates();
}

void COverrideMethodOfClassDialog::SetClass(const ZyClassifier* classifier)
{
    m_pClass = classifier;
}

// Only the pointer is kept, so the list must outlive the fill. With none set, the search runs
// against an empty list.
void COverrideMethodOfClassDialog::SetExistingMethods(const std::vector<ZyMethod*>* methods)
{
    m_pExistingMethods = methods;
}

void COverrideMethodOfClassDialog::showEvent(QShowEvent* event)
{
    FillCandidates();
    QDialog::showEvent(event);
}

void COverrideMethodOfClassDialog::FillCandidates()
{
    if (m_bFilled)
        return;
    // Set before the class is tested, so a fill without a class counts too, and a class set
    // afterwards is not listed.
    m_bFilled = true;
    if (!m_pClass)
        return;
    m_vecCandidates = MemberGeneration::OverridableOperations(
        *m_pClass, m_pExistingMethods ? *m_pExistingMethods : std::vector<ZyMethod*>());
    // Row n stands for m_vecCandidates[n]; accept() finds the ticked operation by that number, so
    // the rows must stay in this order.
    for (const ZyMethod* candidate : m_vecCandidates) {
        auto* row = new QTreeWidgetItem(m_pList);
        row->setText(0, QStringLiteral(" "));
        row->setCheckState(0, Qt::Unchecked);
        row->setText(1, QString::fromStdString(candidate->GetName()));
        row->setText(2, QString::fromStdString(candidate->GetReturnType()));
        row->setText(3, QString::fromStdString(candidate->GetParaList()));
    }
    // The columns grow to their texts, never below their usual widths.
    for (int column = 0; column < m_pList->columnCount(); ++column) {
        // The usual width is read before the resize overwrites it. In the 100 wide name column,
        // texts needing 140 widen it to 140, and texts needing 60 leave it at 100.
        const int usual = m_pList->columnWidth(column);
        m_pList->resizeColumnToContents(column);
        m_pList->setColumnWidth(column, std::max(usual, m_pList->columnWidth(column)));
    }
}

void COverrideMethodOfClassDialog::accept()
{
    FillCandidates();
    for (int row = 0; row < m_pList->topLevelItemCount() && row < static_cast<int>(m_vecCandidates.size()); ++row)
        if (m_pList->topLevelItem(row)->checkState(0) == Qt::Checked)
            m_vecSelectedMethods.push_back(MemberGeneration::MakeOverride(*m_vecCandidates[row]));
    QDialog::accept();
}

// Gives up the dialog's hold on each candidate and empties the list, so no released pointer stays
// behind in it.
void COverrideMethodOfClassDialog::ReleaseCandidates()
{
    for (ZyMethod* candidate : m_vecCandidates)
        candidate->ZyRelease();
    m_vecCandidates.clear();
}
