// The class sheet's member commands in a model of each code language: the
// accessors, every entry the "Add ..." menu shows and the overrides the
// dialog offers are generated with the shipped template, and the language's
// own tools compile or check the files and run a small program that copies
// objects and calls the accessors.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "CAttributeGridPage.h"
#include "CClassOperationGridPage.h"
#include "CMethodPropertySheet.h"
#include "COverrideMethodOfClassDialog.h"
#include "CPropertiesSettingPropertySheet.h"
#include "CZyComboGridCtrl.h"
#include "CodeLanguageEntry.h"
#include "CodeToolEnvironment.h"
#include "DesignerTestEnvironment.h"
#include "ElementTypeCode.h"
#include "FakeModelTree.h"
#include "FrameFakes.h"
#include "MemberGeneration.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyFactory.h"
#include "ZyFgcTree.h"
#include "ZyFgcore.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRealizeRelation.h"
#include "ZyvaneModel.h"

namespace {

// One language: its template, its text type, the "Add ..." entries it
// shows, and how its tools check the generated files and run the usage
// program (`{code}`, `{scratch}`, `{usage}` and `{files}` are replaced).
struct LanguageCase
{
    // Ends the test's name in INSTANTIATE_TEST_SUITE_P. GoogleTest takes letters, digits and
    // underscores there and wants each name once, so the template's file name `c++.fgc` could not
    // serve.
    const char* testName;
    const char* templateFile;
    const char* text;
    // Object names of the visible menu entries in menu order; the tests compare the whole list, so
    // a swapped pair fails too.
    std::vector<std::string> menu;
    // For Java this has to match the public class in the usage text, because javac wants `public
    // class Usage` in Usage.java.
    const char* usageFile;
    const char* usage;
    // Command lines in running order, each a program and its arguments. GenerateAndRun stops at
    // the first that fails, so a command may rely on what an earlier one built.
    std::vector<std::vector<std::string>> commands;
    // Whether each generated file is checked on its own (`{file}`).
    bool eachFile = false;
    // The program that copies a Book and calls the override through the
    // abstract base class 馆藏 (see BuildLibrary); none: the files are only
    // checked. `{includes}` stands for an #include of every header.
    const char* libraryUsage = nullptr;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the parameter in
// messages. Without it the struct would be printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.templateFile;
}

// Includes Circle.h alone, so that header must bring in Figure and Measured. Binding a Circle to
// both base references needs both relations in the generated code. Exit code 2 means size() gave
// something other than 0.0; 1 means a label got lost in the setter, the copy constructor or the
// assignment.
const char* const kCppUsage = R"(#include "Geo/Circle.h"
int main()
{
    Circle first;
    first.Setlabel("one");
    Circle copied(first);
    Circle assigned;
    assigned = first;
    Measured& measured = first;
    measured.area();
    first.redraw();
    Figure& figure = first;
    if (figure.size() != 0.0)
        return 2;
    return first.Getlabel() == "one" && copied.Getlabel() == "one" && assigned.Getlabel() == "one" ? 0 : 1;
}
)";

// price lives in the base class and pages in Book, so each check covers both halves of a copy:
// exit code 1 points to the copy constructor, 2 to the assignment, 3 to the override of
// borrowDays(). Declaring a Book_Item compiles only if the abstract operation is implemented.
const char* const kCppLibraryUsage = R"({includes}
int main()
{
    Book book;
    book.Setprice(9);
    book.Setpages(7);
    Book copied(book);
    Book assigned;
    assigned = book;
    if (copied.Getprice() != 9 || copied.Getpages() != 7)
        return 1;
    if (assigned.Getprice() != 9 || assigned.Getpages() != 7)
        return 2;
    Book_Item item;
    馆藏& holding = item;
    return holding.borrowDays() == 0 ? 0 : 3;
}
)";

// Compiles the usage program with the generated .cpp files, then runs the result, whose exit code
// decides. -Werror=return-type turns a non-void body without a return into an error instead of a
// mere warning.
const std::vector<std::vector<std::string>> kCppCommands = {
    {"g++", "-std=c++17", "-Werror=return-type", "-I", "{code}", "-o", "{scratch}/usage", "{usage}", "{cpp}"},
    {"{scratch}/usage"}};

