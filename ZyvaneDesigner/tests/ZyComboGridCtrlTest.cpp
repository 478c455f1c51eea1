// The property pages' grid: what its check, combo and unique columns accept,
// what its in-place editors write, and what a press or click on it does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "CZyComboGridCtrl.h"
#include "ScriptedUiServices.h"
#include "StringTable.h"

namespace {

// Header row, three data rows and the blank new-entry row. Columns: row
// header, Name (unique), Type (combo), Static (check), and three check
// columns of which 4 excludes 5 and 6.
class ZyComboGridCtrlTest : public ::testing::Test
{
protected:
    // Builds a fresh grid and drops the one held before, so the table-driven tests also call it by
    // hand to keep one case from affecting the next. It does not reset the services, which live as
    // long as the fixture.
    void SetUp() override
    {
        grid = std::make_unique<CZyComboGridCtrl>();
        grid->SetUiServices(&services);
        grid->SetColumnCount(7);
        grid->SetFixedColumnCount(1);
        grid->SetRowCount(1);
        grid->SetFixedRowCount(1);
        // Entry 0 is a placeholder so that the names can be indexed by grid row, where row 0 is
        // the header.
        const QStringList names{QString(), QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")};
        for (int row = 1; row <= 4; ++row)
            grid->InsertRow(QStringLiteral("Row %1").arg(row));
        for (int row = 1; row <= 3; ++row) {
            grid->SetItemText(row, 1, names[row]);
            grid->SetItemText(row, 2, QStringLiteral("int"));
            for (int col = 3; col <= 6; ++col)
                grid->SetItemText(row, col, QStringLiteral("No"));
        }
        // Narrow columns in a 600 by 400 grid leave empty space to the right and below, which the
        // press tests need in order to hit no cell.
        for (int col = 1; col <= 6; ++col)
            grid->SetColumnWidth(col, 60);
        grid->SetComboColumn(2, {QStringLiteral("int"), QStringLiteral("Integer")});
        grid->AddUniqueColumn(1);
        for (int col = 3; col <= 6; ++col)
            grid->AddCheckColumn(col);
        // A pair is refused unless both columns are check columns, so this has to follow the loop
        // above. 5 and 6 are not paired with each other and may both be checked.
        grid->AddColumnPair(4, 5);
        grid->AddColumnPair(4, 6);
        grid->resize(600, 400);
        grid->show();
    }

    // Destroys the grid first, then delivers the deferred deletions still queued, so no widget of
    // one test lives on into the next. Tests that call this by hand leave the pointer null, and
    // the framework's own call afterwards then has nothing to reset.
    void TearDown() override
    {
        grid.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the cell's editor through the grid's normal edit path and fetches it as the expected
    // type. The result is null when no editor opened or it has another type; the failed
    // expectation does not stop the test, so callers assert on the pointer before using it.
    template <class Editor> Editor* OpenEditor(int row, int col)
    {
        grid->SetFocusCell(row, col);
        grid->editItem(grid->item(row, col));
        auto* editor = qobject_cast<Editor*>(grid->indexWidget(grid->model()->index(row, col)));
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // Lets closed editors go, so the next edit finds only its own.
    static void DropClosedEditors() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The point is in viewport coordinates, which is why the mouse events in these tests are sent
    // to the viewport and not to the grid.
    QPoint CenterOf(int row, int col) const { return grid->visualItemRect(grid->item(row, col)).center(); }

    // Both column bounds are inclusive: columns 4 to 6 of a row give a text such as "No,Yes,Yes",
    // which a case can state as one literal.
    QString RowTexts(int row, int firstCol, int lastCol) const
    {
        QStringList texts;
        for (int col = firstCol; col <= lastCol; ++col)
            texts << grid->GetItemText(row, col);
        return texts.join(QLatin1Char(','));
    }

    // Declared before the grid, which is given its address, so that it is destroyed after the
    // grid.
    ScriptedUiServices services;
    std::unique_ptr<CZyComboGridCtrl> grid;
};

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The action runs on a fresh grid and packs what it observed into one string, so a return value
// and the state left behind are checked together: "falselong" means the call returned false and
// the cell holds "long".
struct SemanticsCase
{
    const char* what;
    std::function<QString(CZyComboGridCtrl&)> act;
    const char* expected;
};

TEST_F(ZyComboGridCtrlTest, CheckComboAndUniqueDeclarationsAndSetters)
{
    // Answers what GetCheck reports after the write: 1 for checked, 0 for unchecked, -1 where the
    // cell is in a header row or in no check column.
    const auto setText = [](int row, int col, const char* text) {
        return [=](CZyComboGridCtrl& g) {
            g.SetItemText(row, col, QString::fromUtf8(text));
            return QString::number(g.GetCheck(row, col));
        };
    };
    // Writes text, colour and format at once, then reads the cell back whether or not the write
    // succeeded, so a refusal shows that nothing was changed. The qualified call bypasses the
    // override in CZyComboGridCtrl. Format 0x25 appears as 37 in the expected strings.
    const auto cellWrite = [](bool baseLayer, int row, const char* text) {
        return [=](CZyComboGridCtrl& g) {
            GV_ITEM item;
            item.row = row;
            item.col = 2;
            item.mask = GVIF_TEXT | GVIF_BKCLR | GVIF_FORMAT;
            item.text = QString::fromUtf8(text);
            item.bkColor = Qt::red;
            item.format = 0x25;
            const bool ok = baseLayer ? g.CComboGridCtrl::SetCell(item) : g.SetCell(item);
            GV_ITEM stored;
            stored.row = row;
            stored.col = 2;
            stored.mask = GVIF_TEXT | GVIF_BKCLR | GVIF_FORMAT;
            g.GetCell(stored);
            return QStringLiteral("%1|%2|%3|%4")
                .arg(BoolText(ok), stored.text, BoolText(stored.bkColor == QColor(Qt::red)))
                .arg(stored.format);
        };
    };
    // Unlike the combo grid's whole-cell write, this setter stores a text that is not among the
    // choices; the false it returns is the sole sign of the mismatch.
    const auto textWrite = [](const char* text) {
        return [=](CZyComboGridCtrl& g) {
            const bool ok = g.SetCellText(1, 2, QString::fromUtf8(text));
            return BoolText(ok) + g.GetItemText(1, 2);
        };
    };
    const std::vector<SemanticsCase> cases{
        {"exact Yes is checked", setText(1, 3, "Yes"), "1"},
        {"yes in lower case is not", setText(1, 3, "yes"), "0"},
        {"No is unchecked", setText(1, 3, "No"), "0"},
        {"header row of a check column", setText(0, 3, "Yes"), "-1"},
        {"column that is no check column", setText(1, 2, "Yes"), "-1"},
        {"fixed column as check column",
         [](CZyComboGridCtrl& g) { return BoolText(g.AddCheckColumn(0)) + BoolText(g.IsCheckColumn(0)); }, "falsefalse"},
        {"fixed column as unique column",
         [](CZyComboGridCtrl& g) { return BoolText(g.AddUniqueColumn(0)) + BoolText(g.IsUniqueColumn(0)); }, "falsefalse"},
        {"check column declared twice is kept once",
         [](CZyComboGridCtrl& g) {
             // SetUp has already declared column 4, so this is the repeat. Pairing it with 3
             // afterwards must still give 3 a single partner.
             g.AddCheckColumn(4);
             const bool paired = g.AddColumnPair(3, 4);
             return BoolText(paired) + QString::number(g.GetPairedColumns(3).size());
         },
         "true1"},
        {"pair with a column that is no check column",
         [](CZyComboGridCtrl& g) {
             // Column 2 is a combo column. The refused pair must not leave half an entry behind,
             // hence the look from the side of column 2.
             const bool paired = g.AddColumnPair(4, 2);
             return BoolText(paired) + QString::number(g.GetPairedColumns(2).size());
         },
         "false0"},
        {"paired columns of 4, 5 and 3",
         [](CZyComboGridCtrl& g) {
             // A pair can be read from both ends, but partners are not passed on: 5 lists 4 and
             // not 6, although 4 is paired with both. Column 3 has no partner and gives an empty
             // text.
             auto list = [&](int col) {
                 QStringList out;
                 for (int c : g.GetPairedColumns(col))
                     out << QString::number(c);
                 return out.join(QLatin1Char(' '));
             };
             return list(4) + QLatin1Char('|') + list(5) + QLatin1Char('|') + list(3);
         },
         "5 6|4|"},
        {"SetCheck writes Yes and No",
         [](CZyComboGridCtrl& g) {
             g.SetCheck(1, 3, true);
             const QString first = g.GetItemText(1, 3);
             g.SetCheck(1, 3, false);
             return first + g.GetItemText(1, 3);
         },
         "YesNo"},
        {"SetCheck on a header row or a plain column does nothing",
         [](CZyComboGridCtrl& g) {
             // Neither cell may end up with "Yes": the header text stays empty and the combo cell
             // keeps the "int" from SetUp.
             g.SetCheck(0, 3, true);
             g.SetCheck(1, 2, true);
             return g.GetItemText(0, 3) + QLatin1Char('|') + g.GetItemText(1, 2);
         },
         "|int"},
        {"fixed column as combo column",
         [](CZyComboGridCtrl& g) {
             // -1 is the answer for a column without a combo declaration, so the refused call has
             // registered nothing.
             const bool added = g.SetComboColumn(0, {QStringLiteral("x")});
             return BoolText(added) + QString::number(g.FindComboColumn(0));
         },
         "false-1"},
        {"cell-text setter with a choice",
         textWrite("Integer"),
         "trueInteger"},
        {"cell-text setter keeps a non-choice text but reports it",
         textWrite("long"),
         "falselong"},
        {"a choice in other letter case does not match",
         textWrite("INT"),
         "falseINT"},
        {"second declaration of a combo column is never reached",
         [](CZyComboGridCtrl& g) {
             // The repeat is accepted, yet the lookup still finds declaration 0 with its choices
             // "int" and "Integer". "long" is therefore reported as no choice although the second
             // list contains it.
             const bool added = g.SetComboColumn(2, {QStringLiteral("long")});
             const int found = g.FindComboColumn(2);
             return BoolText(added) + QString::number(found) + BoolText(g.SetCellText(1, 2, QStringLiteral("long")));
         },
         "true0false"},
        {"combo grid's whole-cell write refuses a non-choice before any change", cellWrite(true, 1, "long"),
         "false|int|false|0"},
        {"combo grid's whole-cell write stores a choice", cellWrite(true, 1, "Integer"), "true|Integer|true|37"},
        {"combo grid's whole-cell write stores anything in a fixed row", cellWrite(true, 0, "long"), "true|long|true|37"},
        {"the program's grid stores a non-choice whole cell", cellWrite(false, 1, "long"), "true|long|true|37"},
        {"whole-cell write past the grid",
         [](CZyComboGridCtrl& g) {
             // The grid has rows 0 to 4, so row 9 does not exist. Both layers have to answer false
             // for it.
             GV_ITEM item;
             item.row = 9;
             item.col = 2;
             item.mask = GVIF_TEXT;
             const bool derived = g.SetCell(item);
             return BoolText(derived) + BoolText(g.CComboGridCtrl::SetCell(item));
         },
         "falsefalse"},
    };
    // Several actions change declarations as well as texts, so every case starts from a rebuilt
    // grid.
    for (const SemanticsCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(c.act(*grid).toStdString(), c.expected);
    }
}

struct CheckEditCase
{
    const char* what;
    int col;
    const char* before; // columns 4,5,6 of row 2
    // Receives the open editor and has to end the edit itself, because the test expects the editor
    // to be gone afterwards.
    std::function<void(CInPlaceCheckButton&)> work;
    const char* after;
};

// The editor is driven with real clicks and keys on row 2, and columns 4 to 6 are read back as one
// text. Clearing works from either end of a pair, and happens on checking but not on unchecking:
// from "Yes,Yes,No", unchecking 4 leaves 5 at "Yes".
TEST_F(ZyComboGridCtrlTest, CheckEditorWritesYesOrNoAndClearsItsPartners)
{
    // A click toggles the box but leaves the editor open, so a key has to end the edit. Escape
    // ends it too, and here it stores the clicked state instead of restoring the old one.
    const auto clickThen = [](Qt::Key key) {
        return [key](CInPlaceCheckButton& box) {
            box.click();
            QTest::keyClick(&box, key);
        };
    };
    // With no click before it, Enter stores the state unchanged, while Space toggles the box and
    // ends the edit in one stroke.
    const auto press = [](Qt::Key key) { return [key](CInPlaceCheckButton& box) { QTest::keyClick(&box, key); }; };
    const std::vector<CheckEditCase> cases{
        {"checking 4 clears 5 and 6", 4, "No,Yes,Yes", clickThen(Qt::Key_Return), "Yes,No,No"},
        {"checking 5 clears 4", 5, "Yes,No,No", clickThen(Qt::Key_Return), "No,Yes,No"},
        {"Space checks 6 and ends, clearing 4", 6, "Yes,No,No", press(Qt::Key_Space), "No,No,Yes"},
        {"unchecking 4 leaves its partners", 4, "Yes,Yes,No", clickThen(Qt::Key_Return), "No,Yes,No"},
        {"Escape keeps the clicked state", 4, "No,Yes,No", clickThen(Qt::Key_Escape), "Yes,No,No"},
        {"an unchanged edit ends on Enter", 5, "No,Yes,No", press(Qt::Key_Enter), "No,Yes,No"},
    };
    // This loop keeps one grid for all cases. That works because the three cells are rewritten
    // first and the closed editor is dropped at the end of each round.
    for (const CheckEditCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = QString::fromUtf8(c.before).split(QLatin1Char(','));
        for (int col = 4; col <= 6; ++col)
            grid->SetItemText(2, col, before[col - 4]);
        // Attached after the starting texts are written, so it counts the edit's own signal. The
        // count is 1 even for an edit that changed nothing, unlike in the unique column.
        QSignalSpy modified(grid.get(), &CComboGridCtrl::modified);
        auto* box = OpenEditor<CInPlaceCheckButton>(2, c.col);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), before[c.col - 4] == QStringLiteral("Yes"));
        c.work(*box);
        EXPECT_EQ(RowTexts(2, 4, 6).toStdString(), c.after);
        EXPECT_EQ(modified.count(), 1) << "every check edit marks the page changed";
        EXPECT_EQ(grid->indexWidget(grid->model()->index(2, c.col)), nullptr) << "the edit has ended";
        EXPECT_EQ(RowTexts(1, 4, 6).toStdString(), "No,No,No") << "other rows stay as they were";
        DropClosedEditors();
    }
}

// Partners are cleared in the cells at the click, whereas the edited cell gets its own text when
// the edit ends. That is why all three cells read "No" while the box in column 4 is already
// checked.
TEST_F(ZyComboGridCtrlTest, CheckingAPairedBoxClearsThePartnersBeforeTheEditEnds)
{
    grid->SetItemText(3, 5, QStringLiteral("Yes"));
    grid->SetItemText(3, 6, QStringLiteral("Yes"));
    auto* box = OpenEditor<CInPlaceCheckButton>(3, 4);
    ASSERT_NE(box, nullptr);
    box->click();
    EXPECT_EQ(RowTexts(3, 4, 6).toStdString(), "No,No,No");
    // Two more clicks uncheck and check the box again; the cell must still show the very same
    // widget.
    box->click();
    box->click();
    EXPECT_EQ(grid->indexWidget(grid->model()->index(3, 4)), box) << "clicks do not end the edit";
}

TEST_F(ZyComboGridCtrlTest, TabFromACheckBoxStoresItAndEditsTheNextCell)
{
    auto* box = OpenEditor<CInPlaceCheckButton>(1, 3);
    ASSERT_NE(box, nullptr);
    // Space with Ctrl held toggles the box and ends the edit just as plain Space does, so the cell
    // goes from "No" to "Yes".
    QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(grid->GetItemText(1, 3), QStringLiteral("Yes"));
    EXPECT_EQ(grid->indexWidget(grid->model()->index(1, 4)), nullptr) << "Ctrl+Space ends the edit without moving on";
    DropClosedEditors();
    box = OpenEditor<CInPlaceCheckButton>(2, 3);
    ASSERT_NE(box, nullptr);
    box->click();
    // Tab stores the state like Enter, then opens the editor of the next column in the same row,
    // which is again a check box.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(grid->GetItemText(2, 3), QStringLiteral("Yes"));
    auto* next = qobject_cast<CInPlaceCheckButton*>(grid->indexWidget(grid->model()->index(2, 4)));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Column(), 4);
}

// A refused text leaves the old cell text in place and logs the name-exists message. The two flags
// are separate because an unchanged or cancelled edit is neither refused nor counted as a
// modification.
struct UniqueEditCase
{
    const char* what;
    int row;
    const char* typed;
    Qt::Key endKey;
    const char* cellAfter;
    bool refused;
    bool modified;
};

// The comparison is case-sensitive, so "ALPHA" is accepted beside "alpha". An empty text counts as
// a duplicate too: row 4 is blank, so clearing row 1 is refused and "alpha" stays. Escape drops
// the typed text before any check, so a duplicate brings no message.
TEST_F(ZyComboGridCtrlTest, UniqueColumnRefusesATextAnotherRowHolds)
{
    const std::vector<UniqueEditCase> cases{
        {"text of another row", 2, "alpha", Qt::Key_Return, "beta", true, false},
        {"same text in other letter case", 2, "ALPHA", Qt::Key_Return, "ALPHA", false, true},
        {"a new text", 3, "delta", Qt::Key_Tab, "delta", false, true},
        {"cleared while the blank new-entry row exists", 1, "", Qt::Key_Return, "alpha", true, false},
        {"left unchanged", 2, "beta", Qt::Key_Return, "beta", false, false},
        {"Escape over a duplicate", 2, "gamma", Qt::Key_Escape, "beta", false, false},
        {"another row's text typed in the new-entry row", 4, "gamma", Qt::Key_Return, "", true, false},
    };
    for (const UniqueEditCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The log belongs to the fixture and survives SetUp. Without clearing it, the message from
        // a refused case would make a later accepted one look refused.
        services.log.clear();
        QSignalSpy modified(grid.get(), &CComboGridCtrl::modified);
        auto* edit = OpenEditor<CInPlaceUniqueColumnEdit>(c.row, 1);
        ASSERT_NE(edit, nullptr);
        // Selecting everything makes the typed text replace the old one. With nothing to type,
        // Delete is needed to empty the field.
        edit->selectAll();
        if (*c.typed)
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        else
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, c.endKey);
        // Enter commits through a queued call.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(c.row, 1).toStdString(), c.cellAfter);
        EXPECT_EQ(services.log.contains(QStringLiteral("message:%1").arg(StringTable::kNameExists)), c.refused);
        EXPECT_EQ(modified.count(), c.modified ? 1 : 0);
        DropClosedEditors();
    }
}

