// Code generation from the workspace document: the code folder sheet, the
// Result List and its external editor, and the commands that tie them to a
// real model and the shipped templates.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CChangeCurrentLanguageDialog.h"
#include "CGenerateCodeListDialog.h"
#include "CGenerateCodeSettingsPropertySheet.h"
#include "CGeneralGenerateCodePropertyPage.h"
#include "CZyWorkspaceDoc.h"
#include "CommandIds.h"
#include "DesignerTestEnvironment.h"
#include "ModelTreeItem.h"
#include "StringTable.h"
#include "TemplateList.h"
#include "WorkspaceTestSupport.h"
#include "ZyFgcElementNode.h"
#include "ZyFgcTree.h"
#include "ZyApplicationConfig.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyPackage.h"
#include "ZyUseCase.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Tests the code folder sheet and the Result List as single dialogs first, then the document
// commands that open both on a small model and library. Scripted services play the user: pickers
// take their answers from a queue of paths, and messages, dialogs, pickers and program starts
// leave lines in a log that the tests compare, often whole and in order. An answer therefore has
// to be queued before the button that needs it is pressed. In the command tests one dialog handler
// copies the rows of the Result List before closing it.
QString NoAuthorityText(const QString& folder)
{
    return QStringLiteral("text:") + folder + u'\n' + StringTable::Text(StringTable::kNoAuthorityToWrite);
}

// ---------------------------------------------------------------- folder sheet

class CodeFolderSheetTest : public testing::Test
{
protected:
    // The missing folder is a name inside a fresh temporary folder that no test creates, so it is
    // absent on any machine.
    CodeFolderSheetTest() : model("Shop") { missing = writable.filePath(QStringLiteral("gone")); }

    std::unique_ptr<CGenerateCodeSettingsPropertySheet> Open(const QString& folder)
    {
        // The folder is set first and the flag cleared after it, so a flag found set later comes
        // from the sheet and not from this preparation.
        model.SetCodePath(folder.toStdWString().c_str());
        model.SetModifyFlag(false);
        return std::make_unique<CGenerateCodeSettingsPropertySheet>(QStringLiteral("Settings For Generate Code"),
                                                                    &model, ui);
    }
    QString Stored() { return QString::fromStdWString(model.GetCodePath()); }
    // Gives null for an unknown name, and the callers click the result unchecked, so a renamed
    // button crashes the test instead of failing it.
    static QPushButton* Button(QDialog& sheet, const char* name) { return sheet.findChild<QPushButton*>(name); }

    // The services and the model outlive the sheet built on them, because each test holds its
    // sheet in a local variable that goes before the fixture does.
    ScriptedUiServices ui;
    ZyvaneModel model;
    QTemporaryDir writable;
    QTemporaryDir other;
    QString missing;
};

TEST_F(CodeFolderSheetTest, ShowsTheFolderReadOnlyUnderTheStringTablesCaption)
{
    auto sheet = Open(writable.path());
    // The caption passed in by Open reads differently, so this shows that the sheet replaces it
    // with its own.
    EXPECT_EQ(sheet->windowTitle(), "Setting for generate code");
    auto* edit = sheet->findChild<QLineEdit*>("DirectoryEdit");
    EXPECT_EQ(edit->text(), writable.path());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(Button(*sheet, "ApplyButton")->isEnabled());
    ASSERT_TRUE(sheet->findChild<QCheckBox*>("CheckModel"));
}

// The folder box looks read-only, ignores typing, and is wide enough for a
// path of usual length; a longer one scrolls in it and stands whole in its
// tool tip.
TEST_F(CodeFolderSheetTest, TheFolderBoxLooksReadOnlyAndFitsThePath)
{
    // A fixed font makes the widths below comparable between machines. It belongs to the whole
    // application, so the last line of the test puts the old one back for the tests that follow.
    const QFont previous = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString deep = QDir(writable.path()).filePath(QStringLiteral("generated/sources/for/the/shop/model"));
    QDir().mkpath(deep);
    auto sheet = Open(deep);
    sheet->show();
    auto* edit = sheet->findChild<QLineEdit*>("DirectoryEdit");
    // A box drawn in the window's own background colour is what tells the user that it cannot be
    // typed in.
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window));
    QTest::keyClicks(edit, QStringLiteral("typed"));
    EXPECT_EQ(edit->text(), deep);
    // Measured against a path of usual length, not the test's own folder,
    // whose length depends on where the temporary folder is.
    const QString usual = QStringLiteral("/home/user/Documents/generated/sources/for/the/shop/model");
    EXPECT_GE(edit->contentsRect().width(), edit->fontMetrics().horizontalAdvance(usual));
    EXPECT_EQ(edit->toolTip(), deep);

    // This is a path of 301 characters that need not exist: Browse only shows it, and the sheet is
    // rejected before anything is stored.
    const QString endless = QStringLiteral("/") + QString(300, u'x');
    ui.paths.push_back(endless);
    Button(*sheet, "Browse")->click();
    EXPECT_EQ(edit->text(), endless);
    EXPECT_EQ(edit->toolTip(), endless);
    EXPECT_LE(sheet->width(), 800) << "a long path scrolls instead of widening the sheet past the screen";
    sheet->reject();
    QApplication::setFont(previous);
}

// One way through the sheet. Storing and closing are separate results, since Apply on a writable
// folder stores it and leaves the sheet open.
struct FolderCase
{
    const char* what;
    // An empty string means that Browse is not pressed at all.
    const char* browseTo; // "Browse..." picks "other" (writable) or "missing" first
    bool startMissing;    // the stored folder does not exist
    const char* button;   // OkButton or ApplyButton
    bool stored;          // the shown folder ends up in the model
    bool accepted;
};

