// The code-generation templates that ship with the program: each one
// generates source from one model, and that language's own compiler or
// syntax checker accepts every file. The tools are started with an argument
// list, never through a shell; a missing tool fails the test.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "ZyAssociationRelation.h"
#include "ZyEnd.h"
#include "ZyGeneralizationRelation.h"
#include "ZyRealizeRelation.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyTransition.h"

using namespace fgctest;

namespace {

// Operation bodies as a model of that language stores them.
struct Bodies
{
    const char* move;
    const char* total;
    const char* circleArea;
    const char* squareArea;
    const char* rename;
};

const Bodies kBracedBodies{"x += dx;\r\ny += dy;\r\n", "return count;", "return 3.14159 * radius * radius;",
                           "return side * side;", "label = name;\r\nreturn label;"};

int Flags(int visibility, int modifiers = 0)
{
    return visibility | modifiers;
}

// The fixture: model "Draw" by "Ann".
//   Default:      interface Drawable { void draw() }
//   geo:          (a namespace) abstract class Shape realizes Drawable;
//                 interface Describable extends Drawable; the state machine
//                 Begin -init-> Idle -start-> Busy -stop-> Idle,
//                 Busy -finish-> Done
//   geo/shapes:   class Circle extends Shape, with a text attribute and an
//                 operation that takes and gives a text; final class Square
//                 extends Shape realizes Describable
struct ShapesModel
{
    // `text` is the language's text type.
    ShapesModel(const std::string& codePath, const Bodies& bodies, const char* text)
    {
        model.SetAuthor("Ann");
        model.SetCodePath(ZyEnCrypt::ToWide(codePath).c_str());
        ZyPackage* base = model.GetDefaultPkg();
        geo = model.CreatePackage("geo");
        geo->SetUseNamespace(1);
        ZyPackage* shapes = geo->CreateChildPackage("shapes");

        ZyInterface* drawable = base->CreateInterface("Drawable");
        drawable->SetComment("Anything that can be drawn.");
        drawable->AddMethod(NewMethod("void", "draw"));

        ZyInterface* describable = geo->CreateInterface("Describable");
        describable->AddMethod(NewMethod("void", "describe"));
        geo->CreateGeneralizationRelation("g1")->SetRelationObject(describable, drawable);

        ZyClass* shape = geo->CreateClass("Shape");
        shape->SetAttr(shape->GetAttr() | Flags(VisibilityPublic, FlagAbstract));
        shape->SetComment("A figure on the canvas.\r\nIt knows where it is.");
        shape->AddAttribute(Attribute("int", "x", "0", VisibilityProtected));
        shape->AddAttribute(Attribute("int", "y", "0", VisibilityProtected));
        shape->AddAttribute(Attribute("int", "count", "0", Flags(VisibilityPrivate, FlagStatic)));
        shape->AddMethod(Method("double", "area", Flags(VisibilityPublic, FlagAbstract)));
        shape->AddMethod(
            Method("void", "move", VisibilityPublic, bodies.move, {NewPara("int", "dx"), NewPara("int", "dy")}));
        shape->AddMethod(Method("int", "total", Flags(VisibilityPublic, FlagStatic), bodies.total));
        shape->AddMethod(Method("void", "draw", Flags(VisibilityPublic, FlagVirtual)));
        geo->CreateRealizeRelation("r1")->SetRelationObject(shape, drawable);

        circle = shapes->CreateClass("Circle");
        circle->SetAttr(circle->GetAttr() | VisibilityPublic);
        circle->AddAttribute(Attribute("double", "radius", "1.0", VisibilityPrivate));
        circle->AddMethod(Method("double", "area", Flags(VisibilityPublic, FlagVirtual), bodies.circleArea));
        circle->AddMethod(Method("void", "scale", VisibilityPublic, "",
                                 {NewPara("double", "factor"), NewPara("int", "times", "1")}));
        circle->AddMethod(Method("void", "changed", VisibilityProtected));
        circle->AddAttribute(Attribute(text, "label", "\"\"", VisibilityPrivate));
        circle->AddMethod(Method(text, "rename", VisibilityPublic, bodies.rename, {NewPara(text, "name")}));
        shapes->CreateGeneralizationRelation("g2")->SetRelationObject(circle, shape);

        ZyClass* square = shapes->CreateClass("Square");
        square->SetAttr(square->GetAttr() | Flags(VisibilityPublic, FlagFinal));
        square->AddAttribute(Attribute("double", "side", "1.0", VisibilityPrivate));
        square->AddAttribute(Attribute("int", "corners", "4", Flags(VisibilityPublic, FlagStatic | FlagFinal)));
        square->AddMethod(Method("double", "area", Flags(VisibilityPublic, FlagVirtual), bodies.squareArea));
        square->AddMethod(Method("void", "describe", VisibilityPublic));
        shapes->CreateGeneralizationRelation("g3")->SetRelationObject(square, shape);
        shapes->CreateRealizeRelation("r2")->SetRelationObject(square, describable);

        ZyStart* begin = geo->CreateStart("Begin");
        ZyState* idle = geo->CreateState("Idle");
        ZyState* busy = geo->CreateState("Busy");
        ZyEnd* done = geo->CreateEnd("Done");
        geo->CreateTransition("init")->SetRelationObject(begin, idle);
        geo->CreateTransition("start")->SetRelationObject(idle, busy);
        geo->CreateTransition("stop")->SetRelationObject(busy, idle);
        geo->CreateTransition("finish")->SetRelationObject(busy, done);
    }

    static ZyAttribute* Attribute(const char* type, const char* name, const char* value, int flags)
    {
        ZyAttribute* attribute = NewAttribute(type, name, value);
        attribute->SetAttr(flags);
        return attribute;
    }

    static ZyMethod* Method(const char* returnType, const char* name, int flags, const char* body = "",
                            std::initializer_list<ZyPara*> paras = {})
    {
        ZyMethod* method = NewMethod(returnType, name, paras);
        method->SetAttr(flags);
        method->SetContent(body);
        return method;
    }

    ZyvaneModel model{"Draw"};
    ZyPackage* geo = nullptr;
    ZyClass* circle = nullptr;
};

// What a new user draws, for every language: model "Shop".
//   Default:  interface Priced { double price(); void label(text name) }
//   sales:    (a namespace) abstract class Item with a protected attribute
//             and an abstract operation; class Product extends Item realizes
//             Priced and implements none of Priced's operations, with value
//             returning operations without bodies, a static attribute and a
//             static operation; class Book extends Product, associated with
//             Author; class Offer, not marked abstract, with an abstract
//             operation; for C++ also the class template Box<T> and
//             class Counter, whose operation returns a reference
//   people:   class Author
struct ShopModel
{
    ShopModel(const std::string& codePath, const char* text, bool classTemplate)
    {
        model.SetAuthor("Ann");
        model.SetCodePath(ZyEnCrypt::ToWide(codePath).c_str());
        ZyInterface* priced = model.GetDefaultPkg()->CreateInterface("Priced");
        priced->AddMethod(NewMethod("double", "price"));
        priced->AddMethod(NewMethod("void", "label", {NewPara(text, "name")}));

        ZyPackage* sales = model.CreatePackage("sales");
        sales->SetUseNamespace(1);
        ZyClass* item = sales->CreateClass("Item");
        item->SetAttr(Flags(VisibilityPublic, FlagAbstract));
        item->AddAttribute(ShapesModel::Attribute("int", "id", "0", VisibilityProtected));
        item->AddMethod(ShapesModel::Method("double", "weight", Flags(VisibilityPublic, FlagAbstract)));

        ZyClass* product = sales->CreateClass("Product");
        product->SetAttr(VisibilityPublic);
        product->AddAttribute(ShapesModel::Attribute(text, "name", "\"\"", VisibilityPrivate));
        product->AddAttribute(ShapesModel::Attribute("int", "stock", "0", VisibilityPrivate));
        product->AddAttribute(ShapesModel::Attribute("int", "count", "0", Flags(VisibilityPrivate, FlagStatic)));
        product->AddMethod(ShapesModel::Method("double", "discount", VisibilityPublic));
        product->AddMethod(ShapesModel::Method("double", "weight", Flags(VisibilityPublic, FlagVirtual)));
        product->AddMethod(ShapesModel::Method("int", "total", Flags(VisibilityPublic, FlagStatic)));
        product->AddMethod(ShapesModel::Method("void", "restock", VisibilityPublic, "", {NewPara("int", "amount")}));
        sales->CreateGeneralizationRelation("g1")->SetRelationObject(product, item);
        sales->CreateRealizeRelation("r1")->SetRelationObject(product, priced);

        ZyClass* book = sales->CreateClass("Book");
        book->SetAttr(VisibilityPublic);
        book->AddAttribute(ShapesModel::Attribute("int", "pages", "100", VisibilityPrivate));
        book->AddMethod(ShapesModel::Method(text, "title", VisibilityPublic));
        sales->CreateGeneralizationRelation("g2")->SetRelationObject(book, product);

        ZyClass* author = model.CreatePackage("people")->CreateClass("Author");
        author->SetAttr(VisibilityPublic);
        author->AddAttribute(ShapesModel::Attribute(text, "name", "\"\"", VisibilityPrivate));
        author->AddMethod(ShapesModel::Method(text, "signature", VisibilityPublic));
        sales->CreateAssociationRelation("writtenBy")->SetRelationObject(book, author);

        ZyClass* offer = sales->CreateClass("Offer");
        offer->SetAttr(VisibilityPublic);
        offer->AddMethod(ShapesModel::Method("double", "rate", Flags(VisibilityPublic, FlagAbstract)));

        if (classTemplate)
        {
            ZyClass* box = sales->CreateClass("Box");
            box->SetAttr(VisibilityPublic);
            box->SetStereoType("class_template");
            box->AddTPara(NewPara("", "T"));
            box->AddAttribute(ShapesModel::Attribute("T", "item", "", VisibilityPrivate));
            box->AddMethod(ShapesModel::Method("T", "get", VisibilityPublic));
            box->AddMethod(ShapesModel::Method("void", "put", VisibilityPublic, "item = value;", {NewPara("T", "value")}));
            ZyClass* counter = sales->CreateClass("Counter");
            counter->SetAttr(VisibilityPublic);
            counter->AddMethod(ShapesModel::Method("int&", "value", VisibilityPublic));
        }
    }

