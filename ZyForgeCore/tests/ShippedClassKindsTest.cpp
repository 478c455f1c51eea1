// The kinds of class the class sheet offers for a language besides "enum"
// (its stereotypes: struct, union, typedef, macro, function, func_template,
// class_template): each template writes the kind as the language does, or
// writes a class and says so in a note that the Result List shows, as it
// does for a kind the sheet offers only for another language; what a
// kind does not write (an enumeration's operations, a union's initial
// values) is noted too. Each language's own tool accepts the files, and in
// C++ and C# a driver uses what was written.
//
// A model made as the C++ class sheet makes it, with a class of every kind
// it offers, is switched through every language as a user does: each file
// passes the language's own tool, a driver uses what each kind became, and
// a kind a language cannot write is left out, with no file, and named.
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"
#include "ToolRunSupport.h"

using namespace fgctest;

namespace {

using Command = std::vector<std::string>;

struct KindCase
{
    const char* testName;
    const char* file;
    // The stereotypes the class sheet offers for the language.
    std::set<std::string> kinds;
    // Class, stereotype and note of each note the run must give.
    std::set<std::string> notes;
    // A kind the class sheet offers for another language only, kept by a
    // model whose language changed; null where the sheet offers them all.
    const char* foreign;
    const char* driverName;
    const char* driver;
    // In the commands {code}, {scratch}, {driver}, {files} and {cpp} stand
    // for what ToolRunSupport's CommandPlaces names.
    std::vector<Command> commands;
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.file;
}

const char* const kKindsCppDriver = R"(#include <string>
#include "Kinds/shapes/Point_点.h"
#include "Kinds/shapes/Cell.h"
#include "Kinds/shapes/Types.h"
#include "Kinds/shapes/Macros.h"
#include "Kinds/shapes/Helpers.h"
#include "Kinds/shapes/Functions.h"
#include "Kinds/shapes/Box.h"

int main()
{
    using namespace Kinds_shapes;
    Point_点 point;
    point.y = 2.5;
    Cell cell;
    cell.number = 7;
    Distance distance = point.y;
    Label label = GREETING;
    Box box;
    (void)box;
    return point.x == 1 && Point_点::count == 2 && cell.number == 7 && distance == 2.5 && label == "hi" &&
                   SQUARE(3) == 9 && TWICE(4) == 8 && twice(4) == 8 && twice<int>(5) == 10 && counter == 5 &&
                   scaled(3) == 3 && unfinished(1) == 0.0 && (slot() = 4, slot() == 4)
               ? 0
               : 1;
}
)";

const std::vector<Command> kKindsCppCommands = {
    {"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/driver", "{driver}",
     "{code}/Kinds/shapes/Helpers.cpp", "{code}/Kinds/shapes/Box.cpp"},
    {"{scratch}/driver"}};

const std::set<std::string> kCppKinds = {"struct", "union", "typedef", "macro", "function", "func_template",
                                         "class_template"};
const std::set<std::string> kCppNotes = {"Point 点 struct operations", "Cell union initial values",
                                         "Types typedef untyped", "Box class_template no template parameters"};

