#include "CZyComboGridCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "IUiServices.h"
#include "StringTable.h"

namespace {

QString GridYes()
{
    return CZyComboGridCtrl::CheckText(true);
}

QString GridNo()
{
    return CZyComboGridCtrl::CheckText(false);
}

} // namespace

CInPlaceCheckButton::CInPlaceCheckButton(CZyComboGridCtrl* grid, QWidget* parent, int row, int col, bool checked,
                                         const std::vector<int>& partnerColumns)
    : QCheckBox(parent), m_pGrid(grid), m_nRow(row), m_nCol(col), m_partnerColumns(partnerColumns)
{
    // The box sits at the right of the cell, as the cell's text would.
    setLayoutDirection(Qt::RightToLeft);
    setAutoFillBackground(true);
    setChecked(checked);
    connect(this, &QCheckBox::toggled, this, &CInPlaceCheckButton::ClearPartners);
}

void CInPlaceCheckButton::ClearPartners(bool checked)
{
    if (!checked)
        return;
    for (int partner : m_partnerColumns)
        m_pGrid->SetCellText(m_nRow, partner, GridNo());
}

CZyComboGridCtrl::CZyComboGridCtrl(QWidget* parent) : CComboGridCtrl(parent) {}

bool CZyComboGridCtrl::AddCheckColumn(int col)
{
    if (col < GetFixedColumnCount())
        return false;
    m_checkColumns.insert(col);
    return true;
}

bool CZyComboGridCtrl::AddUniqueColumn(int col)
{
    if (col < GetFixedColumnCount())
        return false;
    m_uniqueColumns.insert(col);
    return true;
}

bool CZyComboGridCtrl::AddColumnPair(int first, int second)
{
    if (!IsCheckColumn(first) || !IsCheckColumn(second))
        return false;
    m_columnPairs.emplace_back(first, second);
    return true;
}

void CZyComboGridCtrl::SetCheck(int row, int col, bool checked)
{
    if (IsCheckColumn(col) && row >= GetFixedRowCount())
        SetCellText(row, col, checked ? GridYes() : GridNo());
}

int CZyComboGridCtrl::GetCheck(int row, int col) const
{
    if (!IsCheckColumn(col) || row < GetFixedRowCount())
        return -1;
    return GetItemText(row, col) == GridYes() ? 1 : 0;
}

const std::vector<int>& CZyComboGridCtrl::GetPairedColumns(int col)
{
    m_pairedColumns.clear();
    for (const auto& [first, second] : m_columnPairs) {
        if (first == col)
            m_pairedColumns.push_back(second);
        else if (second == col)
            m_pairedColumns.push_back(first);
    }
    return m_pairedColumns;
}

bool CZyComboGridCtrl::SetCell(const GV_ITEM& item)
{
    if (!IsValid(item.row, item.col))
        return false;
    GV_ITEM rest = item;
    if (item.mask & GVIF_TEXT) {
        SetItemText(item.row, item.col, item.text);
        rest.mask &= ~GVIF_TEXT;
    }
    return CComboGridCtrl::SetCell(rest);
}

QWidget* CZyComboGridCtrl::CreateCellEditor(QWidget* parent, int row, int col, const QString& text)
{
    if (IsCheckColumn(col))
        return new CInPlaceCheckButton(this, parent, row, col, text == GridYes(), GetPairedColumns(col));
    if (IsUniqueColumn(col))
        return new CInPlaceUniqueColumnEdit(parent, row, col, text);
    return CComboGridCtrl::CreateCellEditor(parent, row, col, text);
}

bool CZyComboGridCtrl::IsNewEntryRow(int row) const
{
    return m_bNewEntryRow && row == GetRowCount() - 1 && row >= GetFixedRowCount();
}

// The focus cell is the caller's: the press's or the ending editor's.
void CZyComboGridCtrl::MakeEntryOfNewRow(int row)
{
    m_bHoldFocusCell = true;
    if (m_newRowCallback)
        m_newRowCallback(this, row);
    m_bHoldFocusCell = false;
    InsertRow(RowTitle(row + 1));
}

void CZyComboGridCtrl::SetFocusCell(int row, int col)
{
    if (!m_bHoldFocusCell)
        CComboGridCtrl::SetFocusCell(row, col);
}