const std::vector<LanguageCase>& Cases()
{
    // Java and C# pass the generated files to one compiler call; the script languages set eachFile
    // and are syntax-checked file by file before the usage program runs. PHP, Python and Perl
    // leave libraryUsage null: the library test then writes an empty program, which exits with 0,
    // and the per-file checks carry the result.
    static const std::vector<LanguageCase> cases = {
        {"Cpp",
         "c++.fgc",
         "std::string",
         {"AddDefaultConstructor", "AddDestructor", "AddCopyConstructor", "AddDuplicateOperation"},
         "usage.cpp",
         kCppUsage,
         kCppCommands,
         false,
         kCppLibraryUsage},
        {"StateMachineCpp",
         "StateMachineForC++.fgc",
         "std::string",
         {"AddDefaultConstructor", "AddDestructor", "AddCopyConstructor", "AddDuplicateOperation"},
         "usage.cpp",
         kCppUsage,
         kCppCommands,
         false,
         kCppLibraryUsage},
        {"Java",
         "java.fgc",
         "String",
         {"AddDefaultConstructor", "AddCopyConstructor"},
         "Usage.java",
         R"(package Geo;
public class Usage {
    public static void main(String[] args) {
        Circle first = new Circle();
        first.Setlabel("one");
        Circle copied = new Circle(first);
        Measured measured = first;
        measured.area();
        first.redraw();
        Figure figure = first;
        if (figure.size() != 0.0)
            System.exit(2);
        if (!"one".equals(first.Getlabel()) || !"one".equals(copied.Getlabel()))
            System.exit(1);
    }
}
)",
         {{"javac", "-encoding", "UTF-8", "-d", "{scratch}/classes", "{usage}", "{files}"},
          {"java", "-cp", "{scratch}/classes", "Geo.Usage"}},
         false,
         R"(package Geo;
public class Usage {
    public static void main(String[] args) {
        Book book = new Book();
        book.Setprice(9);
        book.Setpages(7);
        Book copied = new Book(book);
        if (copied.Getprice() != 9 || copied.Getpages() != 7)
            System.exit(1);
        馆藏 holding = new Book_Item();
        if (holding.borrowDays() != 0)
            System.exit(3);
    }
}
)"},
        {"CSharp",
         "csharp.fgc",
         "string",
         {"AddDefaultConstructor", "AddCopyConstructor"},
         "Usage.cs",
         R"(namespace Geo
{
    public static class Usage
    {
        public static int Main()
        {
            var first = new Circle();
            first.Setlabel("one");
            var copied = new Circle(first);
            Measured measured = first;
            measured.area();
            first.redraw();
            Figure figure = first;
            if (figure.size() != 0.0)
                return 2;
            return first.Getlabel() == "one" && copied.Getlabel() == "one" ? 0 : 1;
        }
    }
}
)",
         {{"mcs", "-out:{scratch}/usage.exe", "{usage}", "{files}"}, {"mono", "{scratch}/usage.exe"}},
         false,
         R"(namespace Geo
{
    public static class Usage
    {
        public static int Main()
        {
            var book = new Book();
            book.Setprice(9);
            book.Setpages(7);
            var copied = new Book(book);
            if (copied.Getprice() != 9 || copied.Getpages() != 7)
                return 1;
            馆藏 holding = new Book_Item();
            return holding.borrowDays() == 0 ? 0 : 3;
        }
    }
}
)"},
        {"Php",
         "PHP5.fgc",
         "string",
         {"AddDefaultConstructor", "AddDestructor"},
         "usage.php",
         R"(<?php
require_once 'Geo/Circle.php';
$first = new Geo_Circle();
$first->Setlabel('one');
$copied = clone $first;
$first->area();
$first->redraw();
if ($first->size() !== 0.0) {
    exit(2);
}
if ($first->Getlabel() !== 'one' || $copied->Getlabel() !== 'one') {
    exit(1);
}
)",
         {{"php", "-l", "{file}"}, {"php", "-d", "include_path={code}", "{usage}"}},
         true},
        {"Python",
         "Python.fgc",
         "str",
         {"AddDestructor"},
         "usage.py",
         R"(import copy
import sys
sys.path.insert(0, sys.argv[1])
from Geo.Circle import Circle

first = Circle()
first.Setlabel("one")
copied = copy.copy(first)
first.area()
first.redraw()
assert first.size() == 0.0 and isinstance(first.size(), float)
assert first.Getlabel() == "one" and copied.Getlabel() == "one"
del first
)",
         {{"python3", "-m", "py_compile", "{file}"}, {"python3", "{usage}", "{code}"}},
         true},
        {"Ruby",
         "Ruby.fgc",
         "String",
         {"AddCopyConstructor"},
         "usage.rb",
         R"(require 'Geo/Circle'
first = Circle.new
first.Setlabel('one')
copied = first.dup
first.area
first.redraw
raise 'size' unless first.size == 0.0
raise 'accessors' unless first.Getlabel == 'one' && copied.Getlabel == 'one'
)",
         {{"ruby", "-c", "{file}"}, {"ruby", "-I", "{code}", "{usage}"}},
         true,
         R"(require 'Geo/Book'
