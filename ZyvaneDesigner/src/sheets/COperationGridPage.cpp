/*
 * Supplies the operation-specific part of a member grid: its columns, the transfer between a
 * ZyMethod and its row, and the way to the operation's own sheet. Row 0 is the header, so grid row
 * n shows Shown()[n - 1]. FillRow and StoreRow are mirror images and share kOperationFlagColumns,
 * so a change to the columns must reach BuildGrid, both methods and that table together.
 */
#include "COperationGridPage.h"

#include <QAction>

#include "CMethodPropertySheet.h"
#include "CZyComboGridCtrl.h"
#include "ElementTypeCode.h"
#include "MemberGeneration.h"
#include "SharedTextTables.h"
#include "StringTable.h"
#include "ZyClassifier.h"

namespace {

constexpr int kOperationInlineFlag = 0x400;
// Static, virtual, abstract and inline, in the order of columns 4 to 7.
constexpr int kOperationFlagColumns[] = {FlagStatic, FlagVirtual, FlagAbstract, kOperationInlineFlag};

} // namespace

COperationGridPage::COperationGridPage(ZyClassifier* owner, PropertySheetContext& context, QWidget* parent)
    : CMemberListPage(StringTable::Text(StringTable::kMethodGridTab), owner, context, parent)
{
}

// The table is static because the returned span only points to it; a local array would be gone
// before the caller could read it.
std::span<const CAttributeSettingPropertyPage::KindLayout> COperationGridPage::OperationLayouts()
{
    static const KindLayout layouts[] = {
        {0, {100, 120, 80, 80, 80, 80, 80}, true},
        {1, {100, 120, 0, 80, 0, 0, 0}, false},
        {2, {100, 0, 0, 0, 0, 0, 0}, false},
        {3, {100, 0, 0, 0, 0, 0, 0}, false},
    };
    return layouts;
}

void COperationGridPage::OnInitPage()
{
    // The grid needs its columns before LoadMembers puts operations into it.
    BuildGrid();
    LoadMembers();
}

void COperationGridPage::BuildGrid()
{
    SetUpMemberGrid({StringTable::kCheckColumn, StringTable::kOperationNameColumn, StringTable::kReturnTypeColumn,
                     StringTable::kOperationVisibilityColumn, StringTable::kOperationStaticColumn,
                     StringTable::kVirtualColumn, StringTable::kAbstractColumn, StringTable::kInlineColumn},
                    OperationLayouts());
    CZyComboGridCtrl* grid = Grid();
    grid->SetComboColumn(2, Choices(g_strTypeNames));
    grid->SetComboColumn(3, Choices(g_strVisibilityNames));
    for (int col = 4; col <= 7; ++col)
        grid->AddCheckColumn(col);
    // Static in column 4 is paired with virtual and with abstract; inline in column 7 belongs to
    // no pair.
    grid->AddColumnPair(4, 5);
    grid->AddColumnPair(4, 6);
}

// Returns a new vector holding the classifier's own method pointers: the list is copied, the
// operations are not.
std::vector<ZyMethod*> COperationGridPage::OwnerMembers() const
{
    return Classifier() ? Classifier()->m_vecMethods : std::vector<ZyMethod*>();
}

void COperationGridPage::GiveToOwner(const std::vector<ZyMethod*>& members)
{
    if (Classifier()) {
        Classifier()->SetMethods(members);
        Classifier()->SetModifyFlag(true);
    }
}

void COperationGridPage::FillRow(int row, int index)
{
    const ZyMethod& method = *Shown()[static_cast<size_t>(index)];
    FillLeadingCells(row, method.GetName(), method.GetReturnType(), method.GetAttr());
    // Column col uses table entry col - 4, so column 6 shows the abstract flag from entry 2.
    for (int col = 4; col <= 7; ++col)
        Grid()->SetItemText(row, col, YesNo(method.GetAttr() & kOperationFlagColumns[col - 4]));
}

void COperationGridPage::StoreRow(int row, ZyMethod& method) const
{
    method.SetName(Grid()->GetItemText(row, 1).toStdString());
    method.SetReturnType(Grid()->GetItemText(row, 2).toStdString());
    // Starts from the method's present flag word and changes it step by step, so the result is
    // written back once, after the visibility and the four check columns are worked in.
    int flags = StoreVisibility(method.GetAttr(), Grid()->GetItemText(row, 3));
    for (int col = 4; col <= 7; ++col)
        flags = WithFlag(flags, kOperationFlagColumns[col - 4], IsYes(Grid()->GetItemText(row, col)));
    method.SetAttr(flags);
}

// The caller owns the copies and must destroy them, as WithRowOperations does when its local
// struct goes out of scope.
std::vector<ZyMethod*> COperationGridPage::ScratchOperations() const
{
    std::vector<ZyMethod*> copies;
    copies.reserve(Shown().size());
    for (int row = 1; row <= EntryCount(); ++row)
        copies.push_back(CopyOfRow(row));
    return copies;
}

void COperationGridPage::OnGridCellClick(int row, int col)
{
    CMemberGridPage::OnGridCellClick(row, col);
    // Properties needs an entry to open, so a click on the header row or outside the cells
    // disables it.
    Command("PropertiesAction")->setEnabled(col >= 0 && row >= 1 && row < Grid()->GetRowCount());
}

void COperationGridPage::OnProperties()
{
    const CCellID focus = Grid()->GetFocusCell();
    // Guards the index below: without an entry row in focus, focus.row - 1 would not name an
    // operation.
    if (!IsEntryRow(focus.row))
        return;
    // Opens over this page's sheet, at its size.
    const QRect rect = window()->geometry().translated(30, 30);
    CMethodPropertySheet sheet(Classifier(), Shown()[static_cast<size_t>(focus.row - 1)],
                               StringTable::kOperationProperties, rect, Context());
    // Lets a derived page add what its sheet needs, so it must run before the sheet is shown.
    PrepareSheet(sheet);
    // The sheet shows the operation as its row stands, typed edits included.
    sheet.ShowAsTyped(Grid()->GetItemText(focus.row, 1).toStdString(),
                      Grid()->GetItemText(focus.row, 2).toStdString());
    sheet.DoModal();
}

// The style follows the language found for the classifier, by the same lookup that the operation's
// sheet offers.
MemberGeneration::Style COperationGridPage::CodeStyle() const
{
    return MemberGeneration::StyleOfLanguage(CMethodPropertySheet::DetermineLanguage(Classifier(), Context().languages));
}