    ZyvaneModel model{"Shop"};
};

// What a modeller names freely, in every language: model "Library System".
//   Default:       interface "Due Date" { int "days left"() }
//   "lending desk": (a namespace) class "Order Item" realizes "Due Date",
//                  with the public attributes "unit price" = 2, "class" = 3,
//                  "Käse" = 4 and "shelf mark" = "A 1" and the operation
//                  int "check out"(int "class"); class
//                  "while"; class "Loan Record", whose members' types name
//                  those classes as the class sheet's type list offers
//                  them: the attributes "last" of type "Order Item" (C++
//                  also "current", "Order Item*") and "loop" of type
//                  "while", and the operation "Order Item" "swap"("Order
//                  Item" "item") (C++ "const Order Item&"); the states
//                  "on shelf" -"lend out"-> "on loan"
//   "reading room": (a namespace) class "Reading List", whose members' types
//                  name "Order Item" of the other package: the attribute
//                  "top" and the operation "Order Item" "pick"("Order Item"
//                  "item") (C++ "const Order Item&", and "Loan Record*"
//                  "latest"())
//   Default:       class "Reader" with the attribute "list" of type
//                  "Reading List"
// Spaces and "class" or "while" (a keyword of most languages) give names
// the languages refuse unless the generated code writes them otherwise.
struct LibraryModel
{
    LibraryModel(const std::string& codePath, const char* text, bool cpp)
    {
        model.SetAuthor("Ann");
        model.SetCodePath(ZyEnCrypt::ToWide(codePath).c_str());
        ZyInterface* due = model.GetDefaultPkg()->CreateInterface("Due Date");
        due->AddMethod(NewMethod("int", "days left"));

        ZyPackage* desk = model.CreatePackage("lending desk");
        desk->SetUseNamespace(1);
        ZyClass* item = desk->CreateClass("Order Item");
        item->SetAttr(VisibilityPublic);
        item->AddAttribute(ShapesModel::Attribute("int", "unit price", "2", VisibilityPublic));
        item->AddAttribute(ShapesModel::Attribute("int", "class", "3", VisibilityPublic));
        item->AddAttribute(ShapesModel::Attribute("int", "Käse", "4", VisibilityPublic));
        item->AddAttribute(ShapesModel::Attribute(text, "shelf mark", "\"A 1\"", VisibilityPublic));
        item->AddMethod(ShapesModel::Method("int", "check out", VisibilityPublic, "", {NewPara("int", "class")}));
        desk->CreateRealizeRelation("r1")->SetRelationObject(item, due);
        desk->CreateClass("while")->SetAttr(VisibilityPublic);
        ZyClass* record = desk->CreateClass("Loan Record");
        record->SetAttr(VisibilityPublic);
        record->AddAttribute(ShapesModel::Attribute("Order Item", "last", "", VisibilityPublic));
        if (cpp)
            record->AddAttribute(ShapesModel::Attribute("Order Item*", "current", "nullptr", VisibilityPublic));
        record->AddAttribute(ShapesModel::Attribute("while", "loop", "", VisibilityPublic));
        record->AddMethod(ShapesModel::Method("Order Item", "swap", VisibilityPublic, "",
                                              {NewPara(cpp ? "const Order Item&" : "Order Item", "item")}));

        ZyPackage* room = model.CreatePackage("reading room");
        room->SetUseNamespace(1);
        ZyClass* list = room->CreateClass("Reading List");
        list->SetAttr(VisibilityPublic);
        list->AddAttribute(ShapesModel::Attribute("Order Item", "top", "", VisibilityPublic));
        list->AddMethod(ShapesModel::Method("Order Item", "pick", VisibilityPublic, "",
                                            {NewPara(cpp ? "const Order Item&" : "Order Item", "item")}));
        if (cpp)
            list->AddMethod(ShapesModel::Method("Loan Record*", "latest", VisibilityPublic));
        ZyClass* reader = model.GetDefaultPkg()->CreateClass("Reader");
        reader->SetAttr(VisibilityPublic);
        reader->AddAttribute(ShapesModel::Attribute("Reading List", "list", "", VisibilityPublic));

        ZyState* shelf = desk->CreateState("on shelf");
        ZyState* loan = desk->CreateState("on loan");
        desk->CreateTransition("lend out")->SetRelationObject(shelf, loan);
    }

