/*
 * Builds a grid with header cells and list columns on QTableWidget and sets its own rules for
 * in-place editing. An edit passes from edit() through EditCell to the view, whose delegate asks
 * CreateCellEditor for a text field or a list. On commit the delegate calls EndCellEdit, which
 * stores the text, emits modified if it changed, and then cellEdited. Texts set by code through
 * SetItemText, SetCellText or SetCell emit neither of these two. Whether a cell is a header
 * follows from the fixed counts, so the count setters shape the cells again.
 */
#include "CComboGridCtrl.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QPalette>

namespace {

// Roles for the parts of a cell that Qt has no role of its own for.
constexpr int kGridImageRole = Qt::UserRole + 1;
// Kept on the item itself, these values move with their cell when rows are inserted or removed
// above it.
constexpr int kGridParamRole = Qt::UserRole + 2;
constexpr int kGridStateRole = Qt::UserRole + 3;
constexpr int kGridFormatRole = Qt::UserRole + 4;
// Set on a cell whose background is the header shade the grid gave it.
constexpr int kGridShadedRole = Qt::UserRole + 5;
// Set on a data cell that opens no editor.
constexpr int kGridReadOnlyRole = Qt::UserRole + 6;

} // namespace

CInPlaceEdit::CInPlaceEdit(QWidget* parent, int row, int col, const QString& initialText)
    : QLineEdit(initialText, parent), m_nRow(row), m_nCol(col), m_strInitialText(initialText)
{
    setFrame(false);
}

CInPlaceList::CInPlaceList(QWidget* parent, int row, int col, const QStringList& choices, const QString& initialText)
    : QComboBox(parent), m_nRow(row), m_nCol(col)
{
    setEditable(true);
    addItems(choices);
    // A text that is not among the choices gives index -1, which empties the edit field. The text
    // is therefore set after the index, so such a value is still shown.
    setCurrentIndex(findText(initialText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setEditText(initialText);
}

CGridCellDelegate::CGridCellDelegate(CComboGridCtrl* grid) : QStyledItemDelegate(grid), m_pGrid(grid) {}

QWidget* CGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!m_pGrid)
        return nullptr;
    // Remembered so that FinishOpenEditor can find the editor and close it from outside.
    m_pEditor =
        m_pGrid->CreateCellEditor(parent, index.row(), index.column(), m_pGrid->GetItemText(index.row(), index.column()));
    return m_pEditor;
}

// Editors are filled when they are made; a refill while one is open would
// throw away what the user has done in it.
void CGridCellDelegate::setEditorData(QWidget*, const QModelIndex&) const {}

void CGridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The model is not written here: the grid stores the text itself, so that it can compare it
    // with the old one and emit its signals.
    if (m_pGrid)
        m_pGrid->EndCellEdit(editor, index.row(), index.column());
}

void CGridCellDelegate::FinishEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Commit comes before close, as closing alone would drop what was typed.
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, hint);
}

bool CGridCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The grid sees an editor's events first, and true swallows them. The rest get Qt's standard
    // handling, such as Enter, Tab and Escape.
    if (auto* editor = qobject_cast<QWidget*>(object); editor && m_pGrid && m_pGrid->FilterEditorEvent(editor, event))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

CComboGridCtrl::CComboGridCtrl(QWidget* parent) : QTableWidget(parent)
{
    // Qt's own headers are not used: the fixed rows and columns are ordinary cells that ShapeCell
    // makes look like headers.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new CGridCellDelegate(this));
    m_clickEditWait.setSingleShot(true);
    connect(&m_clickEditWait, &QTimer::timeout, this, [this] {
        // The click counts only if its cell is still the current one and no editor has been opened
        // during the wait.
        if (m_clickedCell.isValid() && m_clickedCell == currentIndex() && state() != EditingState)
            EditCell(m_clickedCell, EditKeyPressed, nullptr, false);
    });
}

CComboGridCtrl::~CComboGridCtrl()
{
    // The delegate is a child object and is destroyed after this body has run, so it must let go
    // of the grid first; its tests of m_pGrid cover that time.
    if (auto* delegate = qobject_cast<CGridCellDelegate*>(itemDelegate()))
        delegate->DetachGrid();
}

