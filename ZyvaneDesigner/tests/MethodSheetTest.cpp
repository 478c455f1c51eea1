// The operation sheet: its code language from the owner's document, its
// caption and tabs by operation kind, read-only in a linked library, OK,
// Apply and Cancel on the body; the implementation page's frame lines for
// each language and kind; the member grid's Properties command that opens
// the sheet.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CInterfaceOperationGridPage.h"
#include "CMethodImplementPropertyPage.h"
#include "CMethodPropertySheet.h"
#include "CParameterGridPage.h"
#include "CSynEditCtrl.h"
#include "CZyComboGridCtrl.h"
#include "CodeLanguageEntry.h"
#include "PropertySheetContext.h"
#include "ScriptedUiServices.h"
#include "TypedText.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyvaneModel.h"

namespace {

// Builds a template whose key joins the four fields with hyphens: "Std" and "C++" give
// "Std-C++-Zyvane-1.0", the form the language test sets on the model.
CodeLanguageEntry MethodSheetTemplate(const char* name, const char* language)
{
    CodeLanguageEntry entry;
    entry.m_strName = name;
    entry.m_strLanguage = language;
    entry.m_strAuthor = "Zyvane";
    entry.m_strVersion = "1.0";
    // The result is dropped on purpose: UseTemplate later reads m_strKey directly, so the key has
    // to be filled in before the entry is copied into the list.
    entry.GetKey();
    return entry;
}

// Holds a small model with one class and the context that sheets and pages are opened with. Tests
// open sheets as locals, so a sheet is gone before the model and the templates it works on are
// destroyed.
class MethodSheetTest : public testing::Test
{
protected:
    MethodSheetTest() : model("Shop")
    {
        package = model.CreatePackage("P");
        foo = package->CreateClass("Foo");
        // The order matters because UseTemplate picks by position: 0 is C++ and 4 is Python. The
        // last entry repeats the first one's key, so the lookup also has to cope with a duplicate.
        templates = {MethodSheetTemplate("Std", "C++"),     MethodSheetTemplate("Net", "CSharp"),
                     MethodSheetTemplate("Net2", "C#"),     MethodSheetTemplate("J", "Java"),
                     MethodSheetTemplate("Py", "Python"),   MethodSheetTemplate("Web", "PHP5"),
                     MethodSheetTemplate("New", "Rust"),   MethodSheetTemplate("Std", "C++")};
        // The context keeps plain addresses of fixture members, so it must not be used after the
        // fixture is gone.
        context.services = &services;
        context.languages = &templates;
    }

    // Builds an operation with its parameters in the given order and hands it to the owner once it
    // is complete. The returned pointer is for looking at the operation; the tests do not delete
    // it.
    ZyMethod* AddMethod(ZyClassifier* owner, const char* name, const char* returnType,
                        const std::vector<std::pair<const char*, const char*>>& paras = {})
    {
        auto* method = new ZyMethod(std::string(name), std::string(returnType));
        for (const auto& [paraName, paraType] : paras) {
            auto* para = new ZyPara(std::string(paraName));
            para->SetType(paraType);
            // Positions count from 1, so size plus one appends: the first parameter goes in at 1,
            // the second at 2.
            method->InsertPara(static_cast<int>(method->m_vecParas.size()) + 1, para);
        }
        owner->AddMethod(method);
        return method;
    }

    // Opens a sheet without running it modally, so a test can drive it and read it step by step.
    // The default kind of -1 skips SetMethodKind and leaves the sheet with the kind it starts
    // with.
    std::unique_ptr<CMethodPropertySheet> OpenSheet(ZyClassifier* owner, ZyMethod* method, int kind = -1)
    {
        auto sheet = std::make_unique<CMethodPropertySheet>(owner, method, 51468, QRect(), context);
        // The kind is given before InitDialog, so the pages and the caption are set up with the
        // kind already known.
        if (kind >= 0)
            sheet->SetMethodKind(kind);
        sheet->InitDialog();
        sheet->show();
        return sheet;
    }

    // Call it before OpenSheet so that the sheet finds the language when it is built. The index is
    // not checked against the list.
    void UseTemplate(int index) { model.SetLanguage(templates[static_cast<size_t>(index)].m_strKey); }

