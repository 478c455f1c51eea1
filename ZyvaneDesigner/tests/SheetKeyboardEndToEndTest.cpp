// Properties sheets gone through with the keyboard alone in the real main
// window: a sheet opens in its first field; Tab leaves every box, the
// comment box too, and goes on from the last field to the buttons and back
// round through the tab strip, never stuck in a grid; Ctrl+Tab and
// Ctrl+Shift+Tab turn the pages from any field, a grid's too, in every sheet
// of pages. Nothing the keys do changes the object: Apply stays disabled.

#include <algorithm>
#include <set>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CComboGridCtrl.h"
#include "CFormatSettingPropertySheet.h"
#include "CMainFrame.h"
#include "CNewModelPropertySheet.h"
#include "COptionsFormatPropertyPage.h"
#include "COptionsPropertySheet.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "FrameSwitchboard.h"
#include "ZyDiagram.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

struct SheetKind
{
    const char* name;
    // Element kind, or 0 for the model and -1 for the diagram.
    int type;
    int pages;
    // Where the sheet opens: the first box the user can type into.
    const char* firstField;
};

constexpr SheetKind kSheetKinds[] = {
    {"Order", TypeClass, 4, "NameEdit"},
    {"Payable", TypeInterface, 3, "NameEdit"},
    // A note has no name; its model and package only show where it is.
    {"Remark", TypeNote, 2, "StereotypeCombo"},
    {"holds", TypeAggregationRelation, 2, "NameEdit"},
    {"Shop", 0, 1, "NameEdit"},
    {"Classes", -1, 1, "NameEdit"},
};

QString ShownName(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("<no focus>");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What Tab should reach on the page: every field and button the user can
// get to.
std::set<QWidget*> Reachable(QWidget* page)
{
    std::set<QWidget*> widgets;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible() &&
            widget->isEnabled())
            widgets.insert(widget);
    return widgets;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

class SheetKeyboardEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
        const QString path = env.CopyFixture("class-diagram", QStringLiteral("Laden Käse 中文.zvo"));
        ASSERT_TRUE(env.InstallChineseLanguage());
        app = &env.Start({QStringLiteral("--nologo"), path});
        frame = app->MainFrame();
        frame->show();
        model = app->m_pWorkspaceDoc->m_pWorkspace->SearchUMLModel("Shop");
        ASSERT_TRUE(model);
    }

    // The sheet of the kind, shown and active; null when it did not open.
    CPropertiesSettingPropertySheet* Open(const SheetKind& kind)
    {
        ZyPackage* shop = model->SearchPackage("Shop");
        ZyRoot* object = nullptr;
        PropertySheetKind sheetKind = PropertySheetKind::Element;
        if (kind.type == 0) {
            object = model;
            sheetKind = PropertySheetKind::Model;
        } else if (kind.type == -1) {
            object = shop->SearchDiagram(kind.name, ClassDiagramCode);
            sheetKind = PropertySheetKind::Diagram;
        } else {
            object = shop->SearchObjectRoot(kind.name, kind.type);
        }
        if (!object)
            return nullptr;
        frame->Switchboard().ShowProperties(object, PropertiesRequest(sheetKind));
        auto* sheet = dynamic_cast<CPropertiesSettingPropertySheet*>(frame->Switchboard().FindPropertySheet(object));
        if (!sheet)
            return nullptr;
        QApplication::setActiveWindow(sheet);
        return QTest::qWaitForWindowActive(sheet) ? sheet : nullptr;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
    ZyvaneModel* model = nullptr;
};

} // namespace

