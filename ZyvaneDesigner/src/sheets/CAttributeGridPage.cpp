/*
 * Shows a class's attributes in a grid and adds getters and setters for them to the operations
 * page of the same class. OwnerMembers and GiveToOwner read and replace the class's list, while
 * FillRow and StoreRow move one attribute between its record and a grid row. A click on a row of
 * sub-kind 0 decides which accessor buttons are enabled; pressing one generates a method from a
 * copy of the focused row and passes it to the operations page. Without an operations page both
 * buttons stay disabled.
 */
#include "CAttributeGridPage.h"

#include <memory>

#include <QPushButton>

#include "CClassOperationGridPage.h"
#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "MemberGeneration.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyClass.h"
#include "ZyFactory.h"

CAttributeGridPage::CAttributeGridPage(ZyClass* owner, PropertySheetContext& context, QWidget* parent)
    : CMemberListPage(StringTable::Text(StringTable::kAttributeGridTab), owner, context, parent), m_pClass(owner)
{
}

std::span<const CAttributeSettingPropertyPage::KindLayout> CAttributeGridPage::KindLayouts() const
{
    // Static because the returned span only points at the table, which has to outlive the call.
    static const KindLayout layouts[] = {
        {0, {100, 100, 80, 80, 100}, true},
        {1, {100, 0, 0, 0, 100}, false},
        {2, {100, 100, 0, 0, 0}, false},
        {3, {100, 100, 0, 80, 100}, false},
        {4, {100, 100, 0, 0, 0}, false},
    };
    return layouts;
}

void CAttributeGridPage::OnInitPage()
{
    FirstButton()->setText(StringTable::Text(StringTable::kAddAccessors));
    SecondButton()->setText(StringTable::Text(StringTable::kAddSetors));
    // Both stay off until a click on an entry row shows which accessors are lacking.
    FirstButton()->setEnabled(false);
    SecondButton()->setEnabled(false);
    connect(FirstButton(), &QPushButton::clicked, this, &CAttributeGridPage::AddGetter);
    connect(SecondButton(), &QPushButton::clicked, this, &CAttributeGridPage::AddSetter);
    SetUpMemberGrid({StringTable::kCheckColumn, StringTable::kMemberNameColumn, StringTable::kMemberTypeColumn,
                     StringTable::kMemberVisibilityColumn, StringTable::kMemberStaticColumn,
                     StringTable::kInitialValueColumn},
                    KindLayouts());
    // Column numbers follow the order of the headings above: 1 name, 2 type, 3 visibility, 4
    // static, 5 initial value. FillRow and StoreRow use the same numbers, so a moved heading means
    // changing all three places.
    Grid()->AddUniqueColumn(1);
    Grid()->SetComboColumn(2, Choices(g_strTypeNames));
    Grid()->SetComboColumn(3, Choices(g_strVisibilityNames));
    Grid()->AddCheckColumn(4);
    LoadMembers();
}

std::vector<ZyAttribute*> CAttributeGridPage::OwnerMembers() const
{
    // The vector is a copy, but its pointers are the class's own attributes. Without a class the
    // list is empty.
    return m_pClass ? m_pClass->m_vecAttributes : std::vector<ZyAttribute*>();
}

void CAttributeGridPage::GiveToOwner(const std::vector<ZyAttribute*>& members)
{
    if (m_pClass) {
        m_pClass->SetAttributes(members);
        m_pClass->SetModifyFlag(true);
    }
}

ZyAttribute* CAttributeGridPage::Produce(bool)
{
    return ZyFactory().ProduceAttribute(SubKind());
}

void CAttributeGridPage::FillRow(int row, int index)
{
    const ZyAttribute& attribute = *Shown()[static_cast<size_t>(index)];
    FillLeadingCells(row, attribute.GetName(), attribute.GetType(), attribute.GetAttr());
    Grid()->SetItemText(row, 4, YesNo(attribute.GetAttr() & FlagStatic));
    Grid()->SetItemText(row, 5, QString::fromStdString(attribute.GetInitialValue()));
}