    ZyvaneModel model{"Library System"};
};

using Command = std::vector<std::string>;

struct Folders
{
    std::string code;
    std::string scratch;
};

// One language's tools: they check the generated files, then compile or run
// a small program that uses the generated classes. Paths are full paths.
struct Tool
{
    const char* debianPackage;
    std::function<std::vector<Command>(const std::vector<std::string>& files, const Folders& folders)> check;
    std::function<Command(const std::string& usage, const Folders& folders)> use;
};

Command Joined(Command command, const std::vector<std::string>& files)
{
    command.insert(command.end(), files.begin(), files.end());
    return command;
}

// The checker applied to each file on its own.
std::function<std::vector<Command>(const std::vector<std::string>&, const Folders&)> EachFile(Command checker)
{
    return [checker](const std::vector<std::string>& files, const Folders&) {
        std::vector<Command> all;
        for (const std::string& file : files)
            all.push_back(Joined(checker, {file}));
        return all;
    };
}

// A function that returns a value and ends without a return is only a
// warning to g++, though calling it is undefined: here it fails.
const Tool kGxx{
    "g++",
    [](const std::vector<std::string>& files, const Folders& folders) {
        std::vector<Command> all;
        for (const std::string& file : files)
            all.push_back(
                {"g++", "-std=c++17", "-fsyntax-only", "-Werror=return-type", "-x", "c++", "-I", folders.code, file});
        return all;
    },
    [](const std::string& usage, const Folders& folders) {
        return Command{"g++", "-std=c++17", "-fsyntax-only", "-Werror=return-type", "-I", folders.code, usage};
    }};

// Compiled together, so that the classes of different packages meet.
const Tool kJavac{"default-jdk-headless",
                  [](const std::vector<std::string>& files, const Folders& folders) {
                      return std::vector<Command>{
                          Joined({"javac", "-encoding", "UTF-8", "-d", folders.scratch + "/classes"}, files)};
                  },
                  [](const std::string& usage, const Folders& folders) {
                      const std::string classes = folders.scratch + "/classes";
                      return Command{"javac", "-encoding", "UTF-8", "-cp", classes, "-d", classes, usage};
                  }};

const Tool kMcs{"mono-mcs",
                [](const std::vector<std::string>& files, const Folders& folders) {
                    return std::vector<Command>{
                        Joined({"mcs", "-target:library", "-out:" + folders.scratch + "/Generated.dll"}, files)};
                },
                [](const std::string& usage, const Folders& folders) {
                    return Command{"mcs", "-target:library", "-r:" + folders.scratch + "/Generated.dll",
                                   "-out:" + folders.scratch + "/Usage.dll", usage};
                }};

const Tool kPython{"python3",
                   [](const std::vector<std::string>& files, const Folders&) {
                       return std::vector<Command>{Joined({"python3", "-m", "py_compile"}, files)};
                   },
                   [](const std::string& usage, const Folders& folders) {
                       return Command{"python3", usage, folders.code};
                   }};

const Tool kPerl{"perl", EachFile({"perl", "-c"}), [](const std::string& usage, const Folders& folders) {
                     return Command{"perl", "-I", folders.code, usage};
                 }};

const Tool kPhp{"php-cli", EachFile({"php", "-l"}), [](const std::string& usage, const Folders& folders) {
                    return Command{"php", "-d", "include_path=" + folders.code, usage};
                }};

const Tool kRuby{"ruby", EachFile({"ruby", "-c"}), [](const std::string& usage, const Folders& folders) {
                     return Command{"ruby", "-I", folders.code, usage};
                 }};

struct ShippedCase
{
    const char* testName;
    const char* file;
    const char* language;
    Bodies bodies;
    // The type of a text in the language.
    const char* text;
    const char* lineComment;
    Tool tool;
    // A program that uses the generated classes (in fixtures/usage): the
    // interfaces are met, the abstract members implemented, and the files
    // find each other.
    const char* usage;
    // The generated files, relative to the code folder.
    std::set<std::string> files;
    // Texts that particular files must hold: relative path, then text.
    std::vector<std::pair<std::string, std::string>> holds;
};

// The test list names a case by its template file.
void PrintTo(const ShippedCase& c, std::ostream* os)
{
    *os << c.file;
}

std::set<std::string> CppClassFiles()
{
    return {"Draw/Drawable.h",          "Draw/geo/Describable.h",     "Draw/geo/Shape.h",
            "Draw/geo/Shape.cpp",       "Draw/geo/shapes/Circle.h",   "Draw/geo/shapes/Circle.cpp",
            "Draw/geo/shapes/Square.h", "Draw/geo/shapes/Square.cpp"};
}

std::set<std::string> PerClass(const char* extension, std::set<std::string> extra = {})
{
    for (const char* stem : {"Draw/Drawable", "Draw/geo/Describable", "Draw/geo/Shape", "Draw/geo/shapes/Circle",
                             "Draw/geo/shapes/Square"})
        extra.insert(std::string(stem) + extension);
    return extra;
}

std::set<std::string> With(std::set<std::string> files, std::initializer_list<const char*> more)
{
    files.insert(more.begin(), more.end());
    return files;
}

const std::vector<ShippedCase>& Cases()
{
    static const std::vector<ShippedCase> cases = {
        {"Cpp",
         "c++.fgc",
         "C++",
         kBracedBodies,
         "std::string",
         "//",
         kGxx,
         "usage.cpp",
         CppClassFiles(),
         {{"Draw/geo/Shape.h", "#include \"Draw/Drawable.h\"\n\nnamespace Draw_geo {\n\n"
                               "class Shape : public virtual Drawable\n{\npublic:\n\tvirtual double area() = 0;\n"
                               "\tvoid move(int dx, int dy);\n\tstatic int total();\n\tvirtual void draw();\n\n"
                               "protected:\n\tint x = 0;\n\tint y = 0;\n"},
          {"Draw/geo/Shape.h", "private:\n\tinline static int count = 0;\n};\n\n} // namespace Draw_geo\n"},
          {"Draw/geo/Shape.cpp", "void Shape::move(int dx, int dy)\n{\n\tx += dx;\n\ty += dy;\n\n}\n"},
          {"Draw/geo/Shape.cpp", "int Shape::total()\n{\n\treturn count;\n}\n"},
          {"Draw/geo/shapes/Square.h",
           "class Square final : public Draw_geo::Shape, public virtual Draw_geo::Describable\n"},
          {"Draw/geo/shapes/Square.h", "\tinline static const int corners = 4;\n"},
          {"Draw/geo/shapes/Circle.h",
           "\tvoid scale(double factor, int times = 1);\n\tstd::string rename(std::string name);\n\n"
           "protected:\n\tvoid changed();\n"},
          // A stub leaves its parameters unused, and says so.
          {"Draw/geo/shapes/Circle.cpp", "void Circle::scale([[maybe_unused]] double factor, [[maybe_unused]] int times)\n"},
          {"Draw/geo/Describable.h", "class Describable : public virtual Drawable\n{\npublic:\n"
                                     "\tvirtual ~Describable() = default;\n\n\tvirtual void describe() = 0;\n"},
          // Every header includes <string>, and <type_traits> for the
          // object that a reference-returning operation without a body
          // returns; other standard headers only where members name them.
          {"Draw/Drawable.h", "#define Draw_Drawable_H\n\n#include <string>\n"},
          {"Draw/geo/shapes/Circle.h", "#define Draw_geo_shapes_Circle_H\n\n#include <string>\n#include <type_traits>\n\n#include \"Draw/geo/Shape.h\"\n"},
          {"Draw/geo/shapes/Circle.h", "\tstd::string rename(std::string name);\n"},
          {"Draw/geo/shapes/Circle.h", "\tstd::string label = \"\";\n"}}},
        {"StateMachineCpp",
         "StateMachineForC++.fgc",
         "CPP",
         kBracedBodies,
         "std::string",
         "//",
         kGxx,
         "usage.cpp",
         // Only the package with states has a machine.
         With(CppClassFiles(), {"Draw/geo/geoStateMachine.h", "Draw/geo/geoStateMachine.cpp"}),
         {{"Draw/geo/geoStateMachine.h", "\tenum class State\n\t{\n\t\tIdle,\n\t\tBusy,\n\t\tDone,\n\t};\n"},
          // The start state's transition is where the machine begins.
          {"Draw/geo/geoStateMachine.h", "\tState m_state{State::Idle};\n"},
          {"Draw/geo/geoStateMachine.cpp", "\tswitch (m_state)\n\t{\n"
                                           "\tcase State::Idle:\n\t\tif (event == \"start\")\n"
                                           "\t\t\treturn Take(State::Busy);\n\t\tbreak;\n"
                                           "\tcase State::Busy:\n\t\tif (event == \"stop\")\n"
                                           "\t\t\treturn Take(State::Idle);\n\t\tif (event == \"finish\")\n"
                                           "\t\t\treturn Take(State::Done);\n\t\tbreak;\n"
                                           "\tcase State::Done:\n\t\tbreak;\n\t}\n"},
          {"Draw/geo/Shape.h", "class Shape : public virtual Drawable\n"},
          {"Draw/geo/Describable.h", "#define Draw_geo_Describable_H\n\n#include <string>\n"},
          {"Draw/geo/shapes/Circle.h", "\tstd::string rename(std::string name);\n"}}},
        {"Java",
         "java.fgc",
         "Java",
         kBracedBodies,
         "String",
         "//",
         kJavac,
         "Usage.java",
         PerClass(".java"),
         {{"Draw/geo/Shape.java", "package Draw.geo;\n\nimport Draw.Drawable;\n"},
          {"Draw/geo/Shape.java", "public abstract class Shape implements Drawable {\n"},
          {"Draw/geo/Shape.java", "\tprivate static int count = 0;\n"},
          {"Draw/geo/Shape.java", "\tpublic abstract double area();\n"},
          {"Draw/geo/Shape.java", "\tpublic static int total() {\n\t\treturn count;\n\t}\n"},
          {"Draw/geo/shapes/Square.java", "public final class Square extends Shape implements Describable {\n"},
          {"Draw/geo/shapes/Square.java", "\tpublic static final int corners = 4;\n"},
          {"Draw/geo/Describable.java", "public interface Describable extends Drawable {\n\tvoid describe();\n}\n"}}},
        {"CSharp",
         "csharp.fgc",
         "C#",
         kBracedBodies,
         "string",
         "//",
         kMcs,
         "Usage.cs",
         PerClass(".cs"),
         {{"Draw/geo/Shape.cs", "namespace Draw.geo\n{\n\tpublic abstract class Shape : global::Draw.Drawable\n\t{\n"},
          {"Draw/geo/Shape.cs", "\t\tpublic abstract double area();\n"},
          {"Draw/geo/Shape.cs", "\t\tpublic virtual void draw()\n"},
          {"Draw/geo/Shape.cs", "\t\tprivate static int count = 0;\n"},
          {"Draw/geo/shapes/Circle.cs",
           "\t\tpublic override double area()\n\t\t{\n\t\t\treturn 3.14159 * radius * radius;\n"},
          {"Draw/geo/shapes/Circle.cs", "\t\tpublic void scale(double factor, int times = 1)\n"},
          {"Draw/geo/shapes/Square.cs",
           "\tpublic sealed class Square : global::Draw.geo.Shape, global::Draw.geo.Describable\n"},
          {"Draw/geo/shapes/Square.cs", "\t\tpublic static readonly int corners = 4;\n"}}},
        {"Python",
         "Python.fgc",
         "Python",
         {"self.x += dx\nself.y += dy", "return Shape.count", "return 3.14159 * self.radius * self.radius",
          "return self.side * self.side", "self.label = name\nreturn self.label"},
         "str",
         "#",
         kPython,
         "usage.py",
         PerClass(".py", {"Draw/__init__.py", "Draw/geo/__init__.py", "Draw/geo/shapes/__init__.py"}),
         {{"Draw/geo/Shape.py", "import abc\nfrom Draw.Drawable import Drawable\n\n\nclass Shape(Drawable):\n"
                                "\tcount = 0\n\n\tdef __init__(self):\n\t\tsuper().__init__()\n\t\tself.x = 0\n"
                                "\t\tself.y = 0\n"},
          {"Draw/geo/Shape.py", "\t@abc.abstractmethod\n\tdef area(self):\n\t\traise NotImplementedError\n"},
          {"Draw/geo/Shape.py", "\tdef move(self, dx, dy):\n\t\tself.x += dx\n\t\tself.y += dy\n"},
          {"Draw/geo/Shape.py", "\t@staticmethod\n\tdef total():\n\t\treturn Shape.count\n"},
          {"Draw/geo/shapes/Circle.py", "\tdef scale(self, factor, times=1):\n"},
          {"Draw/geo/shapes/Square.py", "class Square(Shape, Describable):\n"},
          {"Draw/Drawable.py", "class Drawable(abc.ABC):\n"}}},
        {"Perl",
         "Perl.fgc",
         "Perl",
         {"$self->{x} += $dx;\n$self->{y} += $dy;", "return $count;", "return 3.14159 * $self->{radius} ** 2;",
          "return $self->{side} ** 2;", "$self->{label} = $name;\nreturn $self->{label};"},
         "string",
         "#",
         kPerl,
         "usage.pl",
         PerClass(".pm"),
         {{"Draw/geo/Shape.pm", "package Draw::geo::Shape;\n\nuse strict;\nuse warnings;\n"},
          {"Draw/geo/Shape.pm", "our $count = 0;\n"},
          {"Draw/geo/Shape.pm", "sub move {\n\tmy ($self, $dx, $dy) = @_;\n\t$self->{x} += $dx;\n"},
          {"Draw/geo/shapes/Square.pm", "use parent -norequire, 'Draw::geo::Shape', 'Draw::geo::Describable';\n"},
          {"Draw/geo/shapes/Circle.pm", "\t$times = 1 unless defined $times;\n"}}},
        {"Php",
         "PHP5.fgc",
         "PHP5",
         {"$this->x += $dx;\n$this->y += $dy;", "return self::$count;",
          "return 3.14159 * $this->radius * $this->radius;", "return $this->side * $this->side;",
          "$this->label = $name;\nreturn $this->label;"},
         "string",
         "//",
         kPhp,
         "usage.php",
         PerClass(".php"),
         {{"Draw/geo/Shape.php", "abstract class Draw_geo_Shape implements Draw_Drawable\n{\n"},
          {"Draw/geo/Shape.php", "\tprivate static $count = 0;\n"},
          {"Draw/geo/Shape.php", "\tabstract public function area();\n"},
          {"Draw/geo/Shape.php", "\tpublic static function total()\n\t{\n\t\treturn self::$count;\n"},
          {"Draw/geo/shapes/Square.php",
           "final class Draw_geo_shapes_Square extends Draw_geo_Shape implements Draw_geo_Describable\n"},
          {"Draw/geo/shapes/Circle.php", "\tpublic function scale($factor, $times = 1)\n"},
          {"Draw/geo/shapes/Square.php", "\tconst corners = 4;\n"}}},
        {"Ruby",
         "Ruby.fgc",
         "Ruby",
         {"@x += dx\n@y += dy", "@@count", "3.14159 * @radius * @radius", "@side * @side", "@label = name\n@label"},
         "String",
         "#",
         kRuby,
         "usage.rb",
         PerClass(".rb"),
         {{"Draw/geo/Shape.rb", "require_relative '../Drawable'\n\n'Draw::Geo'.split('::').inject(Object) { |scope, name| "
                               "scope.const_get(name, false) rescue scope.const_set(name, Module.new) }\n\n"
                               "module Draw::Geo\nclass Shape\n\tinclude Drawable\n"},
          {"Draw/geo/Shape.rb", "\nend\nend\n"},
          {"Draw/geo/Shape.rb", "\t@@count = 0\n"},
          {"Draw/geo/Shape.rb", "\tdef self.total\n\t\t@@count\n"},
          {"Draw/geo/shapes/Square.rb", "class Square < Draw::Geo::Shape\n\tinclude Draw::Geo::Describable\n"},
          {"Draw/geo/shapes/Circle.rb", "\tdef scale(factor, times = 1)\n"},
          {"Draw/geo/shapes/Circle.rb", "\tprotected def changed\n"}}},
    };
    return cases;
}

std::string Relative(const std::string& root, const std::string& path)
{
    return std::filesystem::path(path).lexically_relative(root).generic_string();
}

class ShippedTemplate : public ::testing::TestWithParam<ShippedCase>
{
protected:
    ShippedTemplate()
    {
        UseUtc();
    }

    std::unique_ptr<ZyFgcTree> ReadTemplate()
    {
        const std::wstring path = ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + GetParam().file);
        std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.c_str()));
        EXPECT_TRUE(tree) << GetParam().file;
        if (tree)
        {
            EXPECT_TRUE(tree->GetLoadReport().empty()) << ::testing::PrintToString(tree->GetLoadReport());
        }
        return tree;
    }

    // Generates for the whole model, or for `element` when `model` is null,
    // and returns the written files, relative to the code folder, with their
    // texts. Every run must write every file in full.
    std::map<std::string, std::string> Generate(ZyFgcTree* tree, ZyvaneModel* model, ZyStaticObject* element)
    {
        ZyFgcore core;
        core.SetClock([] { return kFixedTime; });
        core.SetFgcTree(tree);
        if (model)
            core.SetModel(model);
        else
            core.SetElem(element);
        EXPECT_EQ(core.Run(), 0);
        std::vector<std::string> failed;
        for (const ZyFgcore::FailedFile& file : core.GetFailedFileList())
            failed.push_back(file.m_strPath + ": " + file.m_strReason);
        EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
        std::map<std::string, std::string> written;
        for (const std::string& path : core.GetFileNameList())
            written[Relative(out.Path(), path)] = ReadText(path);
        return written;
    }

    // Every file, relative to the code folder, holds its texts.
    static void ExpectHolds(const std::map<std::string, std::string>& written,
                            const std::vector<std::pair<std::string, std::string>>& holds)
    {
        for (const auto& [name, text] : holds)
        {
            auto found = written.find(name);
            ASSERT_NE(found, written.end()) << name;
            EXPECT_NE(found->second.find(text), std::string::npos)
                << name << " lacks\n" << text << "\nin\n" << found->second;
        }
    }

    // The language's tool accepts every written file and, when there is
    // one, the program in fixtures/usage that uses them.
    void ExpectAccepted(const std::map<std::string, std::string>& written, const char* usage)
    {
        const ShippedCase& c = GetParam();
        std::vector<std::string> paths;
        for (const auto& [name, text] : written)
            paths.push_back(out.File(name));
        const Folders folders{out.Path(), scratch.Path()};
        std::vector<Command> commands = c.tool.check(paths, folders);
        if (usage)
            commands.push_back(c.tool.use(std::string(ZY_FGC_FIXTURES) + "/usage/" + usage, folders));
        int number = 0;
        for (const Command& command : commands)
        {
            const ToolRun run = RunTool(command, scratch.File("tool" + std::to_string(number++) + ".log"));
            ASSERT_TRUE(run.started) << run.output << " (Debian package " << c.tool.debianPackage << ")";
            EXPECT_EQ(run.status, 0) << ::testing::PrintToString(command) << "\n" << run.output;
        }
    }

    // Writes `text` as the driver `driverName` into the scratch folder and
    // runs `commands`, where {code}, {scratch} and {driver} stand for the
    // folders and the driver's path, {files} for every written file and
    // {cpp} for the written C++ sources.
    void RunDriver(const std::map<std::string, std::string>& written, const std::string& driverName,
                   const std::string& text, const std::vector<Command>& commands)
    {
        const std::string driver = scratch.File(driverName);
        std::ofstream(driver) << text;
        CommandPlaces places{out.Path(), scratch.Path(), driver, {}, {}};
        for (const auto& [name, content] : written)
        {
            places.files.push_back(out.File(name));
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0)
                places.sources.push_back(out.File(name));
        }
        ASSERT_TRUE(RunCommands(commands, places, written));
    }

    TempDir out;
    TempDir scratch;
};

