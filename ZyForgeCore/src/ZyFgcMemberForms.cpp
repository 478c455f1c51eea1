#include "ZyFgcMemberForms.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "ElementTypeCode.h"
#include "ZyMethod.h"
#include "ZyPara.h"

namespace {

using Language = ZyFgcIdentifierRules::Language;
using Reason = ZyFgcMemberForms::Reason;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsTyped(Language language)
{
    return language == Language::Cpp || language == Language::CSharp || language == Language::Java;
}

// The symbol of a C++ operator function ("=", "[]", "new"), empty for any
// other name.
std::string_view OperatorSymbol(std::string_view name)
{
    static const ZyFgcIdentifierRules kCpp(Language::Cpp);
    constexpr std::string_view kOperator = "operator";
    // "operatorCount" is an ordinary name; "operator=" and "operator new"
    // are not.
    if (name.size() <= kOperator.size() || name.substr(0, kOperator.size()) != kOperator ||
        std::isalnum(static_cast<unsigned char>(name[kOperator.size()])) || name[kOperator.size()] == '_' ||
        kCpp.Identifier(name, ZyFgcIdentifierRules::Place::Method) != name)
        return {};
    return Trimmed(name.substr(kOperator.size()));
}

// C# overloads these, in a static operation.
bool CSharpOverloads(std::string_view symbol)
{
    static constexpr std::array<std::string_view, 22> kSymbols = {
        "+", "-", "!", "~", "++", "--", "*", "/", "%", "&", "|", "^", "<<", ">>", "==", "!=", "<", ">", "<=", ">=",
        "true", "false"};
    return std::find(kSymbols.begin(), kSymbols.end(), symbol) != kSymbols.end();
}

// The special members the class sheet's "Add ..." menu makes in the
// dynamic languages, and their constructors: none has a result type.
bool IsDynamicSpecialMember(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> kNames = {
        "__construct", "__destruct", "__init__", "__del__", "initialize", "initialize_copy", "DESTROY"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool NamesReference(const ZyMethod& method)
{
    if (method.GetReturnType().find('&') != std::string::npos)
        return true;
    return std::any_of(method.m_vecParas.begin(), method.m_vecParas.end(),
                       [](const ZyPara* para) { return para && para->GetType().find('&') != std::string::npos; });
}

// A class name, or a type that names a class, as the language writes it:
// a Java copy constructor of "Sleeper Car" takes a "Sleeper_Car".
std::string Written(Language language, std::string_view name)
{
    return ZyFgcIdentifierRules(language).Identifier(Trimmed(name), ZyFgcIdentifierRules::Place::Type);
}

} // namespace

ZyFgcMemberForms::Reason ZyFgcMemberForms::LeftOut(Language language, const ZyMethod& method,
                                                   const std::string& classifierName)
{
    const std::string_view name = Trimmed(method.GetCodeName());
    // A C# finalizer takes no access modifier nor "virtual", which the
    // template writes for every operation.
    if (!name.empty() && name.front() == '~')
        return language == Language::Cpp ? Reason::None : Reason::Destructor;
    const std::string_view symbol = OperatorSymbol(name);
    if (!symbol.empty())
    {
        if (language == Language::Cpp)
            return Reason::None;
        if (language == Language::CSharp && CSharpOverloads(symbol) && method.TestAttr(FlagStatic))
            return Reason::None;
        return Reason::Operator;
    }
    if ((language == Language::Java || language == Language::CSharp) && NamesReference(method))
        return Reason::ReferenceType;
    const bool untyped = Trimmed(method.GetReturnType()).empty();
    if (IsTyped(language) && IsDynamicSpecialMember(name) && untyped)
        return Reason::OtherLanguageSpecialMember;
    // PHP refuses a second method of one name, and each of the others
    // would keep only the last.
    const bool namedAfterClass = !name.empty() && Written(language, name) == Written(language, classifierName);
    if (!IsTyped(language) && untyped && namedAfterClass)
        return Reason::TypedLanguageConstructor;
    if (language == Language::Cpp && namedAfterClass && method.m_vecParas.size() == 1 && method.m_vecParas.front() &&
        !Trimmed(method.m_vecParas.front()->GetType()).empty() &&
        Written(language, method.m_vecParas.front()->GetType()) == Written(language, classifierName))
        return Reason::CopyConstructorByValue;
    return Reason::None;
}
