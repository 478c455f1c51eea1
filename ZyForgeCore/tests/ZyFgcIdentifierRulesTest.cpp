// Names as generated code writes them: what each language refuses as an
// identifier becomes a form it takes, and a name it takes stays as it is.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"

using namespace fgctest;

namespace {

using Place = ZyFgcIdentifierRules::Place;

struct NameCase
{
    const char* language;
    const char* name;
    Place place;
    const char* expected;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.language << " \"" << c.name << "\"";
}

class IdentifierRules : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(IdentifierRules, WriteANameTheLanguageTakes)
{
    const NameCase& c = GetParam();
    const ZyFgcIdentifierRules* rules = ZyFgcIdentifierRules::ForLanguage(c.language);
    ASSERT_NE(rules, nullptr) << c.language;
    EXPECT_EQ(rules->Identifier(c.name, c.place), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IdentifierRules,
    ::testing::Values(
        // Names the language takes stay.
        NameCase{"Java", "Book", Place::Type, "Book"}, NameCase{"Java", "my$count", Place::Field, "my$count"},
        NameCase{"Java", "Käse", Place::Type, "Käse"}, NameCase{"C#", "文档", Place::Type, "文档"},
        NameCase{"Python", "__init__", Place::Method, "__init__"},
        NameCase{"C++", "operator=", Place::Method, "operator="},
        NameCase{"C++", "operator bool", Place::Method, "operator bool"},
        NameCase{"C++", "operation", Place::Method, "operation"}, NameCase{"C#", "@class", Place::Field, "@class"},
        NameCase{"Ruby", "empty?", Place::Method, "empty?"}, NameCase{"Ruby", "end", Place::Method, "end"},
        NameCase{"PHP5", "list", Place::Method, "list"}, NameCase{"Perl", "while", Place::Type, "while"},
        NameCase{"Java", "record", Place::Method, "record"},
        // Blanks, signs, a leading digit, nothing at all, a broken sequence.
        NameCase{"Java", "Library System", Place::Type, "Library_System"},
        NameCase{"C++", "~Order Item", Place::Method, "~Order_Item"},
        NameCase{"Python", "2nd copy", Place::Field, "_2nd_copy"}, NameCase{"C#", "", Place::Field, "_"},
        NameCase{"Java", "Preis in €", Place::Field, "Preis_in__"},
        NameCase{"Python", "名前・姓", Place::Field, "名前_姓"}, NameCase{"C++", "A\xff", Place::Field, "A_"},
        // Keywords, where the language refuses them.
        NameCase{"Java", "class", Place::Field, "class_"}, NameCase{"Java", "record", Place::Type, "record_"},
        NameCase{"Java", "record", Place::PathPart, "record_"},
        NameCase{"C++", "operator", Place::Method, "operator_"}, NameCase{"C#", "string", Place::Parameter, "string_"},
        NameCase{"Python", "None", Place::Field, "None_"}, NameCase{"PHP5", "List", Place::Type, "List_"},
        NameCase{"Ruby", "end", Place::Parameter, "end_"},
        // The name of the object an operation works on, and what a
        // language keeps for itself, as a parameter.
        NameCase{"Python", "self", Place::Parameter, "self_"}, NameCase{"Perl", "self", Place::Parameter, "self_"},
        NameCase{"Ruby", "self", Place::Parameter, "self_"}, NameCase{"PHP5", "this", Place::Parameter, "this_"},
        NameCase{"Java", "this", Place::Parameter, "this_"}, NameCase{"C#", "this", Place::Parameter, "this_"},
        NameCase{"C++", "this", Place::Parameter, "this_"}, NameCase{"PHP5", "_GET", Place::Parameter, "_GET_"},
        NameCase{"Perl", "", Place::Parameter, "__"}, NameCase{"Python", "self", Place::Field, "self"},
        NameCase{"PHP5", "self", Place::Parameter, "self"}, NameCase{"Perl", "this", Place::Parameter, "this"},
        // Case rules: Ruby's classes and modules are constants, its
        // parameters local variables; a file's folder keeps its case.
        NameCase{"Ruby", "order item", Place::Type, "Order_item"}, NameCase{"Ruby", "äpfel", Place::Type, "Äpfel"},
        NameCase{"Ruby", "文档", Place::Type, "C文档"}, NameCase{"Ruby", "Amount", Place::Parameter, "amount"},
        NameCase{"Ruby", "order item", Place::PathPart, "order_item"},
        // Perl reads its sources as Latin-1: other letters are spelled out.
        NameCase{"Perl", "Käse", Place::Type, "K_e4se"},
        // What the language declares at the top level is left alone there;
        // inside a namespace the name is the namespace's own. Python's
        // classes are names of their modules, and their files the modules.
        NameCase{"Ruby", "class", Place::TopLevelType, "Class_"},
        NameCase{"Ruby", "File", Place::TopLevelType, "File_"},
        NameCase{"Ruby", "comparable", Place::TopLevelType, "Comparable_"},
        NameCase{"Ruby", "ENV", Place::TopLevelType, "ENV_"},
        NameCase{"Ruby", "end", Place::TopLevelType, "End"},
        NameCase{"Ruby", "Library System", Place::TopLevelType, "Library_System"},
        NameCase{"Ruby", "File", Place::Type, "File"}, NameCase{"Ruby", "File", Place::PathPart, "File"},
        NameCase{"Ruby", "File", Place::Method, "File"},
        NameCase{"Perl", "UNIVERSAL", Place::TopLevelType, "UNIVERSAL_"},
        NameCase{"Perl", "main", Place::TopLevelType, "main_"}, NameCase{"Perl", "CORE", Place::Type, "CORE"},
        NameCase{"Python", "super", Place::TopLevelType, "super_"}, NameCase{"Python", "str", Place::Type, "str_"},
        NameCase{"Python", "str", Place::PathPart, "str_"}, NameCase{"Python", "str", Place::Field, "str"},
        NameCase{"Java", "Object", Place::TopLevelType, "Object"}, NameCase{"C#", "class", Place::TopLevelType, "class_"},
        NameCase{"C++", "string", Place::TopLevelType, "string"}, NameCase{"PHP5", "list", Place::TopLevelType, "list_"}));

TEST(IdentifierRulesLanguages, OnlyKnownLanguagesHaveRules)
{
    for (const char* language : {"C++", "CPP", "C#", "Java", "PHP5", "Python", "Ruby", "Perl", "java"})
        EXPECT_NE(ZyFgcIdentifierRules::ForLanguage(language), nullptr) << language;
    for (const char* language : {"", "HTML", "Javascript"})
        EXPECT_EQ(ZyFgcIdentifierRules::ForLanguage(language), nullptr) << language;
}

// A default typed as another language's true, false or null is written as
// the language at hand writes it; anything else stays as typed.
TEST(IdentifierRulesLanguages, TheLiteralsOfADefaultAreWrittenAsTheLanguageWritesThem)
{
    struct LiteralCase
    {
        const char* language;
        std::vector<std::string> written;
    };
    const std::vector<std::string> typed = {"true", "False", "null", "nullptr", "None", "nil", "undef", " TRUE "};
    for (const LiteralCase& c :
         {LiteralCase{"Python", {"True", "False", "None", "None", "None", "None", "None", "True"}},
          LiteralCase{"Perl", {"1", "0", "undef", "undef", "undef", "undef", "undef", "1"}},
          LiteralCase{"PHP5", {"true", "false", "null", "null", "null", "null", "null", "true"}},
          LiteralCase{"Ruby", {"true", "false", "nil", "nil", "nil", "nil", "nil", "true"}},
          LiteralCase{"C++", {"true", "false", "nullptr", "nullptr", "nullptr", "nullptr", "nullptr", "true"}},
          LiteralCase{"Java", {"true", "false", "null", "null", "null", "null", "null", "true"}},
          LiteralCase{"C#", {"true", "false", "null", "null", "null", "null", "null", "true"}}})
    {
        const ZyFgcIdentifierRules* rules = ZyFgcIdentifierRules::ForLanguage(c.language);
        ASSERT_NE(rules, nullptr) << c.language;
        for (std::size_t i = 0; i < typed.size(); ++i)
            EXPECT_EQ(rules->Literal(typed[i]), c.written[i]) << c.language << " " << typed[i];
        for (const char* kept : {"\"all\"", "0", "truly", "Nothing", "", "nullptr()"})
            EXPECT_EQ(rules->Literal(kept), kept) << c.language;
    }
}

TEST(IdentifierRulesLanguages, APathKeepsItsSeparatorsAndEmptyParts)
{
    const ZyFgcIdentifierRules* rules = ZyFgcIdentifierRules::ForLanguage("Ruby");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->NamePath("Library System/lending desk/", "/", Place::PathPart), "Library_System/lending_desk/");
    EXPECT_EQ(rules->NamePath("library system::lending desk", "::", Place::Type), "Library_system::Lending_desk");
}

// The engine writes names by the rules of the template's language, in file
// names and in text alike; a template of a language without rules gets the
// names as they are, as before.
TEST(IdentifierRulesEngine, TheTemplatesLanguageDecides)
{
    struct Case
    {
        const char* language;
        const char* file;
        const char* text;
    };
    for (const Case& c : {Case{"Java", "Library_System/Order_Item.txt", "Order_Item.check_out(class_)"},
                          Case{"", "Library System/Order Item.txt", "Order Item.check out(class)"},
                          Case{"HTML", "Library System/Order Item.txt", "Order Item.check out(class)"}})
    {
        TempDir out;
        ZyvaneModel model("Library System");
        model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
        ZyClass* item = model.GetDefaultPkg()->CreateClass("Order Item");
        item->AddMethod(NewMethod("void", "check out", {NewPara("int", "class")}));

        ZyFgcTree tree(Element(nullptr, 107));
        tree.SetLanguage(c.language);
        ZyFgcFileNode* file = File(tree.GetRoot(), "?02.txt");
        Leaf(file, "?01.");
        ZyFgcMethodNode* method = MethodNode(Rotative(file));
        Leaf(method, "?09(");
        Leaf(ParameterNode(Rotative(method)), "?15");
        Leaf(method, ")");

        ZyFgcore core;
        core.SetFgcTree(&tree);
        core.SetElem(item);
        ASSERT_EQ(core.Run(), 0) << c.language;
        ASSERT_EQ(core.GetFileNameList(), std::vector<std::string>{out.File(c.file)}) << c.language;
        const std::string text = ReadText(out.File(c.file));
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.text) << c.language;
    }
}