const std::vector<KindCase>& KindCases()
{
    static const std::vector<KindCase> cases = {
        {"Cpp", "c++.fgc", kCppKinds, kCppNotes, nullptr, "driver.cpp", kKindsCppDriver, kKindsCppCommands},
        {"StateMachineCpp", "StateMachineForC++.fgc", kCppKinds, kCppNotes, nullptr, "driver.cpp", kKindsCppDriver,
         kKindsCppCommands},
        {"Java", "java.fgc", {"class_template"},
         {"Spare 备用 struct as class", "Box class_template no template parameters"}, "struct", "Driver.java",
         "package Kinds.shapes;\npublic class Driver {\n    public static void main(String[] args) {\n"
         "        new Spare_备用();\n    }\n}\n",
         {{"javac", "-encoding", "UTF-8", "-Xlint:all", "-Werror", "-d", "{scratch}/classes", "{driver}", "{files}"},
          {"java", "-cp", "{scratch}/classes", "Kinds.shapes.Driver"}}},
        {"CSharp", "csharp.fgc", {"struct", "class_template"},
         {"Point 点 struct operations", "Point 点 struct initial values", "Spare 备用 union as class",
          "Box class_template no template parameters"},
         "union",
         "Driver.cs", R"(namespace Kinds.shapes
{
    public static class Driver
    {
        public static int Main()
        {
            var point = new Point_点();
            point.y = 2.5;
            return point.x == 0 && point.y == 2.5 && Point_点.count == 2 ? 0 : 1;
        }
    }
}
)",
         {{"mcs", "-warnaserror", "-out:{scratch}/driver.exe", "{driver}", "{files}"}, {"mono", "{scratch}/driver.exe"}}},
        {"Python", "Python.fgc", {"function"}, {"Helpers function as class", "Spare 备用 struct as class"}, "struct",
         "check.py",
         "import sys\nsys.path.insert(0, sys.argv[1])\nfrom Kinds.shapes.Helpers import Helpers\nHelpers().twice(2)\n"
         "from Kinds.shapes.Spare_备用 import Spare_备用\nassert Spare_备用().size == 0\n",
         {{"python3", "{driver}", "{code}"}}},
        {"Php", "PHP5.fgc", {"function"}, {"Helpers function as class", "Spare 备用 union as class"}, "union",
         "check.php",
         "<?php\nrequire_once 'Kinds/shapes/Helpers.php';\n(new Kinds_shapes_Helpers())->twice(2);\n",
         {{"php", "-d", "include_path={code}", "{driver}"}}},
        {"Ruby", "Ruby.fgc", {"function"}, {"Helpers function as class", "Spare 备用 class_template as class"},
         "class_template", "check.rb",
         "require 'Kinds/shapes/Helpers'\nKinds::Shapes::Helpers.new.twice(2)\n",
         {{"ruby", "-w", "-I", "{code}", "{driver}"}}},
        {"Perl", "Perl.fgc", {"function"}, {"Helpers function as class", "Spare 备用 struct as class"}, "struct",
         "check.pl",
         "use strict;\nuse warnings FATAL => 'all';\nrequire 'Kinds/shapes/Helpers.pm';\n"
         "Kinds::shapes::Helpers->new->twice(2);\n",
         {{"perl", "-I", "{code}", "{driver}"}}},
    };
    return cases;
}

// Members as the class sheet's pages make them for each kind.
ZyAttribute* Member(int kind, const char* type, const char* name, const char* value, int flags = 0)
{
    auto* attribute = new ZyAttribute(kind);
    attribute->SetName(name);
    attribute->SetType(type);
    attribute->SetInitialValue(value);
    attribute->SetAttr(attribute->GetAttr() | flags);
    return attribute;
}

ZyMethod* Operation(int kind, const char* returnType, const char* name, const char* body,
                    std::initializer_list<const char*> paras = {}, const char* paraType = "")
{
    auto* method = new ZyMethod(kind);
    method->SetName(name);
    method->SetReturnType(returnType);
    method->SetContent(body);
    for (const char* para : paras)
        method->InsertPara(static_cast<int>(method->m_vecParas.size()) + 1, NewPara(paraType, para));
    return method;
}

// A public class of the kind (its stereotype) in the package.
ZyClass* KindClass(ZyPackage* package, const char* name, const char* kind)
{
    ZyClass* cls = package->CreateClass(name);
    cls->SetAttr(VisibilityPublic);
    cls->SetStereoType(kind);
    return cls;
}

using ShippedClassKinds = ShippedTemplateTest<KindCase>;

// Class, stereotype, note and the member it names, if any.
std::string NoteText(const ZyFgcore::KindNote& note)
{
    return note.m_strClassifier + " " + note.m_strStereoType + " " + note.m_strNote +
           (note.m_strMember.empty() ? "" : " " + note.m_strMember);
}