// The drop-down offers the two declared choices but its text is free. Ending the edit with another
// text stores it and marks the page modified, in line with the cell-text setter, which also keeps
// such a text.
TEST_F(ZyComboGridCtrlTest, ComboEditorKeepsATypedTextThatIsNoChoice)
{
    QSignalSpy modified(grid.get(), &CComboGridCtrl::modified);
    auto* list = OpenEditor<CInPlaceList>(1, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    list->setEditText(QStringLiteral("unsigned"));
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->GetItemText(1, 2), QStringLiteral("unsigned"));
    EXPECT_EQ(modified.count(), 1);
}

// A key typed on a focused cell, or Tab into it, starts its editor afresh,
// whatever the column; F2 (as a double click) edits the text in place.
TEST_F(ZyComboGridCtrlTest, TypingReplacesACellsTextAndF2EditsItInPlace)
{
    enum class Open { Typing, Tab, F2 };
    struct Case
    {
        const char* what;
        int col;
        Open open;
        const char* expected;
    };
    const Case cases[] = {
        {"typed into a list cell", 2, Open::Typing, "String"},
        {"typed into a text cell", 1, Open::Typing, "String"},
        {"Tab into a list cell", 2, Open::Tab, "String"},
        {"F2 on a list cell", 2, Open::F2, "intString"},
        {"F2 on a text cell", 1, Open::F2, "intString"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Gives the Name cell the same starting text as the Type cell, so that "intString" can
        // stand for an edit in place in both columns.
        grid->SetItemText(2, 1, QStringLiteral("int"));
        grid->setCurrentCell(2, c.col);
        QString rest = QStringLiteral("String");
        if (c.open == Open::Typing) {
            // The first letter goes to the grid itself, which has to open the editor and pass the
            // letter on. The remaining "tring" is typed into that editor further down.
            QTest::keyClicks(grid.get(), rest.left(1));
            rest = rest.mid(1);
        } else if (c.open == Open::Tab) {
            // Tab needs an open editor to leave, so the cell to the left is opened with F2 first
            // and Tab is sent to its editor.
            grid->setCurrentCell(2, c.col - 1);
            QTest::keyClick(grid.get(), Qt::Key_F2);
            QTest::keyClick(grid->indexWidget(grid->model()->index(2, c.col - 1)), Qt::Key_Tab);
        } else {
            QTest::keyClick(grid.get(), Qt::Key_F2);
        }
        QWidget* editor = grid->indexWidget(grid->model()->index(2, c.col));
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor, rest);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(2, c.col).toStdString(), c.expected);
        // The next round builds its own grid, so this one is taken down with its editors and their
        // queued deletions first.
        TearDown();
    }
}