void CComboGridCtrl::SetRowCount(int rows)
{
    setRowCount(std::max(0, rows));
    ShapeCells();
}

void CComboGridCtrl::SetColumnCount(int cols)
{
    setColumnCount(std::max(0, cols));
    ShapeCells();
}

void CComboGridCtrl::SetFixedRowCount(int rows)
{
    m_nFixedRows = std::max(0, rows);
    // The table grows to hold the header rows but is not shrunk when their number falls. All cells
    // are shaped again because some may have changed between header and data.
    if (rowCount() < m_nFixedRows)
        setRowCount(m_nFixedRows);
    ShapeCells();
}

void CComboGridCtrl::SetFixedColumnCount(int cols)
{
    m_nFixedCols = std::max(0, cols);
    if (columnCount() < m_nFixedCols)
        setColumnCount(m_nFixedCols);
    ShapeCells();
}

bool CComboGridCtrl::IsValid(int row, int col) const
{
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
}

QTableWidgetItem* CComboGridCtrl::Cell(int row, int col) const
{
    // Null both for a place outside the grid and for one without an item, so callers need a single
    // test.
    return IsValid(row, col) ? item(row, col) : nullptr;
}

void CComboGridCtrl::ShapeCells()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col)
            ShapeCell(row, col);
}

// Header cells look like headers and are never edited nor selected.
void CComboGridCtrl::ShapeCell(int row, int col)
{
    QTableWidgetItem* cell = item(row, col);
    // Raising the row or column count makes no items in QTableWidget, so the missing ones are made
    // here.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    const bool shaded = cell->data(kGridShadedRole).toBool();
    if (IsCellFixed(row, col)) {
        cell->setFlags(Qt::ItemIsEnabled);
        // A background set by the caller is left alone. The mark tells the grid's own shade from
        // it, so when a header cell becomes a data cell only the grid's shade is removed.
        if (!shaded && !cell->data(Qt::BackgroundRole).isValid()) {
            cell->setBackground(palette().brush(QPalette::Button));
            cell->setData(kGridShadedRole, true);
        }
    } else {
        const bool readOnly = cell->data(kGridReadOnlyRole).toBool();
        cell->setFlags(readOnly ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        if (shaded) {
            // An empty QVariant clears the role, and the cell goes back to the view's default
            // background.
            cell->setData(Qt::BackgroundRole, QVariant());
            cell->setData(kGridShadedRole, QVariant());
        }
    }
}

void CComboGridCtrl::SetCellReadOnly(int row, int col, bool readOnly)
{
    if (!IsValid(row, col))
        return;
    if (!item(row, col))
        ShapeCell(row, col);
    // Only the wish is stored here; ShapeCell turns it into flags. On a header cell it has no
    // effect until that cell becomes a data cell.
    item(row, col)->setData(kGridReadOnlyRole, readOnly ? QVariant(true) : QVariant());
    ShapeCell(row, col);
}

QString CComboGridCtrl::GetItemText(int row, int col) const
{
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->text() : QString();
}

bool CComboGridCtrl::SetItemText(int row, int col, const QString& text)
{
    QTableWidgetItem* cell = Cell(row, col);
    if (!cell)
        return false;
    cell->setText(text);
    return true;
}

bool CComboGridCtrl::TextIsAChoice(int col, const QString& text) const
{
    const QStringList* choices = ComboChoices(col);
    return choices && choices->contains(text, Qt::CaseSensitive);
}

// A non-choice text is kept all the same: the editable list lets the user
// type one, and only the result tells the caller.
bool CComboGridCtrl::SetCellText(int row, int col, const QString& text)
{
    const bool stored = SetItemText(row, col, text);
    // Headers and columns without a list take any text. With the choices "in" and "out", "In" is
    // stored in a data row but the result is false, as the comparison minds case.
    if (!ComboChoices(col) || row < m_nFixedRows)
        return stored;
    return stored && TextIsAChoice(col, text);
}

int CComboGridCtrl::InsertRow(const QString& header, int before)
{
    // Anything out of range appends: with 5 rows, -1 and 6 both give row 5.
    const int row = (before < 0 || before > rowCount()) ? rowCount() : before;
    insertRow(row);
    for (int col = 0; col < columnCount(); ++col)
        ShapeCell(row, col);
    if (m_nFixedCols > 0)
        SetItemText(row, 0, header);
    return row;
}

bool CComboGridCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    removeRow(row);
    return true;
}