// Model "Kinds", package "shapes" (a namespace), one class of each kind the
// language offers:
//   struct "Point 点": int x = 1, double y, static int count = 2, and an
//     operation kept from before it was a struct
//   union Cell: int number, float ratio = 1
//   typedef Types: Distance is double, Label is std::string, one without
//     a type
//   macro Macros: SQUARE(x), GREETING, and TWICE(a) over two lines
//   function Helpers: int twice(int a), and in C++ the variables counter
//     = 5 and static hidden = 1, scaled(a), a static alone(a) and
//     unfinished(a) and int& slot() without bodies; func_template Functions<T>: twice(a)
//   class_template Box without template parameters
// and "Spare 备用" of a kind of another language, with public int size = 0
TEST_P(ShippedClassKinds, EachKindIsWrittenAsItsLanguageWritesItOrNamedInTheResultList)
{
    const KindCase& c = GetParam();
    ZyvaneModel model("Kinds");
    ZyPackage* shapes = NamespacePackage(model, "shapes");
    const auto make = [shapes](const char* name, const char* kind) { return KindClass(shapes, name, kind); };
    if (c.kinds.count("struct"))
    {
        ZyClass* point = make("Point 点", "struct");
        point->AddAttribute(Member(4, "int", "x", c.testName == std::string("CSharp") ? "3" : "1"));
        point->AddAttribute(Member(4, "double", "y", ""));
        point->AddAttribute(Member(4, "int", "count", "2", FlagStatic));
        point->AddMethod(Operation(0, "int", "norm", "return x;"));
    }
    if (c.kinds.count("union"))
    {
        ZyClass* cell = make("Cell", "union");
        cell->AddAttribute(Member(2, "int", "number", ""));
        cell->AddAttribute(Member(2, "float", "ratio", "1"));
    }
    if (c.kinds.count("typedef"))
    {
        ZyClass* types = make("Types", "typedef");
        types->AddMethod(Operation(3, "double", "Distance", ""));
        types->AddMethod(Operation(3, "std::string", "Label", ""));
        types->AddMethod(Operation(3, "", "Type_9", ""));
    }
    if (c.kinds.count("macro"))
    {
        ZyClass* macros = make("Macros", "macro");
        macros->AddMethod(Operation(2, "", "SQUARE", "((x) * (x))", {"x"}));
        macros->AddMethod(Operation(2, "", "GREETING", "\"hi\"\r\n"));
        macros->AddMethod(Operation(2, "", "TWICE", "((a) +\r\n(a))", {"a"}));
    }
    const char* twice = c.testName == std::string("Perl")   ? "my ($self, $a) = @_;\nreturn 2 * $a;"
                        : c.testName == std::string("Php")  ? "return 2 * $a;"
                        : c.testName == std::string("Ruby") ? "2 * a"
                                                            : "return 2 * a;";
    const char* const paraType = c.kinds.count("macro") ? "int" : "";
    if (c.kinds.count("function"))
    {
        ZyMethod* function = Operation(1, "int", "twice", twice, {"a"}, paraType);
        // Marked virtual, as the sheet lets it be: a function template's
        // operations are free or static functions all the same.
        function->SetAttr(VisibilityPublic | FlagVirtual);
        ZyClass* helpers = make("Helpers", "function");
        helpers->AddMethod(function);
        if (c.kinds.count("macro"))
        {
            // C++'s free functions and variables: a static one stays in the
            // source file; one without a body returns a value.
            helpers->AddAttribute(Member(3, "int", "counter", "5"));
            helpers->AddAttribute(Member(3, "int", "hidden", "1", FlagStatic));
            helpers->AddMethod(Operation(1, "int", "scaled", "return a * hidden;", {"a"}, paraType));
            ZyMethod* alone = Operation(1, "int", "alone", "", {"a"}, paraType);
            alone->SetAttr(alone->GetAttr() | FlagStatic);
            helpers->AddMethod(alone);
            helpers->AddMethod(Operation(1, "double", "unfinished", "", {"a"}, paraType));
            helpers->AddMethod(Operation(1, "int&", "slot", ""));
        }
    }
    if (c.kinds.count("func_template"))
    {
        ZyMethod* function = Operation(1, "int", "twice", twice, {"a"}, paraType);
        // Marked virtual, as the sheet lets it be: a function template's
        // operations are free or static functions all the same.
        function->SetAttr(VisibilityPublic | FlagVirtual);
        ZyClass* functions = make("Functions", "func_template");
        functions->AddTPara(NewPara("", "T"));
        functions->AddMethod(function);
    }
    if (c.kinds.count("class_template"))
    {
        ZyAttribute* size = NewAttribute("int", "size", "0");
        size->SetAttr(VisibilityPublic);
        make("Box", "class_template")->AddAttribute(size);
    }
    if (c.foreign)
    {
        ZyAttribute* size = NewAttribute("int", "size", "0");
        size->SetAttr(VisibilityPublic);
        make("Spare 备用", c.foreign)->AddAttribute(size);
    }

    ZyFgcore core;
    const std::unique_ptr<ZyFgcTree> tree = RunShipped(c.file, model, core);
    ASSERT_TRUE(tree);

    std::set<std::string> notes;
    for (const ZyFgcore::KindNote& note : core.GetKindNoteList())
    {
        notes.insert(NoteText(note));
        EXPECT_FALSE(note.m_strPath.empty()) << note.m_strClassifier;
    }
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(core.GetKindNoteList().size(), c.notes.size());

    const std::string driver = scratch.File(c.driverName);
    std::ofstream(driver) << c.driver;
    CommandPlaces places{out.Path(), scratch.Path(), driver, {}, {}};
    std::map<std::string, std::string> written;
    CollectWritten(core, places, written);
    ASSERT_TRUE(RunCommands(c.commands, places, written));
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedClassKinds, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.testName; });

