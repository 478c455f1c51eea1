/*
 * Edits an object's attribute values in a grid backed by m_listWorking, a list of attribute copies
 * that the page owns. Grid row n always belongs to m_listWorking[n - 1], because row 0 is the
 * header, so adding and removing must change both together. Typed values stay in the grid until
 * OnPageSave reads them into the copies and hands those to the object. The page then takes fresh
 * copies, so it can go on editing after Apply.
 */
#include "CObjectAttributeValuePropertyPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "CAllAttributeOfObjectDialog.h"
#include "CZyComboGridCtrl.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyAttribute.h"
#include "ZyObject.h"

namespace {

// The one column the user can edit; AppendRow locks columns 1 to 3 before it.
constexpr int kValueColumn = 4;

} // namespace

CObjectAttributeValuePropertyPage::CObjectAttributeValuePropertyPage(ZyObject* object, PropertySheetContext& context,
                                                                     QWidget* parent)
    : CPropertyPageBase(tr("Attribute Values"), context, parent), m_pObject(object)
{
    setObjectName(QStringLiteral("CObjectAttributeValuePropertyPage"));
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->setObjectName(QStringLiteral("AttributeValueGrid"));
    m_pGrid->SetUiServices(context.services);
    m_pGrid->SetNewEntryRow(false);
    auto* add = new QPushButton(tr("Add..."), this);
    add->setObjectName(QStringLiteral("AddValue"));
    auto* remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("RemoveValue"));
    connect(add, &QPushButton::clicked, this, &CObjectAttributeValuePropertyPage::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CObjectAttributeValuePropertyPage::OnRemove);
    // Every edit of a value counts, so Apply can store it.
    connect(m_pGrid, &CComboGridCtrl::modified, this, [this] { SetModified(true); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(buttons);
}

CObjectAttributeValuePropertyPage::~CObjectAttributeValuePropertyPage()
{
    // After OK the page still holds the fresh copies it took.
    ReleaseWorkingList();
}

// Clearing the list after the releases makes a second call harmless, which matters because the
// destructor runs this again after a cancel.
void CObjectAttributeValuePropertyPage::ReleaseWorkingList()
{
    for (ZyAttribute* attribute : m_listWorking)
        attribute->ZyRelease();
    m_listWorking.clear();
}

// The attribute name is split at its first "::". "Account::balance" gives split 7, so column 2
// gets "balance" from position 9 and column 1 gets "Account". A name without "::" leaves the class
// column empty.
void CObjectAttributeValuePropertyPage::FillRow(const ZyAttribute& attribute, CZyComboGridCtrl& grid, int row)
{
    const QString name = QString::fromStdString(attribute.GetName());
    const int split = name.indexOf(QStringLiteral("::"));
    grid.SetItemText(row, 1, split >= 0 ? name.left(split) : QString());
    grid.SetItemText(row, 2, split >= 0 ? name.mid(split + 2) : name);
    grid.SetItemText(row, 3, QString::fromStdString(attribute.GetType()));
    grid.SetItemText(row, kValueColumn, QString::fromStdString(attribute.GetInitialValue()));
}

// Only the value is read back, since the other cells are read-only and column 1 and 2 together
// hold a split name.
void CObjectAttributeValuePropertyPage::ReadRow(const CZyComboGridCtrl& grid, int row, ZyAttribute& attribute)
{
    attribute.SetInitialValue(grid.GetItemText(row, kValueColumn).toStdString());
}

void CObjectAttributeValuePropertyPage::AppendRow(const ZyAttribute& attribute)
{
    // The row count before the insertion is the new row's number: with only the header present it
    // is 1, the title of the first entry.
    const int row = m_pGrid->InsertRow(CComboGridCtrl::RowTitle(m_pGrid->GetRowCount()));
    for (int col = 1; col < kValueColumn; ++col)
        m_pGrid->SetCellReadOnly(row, col);
    FillRow(attribute, *m_pGrid, row);
}

void CObjectAttributeValuePropertyPage::OnInitPage()
{
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(5);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int headers[] = {StringTable::kCheckColumn, StringTable::kClassColumn, StringTable::kAttributeColumn,
                           StringTable::kDataTypeColumn, StringTable::kValueColumn};
    const int widths[] = {60, 95, 95, 95, 95};
    for (int col = 0; col < 5; ++col) {
        m_pGrid->SetItemText(0, col, StringTable::Text(headers[col]));
        m_pGrid->SetColumnWidth(col, widths[col]);
    }
    if (!m_pObject)
        return;
    for (ZyAttribute* value : m_pObject->m_vecAttribute) {
        // Copies keep the object untouched until OnPageSave, which lets a cancel simply drop them.
        m_listWorking.push_back(value->Copy());
        AppendRow(*m_listWorking.back());
    }
}

void CObjectAttributeValuePropertyPage::OnAdd()
{
    if (!m_pObject || !Context().services)
        return;
    CAllAttributeOfObjectDialog dialog;
    dialog.SetObject(m_pObject);
    // The dialog gets the working list rather than the object's stored attributes, so it sees
    // additions and removals that are not saved yet.
    dialog.SetExistingAttributes(&m_listWorking);
    if (dialog.DoModal(*Context().services) != QDialog::Accepted)
        return;
    for (ZyAttribute* chosen : dialog.m_listChosen) {
        // The page takes over the chosen attributes here and releases them through m_listWorking,
        // like its own copies.
        m_listWorking.push_back(chosen);
        AppendRow(*chosen);
    }
    if (!dialog.m_listChosen.empty())
        SetModified(true);
    // The pointers now belong to the page, so the dialog must not keep them when it goes out of
    // scope.
    dialog.m_listChosen.clear();
}

void CObjectAttributeValuePropertyPage::OnRemove()
{
    const int row = m_pGrid->GetFocusCell().row;
    // Rejects the header, a missing focus and a row without a list entry, so that row - 1 is a
    // valid index below.
    if (row < 1 || row >= m_pGrid->GetRowCount() || row > static_cast<int>(m_listWorking.size()))
        return;
    m_listWorking[row - 1]->ZyRelease();
    m_listWorking.erase(m_listWorking.begin() + (row - 1));
    m_pGrid->DeleteRow(row);
    // The rows below have moved up and still carry their old titles. After row 2 of 4 is deleted,
    // the former rows 3 and 4 are retitled as 2 and 3.
    for (int later = row; later < m_pGrid->GetRowCount(); ++later)
        m_pGrid->SetItemText(later, 0, CComboGridCtrl::RowTitle(later));
    SetModified(true);
}

void CObjectAttributeValuePropertyPage::OnPageSave()
{
    if (!m_pObject)
        return;
    // The cells must be read before the list is handed over below, while entry i still matches
    // grid row i + 1.
    for (std::size_t i = 0; i < m_listWorking.size(); ++i)
        ReadRow(*m_pGrid, static_cast<int>(i) + 1, *m_listWorking[i]);
    m_pObject->ClearAttribute();
    for (ZyAttribute*& value : m_listWorking) {
        ZyAttribute* stored = value;
        // Later edits work on copies again.
        value = stored->Copy();
        // The object keeps the attribute if it accepts it; a refused one has no other holder and
        // is released here.
        if (!m_pObject->AddAttribute(stored))
            stored->ZyRelease();
    }
}

void CObjectAttributeValuePropertyPage::OnPageCancel()
{
    ReleaseWorkingList();
}
