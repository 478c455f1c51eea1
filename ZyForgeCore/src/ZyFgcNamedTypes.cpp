#include "ZyFgcNamedTypes.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "ElementTypeCode.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcRealized.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRelation.h"
#include "ZyvaneModel.h"

namespace ZyFgcNamedTypes {

namespace {

bool IdentifierByte(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// Words of the languages' own types never name a model class: a type made
// of them alone needs no look through the model.
bool IsLanguageWord(std::string_view word)
{
    static const std::set<std::string_view> words = {
        "auto",   "bool",     "char",   "const", "double",   "float",   "int",       "long",   "short",
        "signed", "unsigned", "void",   "std",   "string",   "size_t",  "volatile",  "wchar_t", "int8_t",
        "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t", "vector", "map",
        "set",    "list",     "array",  "unique_ptr", "shared_ptr", "optional"};
    return words.count(word) != 0;
}

// Hands each identifier of the type that could name a model class to
// `visit`, in the order they stand.
template <class Visit>
void ForEachIdentifier(const std::string& type, Visit visit)
{
    for (std::size_t at = 0; at < type.size();)
    {
        if (!IdentifierByte(type[at]))
        {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < type.size() && IdentifierByte(type[end]))
            ++end;
        const std::string_view word(type.data() + at, end - at);
        if (!(word[0] >= '0' && word[0] <= '9') && !IsLanguageWord(word))
            visit(word);
        at = end;
    }
}

bool Names(const std::string& type, const std::string& name)
{
    bool found = false;
    ForEachIdentifier(type, [&](std::string_view word) { found = found || word == name; });
    return found;
}

void Collect(ZyPackage* package, std::vector<ZyClassifier*>& out)
{
    for (ZyClass* cls : package->m_listClass)
        out.push_back(cls);
    for (ZyInterface* face : package->m_listInterface)
        out.push_back(face);
    for (ZyPackage* child : package->GetChildrenPackageList())
        Collect(child, out);
}

// Every class and interface of the document that holds the owner.
std::vector<ZyClassifier*> ClassifiersBeside(const ZyClassifier& owner)
{
    std::vector<ZyClassifier*> all;
    ZyPackage* package = owner.GetParentPkg();
    if (!package)
        return all;
    ZyPackage* top = package->GetTopPackage();
    ZyvaneModel* model = top->GetModel();
    if (model && !top->IsLibrary())
        for (ZyPackage* root : model->GetPackageList())
            Collect(root, all);
    else
        Collect(top, all);
    return all;
}

// The classifiers beside the owner whose code names are among `order`, in
// the order the words were first met.
std::vector<ZyClassifier*> Matching(const ZyClassifier& owner, const std::vector<std::string>& order)
{
    std::vector<ZyClassifier*> found;
    if (order.empty())
        return found;
    const std::vector<ZyClassifier*> all = ClassifiersBeside(owner);
    for (const std::string& word : order)
        for (ZyClassifier* classifier : all)
            if (classifier->GetCodeName() == word && std::find(found.begin(), found.end(), classifier) == found.end())
                found.push_back(classifier);
    return found;
}

void AddInOrder(const std::string& type, std::vector<std::string>& order)
{
    ForEachIdentifier(type, [&order](std::string_view word) {
        if (std::find(order.begin(), order.end(), word) == order.end())
            order.emplace_back(word);
    });
}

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

bool HasNoBody(const ZyMethod& method)
{
    return method.GetContent().find_first_not_of(" \t\r\n") == std::string::npos;
}

void AddTypesOf(const ZyMethod& method, std::vector<std::string>& order)
{
    AddInOrder(method.GetReturnType(), order);
    for (const ZyPara* para : method.m_vecParas)
        AddInOrder(para->GetType(), order);
}

// The interfaces whose operations the class gets stubs for.
std::vector<const ZyInterface*> RealizedInterfaces(const ZyClassifier& owner)
{
    std::vector<const ZyInterface*> faces;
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
    if (IsClassTemplate(owner))
        inline_.assign(owner.m_vecMethods.begin(), owner.m_vecMethods.end());
    for (const ZyInterface* face : RealizedInterfaces(owner))
        inline_.insert(inline_.end(), face->m_vecMethods.begin(), face->m_vecMethods.end());
    return inline_;
}

} // namespace

std::vector<ZyClassifier*> NamedBy(const ZyClassifier& owner)
{
    std::vector<std::string> order;
    for (const ZyMethod* method : owner.m_vecMethods)
        AddTypesOf(*method, order);
    if (const auto* cls = dynamic_cast<const ZyClass*>(&owner))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
            AddInOrder(attribute->GetType(), order);
    for (const ZyInterface* face : RealizedInterfaces(owner))
        for (const ZyMethod* method : face->m_vecMethods)
            AddTypesOf(*method, order);
    std::vector<ZyClassifier*> found = Matching(owner, order);
    std::set<const ZyStaticObject*> skipped{&owner};
    for (const ZyRelation* relation : owner.GetSourceRelationList())
        if (relation->GetType() == TypeGeneralizationRelation || relation->GetType() == TypeRealizeRelation)
            skipped.insert(relation->GetDest());
    std::erase_if(found, [&skipped](const ZyClassifier* classifier) { return skipped.count(classifier) != 0; });
    return found;
}

bool NeedsDefinition(const ZyClassifier& owner, ZyClassifier& named)
{
    const std::string& name = named.GetCodeName();
    if (const auto* cls = dynamic_cast<const ZyClass*>(&owner))
        for (const ZyAttribute* attribute : cls->m_vecAttributes)
            if (attribute->GetType().find_first_of("*&") == std::string::npos && Names(attribute->GetType(), name))
                return true;
    for (const ZyMethod* method : InlineOperations(owner))
    {
        std::vector<std::string> order;
        AddTypesOf(*method, order);
        if (std::find(order.begin(), order.end(), name) != order.end())
            return true;
    }
    return false;
}

bool ReturnsLvalueReference(const ZyMethod& method)
{
    const std::string& type = method.GetReturnType();
    const std::size_t last = type.find_last_not_of(" \t\r\n");
    return last != std::string::npos && type[last] == '&' && (last == 0 || type[last - 1] != '&');
}

bool ResultNamesAbstract(const ZyClassifier& owner, const ZyMethod& method)
{
    std::vector<std::string> order;
    AddInOrder(method.GetReturnType(), order);
    const std::vector<ZyClassifier*> named = Matching(owner, order);
    return std::any_of(named.begin(), named.end(), [](const ZyClassifier* c) { return CannotBeMade(*c); });
}

bool StubCannotReturn(const ZyClassifier& owner, bool inHeader)
{
    std::vector<const ZyMethod*> methods;
    if (inHeader)
        methods = InlineOperations(owner);
    else if (!IsClassTemplate(owner))
        methods.assign(owner.m_vecMethods.begin(), owner.m_vecMethods.end());
    return std::any_of(methods.begin(), methods.end(), [&owner](const ZyMethod* method) {
        return HasNoBody(*method) && ReturnsLvalueReference(*method) && ResultNamesAbstract(owner, *method);
    });
}

} // namespace ZyFgcNamedTypes