struct EveryKindCase
{
    const char* testName;
    const char* file;
    // The body of the function template's operation `same(item)`.
    const char* sameBody;
    // The bodies of the class template's accessors `get_content()` and
    // `set_content(value)`.
    const char* getBody;
    const char* setBody;
    // Class, stereotype, note and the template parameter it names, of each
    // note the run must give.
    std::set<std::string> notes;
    // A command run on each generated file alone (the file appended);
    // empty where the driver's build reads every file.
    Command eachFile;
    const char* driverName;
    const char* driver;
    // {code}, {scratch}, {driver}, {files} and {cpp} as ToolRunSupport's
    // CommandPlaces names them.
    std::vector<Command> commands;
};

void PrintTo(const EveryKindCase& c, std::ostream* os)
{
    *os << c.file;
}

const char* const kEveryKindCppDriver = R"(#include "Every/kinds/Aliases.h"
#include "Every/kinds/Point_点.h"
#include "Every/kinds/Cell.h"
#include "Every/kinds/Max_Of.h"
#include "Every/kinds/Functions.h"
#include "Every/kinds/Light.h"
#include "Every/kinds/Box.h"

int main()
{
    using namespace Every_kinds;
    Point_点 point;
    point.y = 2.5;
    Cell cell;
    cell.number = 7;
    Meters meters = point.y;
    Table table;
    table[1] = "one";
    Spot spot = &point;
    Light light = Red;
    Box<std::string, 3, int> box;
    box.set_content("kept");
    return point.x == 1 && cell.number == 7 && meters == 2.5 && table[1] == "one" && spot->y == 2.5 && MAX_OF(3, 4) == 4 &&
                   same(5) == 5 && light == 2 && value == 0 && box.get_content() == "kept"
               ? 0
               : 1;
}
)";

const std::vector<Command> kEveryKindCppCommands = {
    {"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/driver", "{driver}", "{cpp}"},
    {"{scratch}/driver"}};

// What the script languages make of the kinds: a typedef and a macro are
// left out, the rest written as a class.
std::set<std::string> OtherLanguageNotes(std::initializer_list<std::string> more)
{
    std::set<std::string> notes = {"Point 点 struct as class", "Cell union as class",
                                   "Aliases typedef no type aliases", "Max Of macro no macros",
                                   "Functions func_template as class", "Box class_template as class"};
    notes.insert(more);
    return notes;
}

