/*
 * Offers the attributes of an object's class that the object does not hold yet and returns copies
 * of the ticked ones. The caller sets the object and its existing attributes; DoModal then runs
 * OnInitDialog, which collects the candidates, drops those already present and adds one row for
 * each that remains. Row n stands for m_listCandidates[n], and accept relies on that order to turn
 * check marks into copies.
 */
#include "CAllAttributeOfObjectDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ElementTypeCode.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyObject.h"

CAllAttributeOfObjectDialog::CAllAttributeOfObjectDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAllAttributeOfObjectDialog"));
    setWindowTitle(tr("All attributes available for selection"));

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QStringLiteral("AttributeList"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->setHeaderLabels({StringTable::Text(StringTable::kCheckColumn),
                              StringTable::Text(StringTable::kClassColumn),
                              StringTable::Text(StringTable::kAttributeColumn),
                              StringTable::Text(StringTable::kDataTypeColumn),
                              StringTable::Text(StringTable::kValueColumn)});
    const int widths[] = {30, 100, 100, 80, 100};
    for (int column = 0; column < 5; ++column)
        m_pList->setColumnWidth(column, widths[column]);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CAllAttributeOfObjectDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CAllAttributeOfObjectDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
    resize(480, 340);
}

CAllAttributeOfObjectDialog::~CAllAttributeOfObjectDialog()
{
    // Candidates dropped in OnInitDialog were released and erased there, so none is released twice
    // here.
    for (ZyAttribute* candidate : m_listCandidates)
        candidate->ZyRelease();
    m_listCandidates.clear();
}

void CAllAttributeOfObjectDialog::OnInitDialog()
{
    // A second run would collect the candidates and add their rows again.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    ZyStaticObject* classifier = m_pObject ? m_pObject->GetClassifier() : nullptr;
    // The cast holds only for a TypeClass classifier. With another kind, or with no object or
    // classifier, the list stays empty.
    if (classifier && classifier->GetType() == TypeClass)
        static_cast<ZyClass*>(classifier)->GetAllAttributeOfObject(m_listCandidates);
    if (m_pExisting) {
        for (const ZyAttribute* existing : *m_pExisting) {
            // Attributes are matched by code name, and each existing one removes at most the first
            // match: with two candidates coded id and one existing id, the second candidate stays
            // in the list.
            auto found = std::find_if(m_listCandidates.begin(), m_listCandidates.end(), [existing](ZyAttribute* c) {
                return c->GetCodeName() == existing->GetCodeName();
            });
            if (found != m_listCandidates.end()) {
                (*found)->ZyRelease();
                m_listCandidates.erase(found);
            }
        }
    }
    for (ZyAttribute* candidate : m_listCandidates) {
        auto* item = new QTreeWidgetItem(m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setText(0, QStringLiteral(" "));
        const QString name = QString::fromStdString(candidate->GetName());
        // Splits at the first "::", so "Base::size" shows Base in the class column and size in the
        // attribute column. A name without "::" leaves the class column empty.
        const qsizetype split = name.indexOf(QLatin1String("::"));
        if (split >= 0) {
            item->setText(1, name.left(split));
            item->setText(2, name.mid(split + 2));
        } else {
            item->setText(2, name);
        }
        item->setText(3, QString::fromStdString(candidate->GetType()));
    }
}

int CAllAttributeOfObjectDialog::DoModal(IUiServices& services)
{
    OnInitDialog();
    return services.RunDialog(*this);
}

void CAllAttributeOfObjectDialog::accept()
{
    // The second bound keeps the index inside the candidates even if the list had more rows.
    // Copies are handed out because the dialog releases its candidates when it is destroyed.
    // Cancel goes through reject, which adds nothing to m_listChosen.
    for (int row = 0; row < m_pList->topLevelItemCount() && row < static_cast<int>(m_listCandidates.size()); ++row)
        if (m_pList->topLevelItem(row)->checkState(0) == Qt::Checked)
            m_listChosen.push_back(m_listCandidates[row]->Copy());
    QDialog::accept();
}
