// The rules behind "Add accessors", "Add setters" and the "Add ..." menu:
// what each generated operation looks like and when a page already has it.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "MemberGeneration.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyGeneralizationRelation.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"

using namespace MemberGeneration;

namespace {

// The caller owns the attribute. Where a ZyClass is to take it over, the tests call release() on
// the result.
std::unique_ptr<ZyAttribute> Field(const std::string& name, const std::string& type)
{
    auto attribute = std::make_unique<ZyAttribute>();
    attribute->SetName(name);
    attribute->SetType(type);
    return attribute;
}

// Puts name, return type and parameters into one text, for example `Setcount:void(newValue int)`;
// a constructor, with its empty return type, gives `Foo:()`. Several parameters would run together
// without a separator, but the operations compared here have one at most.
std::string Signature(const ZyMethod& method)
{
    std::string text = method.GetName() + ":" + method.GetReturnType() + "(";
    for (const ZyPara* para : method.m_vecParas)
        text += para->GetName() + " " + para->GetType();
    return text + ")";
}

} // namespace

// The prefix is cut from the operation's name, while the body keeps the field's full name: m_count
// gives Getcount with `return m_count;`.
TEST(MemberGenerationTest, AccessorsTakeTheNameWithoutALeadingFieldPrefix)
{
    struct Case
    {
        const char* name;
        const char* type;
        const char* getter;
        const char* getterBody;
        const char* setter;
        const char* setterBody;
    };
    // The prefix is `m_` at the very start. mValue has no underscore after the m, and xm_a has its
    // `m_` further in, so both names stay whole.
    const Case cases[] = {
        {"m_count", "int", "Getcount:int()", "return m_count;\n", "Setcount:void(newValue int)",
         "m_count=newValue;\n"},
        {"mValue", "long", "GetmValue:long()", "return mValue;\n", "SetmValue:void(newValue long)",
         "mValue=newValue;\n"},
        {"xm_a", "char", "Getxm_a:char()", "return xm_a;\n", "Setxm_a:void(newValue char)", "xm_a=newValue;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = Field(c.name, c.type);
        // MakeAccessor hands back a raw pointer that the caller must free. Called without a style,
        // it writes the C++ bodies.
        std::unique_ptr<ZyMethod> getter(MakeAccessor(Kind::Getter, *field));
        std::unique_ptr<ZyMethod> setter(MakeAccessor(Kind::Setter, *field));
        EXPECT_EQ(Signature(*getter), c.getter);
        EXPECT_EQ(getter->GetContent(), c.getterBody);
        EXPECT_EQ(Signature(*setter), c.setter);
        EXPECT_EQ(setter->GetContent(), c.setterBody);
        // What a rule makes counts as present, for that rule only.
        EXPECT_TRUE(IsAccessorPresent(Kind::Getter, *field, *getter));
        EXPECT_TRUE(IsAccessorPresent(Kind::Setter, *field, *setter));
        EXPECT_FALSE(IsAccessorPresent(Kind::Getter, *field, *setter));
    }
    // A getter whose type no longer matches the attribute's is another one.
    const auto field = Field("m_count", "int");
    std::unique_ptr<ZyMethod> getter(MakeAccessor(Kind::Getter, *field));
    // The int getter made above no longer fits the long attribute, so it does not keep a command
    // from adding a new one.
    field->SetType("long");
    EXPECT_FALSE(IsAccessorPresent(Kind::Getter, *field, *getter));
}

TEST(MemberGenerationTest, ReferenceTestNeedsConstThenTheClassThenTheAmpersand)
{
    // The test goes by the order of the text, not by C++ types. `const Foo*&` passes although a
    // star stands between class and ampersand, while `Foo const&` fails although C++ reads it as
    // the same type as `const Foo&`.
    const std::pair<const char*, bool> cases[] = {
        {"const Foo&", true},  {"const Foo &", true}, {"const Foo*&", true}, {"Foo const&", false},
        {"const& Foo", false}, {"const Bar&", false}, {"const Foo", false},
    };
    for (const auto& [type, passes] : cases)
        EXPECT_EQ(PassesReferenceTest(type, "Foo"), passes) << type;
}

TEST(MemberGenerationTest, SpecialMembersOfAClass)
{
    struct Case
    {
        Kind kind;
        const char* signature;
        // True for the destructor alone: in C++ a virtual one lets a derived object be deleted
        // through a pointer to its base.
        bool isVirtual;
    };
    const Case cases[] = {
        {Kind::DefaultConstructor, "Foo:()", false},
        {Kind::Destructor, "~Foo:()", true},
        {Kind::CopyConstructor, "Foo:(copyObj const Foo&)", false},
        {Kind::Assignment, "operator=:Foo&(copyObj const Foo&)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        std::unique_ptr<ZyMethod> made(MakeSpecialMember(c.kind, "Foo"));
        EXPECT_EQ(Signature(*made), c.signature);
        EXPECT_EQ((made->GetAttr() & FlagVirtual) != 0, c.isVirtual);
        // Tries each made member against the four kinds, sixteen pairs in all; it may match its
        // own kind only. The default and copy constructors share their name and empty return type,
        // so the parameter has to tell them apart.
        for (const Case& other : cases)
            EXPECT_EQ(IsSpecialMemberPresent(other.kind, "Foo", *made), other.kind == c.kind);
    }
}

// Two tests of different strictness meet here: MarkPresentMembers ignores the return type,
// IsSpecialMemberPresent looks at it. So `int Foo()` greys the menu entry and yet does not count
// as a constructor.
TEST(MemberGenerationTest, MenuGreysByNameAndParametersOnly)
{
    // An operation Foo returning int still greys the default constructor.
    ZyMethod foo("Foo", "int");
    std::unique_ptr<ZyMethod> destructor(MakeSpecialMember(Kind::Destructor, "Foo"));
    const MenuMarks marks = MarkPresentMembers({&foo, destructor.get()}, "Foo");
    EXPECT_TRUE(marks.defaultConstructor);
    EXPECT_TRUE(marks.destructor);
    EXPECT_FALSE(marks.copyConstructor);
    EXPECT_FALSE(marks.assignment);
    // ... while the command's own test sees it is no constructor.
    EXPECT_FALSE(IsSpecialMemberPresent(Kind::DefaultConstructor, "Foo", foo));
}

// A class drawn in C++ and switched to Java or C# keeps its C++ copy
// members, which generation there leaves out: the menu still offers the
// language's own copy constructor, and greys it once that is added.
TEST(MemberGenerationTest, MenuOffersTheCopyConstructorThatAnotherLanguagesCopyDoesNotHold)
{
    // The three are made without a style and so in C++ form, the copy members taking a const
    // reference. Because of the blank, the class's name as drawn differs from its name in code.
    std::unique_ptr<ZyMethod> cppDefault(MakeSpecialMember(Kind::DefaultConstructor, "Book Ä"));
    std::unique_ptr<ZyMethod> cppCopy(MakeSpecialMember(Kind::CopyConstructor, "Book Ä"));
    std::unique_ptr<ZyMethod> cppAssignment(MakeSpecialMember(Kind::Assignment, "Book Ä"));
    for (const Style style : {Style::Java, Style::CSharp}) {
        SCOPED_TRACE(static_cast<int>(style));
        const std::string className = "Book Ä";
        std::vector<const ZyMethod*> operations = {cppDefault.get(), cppCopy.get(), cppAssignment.get()};
        MenuMarks marks = MarkPresentMembers(operations, className, style);
        // A constructor without parameters looks the same in the three languages, so the C++ one
        // counts. The copy constructor does not, because a const reference is not how Java or C#
        // writes the parameter.
        EXPECT_TRUE(marks.defaultConstructor);
        EXPECT_FALSE(marks.copyConstructor);
        std::unique_ptr<ZyMethod> own(MakeSpecialMember(Kind::CopyConstructor, className, style));
        ASSERT_TRUE(own);
        operations.push_back(own.get());
        // The marks are a snapshot of the list and have to be worked out again after the addition.
        marks = MarkPresentMembers(operations, className, style);
        EXPECT_TRUE(marks.copyConstructor);
    }
}

// The menu greys the copy constructor only for a one-parameter constructor
// whose parameter is the class as the language writes it; Ruby has one
// initialize_copy whatever its parameter.
TEST(MemberGenerationTest, MenuGreysTheCopyConstructorByItsParametersType)
{
    struct Case
    {
        Style style;
        const char* name;
        const char* parameterType;
        bool held;
    };
    // In Java the class is accepted both as drawn, `Electric Car`, and as generated,
    // `Electric_Car`; the C++ row that is held has the const reference around the generated name.
    // In Ruby the name initialize_copy decides alone, so an empty or int parameter type is held
    // too.
    const Case cases[] = {
        {Style::Java, "Electric Car", "int", false},
        {Style::Java, "Electric Car", "Electric_Car", true},
        {Style::Java, "Electric Car", "Electric Car", true},
        {Style::CSharp, "Electric Car", "double", false},
        {Style::CSharp, "Electric Car", "Electric_Car", true},
        {Style::Ruby, "initialize_copy", "", true},
        {Style::Ruby, "initialize_copy", "int", true},
        {Style::Cpp, "Electric Car", "int", false},
        {Style::Cpp, "Electric Car", "const Electric_Car&", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.style)) + " " + c.parameterType);
        ZyMethod constructor(c.name, "");
        auto* parameter = new ZyPara("other");
        parameter->SetType(c.parameterType);
        // The parameter comes from new and is not freed here: from this call on it belongs to the
        // constructor. Position 1 makes it the first parameter.
        constructor.InsertPara(1, parameter);
        EXPECT_EQ(MarkPresentMembers({&constructor}, "Electric Car", c.style).copyConstructor, c.held);
    }
}

