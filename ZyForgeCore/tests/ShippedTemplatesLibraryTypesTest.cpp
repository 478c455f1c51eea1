// The shipped templates with the types of the languages' own libraries as
// members: Java arrays and generic types as results of stubs, C++ standard
// containers and their kin in headers. The generated code passes the
// language's compiler and a driver makes the classes and calls the stubs.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"
#include "ToolRunSupport.h"
#include "ZyRealizeRelation.h"

using namespace fgctest;

namespace {

ZyMethod* PublicMethod(const std::string& returnType, const std::string& name,
                       std::initializer_list<ZyPara*> paras = {})
{
    ZyMethod* method = NewMethod(returnType, name, paras);
    method->SetAttr(VisibilityPublic);
    return method;
}

// Generates the whole model with the shipped template `file`; the written
// files, relative to the code folder, with their texts.
std::map<std::string, std::string> Generate(const char* file, ZyvaneModel& model, const std::string& codeFolder)
{
    std::unique_ptr<ZyFgcTree> tree(
        ZyFgcTree::Read(ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + file).c_str()));
    EXPECT_TRUE(tree) << file;
    std::map<std::string, std::string> written;
    if (!tree)
        return written;
    model.SetCodePath(ZyEnCrypt::ToWide(codeFolder).c_str());
    ZyFgcore core;
    core.SetClock([] { return kFixedTime; });
    core.SetFgcTree(tree.get());
    core.SetModel(&model);
    EXPECT_EQ(core.Run(), 0);
    EXPECT_TRUE(core.GetFailedFileList().empty());
    for (const std::string& path : core.GetFileNameList())
        written[std::filesystem::path(path).lexically_relative(codeFolder).generic_string()] = ReadText(path);
    return written;
}

void ExpectRuns(const std::vector<std::string>& command, const std::string& log)
{
    const ToolRun run = RunTool(command, log);
    ASSERT_TRUE(run.started) << run.output;
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(command) << "\n" << run.output;
}

// A Java result type, the operation that gives it, the default its stub
// returns and the Java comparison that the default passes.
struct JavaDefault
{
    const char* type;
    const char* name;
    const char* returned;
    const char* check;
};

const JavaDefault kJavaDefaults[] = {
    {"byte", "small", "0", "== 0"},
    {"short", "few", "0", "== 0"},
    {"int", "count", "0", "== 0"},
    {"long", "big", "0L", "== 0L"},
    {"float", "ratio", "0.0f", "== 0.0f"},
    {"double", "share", "0.0", "== 0.0"},
    {"boolean", "ready", "false", "== false"},
    {"char", "initial", "'\\0'", "== '\\0'"},
    {"String[]", "titles", "null", "== null"},
    {"int[][]", "grid", "null", "== null"},
    {"java.util.List<String>", "names", "null", "== null"},
    {"java.util.Map<String, int[]>", "index", "null", "== null"},
    {"String", "label", "null", "== null"},
    // A wrapper class is an object, whatever its name shares with a
    // primitive type.
    {"Long", "boxed", "null", "== null"},
    {"Boolean", "flag", "null", "== null"},
};

// The model "Shelves": class Stubs with an operation without a body for
// each result type above and a void one; interface Listing with the same
// operations, realized by class Realizer, which gets their stubs.
struct JavaStubsModel
{
    JavaStubsModel()
    {
        ZyPackage* package = model.GetDefaultPkg();
        ZyClass* stubs = package->CreateClass("Stubs");
        stubs->SetAttr(VisibilityPublic);
        ZyInterface* listing = package->CreateInterface("Listing");
        for (const JavaDefault& row : kJavaDefaults)
        {
            stubs->AddMethod(PublicMethod(row.type, row.name));
            listing->AddMethod(PublicMethod(row.type, row.name));
        }
        stubs->AddMethod(PublicMethod("void", "nothing"));
        listing->AddMethod(PublicMethod("void", "nothing"));
        ZyClass* realizer = package->CreateClass("Realizer");
        realizer->SetAttr(VisibilityPublic);
        package->CreateRealizeRelation("r")->SetRelationObject(realizer, listing);
    }

    ZyvaneModel model{"Shelves"};
};