TEST_F(SheetKeyboardEndToEndTest, TabAloneWalksEveryPageAndCtrlTabTurnsThem)
{
    for (const SheetKind& kind : kSheetKinds) {
        SCOPED_TRACE(kind.name);
        CPropertiesSettingPropertySheet* sheet = Open(kind);
        ASSERT_TRUE(sheet);
        QTabWidget* tabs = sheet->Tabs();
        ASSERT_EQ(tabs->count(), kind.pages);
        auto* apply = sheet->findChild<QPushButton*>(QStringLiteral("Apply"));
        // The sheet opens in the first field of its first page.
        EXPECT_EQ(ShownName(QApplication::focusWidget()).toStdString(), kind.firstField);

        for (int page = 0; page < tabs->count(); ++page) {
            SCOPED_TRACE(page);
            ASSERT_EQ(tabs->currentIndex(), page);
            QWidget* start = QApplication::focusWidget();
            ASSERT_TRUE(start);
            // Round once with Tab alone, back to where it started.
            std::set<QWidget*> reached;
            QStringList order;
            bool left = false;
            for (int step = 0; step < 300; ++step) {
                Press(Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (reached.insert(now).second)
                    order << ShownName(now);
                // A grid keeps the focus while Tab goes through its cells.
                left = left || now != start;
                if (left && now == start)
                    break;
            }
            ASSERT_EQ(QApplication::focusWidget(), start) << order.join(u' ').toStdString();
            for (QWidget* widget : Reachable(tabs->currentWidget()))
                EXPECT_TRUE(reached.count(widget)) << ShownName(widget).toStdString() << " in "
                                                   << order.join(u' ').toStdString();
            EXPECT_TRUE(reached.count(sheet->findChild<QPushButton*>(QStringLiteral("OK"))));
            EXPECT_TRUE(reached.count(sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))));
            // From the tab strip, Tab goes to the page's first field.
            tabs->tabBar()->setFocus();
            Press(Qt::Key_Tab);
            EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()))
                << ShownName(QApplication::focusWidget()).toStdString();
            EXPECT_FALSE(apply->isEnabled()) << order.join(u' ').toStdString();
            // Ctrl+Tab from where Tab went round: the grid's cells too.
            start->setFocus();
            Press(Qt::Key_Tab, Qt::ControlModifier);
        }
        EXPECT_EQ(tabs->currentIndex(), 0);
        if (tabs->count() > 1) {
            Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
        }
        sheet->OnCancel();
        QApplication::processEvents();
    }
}

// The class General page in the order its rows read: "Same as name" stands
// beside the name, and the comment box hands Tab on rather than typing it.
TEST_F(SheetKeyboardEndToEndTest, TabFollowsTheRowsOfTheClassGeneralPage)
{
    CPropertiesSettingPropertySheet* sheet = Open(kSheetKinds[0]);
    ASSERT_TRUE(sheet);
    QStringList order{ShownName(QApplication::focusWidget())};
    for (int step = 0; step < 14; ++step) {
        Press(Qt::Key_Tab);
        order << ShownName(QApplication::focusWidget());
    }
    EXPECT_EQ(order.join(u' ').toStdString(),
              "NameEdit SameAsName CodeEdit StereotypeCombo VisibilityCombo AbstractCheck FinalCheck ModelEdit "
              "PackageEdit GuidEdit SetGuid CommentEdit OK Cancel Pin");
    auto* comment = sheet->findChild<QPlainTextEdit*>(QStringLiteral("CommentEdit"));
    EXPECT_FALSE(comment->toPlainText().contains(u'\t'));
}

namespace {

// The cell a grid with the focus is at, as the user sees it highlighted.
QString CellOf(const CComboGridCtrl& grid)
{
    const QModelIndex current = grid.currentIndex();
    return current.isValid() ? QStringLiteral("%1,%2").arg(current.row()).arg(current.column())
                             : QStringLiteral("none");
}

// The cells Tab should stop on: every data cell, row by row, no header.
QStringList DataCells(const CComboGridCtrl& grid)
{
    QStringList cells;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); ++col)
            cells << QStringLiteral("%1,%2").arg(row).arg(col);
    return cells;
}

// Presses the key until the focus has gone into the grid and out again;
// the cells it stopped on in between.
QStringList WalkThrough(CComboGridCtrl& grid, Qt::Key key)
{
    QStringList cells;
    bool entered = false;
    for (int step = 0; step < 200; ++step) {
        Press(key);
        if (QApplication::focusWidget() == &grid) {
            entered = true;
            cells << CellOf(grid);
        } else if (entered) {
            break;
        }
    }
    return cells;
}

} // namespace