    // Declared first and therefore destroyed last, after the context, the services and the
    // templates. package and foo point into it.
    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyClass* foo = nullptr;
    std::vector<CodeLanguageEntry> templates;
    ScriptedUiServices services;
    PropertySheetContext context;
};

// The key is set on the model while the lookup is given the class, so the language has to be found
// by way of the class's document. Keys must match exactly.
TEST_F(MethodSheetTest, LanguageComesFromTheTemplateThatTheDocumentsKeyNames)
{
    struct Case
    {
        const char* key;
        int language;
    };
    // "CSharp" and "C#" are two spellings of one language and both give 9. The last four keys fail
    // for different reasons, yet all end at the same fallback, 35.
    const Case cases[] = {
        {"Std-C++-Zyvane-1.0", 8},     {"Net-CSharp-Zyvane-1.0", 9}, {"Net2-C#-Zyvane-1.0", 9},
        {"J-Java-Zyvane-1.0", 16},     {"Py-Python-Zyvane-1.0", 27}, {"Web-PHP5-Zyvane-1.0", 24},
        // A template that is gone, a language the editor lacks, a key that
        // differs only in case.
        {"Gone-C++-Zyvane-1.0", 35},   {"New-Rust-Zyvane-1.0", 35}, {"std-C++-Zyvane-1.0", 35},
        {"", 35},
    };
    for (const Case& c : cases) {
        model.SetLanguage(c.key);
        EXPECT_EQ(CMethodPropertySheet::DetermineLanguage(foo, &templates), c.language) << c.key;
    }
    // A key that would give 27 with the templates at hand, so the 35 below can come only from the
    // missing list. A missing owner gives 0, not the fallback.
    model.SetLanguage("Py-Python-Zyvane-1.0");
    EXPECT_EQ(CMethodPropertySheet::DetermineLanguage(foo, nullptr), 35);
    EXPECT_EQ(CMethodPropertySheet::DetermineLanguage(nullptr, &templates), 0);

    // Outside a model the library's own language counts.
    ZyPackage library(1);
    library.SetName("Lib");
    library.SetLanguage("J-Java-Zyvane-1.0");
    ZyClass* held = library.CreateClass("Held");
    EXPECT_EQ(CMethodPropertySheet::DetermineLanguage(held, &templates), 16);

    // The sheet hands its language to the editor.
    UseTemplate(4);
    ZyMethod* run = AddMethod(foo, "Run", "void");
    auto sheet = OpenSheet(foo, run);
    EXPECT_EQ(sheet->LanguageIndex(), 27);
    EXPECT_EQ(sheet->ImplementPage()->Editor()->GetLanguage(), 27);
}

// Opens a fresh sheet on the same operation for each kind and compares the caption, the tabs and
// the kind that each page was told.
TEST_F(MethodSheetTest, KindLabelsTheSheetAndTellsThePages)
{
    struct Case
    {
        int kind;
        QString caption;
        QStringList tabs;
        int parameterKind;
        int implementKind;
    };
    const QStringList both{QStringLiteral("Parameter"), QStringLiteral("Implementation")};
    // -1 must look the same as 0. The pages hear of 2 and 3 alone: kinds 1 and 7 change the
    // caption but reach both pages as 0, and 3 reaches the implementation page while the parameter
    // page stays at 0. That page still exists for a typedef, although it has no tab.
    const Case cases[] = {
        {-1, QStringLiteral("Method Properties -- Run"), both, 0, 0},
        {0, QStringLiteral("Method Properties -- Run"), both, 0, 0},
        {1, QStringLiteral("Functions Properties -- Run"), both, 0, 0},
        {2, QStringLiteral("Macro Properties -- Run"), both, 2, 2},
        {3, QStringLiteral("Typedef Properties -- Run"), {QStringLiteral("Implementation")}, 0, 3},
        {7, QStringLiteral("Properties -- Run"), both, 0, 0},
    };
    ZyMethod* run = AddMethod(foo, "Run", "void");
    for (const Case& c : cases) {
        auto sheet = OpenSheet(foo, run, c.kind);
        EXPECT_EQ(sheet->windowTitle(), c.caption) << c.kind;
        QStringList tabs;
        for (int tab = 0; tab < sheet->Tabs()->count(); ++tab)
            tabs << sheet->Tabs()->tabText(tab);
        EXPECT_EQ(tabs, c.tabs) << c.kind;
        EXPECT_EQ(sheet->ParametersPage()->SubKind(), c.parameterKind) << c.kind;
        EXPECT_EQ(sheet->ImplementPage()->MethodKind(), c.implementKind) << c.kind;
        // A typedef opens on its body; the rest on the parameters.
        EXPECT_EQ(sheet->Tabs()->currentWidget(),
                  c.kind == 3 ? static_cast<QWidget*>(sheet->ImplementPage()) : sheet->ParametersPage());
        EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("OK"))->isVisible());
        // The sheet may grow, never shrink below its natural size.
        sheet->resize(10, 10);
        // Qt holds a resize to the minimum size. The next check shows that this minimum is itself
        // above 10, so a sheet without a minimum would not pass.
        EXPECT_GE(sheet->width(), sheet->minimumWidth());
        EXPECT_GT(sheet->minimumWidth(), 10);
    }
}

