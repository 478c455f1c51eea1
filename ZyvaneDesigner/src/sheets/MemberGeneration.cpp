/*
 * Turns model attributes and classes into operations, and recognises operations that already
 * match. A style chosen from the code language decides the names, parameter types and body text.
 * Making a member and testing for one draw on the same shapes and accessor names, so a change to
 * either affects both sides. The text that copies the base classes' part is computed on its own
 * and handed to the special-member functions, which put it ahead of the class's own fields.
 * Functions that make an operation return it to the caller without adding it to a class, while the
 * accessor rewrite edits the methods of the given class in place.
 */
#include "MemberGeneration.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "ElementTypeCode.h"
#include "SyntaxLanguage.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassifier.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyFgcMemberForms.h"
#include "ZyFactory.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRelation.h"

namespace MemberGeneration {

namespace {

// Bodies and types name fields and the class as the generated code
// declares them: by the names the language takes.
const ZyFgcIdentifierRules& RulesOf(Style style)
{
    const char* language = "C++";
    switch (style) {
    case Style::Cpp: break;
    case Style::Java: language = "Java"; break;
    case Style::CSharp: language = "C#"; break;
    case Style::Php: language = "PHP"; break;
    case Style::Python: language = "Python"; break;
    case Style::Ruby: language = "Ruby"; break;
    case Style::Perl: language = "Perl"; break;
    }
    // The result is dereferenced directly, so every name chosen above has to be one that
    // ForLanguage knows.
    return *ZyFgcIdentifierRules::ForLanguage(language);
}

std::string FieldName(Style style, const ZyAttribute& attribute)
{
    return RulesOf(style).Identifier(attribute.GetCodeName(), ZyFgcIdentifierRules::Place::Field);
}

std::string TypeName(Style style, const std::string& className)
{
    return RulesOf(style).Identifier(className, ZyFgcIdentifierRules::Place::Type);
}

void AddParameter(ZyMethod& method, const std::string& name, const std::string& type)
{
    ZyFactory factory;
    ZyPara* para = factory.ProducePara(name);
    para->SetType(type);
    method.InsertPara(1, para);
}

std::string ReferenceType(const std::string& className)
{
    return "const " + className + "&";
}

// The count is tested first, so the first parameter is read only when it exists. A constructor
// with a second parameter does not qualify, whatever its first one is.
bool HasOneReferenceParameter(const ZyMethod& method, const std::string& className)
{
    return method.m_vecParas.size() == 1 && PassesReferenceTest(method.m_vecParas[0]->GetType(), className);
}

// A special member as a language writes it; an empty name where the
// language has none.
struct SpecialShape
{
    std::string name;
    std::string returnType;
    std::string parameterType; // empty: no parameter
    // Set only for the C++ destructor, where deleting a derived object through a base pointer
    // needs it.
    bool isVirtual = false;
};

// The one table of what each language calls a special member. Constructor and destructor names use
// className as given, while parameter and return types go through the language's type rules first.
// For C++ and a class Book, Assignment gives the name "operator=", the return type "Book&" and the
// parameter type "const Book&". Getter and Setter have no entry, so they come back with an empty
// name like any member the language lacks.
SpecialShape ShapeOf(Kind kind, Style style, const std::string& className)
{
    const std::string type = TypeName(style, className);
    switch (style) {
    case Style::Cpp:
        switch (kind) {
        case Kind::DefaultConstructor: return {className, "", ""};
        case Kind::Destructor: return {"~" + className, "", "", true};
        case Kind::CopyConstructor: return {className, "", ReferenceType(type)};
        case Kind::Assignment: return {"operator=", type + "&", ReferenceType(type)};
        default: return {};
        }
    case Style::Java:
    case Style::CSharp:
        // A finalizer is left out: Java's is deprecated, and a C# class
        // holds no unmanaged resource that the model could describe.
        switch (kind) {
        case Kind::DefaultConstructor: return {className, "", ""};
        case Kind::CopyConstructor: return {className, "", type};
        default: return {};
        }
    case Style::Php:
        switch (kind) {
        case Kind::DefaultConstructor: return {"__construct", "", ""};
        case Kind::Destructor: return {"__destruct", "", ""};
        default: return {};
        }
    case Style::Python: return kind == Kind::Destructor ? SpecialShape{"__del__", "", ""} : SpecialShape{};
    // Ruby calls initialize_copy on the new object, with the original, when
    // an object is duplicated or cloned.
    case Style::Ruby:
        return kind == Kind::CopyConstructor ? SpecialShape{"initialize_copy", "", type} : SpecialShape{};
    case Style::Perl: return kind == Kind::Destructor ? SpecialShape{"DESTROY", "", ""} : SpecialShape{};
    }
    return {};
}

// A null entry counts as no instance field, so the copy loops pass over it just as they pass over
// a static one.
bool IsInstanceField(const ZyAttribute* attribute)
{
    return attribute && !attribute->TestAttr(FlagStatic);
}

// The body that copies every attribute of `copyObj` into the new or
// assigned object; the assignment then returns the object itself.
std::string CopyBody(Kind kind, Style style, const Attributes& attributes, const std::string& baseCopy)
{
    // This returns before baseCopy and the attributes are looked at, so neither has an effect on a
    // Ruby copy.
    if (style == Style::Ruby)
        return "super\n";
    // The base part comes first, then the class's own fields in list order. For a C++ assignment
    // in a class derived from Media with one field price, the body is three lines:
    // "Media::operator=(copyObj);", "price = copyObj.price;" and "return *this;".
    std::string body = baseCopy;
    for (const ZyAttribute* attribute : attributes) {
        if (!IsInstanceField(attribute))
            continue;
        const std::string field = FieldName(style, *attribute);
        // The "this." form serves Java and C#. PHP, Python and Perl have no copy member in
        // ShapeOf, so MakeSpecialMember returns before it asks for a body.
        body += (style == Style::Cpp ? field : "this." + field) + " = copyObj." + field + ";\n";
    }
    if (kind == Kind::Assignment)
        body += "return *this;\n";
    return body;
}

// How a method of the class reaches the field in the language.
std::string FieldAccess(Style style, const ZyAttribute& attribute, const std::string& className)
{
    const std::string field = FieldName(style, attribute);
    const bool isStatic = attribute.TestAttr(FlagStatic) != 0;
    switch (style) {
    case Style::Cpp: return field;
    case Style::Java:
    case Style::CSharp: return isStatic ? field : "this." + field;
    case Style::Php: return isStatic ? "self::$" + field : "$this->" + field;
    case Style::Python:
        // Reading a class attribute through self would work in Python, but assigning through self
        // would create an instance attribute that hides it. A static field is therefore reached
        // through the class, or through type(self) when no class name was given.
        if (!isStatic)
            return "self." + field;
        return (className.empty() ? std::string("type(self)") : TypeName(style, className)) + "." + field;
    case Style::Ruby: return (isStatic ? "@@" : "@") + field;
    case Style::Perl: return isStatic ? "$" + field : "$self->{" + field + "}";
    }
    return field;
}

// The getter and setter of a private attribute that a derived class can
// call, as the generated code names them.
std::optional<std::pair<std::string, std::string>> ReachableAccessors(const ZyClassifier& base,
                                                                      const ZyAttribute& attribute, Style style)
{
    // A derived class can call a method that is not private, and a static one cannot stand for the
    // field of a particular object, so both are ruled out before the name and types are compared.
    const auto reachable = [&](Kind kind) {
        return std::any_of(base.m_vecMethods.begin(), base.m_vecMethods.end(), [&](const ZyMethod* method) {
            return (method->GetAttr() & VisibilityMask) != VisibilityPrivate &&
                   !(method->GetAttr() & FlagStatic) && IsAccessorPresent(kind, attribute, *method);
        });
    };
    // Both are needed: the copy reads the value from copyObj with the getter and stores it in the
    // new object with the setter.
    if (!reachable(Kind::Getter) || !reachable(Kind::Setter))
        return std::nullopt;
    std::string getter;
    std::string setter;
    std::string type;
    attribute.GetAccessor(getter, type);
    attribute.GetSetor(setter, type);
    // The match above compares the names as the model holds them. Only the names returned for use
    // in generated text go through the language's method rules.
    const ZyFgcIdentifierRules& rules = RulesOf(style);
    return std::make_pair(rules.Identifier(getter, ZyFgcIdentifierRules::Place::Method),
                          rules.Identifier(setter, ZyFgcIdentifierRules::Place::Method));
}

} // namespace

Style StyleOfLanguage(int syntaxLanguage)
{
    switch (syntaxLanguage) {
    case kSyntaxJava: return Style::Java;
    case kSyntaxCSharp: return Style::CSharp;
    case kSyntaxPhp: return Style::Php;
    case kSyntaxPython: return Style::Python;
    case kSyntaxRuby: return Style::Ruby;
    case kSyntaxPerl: return Style::Perl;
    default: return Style::Cpp;
    }
}

bool OffersSpecialMember(Kind kind, Style style)
{
    // Any non-empty class name would do here. It must not be empty, because C++, Java and C#
    // constructors take their name from it and an empty name means the member is not offered.
    return !ShapeOf(kind, style, "C").name.empty();
}

// For "const Book&" and Book, the name is found at 6 and the ampersand at 10, so the type passes.
// "const int&" fails because the name is not found. An empty class name is refused at the start,
// since find would report it at position 0 and let every const reference through.
bool PassesReferenceTest(const std::string& type, const std::string& className)
{
    if (type.rfind("const", 0) != 0 || className.empty())
        return false;
    const std::string::size_type name = type.find(className);
    const std::string::size_type ampersand = type.find('&');
    return name != std::string::npos && ampersand != std::string::npos && ampersand >= name;
}

// Any kind other than Getter is treated as a setter, so callers must not pass a special member
// here. For a field price, the C++ setter body is "price=newValue;", the Java one "this.price =
// newValue;" and the Python one "self.price = newValue". RewriteAccessorBodies compares stored
// bodies with this exact text, so changing even a space here makes accessors generated earlier
// look like hand-written ones.
ZyMethod* MakeAccessor(Kind kind, const ZyAttribute& attribute, Style style, const std::string& className)
{
    std::string name;
    std::string type;
    if (kind == Kind::Getter)
        attribute.GetAccessor(name, type);
    else
        attribute.GetSetor(name, type);
    ZyFactory factory;
    ZyMethod* method = factory.ProduceMethod(name);
    const std::string field = FieldAccess(style, attribute, className);
    // Statements end with ";" except in Python and Ruby, and a Ruby method
    // gives the value of its last expression.
    const std::string end = style == Style::Python || style == Style::Ruby ? "\n" : ";\n";
    // Perl and PHP name their variables with "$".
    const std::string value = style == Style::Perl || style == Style::Php ? "$newValue" : "newValue";
    if (kind == Kind::Getter) {
        method->SetReturnType(type);
        method->SetContent((style == Style::Ruby ? "" : "return ") + field + end);
    } else {
        method->SetReturnType("void");
        // The parameter is added as plain newValue in every style; the "$" of Perl and PHP appears
        // only in the body text.
        AddParameter(*method, "newValue", type);
        // C++ keeps the text the command always wrote.
        method->SetContent(field + (style == Style::Cpp ? "=" : " = ") + value + end);
    }
    return method;
}

ZyMethod* MakeSpecialMember(Kind kind, const std::string& className, Style style, const Attributes& attributes,
                            const std::string& baseCopy)
{
    // An empty name is the only sign that the language lacks the member, so it has to be tested
    // before a method is produced.
    const SpecialShape shape = ShapeOf(kind, style, className);
    if (shape.name.empty())
        return nullptr;
    ZyFactory factory;
    ZyMethod* method = factory.ProduceMethod(shape.name);
    method->SetReturnType(shape.returnType);
    if (shape.isVirtual)
        method->SetAttr(method->GetAttr() | FlagVirtual);
    // The name copyObj is also written into the text made by CopyBody and CopyOfBases, so all
    // three places have to change together.
    if (!shape.parameterType.empty())
        AddParameter(*method, "copyObj", shape.parameterType);
    // Default constructors and destructors are given no content here.
    if (kind == Kind::CopyConstructor || kind == Kind::Assignment)
        method->SetContent(CopyBody(kind, style, attributes, baseCopy));
    return method;
}

namespace {

// Builds a throwaway accessor to learn its text, so the comparison cannot drift from what
// MakeAccessor writes. The content is returned by value, copied out before the temporary method is
// deleted.
std::string AccessorBody(Kind kind, const ZyAttribute& attribute, Style style, const std::string& className)
{
    const std::unique_ptr<ZyMethod> accessor(MakeAccessor(kind, attribute, style, className));
    return accessor->GetContent();
}

} // namespace

// Works by regenerating the old text: a method changes only if its signature matches an
// attribute's accessor and its body equals the `from` text character for character. Going from C++
// to Java, "price=newValue;" becomes "this.price = newValue;", while "price = newValue;" with
// spaces is taken as typed by the user and stays.
int RewriteAccessorBodies(ZyClass& ownerClass, Style from, Style to)
{
    if (from == to)
        return 0;
    const std::string& className = ownerClass.GetCodeName();
    const auto rewrite = [&](ZyMethod& method) {
        for (const ZyAttribute* attribute : ownerClass.m_vecAttributes) {
            for (const Kind kind : {Kind::Getter, Kind::Setter}) {
                // The signature is tested first, so a body is generated only for a likely match. A
                // mismatch moves on to the next kind or attribute, as another one may still fit
                // this method.
                if (!attribute || !IsAccessorPresent(kind, *attribute, method) ||
                    method.GetContent() != AccessorBody(kind, *attribute, from, className))
                    continue;
                // Both styles may write the same text (a static field in
                // C++ and Java): nothing changes then.
                const std::string body = AccessorBody(kind, *attribute, to, className);
                // Returning here keeps the method out of the count, so the result tells how many
                // bodies really differ afterwards.
                if (body == method.GetContent())
                    return false;
                method.SetContent(body);
                return true;
            }
        }
        return false;
    };
    int rewritten = 0;
    for (ZyMethod* method : ownerClass.m_vecMethods)
        if (method && rewrite(*method))
            ++rewritten;
    return rewritten;
}

// Compares name, parameter count and types as exact strings and ignores the body, so an accessor
// with a hand-written body still counts as present. A setter must return "void", which is what
// MakeAccessor gives it.
bool IsAccessorPresent(Kind kind, const ZyAttribute& attribute, const ZyMethod& existing)
{
    std::string name;
    std::string type;
    if (kind == Kind::Getter) {
        attribute.GetAccessor(name, type);
        return existing.GetCodeName() == name && existing.m_vecParas.empty() && existing.GetReturnType() == type;
    }
    attribute.GetSetor(name, type);
    return existing.GetCodeName() == name && existing.GetReturnType() == "void" && existing.m_vecParas.size() == 1 &&
           existing.m_vecParas[0]->GetType() == type;
}

// The strict test, which includes the return type; MarkPresentMembers is the looser one. Outside
// C++ the operation must equal the ShapeOf entry. In C++ the reference parameter may vary in
// spelling, so "const Book &" is accepted as well as "const Book&", but the return type of the
// assignment must be exactly "Book&".
bool IsSpecialMemberPresent(Kind kind, const std::string& className, const ZyMethod& existing, Style style)
{
    const std::string& name = existing.GetCodeName();
    const bool noReturn = existing.GetReturnType().empty();
    if (style != Style::Cpp) {
        const SpecialShape shape = ShapeOf(kind, style, className);
        // A member the style lacks is reported as not present. GenerateSpecialMember then goes on
        // to MakeSpecialMember, which returns null for it.
        if (shape.name.empty() || name != shape.name || existing.GetReturnType() != shape.returnType)
            return false;
        if (shape.parameterType.empty())
            return existing.m_vecParas.empty();
        return existing.m_vecParas.size() == 1 && existing.m_vecParas[0]->GetType() == shape.parameterType;
    }
    const std::string type = TypeName(style, className);
    switch (kind) {
    case Kind::DefaultConstructor: return name == className && noReturn && existing.m_vecParas.empty();
    case Kind::Destructor: return name == "~" + className && noReturn && existing.m_vecParas.empty();
    case Kind::CopyConstructor: return name == className && noReturn && HasOneReferenceParameter(existing, type);
    case Kind::Assignment:
        return name == "operator=" && existing.GetReturnType() == type + "&" && HasOneReferenceParameter(existing, type);
    case Kind::Getter:
    case Kind::Setter: return false;
    }
    return false;
}

// The entries are dereferenced without a test, so `operations` must hold no null pointers.
bool HoldsAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations)
{
    return std::any_of(operations.begin(), operations.end(),
                       [&](const ZyMethod* operation) { return IsAccessorPresent(kind, attribute, *operation); });
}

