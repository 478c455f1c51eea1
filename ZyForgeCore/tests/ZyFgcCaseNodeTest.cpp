// The conditions of case nodes, on a small class hierarchy.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "FgcCaseParaCode.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyActionOfState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyRealizeRelation.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyTransition.h"

using namespace fgctest;

namespace {

// Derived -> Base (generalization); Impl -> IFace (realization);
// IChild -> IFace (generalization); List has a template parameter; Entity
// has the stereotype "Entity". All but Spaced lie in a package that uses
// namespaces.
class Conditions : public ::testing::Test
{
protected:
    // Google Test makes a new fixture object for each test, so a test may add operations, classes
    // and relations to this model without changing what another test sees.
    Conditions()
        : draw("/out")
    {
        ZyPackage* pkg = draw.package;
        base = pkg->CreateClass("Base");
        derived = pkg->CreateClass("Derived");
        impl = pkg->CreateClass("Impl");
        list = pkg->CreateClass("List");
        entity = pkg->CreateClass("Entity");
        face = pkg->CreateInterface("IFace");
        child = pkg->CreateInterface("IChild");
        // SetRelationObject takes the deriving or realizing side first and its base or interface
        // second. With the two swapped, Base would derive from Derived, and the rows for
        // conditions 3 to 6 would no longer fit.
        pkg->CreateGeneralizationRelation("g1")->SetRelationObject(derived, base);
        pkg->CreateRealizeRelation("r1")->SetRelationObject(impl, face);
        pkg->CreateGeneralizationRelation("g2")->SetRelationObject(child, face);
        // T has an empty type. Condition 50 has to take such a parameter for a type parameter,
        // just as it does one whose type is class or typename.
        list->AddTPara(NewPara("", "T"));
        entity->SetStereoType("Entity");
        // SetAttr takes the visibility and the flags in one value. The abstract flag matters in
        // two tests: condition 9 looks for it on the class, and condition 31 treats a result of
        // type Derived& as one that a stub cannot supply.
        derived->SetAttr(VisibilityPublic | FlagAbstract);
        // Condition 12 looks at the package that an element lies in. Base and IFace therefore
        // answer 1, while this package, bound as the object itself, answers 0.
        pkg->SetUseNamespace(1);
        // Spaced has to lie in a package of its own without the namespace setting: condition 12
        // answers 0 for it, and the tests on other packages use it as the class that is foreign
        // but not in a namespace.
        spaced = draw.model.CreatePackage("plain")->CreateClass("Spaced");

        // The parameter x has a default value but no type, so it serves both the default value
        // rows and the inverted row of condition 15.
        publicMethod = NewMethod("void", "run", {NewPara("", "x", "7")});
        publicMethod->SetAttr(VisibilityPublic | FlagVirtual);
        // This gives Shape the virtual operation that condition 20 finds in the class. Shape must
        // stay without an abstract one, as two rows of the same condition rely on that.
        draw.shape->AddMethod(publicMethod);
        initialized = NewAttribute("int", "m_n", "0");
        initialized->SetAttr(VisibilityPrivate | FlagStatic);
        draw.shape->AddAttribute(initialized);
    }

    // The condition on a case node bound to `object` and to the members.
    int Test(int para, int op, int value, const std::string& text, ZyRoot* object, ZyMethod* method,
             ZyAttribute* attribute, ZyPara* parameter)
    {
        // A new node for each question keeps bindings of an earlier row out of the answer, so a
        // null argument means that nothing of that kind is bound.
        ZyFgcCaseNode node;
        node.SetCase(para, op, value);
        node.SetCaseValue(text);
        node.SetUMLObj(object);
        node.SetMethod(method);
        node.SetAttribute(attribute);
        node.SetPara(parameter);
        // The result becomes exactly 1 or 0, so that it can be compared with the tables' expected
        // column and an inverted answer can be written as 1 - expected.
        return node.GetCaseResult() ? 1 : 0;
    }

