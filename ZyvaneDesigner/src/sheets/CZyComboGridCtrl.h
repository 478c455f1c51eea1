#pragma once

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <QCheckBox>

#include "CComboGridCtrl.h"

class IUiServices;
class CZyComboGridCtrl;

// The in-place editor of a check column: a check box over the cell. Checking
// it at once sets the partner columns of the same row to "No".
class CInPlaceCheckButton : public QCheckBox
{
    Q_OBJECT

public:
    CInPlaceCheckButton(CZyComboGridCtrl* grid, QWidget* parent, int row, int col, bool checked,
                        const std::vector<int>& partnerColumns);
    int Row() const { return m_nRow; }
    int Column() const { return m_nCol; }
    // The key that ended the edit, 0 until then.
    int LastKey() const { return m_nLastKey; }
    void SetLastKey(int key) { m_nLastKey = key; }
    void Invert() { setChecked(!isChecked()); }

private:
    void ClearPartners(bool checked);

    CZyComboGridCtrl* m_pGrid;
    int m_nRow;
    int m_nCol;
    int m_nLastKey = 0;
    std::vector<int> m_partnerColumns;
};

// The in-place editor of a unique column: the grid refuses, when the edit
// ends, a text that another row of the column already holds.
class CInPlaceUniqueColumnEdit : public CInPlaceEdit
{
    Q_OBJECT

public:
    using CInPlaceEdit::CInPlaceEdit;
};

// The property pages' grid: combo columns, check columns ("Yes"/"No"),
// unique columns, pairs of check columns that exclude each other in a row,
// an always-present empty last row that becomes a real row on a press or
// when a text is typed into it, however its cell was reached, and a
// callback after every click.
class CZyComboGridCtrl : public CComboGridCtrl
{
    Q_OBJECT

public:
    using NewRowCallback = std::function<void(CZyComboGridCtrl*, int row)>;
    using CellClickCallback = std::function<void(CZyComboGridCtrl*, int row, int col)>;

    explicit CZyComboGridCtrl(QWidget* parent = nullptr);

    // The duplicate message of a unique column goes through these services.
    void SetUiServices(IUiServices* services) { m_pServices = services; }

    bool AddCheckColumn(int col);
    bool AddUniqueColumn(int col);
    // Both must be check columns.
    bool AddColumnPair(int first, int second);
    bool IsCheckColumn(int col) const { return m_checkColumns.count(col) != 0; }
    bool IsUniqueColumn(int col) const { return m_uniqueColumns.count(col) != 0; }
    void SetCheck(int row, int col, bool checked);
    // A check cell's text, "Yes" or "No" in the interface language; a cell is
    // read back by comparing with the same texts.
    static QString CheckText(bool checked);
    // 1 checked ("Yes" exactly), 0 unchecked, -1 no check cell.
    int GetCheck(int row, int col) const;
    // The columns paired with col, in the order the pairs were declared.
    const std::vector<int>& GetPairedColumns(int col);

    void SetNewRowCallback(NewRowCallback callback) { m_newRowCallback = std::move(callback); }
    // A grid that only shows what exists (values, relations) has no blank
    // new-entry row: a press in its last row selects, and adds nothing.
    void SetNewEntryRow(bool present) { m_bNewEntryRow = present; }
    bool HasNewEntryRow() const { return m_bNewEntryRow; }
    void SetCellClickCallback(CellClickCallback callback) { m_cellClickCallback = std::move(callback); }

    // Stores the masked parts without testing a combo column's choices.
    bool SetCell(const GV_ITEM& item) override;

    // While typing into the blank row makes it an entry, the edited cell
    // keeps the focus: the editor that ends there goes on from it (Tab).
    using CComboGridCtrl::SetFocusCell;
    void SetFocusCell(int row, int col) override;

    QWidget* CreateCellEditor(QWidget* parent, int row, int col, const QString& text) override;
    void EndCellEdit(QWidget* editor, int row, int col) override;
    bool FilterEditorEvent(QWidget* editor, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool EndUniqueEdit(CInPlaceUniqueColumnEdit* edit, int row, int col);
    bool IsNewEntryRow(int row) const;
    // The blank row becomes an entry as a press makes it one, and the next
    // blank row follows it.
    void MakeEntryOfNewRow(int row);

    NewRowCallback m_newRowCallback;
    CellClickCallback m_cellClickCallback;
    std::set<int> m_uniqueColumns;
    std::set<int> m_checkColumns;
    std::vector<std::pair<int, int>> m_columnPairs;
    std::vector<int> m_pairedColumns;
    CCellID m_pressedCell;
    IUiServices* m_pServices = nullptr;
    bool m_bNewEntryRow = true;
    // The press under way made the blank row an entry.
    bool m_bPressMadeEntry = false;
    // The row the last press made an entry of, or -1: a double click there
    // opens the new entry's editor with its default name selected.
    int m_nRowMadeByPress = -1;
    bool m_bHoldFocusCell = false;
};