bool HoldsSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations,
                        Style style)
{
    return std::any_of(operations.begin(), operations.end(), [&](const ZyMethod* operation) {
        return IsSpecialMemberPresent(kind, className, *operation, style);
    });
}

ZyMethod* GenerateAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations,
                           Style style, const std::string& className)
{
    return HoldsAccessor(kind, attribute, operations) ? nullptr : MakeAccessor(kind, attribute, style, className);
}

// Null has two meanings here: the member exists already, or the language has none. A caller that
// must tell them apart can ask OffersSpecialMember.
ZyMethod* GenerateSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations,
                                Style style, const Attributes& attributes, const std::string& baseCopy)
{
    return HoldsSpecialMember(kind, className, operations, style)
               ? nullptr
               : MakeSpecialMember(kind, className, style, attributes, baseCopy);
}

// C++ needs only the direct bases, because each base's operator= is responsible for what lies
// above it. Java and C# climb one class at a time and write every level's fields into this one
// body, nearest base first.
BaseCopy CopyOfBases(const ZyClassifier& derived, Style style)
{
    BaseCopy copy;
    if (style != Style::Cpp && style != Style::Java && style != Style::CSharp)
        return copy;
    // Java and C# derive from one class, the first generalization's; the
    // whole chain above it is copied here, as no base copies its own part.
    std::set<const ZyClassifier*> visited{&derived};
    const ZyClassifier* level = &derived;
    while (level) {
        const ZyClassifier* next = nullptr;
        // Only generalizations that lead to a ZyClass count; for another kind of relation or
        // target the cast leaves base null and the relation is skipped.
        for (const ZyRelation* relation : level->GetSourceRelationList()) {
            auto* base = relation->GetType() == TypeGeneralizationRelation
                             ? dynamic_cast<ZyClass*>(relation->GetDest())
                             : nullptr;
            if (!base || !visited.insert(base).second)
                continue;
            if (style == Style::Cpp) {
                // Going on without setting next handles every direct base of a C++ class and then
                // ends the outer loop after this one level. With bases Media and Item the text is
                // "Media::operator=(copyObj);" followed by "Item::operator=(copyObj);".
                copy.statements += TypeName(style, base->GetCodeName()) + "::operator=(copyObj);\n";
                continue;
            }
            for (const ZyAttribute* attribute : base->m_vecAttributes) {
                if (!IsInstanceField(attribute))
                    continue;
                const std::string field = FieldName(style, *attribute);
                // Three outcomes, tried in order: direct access to a field that is not private,
                // then the accessor pair, and otherwise an entry in uncopied so that the caller
                // can tell the user. With accessors getPrice and setPrice, the middle one writes
                // "this.setPrice(copyObj.getPrice());".
                if ((attribute->GetAttr() & VisibilityMask) != VisibilityPrivate)
                    copy.statements += "this." + field + " = copyObj." + field + ";\n";
                else if (const auto accessors = ReachableAccessors(*base, *attribute, style))
                    copy.statements += "this." + accessors->second + "(copyObj." + accessors->first + "());\n";
                else
                    copy.uncopied.push_back(base->GetName() + "::" + attribute->GetName());
            }
            // Leaving the inner loop here is what keeps Java and C# to a single base per level;
            // next stays null at the top of the chain and ends the climb.
            next = base;
            break;
        }
        level = next;
    }
    return copy;
}