// List cells are edited in a combo box and text cells in a line edit, so both are tried. A null or
// other widget gives an empty text.
QString TextIn(QWidget* editor)
{
    if (auto* list = qobject_cast<QComboBox*>(editor))
        return list->currentText();
    auto* line = qobject_cast<QLineEdit*>(editor);
    return line ? line->text() : QString();
}

// A click on the cell that is already current opens its editor in place
// once a double click can no longer follow. Keys typed before that, by a
// quick typist, go into the cell's text where the editor's caret would be,
// not lost; nothing typed, the editor still opens after the wait.
TEST_F(ZyComboGridCtrlTest, WhatIsTypedRightAfterAClickOnTheCurrentCellGoesIntoItsText)
{
    struct Case
    {
        const char* what;
        int col;
        QString typed;
        bool inputMethod;
    };
    const Case cases[] = {
        {"Latin keys into a text cell", 1, QStringLiteral("String"), false},
        {"Latin keys into a list cell", 2, QStringLiteral("String"), false},
        {"Chinese from an input method into a text cell", 1, QStringLiteral("字符"), true},
        {"Chinese from an input method into a list cell", 2, QStringLiteral("字符"), true},
        {"nothing typed", 1, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        grid->SetItemText(2, 1, QStringLiteral("int"));
        // The cell is made current before the click, because it is a click on the already current
        // cell that opens the editor in place.
        grid->setCurrentCell(2, c.col);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CenterOf(2, c.col));
        const QModelIndex cell = grid->model()->index(2, c.col);
        // With no typing the test waits, running the event loop, until the delayed editor appears.
        // The typed cases skip this wait on purpose, so that their first letter arrives while no
        // editor is open yet.
        if (c.typed.isEmpty()) {
            QTRY_VERIFY(grid->indexWidget(cell) != nullptr);
        }
        for (const QChar letter : c.typed) {
            // The first letter reaches the grid, the others the editor it opened.
            QWidget* target = grid->indexWidget(cell) ? grid->indexWidget(cell) : grid.get();
            // Events sent directly do not follow the keyboard focus, so for a list cell they must
            // go to the line edit inside the combo box, which holds the text and the caret.
            if (auto* list = qobject_cast<QComboBox*>(target))
                target = list->lineEdit();
            if (c.inputMethod) {
                // Input methods deliver finished text as a commit and not as key presses. Sending
                // one character per commit puts the first on the grid and the second on the
                // editor.
                QInputMethodEvent commit;
                commit.setCommitString(QString(letter));
                QCoreApplication::sendEvent(target, &commit);
            } else {
                QTest::keyClicks(target, QString(letter));
            }
        }
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_TRUE(editor) << "no editor took the typing";
        // Checked in the editor before Enter and in the cell after it: "int" followed by "String"
        // must read "intString", with no letter lost, doubled or out of order.
        EXPECT_EQ(TextIn(editor).toStdString(), ("int" + c.typed).toStdString());
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->GetItemText(2, c.col).toStdString(), ("int" + c.typed).toStdString());
        TearDown();
    }
}