void CComboGridCtrl::DeleteNonFixedRows()
{
    setRowCount(m_nFixedRows);
}

void CComboGridCtrl::SetFocusCell(int row, int col)
{
    if (GetFocusCell() == CCellID(row, col))
        return;
    // NoUpdate moves the focus cell without touching the selection. A cell outside the grid leaves
    // no focus cell at all.
    if (IsValid(row, col))
        setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
    else
        setCurrentIndex(QModelIndex());
}

CCellID CComboGridCtrl::GetFocusCell() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? CCellID(current.row(), current.column()) : CCellID();
}

bool CComboGridCtrl::SetComboColumn(int col, const QStringList& choices)
{
    if (col < m_nFixedCols)
        return false;
    // The first list set for a column stays in force, because FindComboColumn returns the first
    // match.
    m_comboColumns.push_back({col, choices});
    return true;
}

int CComboGridCtrl::FindComboColumn(int col) const
{
    for (std::size_t i = 0; i < m_comboColumns.size(); ++i)
        if (m_comboColumns[i].col == col)
            return static_cast<int>(i);
    return -1;
}

const QStringList* CComboGridCtrl::ComboChoices(int col) const
{
    const int index = FindComboColumn(col);
    // Points into m_comboColumns, so it must not be kept across a call of SetComboColumn, which
    // may move the entries.
    return index < 0 ? nullptr : &m_comboColumns[static_cast<std::size_t>(index)].choices;
}

bool CComboGridCtrl::SetCell(const GV_ITEM& item)
{
    QTableWidgetItem* cell = Cell(item.row, item.col);
    if (!cell)
        return false;
    // Checked before anything is written, so a refused text leaves the whole cell unchanged. This
    // is stricter than SetCellText, which stores such a text and returns false.
    if ((item.mask & GVIF_TEXT) && ComboChoices(item.col) && item.row >= m_nFixedRows &&
        !TextIsAChoice(item.col, item.text))
        return false;
    if (item.mask & GVIF_TEXT)
        cell->setText(item.text);
    if (item.mask & GVIF_PARAM)
        cell->setData(kGridParamRole, QVariant::fromValue<qlonglong>(item.lParam));
    if (item.mask & GVIF_IMAGE)
        cell->setData(kGridImageRole, item.image);
    if (item.mask & GVIF_STATE)
        cell->setData(kGridStateRole, item.state);
    if (item.mask & GVIF_FORMAT)
        cell->setData(kGridFormatRole, item.format);
    if (item.mask & GVIF_BKCLR) {
        cell->setBackground(item.bkColor);
        // The colour is now the caller's, so ShapeCell must no longer treat it as its own shade
        // and remove it.
        cell->setData(kGridShadedRole, QVariant());
    }
    if (item.mask & GVIF_FGCLR)
        cell->setForeground(item.fgColor);
    if (item.mask & GVIF_FONT)
        cell->setFont(item.font);
    return true;
}

// Fills only the fields named in the mask; the others keep what the caller had in them.
bool CComboGridCtrl::GetCell(GV_ITEM& item) const
{
    const QTableWidgetItem* cell = Cell(item.row, item.col);
    if (!cell)
        return false;
    if (item.mask & GVIF_TEXT)
        item.text = cell->text();
    if (item.mask & GVIF_PARAM)
        item.lParam = static_cast<std::intptr_t>(cell->data(kGridParamRole).toLongLong());
    // An unset image must read as -1, since toInt() on an empty value gives 0, which could be a
    // real image.
    if (item.mask & GVIF_IMAGE)
        item.image = cell->data(kGridImageRole).isValid() ? cell->data(kGridImageRole).toInt() : -1;
    if (item.mask & GVIF_STATE)
        item.state = cell->data(kGridStateRole).toUInt();
    if (item.mask & GVIF_FORMAT)
        item.format = cell->data(kGridFormatRole).toUInt();
    if (item.mask & GVIF_BKCLR)
        item.bkColor = cell->background().color();
    if (item.mask & GVIF_FGCLR)
        item.fgColor = cell->foreground().color();
    if (item.mask & GVIF_FONT)
        item.font = cell->font();
    return true;
}