// The fixture already derives from testing::Test, so the parameter comes from the bare interface;
// TestWithParam would add a second Test base.
class CodeFolderCaseTest : public CodeFolderSheetTest, public testing::WithParamInterface<FolderCase>
{
};

TEST_P(CodeFolderCaseTest, OnlyAWritableFolderIsStoredAndOnlyThenOkCloses)
{
    const FolderCase& c = GetParam();
    auto sheet = Open(c.startMissing ? missing : writable.path());
    // Looks at the first character only: an empty string begins with its terminator and skips the
    // browsing.
    if (*c.browseTo) {
        ui.paths.push_back(std::string(c.browseTo) == "other" ? other.path() : missing);
        Button(*sheet, "Browse")->click();
        // Choosing a folder is enough to enable Apply, even if the folder is missing; whether it
        // can be written to is judged only when OK or Apply is pressed.
        ASSERT_TRUE(Button(*sheet, "ApplyButton")->isEnabled());
    }
    // Read before the press, so the model is compared with what the user saw at that moment.
    const QString shown = sheet->findChild<QLineEdit*>("DirectoryEdit")->text();
    Button(*sheet, c.button)->click();
    // A dialog that is still open has the result Rejected as well, so an expected false covers a
    // sheet that stayed open after Apply or a refusal.
    EXPECT_EQ(sheet->result() == QDialog::Accepted, c.accepted) << c.what;
    if (c.stored) {
        EXPECT_EQ(Stored(), shown) << c.what;
        EXPECT_TRUE(ui.log.filter(QStringLiteral("text:")).isEmpty()) << c.what;
    } else {
        // The rows that store nothing all start on the missing folder, so that path must still be
        // in the model. A refused row starting from a writable folder would need another
        // expectation here.
        EXPECT_EQ(Stored(), missing) << c.what;
        // The message starts with the folder exactly as shown.
        EXPECT_EQ(ui.log.filter(QStringLiteral("text:")), QStringList{NoAuthorityText(missing)}) << c.what;
    }
    // A folder stored in place of another is a change the model's file must
    // save; the same folder again, or one refused, is none.
    const bool changed = c.stored && std::string(c.browseTo) == "other";
    // For example, OK on the untouched writable folder counts as stored, but with an empty
    // browseTo no change is expected; after browsing to the other folder the flag must be set.
    EXPECT_EQ(model.GetModifyFlag(), changed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeFolderCaseTest,
    testing::Values(FolderCase{"OK unchanged on a writable folder", "", false, "OkButton", true, true},
                    FolderCase{"OK on a missing folder", "", true, "OkButton", false, false},
                    FolderCase{"Apply on a missing folder chosen again", "missing", true, "ApplyButton", false, false},
                    FolderCase{"OK after browsing away from a missing folder", "other", true, "OkButton", true, true},
                    FolderCase{"Apply after browsing", "other", true, "ApplyButton", true, false}));

TEST_F(CodeFolderSheetTest, ApplyKeepsTheFolderThroughCancelAndBrowsingTheSameFolderEnablesApply)
{
    auto sheet = Open(writable.path());
    ui.paths.push_back(writable.path());
    Button(*sheet, "Browse")->click();
    EXPECT_TRUE(Button(*sheet, "ApplyButton")->isEnabled());
    // The whole log is compared, so this also shows that browsing alone brings up no message about
    // the folder.
    EXPECT_EQ(ui.log, QStringList{QStringLiteral("folder:51557")});

    ui.paths.push_back(other.path());
    Button(*sheet, "Browse")->click();
    Button(*sheet, "ApplyButton")->click();
    // Once the folder is stored there is nothing left to apply, until the next Browse enables the
    // button again.
    EXPECT_FALSE(Button(*sheet, "ApplyButton")->isEnabled());
    // Cancel gives up only what was not yet applied: the sheet ends as rejected, yet the folder
    // stored by Apply stays in the model.
    Button(*sheet, "CancelButton")->click();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(Stored(), other.path());

    // A cancelled folder picker keeps the folder shown.
    auto again = Open(writable.path());
    // No path is queued this time, which the scripted services treat as a picker that was
    // cancelled.
    Button(*again, "Browse")->click();
    EXPECT_EQ(again->findChild<QLineEdit*>("DirectoryEdit")->text(), writable.path());
    EXPECT_FALSE(Button(*again, "ApplyButton")->isEnabled());
}

// ------------------------------------------------------------------ result list

// Services that, once told to, really start programs as the program's own
// do; else they only record them.
class StartingUiServices : public ScriptedUiServices
{
public:
    // The call is recorded in either mode. With start false it then reports success without
    // running anything; with start true the answer is that of the real launch, so a program that
    // cannot be started gives false.
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        ScriptedUiServices::StartProgram(program, arguments);
        return !start || QProcess::startDetached(program, arguments);
    }
    bool start = false;
};

// Holds what the Result List needs to run alone: its own configuration, recording services and a
// pointer to the table of the dialog opened last.
class ResultListTest : public testing::Test
{
protected:
    // This program ends at once and does nothing, so it does no harm even if a test really starts
    // it.
    ResultListTest() { config.m_strDefaultEditor = "/usr/bin/true"; }