TEST_F(MethodSheetTest, LinkedLibraryOperationOffersOnlyCancel)
{
    ZyPackage* linked = model.CreatePackage("L");
    // The link is set on the package, not on the class or the operation, so the sheet has to find
    // it through the owner.
    linked->SetLibraryLink(1);
    ZyClass* held = linked->CreateClass("Held");
    ZyMethod* run = AddMethod(held, "Run", "void");
    run->SetContent("old");
    auto sheet = OpenSheet(held, run, 0);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Method Properties -- Run (Read only) "));
    EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("OK"))->isVisible());
    EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isVisible());
    // A child of a hidden window also counts as not visible, so this check gives the two above
    // their meaning: the sheet is shown and just those two buttons are hidden.
    EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->isVisible());
    QTest::keyClicks(sheet->ImplementPage()->Editor(), QStringLiteral("x"));
    // With the buttons hidden, the handlers are called directly. Even then neither may write to
    // the operation, whatever the typed key did in the editor.
    sheet->OnOK();
    sheet->OnApplyNow();
    EXPECT_EQ(run->GetContent(), "old");
}

TEST_F(MethodSheetTest, OkStoresExactlyTheBodyApplyKeepsTheSheetOpenCancelStoresNothing)
{
    ZyMethod* run = AddMethod(foo, "Run", "int", {{"a", "int"}});
    run->SetContent("return 0;\n");
    // Building the operation may have marked the model as changed. Clearing the flag here makes
    // the later checks speak for the sheet alone.
    model.SetModifyFlag(false);
    {
        auto sheet = OpenSheet(foo, run, 0);
        CSynEditCtrl* editor = sheet->ImplementPage()->Editor();
        EXPECT_EQ(editor->GetText(), "return 0;\n");
        auto* apply = sheet->findChild<QPushButton*>(QStringLiteral("Apply"));
        EXPECT_FALSE(apply->isEnabled());
        // The body ends in a newline, so text typed at the end starts a new line: "return 0;\n"
        // followed by "a++;" is stored as "return 0;\na++;".
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral("// x"));
        EXPECT_TRUE(sheet->ImplementPage()->IsModified());
        EXPECT_TRUE(apply->isEnabled());
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_EQ(sheet->result(), QDialog::Rejected);
    }
    EXPECT_EQ(run->GetContent(), "return 0;\n");
    EXPECT_FALSE(model.GetModifyFlag());

    {
        auto sheet = OpenSheet(foo, run, 0);
        CSynEditCtrl* editor = sheet->ImplementPage()->Editor();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral("a++;"));
        auto* apply = sheet->findChild<QPushButton*>(QStringLiteral("Apply"));
        apply->click();
        EXPECT_EQ(run->GetContent(), "return 0;\na++;");
        EXPECT_FALSE(apply->isEnabled());
        // Apply stores the body and disables its button, but the page goes on reporting itself as
        // modified. Do not take IsModified to mean that something is still unsaved.
        EXPECT_TRUE(sheet->ImplementPage()->IsModified());
        EXPECT_TRUE(model.GetModifyFlag());
        // The tab must reach the body as a tab character, not as spaces or as a move of the focus
        // to the next control.
        QTest::keyClicks(editor, QStringLiteral("\tb"));
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
    }
    // Only the body: the frame lines never reach the operation.
    EXPECT_EQ(run->GetContent(), "return 0;\na++;\tb");
    // OK runs with the parameter page untouched, and the parameter list must come through
    // unchanged.
    ASSERT_EQ(run->m_vecParas.size(), 1u);
    EXPECT_EQ(run->m_vecParas[0]->GetName(), "a");
}