// What a Java programmer writes for each result, in an own operation and in
// the stub of a realized interface's.
TEST(ShippedJavaStubs, ReturnTheDefaultAJavaProgrammerWrites)
{
    UseUtc();
    TempDir out;
    JavaStubsModel shelves;
    std::map<std::string, std::string> written = Generate("java.fgc", shelves.model, out.Path());
    const std::string& own = written["Shelves/Stubs.java"];
    const std::string& stub = written["Shelves/Realizer.java"];
    for (const JavaDefault& row : kJavaDefaults)
    {
        const std::string expected = std::string("\tpublic ") + row.type + " " + row.name + "() {\n\t\treturn " +
                                     row.returned + ";\n\t}\n";
        EXPECT_NE(own.find(expected), std::string::npos) << expected << "\nin\n" << own;
        EXPECT_NE(stub.find(expected), std::string::npos) << expected << "\nin\n" << stub;
    }
    EXPECT_NE(own.find("\tpublic void nothing() {\n\n\t}\n"), std::string::npos) << own;
    EXPECT_NE(stub.find("\tpublic void nothing() {\n\t}\n"), std::string::npos) << stub;
}

// javac compiles the stubs, and a driver gets each default from them.
TEST(ShippedJavaStubs, CompileAndReturnTheirDefaults)
{
    UseUtc();
    TempDir out;
    TempDir scratch;
    JavaStubsModel shelves;
    std::map<std::string, std::string> written = Generate("java.fgc", shelves.model, out.Path());
    std::string driver = "package Shelves;\npublic class Driver {\n    public static void main(String[] args) {\n"
                         "        Stubs own = new Stubs();\n        Listing stub = new Realizer();\n"
                         "        own.nothing();\n        stub.nothing();\n        int failed = 0;\n";
    for (const JavaDefault& row : kJavaDefaults)
        for (const char* object : {"own", "stub"})
            driver += std::string("        if (!(") + object + "." + row.name + "() " + row.check +
                      ")) { System.out.println(\"" + object + " " + row.name + "\"); failed++; }\n";
    driver += "        System.exit(failed);\n    }\n}\n";
    const std::string driverPath = scratch.File("Driver.java");
    std::ofstream(driverPath) << driver;
    std::vector<std::string> compile{"javac", "-encoding", "UTF-8", "-d", scratch.File("classes"), driverPath};
    for (const auto& [name, text] : written)
        compile.push_back(out.File(name));
    ExpectRuns(compile, scratch.File("javac.log"));
    ExpectRuns({"java", "-cp", scratch.File("classes"), "Shelves.Driver"}, scratch.File("java.log"));
}

// A C++ member type of the standard library for every header of the table
// (with the name of the attribute and its initial value).
struct CppMember
{
    const char* type;
    const char* name;
    const char* value;
};

const CppMember kCppMembers[] = {
    {"std::any", "anything", ""},
    {"std::array<int, 3>", "cells", ""},
    {"std::atomic<int>", "hits", ""},
    {"std::bitset<8>", "flags", ""},
    {"std::chrono::seconds", "timeout", ""},
    {"std::complex<double>", "phase", ""},
    {"std::condition_variable", "wake", ""},
    {"std::size_t", "total", "0"},
    {"uint8_t", "level", "0"},
    {"std::deque<int>", "recent", ""},
    {"std::exception_ptr", "failure", ""},
    {"std::filesystem::path", "folder", ""},
    {"std::forward_list<int>", "chain", ""},
    {"std::ofstream", "log", ""},
    {"std::function<void()>", "callback", ""},
    {"std::promise<int>", "promised", ""},
    {"std::initializer_list<int>", "seeds", ""},
    {"std::istream*", "in", "nullptr"},
    {"int", "biggest", "std::numeric_limits<int>::max()"},
    {"std::list<int>", "order", ""},
    {"std::multimap<int, int>", "pairs", ""},
    {"std::shared_ptr<int>", "shared", ""},
    {"std::mutex", "guard", ""},
    {"std::optional<int>", "chosen", ""},
    {"std::ostream*", "out", "nullptr"},
    {"std::priority_queue<int>", "urgent", ""},
    {"std::mt19937", "engine", ""},
    {"std::ratio<1, 1000>", "unit", ""},
    {"std::regex", "pattern", ""},
    {"std::set<int>", "seen", ""},
    {"std::shared_mutex", "readers", ""},
    {"std::ostringstream", "text", ""},
    {"std::stack<int>", "undo", ""},
    {"std::runtime_error*", "lastError", "nullptr"},
    {"std::string_view", "label", ""},
    {"std::thread", "worker", ""},
    {"std::tuple<int, double>", "triple", ""},
    {"const std::type_index*", "kind", "nullptr"},
    {"const std::type_info*", "info", "nullptr"},
    {"std::unordered_map<std::string, int>", "byName", ""},
    {"std::unordered_set<int>", "unique", ""},
    {"std::pair<int, int>", "range", ""},
    {"std::valarray<double>", "samples", ""},
    {"std::variant<int, std::string>", "choice", ""},
    {"std::vector<std::string>", "names", ""},
};

