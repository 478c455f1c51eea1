/*
 * Keeps a grid and a derived page's working list in step while rows are added, moved and removed.
 * Grid row r shows entry r - 1: row 0 is the header and the last row is blank. A derived page
 * calls SetUpGrid, LoadRows and then FinishLoading. After that a command finds the focused row,
 * changes the list through the virtual methods, makes the same change in the grid, renumbers where
 * needed and ends in Acted. List and grid must change together, or later commands would reach the
 * wrong entry.
 */
#include "CMemberGridPage.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QVBoxLayout>

#include "CGridPageToolBar.h"
#include "CZyComboGridCtrl.h"
#include "PropertySheetContext.h"

CMemberGridPage::CMemberGridPage(const QString& caption, PropertySheetContext& context, QWidget* parent)
    : CPropertyPageBase(caption, context, parent)
{
    m_pToolBar = new CGridPageToolBar(this);
    m_pGrid = new CZyComboGridCtrl(this);
    m_pGrid->SetUiServices(context.services);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->addWidget(m_pToolBar);
    m_pLayout->addWidget(m_pGrid, 1);

    // A toolbar button takes no focus, so an edit still open in the grid
    // would end only after the command had moved, refilled or replaced its
    // row: what was typed is taken first, as Enter would take it.
    for (QAction* action : m_pToolBar->actions())
        connect(action, &QAction::triggered, m_pGrid, &CComboGridCtrl::FinishOpenEditor);
    // Qt calls slots in the order they were connected, so these connections must stay below the
    // loop; otherwise a command would run before the open edit is taken.
    connect(m_pToolBar->AddAction(), &QAction::triggered, this, &CMemberGridPage::OnAdd);
    connect(m_pToolBar->InsertAction(), &QAction::triggered, this, &CMemberGridPage::OnInsert);
    connect(m_pToolBar->CutAction(), &QAction::triggered, this, &CMemberGridPage::OnCut);
    connect(m_pToolBar->CopyAction(), &QAction::triggered, this, &CMemberGridPage::OnCopy);
    connect(m_pToolBar->PasteAction(), &QAction::triggered, this, &CMemberGridPage::OnPaste);
    connect(m_pToolBar->DeleteAction(), &QAction::triggered, this, &CMemberGridPage::OnDelete);
    connect(m_pToolBar->MoveUpAction(), &QAction::triggered, this, &CMemberGridPage::OnMoveUp);
    connect(m_pToolBar->MoveDownAction(), &QAction::triggered, this, &CMemberGridPage::OnMoveDown);
}

// The actions are children of the toolbar, which is why findChild reaches them. An unknown name
// gives null.
QAction* CMemberGridPage::Command(const char* objectName) const
{
    return m_pToolBar->findChild<QAction*>(QString::fromLatin1(objectName));
}

void CMemberGridPage::SetUpGrid(const QStringList& headers)
{
    m_pGrid->SetColumnCount(static_cast<int>(headers.size()));
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int col = 0; col < headers.size(); ++col) {
        m_pGrid->SetItemText(0, col, headers[col]);
        m_pGrid->item(0, col)->setTextAlignment(Qt::AlignCenter);
    }
    m_pGrid->SetColumnWidth(0, 60);
}

