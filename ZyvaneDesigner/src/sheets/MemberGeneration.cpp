#include "MemberGeneration.h"

#include <algorithm>

#include "ElementTypeCode.h"
#include "ZyAttribute.h"
#include "ZyClassifier.h"
#include "ZyFactory.h"
#include "ZyMethod.h"
#include "ZyPara.h"

namespace MemberGeneration {

namespace {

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

bool HasOneReferenceParameter(const ZyMethod& method, const std::string& className)
{
    return method.m_vecParas.size() == 1 && PassesReferenceTest(method.m_vecParas[0]->GetType(), className);
}

} // namespace

bool PassesReferenceTest(const std::string& type, const std::string& className)
{
    if (type.rfind("const", 0) != 0 || className.empty())
        return false;
    const std::string::size_type name = type.find(className);
    const std::string::size_type ampersand = type.find('&');
    return name != std::string::npos && ampersand != std::string::npos && ampersand >= name;
}

ZyMethod* MakeAccessor(Kind kind, const ZyAttribute& attribute)
{
    std::string name;
    std::string type;
    if (kind == Kind::Getter)
        attribute.GetAccessor(name, type);
    else
        attribute.GetSetor(name, type);
    ZyFactory factory;
    ZyMethod* method = factory.ProduceMethod(name);
    const std::string& field = attribute.GetCodeName();
    if (kind == Kind::Getter) {
        method->SetReturnType(type);
        method->SetContent("return " + field + ";\n");
    } else {
        method->SetReturnType("void");
        AddParameter(*method, "newValue", type);
        method->SetContent(field + "=newValue;\n");
    }
    return method;
}

ZyMethod* MakeSpecialMember(Kind kind, const std::string& className)
{
    ZyFactory factory;
    ZyMethod* method = nullptr;
    switch (kind) {
    case Kind::DefaultConstructor:
    case Kind::CopyConstructor:
        method = factory.ProduceMethod(className);
        method->SetReturnType("");
        break;
    case Kind::Destructor:
        method = factory.ProduceMethod("~" + className);
        method->SetReturnType("");
        method->SetAttr(method->GetAttr() | FlagVirtual);
        break;
    case Kind::Assignment:
        method = factory.ProduceMethod("operator=");
        method->SetReturnType(className + "&");
        break;
    case Kind::Getter:
    case Kind::Setter:
        return nullptr;
    }
    if (kind == Kind::CopyConstructor || kind == Kind::Assignment)
        AddParameter(*method, "copyObj", ReferenceType(className));
    return method;
}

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

bool IsSpecialMemberPresent(Kind kind, const std::string& className, const ZyMethod& existing)
{
    const std::string& name = existing.GetCodeName();
    const bool noReturn = existing.GetReturnType().empty();
    switch (kind) {
    case Kind::DefaultConstructor: return name == className && noReturn && existing.m_vecParas.empty();
    case Kind::Destructor: return name == "~" + className && noReturn && existing.m_vecParas.empty();
    case Kind::CopyConstructor: return name == className && noReturn && HasOneReferenceParameter(existing, className);
    case Kind::Assignment:
        return name == "operator=" && existing.GetReturnType() == className + "&" &&
               HasOneReferenceParameter(existing, className);
    case Kind::Getter:
    case Kind::Setter: return false;
    }
    return false;
}

bool HoldsAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations)
{
    return std::any_of(operations.begin(), operations.end(),
                       [&](const ZyMethod* operation) { return IsAccessorPresent(kind, attribute, *operation); });
}

bool HoldsSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations)
{
    return std::any_of(operations.begin(), operations.end(), [&](const ZyMethod* operation) {
        return IsSpecialMemberPresent(kind, className, *operation);
    });
}

ZyMethod* GenerateAccessor(Kind kind, const ZyAttribute& attribute, const std::vector<ZyMethod*>& operations)
{
    return HoldsAccessor(kind, attribute, operations) ? nullptr : MakeAccessor(kind, attribute);
}

ZyMethod* GenerateSpecialMember(Kind kind, const std::string& className, const std::vector<ZyMethod*>& operations)
{
    return HoldsSpecialMember(kind, className, operations) ? nullptr : MakeSpecialMember(kind, className);
}

std::vector<ZyMethod*> OverridableOperations(const ZyClassifier& classifier, const std::vector<ZyMethod*>& operations)
{
    std::vector<ZyMethod*> candidates;
    classifier.GetAllOverrideMethod(candidates);
    // An operation the class already has is no candidate.
    for (const ZyMethod* existing : operations) {
        if (!existing)
            continue;
        const auto same = std::find_if(candidates.begin(), candidates.end(),
                                       [existing](ZyMethod* candidate) { return *candidate == *existing; });
        if (same != candidates.end()) {
            (*same)->ZyRelease();
            candidates.erase(same);
        }
    }
    return candidates;
}

MenuMarks MarkPresentMembers(const std::vector<const ZyMethod*>& operations, const std::string& className)
{
    MenuMarks marks;
    for (const ZyMethod* operation : operations) {
        const std::string& name = operation->GetCodeName();
        if (name == className) {
            if (operation->m_vecParas.empty())
                marks.defaultConstructor = true;
            else if (HasOneReferenceParameter(*operation, className))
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