    std::unique_ptr<CGenerateCodeListDialog> Open(const std::vector<std::string>& files,
                                                  const std::vector<CGenerateCodeListDialog::Problem>& problems = {})
    {
        auto dialog = std::make_unique<CGenerateCodeListDialog>(files, problems, config, ui);
        // Shown before the table is used, because the mouse helpers need rows that have been laid
        // out.
        dialog->show();
        // The table belongs to the dialog, so this pointer is good only while the caller keeps the
        // returned dialog alive.
        list = dialog->findChild<QTableWidget*>("FileList");
        return dialog;
    }
    // A double click is sent as an ordinary click followed by the double-click event, much as a
    // user's would arrive, so the row is already chosen when the second event comes.
    void Click(int row, bool twice = false)
    {
        const QPoint at = list->visualItemRect(list->item(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void DoubleClickBesideTheRows()
    {
        const QPoint below(10, list->viewport()->height() - 3);
        // Makes sure that the point, three pixels above the lower edge, lies on no row. An
        // assertion in a helper leaves only the helper, so the test itself would go on without the
        // double click.
        ASSERT_EQ(list->itemAt(below), nullptr);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    }
    static void Press(QDialog& dialog, const char* name) { dialog.findChild<QPushButton*>(name)->click(); }

    // A copy, so that no test changes the program's configuration.
    ZyApplicationConfig config = *ZyApplicationConfig::GetCurrConfig();
    StartingUiServices ui;
    QTableWidget* list = nullptr;
};

TEST_F(ResultListTest, AnEmptyRunListsNothingAndEditAsksForAFile)
{
    auto dialog = Open({});
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Files list");
    EXPECT_EQ(list->columnWidth(0), 400);
    EXPECT_EQ(dialog->findChild<QLabel*>("EditorLabel")->text(), "/usr/bin/true");
    Press(*dialog, "EditButton");
    DoubleClickBesideTheRows();
    // One message is for the Edit button and one for the double click on empty space: with no file
    // chosen, both end in the same request.
    EXPECT_EQ(ui.log, (QStringList{QStringLiteral("message:124"), QStringLiteral("message:124")}));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ResultListTest, OnlyMouseClicksOnWrittenFilesChooseAndADoubleClickBesideReusesTheChoice)
{
    auto dialog = Open({"/code/A.java", "/code/B.java"},
                       {{"/code/B.java", "cut at the size limit"}, {"/elsewhere/C.java", "outside the code folder"}});
    // Two written files and two problems make three rows, not four: the problem of B.java joins
    // the row that file already has, and only C.java adds a new one.
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(1, 1)->text(), "cut at the size limit");
    EXPECT_EQ(list->item(2, 0)->text(), "/elsewhere/C.java");
    EXPECT_EQ(list->item(2, 1)->text(), "outside the code folder");

    Click(1);
    EXPECT_EQ(dialog->SelectedFile(), "/code/B.java");
    // The keyboard moves the choice with the current row.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(dialog->SelectedFile(), "/code/A.java");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->SelectedFile(), "/code/B.java");
    // A file that was not written cannot be opened, by the mouse or the keys.
    Click(2);
    // The row of C.java can be clicked, but the choice stays on the last file that was written.
    EXPECT_EQ(dialog->SelectedFile(), "/code/B.java");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->SelectedFile(), "/code/B.java");

    // The click hits no row, so the file chosen before, B.java, is opened; the double click on the
    // first row then opens A.java. The log must show exactly these two starts in this order, so
    // the single click inside Click starts nothing.
    DoubleClickBesideTheRows();
    Click(0, true);
    EXPECT_EQ(ui.log.filter(QStringLiteral("start:")),
              (QStringList{QStringLiteral("start:/usr/bin/true /code/B.java"),
                           QStringLiteral("start:/usr/bin/true /code/A.java")}));
}

// The row the list shows as current when it opens with the focus, before
// any click, is the one Edit... opens: never "Please select a file first."
// beside a row that looks chosen.
TEST_F(ResultListTest, EditOpensTheRowShownAsCurrentWithoutAClick)
{
    auto dialog = Open({"/code/A.java", "/code/B.java"});
    dialog->activateWindow();
    list->setFocus();
    // Focus changes are delivered as events, so they are processed before the current row is read.
    QApplication::processEvents();
    ASSERT_EQ(list->currentRow(), 0);
    Press(*dialog, "EditButton");
    EXPECT_EQ(ui.log, QStringList{QStringLiteral("start:/usr/bin/true /code/A.java")});
}

// Two things that went wrong in one file are two rows of their own, each
// chooses the file, and each message is wrapped whole onto the lines it
// needs; a wider window widens the file column too, not only the reasons.
TEST_F(ResultListTest, EachMessageHasARowShownWholeAndTheFileColumnGrowsWithTheWindow)
{
    const std::string first = "Book Item: the operation \"~Book Item()\" was left out: Java code has no "
                              "destructor. The model keeps it.";
    const std::string second = "Book Item: the operation \"operator=(const Book Item& copyObj)\" was left out: "
                               "Java code cannot declare this operator. The model keeps it.";
    const std::string path = "/code/Zy K\u00e4se \u4ee3\u7801/Library_System/lending_desk/Book_Item.java";
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    // Built here and not through Open, because the font has to be set before the dialog is shown
    // for the first layout to use it; the table pointer is therefore filled in by hand below.
    auto dialog = std::make_unique<CGenerateCodeListDialog>(std::vector<std::string>{path},
                                                            std::vector<CGenerateCodeListDialog::Problem>{
                                                                {path, first}, {path, second}},
                                                            config, ui);
    dialog->setFont(font);
    dialog->show();
    list = dialog->findChild<QTableWidget*>("FileList");
    QApplication::processEvents();
    // One file with two problems gives two rows: the first problem takes the file's own row and
    // the second gets a row with the same path.
    ASSERT_EQ(list->rowCount(), 2);
    // Its first width, give or take a scroll bar's.
    EXPECT_NEAR(list->columnWidth(0), 400, 20);
    for (int row = 0; row < 2; ++row) {
        const std::string& reason = row == 0 ? first : second;
        EXPECT_EQ(list->item(row, 0)->text().toStdString(), path);
        EXPECT_EQ(list->item(row, 1)->text().toStdString(), reason);
        // Wrapped at the column's width, the message fits its row (a pixel
        // or two of anti-aliasing aside).
        const QRect needed = QFontMetrics(list->font()).boundingRect(
            QRect(0, 0, list->columnWidth(1) - 8, 10000), Qt::TextWordWrap, QString::fromStdString(reason));
        // The height needed is measured by wrapping the text at the column's width less 8 pixels
        // for the margins, in a box tall enough never to limit it.
        EXPECT_GE(list->rowHeight(row) + 2, needed.height()) << row;
        // Guards the check above: a message that fitted on one line would pass even if the rows
        // never grew.
        EXPECT_GT(needed.height(), QFontMetrics(list->font()).lineSpacing()) << "the message is longer than a line";
        Click(row);
        EXPECT_EQ(dialog->SelectedFile().toStdString(), path);
    }

    dialog->resize(1600, 420);
    QApplication::processEvents();
    const int whole = list->viewport()->width();
    ASSERT_GT(whole, 1400);
    // In the wide window the first column must get more than half of the room and the second more
    // than a fifth; at 1500 pixels that is over 750 and over 300.
    EXPECT_GT(list->columnWidth(0), whole / 2);
    EXPECT_GT(list->columnWidth(1), whole / 5);
    // A width the user gives the column is kept as the window changes.
    list->horizontalHeader()->resizeSection(0, whole / 4);
    dialog->resize(800, 420);
    QApplication::processEvents();
    // What is kept is the share and not the number of pixels: a column set to 390 of 1560 must
    // come to about 190 when the table shrinks to 760.
    EXPECT_NEAR(list->columnWidth(0), list->viewport()->width() / 4, 3);
}

// A path longer than its column shows on one line cut in the middle, so the
// file's own name stays readable (wrapped at its blanks, its last line was
// cut at the end and hid the name).
TEST_F(ResultListTest, ALongPathKeepsItsFileNameInSight)
{
    const std::string path = "/home/user/My Code \u4ee3\u7801/Zyvane_Example1/deeply/nested/package/folder/"
                             "PremiumCustomer.h";
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    auto dialog = std::make_unique<CGenerateCodeListDialog>(std::vector<std::string>{path},
                                                            std::vector<CGenerateCodeListDialog::Problem>{}, config, ui);
    dialog->setFont(font);
    dialog->show();
    list = dialog->findChild<QTableWidget*>("FileList");
    QApplication::processEvents();
    ASSERT_EQ(list->rowCount(), 1);
    // The path is drawn by a delegate, so the item's text stays whole and says nothing about what
    // is seen. That is why ShownPath is asked directly below.
    ASSERT_NE(list->itemDelegateForColumn(0), nullptr);
    const QFontMetrics metrics(list->font());
    const int room = list->columnWidth(0) - 8;
    // If the path fitted, it would not need shortening and the checks below would prove nothing.
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(path)), room) << "the path is longer than its cell";
    const QString shown = CGenerateCodeListDialog::ShownPath(QString::fromStdString(path), metrics, room);
    // With the cut in the middle, the file's name survives at the end and the root of the path at
    // the start.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("PremiumCustomer.h"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), room);
    // One line: the row is no taller than a line of its font and margins.
    EXPECT_LT(list->rowHeight(0), 2 * metrics.lineSpacing());
    // The tool tip carries the full path, since the cell shows only part of it.
    EXPECT_EQ(list->item(0, 0)->toolTip().toStdString(), path);
}

