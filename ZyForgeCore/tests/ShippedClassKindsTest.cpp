// The kinds of class the class sheet offers for a language besides "enum"
// (its stereotypes: struct, union, typedef, macro, function, func_template,
// class_template): each template writes the kind as the language does, or
// writes a class and says so in a note that the Result List shows, as it
// does for a kind the sheet offers only for another language; what a
// kind does not write (an enumeration's operations, a union's initial
// values) is noted too. Each language's own tool accepts the files, and in
// C++ and C# a driver uses what was written.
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
        {"Java", "java.fgc", {}, {"Spare 备用 struct as class"}, "struct", "Driver.java",
         "package Kinds.shapes;\npublic class Driver {\n    public static void main(String[] args) {\n"
         "        new Spare_备用();\n    }\n}\n",
         {{"javac", "-encoding", "UTF-8", "-Xlint:all", "-Werror", "-d", "{scratch}/classes", "{driver}", "{files}"},
          {"java", "-cp", "{scratch}/classes", "Kinds.shapes.Driver"}}},
        {"CSharp", "csharp.fgc", {"struct"},
         {"Point 点 struct operations", "Point 点 struct initial values", "Spare 备用 union as class"}, "union",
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
        {"Php", "PHP5.fgc", {"function"}, {"Helpers function as class", "Spare 备用 typedef as class"}, "typedef",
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

class ShippedClassKinds : public ::testing::TestWithParam<KindCase>
{
protected:
    ShippedClassKinds()
    {
        UseUtc();
    }

    TempDir out;
    TempDir scratch;
};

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
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyPackage* shapes = model.CreatePackage("shapes");
    shapes->SetUseNamespace(1);
    const auto make = [&](const char* name, const char* kind) {
        ZyClass* cls = shapes->CreateClass(name);
        cls->SetAttr(VisibilityPublic);
        cls->SetStereoType(kind);
        return cls;
    };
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
        function->SetAttr(VisibilityPublic);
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
        function->SetAttr(VisibilityPublic);
        ZyClass* functions = make("Functions", "func_template");
        functions->AddTPara(NewPara("", "T"));
        functions->AddMethod(function);
    }
    if (c.kinds.count("class_template"))
        make("Box", "class_template")->AddAttribute(NewAttribute("int", "size", "0"));
    if (c.foreign)
    {
        ZyAttribute* size = NewAttribute("int", "size", "0");
        size->SetAttr(VisibilityPublic);
        make("Spare 备用", c.foreign)->AddAttribute(size);
    }

    const std::wstring path = ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + c.file);
    std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.c_str()));
    ASSERT_TRUE(tree);
    ZyFgcore core;
    core.SetClock([] { return kFixedTime; });
    core.SetFgcTree(tree.get());
    core.SetModel(&model);
    ASSERT_EQ(core.Run(), 0);

    std::set<std::string> notes;
    for (const ZyFgcore::KindNote& note : core.GetKindNoteList())
    {
        notes.insert(note.m_strClassifier + " " + note.m_strStereoType + " " + note.m_strNote);
        EXPECT_FALSE(note.m_strPath.empty()) << note.m_strClassifier;
    }
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(core.GetKindNoteList().size(), c.notes.size());

    const std::string driver = scratch.File(c.driverName);
    std::ofstream(driver) << c.driver;
    CommandPlaces places{out.Path(), scratch.Path(), driver, {}, {}};
    std::map<std::string, std::string> written;
    for (const std::string& file : core.GetFileNameList())
    {
        places.files.push_back(file);
        written[file.substr(out.Path().size() + 1)] = ReadText(file);
    }
    ASSERT_TRUE(RunCommands(c.commands, places, written));
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedClassKinds, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.testName; });

} // namespace