TEST_P(ShippedTemplate, GeneratesCodeThatTheLanguagesOwnToolAccepts)
{
    const ShippedCase& c = GetParam();
    ShapesModel shapes(out.Path(), c.bodies, c.text);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &shapes.model, nullptr);

    std::set<std::string> names;
    for (const auto& [name, text] : written)
        names.insert(name);
    EXPECT_EQ(names, c.files);
    ExpectHolds(written, c.holds);
    // The class's comment is the description in its file's banner.
    const std::string& l = c.lineComment;
    const std::string comment =
        l + "\tDescription: \n" + l + "\tA figure on the canvas.\n" + l + "\tIt knows where it is.\n";
    for (const auto& [name, text] : written)
    {
        if (name.find("/Shape.") != std::string::npos)
        {
            EXPECT_NE(text.find(comment), std::string::npos) << name << "\n" << text;
        }
    }
    ExpectAccepted(written, c.usage);
}

using Holds = std::vector<std::pair<std::string, std::string>>;

struct ShopExpectation
{
    // A program in fixtures/usage that uses the generated classes, or null.
    const char* usage = nullptr;
    Holds holds;
};

// What the files of the shop model must hold, by case: defaults returned
// where a value-returning operation has no body, stubs for what a realized
// interface asks and the class lacks, and C++ class templates.
ShopExpectation ShopExpectations(const std::string& testName)
{
    const std::string cppBox = "template <class T>\nclass Box\n{\npublic:\n\tT get()\n\t{\n\t\treturn {};\n\t}\n"
                               "\tvoid put(T value)\n\t{\n\t\titem = value;\n\t}\n";
    const Holds cpp = {
        {"Shop/sales/Product.cpp", "double Product::discount()\n{\n\treturn {};\n}\n"},
        {"Shop/sales/Product.cpp", "void Product::restock([[maybe_unused]] int amount)\n{\n\n}\n"},
        {"Shop/sales/Product.h",
         "\tdouble price() override\n\t{\n\t\treturn {};\n\t}\n\tvoid label([[maybe_unused]] std::string name) override\n\t{\n\t}\n"},
        {"Shop/sales/Box.h", "namespace Shop_sales {\n\n" + cppBox},
        {"Shop/sales/Box.cpp", "#include \"Box.h\"\n\nnamespace Shop_sales {\n\n} // namespace Shop_sales\n"},
        // A reference cannot be bound to a value-initialized result.
        {"Shop/sales/Counter.cpp",
         "int& Counter::value()\n{\n\tstatic std::remove_reference_t<int&> value{};\n\treturn value;\n}\n"}};
    const std::map<std::string, ShopExpectation> expectations = {
        {"Cpp", {"shop.cpp", cpp}},
        {"StateMachineCpp", {"shop.cpp", cpp}},
        {"Java",
         {nullptr,
         {{"Shop/sales/Product.java", "\tpublic double discount() {\n\t\treturn 0.0;\n\t}\n"},
          {"Shop/sales/Product.java", "\tpublic static int total() {\n\t\treturn 0;\n\t}\n"},
          {"Shop/sales/Product.java", "\tpublic void restock(int amount) {\n\n\t}\n"},
          {"Shop/sales/Product.java", "\tpublic double price() {\n\t\treturn 0.0;\n\t}\n\n"
                                      "\tpublic void label(String name) {\n\t}\n}\n"},
          {"Shop/sales/Offer.java", "public abstract class Offer {\n"}}}},
        {"CSharp",
         {nullptr,
          {{"Shop/sales/Product.cs", "\t\tpublic double discount()\n\t\t{\n\t\t\treturn default(double);\n\t\t}\n"},
          {"Shop/sales/Product.cs", "\t\tpublic double price()\n\t\t{\n\t\t\treturn default(double);\n\t\t}\n"},
           {"Shop/sales/Product.cs", "\t\tpublic void label(string name)\n\t\t{\n\t\t}\n"},
           {"Shop/sales/Offer.cs", "\tpublic abstract class Offer\n"}}}},
        {"Php",
         {"shop.php",
          {{"Shop/sales/Product.php",
            "\tpublic function price()\n\t{\n\t\treturn 0.0;\n\t}\n\n\tpublic function label($name)\n\t{\n\t}\n"},
           {"Shop/sales/Offer.php", "abstract class Shop_sales_Offer\n"}}}},
        {"Python",
         {"shop.py", {{"Shop/sales/Product.py", "\tdef price(self):\n\t\treturn 0.0\n\n\tdef label(self, name):\n\t\tpass\n"}}}},
        {"Ruby", {"shop.rb", {{"Shop/sales/Product.rb", "\n\tdef price\n\t\t0.0\n\tend\n\n\tdef label(name)\n\tend\nend\n"}}}},
        {"Perl",
         {"shop.pl", {{"Shop/sales/Product.pm", "\nsub price {\n\treturn 0.0;\n}\n\nsub label {\n\treturn;\n}\n\n1;\n"}}}},
    };
    auto found = expectations.find(testName);
    return found == expectations.end() ? ShopExpectation{} : found->second;
}

// What a new user draws compiles in every language (or passes the
// language's syntax check); in C++, PHP and Python a program makes the class
// with stubs, in C++ also the class template.
TEST_P(ShippedTemplate, ANewUsersModelGivesCodeThatTheLanguagesOwnToolAccepts)
{
    const ShippedCase& c = GetParam();
    const bool cpp = std::string(c.tool.debianPackage) == "g++";
    ShopModel shop(out.Path(), c.text, cpp);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &shop.model, nullptr);
    for (const char* stem : {"Shop/Priced", "Shop/sales/Item", "Shop/sales/Product", "Shop/sales/Book",
                             "Shop/people/Author"})
    {
        const bool found = std::any_of(written.begin(), written.end(),
                                       [stem](const auto& file) { return file.first.rfind(stem, 0) == 0; });
        EXPECT_TRUE(found) << stem;
    }
    const ShopExpectation expected = ShopExpectations(c.testName);
    ExpectHolds(written, expected.holds);
    ExpectAccepted(written, expected.usage);
}

// What a modeller draws next, model "Paint" in its default package:
//   interface Drawable { void draw() }
//   abstract class Shape { abstract double area() }
//   class Circle extends Shape realizes Drawable: overrides area() and
//     draw() as the class sheet's override command makes them (virtual, no
//     body), and operations with results and no bodies; a constructor where
//     the language writes one, and in C++ a virtual destructor
//   class Canvas: first() gives a Shape (in C++ a Shape&, and pick() a
//     Shape*), and in C++ it holds a Circle by value
//   in C++, interface Gallery { Shape& best(); Circle& latest(); void frame(int width) } and class
//     Studio that realizes it, with the stubs in its header
struct PaintModel
{
    PaintModel(const std::string& codePath, const std::string& test, const char* text)
    {
        const bool cpp = test == "Cpp" || test == "StateMachineCpp";
        model.SetCodePath(ZyEnCrypt::ToWide(codePath).c_str());
        ZyPackage* package = model.GetDefaultPkg();
        ZyInterface* drawable = package->CreateInterface("Drawable");
        drawable->AddMethod(ShapesModel::Method("void", "draw", Flags(VisibilityPublic, FlagVirtual)));
        // What Drawable inherits Circle owes as much as what Drawable declares.
        ZyInterface* layered = package->CreateInterface("Layered");
        layered->AddMethod(ShapesModel::Method("int", "layer", Flags(VisibilityPublic, FlagVirtual)));
        package->CreateGeneralizationRelation("g0")->SetRelationObject(drawable, layered);
        ZyClass* shape = package->CreateClass("Shape");
        shape->SetAttr(Flags(VisibilityPublic, FlagAbstract));
        shape->AddMethod(ShapesModel::Method("double", "area", Flags(VisibilityPublic, FlagVirtual | FlagAbstract)));

        ZyClass* circle = package->CreateClass("Circle");
        circle->SetAttr(VisibilityPublic);
        circle->AddAttribute(ShapesModel::Attribute("double", "radius", "1.0", VisibilityPrivate));
        if (cpp || test == "Java" || test == "CSharp")
            circle->AddMethod(ShapesModel::Method("", "Circle", VisibilityPublic));
        if (cpp)
            circle->AddMethod(ShapesModel::Method("", "~Circle", Flags(VisibilityPublic, FlagVirtual)));
        if (test == "Python")
            circle->AddMethod(ShapesModel::Method("float", "Getradius", VisibilityPublic, "return self.radius"));
        circle->AddMethod(ShapesModel::Method("double", "area", Flags(VisibilityPublic, FlagVirtual)));
        circle->AddMethod(ShapesModel::Method("void", "draw", Flags(VisibilityPublic, FlagVirtual)));
        circle->AddMethod(ShapesModel::Method("double", "scale", VisibilityPublic, "", {NewPara("double", "factor")}));
        circle->AddMethod(ShapesModel::Method(test == "Java" ? "boolean" : "bool", "ready", VisibilityPublic));
        circle->AddMethod(ShapesModel::Method(text, "name", VisibilityPublic));
        circle->AddMethod(ShapesModel::Method("int", "count", VisibilityPublic));
        package->CreateGeneralizationRelation("g")->SetRelationObject(circle, shape);
        package->CreateRealizeRelation("r")->SetRelationObject(circle, drawable);

        // The base's abstract operation implemented by a row typed by hand,
        // without the flags that Override virtual methods... sets.
        ZyClass* square = package->CreateClass("Square");
        square->SetAttr(VisibilityPublic);
        square->AddMethod(ShapesModel::Method("double", "area", VisibilityPublic));
        package->CreateGeneralizationRelation("g2")->SetRelationObject(square, shape);

        // Its header stands beside the one of the package's state machine.
        package->CreateClass("StateMachine")->SetAttr(VisibilityPublic);

        ZyClass* canvas = package->CreateClass("Canvas");
        canvas->SetAttr(VisibilityPublic);
        canvas->AddMethod(ShapesModel::Method(cpp ? "Shape&" : "Shape", "first", VisibilityPublic));
        if (cpp)
        {
            canvas->AddMethod(ShapesModel::Method("Shape*", "pick", VisibilityPublic));
            canvas->AddAttribute(ShapesModel::Attribute("Circle", "current", "", VisibilityPrivate));
            ZyInterface* gallery = package->CreateInterface("Gallery");
            gallery->AddMethod(ShapesModel::Method("Shape&", "best", Flags(VisibilityPublic, FlagVirtual)));
            gallery->AddMethod(ShapesModel::Method("Circle&", "latest", Flags(VisibilityPublic, FlagVirtual)));
            gallery->AddMethod(ShapesModel::Method("void", "frame", Flags(VisibilityPublic, FlagVirtual), "",
                                                   {NewPara("int", "width")}));
            ZyClass* studio = package->CreateClass("Studio");
            studio->SetAttr(VisibilityPublic);
            package->CreateRealizeRelation("r2")->SetRelationObject(studio, gallery);
        }
    }