    DrawModel draw;
    // The constructor body fills in these pointers. The fixture deletes none of them, as the
    // objects are made in the model or added to one of its classes.
    ZyClass* base = nullptr;
    ZyClass* derived = nullptr;
    ZyClass* impl = nullptr;
    ZyClass* list = nullptr;
    ZyClass* entity = nullptr;
    ZyClass* spaced = nullptr;
    ZyInterface* face = nullptr;
    ZyInterface* child = nullptr;
    ZyMethod* publicMethod = nullptr;
    ZyAttribute* initialized = nullptr;
};

// Asks one question per table row. Besides the plain answers the rows hold a common rule: where
// the thing asked about is absent or of the wrong kind, the answer is 0 even when the condition is
// inverted. Condition 7 with operator 0 and no method gives 0, not 1, so a template cannot take a
// missing method for one that merely fails the test.
TEST_F(Conditions, EveryCondition)
{
    // front() needs a method with at least one parameter; the constructor gave run its x with the
    // default value 7.
    ZyPara* withDefault = publicMethod->m_vecParas.front();
    publicMethod->SetContent("x = 1;");
    // An operation without a return type, named like its class. Its body is made of blanks and
    // line breaks alone, which condition 18 must count as no body.
    ZyMethod* noType = NewMethod("", "Base");
    noType->SetContent(" \r\n\t");
    // The blanks around void must not turn it into a type that returns something, whereas void* in
    // the next operation is a value to return although it begins with void.
    ZyMethod* spacedVoid = NewMethod(" void ", "stop");
    ZyMethod* pointer = NewMethod("void*", "data");
    // With these operations Base answers 1 to condition 40 with value 1. Impl is left without any,
    // as the rows for a class without operations use it.
    base->AddMethod(noType);
    base->AddMethod(spacedVoid);
    base->AddMethod(pointer);
    // The element type is written out because ZyClass* and ZyInterface* in one braced list would
    // give the compiler two different types to deduce.
    for (ZyClassifier* owner : std::initializer_list<ZyClassifier*>{entity, face})
    {
        // Each owner gets an operation of its own instead of sharing one. Entity then answers 1 to
        // condition 20 for abstract, while IFace with the same operation answers 0 both plainly
        // and inverted, as the condition concerns classes.
        ZyMethod* abstractOne = NewMethod("void", "check");
        abstractOne->SetAttr(VisibilityPublic | FlagAbstract);
        owner->AddMethod(abstractOne);
    }
    // This parameter must have a type and no default value, the opposite of x in both respects.
    ZyPara* plainPara = draw.move->m_vecParas.front();
    // The first attribute has to be m_x without an initial value, as the rows of conditions 10 and
    // 47 expect. The m_n that the constructor added comes after it.
    ZyAttribute* noInitial = draw.shape->m_vecAttributes.front();
    // Template parameters of a type, as the Template Parameters page keeps
    // their kinds, and of a value.
    ZyClass* sized = draw.package->CreateClass("Sized");
    // A template parameter with an ordinary type stands for a value, so Sized has a template
    // parameter but no type parameter: condition 50 answers 0 for N and for the class.
    ZyPara* valuePara = NewPara("int", "N");
    sized->AddTPara(valuePara);
    ZyClass* pair = draw.package->CreateClass("Pair");
    ZyPara* classPara = NewPara("class", "K");
    // The blanks around typename are deliberate: the kind has to be recognized without them.
    ZyPara* typenamePara = NewPara(" typename ", "V");
    pair->AddTPara(classPara);
    pair->AddTPara(typenamePara);
    const struct
    {
        const char* what;
        int para;
        // 1 asks the condition as it stands. 0 inverts it where it can be inverted, and so does 2
        // in the row for a static attribute. Conditions 1, 3, 6, 12, 14, 41 and 101 give their
        // plain answer with 0 as well: Derived has a base, and condition 3 with operator 0 still
        // expects 1.
        int op;
        // Conditions 7, 8, 9 and 20 look for this visibility or flag, and 40 takes 0 for
        // attributes and 1 for operations. Public is asked for as 3 and private as 1, which share
        // a bit, yet a public method must not pass for a private one. A plain overlap of bits is
        // therefore not enough. A mask of 0 matches nothing.
        int value;
        // Condition 13 compares the whole text, letter case included. Conditions 46 and 47 split
        // it at commas and drop the blanks around each word: "struct, Entity ,union" holds Entity,
        // but "Entity s" is one word and does not. The empty word after the comma in "struct,"
        // must not match a class without a stereotype. Condition 41 is a note, whose text does not
        // affect the answer.
        std::string text;
        // With nothing bound here even "always" and "else" give 0. Many member rows bind Base
        // although the method or attribute belongs to Shape, so those conditions must judge the
        // bound member and not search the object's own.
        ZyRoot* object;
        ZyMethod* method;
        ZyAttribute* attribute;
        // Condition 50 asks about this parameter when one is bound. Without one it asks whether
        // the class has any type parameter, which gives 1 for Pair and 0 for Sized.
        ZyPara* parameter;
        int expected;
    } cases[] = {
        {"always", 1, 0, 0, "", base, nullptr, nullptr, nullptr, 1},
        {"else", 101, 0, 0, "", base, nullptr, nullptr, nullptr, 1},
        {"always, nothing bound", 1, 1, 0, "", nullptr, nullptr, nullptr, nullptr, 0},
        {"else, nothing bound", 101, 1, 0, "", nullptr, nullptr, nullptr, nullptr, 0},
        {"never", 2, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"unknown code", 99, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"class has a base", 3, 0, 0, "", derived, nullptr, nullptr, nullptr, 1},
        {"class realizes", 3, 0, 0, "", impl, nullptr, nullptr, nullptr, 1},
        {"class without base", 3, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"base: interface", 3, 0, 0, "", child, nullptr, nullptr, nullptr, 0},
        {"base class", 4, 1, 0, "", derived, nullptr, nullptr, nullptr, 1},
        {"base class: realization only", 4, 1, 0, "", impl, nullptr, nullptr, nullptr, 0},
        {"base interface", 5, 1, 0, "", impl, nullptr, nullptr, nullptr, 1},
        {"base interface: generalization only", 5, 1, 0, "", derived, nullptr, nullptr, nullptr, 0},
        {"interface has a base", 6, 0, 0, "", child, nullptr, nullptr, nullptr, 1},
        {"interface without base", 6, 0, 0, "", face, nullptr, nullptr, nullptr, 0},
        {"interface base: class", 6, 0, 0, "", derived, nullptr, nullptr, nullptr, 0},
        {"method public", 7, 1, 3, "", base, publicMethod, nullptr, nullptr, 1},
        {"method public, inverted", 7, 0, 3, "", base, publicMethod, nullptr, nullptr, 0},
        {"method private, inverted", 7, 0, 1, "", base, publicMethod, nullptr, nullptr, 1},
        {"method virtual", 7, 1, 8, "", base, publicMethod, nullptr, nullptr, 1},
        {"method mask 0", 7, 1, 0, "", base, publicMethod, nullptr, nullptr, 0},
        {"no method, inverted", 7, 0, 3, "", base, nullptr, nullptr, nullptr, 0},
        {"attribute static", 8, 1, 4, "", base, nullptr, initialized, nullptr, 1},
        {"attribute static, inverted", 8, 2, 4, "", base, nullptr, initialized, nullptr, 0},
        {"no attribute, inverted", 8, 0, 4, "", base, nullptr, nullptr, nullptr, 0},
        {"class abstract", 9, 1, 0x10, "", derived, nullptr, nullptr, nullptr, 1},
        {"class public, inverted", 9, 0, 3, "", derived, nullptr, nullptr, nullptr, 0},
        {"class flags of an interface", 9, 0, 3, "", face, nullptr, nullptr, nullptr, 0},
        {"initial value", 10, 1, 0, "", base, nullptr, initialized, nullptr, 1},
        {"no initial value, inverted", 10, 0, 0, "", base, nullptr, noInitial, nullptr, 1},
        {"initial value, no attribute", 10, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"default value", 11, 1, 0, "", base, nullptr, nullptr, withDefault, 1},
        {"no default value", 11, 1, 0, "", base, nullptr, nullptr, plainPara, 0},
        {"no default value, inverted", 11, 0, 0, "", base, nullptr, nullptr, plainPara, 1},
        {"namespace: class", 12, 0, 0, "", base, nullptr, nullptr, nullptr, 1},
        {"namespace: interface", 12, 0, 0, "", face, nullptr, nullptr, nullptr, 1},
        {"namespace: package without", 12, 1, 0, "", spaced, nullptr, nullptr, nullptr, 0},
        {"namespace: the package itself", 12, 1, 0, "", draw.package, nullptr, nullptr, nullptr, 0},
        {"stereotype", 13, 1, 0, "Entity", entity, nullptr, nullptr, nullptr, 1},
        {"stereotype, other case", 13, 1, 0, "entity", entity, nullptr, nullptr, nullptr, 0},
        {"stereotype, inverted", 13, 0, 0, "entity", entity, nullptr, nullptr, nullptr, 1},
        {"stereotype of the model", 13, 0, 0, "x", &draw.model, nullptr, nullptr, nullptr, 0},
        {"stereotype one of", 46, 1, 0, "struct, Entity ,union", entity, nullptr, nullptr, nullptr, 1},
        {"stereotype one of, other case", 46, 1, 0, "struct,entity", entity, nullptr, nullptr, nullptr, 0},
        {"stereotype one of, part of a word", 46, 1, 0, "Entity s", entity, nullptr, nullptr, nullptr, 0},
        {"stereotype one of, inverted", 46, 0, 0, "struct", entity, nullptr, nullptr, nullptr, 1},
        {"no stereotype, empty word", 46, 1, 0, "struct,", base, nullptr, nullptr, nullptr, 0},
        {"stereotype one of, the model", 46, 0, 0, "x", &draw.model, nullptr, nullptr, nullptr, 0},
        {"attribute named one of", 47, 1, 0, "value, m_x", draw.shape, nullptr, noInitial, nullptr, 1},
        {"attribute named one of, other case", 47, 1, 0, "M_x", draw.shape, nullptr, noInitial, nullptr, 0},
        {"attribute named one of, inverted", 47, 0, 0, "value", draw.shape, nullptr, noInitial, nullptr, 1},
        {"attribute named one of, no attribute", 47, 1, 0, "m_x", draw.shape, nullptr, nullptr, nullptr, 0},
        {"template parameters", 14, 0, 0, "", list, nullptr, nullptr, nullptr, 1},
        {"no template parameters", 14, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"type parameter: no kind", 50, 1, 0, "", list, nullptr, nullptr, list->m_vecTParas.front(), 1},
        {"type parameter: class", 50, 1, 0, "", pair, nullptr, nullptr, classPara, 1},
        {"type parameter: typename between blanks", 50, 1, 0, "", pair, nullptr, nullptr, typenamePara, 1},
        {"type parameter: a value", 50, 1, 0, "", sized, nullptr, nullptr, valuePara, 0},
        {"type parameter: a value, inverted", 50, 0, 0, "", sized, nullptr, nullptr, valuePara, 1},
        {"class with type parameters", 50, 1, 0, "", pair, nullptr, nullptr, nullptr, 1},
        {"class with a value parameter only", 50, 1, 0, "", sized, nullptr, nullptr, nullptr, 0},
        {"class without template parameters, inverted", 50, 0, 0, "", base, nullptr, nullptr, nullptr, 1},
        {"type parameters of an interface", 50, 0, 0, "", face, nullptr, nullptr, nullptr, 0},
        {"parameter type", 15, 1, 0, "", base, nullptr, nullptr, plainPara, 1},
        {"no parameter type, inverted", 15, 0, 0, "", base, nullptr, nullptr, withDefault, 1},
        {"parameter type, no parameter", 15, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"method has parameters", 16, 1, 0, "", base, draw.move, nullptr, nullptr, 1},
        {"no parameters", 16, 1, 0, "", base, draw.area, nullptr, nullptr, 0},
        {"no parameters, inverted", 16, 0, 0, "", base, draw.area, nullptr, nullptr, 1},
        {"parameters, no method", 16, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"returns a value", 17, 1, 0, "", base, draw.area, nullptr, nullptr, 1},
        {"returns a pointer", 17, 1, 0, "", base, pointer, nullptr, nullptr, 1},
        {"returns void", 17, 1, 0, "", base, draw.move, nullptr, nullptr, 0},
        {"returns void between blanks", 17, 1, 0, "", base, spacedVoid, nullptr, nullptr, 0},
        {"no return type", 17, 1, 0, "", base, noType, nullptr, nullptr, 0},
        {"returns void, inverted", 17, 0, 0, "", base, draw.move, nullptr, nullptr, 1},
        {"returns, no method", 17, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"body", 18, 1, 0, "", base, publicMethod, nullptr, nullptr, 1},
        {"no body", 18, 1, 0, "", base, draw.area, nullptr, nullptr, 0},
        {"blank body", 18, 1, 0, "", base, noType, nullptr, nullptr, 0},
        {"no body, inverted", 18, 0, 0, "", base, draw.area, nullptr, nullptr, 1},
        {"body, no method", 18, 0, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"class with a virtual operation", 20, 1, 8, "", draw.shape, nullptr, nullptr, nullptr, 1},
        {"class with an abstract operation", 20, 1, 16, "", entity, nullptr, nullptr, nullptr, 1},
        {"class without an abstract operation", 20, 1, 16, "", draw.shape, nullptr, nullptr, nullptr, 0},
        {"class without an abstract operation, inverted", 20, 0, 16, "", draw.shape, nullptr, nullptr, nullptr, 1},
        {"class without operations", 20, 1, 3, "", impl, nullptr, nullptr, nullptr, 0},
        {"operations of an interface", 20, 1, 0x10, "", face, nullptr, nullptr, nullptr, 0},
        {"operations of an interface, inverted", 20, 0, 0x10, "", face, nullptr, nullptr, nullptr, 0},
        {"class with attributes", 40, 1, 0, "", draw.shape, nullptr, nullptr, nullptr, 1},
        {"class without attributes", 40, 1, 0, "", base, nullptr, nullptr, nullptr, 0},
        {"class without attributes, inverted", 40, 0, 0, "", base, nullptr, nullptr, nullptr, 1},
        {"class with operations", 40, 1, 1, "", base, nullptr, nullptr, nullptr, 1},
        {"class without operations (members)", 40, 1, 1, "", impl, nullptr, nullptr, nullptr, 0},
        {"members of an interface, inverted", 40, 0, 1, "", face, nullptr, nullptr, nullptr, 0},
        {"note", 41, 0, 0, "operations", base, nullptr, nullptr, nullptr, 1},
        {"note, nothing bound", 41, 1, 0, "operations", nullptr, nullptr, nullptr, nullptr, 0},
    };
    // EXPECT_EQ goes on after a failure, so one run reports each failing row, named by its first
    // column.
    for (const auto& c : cases)
        EXPECT_EQ(Test(c.para, c.op, c.value, c.text, c.object, c.method, c.attribute, c.parameter), c.expected)
            << c.what;
}

// Whether the class at hand already has an operation that a realized
// interface asks for: its own, or a base class's that is not abstract.
TEST_F(Conditions, TheClassAtHandHasTheMethod)
{
    // The caller owns the operation that this returns: it is either added to a class or held in a
    // unique_ptr.
    auto method = [](const char* returnType, const char* name, std::initializer_list<ZyPara*> paras, int flags) {
        ZyMethod* made = NewMethod(returnType, name, paras);
        made->SetAttr(flags);
        return made;
    };
    // Base can supply draw but not area, which is abstract there. The abstract size in Derived
    // counts all the same for Derived, because an operation of the class itself is already
    // declared and must not be written a second time.
    base->AddMethod(method("void", "draw", {}, VisibilityPublic));
    base->AddMethod(method("double", "area", {}, VisibilityPublic | FlagAbstract));
    derived->AddMethod(method("int", "size", {}, VisibilityPublic | FlagAbstract));
    // A hierarchy read from a file may be cyclic.
    ZyClass* first = draw.package->CreateClass("First");
    ZyClass* second = draw.package->CreateClass("Second");
    // First derives from Second and Second from First. A search that followed base classes without
    // noticing where it had been would not come to an end here; the row expects a plain 0.
    draw.package->CreateGeneralizationRelation("c1")->SetRelationObject(first, second);
    draw.package->CreateGeneralizationRelation("c2")->SetRelationObject(second, first);

    // What the interface declares: separate operations of the same signatures.
    std::unique_ptr<ZyMethod> draw0(method("void", "draw", {}, VisibilityPublic));
    // It shares its name with the draw() of Base but takes an int, so it must not be found there:
    // the parameter types belong to the comparison.
    std::unique_ptr<ZyMethod> drawInt(method("void", "draw", {NewPara("int", "times")}, VisibilityPublic));
    // Neither this area nor the size below is abstract, while their counterparts in the classes
    // are. That difference must not stop size from matching; what rules out area is the abstract
    // flag of the one in Base.
    std::unique_ptr<ZyMethod> area(method("double", "area", {}, VisibilityPublic));
    std::unique_ptr<ZyMethod> size(method("int", "size", {}, VisibilityPublic));
    const struct
    {
        const char* what;
        int op;
        // The class being generated, whose own operations and base classes are searched. An
        // interface or null here gives 0 with either operator. The search goes upwards alone: Base
        // does not have the size of Derived.
        ZyRoot* superior;
        ZyMethod* method;
        int expected;
    } cases[] = {
        {"inherited from the base class", 1, derived, draw0.get(), 1},
        {"its own", 1, base, draw0.get(), 1},
        {"its own abstract one", 1, derived, size.get(), 1},
        {"abstract in the base class", 1, derived, area.get(), 0},
        {"other parameter types", 1, derived, drawInt.get(), 0},
        {"a base class lacks the derived one's", 1, base, size.get(), 0},
        {"inverted", 0, derived, draw0.get(), 0},
        {"missing, inverted", 0, derived, drawInt.get(), 1},
        {"cyclic hierarchy", 1, first, draw0.get(), 0},
        {"superior is an interface", 1, face, draw0.get(), 0},
        {"superior is an interface, inverted", 0, face, draw0.get(), 0},
        {"no superior, inverted", 0, nullptr, draw0.get(), 0},
        {"no method, inverted", 0, derived, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        ZyFgcCaseNode node;
        node.SetCase(19, c.op, 0);
        // The bound object is the interface that asks for the operation, and the class at hand is
        // the superior one. Test() has no argument for the latter, which is why the node is set up
        // here.
        node.SetUMLObj(face);
        node.SetSuperiorUMLObj(c.superior);
        node.SetMethod(c.method);
        EXPECT_EQ(node.GetCaseResult() ? 1 : 0, c.expected) << c.what;
    }
}

// "override" is right only where a base class declares the operation virtual
// or abstract; an interface's operation is implemented, not overridden.
TEST_F(Conditions, ABaseClassDeclaresTheOperationVirtual)
{
    // SetAttr gets visibility and flags together, so each call has to name the visibility as well.
    auto method = [](const char* returnType, const char* name, int flags) {
        ZyMethod* made = NewMethod(returnType, name);
        made->SetAttr(flags);
        return made;
    };
    base->AddMethod(method("void", "paint", VisibilityPublic | FlagVirtual));
    base->AddMethod(method("double", "area", VisibilityPublic | FlagAbstract));
    base->AddMethod(method("void", "plain", VisibilityPublic));
    // Virtual in the interface on purpose: Impl realizes IFace, and check must still give 0 for
    // it, because a realization is not followed as a base class is.
    face->AddMethod(method("void", "check", VisibilityPublic | FlagVirtual));
    ZyClass* grand = draw.package->CreateClass("Grand");
    // Grand derives from Derived, which derives from Base. Derived declares no paint of its own,
    // so the answer 1 for Grand needs a search that goes on past the first level.
    draw.package->CreateGeneralizationRelation("g3")->SetRelationObject(grand, derived);
    ZyClass* first = draw.package->CreateClass("First");
    ZyClass* second = draw.package->CreateClass("Second");
    draw.package->CreateGeneralizationRelation("c1")->SetRelationObject(first, second);
    draw.package->CreateGeneralizationRelation("c2")->SetRelationObject(second, first);

    // The four operations asked about are themselves virtual, so their own flag cannot decide the
    // answer. The operation plain shows it: virtual here but not in Base, it expects 0.
    std::unique_ptr<ZyMethod> paint(method("void", "paint", VisibilityPublic | FlagVirtual));
    std::unique_ptr<ZyMethod> area(method("double", "area", VisibilityPublic | FlagVirtual));
    std::unique_ptr<ZyMethod> plain(method("void", "plain", VisibilityPublic | FlagVirtual));
    std::unique_ptr<ZyMethod> check(method("void", "check", VisibilityPublic | FlagVirtual));
    const struct
    {
        const char* what;
        int op;
        // The search starts above this class. Base has a virtual paint of its own but no base
        // class, so it answers 0, unlike condition 19, where an operation of the class itself
        // counts.
        ZyRoot* object;
        ZyMethod* method;
        int expected;
    } cases[] = {
        {"virtual in the base class", 1, derived, paint.get(), 1},
        {"abstract in the base class", 1, derived, area.get(), 1},
        {"virtual two levels up", 1, grand, paint.get(), 1},
        {"not virtual in the base class", 1, derived, plain.get(), 0},
        {"declared by a realized interface", 1, impl, check.get(), 0},
        {"the class's own only", 1, base, paint.get(), 0},
        {"inverted", 0, derived, plain.get(), 1},
        {"cyclic hierarchy", 1, first, paint.get(), 0},
        {"an interface", 1, face, check.get(), 0},
        {"no method, inverted", 0, derived, nullptr, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Test(21, c.op, 0, "", c.object, c.method, nullptr, nullptr), c.expected) << c.what;
}

// A value-initialized result cannot be returned as an lvalue reference.
TEST_F(Conditions, TheOperationReturnsAReference)
{
    // A blank before or after the & makes no difference, and a reference to a pointer counts too.
    // Shape&& is an rvalue reference and expects 0, so it is not enough that the type ends in &.
    const std::pair<const char*, int> cases[] = {
        {"Shape&", 1}, {"const Shape & ", 1}, {"int*&", 1}, {"Shape&&", 0}, {"Shape*", 0}, {"void", 0}, {"", 0},
    };
    for (const auto& [type, expected] : cases)
    {
        // The operation is not added to a class, so the unique_ptr frees it at the end of each
        // round.
        std::unique_ptr<ZyMethod> made(NewMethod(type, "get"));
        EXPECT_EQ(Test(22, 1, 0, "", base, made.get(), nullptr, nullptr), expected) << type;
    }
    EXPECT_EQ(Test(22, 0, 0, "", base, nullptr, nullptr, nullptr), 0);
}

// A template gives each kind of result type its language's default value.
TEST_F(Conditions, TheResultTypeIsOneOfTheWords)
{
    // The member value stands last so that a row may leave it out; it is then 0, and letter case
    // is ignored.
    struct Case
    {
        const char* type;
        const char* words;
        int expected;
        // iValue 1: letter case counts (Java's long is no Long).
        int value = 0;
    };
    // The whole type is compared with each word once the blanks around both are dropped: " Integer
    // " matches integer, but std::string does not match string. An empty type does not match the
    // empty word in "int,". With value 1, Long no longer matches long.
    const Case cases[] = {
        {"int", "int,long", 1},        {" Integer ", "int, integer", 1}, {"String", "string,str", 1},
        {"std::string", "string", 0},  {"double", "float", 0},           {"", "int,", 0},
        {"bool", "int , bool ", 1},    {"Long", "long", 1},              {"Long", "long", 0, 1},
        {" long ", "int, long", 1, 1}, {"long", "Long", 0, 1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<ZyMethod> made(NewMethod(c.type, "get"));
        EXPECT_EQ(Test(30, 1, c.value, c.words, base, made.get(), nullptr, nullptr), c.expected) << c.type;
        // Every row has a method bound, so the inverted answer is the exact opposite. This does
        // not hold without a method, which the line after the loop checks.
        EXPECT_EQ(Test(30, 0, c.value, c.words, base, made.get(), nullptr, nullptr), 1 - c.expected) << c.type;
    }
    EXPECT_EQ(Test(30, 0, 0, "int", base, nullptr, nullptr, nullptr), 0);
}

// The classes of the model that a class's member types name: those it holds
// by value need their definition, the others a declaration; a reference to
// one that cannot be made (an interface, an abstract class) has no object
// a stub could return.
TEST_F(Conditions, TheClassesThatTheMembersName)
{
    ZyClass* user = draw.package->CreateClass("User");
    // Derived is abstract through the flag that the fixture sets, not through an abstract
    // operation.
    ZyMethod* abstractResult = NewMethod("Derived&", "first");
    ZyMethod* interfaceResult = NewMethod("const IFace&", "face");
    ZyMethod* plainResult = NewMethod("Base &", "base");
    // Both the result and the parameter name a class without holding it in the class User. The
    // pointer result also shows that a stub can return something here, as a null pointer will do.
    ZyMethod* pointerResult = NewMethod("Spaced*", "pick", {NewPara("List<int>", "items")});
    for (ZyMethod* method : {abstractResult, interfaceResult, plainResult, pointerResult})
        user->AddMethod(method);
    // The one member that holds a class of the model by value, which the conditions on definitions
    // below depend on.
    user->AddAttribute(NewAttribute("Entity", "held"));
    const struct
    {
        const char* what;
        ZyMethod* method;
        int expected;
    } results[] = {
        {"abstract class", abstractResult, 1},
        {"interface", interfaceResult, 1},
        {"class that can be made", plainResult, 0},
        {"class that can be made, by pointer", pointerResult, 0},
    };
    for (const auto& c : results)
        EXPECT_EQ(Test(31, 1, 0, "", user, c.method, nullptr, nullptr), c.expected) << c.what;
    // Without a method: whether a stub of the class has nothing to return.
    EXPECT_EQ(Test(31, 1, 0, "", user, nullptr, nullptr, nullptr), 1);
    // An operation with a body of its own needs no stub. Once both have one, the answer for the
    // whole class falls from 1 to 0, although the result Base& still has no body: a Base can be
    // made.
    abstractResult->SetContent("return *current;");
    interfaceResult->SetContent("return *current;");
    EXPECT_EQ(Test(31, 1, 0, "", user, nullptr, nullptr, nullptr), 0);

    // Entity is held by value; the others are referred to.
    EXPECT_EQ(Test(33, 1, 1, "", user, nullptr, nullptr, nullptr), 1);
    // Value 1 asks for classes held by value and 2 for those merely referred to. User has both
    // kinds, while Base has no members in this test and so names nothing.
    EXPECT_EQ(Test(33, 1, 2, "", user, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Test(33, 1, 2, "", base, nullptr, nullptr, nullptr), 0);
    // Condition 32 asks about a single class: the bound object is the class named, and the
    // superior object is the class whose members name it.
    ZyFgcCaseNode byValue;
    byValue.SetCase(32, 1, 0);
    byValue.SetSuperiorUMLObj(user);
    // The first element spells out the pair type, from which the type of the list is deduced; the
    // shorter ones are converted to it. Base and IFace are named by reference alone, so they give
    // 0.
    for (const auto& [named, expected] : {std::pair<ZyRoot*, int>{entity, 1}, {base, 0}, {face, 0}})
    {
        byValue.SetUMLObj(named);
        EXPECT_EQ(byValue.GetCaseResult() ? 1 : 0, expected) << named->GetName();
    }
    // A base is included as a base: it is no class that the members name.
    impl->AddMethod(NewMethod("IFace&", "self"));
    // Impl names IFace in the result of self, but it also realizes IFace. With no other class
    // named, nothing is left to declare.
    EXPECT_EQ(Test(33, 1, 2, "", impl, nullptr, nullptr, nullptr), 0);
}

// A class of another package is out of reach of a class's code unless it is
// brought in; where a package is a namespace only with Use Namespace
// (iValue 1 and 4), a class of a package without it stays in reach.
TEST_F(Conditions, TheClassesOfOtherPackagesThatTheMembersName)
{
    ZyPackage* room = draw.model.CreatePackage("reading room");
    room->SetUseNamespace(1);
    // The name has a blank and a letter outside ASCII, so the type "Käse Card*" used below is
    // found only if such a name is taken as a whole.
    ZyClass* card = room->CreateClass("Käse Card");
    ZyClass* user = draw.package->CreateClass("User");
    user->AddAttribute(NewAttribute("Entity", "held"));
    // Plain User lies in the same package as Spaced, so its Spaced* must not count as a class of
    // another package.
    ZyClass* plainUser = spaced->GetParentPkg()->CreateClass("Plain User");
    plainUser->AddMethod(NewMethod("Spaced*", "next"));

    const struct
    {
        const char* what;
        ZyClassifier* named;
        // The expected answer for iValue 0, where any other package counts; the next column is for
        // iValue 1, where it must also be a namespace. Spaced is the row that tells them apart,
        // with 1 and 0.
        int anyPackage;
        int namespacedPackage;
    } named[] = {
        {"same package", entity, 0, 0},
        {"package without a namespace", spaced, 1, 0},
        {"package that is a namespace", card, 1, 1},
    };
    for (const auto& c : named)
    {
        ZyFgcCaseNode node;
        node.SetSuperiorUMLObj(user);
        node.SetUMLObj(c.named);
        for (const auto& [value, expected] : {std::pair<int, int>{0, c.anyPackage}, {1, c.namespacedPackage}})
        {
            // Setting the case again keeps the two bound classes, so the node can be asked with
            // both values.
            node.SetCase(34, 1, value);
            EXPECT_EQ(node.GetCaseResult() ? 1 : 0, expected) << c.what << ", iValue " << value;
        }
    }

    // Whether the class names any such class at all.
    EXPECT_EQ(Test(33, 1, 3, "", user, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Test(33, 1, 3, "", plainUser, nullptr, nullptr, nullptr), 0);
    // A parameter type is enough to name a class. Up to here User named just Entity from its own
    // package; now value 3 turns to 1, while value 4 stays 0 because the package of Spaced is no
    // namespace.
    user->AddMethod(NewMethod("void", "lend", {NewPara("const Spaced&", "to")}));
    EXPECT_EQ(Test(33, 1, 3, "", user, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Test(33, 1, 4, "", user, nullptr, nullptr, nullptr), 0);
    // Now User names a class in another package that is a namespace, so value 4 gives 1 as well.
    user->AddAttribute(NewAttribute("Käse Card*", "card"));
    EXPECT_EQ(Test(33, 1, 4, "", user, nullptr, nullptr, nullptr), 1);
}

// A plain C++ enumeration puts its enumerators into its namespace: an
// enumerator is taken when an enumeration declared before its own in the
// same namespace (a namespace package's, or the one of all packages that
// are none) has one of its name; a class that is no enumeration does not
// count.
TEST_F(Conditions, AnEnumeratorIsTakenWhereAnEnumerationBeforeItsOwnInItsNamespaceHasIt)
{
    // Adds the enumerators as attributes without a type, in the order given; the table below picks
    // them by that position. An empty stereotype makes a class that is no enumeration.
    const auto enumeration = [](ZyPackage* package, const char* name, const char* stereotype,
                                std::initializer_list<const char*> enumerators) {
        ZyClass* cls = package->CreateClass(name);
        cls->SetStereoType(stereotype);
        for (const char* enumerator : enumerators)
            cls->AddAttribute(NewAttribute("", enumerator));
        return cls;
    };
    ZyPackage* plain = spaced->GetParentPkg();
    ZyPackage* loose = draw.model.CreatePackage("loose");
    // The order of these five calls matters, since an earlier enumeration takes the name. Colour
    // and Wire share the namespace of their package; Holder, Light and Flag share the one of the
    // packages that are none, although Flag lies in a different package.
    ZyClass* colour = enumeration(draw.package, "Colour", "enum", {"Red", "Green"});
    ZyClass* wire = enumeration(draw.package, "Wire", "enum", {"Red", "Earth", "Amber"});
    ZyClass* holder = enumeration(plain, "Holder", "", {"Amber"});
    ZyClass* light = enumeration(plain, "Light", "enum", {"Amber", "Earth"});
    ZyClass* flag = enumeration(loose, "Flag", "enum", {"Amber", "Red"});
    const struct
    {
        ZyClass* cls;
        std::size_t enumerator;
        // Red in Wire is taken by Colour, but Red in Colour is not taken by the later Wire. Amber
        // in Light is free, as Holder is no enumeration and Wire is in another namespace. Amber in
        // Flag is taken by Light across two packages.
        int expected;
    } cases[] = {
        {colour, 0, 0}, {wire, 0, 1}, {wire, 1, 0}, {wire, 2, 0}, {holder, 0, 0},
        {light, 0, 0},  {light, 1, 0}, {flag, 0, 1}, {flag, 1, 0},
    };
    for (const auto& c : cases)
    {
        ZyAttribute* enumerator = c.cls->m_vecAttributes[c.enumerator];
        // The two checks below have no message of their own; the trace names the class and the
        // enumerator when one fails.
        SCOPED_TRACE(c.cls->GetName() + "." + enumerator->GetName());
        EXPECT_EQ(Test(48, 1, 0, "", c.cls, nullptr, enumerator, nullptr), c.expected);
        EXPECT_EQ(Test(48, 0, 0, "", c.cls, nullptr, enumerator, nullptr), 1 - c.expected);
    }
    // Without an enumerator the answer is 0, although Wire does have one that is taken.
    EXPECT_EQ(Test(48, 1, 0, "", wire, nullptr, nullptr, nullptr), 0);
}

// An enumerator is renamed where the language names its constants otherwise
// than its fields: Ruby's begin with a capital, so "value" becomes Value and
// a name whose first letter has no capital gets "C" in front; the other
// languages write it as a field, and a node without rules as it stands.
TEST_F(Conditions, AnEnumeratorIsRenamedWhereTheLanguageCapitalizesItsConstants)
{
    const struct
    {
        const char* language;
        const char* name;
        // 1 where the name as a constant differs from the name as a field. Dark Green gives 0 in
        // Ruby although it has a blank, since it already begins with a capital.
        int expected;
    } cases[] = {
        {"Ruby", "value", 1}, {"Ruby", "黄", 1}, {"Ruby", "_x", 1}, {"Ruby", "Red", 0}, {"Ruby", "Dark Green", 0},
        {"Java", "value", 0}, {"C++", "黄", 0},  {"Python", "_x", 0}, {"", "value", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        const std::unique_ptr<ZyAttribute> enumerator(NewAttribute("", c.name));
        for (int op : {1, 0})
        {
            ZyFgcCaseNode node;
            node.SetCase(49, op, 0);
            node.SetUMLObj(draw.shape);
            // The enumerator belongs to no class, and Shape is bound merely as the object. The
            // answer comes from the name and the rules of the language.
            node.SetAttribute(enumerator.get());
            node.SetIdentifierRules(ZyFgcIdentifierRules::ForLanguage(c.language));
            EXPECT_EQ(node.GetCaseResult() ? 1 : 0, op == 1 ? c.expected : 1 - c.expected);
        }
    }
}

// A header needs the standard header of each standard type that its
// members' types, initial values and default values name, and of those its
// realized interfaces' stubs name.
TEST_F(Conditions, TheMembersNeedAStandardHeader)
{
    ZyClass* user = draw.package->CreateClass("User");
    user->AddAttribute(NewAttribute("std::vector<Base*>", "all"));
    // The type int needs no header here, so limits can come from the initial value alone.
    user->AddAttribute(NewAttribute("int", "most", "std::numeric_limits<int>::max()"));
    // The result type asks for optional and the default value for array, so both places have to be
    // searched.
    user->AddMethod(NewMethod("std::optional<int>", "find", {NewPara("int", "at", "std::size(std::array<int, 2>{})")}));
    // User does not realize IFace and must not need memory or map. Impl has no members of its own
    // in this test and needs both through the interface it realizes.
    face->AddMethod(NewMethod("std::unique_ptr<Base>", "make", {NewPara("const std::map<int, int>&", "from")}));
    const struct
    {
        ZyRoot* object;
        const char* header;
        int expected;
    } cases[] = {
        {user, "vector", 1}, {user, "limits", 1}, {user, "optional", 1}, {user, "array", 1},
        {user, "map", 0},    {user, "memory", 0}, {impl, "memory", 1},   {impl, "map", 1},
        {face, "memory", 1}, {face, "vector", 0}, {base, "vector", 0},   {nullptr, "vector", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Test(35, 1, 0, c.header, c.object, nullptr, nullptr, nullptr), c.expected) << c.header;
        // The row with nothing bound is asked just as it stands, because 1 - expected would demand
        // a 1 from a node without an object.
        if (c.object)
        {
            EXPECT_EQ(Test(35, 0, 0, c.header, c.object, nullptr, nullptr, nullptr), 1 - c.expected) << c.header;
        }
    }
}

} // namespace

namespace {

// A package makes a machine only with a state it can be in; a start state is
// none; an action is told apart by when it runs.
TEST(StateMachineConditions, AMachineNeedsAStateAndActionsRunAtTheirTrigger)
{
    ZyvaneModel model("Rail");
    ZyPackage* yard = model.CreatePackage("yard");
    ZyStart* begin = yard->CreateStart("Start_1");
    ZyState* idle = yard->CreateState("Idle");
    // The transition joins the start to Idle, but it is Idle that makes the package answer 1. The
    // package sidings has a start state alone and answers 0.
    yard->CreateTransition("Transition_1")->SetRelationObject(begin, idle);
    ZyPackage* onlyStart = model.CreatePackage("sidings");
    onlyStart->CreateStart("Start_2");
    ZyPackage* empty = model.CreatePackage("depot");
    // A local object is enough, as the node is handed its address and is gone before it.
    ZyActionOfState entry;
    entry.m_iTriggerEvent = TriggerEntry;
    entry.m_strName = "onIdle";

    // Does what Test() does in the fixture, but binds an action, and needs none of the class
    // hierarchy.
    const auto test = [](int para, int op, int value, ZyRoot* object, const ZyActionOfState* action) {
        ZyFgcCaseNode node;
        node.SetCase(para, op, value);
        node.SetUMLObj(object);
        node.SetAction(action);
        return node.GetCaseResult() ? 1 : 0;
    };
    EXPECT_EQ(test(FgcCasePackageHasStates, 1, 0, yard, nullptr), 1);
    EXPECT_EQ(test(FgcCasePackageHasStates, 1, 0, onlyStart, nullptr), 0);
    EXPECT_EQ(test(FgcCasePackageHasStates, 1, 0, empty, nullptr), 0);
    EXPECT_EQ(test(FgcCasePackageHasStates, 0, 0, empty, nullptr), 1);
    // A state is no package, so the question does not apply and gives 0.
    EXPECT_EQ(test(FgcCasePackageHasStates, 1, 0, idle, nullptr), 0);
    EXPECT_EQ(test(FgcCaseIsStartState, 1, 0, begin, nullptr), 1);
    EXPECT_EQ(test(FgcCaseIsStartState, 1, 0, idle, nullptr), 0);
    EXPECT_EQ(test(FgcCaseIsStartState, 0, 0, idle, nullptr), 1);
    EXPECT_EQ(test(FgcCaseActionTrigger, 1, TriggerEntry, idle, &entry), 1);
    EXPECT_EQ(test(FgcCaseActionTrigger, 1, TriggerExit, idle, &entry), 0);
    // The action runs on entry, so asking for exit gives 0 plainly and 1 inverted. With no action
    // bound, as in the next check, even the inverted question gives 0.
    EXPECT_EQ(test(FgcCaseActionTrigger, 0, TriggerExit, idle, &entry), 1);
    EXPECT_EQ(test(FgcCaseActionTrigger, 0, TriggerExit, idle, nullptr), 0);
}

} // namespace