const std::vector<EveryKindCase>& EveryKindCases()
{
    static const std::vector<EveryKindCase> cases = {
        {"Cpp", "c++.fgc", "return item;", "return content;", "content = value;", {}, {}, "driver.cpp",
         kEveryKindCppDriver, kEveryKindCppCommands},
        {"StateMachineCpp", "StateMachineForC++.fgc", "return item;", "return content;", "content = value;", {}, {},
         "driver.cpp", kEveryKindCppDriver, kEveryKindCppCommands},
        {"Java", "java.fgc", "return item;", "return content;", "content = value;",
         {"Point 点 struct as class", "Cell union as class", "Aliases typedef no type aliases",
          "Max Of macro no macros", "Functions func_template as class", "Light enum renamed value",
          "Box class_template value template parameter N"},
         {}, "Driver.java",
         R"(package Every.kinds;

public class Driver {
    public static void main(String[] args) {
        Point_点 point = new Point_点();
        point.y = 2.5;
        Cell cell = new Cell();
        cell.number = 7;
        Integer same = Functions.<Integer>same(5);
        Box<String, Integer> box = new Box<>();
        box.set_content("kept");
        System.exit(point.x == 1 && point.y == 2.5 && cell.number == 7 && same == 5 && Light.Red.getValue() == 2
            && box.get_content().equals("kept") ? 0 : 1);
    }
}
)",
         {{"javac", "-encoding", "UTF-8", "-Xlint:all", "-Werror", "-d", "{scratch}/classes", "{driver}", "{files}"},
          {"java", "-cp", "{scratch}/classes", "Every.kinds.Driver"}}},
        {"CSharp", "csharp.fgc", "return item;", "return content;", "content = value;",
         {"Point 点 struct initial values", "Cell union as class", "Aliases typedef no type aliases",
          "Max Of macro no macros", "Functions func_template as class",
          "Box class_template value template parameter N"},
         {}, "Driver.cs", R"(namespace Every.kinds
{
    public static class Driver
    {
        public static int Main()
        {
            var point = new Point_点();
            point.y = 2.5;
            var cell = new Cell();
            cell.number = 7;
            var box = new Box<string, int>();
            box.set_content("kept");
            return point.y == 2.5 && cell.number == 7 && Functions.same<int>(5) == 5 && (int)Light.Red == 2 &&
                           box.get_content() == "kept"
                       ? 0
                       : 1;
        }
    }
}
)",
         {{"mcs", "-warnaserror", "-out:{scratch}/driver.exe", "{driver}", "{files}"}, {"mono", "{scratch}/driver.exe"}}},
        {"Php", "PHP5.fgc", "return $item;", "return $this->content;", "$this->content = $value;",
         OtherLanguageNotes({}), {"php", "-l"}, "driver.php", R"(<?php
require_once 'Every/kinds/Point_点.php';
require_once 'Every/kinds/Cell.php';
require_once 'Every/kinds/Functions.php';
require_once 'Every/kinds/Light.php';
require_once 'Every/kinds/Box.php';
$box = new Every_kinds_Box();
$box->set_content('kept');
$point = new Every_kinds_Point_点();
$point->y = 2.5;
$cell = new Every_kinds_Cell();
$cell->number = 7;
exit($point->x == 1 && $cell->number == 7 && (new Every_kinds_Functions())->same(5) == 5
    && Every_kinds_Light::Red == 2 && $box->get_content() == 'kept' ? 0 : 1);
)",
         {{"php", "-d", "error_reporting=-1", "-d", "include_path={code}", "{driver}"}}},
        {"Python", "Python.fgc", "return item", "return self.content", "self.content = value", OtherLanguageNotes({}),
         {"python3", "-m", "py_compile"}, "driver.py",
         R"(import sys
sys.path.insert(0, sys.argv[1])
from Every.kinds.Point_点 import Point_点
from Every.kinds.Cell import Cell
from Every.kinds.Functions import Functions
from Every.kinds.Light import Light
from Every.kinds.Box import Box
box = Box()
box.set_content("kept")
point = Point_点()
point.y = 2.5
cell = Cell()
cell.number = 7
sys.exit(0 if point.x == 1 and cell.number == 7 and Functions().same(5) == 5 and Light.Red == 2
         and box.get_content() == "kept" else 1)
)",
         {{"python3", "-W", "error", "{driver}", "{code}"}}},
        // Ruby 3.1 finds a file named with other letters than ASCII on a
        // path given as text of its own encoding, not with "-I".
        {"Ruby", "Ruby.fgc", "item", "@content", "@content = value", OtherLanguageNotes({"Light enum renamed constant"}),
         {"ruby", "-wc"},
         "driver.rb", R"($VERBOSE = true
$LOAD_PATH.unshift(ARGV[0].dup.force_encoding(Encoding::UTF_8))
require 'Every/kinds/Point_点'
require 'Every/kinds/Cell'
require 'Every/kinds/Functions'
require 'Every/kinds/Light'
require 'Every/kinds/Box'
box = Every::Kinds::Box.new
box.set_content('kept')
point = Every::Kinds::Point_点.new
point.y = 2.5
cell = Every::Kinds::Cell.new
cell.number = 7
exit(point.x == 1 && cell.number == 7 && Every::Kinds::Functions.new.same(5) == 5 &&
     Every::Kinds::Light::Value == 0 && Every::Kinds::Light::Red == 2 && box.get_content == 'kept')
)",
         {{"ruby", "-w", "{driver}", "{code}"}}},
        {"Perl", "Perl.fgc", "my ($self, $item) = @_;\nreturn $item;", "my ($self) = @_;\nreturn $self->{content};",
         "my ($self, $value) = @_;\n$self->{content} = $value;", OtherLanguageNotes({}),
         {"perl", "-c", "-I", "{code}"}, "driver.pl", R"(use strict;
use warnings FATAL => 'all';
require 'Every/kinds/Point__70b9.pm';
require 'Every/kinds/Cell.pm';
require 'Every/kinds/Functions.pm';
require 'Every/kinds/Light.pm';
require 'Every/kinds/Box.pm';
my $box = Every::kinds::Box->new;
$box->set_content('kept');
my $point = Every::kinds::Point__70b9->new;
$point->{y} = 2.5;
my $cell = Every::kinds::Cell->new;
$cell->{number} = 7;
exit(($point->{x} == 1 && $cell->{number} == 7 && Every::kinds::Functions->new->same(5) == 5
    && Every::kinds::Light::Red() == 2 && $box->get_content eq 'kept') ? 0 : 1);
)",
         {{"perl", "-I", "{code}", "{driver}"}}},
    };
    return cases;
}