// Rebuilds the rows from the working list. Three entries give five rows: the header, rows 1 to 3,
// and the blank row 4. An empty list gives the header and the blank row 1.
void CMemberGridPage::LoadRows()
{
    // Painting is held back until all rows are filled, so the grid is not redrawn for each text.
    m_pGrid->setUpdatesEnabled(false);
    m_pGrid->SetRowCount(1);
    m_pGrid->InsertRow(CComboGridCtrl::RowTitle(1));
    m_pGrid->item(1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int count = EntryCount();
    // Rows first, then their texts: one insertion per row is what keeps a
    // sheet of thousands of members quick to open.
    m_pGrid->SetRowCount(count + 2);
    // Row 1 got its number when it was inserted above; the rows made by SetRowCount have none yet.
    Renumber(2);
    for (int index = 0; index < count; ++index)
        FillRow(index + 1, index);
    m_pGrid->setUpdatesEnabled(true);
}

// The modified signal is connected only after LoadRows, so filling the grid cannot mark the page
// as changed. Each call would add another connection, so call it once.
void CMemberGridPage::FinishLoading()
{
    m_pGrid->SetNewRowCallback([this](CZyComboGridCtrl*, int row) { OnNewRow(row); });
    m_pGrid->SetCellClickCallback([this](CZyComboGridCtrl*, int row, int col) { OnGridCellClick(row, col); });
    connect(m_pGrid, &CComboGridCtrl::modified, this, [this] { SetModified(true); });
    m_pToolBar->EnableRowButtons(false);
    m_bLoaded = true;
}

bool CMemberGridPage::IsEntryRow(int row) const
{
    return row >= 1 && row <= EntryCount();
}

// 0 can stand for "no entry" because row 0 is the header. The blank row also gives 0, since it
// lies beyond EntryCount.
int CMemberGridPage::FocusedEntryRow() const
{
    const int row = m_pGrid->GetFocusCell().row;
    return IsEntryRow(row) ? row : 0;
}

void CMemberGridPage::OnGridCellClick(int row, int col)
{
    // The blank row passes this test too; the row commands check FocusedEntryRow themselves and do
    // nothing there.
    m_pToolBar->EnableRowButtons(col >= 0 && row > 0 && row < m_pGrid->GetRowCount());
}

void CMemberGridPage::Acted(int row, int col)
{
    m_pGrid->SetFocusCell(row, col);
    m_pGrid->viewport()->update();
    // This call is virtual, so a derived page's reaction to a click also runs after a command.
    OnGridCellClick(row, col);
    SetModified(true);
}

void CMemberGridPage::Renumber(int fromRow)
{
    for (int row = std::max(fromRow, 1); row < m_pGrid->GetRowCount(); ++row)
        m_pGrid->SetItemText(row, 0, CComboGridCtrl::RowTitle(row));
}

// The grid adds the next blank row itself once this returns.
void CMemberGridPage::OnNewRow(int row)
{
    // Taken before MakeEntry, while the count is still the index of the entry to come: with 3
    // entries, blank row 4 gets index 3.
    const int index = EntryCount();
    MakeEntry(index, true);
    FillRow(row, index);
    m_pGrid->SetFocusCell(row, 1);
    SetModified(true);
}

// Unlike OnNewRow, this expects the entry to be in the list already, hence the count minus one:
// after a fourth entry is appended, row 4 shows index 3 and the new blank row is 5.
void CMemberGridPage::ShowAppendedEntry()
{
    const int row = m_pGrid->GetRowCount() - 1;
    FillRow(row, EntryCount() - 1);
    m_pGrid->InsertRow(CComboGridCtrl::RowTitle(row + 1));
    m_pGrid->SetFocusCell(row, 1);
}

// The entry must already be in the list at row - 1, because FillRow reads it there. Inserting at
// row 2 of 3 moves the old rows 2 and 3 to 3 and 4, so numbering resumes one row below.
int CMemberGridPage::InsertEntryRow(int row)
{
    m_pGrid->InsertRow(CComboGridCtrl::RowTitle(row), row);
    FillRow(row, row - 1);
    Renumber(row + 1);
    return row;
}

// The rows trade their texts as they stand, so typed edits move with them.
void CMemberGridPage::SwapRows(int first, int second)
{
    // Column 0 is skipped because the number belongs to the position, not to the entry.
    for (int col = 1; col < m_pGrid->GetColumnCount(); ++col) {
        const QString text = m_pGrid->GetItemText(first, col);
        m_pGrid->SetItemText(first, col, m_pGrid->GetItemText(second, col));
        m_pGrid->SetItemText(second, col, text);
    }
    SwapEntries(first - 1, second - 1);
}

void CMemberGridPage::OnAdd()
{
    // Before loading has finished, the last row need not be the blank one that OnNewRow fills.
    if (!m_bLoaded)
        return;
    const int row = m_pGrid->GetRowCount() - 1;
    OnNewRow(row);
    // When the grid reports a press in the blank row it adds the next blank row itself; called
    // from here, OnNewRow has no grid to do so.
    m_pGrid->InsertRow(CComboGridCtrl::RowTitle(row + 1));
    Acted(row, 1);
}

void CMemberGridPage::OnInsert()
{
    const int row = FocusedEntryRow();
    if (!row)
        return;
    // The column is read before the rows change, so that Acted can return the focus to it.
    const int col = m_pGrid->GetFocusCell().col;
    MakeEntry(row - 1, false);
    InsertEntryRow(row);
    Acted(row, col);
}

// Cut is Copy, then Delete.
void CMemberGridPage::OnCut()
{
    if (const int row = FocusedEntryRow()) {
        CopyToClipboard(row - 1, row);
        // OnDelete looks up the focused row again, so nothing before it may move the focus.
        OnDelete();
    }
}

void CMemberGridPage::OnCopy()
{
    const int row = FocusedEntryRow();
    if (!row)
        return;
    CopyToClipboard(row - 1, row);
    Acted(row, m_pGrid->GetFocusCell().col);
}

void CMemberGridPage::OnPaste()
{
    const int row = FocusedEntryRow();
    if (!row || !ClipboardHoldsEntry())
        return;
    const int col = m_pGrid->GetFocusCell().col;
    PasteEntry(row - 1);
    InsertEntryRow(row);
    Acted(row, col);
}

void CMemberGridPage::OnDelete()
{
    const int row = FocusedEntryRow();
    if (!row)
        return;
    const int col = m_pGrid->GetFocusCell().col;
    TakeOut(row - 1);
    m_pGrid->DeleteRow(row);
    Renumber(row);
    // The same row number now shows the following entry. After the last entry is deleted it is the
    // blank row, where the row commands do nothing.
    Acted(row, col);
}

void CMemberGridPage::OnMoveUp()
{
    const int row = FocusedEntryRow();
    // Row 1 has only the header above it, so it cannot move up.
    if (row >= 2)
        MoveFocusedRow(row, row - 1);
}

void CMemberGridPage::OnMoveDown()
{
    const int row = FocusedEntryRow();
    // The last entry stays where it is, because below it is the blank row, which has no entry to
    // trade with.
    if (row && row < EntryCount())
        MoveFocusedRow(row, row + 1);
}

// The focus goes with the row, to the same column.
void CMemberGridPage::MoveFocusedRow(int row, int to)
{
    const int col = m_pGrid->GetFocusCell().col;
    // SwapRows trades list entries as well as texts, so both still match at the new position.
    SwapRows(std::min(row, to), std::max(row, to));
    m_pGrid->clearSelection();
    m_pGrid->setCurrentCell(to, col);
    Acted(to, col);
}