// Esc is the editor's, as every key typed into it: pressed in the body
// (after Ctrl+F, which a user tries for Find), it leaves the sheet open
// with the seven lines typed, and OK stores them. Cancel still closes the
// sheet and stores nothing.
TEST_F(MethodSheetTest, EscInTheBodyEditorKeepsTheSheetOpenWithTheTypedBody)
{
    UseTemplate(0);
    ZyMethod* run = AddMethod(foo, "Total", "int", {{"count", "int"}});
    const QStringList lines = {QStringLiteral("int total = 0;"), QStringLiteral("for (int i = 0; i < count; ++i)"),
                               QStringLiteral("{"), QStringLiteral("total += i;"), QStringLiteral("}"),
                               QStringLiteral("// Käse 文档"), QStringLiteral("return total;")};
    // The OK round stores the lines, and the body is emptied at the end of the round, so the
    // Cancel round starts from nothing and must leave nothing.
    for (const bool ok : {true, false}) {
        auto sheet = OpenSheet(foo, run, 0);
        // A sheet of kind 0 opens on its parameters, so the body page has to be brought forward
        // before its editor can take the focus.
        sheet->Tabs()->setCurrentWidget(sheet->ImplementPage());
        CSynEditCtrl* editor = sheet->ImplementPage()->Editor();
        editor->setFocus();
        // Return is pressed between lines and not after the last: seven lines give six breaks, the
        // same as the join below. The exact comparison also means that the editor may not add
        // indentation after the brace.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor, Qt::Key_Return);
            typedtext::Type(editor, lines[i]);
        }
        QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Escape);
        // QDialog takes Esc as a reject, so an Esc that the editor passed on would have closed the
        // sheet here.
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(QString::fromStdString(editor->GetText()), lines.join(u'\n'));
        sheet->findChild<QPushButton*>(ok ? QStringLiteral("OK") : QStringLiteral("Cancel"))->click();
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(sheet->result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(QString::fromStdString(run->GetContent()), ok ? lines.join(u'\n') : QString());
        run->SetContent("");
    }
}

// Wires the two pages together by hand instead of opening a sheet. The language is then a plain
// index, which also reaches 23 and 30, for which the fixture has no template.
TEST_F(MethodSheetTest, FrameLinesFollowLanguageAndKind)
{
    struct Case
    {
        int language;
        int kind;
        const char* name;
        const char* returnType;
        std::vector<std::pair<const char*, const char*>> paras;
        QString signature;
        QString opening;
        QString closing;
    };
    const QString open = QStringLiteral("{");
    const QString close = QStringLiteral("}");
    // Parameters are joined by a comma without a space. Language 27 puts "self " first, so x and y
    // give "(self ,x,y)"; 24 puts $ before each name; 23 leaves the parameters out. A macro
    // without parameters loses its parentheses too, and a typedef carries its name in the closing
    // line. Languages 23 and 27 keep their usual form for the special kinds shown.
    const Case cases[] = {
        {8, 0, "Sum", "int", {{"a", "int"}, {"b", "const T&"}}, QStringLiteral("int Sum(int a,const T& b)"), open,
         close},
        {8, 1, "Sum", "int", {}, QStringLiteral("int Sum()"), open, close},
        {35, 0, "Go", "void", {{"x", "int"}}, QStringLiteral("void Go(int x)"), open, close},
        // C# and Java are C-family: the C form.
        {9, 0, "Go", "bool", {{"x", "int"}}, QStringLiteral("bool Go(int x)"), open, close},
        {16, 0, "Go", "void", {}, QStringLiteral("void Go()"), open, close},
        {27, 0, "Run", "void", {}, QStringLiteral("def Run(self ):"), QString(), QString()},
        {27, 0, "Run", "void", {{"x", ""}, {"y", ""}}, QStringLiteral("def Run(self ,x,y):"), QString(), QString()},
        {30, 0, "Go", "void", {{"x", ""}, {"y", ""}}, QStringLiteral("def Go(x,y)"), QString(),
         QStringLiteral("end")},
        {24, 0, "F", "void", {{"a", ""}, {"b", ""}}, QStringLiteral("function F($a,$b)"), open, close},
        {23, 0, "F", "void", {{"a", ""}}, QStringLiteral("sub F"), open, close},
        {23, 2, "F", "", {{"a", ""}}, QStringLiteral("sub F"), open, close},
        {8, 2, "MAX", "", {{"a", ""}, {"b", ""}}, QStringLiteral("#define MAX(a,b) \\"), QString(), QString()},
        {8, 2, "MAX", "", {}, QStringLiteral("#define MAX \\"), QString(), QString()},
        {8, 3, "Handle", "", {}, QStringLiteral("typedef"), QString(), QStringLiteral("Handle;")},
        {27, 3, "Handle", "", {}, QStringLiteral("def Handle(self ):"), QString(), QString()},
    };
    for (const Case& c : cases) {
        ZyMethod* method = AddMethod(foo, c.name, c.returnType, c.paras);
        auto parameters = std::make_unique<CParameterGridPage>(method, context);
        auto page = std::make_unique<CMethodImplementPropertyPage>(method, context);
        // The page asks for the parameter rows through this callback, which refers to the local
        // pointer. parameters is declared before page and so outlives it.
        page->SetParametersSource([&parameters]() { return parameters->RowParas(); });
        page->SetLanguageIndex(c.language);
        parameters->OnInitPage();
        page->OnInitPage();
        // Follows what a sheet tells its pages: kinds 0 and 1 are not sent, so they share the
        // default form.
        if (c.kind == 2 || c.kind == 3)
            page->OnSetMethodKind(c.kind);
        // Activation comes last, once the language, the rows and the kind are in place, because
        // the frame lines are brought up to date here.
        page->OnSetActive();
        const QString what = QStringLiteral("%1/%2/%3").arg(c.language).arg(c.kind).arg(QLatin1String(c.name));
        EXPECT_EQ(page->SignatureText(), c.signature) << what.toStdString();
        EXPECT_EQ(page->OpeningText(), c.opening) << what.toStdString();
        EXPECT_EQ(page->ClosingText(), c.closing) << what.toStdString();
        parameters->OnPageCancel();
        // Operations are numbered from 1. foo holds just this case's operation, so the count is 1
        // and the next case starts with an empty class again.
        foo->DelMethod(foo->GetMethodCount());
    }
}