QWidget* CComboGridCtrl::CreateCellEditor(QWidget* parent, int row, int col, const QString& text)
{
    if (const QStringList* choices = ComboChoices(col)) {
        auto* list = new CInPlaceList(parent, row, col, *choices, text);
        // Typing replaces a list cell's text as it does a text cell's,
        // which the view selects whole itself.
        if (m_bReplaceText)
            list->lineEdit()->selectAll();
        return list;
    }
    return new CInPlaceEdit(parent, row, col, text);
}

// F2 and a click or double click on a cell edit its text in place, the
// caret at its end; an editor opened by a typed key or by Tab starts with
// the whole text selected, so what is typed replaces it.
bool CComboGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The view's own wait after a click on the current cell drops every key
    // typed before it ends (and lets Enter through to the dialog's default
    // button): the wait is kept here instead, and what is typed during it
    // goes into the cell's text, in place, as it would a moment later.
    if (trigger == SelectedClicked) {
        // False tells the view that no editor was opened; the timer may open one later. A double
        // click within the wait comes in as its own trigger, ends the wait and edits at once.
        if (!(editTriggers() & SelectedClicked) || !index.isValid())
            return false;
        m_clickedCell = index;
        m_clickEditWait.start(QApplication::doubleClickInterval());
        return false;
    }
    // Read before the timer is stopped, or it would always be false. In a cell holding "int", an
    // "x" typed during the wait gives "intx"; without a preceding click it replaces the text and
    // gives "x".
    const bool typedDuringTheWait = trigger == AnyKeyPressed && m_clickEditWait.isActive() && index == m_clickedCell;
    m_clickEditWait.stop();
    if (typedDuringTheWait) {
        if (!EditCell(index, EditKeyPressed, nullptr, false))
            return false;
        // The key that caused the call is still to be delivered. In a list cell it must go to the
        // line edit inside, which holds the caret.
        QWidget* editor = indexWidget(index);
        if (auto* list = qobject_cast<QComboBox*>(editor))
            editor = list->lineEdit();
        if (editor && event)
            QCoreApplication::sendEvent(editor, event);
        return true;
    }
    const bool inPlace = trigger == EditKeyPressed || trigger == DoubleClicked || trigger == SelectedClicked;
    return EditCell(index, trigger, event, !inPlace);
}

bool CComboGridCtrl::EditCell(const QModelIndex& index, EditTrigger trigger, QEvent* event, bool selectText)
{
    // Read by CreateCellEditor, which runs within the call below. It is reset straight after, so
    // it holds for this one editor only.
    m_bReplaceText = selectText;
    const bool started = QTableWidget::edit(index, trigger, event);
    m_bReplaceText = false;
    // The view selects the whole text of a new editor, so for editing in place the selection is
    // undone afterwards and the caret put at the end.
    if (started && !selectText) {
        QWidget* editor = indexWidget(index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (auto* list = qobject_cast<QComboBox*>(editor))
            line = list->lineEdit();
        if (line) {
            line->deselect();
            line->end(false);
        }
    }
    return started;
}

// The view opens the editor on an input method's first text but keeps that
// text to itself: the first letter typed in Chinese, or with any input
// method that commits its text, would be lost.
void CComboGridCtrl::inputMethodEvent(QInputMethodEvent* event)
{
    const QModelIndex current = currentIndex();
    const bool typed = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    // edit() stands last because it opens the editor: it may run only once all the other
    // conditions hold. It gets no event, so the text is not delivered twice.
    if (!typed || state() == EditingState || !current.isValid() || !edit(current, AnyKeyPressed, nullptr)) {
        QTableWidget::inputMethodEvent(event);
        return;
    }
    QWidget* editor = indexWidget(current);
    if (auto* list = qobject_cast<QComboBox*>(editor))
        editor = list->lineEdit();
    if (editor)
        QCoreApplication::sendEvent(editor, event);
}

QModelIndex CComboGridCtrl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Tab and Shift+Tab walk through the data cells alone. Past the last or before the first one
    // the index is invalid; there is no wrapping round.
    if (cursorAction == MoveNext || cursorAction == MovePrevious)
        return StepDataCell(currentIndex(), cursorAction == MoveNext ? 1 : -1);
    const QModelIndex moved = QTableWidget::moveCursor(cursorAction, modifiers);
    if (!moved.isValid() || !IsCellFixed(moved.row(), moved.column()))
        return moved;
    // Up from the first row, Home and the like stop at the first data row
    // and column.
    const int row = std::max(moved.row(), m_nFixedRows);
    const int col = std::max(moved.column(), m_nFixedCols);
    // With one fixed row and column, Home in row 3 leads to (3,0) and is moved to (3,1). If that
    // cell is hidden or disabled, the current cell stays.
    return IsKeyStop(row, col) ? model()->index(row, col) : currentIndex();
}