// The notes that name a class left out: no file was open for them.
bool EveryKindLeftOut(const std::string& note)
{
    return note == "no type aliases" || note == "no macros";
}

using ShippedEveryKind = ShippedTemplateTest<EveryKindCase>;

// Model "Every", package "kinds" (a namespace), its members as the class
// sheet's pages make them (private members, operations without a type where
// the kind has none):
//   struct "Point 点": int x = 1, double y
//   union Cell: int number, float ratio
//   typedef Aliases: Meters aliases double, Table std::map<int, std::string>,
//     Spot the model's own "Point 点*"
//     over two lines (the sheet keeps the aliased type as the body)
//   macro "Max Of": MAX_OF(a, b)
//   func_template Functions<T>: T same(T item)
//   enum Light: value, Red = 2
//   class_template Box<class T, int N, U>: T content, T get_content() and
//     void set_content(T value); N stands for a value, not a type
TEST_P(ShippedEveryKind, EveryKindOfTheClassSheetIsWrittenOrNamedAsLeftOut)
{
    const EveryKindCase& c = GetParam();
    ZyvaneModel model("Every");
    ZyPackage* kinds = NamespacePackage(model, "kinds");
    const auto make = [kinds](const char* name, const char* kind) { return KindClass(kinds, name, kind); };
    ZyClass* point = make("Point 点", "struct");
    point->AddAttribute(Member(4, "int", "x", "1"));
    point->AddAttribute(Member(4, "double", "y", ""));
    ZyClass* cell = make("Cell", "union");
    cell->AddAttribute(Member(2, "int", "number", ""));
    cell->AddAttribute(Member(2, "float", "ratio", ""));
    ZyClass* aliases = make("Aliases", "typedef");
    aliases->AddMethod(Operation(3, "", "Meters", "double"));
    aliases->AddMethod(Operation(3, "", "Table", "std::map<int,\r\nstd::string>\r\n"));
    // A model's class aliased by the name the sheet shows.
    aliases->AddMethod(Operation(3, "", "Spot", "Point 点*"));
    make("Max Of", "macro")->AddMethod(Operation(2, "", "MAX_OF", "((a) > (b) ? (a) : (b))", {"a", "b"}));
    ZyClass* functions = make("Functions", "func_template");
    functions->AddTPara(NewPara("", "T"));
    ZyMethod* same = Operation(1, "T", "same", c.sameBody, {"item"}, "T");
    // Marked virtual, as the sheet lets it be: a function template's
    // operations are free or static functions all the same.
    same->SetAttr(same->GetAttr() | FlagVirtual);
    functions->AddMethod(same);
    ZyClass* light = make("Light", "enum");
    light->AddAttribute(Member(1, "", "value", ""));
    light->AddAttribute(Member(1, "", "Red", "2"));
    ZyClass* box = make("Box", "class_template");
    box->AddTPara(NewPara("class", "T"));
    box->AddTPara(NewPara("int", "N"));
    box->AddTPara(NewPara("", "U"));
    box->AddAttribute(NewAttribute("T", "content"));
    for (ZyMethod* accessor : {Operation(0, "T", "get_content", c.getBody),
                               Operation(0, "void", "set_content", c.setBody, {"value"}, "T")})
    {
        accessor->SetAttr(VisibilityPublic);
        box->AddMethod(accessor);
    }

    ZyFgcore core;
    const std::unique_ptr<ZyFgcTree> tree = RunShipped(c.file, model, core);
    ASSERT_TRUE(tree);

    std::set<std::string> notes;
    for (const ZyFgcore::KindNote& note : core.GetKindNoteList())
    {
        notes.insert(NoteText(note));
        EXPECT_EQ(note.m_strPath.empty(), EveryKindLeftOut(note.m_strNote))
            << note.m_strClassifier << " " << note.m_strPath;
    }
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(core.GetKindNoteList().size(), c.notes.size());

    const std::string driver = scratch.File(c.driverName);
    std::ofstream(driver) << c.driver;
    CommandPlaces places{out.Path(), scratch.Path(), driver, {}, {}};
    std::map<std::string, std::string> written;
    CollectWritten(core, places, written);
    std::vector<Command> commands;
    for (const std::string& file : places.files)
    {
        if (!c.eachFile.empty())
        {
            commands.push_back(c.eachFile);
            commands.back().push_back(file);
        }
        // A kind left out has no file.
        if (!c.notes.empty())
        {
            EXPECT_TRUE(file.find("Aliases") == std::string::npos && file.find("Max_Of") == std::string::npos)
                << file;
        }
    }
    commands.insert(commands.end(), c.commands.begin(), c.commands.end());
    ASSERT_TRUE(RunCommands(commands, places, written));
    if (c.notes.empty())
    {
        EXPECT_NE(written["Every/kinds/Aliases.h"].find("typedef double Meters;\ntypedef std::map<int, \\\n"
                                                        "\tstd::string> Table;\n"),
                  std::string::npos)
            << written["Every/kinds/Aliases.h"];
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedEveryKind, ::testing::ValuesIn(EveryKindCases()),
                         [](const ::testing::TestParamInfo<EveryKindCase>& info) { return info.param.testName; });

} // namespace