std::vector<ZyMethod*> OverridableOperations(const ZyClassifier& classifier, const std::vector<ZyMethod*>& operations)
{
    std::vector<ZyMethod*> candidates;
    classifier.GetAllOverrideMethod(candidates);
    // A base class's destructor is its own: copied into the class it would
    // keep the base's name and declare a destructor of another class (the
    // class's own comes from Add Destructor).
    const auto destructor = std::remove_if(candidates.begin(), candidates.end(), [](ZyMethod* candidate) {
        const bool isDestructor = candidate->GetName().rfind('~', 0) == 0;
        if (isDestructor)
            candidate->ZyRelease();
        return isDestructor;
    });
    candidates.erase(destructor, candidates.end());
    // An operation the class already has is no candidate.
    for (const ZyMethod* existing : operations) {
        if (!existing)
            continue;
        // Equality is ZyMethod's own operator. Each existing operation removes at most one
        // candidate, the first equal one, which is released before its pointer is erased. What
        // remains belongs to the caller.
        const auto same = std::find_if(candidates.begin(), candidates.end(),
                                       [existing](ZyMethod* candidate) { return *candidate == *existing; });
        if (same != candidates.end()) {
            (*same)->ZyRelease();
            candidates.erase(same);
        }
    }
    return candidates;
}