TEST_F(ResultListTest, AMissingEditorIsReportedAndTheDialogStays)
{
    config.m_strDefaultEditor = "/nonexistent/editor";
    // Lets the launch really happen, so that a failure can come back; while start is false the
    // services report success for any program.
    ui.start = true;
    auto dialog = Open({"/code/A.java"});
    Click(0);
    Press(*dialog, "EditButton");
    EXPECT_EQ(ui.Count(QStringLiteral("message:125")), 1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ResultListTest, ChangeEditorShowsTheChoiceAndTheNextEditUsesItCancelKeepsBoth)
{
    QTemporaryDir folder;
    // The blank and the apostrophe in the name would split or unbalance a command line that was
    // put together without quoting.
    const QString program = folder.filePath(QStringLiteral("my editor's"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The owner's execute right makes this file count as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto dialog = Open({"/code/A.java"});
    // Nothing is queued, so the picker is cancelled, and both the label and the configuration must
    // keep the old editor.
    Press(*dialog, "ChangeEditorButton");
    EXPECT_EQ(dialog->findChild<QLabel*>("EditorLabel")->text(), "/usr/bin/true");
    EXPECT_EQ(config.m_strDefaultEditor, "/usr/bin/true");

    ui.paths.push_back(program);
    Press(*dialog, "ChangeEditorButton");
    Click(0);
    Press(*dialog, "EditButton");
    // Blanks and quotes of the chosen path keep it one program.
    EXPECT_EQ(ui.log.filter(QStringLiteral("start:")), QStringList{QStringLiteral("start:") + program + " /code/A.java"});
    EXPECT_TRUE(ui.log.filter(QStringLiteral("text:")).isEmpty());

    // A folder picked as the editor is answered with one message of its own.
    ui.paths.push_back(folder.path());
    Press(*dialog, "ChangeEditorButton");
    EXPECT_EQ(ui.log.filter(QStringLiteral("text:")).size(), 1) << "a folder is no program";
}

TEST_F(ResultListTest, TheEditorGetsTheAbsolutePathAsItsOnlyArgumentWhateverItHolds)
{
    QTemporaryDir work;
    const QString record = work.filePath(QStringLiteral("argv.txt"));
    const QString script = work.filePath(QStringLiteral("editor.sh"));
    QFile scriptFile(script);
    ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
    // The script writes the number of its arguments and then each one on a line of its own. It
    // writes to a second file and renames that when done, so the record appears only once it is
    // complete. Only %1 is filled in by arg; the %s meant for printf stays as it is.
    scriptFile.write(QStringLiteral("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1.tmp'\n"
                                    "mv '%1.tmp' '%1'\n")
                         .arg(record)
                         .toUtf8());
    scriptFile.close();
    scriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    config.m_strDefaultEditor = script.toStdString();
    ui.start = true;

    // Each name but the first holds characters that a shell would act on: passed through one, the
    // blank would make two arguments and the touch commands would create a file named INJECTED.
    const char* names[] = {"Plain.java", "with space.java", "quote\"d 'both'.java", "$(touch INJECTED).java",
                           "semi;touch INJECTED;.java", "`touch INJECTED`.java"};
    for (const char* name : names) {
        const QString path = QDir(work.path()).filePath(QString::fromUtf8(name));
        // The record of the round before has to go, or the wait below would end at once and read
        // the old path.
        QFile::remove(record);
        ui.log.clear();
        auto dialog = Open({path.toStdString()});
        Click(0, true);
        // Click sends a single click as well as the double click, and together they must start the
        // editor just once.
        EXPECT_EQ(ui.log.filter(QStringLiteral("start:")).size(), 1) << name;
        // A detached start returns before the script has run, so the test waits up to ten seconds
        // for its record.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 10000);
        QFile out(record);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        // The leading 1 is the argument count: a path split at its blank would give 2 and a
        // further line.
        EXPECT_EQ(QString::fromUtf8(out.readAll()), QStringLiteral("1\n") + path + u'\n') << name;
        EXPECT_TRUE(path.startsWith(u'/'));
    }
    // A command run by a shell would leave the file in its working directory, so both the work
    // folder and the test's current directory are searched.
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("INJECTED"))));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("INJECTED"))));
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentScope
{
public:
    ~EnvironmentScope()
    {
        // A null value marks a variable that did not exist before; it is removed again and not set
        // to an empty string.
        for (const auto& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
    }
    void Set(const char* name, const char* value)
    {
        // Only the first Set of a name saves the old value; a second one would otherwise record
        // the test's own value and restore that.
        if (std::none_of(m_saved.begin(), m_saved.end(), [name](const auto& saved) { return saved.first == name; }))
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        // A null value removes the variable, which is how a case says that it is not set.
        value ? qputenv(name, value) : qunsetenv(name);
    }

private:
    std::vector<std::pair<QByteArray, QByteArray>> m_saved;
};

TEST_F(ResultListTest, ATerminalEditorStartsInATerminalAndOneThatCannotStartIsReported)
{
    struct Case
    {
        // The editor in the configuration, which goes before both variables; when it is empty,
        // VISUAL is tried before EDITOR.
        const char* setting;
        const char* visual;
        const char* editor;
        // Programs on the search path; %1 is its folder.
        QStringList installed;
        // The whole log expected, not only the program start, so an extra message beside it fails
        // the case too.
        QString started;
    };
    const QStringList withTerminal{"vim", "nano", "emacs", "x-terminal-emulator"};
    // The rows cover where the editor comes from and whether it needs a terminal. With an empty
    // setting, VISUAL "nano -w" wins over EDITOR gedit; emacs starts by itself, but with -nw it
    // goes into a terminal.
    const Case cases[] = {
        {"", nullptr, "vim", withTerminal, "start:x-terminal-emulator -e vim /code/A.java"},
        {"", "nano -w", "gedit", withTerminal, "start:x-terminal-emulator -e nano -w /code/A.java"},
        {"vim", nullptr, nullptr, withTerminal, "start:x-terminal-emulator -e vim /code/A.java"},
        {"'%1/vim' -R", nullptr, nullptr, withTerminal, "start:x-terminal-emulator -e %1/vim -R /code/A.java"},
        {"emacs -nw", nullptr, nullptr, withTerminal, "start:x-terminal-emulator -e emacs -nw /code/A.java"},
        {"emacs", nullptr, nullptr, withTerminal, "start:emacs /code/A.java"},
        {"gedit", nullptr, "vim", withTerminal, "start:gedit /code/A.java"},
        // Without a terminal the desktop's choice stands in for the session's
        // editor, never for one the user chose; without that either, the user
        // is told how to choose a program.
        {"", nullptr, "vim", {"vim", "xdg-open"}, "start:xdg-open /code/A.java"},
        {"", nullptr, "vim", {"vim"},
         "text:No program could be found to open the file \"/code/A.java\". Choose one with Change editor..."},
        {"vim", nullptr, nullptr, {"vim"}, "message:125"},
        // A terminal around a missing editor would only flash.
        {"", nullptr, "nvim", withTerminal, "message:125"},
        {"/nonexistent/vim", nullptr, nullptr, withTerminal, "message:125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " | " + (c.visual ? c.visual : "-") + " | " + (c.editor ? c.editor : "-"));
        QTemporaryDir bin;
        for (const QString& name : c.installed) {
            // These programs are never run, as start stays false; they only have to exist and be
            // executable for a search of the path to find them.
            QFile program(bin.filePath(name));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Created anew for each case and after the folder, so the old variables are back before
        // the folder they point to is deleted.
        EnvironmentScope environment;
        // The search path holds nothing but this folder, so editors and terminals installed on the
        // machine cannot change the outcome.
        environment.Set("PATH", bin.path().toUtf8().constData());
        environment.Set("VISUAL", c.visual);
        environment.Set("EDITOR", c.editor);
        config.m_strDefaultEditor = QString::fromUtf8(c.setting).replace("%1", bin.path()).toStdString();
        ui.log.clear();
        auto dialog = Open({"/code/A.java"});
        Click(0);
        Press(*dialog, "EditButton");
        // The folder is known only at run time, so %1 is filled in here just as it was in the
        // setting. The quotes around the program in the fourth row must be gone from the command
        // started.
        EXPECT_EQ(ui.log.join(u'\n').toStdString(), QString(c.started).replace("%1", bin.path()).toStdString());
    }
}

// ------------------------------------------------------------------- commands

class CodeGenerationCommandsTest : public testing::Test
{
protected:
    // The host is built on the services and the document on the host, so the members must stay
    // declared in the order env, host, doc.
    CodeGenerationCommandsTest() : host(env.services), doc(host)
    {
        TemplateList::LoadTemplateList(QStringLiteral(ZY_SHIPPED_TEMPLATES), host.codeLanguages);
        // The key is looked up by language name, since the models are given keys and not names. It
        // stays empty if no Java template was loaded.
        for (const CodeLanguageEntry& entry : host.codeLanguages)
            if (entry.m_strLanguage == "Java")
                javaKey = entry.m_strKey;
        model = new ZyvaneModel("Shop");
        model->SetLanguage(javaKey);
        model->SetCodePath(code.path().toStdWString().c_str());
        shop = model->CreatePackage("shop");
        order = shop->CreateClass("Order");
        payable = shop->CreateInterface("Payable");
        buy = shop->CreateUseCase("Buy");
        link = shop->CreateChildPackage("Linked");
        // Marks the package as a library link;
        // ClassGenerateCodeWritesOnlyTheSelectedClassOrInterface expects its class to be refused
        // with a message.
        link->SetLibraryLink(1);
        linkedClass = link->CreateClass("Remote");
        doc.m_pWorkspace->AddModel(model, false);

        library = doc.m_pFactory->ProducePackage("Tools", nullptr, nullptr, 1);
        library->SetLanguage(javaKey);
        library->SetCodePath(code.path().toStdWString().c_str());
        // The library holds a single class, so a run for it must list exactly one file.
        library->CreateChildPackage("util")->CreateClass("Clock");
        doc.m_pWorkspace->AddLibrary(library, false);

        // The Result List is closed at once; what it listed is kept.
        env.services.onDialog = [this](QDialog& dialog) {
            // The Result List is read and closed here; other dialogs go to the handler a test has
            // set, or are rejected as if the user had cancelled them.
            if (auto* list = dynamic_cast<CGenerateCodeListDialog*>(&dialog)) {
                auto* table = list->findChild<QTableWidget*>("FileList");
                // Emptied whenever a Result List opens, so files of an earlier run are never
                // counted and an empty list can be told from one that was not shown.
                listed.clear();
                for (int row = 0; row < table->rowCount(); ++row)
                    listed.append(QDir(code.path()).relativeFilePath(table->item(row, 0)->text()));
                return int(QDialog::Rejected);
            }
            return onOtherDialog ? onOtherDialog(dialog) : int(QDialog::Rejected);
        };
    }

    void SelectModel() { Select(model, nullptr, model->GetDefaultPkg()); }
    void Select(ZyvaneModel* m, ZyPackage* l, ZyPackage* p)
    {
        host.tree.Select(m, l, p);
        // The result is not used: the call lets the document take over what is now selected in the
        // tree.
        doc.GetSelectedPackage();
    }
    // The tree's item of an element, selected.
    void SelectElement(ZyRoot* element)
    {
        // The tree keeps a plain pointer, so the item lives in the fixture. Replacing it frees the
        // old one, and the tree has to be given the new pointer at once.
        item = std::make_unique<ModelTreeItem>(TreeNodeElement, element);
        host.tree.item = item.get();
    }
    QStringList Dialogs() const { return env.services.log.filter(QStringLiteral("dialog:")); }

    // The members from here to the document are built in this order and destroyed in reverse, so
    // the document goes before the host and services it uses.
    DesignerTestEnvironment env;
    FakeWorkspaceHost host;
    CZyWorkspaceDoc doc;
    QTemporaryDir code;
    std::string javaKey;
    ZyvaneModel* model = nullptr;
    ZyPackage* shop = nullptr;
    ZyClass* order = nullptr;
    ZyInterface* payable = nullptr;
    ZyUseCase* buy = nullptr;
    ZyPackage* link = nullptr;
    ZyClass* linkedClass = nullptr;
    ZyPackage* library = nullptr;
    std::unique_ptr<ModelTreeItem> item;
    QStringList listed;
    // May be left empty; its result is what the code that opened the dialog gets back.
    std::function<int(QDialog&)> onOtherDialog;
};

TEST_F(CodeGenerationCommandsTest, GenerateCodeWritesTheModelOrTheLibraryAndListsTheFiles)
{
    // Fails early if the shipped templates gave no Java entry, since without the key no run below
    // could find a template.
    ASSERT_FALSE(javaKey.empty());
    SelectModel();
    EXPECT_TRUE(doc.ExecuteCommand(ID_CODE_GENERATE));
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("dialog:CGenerateCodeListDialog")});
    EXPECT_TRUE(listed.contains(QStringLiteral("Shop/shop/Order.java"))) << listed.join(u' ').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Shop/shop/Payable.java")));
    EXPECT_TRUE(QFileInfo::exists(code.filePath(QStringLiteral("Shop/shop/Order.java"))));

    Select(nullptr, library, library);
    EXPECT_TRUE(doc.ExecuteCommand(ID_CODE_GENERATE));
    EXPECT_EQ(listed.size(), 1);
    // Only the end of the path is compared, so the folders above the package are left open.
    EXPECT_TRUE(listed.value(0).endsWith(QStringLiteral("util/Clock.java"))) << listed.join(u' ').toStdString();
}

TEST_F(CodeGenerationCommandsTest, AnEmptyModelListsNothingAndAFileNotWrittenIsReportedAndListedWithItsReason)
{
    ZyvaneModel* empty = doc.m_pWorkspace->CreateModel("Empty", "");
    ASSERT_TRUE(empty);
    empty->SetLanguage(javaKey);
    empty->SetCodePath(code.path().toStdWString().c_str());
    Select(empty, nullptr, empty->GetDefaultPkg());
    // A marker that only an opened Result List clears: finding the list empty afterwards proves
    // that it was shown and had no rows.
    listed = QStringList{QStringLiteral("not shown")};
    doc.ExecuteCommand(ID_CODE_GENERATE);
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("dialog:CGenerateCodeListDialog")});
    EXPECT_EQ(listed, QStringList{});

    // A class whose name would lead out of the code folder stays in it,
    // under a name Java takes; a class whose file has a folder in its place
    // is not written.
    shop->CreateClass("../../Escape");
    shop->CreateClass("Blocked");
    // A folder with the very name of the file to be written makes the writing fail, without
    // depending on access rights.
    ASSERT_TRUE(QDir().mkpath(code.filePath(QStringLiteral("Shop/shop/Blocked.java"))));
    env.services.log.clear();
    SelectModel();
    doc.ExecuteCommand(ID_CODE_GENERATE);
    // The user is told first that something was not written, and then sees the list.
    EXPECT_EQ(env.services.log, (QStringList{QStringLiteral("message:51918"), QStringLiteral("dialog:CGenerateCodeListDialog")}));
    EXPECT_TRUE(listed.contains(QStringLiteral("Shop/shop/Order.java")));
    // Each of the six characters in "../../" becomes an underscore, which keeps the name in one
    // piece and the file in its package's folder.
    EXPECT_TRUE(listed.contains(QStringLiteral("Shop/shop/______Escape.java"))) << listed.join(u' ').toStdString();
    // The file that could not be written still has a row, so the user learns which one it was.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const QString& file) { return file.contains("Blocked"); }))
        << listed.join(u' ').toStdString();
    // Taken as a path from Shop/shop, the class name would lead to Escape.java in the code folder
    // itself; that place and two others near it must stay empty.
    for (const char* written : {"Escape.java", "Shop/Escape.java", "../Escape.java"})
        EXPECT_FALSE(QFileInfo::exists(QDir(code.path()).filePath(QString::fromUtf8(written)))) << written;
}