book = Book.new
book.Setprice(9)
book.Setpages(7)
copied = book.dup
raise 'copy' unless copied.Getprice == 9 && copied.Getpages == 7
)"},
        {"Perl",
         "Perl.fgc",
         "string",
         {"AddDestructor"},
         "usage.pl",
         R"(use strict;
use warnings;
require 'Geo/Circle.pm';
my $first = Circle->new;
$first->Setlabel('one');
$first->area;
$first->redraw;
die "size\n" unless $first->size == 0;
die "accessors\n" unless $first->Getlabel eq 'one';
)",
         {{"perl", "-c", "{file}"}, {"perl", "-I", "{code}", "{usage}"}},
         true},
    };
    return cases;
}

struct ToolRun
{
    // Stays -1 when the tool did not start, ran out of time or crashed, so that no such run passes
    // for exit code 0.
    int status = -1;
    QString output;
};

// Started with an argument list, never through a shell.
ToolRun RunTool(const std::vector<std::string>& command, const QString& folder)
{
    QProcess process;
    process.setProcessEnvironment(codetools::Utf8Environment());
    // Compilers report on standard error. Merged, those messages come out of readAll() below and
    // reach the failure text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    QStringList arguments;
    for (std::size_t i = 1; i < command.size(); ++i)
        arguments.append(QString::fromStdString(command[i]));
    process.start(QString::fromStdString(command[0]), arguments);
    ToolRun run;
    // The limit is three minutes. False also comes back when the program could not be started, for
    // example because the language's tool is not installed; errorString() tells the cases apart.
    if (!process.waitForFinished(180000)) {
        run.output = QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Replaces in place and goes on searching behind the inserted text, so a replacement that contains
// the mark is not searched again and the loop ends. With `/tmp/x` for `{scratch}`,
// `{scratch}/usage` becomes `/tmp/x/usage`. The mark must not be empty, because find would then
// match at any position.
void Replace(std::string& text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

// GoogleTest builds a fresh fixture for each test and language, so model and folders do not carry
// over. A test draws a model, changes a class through WorkSheet as a user would, checks the
// class's methods and, in the first two tests, hands the model to GenerateAndRun.
class MemberCommandsInEveryLanguage : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        const std::wstring path =
            ZyEnCrypt::ToWide(std::string(ZY_SHIPPED_TEMPLATES) + "/" + GetParam().templateFile);
        tree.reset(ZyFgcTree::Read(path.c_str()));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // tree without checking it.
        ASSERT_TRUE(tree);
        CodeLanguageEntry entry;
        entry.m_strName = tree->GetName();
        entry.m_strLanguage = tree->GetLanguage();
        entry.m_strAuthor = tree->GetAuthor();
        entry.m_strVersion = tree->GetVersion();
        // The same entry gives the model its language key and goes into the list handed to the
        // sheets, so that the language looked up for a class is that of the template under test.
        model.SetLanguage(entry.GetKey());
        languages.push_back(entry);
        model.SetCodePath(code.path().toStdWString().c_str());
        host.switchboard.SetModelTree(&modelTree);
        context.services = &env.services;
        context.languages = &languages;
        // Every operation the override dialog offers is ticked.
        env.services.onDialog = [this](QDialog& dialog) {
            // The cast is unchecked and relies on the override dialog being the one kind these
            // tests open through the services. The candidates are filled in first because the loop
            // below reads the list's rows.
            static_cast<COverrideMethodOfClassDialog&>(dialog).FillCandidates();
            auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("OverrideList"));
            offered.clear();
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                offered.push_back(list->topLevelItem(row)->text(1).toStdString());
                list->topLevelItem(row)->setCheckState(0, Qt::Checked);
            }
            dialog.accept();
            return static_cast<int>(QDialog::Accepted);
        };
    }

    // Geo: interface Measured { virtual double area() }; abstract class
    // Figure with a virtual redraw() and an abstract size(); class Circle
    // extends Figure, realizes Measured and holds the text attribute "label".
    // An override of the abstract size() lets Circle be made.
    void BuildGeo()
    {
        ZyPackage* package = model.GetDefaultPkg();
        ZyInterface* measured = package->CreateInterface("Measured");
        measured->AddMethod(Operation("area", "double", VisibilityPublic | FlagVirtual));
        ZyClass* figure = package->CreateClass("Figure");
        figure->SetAttr(VisibilityPublic | FlagAbstract);
        figure->AddMethod(Operation("redraw", "void", VisibilityPublic | FlagVirtual));
        figure->AddMethod(Operation("size", "double", VisibilityPublic | FlagVirtual | FlagAbstract));
        circle = package->CreateClass("Circle");
        circle->SetAttr(VisibilityPublic);
        circle->AddAttribute(Attribute("label", GetParam().text));
        package->CreateGeneralizationRelation("g")->SetRelationObject(circle, figure);
        package->CreateRealizeRelation("r")->SetRelationObject(circle, measured);
    }

    // What a modeller draws next: Book (pages) derives from "Media Item"
    // (price), each with its getter and setter; the abstract class 馆藏
    // declares borrowDays() Abstract without Virtual, and "Book Item"
    // derives from it.
    void BuildLibrary()
    {
        ZyPackage* package = model.GetDefaultPkg();
        ZyClass* media = package->CreateClass("Media Item");
        media->SetAttr(VisibilityPublic);
        book = package->CreateClass("Book");
        book->SetAttr(VisibilityPublic);
        // The accessors made by hand below must fit the model's language: a C++ body such as
        // `return price;` would not reach the field in PHP or Python.
        const MemberGeneration::Style style =
            MemberGeneration::StyleOfLanguage(CMethodPropertySheet::DetermineLanguage(book, &languages));
        // Two owners times two kinds make four methods: Getprice and Setprice on Media Item,
        // Getpages and Setpages on Book. The price pair lets a Java or C# copy constructor of Book
        // carry over the base's private field.
        for (auto [owner, name] : {std::pair{media, "price"}, std::pair{book, "pages"}}) {
            ZyAttribute* attribute = Attribute(name, "int");
            owner->AddAttribute(attribute);
            for (MemberGeneration::Kind kind : {MemberGeneration::Kind::Getter, MemberGeneration::Kind::Setter}) {
                ZyMethod* accessor = MemberGeneration::MakeAccessor(kind, *attribute, style, owner->GetCodeName());
                accessor->SetAttr(VisibilityPublic);
                owner->AddMethod(accessor);
            }
        }
        package->CreateGeneralizationRelation("g1")->SetRelationObject(book, media);
        // The usage programs expect 馆藏 unchanged as an identifier, but "Book Item" as Book_Item,
        // so the model covers both a non-ASCII name and one with a blank.
        ZyClass* holding = package->CreateClass("馆藏");
        holding->SetAttr(VisibilityPublic | FlagAbstract);
        holding->AddMethod(Operation("borrowDays", "int", VisibilityPublic | FlagAbstract));
        bookItem = package->CreateClass("Book Item");
        bookItem->SetAttr(VisibilityPublic);
        package->CreateGeneralizationRelation("g2")->SetRelationObject(bookItem, holding);
    }

    // Returns a new method that nobody owns yet, to be passed straight to AddMethod. `flags` must
    // include the visibility.
    static ZyMethod* Operation(const char* name, const char* result, int flags)
    {
        auto* method = new ZyMethod(name, result);
        method->SetAttr(flags);
        return method;
    }

    static ZyAttribute* Attribute(const char* name, const char* type)
    {
        auto* attribute = new ZyAttribute(name);
        attribute->SetType(type);
        attribute->SetAttr(VisibilityPrivate);
        return attribute;
    }

    // Opens the class's sheet; `work` clicks its pages; OK applies them.
    template <class Work> void WorkSheet(ZyClass* cls, Work work)
    {
        // QPointer turns null if the sheet deletes itself while handling OK; the delete below then
        // does nothing. Otherwise it frees the sheet.
        QPointer<CPropertiesSettingPropertySheet> sheet = new CPropertiesSettingPropertySheet(
            host.switchboard, context, cls, PropertiesRequest(PropertySheetKind::Element, false), nullptr);
        sheet->show();
        // An ASSERT inside `work` leaves the lambda only, so OK is still clicked and the sheet
        // still deleted.
        work(*sheet);
        // The changes reach the class with this click, so the tests read its methods after
        // WorkSheet has returned.
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        delete sheet.data();
    }

    // Triggers every entry the "Add ..." menu shows and names them.
    static std::vector<std::string> AddEveryMember(CClassOperationGridPage& operations)
    {
        operations.FirstButton()->click();
        QMenu* menu = operations.AddMemberMenu();
        // ASSERT_TRUE cannot stand in a function that returns a value, so a missing menu is
        // reported here and the null pointer caught by the next line. The empty list then fails
        // the caller's comparison as well.
        EXPECT_TRUE(menu);
        if (!menu)
            return {};
        menu->hide();
        std::vector<std::string> shown;
        // Members that a language lacks can be among the actions but hidden; skipping them leaves
        // what a user sees.
        for (QAction* action : menu->actions())
            if (action->isVisible()) {
                shown.push_back(action->objectName().toStdString());
                // Checked just before the trigger, so adding one member must not grey another
                // still to come, such as the copy constructor after the default constructor.
                EXPECT_TRUE(action->isEnabled()) << shown.back();
                action->trigger();
            }
        return shown;
    }

    // Generates the model with the template and runs the language's tools
    // on the files and on the usage program.
    void GenerateAndRun(const char* usageText)
    {
        const LanguageCase& c = GetParam();
        ZyFgcore engine;
        engine.SetFgcTree(tree.get());
        engine.SetModel(&model);
        ASSERT_EQ(engine.Run(), 0);
        std::string files;
        std::string cpp;
        std::string includes;
        std::vector<std::string> each;
        // Sorts the generated paths for the commands. Of Circle.h and Circle.cpp, `files` gets
        // both, `cpp` the second and `includes` an #include line for the first. Line breaks join
        // the lists, so a path with a blank stays in one piece.
        for (const std::string& file : engine.GetFileNameList()) {
            each.push_back(file);
            files += (files.empty() ? "" : "\n") + file;
            if (QString::fromStdString(file).endsWith(QStringLiteral(".cpp")))
                cpp += (cpp.empty() ? "" : "\n") + file;
            if (QString::fromStdString(file).endsWith(QStringLiteral(".h")))
                includes += "#include \"" + file + "\"\n";
        }
        std::string text = usageText;
        Replace(text, "{includes}", includes);
        const QString usage = scratch.filePath(QString::fromLatin1(c.usageFile));
        QFile usageFile(usage);
        ASSERT_TRUE(usageFile.open(QIODevice::WriteOnly));
        usageFile.write(text.c_str());
        // Closed before a tool runs, so that the whole text is on disk when the compiler or
        // interpreter opens it.
        usageFile.close();

        std::vector<std::vector<std::string>> commands;
        for (const std::vector<std::string>& pattern : c.commands) {
            // With three generated files, `php -l {file}` becomes three commands, while PHP's
            // usage command, which has no `{file}`, is expanded once: four in total.
            const bool perFile =
                c.eachFile && std::find(pattern.begin(), pattern.end(), "{file}") != pattern.end();
            // The single empty string makes the loop run once for a command that is not per file.
            for (const std::string& file : perFile ? each : std::vector<std::string>{""}) {
                std::vector<std::string> command;
                for (std::string arg : pattern) {
                    Replace(arg, "{code}", code.path().toStdString());
                    Replace(arg, "{scratch}", scratch.path().toStdString());
                    Replace(arg, "{usage}", usage.toStdString());
                    Replace(arg, "{file}", file);
                    // A list of files stands as one argument per file.
                    if (arg == "{files}" || arg == "{cpp}") {
                        const std::string& list = arg == "{files}" ? files : cpp;
                        for (const QString& one : QString::fromStdString(list).split(u'\n', Qt::SkipEmptyParts))
                            command.push_back(one.toStdString());
                        continue;
                    }
                    command.push_back(arg);
                }
                commands.push_back(command);
            }
        }
        for (const std::vector<std::string>& command : commands) {
            const ToolRun run = RunTool(command, scratch.path());
            // Gathered so that a failure shows the generated sources beside the tool's output; the
            // temporary folders are gone once the test ends.
            std::string sources;
            for (const std::string& file : each) {
                QFile source(QString::fromStdString(file));
                if (source.open(QIODevice::ReadOnly))
                    sources += "--- " + file + "\n" + source.readAll().toStdString();
            }
            ASSERT_EQ(run.status, 0) << ::testing::PrintToString(command) << "\n"
                                     << run.output.toStdString() << "\n"
                                     << sources;
        }
    }

    // Declared first, so it is built before and destroyed after the other members, among them the
    // context that points at its services.
    DesignerTestEnvironment env;
    FakeFrameHost host;
    FakeModelTree modelTree;
    PropertySheetContext context;
    std::unique_ptr<ZyFgcTree> tree;
    std::vector<CodeLanguageEntry> languages;
    // The one place where the fixture gives the name Geo, which the usage programs expect as
    // folder, package, namespace or prefix, as in Geo/Circle.h and Geo_Circle.
    ZyvaneModel model{"Geo"};
    ZyClass* circle = nullptr;
    ZyClass* book = nullptr;
    ZyClass* bookItem = nullptr;
    // The names the override dialog offered last.
    std::vector<std::string> offered;
    QTemporaryDir code;
    QTemporaryDir scratch;
};