// The attribute, operation and Navigation grids of a class: Tab from the
// field before a grid goes to its first data cell, through every data cell
// row by row and out after the last, never onto a header row or the "Row"
// column; Shift+Tab the same way back. A second round goes through again.
TEST_F(SheetKeyboardEndToEndTest, TabGoesThroughTheDataCellsOfAGridAndNeverStopsOnAHeader)
{
    CPropertiesSettingPropertySheet* sheet = Open(kSheetKinds[0]);
    ASSERT_TRUE(sheet);
    QTabWidget* tabs = sheet->Tabs();
    int grids = 0;
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        auto* grid = tabs->currentWidget()->findChild<CComboGridCtrl*>();
        if (!grid)
            continue;
        ++grids;
        SCOPED_TRACE((grid->objectName().isEmpty() ? tabs->tabText(page) : grid->objectName()).toStdString());
        const QStringList cells = DataCells(*grid);
        ASSERT_GE(cells.size(), 2) << "the page shows rows of the class";
        QStringList backwards = cells;
        std::reverse(backwards.begin(), backwards.end());
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            tabs->tabBar()->setFocus();
            EXPECT_EQ(WalkThrough(*grid, Qt::Key_Tab).join(u' ').toStdString(), cells.join(u' ').toStdString());
            QWidget* after = QApplication::focusWidget();
            EXPECT_TRUE(sheet->isAncestorOf(after)) << ShownName(after).toStdString();
            EXPECT_EQ(WalkThrough(*grid, Qt::Key_Backtab).join(u' ').toStdString(), backwards.join(u' ').toStdString());
        }
        // An arrow key from the first data cell does not climb onto a header.
        grid->setFocus();
        grid->SetFocusCell(grid->GetFixedRowCount(), grid->GetFixedColumnCount());
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp}) {
            Press(key);
            EXPECT_EQ(CellOf(*grid).toStdString(), cells.front().toStdString()) << key;
        }
        EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());
    }
    EXPECT_EQ(grids, 3);
}

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab from every field of every page of the sheet;
// each field that does not turn the page is named in the result.
QStringList PagesNotTurnedFrom(QWidget& sheet, QTabWidget& tabs, int& fieldsTried)
{
    QStringList stuck;
    const int count = tabs.count();
    for (int page = 0; page < count; ++page) {
        tabs.setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* field : Reachable(tabs.currentWidget())) {
            for (const bool forward : {true, false}) {
                tabs.setCurrentIndex(page);
                field->setFocus();
                if (QApplication::focusWidget() != field)
                    continue;
                ++fieldsTried;
                if (forward)
                    QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
                else
                    QTest::keyClick(field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                const int expected = (page + (forward ? 1 : count - 1)) % count;
                if (tabs.currentIndex() != expected)
                    stuck << QStringLiteral("%1 page %2, %3: %4")
                                 .arg(QString::fromLatin1(sheet.metaObject()->className()))
                                 .arg(page)
                                 .arg(ShownName(field),
                                      forward ? QStringLiteral("Ctrl+Tab") : QStringLiteral("Ctrl+Shift+Tab"));
            }
        }
    }
    return stuck;
}

} // namespace