struct PressCase
{
    const char* what;
    int row; // -1: the empty area below the last row; -2: right of the last column
    int col;
    bool withCallback;
    // The rows passed to the callback, joined by spaces; empty when it was not called. The grid
    // starts with 5 rows, so 5 in the next field means unchanged and 6 means one was appended.
    const char* newRowCalls;
    int rowsAfter;
};

// The callback receives the pressed row, 4, and not the number of the appended row, 5. The row is
// appended even when no callback is set, so the callback is a notification and not what adds the
// row.
TEST_F(ZyComboGridCtrlTest, APressInTheLastRowAppendsTheNextNewEntryRow)
{
    const std::vector<PressCase> cases{
        {"data cell of the last row", 4, 3, true, "4", 6},
        {"header cell of the last row", 4, 0, true, "4", 6},
        {"last row without a callback", 4, 2, false, "", 6},
        {"a data row above it", 2, 1, true, "", 5},
        {"the header row", 0, 2, true, "", 5},
        {"below the last row", -1, 0, true, "", 5},
        {"right of the last column", -2, 0, true, "", 5},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QStringList calls;
        QStringList focusAtCall;
        if (c.withCallback)
            grid->SetNewRowCallback([&](CZyComboGridCtrl* g, int row) {
                EXPECT_EQ(g, grid.get());
                calls << QString::number(row);
            });
        // Both the grid's focus cell and Qt's current cell start at 1,1, so a press on no cell can
        // be shown to have moved neither focus nor selection.
        grid->SetFocusCell(1, 1);
        grid->setCurrentCell(1, 1);
        QPoint point;
        if (c.row == -1)
            point = QPoint(CenterOf(1, 1).x(), grid->viewport()->height() - 5);
        else if (c.row == -2)
            point = QPoint(grid->viewport()->width() - 5, CenterOf(1, 1).y());
        else
            point = CenterOf(c.row, c.col);
        // Just the press is sent before the checks, which shows that the row is appended on press
        // and does not wait for the release.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, point);
        EXPECT_EQ(calls.join(QLatin1Char(' ')).toStdString(), c.newRowCalls);
        EXPECT_EQ(grid->GetRowCount(), c.rowsAfter);
        if (c.rowsAfter == 6) {
            EXPECT_EQ(grid->GetItemText(5, 0), QStringLiteral("Row 5"));
            EXPECT_EQ(grid->GetItemText(5, 1), QString());
            // Typing goes where the user pressed; a press on the label
            // goes to the entry's first cell.
            EXPECT_EQ(grid->GetFocusCell(), CCellID(c.row, c.col == 0 ? 1 : c.col));
        }
        if (c.row < 0) {
            EXPECT_EQ(grid->GetFocusCell(), CCellID(1, 1));
            EXPECT_TRUE(grid->item(1, 1)->isSelected()) << "a press on no cell keeps the selection";
        }
        // Completes the mouse gesture before the next round replaces the grid.
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, point);
    }
}