TEST_F(MethodSheetTest, ParameterAddedOnTheFirstPageShowsWhenTheBodyPageIsActivatedAgain)
{
    UseTemplate(0);
    ZyMethod* sum = AddMethod(foo, "Sum", "int", {{"a", "int"}});
    auto sheet = OpenSheet(foo, sum, 0);
    // The parameter tab is still in front, so the signature is already right before the body page
    // has been brought forward.
    EXPECT_EQ(sheet->ImplementPage()->SignatureText(), QStringLiteral("int Sum(int a)"));
    CParameterGridPage* parameters = sheet->ParametersPage();
    // Puts the focus on the first row, so that the Add command has a row to work from.
    parameters->OnGridCellClick(1, 1);
    parameters->Grid()->SetFocusCell(1, 1);
    parameters->Command("AddAction")->trigger();
    ASSERT_EQ(parameters->ShownParas().size(), 2u);
    const QString added = QString::fromStdString(parameters->ShownParas()[1]->GetName());
    sheet->Tabs()->setCurrentWidget(sheet->ImplementPage());
    // The type and name of a new row are the page's choice, so they are read back from the row
    // instead of being written into the test.
    const QString type = QString::fromStdString(parameters->ShownParas()[1]->GetType());
    EXPECT_EQ(sheet->ImplementPage()->SignatureText(), QStringLiteral("int Sum(int a,") + type + u' ' + added + u')');
    // Cancel frees the new parameter and leaves the operation as it was.
    sheet->OnCancel();
    EXPECT_EQ(sum->m_vecParas.size(), 1u);
}

