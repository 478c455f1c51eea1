#pragma once

#include <QString>
#include <QStringList>

#include "CPropertyPageBase.h"

class CGridPageToolBar;
class CZyComboGridCtrl;
class QAction;
class QVBoxLayout;

// A page whose entries are the rows of one grid under the grid toolbar:
// the header row, a row per entry of the page's working list, then the
// blank new-entry row that a press turns into a new entry. The page keeps
// its working list and a clipboard of its own until Apply; the row commands
// (Add, Insert, Cut, Copy, Paste, Delete, Move up, Move down) are the same
// on every such page. What an entry is, and how a row shows and reads it,
// is the derived page's.
class CMemberGridPage : public CPropertyPageBase
{
    Q_OBJECT

public:
    CMemberGridPage(const QString& caption, PropertySheetContext& context, QWidget* parent = nullptr);

    CZyComboGridCtrl* Grid() const { return m_pGrid; }
    CGridPageToolBar* ToolBar() const { return m_pToolBar; }
    // The toolbar's command of that object name ("AddAction", ...).
    QAction* Command(const char* objectName) const;

    // Add appends an entry wherever the focus is; the others act on the
    // focused entry row and do nothing without one.
    void OnAdd();
    void OnInsert();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();

    // What a click on a cell (or elsewhere, as 0, 0) enables.
    virtual void OnGridCellClick(int row, int col);

protected:
    // The header row with its texts centred, and the fixed label column;
    // the derived page then declares its columns' kinds and widths.
    void SetUpGrid(const QStringList& headers);
    // A row per entry of the working list and the blank row after them,
    // the header row kept.
    void LoadRows();
    // Starts the grid's callbacks; the row commands wait for the first row
    // to be clicked.
    void FinishLoading();
    bool IsLoaded() const { return m_bLoaded; }

    bool IsEntryRow(int row) const;
    // The focused entry row, or 0 with the focus elsewhere.
    int FocusedEntryRow() const;
    // Focuses the cell and enables what a click there would.
    void Acted(int row, int col);
    // The last entry of the working list, just appended, takes the blank
    // row, and the next blank row follows.
    void ShowAppendedEntry();

    // The entries of the working list.
    virtual int EntryCount() const = 0;
    // Shows entry `index` in grid row `row`.
    virtual void FillRow(int row, int index) = 0;
    // A new entry at `index` of the working list; `appended` for Add and a
    // press in the blank row, not for Insert.
    virtual void MakeEntry(int index, bool appended) = 0;
    // The page's clipboard takes a copy of entry `index` as row `row` shows
    // it.
    virtual void CopyToClipboard(int index, int row) = 0;
    virtual bool ClipboardHoldsEntry() const = 0;
    // A copy of the clipboard's entry at `index`, renamed where its name is
    // taken.
    virtual void PasteEntry(int index) = 0;
    // Entry `index` leaves the working list (Cut, Delete); the owner's own
    // entries stay the owner's until Apply.
    virtual void TakeOut(int index) = 0;
    virtual void SwapEntries(int first, int second) = 0;

private:
    void OnNewRow(int row);
    void SwapRows(int first, int second);
    void MoveFocusedRow(int row, int to);
    void Renumber(int fromRow);
    int InsertEntryRow(int row);

    CGridPageToolBar* m_pToolBar = nullptr;
    CZyComboGridCtrl* m_pGrid = nullptr;
    bool m_bLoaded = false;

protected:
    // The page's column of controls: the toolbar, then the grid (stretched).
    QVBoxLayout* m_pLayout = nullptr;
};