TEST_F(CodeGenerationCommandsTest, ClassGenerateCodeWritesOnlyTheSelectedClassOrInterface)
{
    // An element with the complete log and the files its command must produce; two empty lists
    // mean that nothing at all happened.
    struct Case
    {
        ZyRoot* element;
        QStringList log;
        QStringList files;
    };
    const Case cases[] = {
        {order, {"dialog:CGenerateCodeListDialog"}, {"Shop/shop/Order.java"}},
        {payable, {"dialog:CGenerateCodeListDialog"}, {"Shop/shop/Payable.java"}},
        // Neither class nor interface: not even the folder sheet.
        {buy, {}, {}},
        {linkedClass, {"message:51559"}, {}},
    };
    for (const Case& c : cases) {
        env.services.log.clear();
        listed.clear();
        SelectElement(c.element);
        // The command counts as handled even for a use case, for which nothing is generated or
        // said.
        EXPECT_TRUE(doc.ExecuteCommand(ID_TREE_GENERATE_CODE));
        EXPECT_EQ(env.services.log, c.log) << c.element->GetName();
        EXPECT_EQ(listed, c.files) << c.element->GetName();
    }
    // A package item is no element.
    env.services.log.clear();
    // The item is of the package kind, so the command must leave it alone although the package
    // itself contains classes.
    item = std::make_unique<ModelTreeItem>(TreeNodePackage, shop);
    host.tree.item = item.get();
    doc.ExecuteCommand(ID_TREE_GENERATE_CODE);
    EXPECT_TRUE(env.services.log.isEmpty());
}