// Runs the Properties command from three kinds of grid. The operation grids must open the sheet;
// the attribute grid must keep the command disabled and open nothing.
TEST_F(MethodSheetTest, MemberGridPropertiesOpensTheSheetOfTheFocusedOperation)
{
    ZyInterface* shape = package->CreateInterface("Shape");
    const auto classOperations = [&] { return new CClassOperationGridPage(foo, context); };
    struct Case
    {
        const char* kind;
        std::function<CAttributeSettingPropertyPage*()> make;
        int subKind;
        bool enabled;
        QString caption;
    };
    // The class grid passes its kind on, so 2 gives the macro caption. The interface grid is given
    // 2 as well and must still open a plain method sheet.
    const Case cases[] = {
        {"class operations", classOperations, 0, true, QStringLiteral("Method Properties -- Run")},
        {"class operations", classOperations, 2, true, QStringLiteral("Macro Properties -- Run")},
        {"interface operations", [&] { return new CInterfaceOperationGridPage(shape, context); }, 2, true,
         QStringLiteral("Method Properties -- Run")},
        {"attributes", [&] { return new CAttributeGridPage(foo, context); }, 0, false, QString()},
    };
    AddMethod(foo, "Run", "void");
    AddMethod(shape, "Run", "void");
    foo->AddAttribute(new ZyAttribute(std::string("m_a")));
    for (const Case& c : cases) {
        services.log.clear();
        // The page is made here, after the operations and the attribute were added, so each grid
        // has a first row to focus. With no row focused yet, the command has to be disabled.
        CAttributeSettingPropertyPage* page = c.make();
        page->resize(600, 300);
        page->move(100, 120);
        page->show();
        page->OnInitPage();
        page->OnPageSetKind(c.subKind);
        EXPECT_FALSE(page->Command("PropertiesAction")->isEnabled());
        page->OnGridCellClick(1, 1);
        page->Grid()->SetFocusCell(1, 1);
        EXPECT_EQ(page->Command("PropertiesAction")->isEnabled(), c.enabled) << c.kind;
        QString caption;
        QRect where;
        // Stands in for the modal run: it notes the caption and position, presses Cancel and
        // returns. It refers to locals of this round, so it must not be called once the round is
        // over.
        services.onDialog = [&](QDialog& dialog) {
            caption = dialog.windowTitle();
            where = dialog.geometry();
            dialog.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            return int(QDialog::Rejected);
        };
        // Called directly, even where the command is disabled. For attributes the caption must
        // then stay empty and the log, cleared at the start of the round, must show no sheet.
        page->OnProperties();
        EXPECT_EQ(caption, c.caption) << c.kind;
        EXPECT_EQ(services.log.contains(QStringLiteral("dialog:CMethodPropertySheet")), c.enabled);
        if (c.enabled) {
            // The page was moved to 100,120, so the sheet is expected near 130,150. Comparing with
            // the page's real geometry allows for a window system that places it elsewhere.
            EXPECT_EQ(where.topLeft(), page->geometry().topLeft() + QPoint(30, 30));
        }
        // Nothing reached the grid.
        EXPECT_FALSE(page->IsModified());
        page->OnPageCancel();
        delete page;
    }
    // No event loop runs in the test, so objects waiting on deleteLater would stay alive without
    // this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Names typed since the last Apply are the ones the user sees: the sheet
// opened from a row shows the row's name, and its signature line the
// parameter rows as they stand.
TEST_F(MethodSheetTest, TheSheetShowsTheNamesTypedInTheRows)
{
    UseTemplate(0);
    ZyMethod* run = AddMethod(foo, "Method_7", "void", {{"Parameter_3", "int"}});
    auto* page = new CClassOperationGridPage(foo, context);
    page->resize(600, 300);
    page->show();
    page->OnInitPage();
    // Both texts go into the grid row alone: column 1 is the name, column 2 the return type. The
    // operation is still Method_7 returning void.
    page->Grid()->SetItemText(1, 1, QStringLiteral("total"));
    page->Grid()->SetItemText(1, 2, QStringLiteral("double"));
    page->OnGridCellClick(1, 1);
    page->Grid()->SetFocusCell(1, 1);
    QString caption;
    QString signature;
    services.onDialog = [&](QDialog& dialog) {
        caption = dialog.windowTitle();
        // The cast is unchecked and relies on OnProperties opening a CMethodPropertySheet here.
        auto& sheet = static_cast<CMethodPropertySheet&>(dialog);
        CParameterGridPage* parameters = sheet.ParametersPage();
        parameters->Grid()->SetItemText(1, 1, QStringLiteral("count"));
        // Changing the tab activates the body page, which makes it read the parameter rows again.
        // The signature is taken before the cancel, while those rows still stand.
        sheet.Tabs()->setCurrentWidget(sheet.ImplementPage());
        signature = sheet.ImplementPage()->SignatureText();
        sheet.OnCancel();
        return int(QDialog::Rejected);
    };
    page->OnProperties();
    EXPECT_EQ(caption, QStringLiteral("Method Properties -- total"));
    // Three sources meet in this line: double and total from the member row, count from the
    // parameter row, and int from the stored parameter, whose type was not touched.
    EXPECT_EQ(signature, QStringLiteral("double total(int count)"));
    // Cancelling the sheet must leave the operation and its parameter as stored, although both
    // rows had been typed over.
    EXPECT_EQ(run->GetName(), "Method_7");
    EXPECT_EQ(run->m_vecParas[0]->GetName(), "Parameter_3");
    page->OnPageCancel();
    delete page;
}

} // namespace