// A command generates an operation only where none of the page's
// operations already is it; the first one found is enough.
TEST(MemberGenerationTest, GeneratesNothingThatTheOperationsHold)
{
    const auto field = Field("m_count", "int");
    std::unique_ptr<ZyMethod> getter(MakeAccessor(Kind::Getter, *field));
    std::unique_ptr<ZyMethod> destructor(MakeSpecialMember(Kind::Destructor, "Foo"));
    ZyMethod other("Run", "void");
    // Run stands first and matches nothing, so the search has to go past it to find the getter and
    // the destructor.
    const std::vector<ZyMethod*> held = {&other, getter.get(), destructor.get()};
    struct Case
    {
        const char* what;
        // Raw result of a Generate call, made while the table is filled; the loop below takes
        // ownership of it.
        ZyMethod* made;
        const char* signature;
    };
    // Presence is judged per kind and per class: the held getter blocks a second getter but not
    // the setter, and `~Foo` does not stand for `~Bar`, so Bar's destructor is made although the
    // list holds a destructor.
    const Case cases[] = {
        {"held getter", GenerateAccessor(Kind::Getter, *field, held), nullptr},
        {"new setter", GenerateAccessor(Kind::Setter, *field, held), "Setcount:void(newValue int)"},
        {"held destructor", GenerateSpecialMember(Kind::Destructor, "Foo", held), nullptr},
        {"destructor of another class", GenerateSpecialMember(Kind::Destructor, "Bar", held), "~Bar:()"},
        {"getter with no operations", GenerateAccessor(Kind::Getter, *field, {}), "Getcount:int()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ZyMethod> made(c.made);
        ASSERT_EQ(made != nullptr, c.signature != nullptr);
        if (made) {
            EXPECT_EQ(Signature(*made), c.signature);
        }
    }
    // The Holds functions answer the same question without making an operation, so there is
    // nothing to free.
    EXPECT_TRUE(HoldsAccessor(Kind::Getter, *field, held));
    EXPECT_FALSE(HoldsSpecialMember(Kind::Assignment, "Foo", held));
}

// An accessor reads and writes the field as the model's language reaches it
// from a method, so that a setter then a getter gives the value back.
TEST(MemberGenerationTest, AccessorsReachTheFieldAsTheLanguageDoes)
{
    struct Case
    {
        Style style;
        bool isStatic;
        const char* getterBody;
        const char* setterBody;
    };
    // Bodies are compared character by character, so blanks count: C++ writes `label=newValue;`,
    // the others put blanks around the sign. A static field is reached by its bare name in Java,
    // through `self::` in PHP, through the class in Python, with `@@` in Ruby and as a plain
    // variable in Perl.
    const Case cases[] = {
        {Style::Cpp, false, "return label;\n", "label=newValue;\n"},
        {Style::Java, false, "return this.label;\n", "this.label = newValue;\n"},
        {Style::Java, true, "return label;\n", "label = newValue;\n"},
        {Style::CSharp, false, "return this.label;\n", "this.label = newValue;\n"},
        {Style::Php, false, "return $this->label;\n", "$this->label = $newValue;\n"},
        {Style::Php, true, "return self::$label;\n", "self::$label = $newValue;\n"},
        {Style::Python, false, "return self.label\n", "self.label = newValue\n"},
        {Style::Python, true, "return Shape.label\n", "Shape.label = newValue\n"},
        {Style::Ruby, false, "@label\n", "@label = newValue\n"},
        {Style::Ruby, true, "@@label\n", "@@label = newValue\n"},
        {Style::Perl, false, "return $self->{label};\n", "$self->{label} = $newValue;\n"},
        {Style::Perl, true, "return $label;\n", "$label = $newValue;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getterBody);
        const auto field = Field("label", "string");
        if (c.isStatic)
            field->SetAttr(field->GetAttr() | FlagStatic);
        // The class name goes in for each style but shows up just in Python's static bodies, as
        // `Shape.label`.
        std::unique_ptr<ZyMethod> getter(MakeAccessor(Kind::Getter, *field, c.style, "Shape"));
        std::unique_ptr<ZyMethod> setter(MakeAccessor(Kind::Setter, *field, c.style, "Shape"));
        EXPECT_EQ(Signature(*getter), "Getlabel:string()");
        EXPECT_EQ(getter->GetContent(), c.getterBody);
        EXPECT_EQ(Signature(*setter), "Setlabel:void(newValue string)");
        EXPECT_EQ(setter->GetContent(), c.setterBody);
    }
}

// Each language offers the special members it has, written its way; the
// "Add ..." menu and the commands tell them by those names.
TEST(MemberGenerationTest, SpecialMembersOfEachLanguage)
{
    struct Case
    {
        Style style;
        Kind kind;
        const char* signature; // null: the language has no such member
    };
    // Java and C# name constructors after the class, while PHP, Python, Ruby and Perl use fixed
    // names such as `__construct` or `DESTROY`. The copy parameter is plain `Foo` in Java and C#,
    // where variables of class type are references already.
    const Case cases[] = {
        {Style::Java, Kind::DefaultConstructor, "Foo:()"},
        {Style::Java, Kind::Destructor, nullptr},
        {Style::Java, Kind::CopyConstructor, "Foo:(copyObj Foo)"},
        {Style::Java, Kind::Assignment, nullptr},
        {Style::CSharp, Kind::DefaultConstructor, "Foo:()"},
        {Style::CSharp, Kind::Destructor, nullptr},
        {Style::CSharp, Kind::CopyConstructor, "Foo:(copyObj Foo)"},
        {Style::CSharp, Kind::Assignment, nullptr},
        {Style::Php, Kind::DefaultConstructor, "__construct:()"},
        {Style::Php, Kind::Destructor, "__destruct:()"},
        {Style::Php, Kind::CopyConstructor, nullptr},
        {Style::Python, Kind::DefaultConstructor, nullptr},
        {Style::Python, Kind::Destructor, "__del__:()"},
        {Style::Python, Kind::Assignment, nullptr},
        {Style::Ruby, Kind::Destructor, nullptr},
        {Style::Ruby, Kind::CopyConstructor, "initialize_copy:(copyObj Foo)"},
        {Style::Perl, Kind::DefaultConstructor, nullptr},
        {Style::Perl, Kind::Destructor, "DESTROY:()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style) * 10 + static_cast<int>(c.kind));
        // Asking for a member and making it must agree: where OffersSpecialMember says no,
        // MakeSpecialMember has to return null.
        EXPECT_EQ(OffersSpecialMember(c.kind, c.style), c.signature != nullptr);
        std::unique_ptr<ZyMethod> made(MakeSpecialMember(c.kind, "Foo", c.style));
        ASSERT_EQ(made != nullptr, c.signature != nullptr);
        if (!made)
            continue;
        EXPECT_EQ(Signature(*made), c.signature);
        // Unlike the C++ destructor, none of these carries the virtual flag.
        EXPECT_EQ(made->GetAttr() & FlagVirtual, 0);
        EXPECT_TRUE(IsSpecialMemberPresent(c.kind, "Foo", *made, c.style));
        EXPECT_FALSE(GenerateSpecialMember(c.kind, "Foo", {made.get()}, c.style));
        const MenuMarks marks = MarkPresentMembers({made.get()}, "Foo", c.style);
        const bool held[] = {marks.defaultConstructor, marks.destructor, marks.copyConstructor, marks.assignment};
        // Exactly one mark may be set. A Java copy constructor, `Foo:(copyObj Foo)`, must not grey
        // the default constructor as well, though both bear the class's name.
        EXPECT_EQ(std::count(std::begin(held), std::end(held), true), 1);
    }
    for (const Kind kind : {Kind::DefaultConstructor, Kind::Destructor, Kind::CopyConstructor, Kind::Assignment})
        EXPECT_TRUE(OffersSpecialMember(kind, Style::Cpp));
}

// A copy constructor and an assignment copy every instance attribute; the
// assignment returns the object itself.
TEST(MemberGenerationTest, CopiesCopyEveryInstanceAttribute)
{
    const auto x = Field("x", "int");
    const auto label = Field("label", "std::string");
    const auto count = Field("count", "int");
    count->SetAttr(count->GetAttr() | FlagStatic);
    // The static count stands between two instance attributes, so the expected bodies show both
    // that it is left out and that copying goes on after it. The list borrows its pointers; the
    // attributes stay owned by the test.
    const Attributes attributes = {x.get(), count.get(), label.get()};
    struct Case
    {
        Style style;
        Kind kind;
        const char* body;
    };
    // The copies follow the order of the attributes. Ruby needs just `super`, because dup and
    // clone have already copied the instance variables when initialize_copy is called.
    const Case cases[] = {
        {Style::Cpp, Kind::CopyConstructor, "x = copyObj.x;\nlabel = copyObj.label;\n"},
        {Style::Cpp, Kind::Assignment, "x = copyObj.x;\nlabel = copyObj.label;\nreturn *this;\n"},
        {Style::Java, Kind::CopyConstructor, "this.x = copyObj.x;\nthis.label = copyObj.label;\n"},
        {Style::CSharp, Kind::CopyConstructor, "this.x = copyObj.x;\nthis.label = copyObj.label;\n"},
        {Style::Ruby, Kind::CopyConstructor, "super\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::unique_ptr<ZyMethod> made(MakeSpecialMember(c.kind, "Foo", c.style, attributes));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetContent(), c.body);
    }
    // Without attributes the assignment still returns the object.
    std::unique_ptr<ZyMethod> assignment(MakeSpecialMember(Kind::Assignment, "Foo"));
    EXPECT_EQ(assignment->GetContent(), "return *this;\n");
}

// The part of a copy that the base classes hold: C++ through each base's
// assignment; Java and C# through the fields the derived class reaches, a
// private one through the base's getter and setter, up the whole chain;
// what none of these reaches is named.
TEST(MemberGenerationTest, CopiesOfDerivedClassesTakeTheBasesPart)
{
    // Book will derive from Face, Media Item and Other, and Media Item from Top: an interface, a
    // class with fields, an empty class and a base two levels up.
    ZyClass top("Top", nullptr), media("Media Item", nullptr), other("Other", nullptr), book("Book", nullptr);
    ZyInterface face("Face", nullptr);
    top.AddAttribute(Field("serial", "int").release());
    const auto add = [&media](const char* name, int visibility) {
        ZyAttribute* attribute = Field(name, "int").release();
        attribute->SetAttr(visibility);
        media.AddAttribute(attribute);
        return attribute;
    };
    add("year", VisibilityProtected);
    // Private but with both accessors, so Java and C# copy it through Setunit_price and
    // Getunit_price, spelled with the underscore of the generated code.
    ZyAttribute* price = add("unit price", VisibilityPrivate);
    add("shelf", VisibilityPublic);
    // Static, so no part of an object: it turns up neither among the copied fields nor among the
    // uncopied ones.
    add("count", VisibilityPublic | FlagStatic);
    media.AddMethod(MakeAccessor(Kind::Getter, *price));
    media.AddMethod(MakeAccessor(Kind::Setter, *price));
    // A private getter is no way in.
    ZyAttribute* code = add("code", VisibilityPrivate);
    ZyMethod* getter = MakeAccessor(Kind::Getter, *code);
    // Copying through accessors takes a getter and a setter that can both be called. With the
    // getter private, the setter added below does not help, and the field ends up in `uncopied`.
    getter->SetAttr(VisibilityPrivate);
    media.AddMethod(getter);
    media.AddMethod(MakeAccessor(Kind::Setter, *code));
    std::vector<std::unique_ptr<ZyRelation>> relations;
    // The first pair spells out its type so that the list's element type can be deduced; the other
    // braced pairs follow it. The order of Book's bases is also the order of the C++ statements
    // expected below.
    for (auto [child, parent] : {std::pair<ZyStaticObject*, ZyStaticObject*>{&book, &face}, {&book, &media},
                                 {&book, &other}, {&media, &top}}) {
        relations.push_back(std::make_unique<ZyGeneralizationRelation>("g", nullptr));
        relations.back()->SetRelationObject(child, parent);
    }

    const BaseCopy cpp = CopyOfBases(book, Style::Cpp);
    // Four bases give two statements. Face is an interface and has none, and Top is left to the
    // assignment of Media_Item, its direct child.
    EXPECT_EQ(cpp.statements, "Media_Item::operator=(copyObj);\nOther::operator=(copyObj);\n");
    EXPECT_TRUE(cpp.uncopied.empty());
    for (Style style : {Style::Java, Style::CSharp}) {
        // Here the fields are taken one by one, up to Top. Of the six attributes in the bases,
        // three are copied, two are named as uncopied and the static count is passed over.
        const BaseCopy copy = CopyOfBases(book, style);
        EXPECT_EQ(copy.statements, "this.year = copyObj.year;\n"
                                   "this.Setunit_price(copyObj.Getunit_price());\n"
                                   "this.shelf = copyObj.shelf;\n");
        EXPECT_EQ(copy.uncopied, (std::vector<std::string>{"Media Item::code", "Top::serial"}));
    }
    // These styles get no statements: Ruby's initialize_copy hands over to its base with `super`,
    // and PHP, for one, has no copy constructor to put them in.
    for (Style style : {Style::Ruby, Style::Php, Style::Python, Style::Perl})
        EXPECT_TRUE(CopyOfBases(book, style).statements.empty());
    // The bases' statements have to come before `return *this;`. No attributes are passed, so no
    // copies of Book's own stand between them.
    std::unique_ptr<ZyMethod> assignment(
        MakeSpecialMember(Kind::Assignment, "Book", Style::Cpp, {}, cpp.statements));
    EXPECT_EQ(assignment->GetContent(), "Media_Item::operator=(copyObj);\nOther::operator=(copyObj);\nreturn *this;\n");
}

// Bodies and parameter types name the fields and the class as the generated
// code declares them: a name with a blank or a keyword of the language in
// the form the language takes.
TEST(MemberGenerationTest, NamesWithBlanksAndKeywordsAreWrittenAsTheCodeDeclaresThem)
{
    struct Case
    {
        Style style;
        const char* field;
        bool isStatic;
        const char* getterBody;
    };
    // A blank becomes an underscore, and a keyword gets one appended, so "class" turns into class_
    // in C# and Python. In the Perl row a non-ASCII letter becomes an underscore and its
    // hexadecimal code: ä is U+00E4, which gives K_e4se.
    const Case cases[] = {
        {Style::Cpp, "unit price", false, "return unit_price;\n"},
        {Style::Java, "unit price", false, "return this.unit_price;\n"},
        {Style::CSharp, "class", false, "return this.class_;\n"},
        {Style::Php, "unit price", false, "return $this->unit_price;\n"},
        {Style::Python, "class", false, "return self.class_\n"},
        {Style::Python, "unit price", true, "return Order_Item.unit_price\n"},
        {Style::Ruby, "unit price", false, "@unit_price\n"},
        {Style::Perl, "Käse", false, "return $self->{K_e4se};\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getterBody);
        const auto field = Field(c.field, "int");
        if (c.isStatic)
            field->SetAttr(field->GetAttr() | FlagStatic);
        std::unique_ptr<ZyMethod> getter(MakeAccessor(Kind::Getter, *field, c.style, "Order Item"));
        EXPECT_EQ(getter->GetContent(), c.getterBody);
    }

    const auto price = Field("unit price", "int");
    const Attributes attributes = {price.get()};
    // The constructor's name stays as drawn, with its blank, whereas the parameter and return
    // types use the name in code, Order_Item.
    for (const auto& [style, kind, signature, body] :
         {std::tuple{Style::Cpp, Kind::CopyConstructor, "Order Item:(copyObj const Order_Item&)",
                     "unit_price = copyObj.unit_price;\n"},
          std::tuple{Style::Cpp, Kind::Assignment, "operator=:Order_Item&(copyObj const Order_Item&)",
                     "unit_price = copyObj.unit_price;\nreturn *this;\n"},
          std::tuple{Style::Java, Kind::CopyConstructor, "Order Item:(copyObj Order_Item)",
                     "this.unit_price = copyObj.unit_price;\n"}}) {
        SCOPED_TRACE(signature);
        std::unique_ptr<ZyMethod> made(MakeSpecialMember(kind, "Order Item", style, attributes));
        ASSERT_TRUE(made);
        EXPECT_EQ(Signature(*made), signature);
        EXPECT_EQ(made->GetContent(), body);
        // Once made, the command and the menu know it.
        EXPECT_TRUE(IsSpecialMemberPresent(kind, "Order Item", *made, style));
        const MenuMarks marks = MarkPresentMembers({made.get()}, "Order Item", style);
        // The list above holds just the two copying kinds, so whatever is not the copy constructor
        // is the assignment.
        EXPECT_TRUE(kind == Kind::CopyConstructor ? marks.copyConstructor : marks.assignment);
    }
}

// A change of the model's language rewrites the accessors the commands wrote
// in the old language and that were not edited since, and only those; going
// back restores the old text.
TEST(MemberGenerationTest, LanguageChangeRewritesUneditedAccessorBodies)
{
    struct Case
    {
        Style style;
        // How many of the four unedited bodies change. Java and C# give 3: both of price, and the
        // setter of the static count, where `count=newValue;` becomes `count = newValue;`. The
        // getter `return count;` reads the same and is not counted.
        int rewritten;
        const char* priceGetter;
        const char* priceSetter;
    };
    // Java and C# reach a static field by its bare name, as C++ does, so its
    // getter reads the same there.
    const Case cases[] = {
        {Style::Java, 3, "return this.price;\n", "this.price = newValue;\n"},
        {Style::CSharp, 3, "return this.price;\n", "this.price = newValue;\n"},
        {Style::Php, 4, "return $this->price;\n", "$this->price = $newValue;\n"},
        {Style::Python, 4, "return self.price\n", "self.price = newValue\n"},
        {Style::Ruby, 4, "@price\n", "@price = newValue\n"},
        {Style::Perl, 4, "return $self->{price};\n", "$self->{price} = $newValue;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceGetter);
        ZyClass media("Media Item", nullptr);
        ZyAttribute* price = Field("price", "int").release();
        ZyAttribute* count = Field("count", "int").release();
        count->SetAttr(count->GetAttr() | FlagStatic);
        ZyAttribute* year = Field("year", "int").release();
        for (ZyAttribute* attribute : {price, count, year})
            media.AddAttribute(attribute);
        // Sets the order that the indexes below rely on: 0 and 1 are the getter and setter of
        // price, 2 and 3 those of count, and 4 is the edited getter of year.
        for (const ZyAttribute* attribute : {price, count})
            for (const Kind kind : {Kind::Getter, Kind::Setter})
                media.AddMethod(MakeAccessor(kind, *attribute, Style::Cpp, media.GetCodeName()));
        // Has the name and type of an accessor but a body typed by hand. The rewrite has to leave
        // it alone because the text differs from what MakeAccessor writes in the old style.
        ZyMethod* typed = MakeAccessor(Kind::Getter, *year);
        typed->SetContent("return year + 1900;\n");
        media.AddMethod(typed);
        std::vector<std::string> before;
        for (const ZyMethod* method : media.m_vecMethods)
            before.push_back(method->GetContent());

        // With the same style on both sides the texts come out equal, so nothing counts as
        // rewritten.
        EXPECT_EQ(RewriteAccessorBodies(media, Style::Cpp, Style::Cpp), 0);
        ASSERT_EQ(RewriteAccessorBodies(media, Style::Cpp, c.style), c.rewritten);
        EXPECT_EQ(media.m_vecMethods[0]->GetContent(), c.priceGetter);
        EXPECT_EQ(media.m_vecMethods[1]->GetContent(), c.priceSetter);
        for (int i = 0; i < 2; ++i) {
            const Kind kind = i == 0 ? Kind::Getter : Kind::Setter;
            // The static bodies differ between languages, so the expected text is made afresh in
            // the new style rather than spelled out in the table.
            std::unique_ptr<ZyMethod> expected(MakeAccessor(kind, *count, c.style, media.GetCodeName()));
            EXPECT_EQ(media.m_vecMethods[static_cast<size_t>(2 + i)]->GetContent(), expected->GetContent());
        }
        EXPECT_EQ(media.m_vecMethods[4]->GetContent(), "return year + 1900;\n");

        // The way back changes the same number of bodies: for Java the getter of count again reads
        // the same in both styles.
        EXPECT_EQ(RewriteAccessorBodies(media, c.style, Style::Cpp), c.rewritten);
        std::vector<std::string> after;
        for (const ZyMethod* method : media.m_vecMethods)
            after.push_back(method->GetContent());
        EXPECT_EQ(after, before);
    }
}
