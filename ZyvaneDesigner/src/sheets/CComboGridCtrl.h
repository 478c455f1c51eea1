#pragma once

#include <cstdint>
#include <vector>

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

// A cell address in the grid's own numbering: the fixed header rows and
// columns count, so row 0 is the header row and column 0 the row headers.
struct CCellID
{
    int row = -1;
    int col = -1;

    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

// Which parts of a GV_ITEM a whole-cell write or read uses.
enum : unsigned
{
    GVIF_TEXT = 0x01,
    GVIF_IMAGE = 0x02,
    GVIF_PARAM = 0x04,
    GVIF_STATE = 0x08,
    GVIF_BKCLR = 0x10,
    GVIF_FGCLR = 0x20,
    GVIF_FORMAT = 0x40,
    GVIF_FONT = 0x80,
};

// A whole cell: what the mask names is read or written.
struct GV_ITEM
{
    int row = 0;
    int col = 0;
    unsigned mask = 0;
    unsigned state = 0;
    unsigned format = 0;
    QString text;
    int image = -1;
    QColor bkColor;
    QColor fgColor;
    std::intptr_t lParam = 0;
    QFont font;
};

class CComboGridCtrl;

// The kit's in-place text editor; remembers which cell it edits and the
// text the cell had when editing began.
class CInPlaceEdit : public QLineEdit
{
    Q_OBJECT

public:
    CInPlaceEdit(QWidget* parent, int row, int col, const QString& initialText);
    int Row() const { return m_nRow; }
    int Column() const { return m_nCol; }
    const QString& InitialText() const { return m_strInitialText; }

private:
    int m_nRow;
    int m_nCol;
    QString m_strInitialText;
};

// The in-place list of a combo column: an editable drop-down, so a text that
// is none of the choices can still be typed.
class CInPlaceList : public QComboBox
{
    Q_OBJECT

public:
    CInPlaceList(QWidget* parent, int row, int col, const QStringList& choices, const QString& initialText);
    int Row() const { return m_nRow; }
    int Column() const { return m_nCol; }

private:
    int m_nRow;
    int m_nCol;
};

// Hands the view's editing cycle to the grid, so derived grids choose the
// editor (CreateCellEditor) and how its result is stored (EndCellEdit).
class CGridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CGridCellDelegate(CComboGridCtrl* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Takes the editor's result and closes it.
    void FinishEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    // The editor still open, if any: the view hides an editor it has closed.
    QWidget* OpenEditor() const { return m_pEditor && !m_pEditor->isHidden() ? m_pEditor.data() : nullptr; }
    // The grid is going: editors closing with it store nothing.
    void DetachGrid() { m_pGrid = nullptr; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CComboGridCtrl* m_pGrid;
    mutable QPointer<QWidget> m_pEditor;
};

// The grid kit with combo columns. All rows and columns, the fixed header
// ones included, are ordinary cells, so page code addresses the header row
// as row 0 and the "Row %d" column as column 0.
class CComboGridCtrl : public QTableWidget
{
    Q_OBJECT

public:
    explicit CComboGridCtrl(QWidget* parent = nullptr);
    // The title of a data row ("Row 1" ...) in the interface language.
    static QString RowTitle(int row);
    ~CComboGridCtrl() override;

    void SetRowCount(int rows);
    void SetColumnCount(int cols);
    void SetFixedRowCount(int rows);
    void SetFixedColumnCount(int cols);
    int GetRowCount() const { return rowCount(); }
    int GetColumnCount() const { return columnCount(); }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    bool IsValid(int row, int col) const;
    bool IsCellFixed(int row, int col) const { return row < m_nFixedRows || col < m_nFixedCols; }

    // A read-only data cell can be focused but opens no editor.
    void SetCellReadOnly(int row, int col, bool readOnly = true);
    QString GetItemText(int row, int col) const;
    // Stores without any test of the grid's rules; false only for no cell.
    bool SetItemText(int row, int col, const QString& text);
    // The overridable cell-text setter; every edit stores through it.
    virtual bool SetCellText(int row, int col, const QString& text);

    // Inserts a row (at the end when before is -1) and writes the header
    // into column 0 when there is a fixed column; returns the new row.
    int InsertRow(const QString& header, int before = -1);
    bool DeleteRow(int row);
    void DeleteNonFixedRows();
    void SetColumnWidth(int col, int width) { setColumnWidth(col, width); }

    virtual void SetFocusCell(int row, int col);
    void SetFocusCell(const CCellID& cell) { SetFocusCell(cell.row, cell.col); }
    CCellID GetFocusCell() const;

    // A combo column's cells are picked from the list; a fixed column is
    // refused. Declaring a column again adds a list that is never reached.
    bool SetComboColumn(int col, const QStringList& choices);
    int FindComboColumn(int col) const;
    const QStringList* ComboChoices(int col) const;

    // Writes the masked parts of a cell; a non-choice text for a data row of
    // a combo column is refused before anything changes.
    virtual bool SetCell(const GV_ITEM& item);
    bool GetCell(GV_ITEM& item) const;

    // The editor for a cell; called by the view when editing starts.
    virtual QWidget* CreateCellEditor(QWidget* parent, int row, int col, const QString& text);
    // Takes an ending editor's result into the grid.
    virtual void EndCellEdit(QWidget* editor, int row, int col);
    // Lets an editor end on keys of its own; true when the event is used.
    virtual bool FilterEditorEvent(QWidget* editor, QEvent* event);
    // The cell being edited is taken as Enter takes it; false when no cell
    // was being edited.
    bool FinishOpenEditor();

Q_SIGNALS:
    // An in-place edit changed the grid (a check edit always counts).
    void modified();
    // An in-place edit of the cell ended.
    void cellEdited(int row, int col);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Text an input method hands over starts editing the focused cell as a
    // typed key does, and goes into the editor it opens.
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Tab and Shift+Tab go through the data cells row by row; past the last
    // cell and before the first they leave the grid for the sheet's next or
    // previous field instead of wrapping round, so that Tab alone walks
    // through a whole sheet. No key stops on a header cell.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Tab into the grid starts at its first data cell, Shift+Tab at its
    // last, wherever the grid was left before.
    void focusInEvent(QFocusEvent* event) override;
    // Stores an ended edit's text when it differs from the cell's.
    void StoreEditedText(int row, int col, const QString& text);
    // The text a text or list editor holds; empty for any other editor.
    static QString EditorText(QWidget* editor);
    // Opens the cell's editor; `selectText` starts it with the whole text
    // selected, so that what is typed replaces it, otherwise the caret
    // stands at the text's end.
    bool EditCell(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool selectText);
    bool TextIsAChoice(int col, const QString& text) const;
    // Commits and closes an open editor; the hint may start the next edit.
    void FinishEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint = QAbstractItemDelegate::NoHint);

private:
    struct ComboColumn
    {
        int col;
        QStringList choices;
    };

    QTableWidgetItem* Cell(int row, int col) const;
    bool IsKeyStop(int row, int col) const;
    // The next data cell after `from` in reading order (step 1) or the one
    // before it (step -1); from an invalid index, the first or the last.
    QModelIndex StepDataCell(const QModelIndex& from, int step) const;
    void ShapeCells();
    void ShapeCell(int row, int col);

    std::vector<ComboColumn> m_comboColumns;
    // A click on the current cell opens its editor only once a double
    // click can no longer follow; a key typed meanwhile opens it at once.
    QTimer m_clickEditWait;
    QPersistentModelIndex m_clickedCell;
    // The editor being made starts with its text selected.
    bool m_bReplaceText = false;
    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
};
