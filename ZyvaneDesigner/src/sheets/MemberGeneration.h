#pragma once

#include <string>
#include <vector>

class ZyAttribute;
class ZyClass;
class ZyClassifier;
class ZyMethod;

// The operations the member grid pages generate from rules: accessors of an
// attribute, the four special members of a class and the inherited
// operations a class may override, and the tests that tell whether a page
// already holds one. The pages run the tests on operations read from their
// rows, so that nothing reaches the model before Apply.
namespace MemberGeneration {

enum class Kind { Getter, Setter, DefaultConstructor, Destructor, CopyConstructor, Assignment };

// How the model's code language writes the generated members. A model
// whose language has no style of its own keeps C++, which is what the
// commands wrote before they knew the language and what stored models hold.
enum class Style { Cpp, Java, CSharp, Php, Python, Ruby, Perl };

// The style of a code editor language index (SyntaxLanguage).
Style StyleOfLanguage(int syntaxLanguage);

// Whether the language has the special member, and so whether the "Add ..."
// menu offers it: a constructor, a finalizer, a copy constructor or the
// assignment operator as that language writes it. The dynamic languages'
// templates already write the constructor that sets every attribute
// (__init__, initialize, new), so it is not offered again there.
bool OffersSpecialMember(Kind kind, Style style);

// A parameter type that refers to the class: it begins with "const", holds
// the class's code name, and its first "&" comes at or after that name.
bool PassesReferenceTest(const std::string& type, const std::string& className);

// What a special member copies: the class's attributes as the sheet holds
// them (static ones are not copied).
using Attributes = std::vector<const ZyAttribute*>;

// What a copy member of a derived class does for the part its base classes
// hold, as statements at the start of the copy's body: C++ hands each base
// class's part to that class's own assignment (which copies its private
// attributes too); Java and C# copy each inherited attribute that the class
// can reach: a protected or public one by its field, a private one through
// the base's getter and setter. A private attribute without both is named
// in `uncopied` ("Media Item::price"). Ruby's `initialize_copy` calls `super`
// and the dynamic languages' copies (`clone`, `copy.copy`) take every field.
struct BaseCopy
{
    std::string statements;
    std::vector<std::string> uncopied;
};
BaseCopy CopyOfBases(const ZyClassifier& derived, Style style);

// The operation a rule makes, new and owned by the caller. The accessors
// take the attribute's name and type and read or write the field as the
// language reaches it (a static one through the class `className`); the
// special members take the class's code name, and the copy constructor and
// the assignment copy every attribute, after `baseCopy` (see CopyOfBases).
// Null for a member the style lacks.
ZyMethod* MakeAccessor(Kind kind, const ZyAttribute& attribute, Style style = Style::Cpp,
                       const std::string& className = {});
ZyMethod* MakeSpecialMember(Kind kind, const std::string& className, Style style = Style::Cpp,
                            const Attributes& attributes = {}, const std::string& baseCopy = {});

// When the model's language changes from `from` to `to`: every accessor of
// the class whose body is still the one MakeAccessor writes in `from` (for
// the class's attribute of that accessor's name and type) gets the body it
// writes in `to`; a body the user typed stays. Returns how many changed.
int RewriteAccessorBodies(ZyClass& ownerClass, Style from, Style to);

// Whether `existing` already is the operation the rule would make.
bool IsAccessorPresent(Kind kind, const ZyAttribute& attribute, const ZyMethod& existing);
bool IsSpecialMemberPresent(Kind kind, const std::string& className, const ZyMethod& existing,
                            Style style = Style::Cpp);

// Whether any of `operations` already is the operation the rule would make.
bool HoldsAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations);
bool HoldsSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations,
                        Style style = Style::Cpp);

// The operation a rule makes, owned by the caller; null when `operations`
// already hold it or the style lacks it.
ZyMethod* GenerateAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations,
                           Style style = Style::Cpp, const std::string& className = {});
ZyMethod* GenerateSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations,
                                Style style = Style::Cpp, const Attributes& attributes = {},
                                const std::string& baseCopy = {});

// The virtual operations the classifier inherits from its bases and
// realised interfaces, less those equal to one of `operations`; the caller
// releases them.
std::vector<ZyMethod*> OverridableOperations(const ZyClassifier& classifier,
                                             const std::vector<ZyMethod*>& operations);

// The operation that overrides `inherited`, owned by the caller: a copy that
// implements it. It stays virtual, so that classes below may override it in
// turn, and is never abstract, so that the class can be made and a call
// through the base reaches it.
ZyMethod* MakeOverride(ZyMethod& inherited);

// The "Add ..." menu's looser test, which ignores return types: which of
// the four special members (in menu order: default constructor, destructor,
// copy constructor, assignment) the operations already hold.
struct MenuMarks
{
    bool defaultConstructor = false;
    bool destructor = false;
    bool copyConstructor = false;
    bool assignment = false;
};
MenuMarks MarkPresentMembers(const std::vector<const ZyMethod*>& operations, const std::string& className,
                             Style style = Style::Cpp);

} // namespace MemberGeneration