// A type text that names a class of the model writes the class as the
// generated code declares it, wherever the class lies in the model; only a
// whole name counts, the longest first, and the rest of the text, the
// language's own types and a template of a language without rules keep
// what the modeller typed.
TEST(IdentifierRulesEngine, TypesNameTheModelsClassesAsTheCodeDeclaresThem)
{
    struct Case
    {
        const char* type;
        const char* cpp;
    };
    const Case cases[] = {
        {"Order Item", "Order_Item"},
        {"Order Item*", "Order_Item*"},
        {"const Order Item&", "const Order_Item&"},
        {"std::vector<Order Item>", "std::vector<Order_Item>"},
        {"std::map<while, Order Item*>", "std::map<while_, Order_Item*>"},
        {"Order Item List", "Order_Item_List"},
        {"Order Items", "Order Items"},
        {"MyOrder Item", "MyOrder Item"},
        {"while_loop", "while_loop"},
        {"Order", "Order"},
        {"int", "int"},
        {"std::string", "std::string"},
    };
    for (const char* language : {"C++", "HTML"})
    {
        TempDir out;
        ZyvaneModel model("Library System");
        model.SetCodePath(ZyEnCrypt::ToWide(out.Path()).c_str());
        ZyPackage* base = model.GetDefaultPkg();
        for (const char* name : {"Order Item", "Order Item List", "Order", "int"})
            base->CreateClass(name);
        model.CreatePackage("lending desk")->CreateClass("while");
        ZyClass* shelf = base->CreateClass("Käse Regal");
        int number = 0;
        for (const Case& c : cases)
            shelf->AddAttribute(NewAttribute(c.type, "a" + std::to_string(++number)));
        shelf->AddMethod(NewMethod("Order Item*", "take", {NewPara("const Order Item&", "item")}));

        ZyFgcTree tree(Element(nullptr, 107));
        tree.SetLanguage(language);
        ZyFgcFileNode* file = File(tree.GetRoot(), "?01.txt");
        Leaf(AttributeNode(Rotative(file)), "?11\n");
        ZyFgcMethodNode* method = MethodNode(Rotative(file));
        Leaf(method, "?30?09(");
        Leaf(ParameterNode(Rotative(method)), "?14");
        Leaf(method, ") ?08");

        ZyFgcore core;
        core.SetFgcTree(&tree);
        core.SetElem(shelf);
        ASSERT_EQ(core.Run(), 0) << language;
        const bool rules = std::string(language) == "C++";
        std::string expected;
        for (const Case& c : cases)
            expected += std::string(rules ? c.cpp : c.type) + "\n";
        expected += rules ? "Order_Item* take(const Order_Item&) Order_Item*"
                          : "Order Item* take(const Order Item&) Order Item*";
        const std::string text = ReadText(out.File(rules ? "Käse_Regal.txt" : "Käse Regal.txt"));
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), expected.size())), expected) << language;
    }
}

} // namespace