TEST_F(CodeGenerationCommandsTest, AMissingUnreadableOrUnsuitableTemplateIsReported)
{
    SelectModel();
    // Only the letter case differs.
    model->SetLanguage(QString::fromStdString(javaKey).toLower().toStdString());
    // The key now differs from the loaded one only in case and must not match it, so the template
    // counts as missing.
    doc.ExecuteCommand(ID_CODE_GENERATE);
    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("text:") +
                                               StringTable::Text(StringTable::kNoLanguageTemplate) + u'\n'));

    QTemporaryDir templates;
    const QString broken = templates.filePath(QStringLiteral("broken.fgc"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a template");
    file.close();
    CodeLanguageEntry entry;
    entry.m_strKey = "Broken";
    entry.m_strPath = broken.toStdString();
    // This entry can be found by its key, but its file cannot be read as a template; that
    // separates an unreadable template from the missing one above.
    host.codeLanguages.push_back(entry);
    model->SetLanguage("Broken");
    env.services.log.clear();
    SelectElement(order);
    doc.ExecuteCommand(ID_TREE_GENERATE_CODE);
    ASSERT_EQ(env.services.log.size(), 1);
    EXPECT_TRUE(env.services.log[0].startsWith(QStringLiteral("text:")));
    // The message names the template file, so the user can tell which one to look at.
    EXPECT_TRUE(env.services.log[0].contains(broken));
    // Neither failed run may leave even an empty package folder behind.
    EXPECT_EQ(QDir(code.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

    // A template for whole models only has nothing for a class: that is said,
    // and the Result List shows the nothing that was written.
    auto* root = new ZyFgcElementNode();
    root->SetType(101);
    ZyFgcTree modelsOnly(root);
    const QString modelsOnlyPath = templates.filePath(QStringLiteral("models-only.fgc"));
    ASSERT_EQ(modelsOnly.SaveAs(modelsOnlyPath.toStdWString().c_str()), 1);
    // The model keeps its language key, and only the file behind the key changes, so the next run
    // reads the new template.
    host.codeLanguages.back().m_strPath = modelsOnlyPath.toStdString();
    env.services.log.clear();
    listed = QStringList{QStringLiteral("not shown")};
    doc.ExecuteCommand(ID_TREE_GENERATE_CODE);
    // Finding nothing to generate does not stop the command: after the message it still opens the
    // Result List.
    EXPECT_EQ(env.services.log,
              (QStringList{QStringLiteral("text:") + StringTable::Text(StringTable::kNothingToGenerate).arg(modelsOnlyPath),
                           QStringLiteral("dialog:CGenerateCodeListDialog")}));
    EXPECT_EQ(listed, QStringList{});
}

TEST_F(CodeGenerationCommandsTest, AnUnwritableFolderBringsTheSheetUntilItIsWritableOrCancelled)
{
    // The folder lies inside the code folder, so the check further down would notice if the
    // command created it on its own.
    const QString missing = code.filePath(QStringLiteral("gone"));
    model->SetCodePath(missing.toStdWString().c_str());
    SelectModel();
    // Cancelled: nothing generated, nothing said.
    doc.ExecuteCommand(ID_CODE_GENERATE);
    // No handler is set yet, so the sheet is rejected at once; the one line in the log shows that
    // no message or Result List follows.
    EXPECT_EQ(env.services.log, QStringList{QStringLiteral("dialog:CGenerateCodeSettingsPropertySheet")});
    EXPECT_EQ(QDir(code.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

    // OK on the missing folder is refused; a folder chosen then is stored
    // and generated into.
    QTemporaryDir chosen;
    onOtherDialog = [&](QDialog& dialog) {
        auto* sheet = dynamic_cast<CGenerateCodeSettingsPropertySheet*>(&dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->findChild<QPushButton*>("OkButton")->click();
        // OK on the missing folder must leave the sheet open, or the presses after it would have
        // nothing to work on.
        EXPECT_NE(sheet->result(), QDialog::Accepted);
        // Queued only now, just before Browse takes it, so the first OK is still judged on the
        // missing folder.
        env.services.paths.push_back(chosen.path());
        sheet->findChild<QPushButton*>("Browse")->click();
        sheet->findChild<QPushButton*>("OkButton")->click();
        return sheet->result();
    };
    env.services.log.clear();
    SelectElement(order);
    doc.ExecuteCommand(ID_TREE_GENERATE_CODE);
    // The order tells the story: the sheet opens, the missing folder is refused, another is
    // picked, and the same command goes on to generate without being called again.
    EXPECT_EQ(env.services.log,
              (QStringList{QStringLiteral("dialog:CGenerateCodeSettingsPropertySheet"), NoAuthorityText(missing),
                           QStringLiteral("folder:51557"), QStringLiteral("dialog:CGenerateCodeListDialog")}));
    EXPECT_EQ(QString::fromStdWString(model->GetCodePath()), chosen.path());
    // Looked for on disk, because the fixture turns listed paths into ones relative to its own
    // code folder, and this file is elsewhere.
    EXPECT_TRUE(QFileInfo::exists(QDir(chosen.path()).filePath(QStringLiteral("Shop/shop/Order.java"))));
}

TEST_F(CodeGenerationCommandsTest, SettingsAndLanguageCommandsOpenTheirWindowsForTheCurrentDocument)
{
    QString shownFor;
    // Notes what each window shows about its document. The folder sheet is left without a press
    // and so comes back as rejected, while the language dialog is confirmed with OK.
    onOtherDialog = [&](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<CGenerateCodeSettingsPropertySheet*>(&dialog))
            shownFor = sheet->findChild<QLineEdit*>("DirectoryEdit")->text();
        if (dynamic_cast<CChangeCurrentLanguageDialog*>(&dialog)) {
            shownFor = dialog.findChild<QLineEdit*>("ObjectNameEdit")->text();
            dialog.findChild<QPushButton*>("OkButton")->click();
        }
        return dialog.result();
    };
    // This folder need not exist, because the settings command only shows it and nothing is
    // generated.
    library->SetCodePath(L"/library/code");
    Select(nullptr, library, library);
    doc.ExecuteCommand(ID_CODE_GENERATE_SETTINGS);
    EXPECT_EQ(shownFor, "/library/code");
    doc.ExecuteCommand(ID_CODE_CHANGE_LANGUAGE);
    EXPECT_EQ(shownFor, "Tools");
    // OK without picking another language hands the library's own key to the host.
    EXPECT_EQ(host.languages.back(), javaKey);
    SelectModel();
    doc.ExecuteCommand(ID_CODE_GENERATE_SETTINGS);
    // After the model is selected, the same command shows the model's folder, so the windows
    // follow the selection and not the document they were last opened for.
    EXPECT_EQ(shownFor, code.path());
    doc.ExecuteCommand(ID_CODE_CHANGE_LANGUAGE);
    EXPECT_EQ(shownFor, "Shop");
    doc.ExecuteCommand(ID_CODE_EDIT_LANGUAGE);
    // The handler does nothing for this window, so the log alone shows that it was opened.
    EXPECT_EQ(Dialogs().last(), "dialog:CEditLanguagePropertySheet");
    // Checked with the model still selected, as the commands work on the selected document.
    for (int id : {ID_TREE_GENERATE_CODE, ID_CODE_GENERATE, ID_CODE_GENERATE_SETTINGS, ID_CODE_CHANGE_LANGUAGE,
                   ID_CODE_EDIT_LANGUAGE})
        EXPECT_TRUE(doc.IsDocumentCommandEnabled(id)) << id;
}

} // namespace