    ZyvaneModel model{"Paint"};
};

// How each language runs the Paint model: a driver makes a Circle, calls it
// through its base and its interface and checks what the stubs return; the
// commands compile it with the generated files where the language compiles,
// then run it. In the commands {code}, {scratch} and {driver} stand for the
// folders and the driver's path, {files} for every generated file and {cpp}
// for the generated C++ sources.
struct PaintRun
{
    const char* driverName;
    const char* driver;
    std::vector<Command> commands;
    Holds holds;
};

const char* const kPaintCppDriver = R"(#include <stdexcept>
#include "Paint/Canvas.h"
#include "Paint/Circle.h"
#include "Paint/Square.h"
#include "Paint/StateMachine.h"
#include "Paint/Studio.h"
#if __has_include("Paint/DefaultStateMachine.h")
#include "Paint/DefaultStateMachine.h"
DefaultStateMachine machine;
#endif

int main()
{
    StateMachine plain;
    (void)plain;
    Circle circle;
    Shape& shape = circle;
    Drawable& drawable = circle;
    drawable.draw();
    if (shape.area() != 0.0 || circle.scale(2) != 0.0 || circle.ready() || !circle.name().empty() ||
        circle.count() != 0 || static_cast<Layered&>(circle).layer() != 0)
        return 1;
    Canvas canvas;
    if (canvas.pick() != nullptr)
        return 2;
    try
    {
        canvas.first();
        return 3;
    }
    catch (const std::logic_error&)
    {
    }
    Studio studio;
    Gallery& gallery = studio;
    if (gallery.latest().area() != 0.0)
        return 4;
    Square square;
    if (static_cast<Shape&>(square).area() != 0.0)
        return 6;
    try
    {
        gallery.best();
        return 5;
    }
    catch (const std::logic_error&)
    {
    }
    return 0;
}
)";

PaintRun PaintRunOf(const std::string& test)
{
    const Holds cppHolds = {
        {"Paint/Circle.h", "public:\n\tCircle();\n\tvirtual ~Circle();\n\tvirtual double area();\n"},
        {"Paint/Circle.cpp", "\nCircle::Circle()\n{\n"},
        {"Paint/Circle.cpp", "\nCircle::~Circle()\n{\n"},
        {"Paint/Circle.cpp", "double Circle::area()\n{\n\treturn {};\n}\n"},
        // The class held by value is included, the one referred to declared.
        {"Paint/Canvas.h", "#include <type_traits>\n\n#include \"Circle.h\"\n\nclass Shape;\n\nclass Canvas\n{\n"},
        {"Paint/Canvas.cpp", "#include \"Canvas.h\"\n\n#include <stdexcept>\n\n#include \"Shape.h\"\n\n"},
        {"Paint/Canvas.cpp",
         "Shape& Canvas::first()\n{\n\tthrow std::logic_error(\"Canvas::first is not implemented\");\n}\n"},
        {"Paint/Canvas.cpp", "Shape* Canvas::pick()\n{\n\treturn {};\n}\n"},
        // Stubs in a header need the whole of the classes they return.
        {"Paint/Gallery.h", "#include <type_traits>\n\nclass Shape;\nclass Circle;\n\nclass Gallery\n"},
        {"Paint/Studio.h", "#include \"Gallery.h\"\n\n#include <stdexcept>\n\n#include \"Shape.h\"\n#include \"Circle.h\"\n\n"},
        {"Paint/Studio.h", "\tShape& best() override\n\t{\n\t\tthrow std::logic_error(\"Studio::best is not implemented\");\n\t}\n"}};
    const std::vector<Command> cppCommands = {
        {"g++", "-std=c++17", "-Wall", "-Werror=return-type", "-I", "{code}", "-o", "{scratch}/driver", "{driver}",
         "{cpp}"},
        {"{scratch}/driver"}};
    // Stubs compile without a warning, in every file that includes them.
    const std::vector<Command> strictCppCommands = {
        {"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/driver", "{driver}",
         "{cpp}"},
        {"{scratch}/driver"}};
    const std::map<std::string, PaintRun> runs = {
        {"Cpp", {"driver.cpp", kPaintCppDriver, strictCppCommands, cppHolds}},
        {"StateMachineCpp", {"driver.cpp", kPaintCppDriver, strictCppCommands, cppHolds}},
        {"Java",
         {"Driver.java", R"(package Paint;
public class Driver {
    public static void main(String[] args) {
        Circle circle = new Circle();
        Shape shape = circle;
        Drawable drawable = circle;
        drawable.draw();
        if (shape.area() != 0.0 || circle.scale(2) != 0.0 || circle.ready() || circle.count() != 0)
            System.exit(1);
        Layered layered = circle;
        if (layered.layer() != 0)
            System.exit(4);
        if (new Canvas().first() != null)
            System.exit(2);
        Shape square = new Square();
        if (square.area() != 0.0)
            System.exit(3);
    }
}
)",
          {{"javac", "-encoding", "UTF-8", "-d", "{scratch}/classes", "{driver}", "{files}"},
           {"java", "-cp", "{scratch}/classes", "Paint.Driver"}},
          {{"Paint/Circle.java", "public class Circle extends Shape implements Drawable {\n"},
           {"Paint/Circle.java", "\tpublic Circle() {\n"}}}},
        {"CSharp",
         {"Driver.cs", R"(namespace Paint
{
    public static class Driver
    {
        public static int Main()
        {
            var circle = new Circle();
            Shape shape = circle;
            Drawable drawable = circle;
            drawable.draw();
            if (shape.area() != 0.0 || circle.scale(2) != 0.0 || circle.ready() || circle.count() != 0)
                return 1;
            Layered layered = circle;
            if (layered.layer() != 0)
                return 4;
            Shape square = new Square();
            if (square.area() != 0.0)
                return 3;
            return new Canvas().first() == null ? 0 : 2;
        }
    }
}
)",
          {{"mcs", "-out:{scratch}/driver.exe", "{driver}", "{files}"}, {"mono", "{scratch}/driver.exe"}},
          {{"Paint/Circle.cs", "\t\tpublic Circle()\n"},
           {"Paint/Circle.cs", "\t\tpublic override double area()\n\t\t{\n\t\t\treturn default(double);\n"},
           {"Paint/Square.cs", "\t\tpublic override double area()\n"}}}},
        {"Php",
         {"driver.php", R"(<?php
require_once 'Paint/Canvas.php';
require_once 'Paint/Circle.php';
require_once 'Paint/Square.php';
$circle = new Paint_Circle();
$circle->draw();
if ($circle->area() !== 0.0 || $circle->scale(2) !== 0.0 || $circle->ready() !== false || $circle->name() !== ''
    || $circle->count() !== 0 || $circle->layer() !== 0) {
    exit(1);
}
$canvas = new Paint_Canvas();
if ($canvas->first() !== null) {
    exit(2);
}
$square = new Paint_Square();
if ($square->area() !== 0.0) {
    exit(3);
}
)",
          {{"php", "-d", "include_path={code}", "{driver}"}},
          {{"Paint/Circle.php", "\tpublic function ready()\n\t{\n\t\treturn false;\n\t}\n"}}}},
        {"Python",
         {"driver.py", R"(import sys
sys.path.insert(0, sys.argv[1])
from Paint.Canvas import Canvas
from Paint.Circle import Circle
from Paint.Square import Square

circle = Circle()
circle.draw()
assert circle.area() == 0.0 and isinstance(circle.area(), float)
assert circle.scale(2) == 0.0 and circle.ready() is False and circle.name() == '' and circle.count() == 0
assert circle.layer() == 0
assert circle.Getradius() == 1.0
assert Canvas().first() is None
assert Square().area() == 0.0
)",
          {{"python3", "{driver}", "{code}"}},
          // A body ends the operation: no "pass" after its return.
          {{"Paint/Circle.py", "\tdef Getradius(self):\n\t\treturn self.radius\n\n\tdef area(self):\n"},
           {"Paint/Circle.py", "\tdef draw(self):\n\t\tpass\n"},
           {"Paint/Circle.py", "\tdef ready(self):\n\t\treturn False\n"}}}},
        {"Ruby",
         {"driver.rb", R"(require 'Paint/Canvas'
require 'Paint/Circle'
require 'Paint/Square'
circle = Circle.new
circle.draw
raise 'area' unless circle.area == 0.0 && circle.area.is_a?(Float) && circle.scale(2) == 0.0
raise 'ready' unless circle.ready == false && circle.name == '' && circle.count == 0
raise 'layer' unless circle.layer == 0
raise 'first' unless Canvas.new.first.nil?
raise 'square' unless Square.new.area == 0.0
)",
          {{"ruby", "-I", "{code}", "{driver}"}},
          {{"Paint/Circle.rb", "\tdef draw\n\tend\n"}}}},
        {"Perl",
         {"driver.pl", R"(use strict;
use warnings FATAL => 'all';
require 'Paint/Canvas.pm';
require 'Paint/Circle.pm';
require 'Paint/Square.pm';
my $circle = Circle->new;
$circle->draw;
die "area\n" unless $circle->area == 0 && $circle->scale(2) == 0;
die "ready\n" if $circle->ready;
die "name\n" unless $circle->name eq '' && $circle->count == 0;
die "layer\n" unless $circle->layer == 0;
die "first\n" if defined Canvas->new->first;
die "square\n" unless Square->new->area == 0;
)",
          {{"perl", "-I", "{code}", "{driver}"}},
          {{"Paint/Circle.pm", "sub name {\n\tmy ($self) = @_;\n\treturn '';\n}\n"}}}},
    };
    return runs.at(test);
}

// An override of an abstract operation, made by Override virtual methods...
// or typed by hand, lets the class be made and the call through the base
// reach it; a class owes stubs for what its interfaces inherit too; an
// operation with a result and no body returns its type's default (C++: a
// reference to a class that cannot be made throws); a class named by a
// member type is declared where C++ needs it; no declaration begins with a
// stray blank.
TEST_P(ShippedTemplate, OverridesStubsAndNamedClassesCompileAndRun)
{
    const ShippedCase& c = GetParam();
    PaintModel paint(out.Path(), c.testName, c.text);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &paint.model, nullptr);
    const PaintRun run = PaintRunOf(c.testName);
    ExpectHolds(written, run.holds);
    for (const auto& [name, text] : written)
    {
        EXPECT_EQ(text.find("\t "), std::string::npos) << name << "\n" << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << name << "\n" << text;
    }
    ExpectAccepted(written, nullptr);
    RunDriver(written, run.driverName, run.driver, run.commands);
}