// Takes Circle all the way: accessors from the attribute page, special members from the menu,
// overrides from the dialog, then generation and the usage program. The overrides are needed
// because Circle inherits the abstract size() and could not be instantiated without one.
TEST_P(MemberCommandsInEveryLanguage, TheSheetsMembersWorkInTheModelsLanguage)
{
    const LanguageCase& c = GetParam();
    BuildGeo();
    WorkSheet(circle, [&](CPropertiesSettingPropertySheet& sheet) {
        // Add accessors and Add setters on the attribute's row.
        auto* attributes = sheet.findChild<CAttributeGridPage*>();
        ASSERT_TRUE(attributes);
        // The attribute has to be selected before the buttons are pressed; row 1 holds "label",
        // Circle's single attribute.
        attributes->OnGridCellClick(1, 1);
        attributes->Grid()->SetFocusCell(1, 1);
        attributes->FirstButton()->click();
        attributes->SecondButton()->click();

        // Every entry the menu shows; the language's members only.
        auto* operations = sheet.findChild<CClassOperationGridPage*>();
        ASSERT_TRUE(operations);
        EXPECT_EQ(AddEveryMember(*operations), c.menu);
        // Every operation the override dialog offers.
        operations->SecondButton()->click();
    });
    std::vector<std::string> names;
    for (const ZyMethod* method : circle->m_vecMethods) {
        names.push_back(method->GetName());
        // The override of the abstract size() implements it.
        if (method->GetName() == "size") {
            // Compared as a whole: Public and Virtual must be there and Abstract must be gone, or
            // Circle would still be abstract.
            EXPECT_EQ(method->GetAttr(), VisibilityPublic | FlagVirtual);
        }
    }
    // Two accessors, the menu's members and three overrides: area, redraw and size. That makes 2 +
    // 4 + 3 = 9 for C++ and 2 + 1 + 3 = 6 for Python.
    EXPECT_EQ(names.size(), 2 + c.menu.size() + 3) << ::testing::PrintToString(names);
    GenerateAndRun(c.usage);
}