// With one row left, the header is also the last row. It must not be taken for the new-entry row,
// whether the press lands on a column title or on the corner cell, and the corner must not receive
// a row label.
TEST_F(ZyComboGridCtrlTest, AGridWithOnlyItsHeaderRowGetsNoRowFromAPressOnTheHeader)
{
    grid->SetRowCount(1);
    int calls = 0;
    grid->SetNewRowCallback([&](CZyComboGridCtrl*, int) { ++calls; });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CenterOf(0, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CenterOf(0, 0));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_EQ(grid->GetItemText(0, 0), QString());
}

// The callback runs for every click here, but a press and release that do not meet on one cell are
// reported as 0,0. So the drag from 1,1 to 3,2 and the release below the rows both give 0,0, while
// a click on a column title gives its real cell, 0,2.
TEST_F(ZyComboGridCtrlTest, ClickCallbackGetsTheCellOnlyWhenPressAndReleaseMeet)
{
    QStringList calls;
    grid->SetCellClickCallback(
        [&](CZyComboGridCtrl*, int row, int col) { calls << QStringLiteral("%1,%2").arg(row).arg(col); });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CenterOf(2, 3));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, CenterOf(1, 1));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, CenterOf(3, 2));
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, CenterOf(1, 1));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, QPoint(CenterOf(1, 1).x(), grid->viewport()->height() - 5));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CenterOf(0, 2));
    EXPECT_EQ(calls.join(QLatin1Char(' ')), QStringLiteral("2,3 0,0 0,0 0,2"));
}


// The three cells cover the fixed row, the fixed column and the corner where they cross. A request
// to edit one of them simply opens nothing.
TEST_F(ZyComboGridCtrlTest, HeaderCellsAreNeverEditedAndDataCellsAre)
{
    for (const CCellID cell : {CCellID(0, 1), CCellID(2, 0), CCellID(0, 0)}) {
        grid->editItem(grid->item(cell.row, cell.col));
        EXPECT_EQ(grid->indexWidget(grid->model()->index(cell.row, cell.col)), nullptr);
    }
    // The counter-check: the same call on a data cell does open an editor, so the null results
    // above come from the cells being headers.
    grid->editItem(grid->item(2, 2));
    EXPECT_NE(grid->indexWidget(grid->model()->index(2, 2)), nullptr);
}

} // namespace