ZyMethod* MakeOverride(ZyMethod& inherited)
{
    ZyMethod* implementation = inherited.Copy();
    // Only these two bits change; visibility and the other attributes stay as Copy delivered them,
    // and the inherited operation keeps its own flags.
    implementation->SetAttr((implementation->GetAttr() & ~FlagAbstract) | FlagVirtual);
    return implementation;
}

MenuMarks MarkPresentMembers(const std::vector<const ZyMethod*>& operations, const std::string& className, Style style)
{
    MenuMarks marks;
    if (style != Style::Cpp) {
        // By name and parameters, as the C++ test below ignores return
        // types. A member of another language that generation leaves out
        // here (a C++ copy constructor taking "const Book&" in Java) holds
        // nothing: the class needs this language's own.
        const ZyFgcIdentifierRules& rules = RulesOf(style);
        const ZyFgcIdentifierRules::Language language = rules.GetLanguage();
        // Java and C# tell constructors apart by their parameters' types: a
        // constructor taking one int is no copy constructor. Ruby has one
        // initialize_copy whatever its parameter says.
        const bool typed = style == Style::Java || style == Style::CSharp;
        const auto takes = [&](const ZyMethod& operation, const SpecialShape& shape) {
            if (shape.parameterType.empty())
                return operation.m_vecParas.empty();
            if (operation.m_vecParas.size() != 1)
                return false;
            const std::string& type = operation.m_vecParas[0]->GetType();
            // The shape's type has already been through the language's type rules, so the
            // operation's type must pass through them too before the two can be compared.
            return !typed || rules.Identifier(type, ZyFgcIdentifierRules::Place::Type) == shape.parameterType;
        };
        const auto held = [&](Kind kind) {
            const SpecialShape shape = ShapeOf(kind, style, className);
            // The empty-name test comes first, so a member the language lacks is never marked,
            // whatever the operations are called.
            return !shape.name.empty() &&
                   std::any_of(operations.begin(), operations.end(), [&](const ZyMethod* operation) {
                       return operation->GetCodeName() == shape.name && takes(*operation, shape) &&
                              ZyFgcMemberForms::LeftOut(language, *operation, className) ==
                                  ZyFgcMemberForms::Reason::None;
                   });
        };
        marks.defaultConstructor = held(Kind::DefaultConstructor);
        marks.destructor = held(Kind::Destructor);
        marks.copyConstructor = held(Kind::CopyConstructor);
        // Outside C++ this stays false, as ShapeOf has an assignment for C++ alone.
        marks.assignment = held(Kind::Assignment);
        return marks;
    }
    // One pass is enough, as the name decides which mark can apply. A constructor with other
    // parameters, such as one taking an int, marks nothing, while any operator= marks the
    // assignment whatever it takes.
    for (const ZyMethod* operation : operations) {
        const std::string& name = operation->GetCodeName();
        if (name == className) {
            if (operation->m_vecParas.empty())
                marks.defaultConstructor = true;
            else if (HasOneReferenceParameter(*operation, TypeName(style, className)))
                marks.copyConstructor = true;
        } else if (name == "~" + className) {
            marks.destructor = true;
        } else if (name == "operator=") {
            marks.assignment = true;
        }
    }
    return marks;
}

} // namespace MemberGeneration