// A copy of a derived class holds its base class's attributes too, and an
// operation ticked Abstract alone is offered for override, so that the
// derived class can be made and called through its base.
TEST_P(MemberCommandsInEveryLanguage, CopiesKeepTheBasePartAndAbstractOperationsAreImplemented)
{
    const LanguageCase& c = GetParam();
    BuildLibrary();
    WorkSheet(book, [&](CPropertiesSettingPropertySheet& sheet) {
        auto* operations = sheet.findChild<CClassOperationGridPage*>();
        ASSERT_TRUE(operations);
        EXPECT_EQ(AddEveryMember(*operations), c.menu);
    });
    // The base's attribute is private with accessors: nothing to warn of.
    EXPECT_TRUE(env.services.log.filter(QStringLiteral("warning:")).isEmpty())
        << env.services.log.join(u'\n').toStdString();
    WorkSheet(bookItem, [&](CPropertiesSettingPropertySheet& sheet) {
        auto* operations = sheet.findChild<CClassOperationGridPage*>();
        ASSERT_TRUE(operations);
        operations->SecondButton()->click();
    });
    // The dialog hook from SetUp filled the list during the click above. Equality shows that
    // nothing besides the abstract operation was on offer.
    EXPECT_EQ(offered, std::vector<std::string>{"borrowDays"});
    ASSERT_EQ(bookItem->m_vecMethods.size(), 1u);
    EXPECT_EQ(bookItem->m_vecMethods[0]->GetAttr(), VisibilityPublic | FlagVirtual);
    // A null libraryUsage becomes an empty text, because std::string cannot be built from a null
    // pointer.
    GenerateAndRun(c.libraryUsage ? c.libraryUsage : "");
}