// Generating for one package or one class writes the same files as the
// whole model does for them.
TEST_P(ShippedTemplate, APackageOrAClassAloneGivesTheSameFiles)
{
    const ShippedCase& c = GetParam();
    ShapesModel shapes(out.Path(), c.bodies, c.text);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> all = Generate(tree.get(), &shapes.model, nullptr);

    auto part = [&all](const std::string& prefix) {
        std::map<std::string, std::string> selected;
        for (const auto& [name, text] : all)
            if (name.rfind(prefix, 0) == 0)
                selected.emplace(name, text);
        return selected;
    };
    std::unique_ptr<ZyFgcTree> again = ReadTemplate();
    ASSERT_TRUE(again);
    EXPECT_EQ(Generate(again.get(), nullptr, shapes.geo), part("Draw/geo/"));
    std::unique_ptr<ZyFgcTree> third = ReadTemplate();
    ASSERT_TRUE(third);
    EXPECT_EQ(Generate(third.get(), nullptr, shapes.circle), part("Draw/geo/shapes/Circle."));
}

// How a language builds and runs the driver of the library model (in
// fixtures/usage), and what the files hold where names are written.
struct LibraryExpectation
{
    const char* driver;
    std::function<std::vector<Command>(const std::vector<std::string>& files, const Folders& folders,
                                       const std::string& driver)>
        run;
    Holds holds;
};

LibraryExpectation LibraryExpectations(const std::string& testName)
{
    const auto cpp = [](const std::vector<std::string>& files, const Folders& folders, const std::string& driver) {
        Command build{"g++", "-std=c++17", "-Werror=return-type", "-I", folders.code, driver};
        for (const std::string& file : files)
            if (file.size() > 4 && file.substr(file.size() - 4) == ".cpp")
                build.push_back(file);
        build.insert(build.end(), {"-o", folders.scratch + "/library"});
        return std::vector<Command>{build, {folders.scratch + "/library"}};
    };
    const Holds cppHolds = {{"Library_System/lending_desk/Order_Item.h",
                             "#ifndef Library_System_lending_desk_Order_Item_H\n"},
                            {"Library_System/lending_desk/Order_Item.h",
                             "namespace Library_System_lending_desk {\n\nclass Order_Item : public virtual Due_Date\n"},
                            {"Library_System/lending_desk/Order_Item.h", "\tint check_out(int class_);\n"},
                            {"Library_System/reading_room/Reading_List.h",
                             "namespace Library_System_lending_desk { class Loan_Record; }\n\n"
                             "namespace Library_System_reading_room {\n\n"
                             "using Library_System_lending_desk::Order_Item;\n"
                             "using Library_System_lending_desk::Loan_Record;\n\nclass Reading_List\n"},
                            {"Library_System/Reader.h", "\nusing Library_System_reading_room::Reading_List;\n\nclass Reader\n"}};
    const std::map<std::string, LibraryExpectation> expectations = {
        {"Cpp", {"library.cpp", cpp, cppHolds}},
        {"StateMachineCpp",
         {"library-states.cpp", cpp,
          {{"Library_System/lending_desk/lending_deskStateMachine.h", "\t\ton_shelf,\n\t\ton_loan,\n"},
           // An event is a text, not an identifier: it keeps its name.
           {"Library_System/lending_desk/lending_deskStateMachine.cpp", "if (event == \"lend out\")"}}}},
        {"Java",
         {"Library.java",
          [](const std::vector<std::string>&, const Folders& folders, const std::string& driver) {
              // Found through the source path: each package in its folder.
              const std::string classes = folders.scratch + "/library";
              return std::vector<Command>{
                  {"javac", "-encoding", "UTF-8", "-sourcepath", folders.code, "-d", classes, driver},
                  {"java", "-cp", classes, "Library"}};
          },
          {{"Library_System/lending_desk/Order_Item.java",
            "package Library_System.lending_desk;\n\nimport Library_System.Due_Date;\n\n"
            "public class Order_Item implements Due_Date {\n"},
           {"Library_System/lending_desk/while_.java", "public class while_ {\n"},
           {"Library_System/reading_room/Reading_List.java",
            "package Library_System.reading_room;\n\nimport Library_System.lending_desk.Order_Item;\n\n"
            "public class Reading_List {\n"}}}},
        {"CSharp",
         {"Library.cs",
          [](const std::vector<std::string>& files, const Folders& folders, const std::string& driver) {
              const std::string program = folders.scratch + "/library.exe";
              return std::vector<Command>{Joined({"mcs", "-out:" + program, driver}, files), {"mono", program}};
          },
          {{"Library_System/lending_desk/Order_Item.cs",
            "namespace Library_System.lending_desk\n{\n"
            "\tpublic class Order_Item : global::Library_System.Due_Date\n"},
           {"Library_System/reading_room/Reading_List.cs",
            "\nusing Order_Item = global::Library_System.lending_desk.Order_Item;\n\n"
            "namespace Library_System.reading_room\n"}}}},
        {"Python",
         {"library.py",
          [](const std::vector<std::string>&, const Folders& folders, const std::string& driver) {
              return std::vector<Command>{{"python3", driver, folders.code}};
          },
          {{"Library_System/lending_desk/Order_Item.py", "from Library_System.Due_Date import Due_Date\n"},
           {"Library_System/lending_desk/Order_Item.py", "\tdef check_out(self, class_):\n"}}}},
        {"Perl",
         {"library.pl",
          [](const std::vector<std::string>&, const Folders& folders, const std::string& driver) {
              return std::vector<Command>{{"perl", "-I", folders.code, driver}};
          },
          {{"Library_System/lending_desk/Order_Item.pm", "package Library_System::lending_desk::Order_Item;\n"}}}},
        {"Php",
         {"library.php",
          [](const std::vector<std::string>&, const Folders& folders, const std::string& driver) {
              return std::vector<Command>{{"php", "-d", "include_path=" + folders.code, driver}};
          },
          {{"Library_System/lending_desk/Order_Item.php",
            "class Library_System_lending_desk_Order_Item implements Library_System_Due_Date\n"}}}},
        {"Ruby",
         {"library.rb",
          [](const std::vector<std::string>&, const Folders& folders, const std::string& driver) {
              return std::vector<Command>{{"ruby", "-I", folders.code, driver}};
          },
          {{"Library_System/lending_desk/Order_Item.rb",
            "module Library_System::Lending_desk\nclass Order_Item\n\tinclude Due_Date\n"},
           {"Library_System/lending_desk/Order_Item.rb", "\tdef check_out(class_)\n"}}}},
    };
    return expectations.at(testName);
}

// Names with blanks, keywords and umlauts are written as identifiers the
// language takes, and the files lie where the code looks for them: every
// file passes the language's tool, and a driver makes the classes and calls
// them.
TEST_P(ShippedTemplate, NamesWithBlanksAndKeywordsGiveCodeThatRuns)
{
    const ShippedCase& c = GetParam();
    LibraryModel library(out.Path(), c.text, std::string(c.testName).find("Cpp") != std::string::npos);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &library.model, nullptr);
    const LibraryExpectation expected = LibraryExpectations(c.testName);
    ExpectHolds(written, expected.holds);
    ExpectAccepted(written, nullptr);

    std::vector<std::string> paths;
    for (const auto& [name, text] : written)
        paths.push_back(out.File(name));
    const std::string driver = std::string(ZY_FGC_FIXTURES) + "/usage/" + expected.driver;
    int number = 0;
    for (const Command& command : expected.run(paths, {out.Path(), scratch.Path()}, driver))
    {
        const ToolRun run = RunTool(command, scratch.File("library" + std::to_string(number++) + ".log"));
        ASSERT_TRUE(run.started) << run.output;
        ASSERT_EQ(run.status, 0) << ::testing::PrintToString(command) << "\n" << run.output;
    }
}

// How each language checks the operation "check" of the Cargo model: its
// body, by the names the language gives the parameters, and a driver that
// calls it without arguments where the language has default values.
struct ParameterRun
{
    const char* body;
    const char* driverName;
    const char* driver;
    std::vector<Command> commands;
    // The types of the text, truth and object parameters.
    std::array<const char*, 3> types;
};

ParameterRun ParameterRunOf(const std::string& test)
{
    const ParameterRun cpp{
        "return self == \"all\" && !this_ && end == nullptr && ready && !shut && spare == nullptr && loaded;",
        "driver.cpp",
        "#include \"Cargo/Loader.h\"\nint main()\n{\n\tLoader loader;\n\treturn loader.check() ? 0 : 1;\n}\n",
        {{"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/driver", "{driver}",
          "{cpp}"},
         {"{scratch}/driver"}},
        {"std::string", "bool", "int*"}};
    const std::map<std::string, ParameterRun> runs = {
        {"Cpp", cpp},
        {"StateMachineCpp", cpp},
        {"Java",
         {"return self.equals(\"all\") && !this_ && end == null && ready && !shut && spare == null && loaded;",
          "Driver.java",
          "package Cargo;\npublic class Driver {\n    public static void main(String[] args) {\n"
          "        if (!new Loader().check(\"all\", false, null, true))\n            System.exit(1);\n    }\n}\n",
          {{"javac", "-encoding", "UTF-8", "-d", "{scratch}/classes", "{driver}", "{files}"},
           {"java", "-cp", "{scratch}/classes", "Cargo.Driver"}},
          {"String", "boolean", "Integer"}}},
        {"CSharp",
         {"return self == \"all\" && !this_ && end == null && ready && !shut && spare == null && loaded;",
          "Driver.cs",
          "namespace Cargo\n{\n    public static class Driver\n    {\n        public static int Main()\n        {\n"
          "            return new Loader().check() ? 0 : 1;\n        }\n    }\n}\n",
          {{"mcs", "-out:{scratch}/driver.exe", "{driver}", "{files}"}, {"mono", "{scratch}/driver.exe"}},
          {"string", "bool", "object"}}},
        {"Python",
         {"return self_ == \"all\" and this is False and end is None and ready is True and self.shut is False and "
          "self.spare is None and self.loaded is True",
          "driver.py",
          "import sys\nsys.path.insert(0, sys.argv[1])\nfrom Cargo.Loader import Loader\nassert Loader().check()\n",
          {{"python3", "{driver}", "{code}"}},
          {"", "", ""}}},
        {"Perl",
         {"return $self_ eq 'all' && !$this && !defined($end) && $ready && !$self->{shut} && "
          "!defined($self->{spare}) && $self->{loaded};",
          "driver.pl",
          "use strict;\nuse warnings FATAL => 'all';\nrequire 'Cargo/Loader.pm';\n"
          "die \"check\\n\" unless Loader->new->check;\n",
          {{"perl", "-I", "{code}", "{driver}"}},
          {"", "", ""}}},
        {"Php",
         {"return $self === 'all' && $this_ === false && $end === null && $ready === true && $this->shut === false && "
          "$this->spare === null && $this->loaded === true;",
          "driver.php",
          "<?php\nrequire_once 'Cargo/Loader.php';\n$loader = new Cargo_Loader();\nif (!$loader->check()) {\n"
          "    exit(1);\n}\n",
          {{"php", "-d", "include_path={code}", "{driver}"}},
          {"", "", ""}}},
        {"Ruby",
         {"self_ == 'all' && this == false && end_.nil? && ready == true && @shut == false && @spare.nil? && "
          "@loaded == true",
          "driver.rb",
          "$VERBOSE = true\nrequire 'Cargo/Loader'\nraise 'check' unless Loader.new.check\n",
          {{"ruby", "-I", "{code}", "{driver}"}},
          {"", "", ""}}},
    };
    return runs.at(test);
}