// Every sheet of pages turns its pages with Ctrl+Tab and Ctrl+Shift+Tab
// whatever field has the focus: a list box, a colour or line chooser, a
// grid, an edit box, a check box or a button. The start sheet of New Model,
// Options, the Symbol Format sheet opened from it and a class's sheet.
TEST_F(SheetKeyboardEndToEndTest, CtrlTabTurnsThePagesOfEverySheetFromEveryField)
{
    QStringList stuck;
    QStringList seen;
    int fieldsTried = 0;
    const auto walk = [&](QWidget& sheet, QTabWidget& tabs) {
        seen << QString::fromLatin1(sheet.metaObject()->className());
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        if (!QTest::qWaitForWindowActive(&sheet)) {
            stuck << seen.back() + QStringLiteral(" never came to the front");
            return;
        }
        stuck << PagesNotTurnedFrom(sheet, tabs, fieldsTried);
    };
    env.services.onDialog = [&](QDialog& dialog) {
        if (dynamic_cast<CNewModelPropertySheet*>(&dialog))
            walk(dialog, *dialog.findChild<QTabWidget*>());
        else if (auto* format = dynamic_cast<CFormatSettingPropertySheet*>(&dialog))
            walk(dialog, *format->Tabs());
        else if (auto* options = dynamic_cast<COptionsPropertySheet*>(&dialog)) {
            walk(dialog, *options->Tabs());
            // A default's Symbol Format sheet, from the Format page.
            options->Tabs()->setCurrentIndex(1);
            QTreeWidget* list = options->FormatPage()->ElementList();
            QTreeWidgetItem* row = list->topLevelItem(1);
            list->scrollToItem(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
            options->findChild<QPushButton*>(QStringLiteral("EditFormat"))->click();
        }
        return int(QDialog::Rejected);
    };
    frame->Registry().Action(ID_MODEL_NEW)->trigger();
    QApplication::processEvents();
    frame->Registry().Action(ID_TOOLS_OPTIONS)->trigger();
    QApplication::processEvents();

    CPropertiesSettingPropertySheet* sheet = Open(kSheetKinds[0]);
    ASSERT_TRUE(sheet);
    walk(*sheet, *sheet->Tabs());
    sheet->OnCancel();
    QApplication::processEvents();

    EXPECT_EQ(seen.join(u' ').toStdString(),
              "CNewModelPropertySheet COptionsPropertySheet CFormatSettingPropertySheet CPropertiesSettingPropertySheet");
    EXPECT_GT(fieldsTried, 40);
    EXPECT_TRUE(stuck.isEmpty()) << stuck.join(u'\n').toStdString();
}

namespace {

QString TextOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    if (auto* list = qobject_cast<QComboBox*>(box))
        return list->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    return QString();
}

} // namespace

// Alt with a letter is a menu's or a button's key: pressed in a text box it
// types nothing into what the user wrote, whichever box of the sheet has
// the focus, a grid's cell being edited included, in either language.
TEST_F(SheetKeyboardEndToEndTest, AltWithALetterTypesNothingIntoAnyTextBox)
{
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        if (chinese)
            frame->Registry().FindAction(ID_LANGUAGE_FIRST)->trigger();
        CPropertiesSettingPropertySheet* sheet = Open(kSheetKinds[0]);
        ASSERT_TRUE(sheet);
        QTabWidget* tabs = sheet->Tabs();
        int boxes = 0;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            std::vector<QWidget*> fields;
            for (QWidget* widget : tabs->currentWidget()->findChildren<QWidget*>())
                if (widget->isVisible() && widget->isEnabled() &&
                    ((qobject_cast<QLineEdit*>(widget) && !widget->parentWidget()->inherits("QComboBox")) ||
                     (qobject_cast<QComboBox*>(widget) && static_cast<QComboBox*>(widget)->isEditable()) ||
                     qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)))
                    fields.push_back(widget);
            // A grid's first cell, its editor open.
            if (auto* grid = tabs->currentWidget()->findChild<CComboGridCtrl*>()) {
                grid->setFocus();
                grid->SetFocusCell(grid->GetFixedRowCount(), grid->GetFixedColumnCount());
                QTest::keyClick(grid, Qt::Key_F2);
                if (QWidget* editor = QApplication::focusWidget(); editor && editor != grid)
                    fields.push_back(editor);
            }
            for (QWidget* field : fields) {
                field->setFocus();
                QWidget* typedInto = QApplication::focusWidget();
                if (!typedInto)
                    continue;
                ++boxes;
                const QString before = TextOf(field);
                QTest::keyClick(typedInto, Qt::Key_F, Qt::AltModifier);
                QTest::keyClick(typedInto, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
                EXPECT_EQ(TextOf(field).toStdString(), before.toStdString())
                    << "page " << page << ", " << ShownName(field).toStdString();
            }
        }
        EXPECT_GE(boxes, 4);
        sheet->close();
        QApplication::processEvents();
    }
}