// A text typed into the blank row, whichever way its cell was reached
// (a click, Tab, the arrow keys, the page's first focus), makes the row an
// entry before the text is stored over the entry's default: what the page
// reads at Apply are its entries, so a typed row left blank was dropped.
// An edit that leaves the cell empty, or a box left unchecked, adds nothing.
void CZyComboGridCtrl::EndCellEdit(QWidget* editor, int row, int col)
{
    if (auto* check = qobject_cast<CInPlaceCheckButton*>(editor)) {
        if (IsNewEntryRow(row)) {
            if (!check->isChecked()) {
                Q_EMIT cellEdited(row, col);
                return;
            }
            MakeEntryOfNewRow(row);
            // The entry's defaults may have checked a box that excludes
            // this one.
            for (int partner : GetPairedColumns(col))
                SetCellText(row, partner, GridNo());
        }
        const QString text = check->isChecked() ? GridYes() : GridNo();
        if (text != GetItemText(row, col))
            SetCellText(row, col, text);
        Q_EMIT cellEdited(row, col);
        // The page counts a check edit as a change even when the box ends
        // as it began.
        Q_EMIT modified();
        return;
    }
    if (auto* unique = qobject_cast<CInPlaceUniqueColumnEdit*>(editor))
        EndUniqueEdit(unique, row, col);
    if (IsNewEntryRow(row) && !EditorText(editor).isEmpty())
        MakeEntryOfNewRow(row);
    CComboGridCtrl::EndCellEdit(editor, row, col);
}

// A text another row of the column holds (the empty new-entry row counts)
// is refused and the cell's text is put back into the editor.
bool CZyComboGridCtrl::EndUniqueEdit(CInPlaceUniqueColumnEdit* edit, int row, int col)
{
    const QString cellText = GetItemText(row, col);
    const QString text = edit->text();
    if (text == cellText)
        return true;
    for (int other = GetFixedRowCount(); other < GetRowCount(); ++other) {
        if (other != row && GetItemText(other, col) == text) {
            // Restored before the message, so a focus change while it shows
            // finds nothing left to store.
            edit->setText(cellText);
            if (m_pServices)
                m_pServices->ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
            return false;
        }
    }
    return true;
}

bool CZyComboGridCtrl::FilterEditorEvent(QWidget* editor, QEvent* event)
{
    auto* check = qobject_cast<CInPlaceCheckButton*>(editor);
    if (!check || event->type() != QEvent::KeyPress)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const bool ctrl = keyEvent->modifiers().testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Space:
        check->Invert();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!ctrl)
            return false;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Escape keeps what the user clicked to and ends like Enter.
        break;
    default:
        return false;
    }
    check->SetLastKey(key);
    // Tab goes on to edit the next cell, as it does from a text cell.
    if (key == Qt::Key_Tab)
        FinishEditor(check, QAbstractItemDelegate::EditNextItem);
    else if (key == Qt::Key_Backtab)
        FinishEditor(check, QAbstractItemDelegate::EditPreviousItem);
    else
        FinishEditor(check);
    return true;
}

void CZyComboGridCtrl::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    m_pressedCell = pressed.isValid() ? CCellID(pressed.row(), pressed.column()) : CCellID();
    // Empty space past the last row or column changes nothing, not even
    // the selection.
    if (!pressed.isValid())
        return;
    // An edit still open is taken before the press acts: what it typed into
    // the blank row makes that row an entry, and the press must not make it
    // one again.
    FinishOpenEditor();
    const int row = pressed.row();
    // Only a data row can be the blank new-entry row: a grid that has only
    // its header gets no row from a press on the header.
    const bool newRow = IsNewEntryRow(row);
    m_bPressMadeEntry = newRow;
    // The second press of a double click comes before the double click.
    if (newRow || row != m_nRowMadeByPress)
        m_nRowMadeByPress = newRow ? row : -1;
    if (newRow)
        MakeEntryOfNewRow(row);
    CComboGridCtrl::mousePressEvent(event);
    // The pressed cell of the new entry keeps the focus, so that what is
    // typed next goes where the user clicked, whichever column the page
    // starts its rows with; a press on the row's label goes to its first cell.
    if (newRow && IsCellFixed(row, pressed.column()))
        SetFocusCell(row, 1);
}

void CZyComboGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    CComboGridCtrl::mouseReleaseEvent(event);
    m_bPressMadeEntry = false;
    if (!m_cellClickCallback)
        return;
    const QModelIndex released = indexAt(event->position().toPoint());
    const CCellID cell = released.isValid() ? CCellID(released.row(), released.column()) : CCellID();
    if (cell.IsValid() && cell == m_pressedCell)
        m_cellClickCallback(this, cell.row, cell.col);
    else
        m_cellClickCallback(this, 0, 0);
}

bool CZyComboGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A click on the blank row's cell that was already current (Tab into
    // the grid makes its first cell current) would open a delayed in-place
    // editor, and the letters typed before it opens would be lost: the
    // click that made a new entry made it to be typed into.
    if (trigger == SelectedClicked && m_bPressMadeEntry)
        return false;
    // The first click of a double click made the entry: its editor opens as
    // typing after a first click would, with the default name to replace.
    const bool madeByFirstClick = trigger == DoubleClicked && index.row() == m_nRowMadeByPress;
    // The view also calls this on every press and change of the current
    // cell; only what would open an editor ends the double click's chance.
    if (trigger & editTriggers())
        m_nRowMadeByPress = -1;
    if (madeByFirstClick)
        return EditCell(index, trigger, event, true);
    return CComboGridCtrl::edit(index, trigger, event);
}

QString CZyComboGridCtrl::CheckText(bool checked)
{
    return checked ? tr("Yes") : tr("No");
}