// A parameter named after the object the operation works on ("self",
// "this") or after a keyword ("end") gets a name the language takes, and
// the defaults "all", false, null and true, like the initial values False,
// NULL and TRUE of the class's attributes, reach the body as the language
// writes them: the class's files pass the tool and a driver's call without
// arguments sees the defaults.
TEST_P(ShippedTemplate, ParametersNamedAfterTheLanguagesOwnTakeTheirDefaults)
{
    const ShippedCase& c = GetParam();
    const ParameterRun run = ParameterRunOf(c.testName);
    ZyvaneModel model("Cargo");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyClass* loader = model.GetDefaultPkg()->CreateClass("Loader");
    loader->SetAttr(VisibilityPublic);
    const char* truth = std::string(c.testName) == "Java" ? "boolean" : "bool";
    // Initial values typed in another language's spelling.
    loader->AddAttribute(NewAttribute(run.types[1], "shut", "False"));
    loader->AddAttribute(NewAttribute(run.types[2], "spare", "NULL"));
    loader->AddAttribute(NewAttribute(run.types[1], "loaded", "TRUE"));
    loader->AddMethod(ShapesModel::Method(
        truth, "check", VisibilityPublic, run.body,
        {NewPara(run.types[0], "self", "\"all\""), NewPara(run.types[1], "this", "false"),
         NewPara(run.types[2], "end", "null"), NewPara(run.types[1], "ready", "true")}));
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &model, nullptr);
    ExpectAccepted(written, nullptr);
    RunDriver(written, run.driverName, run.driver, run.commands);
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedTemplate, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.testName; });

// In Perl and Ruby a package that is a namespace names its classes: two
// classes of one name in two such packages stay apart.
class ShippedNamespaces : public ShippedTemplate
{
};

TEST_P(ShippedNamespaces, ClassesOfOneNameInTwoNamespacesStayApart)
{
    const ShippedCase& c = GetParam();
    const std::string test = c.testName;
    ZyvaneModel model("Map");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    for (const char* name : {"land", "sea"})
    {
        ZyPackage* package = model.CreatePackage(name);
        package->SetUseNamespace(1);
        ZyClass* point = package->CreateClass("Point");
        point->SetAttr(VisibilityPublic);
        const std::string body = test == "Perl" ? "return '" + std::string(name) + "';" : "'" + std::string(name) + "'";
        point->AddMethod(ShapesModel::Method("string", "where", VisibilityPublic, body.c_str()));
    }
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &model, nullptr);
    const std::string usage = test == "Perl" ? scratch.File("points.pl") : scratch.File("points.rb");
    std::ofstream(usage) << (test == "Perl"
                         ? "use strict;\nuse warnings FATAL => 'all';\nrequire 'Map/land/Point.pm';\n"
                           "require 'Map/sea/Point.pm';\n"
                           "die \"land\\n\" unless Map::land::Point->new->where eq 'land';\n"
                           "die \"sea\\n\" unless Map::sea::Point->new->where eq 'sea';\n"
                         : "$VERBOSE = true\nrequire 'Map/land/Point'\nrequire 'Map/sea/Point'\n"
                           "raise 'land' unless Map::Land::Point.new.where == 'land'\n"
                           "raise 'sea' unless Map::Sea::Point.new.where == 'sea'\n");
    ASSERT_TRUE(std::ifstream(usage).good());
    const ToolRun run = RunTool(c.tool.use(usage, {out.Path(), scratch.Path()}), scratch.File("points.log"));
    ASSERT_TRUE(run.started) << run.output;
    EXPECT_EQ(run.status, 0) << run.output << ::testing::PrintToString(written);
}

// The cases of the named templates.
std::vector<ShippedCase> CasesNamed(std::initializer_list<const char*> names)
{
    std::vector<ShippedCase> cases;
    for (const ShippedCase& c : Cases())
        for (const char* name : names)
            if (std::string(c.testName) == name)
                cases.push_back(c);
    return cases;
}

// The templates whose namespaces the shapes model does not tell apart.
INSTANTIATE_TEST_SUITE_P(Templates, ShippedNamespaces, ::testing::ValuesIn(CasesNamed({"Perl", "Ruby"})),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.testName; });

// A model keeps the members of the language it was drawn in: "Book Item"
// has the special members C++'s class sheet adds, "Tome" those of the other
// languages, "Sleeper Car" the copy constructor Java's class sheet adds (its
// parameter's type as Java writes the class). Each template leaves out what
// its language cannot have, names each of them once with its parameters,
// and its files pass the language's tool.
TEST_P(ShippedTemplate, MembersOfAnotherLanguageAreLeftOutAndNamed)
{
    const ShippedCase& c = GetParam();
    const std::string test = c.testName;
    ZyvaneModel model("Library System");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyPackage* desk = model.CreatePackage("lending desk");
    ZyClass* item = desk->CreateClass("Book Item");
    item->SetAttr(VisibilityPublic);
    item->AddAttribute(ShapesModel::Attribute("int", "pages", "", VisibilityPublic));
    item->AddMethod(ShapesModel::Method("", "Book Item", VisibilityPublic));
    item->AddMethod(ShapesModel::Method("", "~Book Item", VisibilityPublic | FlagVirtual));
    item->AddMethod(
        ShapesModel::Method("", "Book Item", VisibilityPublic, "", {NewPara("const Book Item&", "copyObj")}));
    item->AddMethod(ShapesModel::Method("Book Item&", "operator=", VisibilityPublic, "",
                                        {NewPara("const Book Item&", "copyObj")}));
    item->AddMethod(ShapesModel::Method("int", "lend", VisibilityPublic, "", {NewPara("int", "days")}));
    ZyClass* tome = desk->CreateClass("Tome");
    tome->SetAttr(VisibilityPublic);
    tome->AddMethod(ShapesModel::Method("", "Tome", VisibilityPublic));
    tome->AddMethod(ShapesModel::Method("", "Tome", VisibilityPublic, "", {NewPara("Tome", "copyObj")}));
    for (const char* special : {"__del__", "initialize_copy", "__destruct", "DESTROY"})
        tome->AddMethod(ShapesModel::Method("", special, VisibilityPublic));
    ZyClass* sleeper = desk->CreateClass("Sleeper Car");
    sleeper->SetAttr(VisibilityPublic);
    sleeper->AddAttribute(ShapesModel::Attribute("int", "berths", "", VisibilityPublic));
    sleeper->AddMethod(ShapesModel::Method("", "Sleeper Car", VisibilityPublic, "this.berths = copyObj.berths;\n",
                                           {NewPara("Sleeper_Car", "copyObj")}));

    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    ZyFgcore core;
    core.SetClock([] { return kFixedTime; });
    core.SetFgcTree(tree.get());
    core.SetModel(&model);
    ASSERT_EQ(core.Run(), 0) << ::testing::PrintToString(core.GetFailedFileList().size());
    std::map<std::string, std::string> written;
    for (const std::string& path : core.GetFileNameList())
        written[Relative(out.Path(), path)] = ReadText(path);
    ExpectAccepted(written, nullptr);

    using R = ZyFgcMemberForms::Reason;
    const std::set<std::string> typedForeign = {"Tome::__del__() 4", "Tome::initialize_copy() 4",
                                                "Tome::__destruct() 4", "Tome::DESTROY() 4"};
    const std::set<std::string> dynamic = {"Book Item::~Book Item() 2",
                                           "Book Item::operator=(const Book Item& copyObj) 1",
                                           "Book Item::Book Item() 6",
                                           "Book Item::Book Item(const Book Item& copyObj) 6",
                                           "Tome::Tome() 6",
                                           "Tome::Tome(Tome copyObj) 6",
                                           "Sleeper Car::Sleeper Car(Sleeper_Car copyObj) 6"};
    std::set<std::string> java = typedForeign;
    java.insert({"Book Item::~Book Item() 2", "Book Item::Book Item(const Book Item& copyObj) 3",
                 "Book Item::operator=(const Book Item& copyObj) 1"});
    std::set<std::string> cpp = typedForeign;
    cpp.insert({"Tome::Tome(Tome copyObj) 5", "Sleeper Car::Sleeper Car(Sleeper_Car copyObj) 5"});
    const std::map<std::string, std::set<std::string>> expected = {
        {"Cpp", cpp},         {"StateMachineCpp", cpp}, {"Java", java}, {"CSharp", java},
        {"Python", dynamic}, {"Perl", dynamic},        {"Php", dynamic}, {"Ruby", dynamic}};
    std::set<std::string> leftOut;
    for (const ZyFgcore::LeftOutOperation& operation : core.GetLeftOutList())
    {
        leftOut.insert(operation.m_strClassifier + "::" + operation.m_strOperation + "(" +
                       operation.m_strParameters + ") " + std::to_string(static_cast<int>(operation.m_reason)));
        EXPECT_NE(operation.m_reason, R::None);
        EXPECT_TRUE(written.count(Relative(out.Path(), operation.m_strPath))) << operation.m_strPath;
    }
    EXPECT_EQ(leftOut, expected.at(test));
    // Each operation once, and no two alike.
    EXPECT_EQ(core.GetLeftOutList().size(), leftOut.size());
}

// Classes named after what the language itself declares at the top level
// (Ruby's Class and File, Perl's UNIVERSAL, Python's super) outside any
// namespace: the generated code leaves the language's own alone, and the
// names a namespace holds stay as they are there.
class ShippedOwnNames : public ShippedTemplate
{
};