// The model "Shelves": class Catalog with an attribute of each type above
// and operations without bodies that take and give standard types;
// interface Index, whose operations give standard types, realized by class
// Shelf, which gets their stubs in its header.
struct CppStandardTypesModel
{
    CppStandardTypesModel()
    {
        ZyPackage* package = model.GetDefaultPkg();
        ZyClass* catalog = package->CreateClass("Catalog");
        catalog->SetAttr(VisibilityPublic);
        for (const CppMember& member : kCppMembers)
        {
            ZyAttribute* attribute = NewAttribute(member.type, member.name, member.value);
            attribute->SetAttr(VisibilityPublic);
            catalog->AddAttribute(attribute);
        }
        catalog->AddMethod(PublicMethod("std::optional<std::string>", "find", {NewPara("std::string_view", "key")}));
        catalog->AddMethod(PublicMethod("std::vector<int>", "sizes", {NewPara("std::size_t", "limit", "8")}));
        ZyInterface* index = package->CreateInterface("Index");
        index->AddMethod(PublicMethod("std::vector<int>", "numbers"));
        index->AddMethod(PublicMethod("std::map<std::string, int>", "counts"));
        index->AddMethod(PublicMethod("std::unique_ptr<int>", "owner"));
        index->AddMethod(PublicMethod("std::optional<int>", "first", {NewPara("std::size_t", "at")}));
        ZyClass* shelf = package->CreateClass("Shelf");
        shelf->SetAttr(VisibilityPublic);
        package->CreateRealizeRelation("r")->SetRelationObject(shelf, index);
    }

    ZyvaneModel model{"Shelves"};
};

const char* const kCppDriver = R"(#include "Shelves/Catalog.h"
#include "Shelves/Shelf.h"

int main()
{
    Catalog catalog;
    if (catalog.find("x").has_value() || !catalog.sizes(2).empty() || catalog.names.size() != 0)
        return 1;
    if (catalog.biggest != std::numeric_limits<int>::max())
        return 2;
    Shelf shelf;
    Index& index = shelf;
    if (!index.numbers().empty() || !index.counts().empty() || index.owner() || index.first(0))
        return 3;
    return 0;
}
)";

class ShippedCppHeaders : public ::testing::TestWithParam<const char*>
{
};

// Every header includes the standard headers of the standard types that
// its members name and compiles alone; a driver makes the classes and
// calls the stubs.
TEST_P(ShippedCppHeaders, IncludeTheStandardHeadersTheirMembersNeed)
{
    UseUtc();
    TempDir out;
    TempDir scratch;
    CppStandardTypesModel shelves;
    std::map<std::string, std::string> written = Generate(GetParam(), shelves.model, out.Path());
    const std::string& catalog = written["Shelves/Catalog.h"];
    for (std::string_view header : ZyFgcStandardHeaders::All())
    {
        const std::string include = "#include <" + std::string(header) + ">\n";
        EXPECT_NE(catalog.find(include), std::string::npos) << include << "in\n" << catalog;
    }
    // Only what is named: an interface's header has its results' headers.
    const std::string& index = written["Shelves/Index.h"];
    EXPECT_NE(index.find("#include <string>\n#include <type_traits>\n#include <cstddef>\n#include <map>\n"
                         "#include <memory>\n#include <optional>\n#include <vector>\n"),
              std::string::npos)
        << index;
    EXPECT_EQ(index.find("#include <deque>"), std::string::npos) << index;
    EXPECT_NE(written["Shelves/Shelf.h"].find("#include <memory>\n"), std::string::npos) << written["Shelves/Shelf.h"];

    std::vector<std::string> sources;
    int number = 0;
    for (const auto& [name, text] : written)
    {
        const std::string path = out.File(name);
        if (name.size() > 2 && name.compare(name.size() - 2, 2, ".h") == 0)
            ExpectRuns({"g++", "-std=c++17", "-fsyntax-only", "-Werror=return-type", "-x", "c++", "-I", out.Path(),
                        path},
                       scratch.File("header" + std::to_string(number++) + ".log"));
        else
            sources.push_back(path);
    }
    const std::string driver = scratch.File("driver.cpp");
    std::ofstream(driver) << kCppDriver;
    std::vector<std::string> build{"g++", "-std=c++17", "-Wall", "-Werror=return-type", "-I", out.Path(),
                                   "-o",  scratch.File("driver"), driver};
    build.insert(build.end(), sources.begin(), sources.end());
    ExpectRuns(build, scratch.File("build.log"));
    ExpectRuns({scratch.File("driver")}, scratch.File("driver.log"));
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedCppHeaders, ::testing::Values("c++.fgc", "StateMachineForC++.fgc"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "c++.fgc" ? "Cpp" : "StateMachineCpp";
                         });

} // namespace