void CComboGridCtrl::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // Entering by Tab starts at the first data cell and by Shift+Tab at the last, wherever the
    // focus cell was before. Other ways of gaining the focus leave it alone.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        setCurrentIndex(StepDataCell(QModelIndex(), reason == Qt::TabFocusReason ? 1 : -1));
    QTableWidget::focusInEvent(event);
}

bool CComboGridCtrl::IsKeyStop(int row, int col) const
{
    if (!IsValid(row, col) || IsCellFixed(row, col) || isRowHidden(row) || isColumnHidden(col))
        return false;
    const QTableWidgetItem* cell = item(row, col);
    // A place without an item has nothing that disables it, so it counts as a stop.
    return !cell || (cell->flags() & Qt::ItemIsEnabled);
}

QModelIndex CComboGridCtrl::StepDataCell(const QModelIndex& from, int step) const
{
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    // Cells are numbered row by row: with 3 columns (1,2) is 5, and a step forward gives 6, which
    // is (2,0). Without a start the count begins just outside the grid, so the first step lands on
    // the first or last cell. A grid without cells never enters the loop, so columns is not 0 in
    // the divisions.
    int place = from.isValid() ? from.row() * columns + from.column() : (step > 0 ? -1 : cells);
    for (place += step; place >= 0 && place < cells; place += step)
        if (IsKeyStop(place / columns, place % columns))
            return model()->index(place / columns, place % columns);
    return QModelIndex();
}

QString CComboGridCtrl::EditorText(QWidget* editor)
{
    if (auto* list = qobject_cast<CInPlaceList*>(editor))
        return list->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    return QString();
}

void CComboGridCtrl::EndCellEdit(QWidget* editor, int row, int col)
{
    // No text is read from an editor of another sort, but cellEdited is still emitted. It comes
    // after the store, so its listeners see the new text.
    if (qobject_cast<CInPlaceList*>(editor) || qobject_cast<QLineEdit*>(editor))
        StoreEditedText(row, col, EditorText(editor));
    Q_EMIT cellEdited(row, col);
}

bool CComboGridCtrl::FilterEditorEvent(QWidget*, QEvent*)
{
    // False leaves the event to the delegate's standard handling.
    return false;
}

void CComboGridCtrl::FinishEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (auto* delegate = qobject_cast<CGridCellDelegate*>(itemDelegate()))
        delegate->FinishEditor(editor, hint);
}

bool CComboGridCtrl::FinishOpenEditor()
{
    auto* delegate = qobject_cast<CGridCellDelegate*>(itemDelegate());
    // True as the result means that an editor was open and has been told to commit and close.
    QWidget* editor = delegate ? delegate->OpenEditor() : nullptr;
    if (!editor)
        return false;
    FinishEditor(editor);
    return true;
}

void CComboGridCtrl::StoreEditedText(int row, int col, const QString& text)
{
    // Closing an editor without a change must not mark anything as modified.
    if (text == GetItemText(row, col))
        return;
    // The result is ignored on purpose: a typed text outside the choices is kept and counts as a
    // change too.
    SetCellText(row, col, text);
    Q_EMIT modified();
}

QString CComboGridCtrl::RowTitle(int row)
{
    // The number is the grid's own row index, so with one header row the first data row is 1.
    return tr("Row %1").arg(row);
}