void CAttributeGridPage::StoreRow(int row, ZyAttribute& attribute) const
{
    attribute.SetName(Grid()->GetItemText(row, 1).toStdString());
    attribute.SetType(Grid()->GetItemText(row, 2).toStdString());
    // The static flag is applied to the result of StoreVisibility; starting from GetAttr() again
    // would lose the visibility just read.
    const int flags = StoreVisibility(attribute.GetAttr(), Grid()->GetItemText(row, 3));
    attribute.SetAttr(WithFlag(flags, FlagStatic, IsYes(Grid()->GetItemText(row, 4))));
    attribute.SetInitialValue(Grid()->GetItemText(row, 5).toStdString());
}

void CAttributeGridPage::OnGridCellClick(int row, int col)
{
    CMemberGridPage::OnGridCellClick(row, col);
    // A click outside the entries, such as one on row 0, passes -1 for no row, which disables both
    // buttons.
    ShowButtons(SubKind() == 0);
    if (SubKind() == 0)
        UpdateAccessorButtons(col >= 0 && row >= 1 && row < Grid()->GetRowCount() ? row : -1);
}

COperationGridPage* CAttributeGridPage::OperationsPage()
{
    if (m_pOperationsPage)
        return m_pOperationsPage;
    // Searches the whole window, where several operation pages may exist, for the one with the
    // same classifier. A page found is remembered; a miss is not, so the next call searches again.
    for (auto* page : window()->findChildren<CClassOperationGridPage*>())
        if (page->Classifier() == Classifier())
            return m_pOperationsPage = page;
    return nullptr;
}

void CAttributeGridPage::UpdateAccessorButtons(int row)
{
    COperationGridPage* operations = OperationsPage();
    if (!IsEntryRow(row) || !operations) {
        FirstButton()->setEnabled(false);
        SecondButton()->setEnabled(false);
        return;
    }
    // The copy belongs to this method, and the unique_ptr frees it on return.
    const std::unique_ptr<ZyAttribute> attribute(CopyOfRow(row));
    // Both answers come from one visit to the operations page's list, and a button is enabled only
    // when that list lacks its accessor.
    const auto [getter, setter] = operations->WithRowOperations([&](const std::vector<ZyMethod*>& existing) {
        return std::pair(MemberGeneration::HoldsAccessor(MemberGeneration::Kind::Getter, *attribute, existing),
                         MemberGeneration::HoldsAccessor(MemberGeneration::Kind::Setter, *attribute, existing));
    });
    FirstButton()->setEnabled(!getter);
    SecondButton()->setEnabled(!setter);
}

void CAttributeGridPage::AddAccessor(bool getter)
{
    // The focused row is read when the button is pressed, so it is checked again here and not
    // taken from the last click.
    const int row = Grid()->GetFocusCell().row;
    COperationGridPage* operations = OperationsPage();
    if (!IsEntryRow(row) || !operations)
        return;
    const auto kind = getter ? MemberGeneration::Kind::Getter : MemberGeneration::Kind::Setter;
    const std::unique_ptr<ZyAttribute> attribute(CopyOfRow(row));
    ZyMethod* made = operations->WithRowOperations([&](const std::vector<ZyMethod*>& existing) {
        return MemberGeneration::GenerateAccessor(kind, *attribute, existing, operations->CodeStyle(),
                                                  Classifier() ? Classifier()->GetCodeName() : std::string());
    });
    // Null means no method was generated: nothing is appended, the button stays as it was and the
    // page is not marked as modified.
    if (!made)
        return;
    // The method is passed on and not released here. The button goes off at once, since the
    // attribute now has this accessor.
    operations->AppendGeneratedOperation(made);
    (getter ? FirstButton() : SecondButton())->setEnabled(false);
    SetModified(true);
}

void CAttributeGridPage::AddGetter()
{
    AddAccessor(true);
}

void CAttributeGridPage::AddSetter()
{
    AddAccessor(false);
}

// Makes one copy for each entry row, from row 1 down, and the caller owns them. Rows that are no
// entries are left out, so a position in the result need not be the row number less one.
std::vector<std::unique_ptr<ZyAttribute>> CAttributeGridPage::RowAttributes() const
{
    std::vector<std::unique_ptr<ZyAttribute>> attributes;
    for (int row = 1; row < Grid()->GetRowCount(); ++row)
        if (IsEntryRow(row))
            attributes.emplace_back(CopyOfRow(row));
    return attributes;
}