// A constructor taking one parameter of another type is no copy
// constructor: "Add Copy Constructor" stays offered beside
// `Electric Car(int wheels)`, and is greyed once the class holds its own.
TEST_P(MemberCommandsInEveryLanguage, AOneParameterConstructorLeavesTheCopyConstructorOffered)
{
    const LanguageCase& c = GetParam();
    ZyClass* car = model.GetDefaultPkg()->CreateClass("Electric Car");
    car->SetAttr(VisibilityPublic);
    car->AddAttribute(Attribute("wheels", "int"));
    // Bears the class's name as drawn, blank included, and an empty return type, which makes it a
    // constructor where constructors are named after the class.
    auto* constructor = new ZyMethod("Electric Car", "");
    ZyPara* wheels = ZyFactory().ProducePara("wheels");
    wheels->SetType("int");
    constructor->InsertPara(1, wheels);
    car->AddMethod(constructor);
    // Hides the fixture's list of the same name in this test. It is true for both C++ templates,
    // Java, C# and Ruby.
    const bool offered = std::count(c.menu.begin(), c.menu.end(), "AddCopyConstructor") != 0;
    WorkSheet(car, [&](CPropertiesSettingPropertySheet& sheet) {
        auto* operations = sheet.findChild<CClassOperationGridPage*>();
        ASSERT_TRUE(operations);
        // Opens the menu anew at each call, so that the entry reflects the operations held at that
        // moment: enabled before the trigger, greyed after it. findChild also finds a hidden
        // entry, which the visibility check below needs.
        const auto copyCommand = [operations]() -> QAction* {
            operations->FirstButton()->click();
            QMenu* menu = operations->AddMemberMenu();
            if (!menu)
                return nullptr;
            menu->hide();
            return menu->findChild<QAction*>(QStringLiteral("AddCopyConstructor"));
        };
        QAction* copy = copyCommand();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->isVisible(), offered);
        // Leaves the lambda only. The sheet is still confirmed, and the last check then expects
        // just the drawn operation.
        if (!offered)
            return;
        EXPECT_TRUE(copy->isEnabled());
        copy->trigger();
        EXPECT_FALSE(copyCommand()->isEnabled());
    });
    EXPECT_EQ(car->m_vecMethods.size(), offered ? 2u : 1u);
}

// Three tests times eight cases give 24 tests, each ending in its testName, so a filter can pick
// one language.
INSTANTIATE_TEST_SUITE_P(Templates, MemberCommandsInEveryLanguage, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.testName; });

} // namespace
