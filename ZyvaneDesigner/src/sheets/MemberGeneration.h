#pragma once

#include <string>
#include <vector>

class ZyAttribute;
class ZyClassifier;
class ZyMethod;

// The operations the member grid pages generate from rules: accessors of an
// attribute, the four special members of a class and the inherited
// operations a class may override, and the tests that tell whether a page
// already holds one. The pages run the tests on operations read from their
// rows, so that nothing reaches the model before Apply.
namespace MemberGeneration {

enum class Kind { Getter, Setter, DefaultConstructor, Destructor, CopyConstructor, Assignment };

// A parameter type that refers to the class: it begins with "const", holds
// the class's code name, and its first "&" comes at or after that name.
bool PassesReferenceTest(const std::string& type, const std::string& className);

// The operation a rule makes, new and owned by the caller. The accessors
// take the attribute's name and type, the special members the class's code
// name.
ZyMethod* MakeAccessor(Kind kind, const ZyAttribute& attribute);
ZyMethod* MakeSpecialMember(Kind kind, const std::string& className);

// Whether `existing` already is the operation the rule would make.
bool IsAccessorPresent(Kind kind, const ZyAttribute& attribute, const ZyMethod& existing);
bool IsSpecialMemberPresent(Kind kind, const std::string& className, const ZyMethod& existing);

// Whether any of `operations` already is the operation the rule would make.
bool HoldsAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations);
bool HoldsSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations);

// The operation a rule makes, owned by the caller; null when `operations`
// already hold it.
ZyMethod* GenerateAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations);
ZyMethod* GenerateSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations);

// The virtual operations the classifier inherits from its bases and
// realised interfaces, less those equal to one of `operations`; the caller
// releases them.
std::vector<ZyMethod*> OverridableOperations(const ZyClassifier& classifier,
                                             const std::vector<ZyMethod*>& operations);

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
MenuMarks MarkPresentMembers(const std::vector<const ZyMethod*>& operations, const std::string& className);

} // namespace MemberGeneration