TEST_P(ShippedOwnNames, ClassesNamedAfterTheLanguagesOwnLeaveItAlone)
{
    const ShippedCase& c = GetParam();
    const std::string test = c.testName;
    ZyvaneModel model("Own");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyPackage* top = model.CreatePackage("top");
    std::map<std::string, ZyClass*> classes;
    for (const char* name : {"class", "File", "Kernel", "Comparable", "NotImplementedError", "UNIVERSAL", "CORE",
                             "main", "super", "str", "Exception", "Closure", "stdClass"})
    {
        ZyClass* cls = top->CreateClass(name);
        cls->SetAttr(VisibilityPublic);
        cls->AddMethod(ShapesModel::Method("int", "count", VisibilityPublic));
        classes[name] = cls;
    }
    ZyClass* book = top->CreateClass("Book");
    book->SetAttr(VisibilityPublic);
    top->CreateGeneralizationRelation("g1")->SetRelationObject(book, classes["class"]);
    // Inside a namespace the name is the namespace's own: Own::Shop::File.
    ZyPackage* shop = model.CreatePackage("shop");
    shop->SetUseNamespace(1);
    ZyClass* file = shop->CreateClass("File");
    file->SetAttr(VisibilityPublic | FlagAbstract);
    file->AddMethod(ShapesModel::Method("int", "size", VisibilityPublic | FlagAbstract));

    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &model, nullptr);
    ExpectAccepted(written, nullptr);
    const std::map<std::string, std::string> drivers = {
        {"Ruby",
         "$VERBOSE = true\n"
         "%w[class File Kernel Comparable NotImplementedError Book].each { |n| require \"Own/top/#{n}\" }\n"
         "require 'Own/shop/File'\n"
         "raise 'Class_' unless Class_.new.count == 0 && Book.new.count == 0 && Book.superclass == Class_\n"
         "raise 'File_' unless File_.new.count == 0 && Kernel_.new.count == 0 && Comparable_.new.count == 0\n"
         "raise 'Class' unless Class.new(Object).new.is_a?(Object) && !Object.new.respond_to?(:count)\n"
         "raise 'File' unless File.exist?(__FILE__) && Own::Shop::File != ::File\n"
         "begin\n  Own::Shop::File.new.size\n  raise 'abstract'\nrescue ::NotImplementedError\nend\n"},
        {"Perl",
         "use strict;\nuse warnings FATAL => 'all';\n"
         "require \"Own/top/$_.pm\" for qw(UNIVERSAL CORE main class Book);\n"
         "package Other;\nsub hello { 1 }\npackage main;\n"
         "die \"UNIVERSAL\\n\" if Other->can('new') || Other->can('count');\n"
         "die \"made\\n\" unless UNIVERSAL_->new->count == 0 && CORE_->new->count == 0 && main_->new->count == 0;\n"
         "die \"main\\n\" if main->can('count');\n"
         "die \"Book\\n\" unless Book->new->count == 0;\n"},
        {"Python",
         "import sys\nsys.path.insert(0, sys.argv[1])\n"
         "from Own.top.super_ import super_\nfrom Own.top.str_ import str_\n"
         "from Own.top.NotImplementedError_ import NotImplementedError_\nfrom Own.top.Book import Book\n"
         "from Own.shop.File import File\n"
         "assert super_().count() == 0 and str_().count() == 0 and NotImplementedError_().count() == 0\n"
         "assert Book().count() == 0 and str(1) == '1'\n"
         "try:\n    File().size()\n    raise AssertionError('abstract')\nexcept TypeError:\n    pass\n"},
    };
    const std::string driver = scratch.File(test == "Perl" ? "own.pl" : test == "Ruby" ? "own.rb" : "own.py");
    std::ofstream(driver) << drivers.at(test);
    ASSERT_TRUE(std::ifstream(driver).good());
    const ToolRun run = RunTool(c.tool.use(driver, {out.Path(), scratch.Path()}), scratch.File("own.log"));
    ASSERT_TRUE(run.started) << run.output;
    EXPECT_EQ(run.status, 0) << run.output << ::testing::PrintToString(written);
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedOwnNames, ::testing::ValuesIn(CasesNamed({"Perl", "Python", "Ruby"})),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.testName; });

// A package's statechart as a machine: the states' entry, do and exit
// actions are functions a derived class implements, called in the order the
// machine runs through its states, from the state the start state's
// transition enters; a package without states has no machine; the files
// compile without a warning. Actions named like a member of the machine
// (Start, Dispatch, its State enum, its class) take "_" after their names, and two
// names written as one identifier ("take note", "take_note") are one
// function.
class ShippedStateMachine : public ShippedTemplate
{
};

TEST_P(ShippedStateMachine, ActionsRunInTheOrderTheMachineTakesItsStates)
{
    ZyvaneModel model("Rail");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyPackage* yard = model.CreatePackage("yard");
    const auto act = [](ZyState* state, int trigger, const char* name) {
        ZyActionOfState action;
        action.m_iTriggerEvent = trigger;
        action.m_strName = name;
        state->AddAction(action);
    };
    ZyStart* begin = yard->CreateStart("Start_1");
    ZyState* idle = yard->CreateState("Idle");
    act(idle, TriggerEntry, "yardStateMachine");
    act(idle, TriggerDo, "take note");
    act(idle, TriggerExit, "State");
    ZyState* busy = yard->CreateState("Busy");
    act(busy, TriggerExit, "Dispatch");
    act(busy, TriggerEntry, "Start");
    act(busy, TriggerDo, "take_note");
    ZyEnd* done = yard->CreateEnd("Done");
    yard->CreateTransition("Transition_1")->SetRelationObject(begin, idle);
    yard->CreateTransition("start")->SetRelationObject(idle, busy);
    yard->CreateTransition("stop")->SetRelationObject(busy, idle);
    yard->CreateTransition("finish")->SetRelationObject(busy, done);
    model.CreatePackage("depot")->CreateClass("Wagon")->SetAttr(VisibilityPublic);

    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &model, nullptr);
    EXPECT_FALSE(written.count("Rail/depot/depotStateMachine.h"));
    EXPECT_FALSE(written.count("Rail/DefaultStateMachine.h"));
    ExpectHolds(written, {{"Rail/yard/yardStateMachine.h",
                           "\tvirtual void yardStateMachine_() {}\n\tvirtual void take_note() {}\n\tvirtual void State_() {}\n"
                           "\tvirtual void Dispatch_() {}\n\tvirtual void Start_() {}\n\nprivate:"}});
    ExpectAccepted(written, nullptr);
    RunDriver(written, "machine.cpp", R"(#include <string>
#include "Rail/yard/yardStateMachine.h"

class Yard : public yardStateMachine
{
public:
    std::string log;

protected:
    void yardStateMachine_() override { log += "onIdle "; }
    void take_note() override { log += "note "; }
    void State_() override { log += "leaveIdle "; }
    void Start_() override { log += "onBusy "; }
    void Dispatch_() override { log += "leaveBusy "; }
};

int main()
{
    Yard yard;
    if (yard.GetState() != yardStateMachine::State::Idle)
        return 1;
    yard.Start();
    if (yard.Dispatch("Transition_1") || !yard.Dispatch("start") || !yard.Dispatch("stop") || !yard.Dispatch("start") ||
        !yard.Dispatch("finish") || yard.GetState() != yardStateMachine::State::Done || yard.Dispatch("start"))
        return 2;
    return yard.log == "onIdle note leaveIdle onBusy note leaveBusy onIdle note leaveIdle onBusy note leaveBusy " ? 0 : 3;
}
)",
              {{"g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", "{code}", "-o", "{scratch}/machine",
                "{driver}", "{cpp}"},
               {"{scratch}/machine"}});
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedStateMachine, ::testing::ValuesIn(CasesNamed({"StateMachineCpp"})),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.testName; });

// Ruby files load the files of their bases by where those lie: a base
// named in another script, whose file Ruby cannot require by a load path
// under a folder named in another script, loads from the code folder the
// suite runs in.
class ShippedFileLoading : public ShippedTemplate
{
};

TEST_P(ShippedFileLoading, FilesLoadTheirBasesInAFolderNamedInAnyScript)
{
    ZyvaneModel model("Lib");
    model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
    ZyPackage* top = model.CreatePackage("top");
    ZyClass* holding = top->CreateClass("\u9986\u85cf");
    holding->SetAttr(VisibilityPublic);
    holding->AddMethod(ShapesModel::Method("int", "count", VisibilityPublic));
    ZyPackage* shelf = top->CreateChildPackage("shelf");
    ZyClass* book = shelf->CreateClass("Book");
    book->SetAttr(VisibilityPublic);
    shelf->CreateGeneralizationRelation("g1")->SetRelationObject(book, holding);
    std::unique_ptr<ZyFgcTree> tree = ReadTemplate();
    ASSERT_TRUE(tree);
    const std::map<std::string, std::string> written = Generate(tree.get(), &model, nullptr);
    ExpectHolds(written, {{"Lib/top/shelf/Book.rb", "require_relative '../\u9986\u85cf'\n"}});
    ExpectAccepted(written, nullptr);
    RunDriver(written, "books.rb",
              "$VERBOSE = true\nrequire 'Lib/top/shelf/Book'\nraise 'count' unless Book.new.count == 0\n",
              {{"ruby", "-I", "{code}", "{driver}"}});
}

INSTANTIATE_TEST_SUITE_P(Templates, ShippedFileLoading, ::testing::ValuesIn(CasesNamed({"Ruby"})),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) { return info.param.testName; });

// The program lists every template by its key (name, language, author and
// version joined by "-") and picks one by the language part.
TEST(ShippedTemplates, TheListShowsOneEntryPerLanguage)
{
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(ZY_FGC_SHIPPED))
        found.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const ShippedCase& c : Cases())
        expected.insert(c.file);
    EXPECT_EQ(found, expected);

    std::set<std::string> keys;
    std::set<std::string> languages;
    for (const ShippedCase& c : Cases())
    {
        const std::wstring path = ZyEnCrypt::ToWide(std::string(ZY_FGC_SHIPPED) + "/" + c.file);
        std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.c_str()));
        ASSERT_TRUE(tree) << c.file;
        EXPECT_EQ(tree->GetLanguage(), c.language) << c.file;
        // A "-" in a field would make the key's language part wrong.
        for (const std::string& field : {tree->GetName(), tree->GetLanguage(), tree->GetAuthor(), tree->GetVersion()})
        {
            EXPECT_FALSE(field.empty()) << c.file;
            EXPECT_EQ(field.find('-'), std::string::npos) << c.file << ": " << field;
        }
        keys.insert(tree->GetName() + "-" + tree->GetLanguage() + "-" + tree->GetAuthor() + "-" + tree->GetVersion());
        std::string lower = tree->GetLanguage();
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        languages.insert(lower);
    }
    EXPECT_EQ(keys.size(), Cases().size());
    EXPECT_EQ(languages.size(), Cases().size());
}

// Links refer to nodes by identifier: in a hand-edited source two nodes
// with one identifier would make a link reach the wrong one.
TEST(ShippedTemplates, EveryNodeOfASourceHasAnIdentifierOfItsOwn)
{
    for (const ShippedCase& c : Cases())
    {
        const std::string file = c.file;
        const std::string source =
            std::string(ZY_FGC_TEMPLATE_SOURCES) + "/" + file.substr(0, file.size() - 4) + ".xml";
        ZyXml::DocumentPtr doc = zytest::Parse(ReadText(source));
        ASSERT_TRUE(doc) << source;
        xercesc::DOMNodeList* guids = doc->getElementsByTagName(XStr("Guid").unicodeForm());
        std::set<std::vector<std::string>> seen;
        for (XMLSize_t i = 0; i < guids->getLength(); ++i)
        {
            const auto* guid = static_cast<const xercesc::DOMElement*>(guids->item(i));
            const auto* owner = static_cast<const xercesc::DOMElement*>(guid->getParentNode());
            if (ZyXml::NameIs(owner, "ZyFgcNodeLink"))
                continue;
            std::vector<std::string> words;
            // A word left out would be random, and no link could name the node.
            for (const char* word : {"ID1", "ID2", "ID3", "ID4"})
            {
                words.push_back(zytest::Attr(guid, word));
                EXPECT_FALSE(words.back().empty()) << source << ": " << word;
            }
            EXPECT_TRUE(seen.insert(words).second) << source << ": " << ::testing::PrintToString(words);
        }
        EXPECT_GT(seen.size(), 0u) << source;
    }
}

} // namespace
