/*
 * Works out which classifiers the member types of a class name, which of them its header needs in
 * full, and which bodiless operations have no result to return. Type texts are looked up through
 * AddNamed, which asks the caller's ZyFgcTypeNames from the owner's point of view.
 * InlineOperations settles which bodies stand in the header, and NeedsDefinition and
 * StubCannotReturn both build on it, so they agree on that.
 */
#include "ZyFgcNamedTypes.h"

#include <algorithm>
#include <set>

#include "ElementTypeCode.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcRealized.h"
#include "ZyFgcTypeNames.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRelation.h"

namespace ZyFgcNamedTypes {

namespace {

// Adds the classifiers that `type` names to `found`, each once, in the
// order first named.
void AddNamed(const ZyClassifier& owner, const std::string& type, ZyFgcTypeNames& names,
              std::vector<ZyClassifier*>& found)
{
    // A match yields a whole group, and all its classifiers are taken. The linear search keeps the
    // order of first naming, which a set of pointers would lose.
    for (const ZyFgcTypeNames::Match& match : names.Matches(owner, type))
        for (ZyClassifier* classifier : match.group->classifiers)
            if (std::find(found.begin(), found.end(), classifier) == found.end())
                found.push_back(classifier);
}

// Compares addresses, so another classifier of the same name does not count as `named`.
bool Names(const ZyClassifier& owner, const std::string& type, ZyFgcTypeNames& names, const ZyClassifier& named)
{
    std::vector<ZyClassifier*> found;
    AddNamed(owner, type, names, found);
    return std::find(found.begin(), found.end(), &named) != found.end();
}

// A classifier that is neither an interface nor a ZyClass counts as one that can be made. Only the
// class's own operations are examined, not those it inherits.
bool CannotBeMade(const ZyClassifier& classifier)
{
    if (classifier.GetType() == TypeInterface)
        return true;
    const auto* cls = dynamic_cast<const ZyClass*>(&classifier);
    if (!cls)
        return false;
    if (cls->TestAttr(FlagAbstract))
        return true;
    return std::any_of(cls->m_vecMethods.begin(), cls->m_vecMethods.end(),
                       [](const ZyMethod* method) { return method->TestAttr(FlagAbstract) != 0; });
}

// A body of blanks and line breaks alone counts as none, just like an empty one.
bool HasNoBody(const ZyMethod& method)
{
    return method.GetContent().find_first_not_of(" \t\r\n") == std::string::npos;
}

void AddTypesOf(const ZyClassifier& owner, const ZyMethod& method, ZyFgcTypeNames& names,
                std::vector<ZyClassifier*>& found)
{
    AddNamed(owner, method.GetReturnType(), names, found);
    for (const ZyPara* para : method.m_vecParas)
        AddNamed(owner, para->GetType(), names, found);
}

// The interfaces whose operations the class gets stubs for.
std::vector<const ZyInterface*> RealizedInterfaces(const ZyClassifier& owner)
{
    std::vector<const ZyInterface*> faces;
    // A realized classifier that is not a ZyInterface is dropped here, so it contributes no stubs.
    for (const ZyClassifier* realized : ZyFgcRealized::Of(owner))
        if (const auto* face = dynamic_cast<const ZyInterface*>(realized))
            faces.push_back(face);
    return faces;
}

bool IsClassTemplate(const ZyClassifier& owner)
{
    const auto* cls = dynamic_cast<const ZyClass*>(&owner);
    return cls && !cls->m_vecTParas.empty();
}

// The operations whose bodies stand in the class's header: a class
// template's own, and the stubs of the operations of its realized interfaces.
std::vector<const ZyMethod*> InlineOperations(const ZyClassifier& owner)
{
    std::vector<const ZyMethod*> inline_;
    // An ordinary class keeps its own bodies out of this list; without realized interfaces the
    // list is then empty.
    if (IsClassTemplate(owner))
        inline_.assign(owner.m_vecMethods.begin(), owner.m_vecMethods.end());
    for (const ZyInterface* face : RealizedInterfaces(owner))
        inline_.insert(inline_.end(), face->m_vecMethods.begin(), face->m_vecMethods.end());
    return inline_;
}

} // namespace

std::vector<ZyClassifier*> NamedBy(const ZyClassifier& owner, ZyFgcTypeNames& names)
{
    std::vector<ZyClassifier*> found;
    // A typedef's aliased type is its operation's body.
    const bool typedefs = owner.GetStereoType() == "typedef";
    for (const ZyMethod* method : owner.m_vecMethods)
    {
        AddTypesOf(owner, *method, names, found);
        if (typedefs)
            AddNamed(owner, method->GetContent(), names, found);
    }
    if (const auto* cls = dynamic_cast<const ZyClass*>(&owner))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
            AddNamed(owner, attribute->GetType(), names, found);
    // The stubs belong to the owner, so their types are looked up from the owner and not from the
    // interface.
    for (const ZyInterface* face : RealizedInterfaces(owner))
        for (const ZyMethod* method : face->m_vecMethods)
            AddTypesOf(owner, *method, names, found);
    // Bases are removed after collecting, whichever member named them. For a Circle derived from
    // Shape whose members name Shape and Color, only Color is left. Only direct bases are skipped:
    // a base of Shape that a member names stays in the result.
    std::set<const ZyStaticObject*> skipped{&owner};
    for (const ZyRelation* relation : owner.GetSourceRelationList())
        if (relation->GetType() == TypeGeneralizationRelation || relation->GetType() == TypeRealizeRelation)
            skipped.insert(relation->GetDest());
    std::erase_if(found, [&skipped](const ZyClassifier* classifier) { return skipped.count(classifier) != 0; });
    return found;
}

bool NeedsDefinition(const ZyClassifier& owner, const ZyClassifier& named, ZyFgcTypeNames& names)
{
    // "class Color;" would declare another kind of type: an enumeration or
    // a union is known by its definition only.
    const std::string& stereotype = named.GetStereoType();
    if (stereotype == "enum" || stereotype == "union")
        return true;
    // The test for "*" and "&" covers the whole text and spares the lookup: "Shape*" is passed
    // over, while "Shape" and "std::vector<Shape>" go on to Names.
    if (const auto* cls = dynamic_cast<const ZyClass*>(&owner))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
            if (attribute->GetType().find_first_of("*&") == std::string::npos &&
                Names(owner, attribute->GetType(), names, named))
                return true;
    // Unlike for attributes, a pointer or reference counts here too, because a body in the header
    // may use the object behind it.
    for (const ZyMethod* method : InlineOperations(owner))
    {
        std::vector<ZyClassifier*> found;
        AddTypesOf(owner, *method, names, found);
        if (std::find(found.begin(), found.end(), &named) != found.end())
            return true;
    }
    return false;
}

bool ReturnsLvalueReference(const ZyMethod& method)
{
    const std::string& type = method.GetReturnType();
    const std::size_t last = type.find_last_not_of(" \t\r\n");
    // Looks at the last two characters that matter: "Shape& " ends in a single "&" and gives true,
    // "Shape&&" gives false. The test for position 0 keeps the index from running below the start
    // when the type is just "&", and a blank type is ruled out by npos.
    return last != std::string::npos && type[last] == '&' && (last == 0 || type[last - 1] != '&');
}

bool ResultNamesAbstract(const ZyClassifier& owner, const ZyMethod& method, ZyFgcTypeNames& names)
{
    std::vector<ZyClassifier*> named;
    AddNamed(owner, method.GetReturnType(), names, named);
    return std::any_of(named.begin(), named.end(), [](const ZyClassifier* c) { return CannotBeMade(*c); });
}

bool StubCannotReturn(const ZyClassifier& owner, bool inHeader, ZyFgcTypeNames& names)
{
    std::vector<const ZyMethod*> methods;
    // A class template has all its bodies in the header, so for its source file the list stays
    // empty and the answer is false. Interface stubs are considered for the header only.
    if (inHeader)
        methods = InlineOperations(owner);
    else if (!IsClassTemplate(owner))
        methods.assign(owner.m_vecMethods.begin(), owner.m_vecMethods.end());
    return std::any_of(methods.begin(), methods.end(), [&](const ZyMethod* method) {
        // The two cheap text tests come first, so types are looked up only for bodiless operations
        // that return an lvalue reference. With an abstract Shape, an empty operation returning
        // "Shape&" gives true; one returning "Shape*" does not.
        return HasNoBody(*method) && ReturnsLvalueReference(*method) && ResultNamesAbstract(owner, *method, names);
    });
}

} // namespace ZyFgcNamedTypes
