/*
 * Tests one condition of the generation tree and answers 1 or 0. A condition is a code (m_iEPara),
 * a sense (m_iEOP) and an operand that is a number, a text or unused, depending on the code;
 * SetCase or ReadOwnAttributes fills these and SaveOwnAttributes writes them out. GetCaseResult
 * reads them together with the node's UML object and, for some codes, the method, attribute,
 * parameter or action set on the node, so these must be in place before it is called. The helpers
 * at the top compare word lists and walk the generalizations of a class.
 */
#include "ZyFgcCaseNode.h"

#include <algorithm>
#include <set>
#include <string>

#include "ElementTypeCode.h"
#include "FgcCaseParaCode.h"
#include "FgcNodeTypeCode.h"
#include "ZyActionOfState.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyFgcEnumerators.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyFgcKinds.h"
#include "ZyFgcNamedTypes.h"
#include "ZyFgcStateMachine.h"
#include "ZyFgcTypeParameters.h"
#include "ZyFgcTypeNames.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRelation.h"
#include "ZyXml.h"

using namespace xercesc;

namespace {

// An empty text is blank too, as the search then finds nothing.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Both ends lose their white space while inner spaces stay: for " int " the first kept index is 1
// and the last is 3, so three characters from index 1 are returned.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// An abstract operation of a base class implements nothing, so only the
// class's own operations count whatever their flags. Each class is visited
// once, so a cyclic hierarchy read from a file ends.
bool HasImplementation(const ZyClass* cls, const ZyMethod& method, bool own, std::set<const ZyClass*>& visited)
{
    // A class met again answers false, which only means that this path adds nothing new; the
    // caller goes on with its other bases. The set must be empty when the outermost call is made.
    if (!visited.insert(cls).second)
        return false;
    for (const ZyMethod* listed : cls->m_vecMethods)
        if (*listed == method && (own || !listed->TestAttr(FlagAbstract)))
            return true;
    // A generalization runs from the derived class to its base, so the bases are the destinations
    // of the relations that start at this class. A destination that is not a ZyClass is passed
    // over.
    for (const ZyRelation* relation : cls->GetSourceRelationList())
    {
        const auto* base = relation->GetType() == TypeGeneralizationRelation
                               ? dynamic_cast<const ZyClass*>(relation->GetDest())
                               : nullptr;
        // From here on `own` is false, so an abstract operation counts only in the class the
        // search started from.
        if (base && HasImplementation(base, method, false, visited))
            return true;
    }
    return false;
}

// Looks through the direct and indirect bases for an equal operation that is virtual or abstract.
// The methods of `cls` itself are not examined, so declaring the operation there does not make the
// answer true. `visited` ends the walk on a cyclic hierarchy.
bool BaseDeclaresVirtual(const ZyClass* cls, const ZyMethod& method, std::set<const ZyClass*>& visited)
{
    if (!visited.insert(cls).second)
        return false;
    for (const ZyRelation* relation : cls->GetSourceRelationList())
    {
        const auto* base = relation->GetType() == TypeGeneralizationRelation
                               ? dynamic_cast<const ZyClass*>(relation->GetDest())
                               : nullptr;
        if (!base)
            continue;
        for (const ZyMethod* listed : base->m_vecMethods)
            if (*listed == method && (listed->TestAttr(FlagVirtual) || listed->TestAttr(FlagAbstract)))
                return true;
        if (BaseDeclaresVirtual(base, method, visited))
            return true;
    }
    return false;
}

// When case does not count, only A to Z are folded, independent of the locale; other bytes must
// match exactly. The size check comes first because std::equal reads as many characters of `b` as
// `a` has.
bool SameLetters(const std::string& a, const std::string& b, bool caseCounts)
{
    if (caseCounts)
        return a == b;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
               return lower(x) == lower(y);
           });
}

// Whether `word` is one of the comma-separated words of `list`.
bool IsOneOf(const std::string& word, const std::string& list, bool caseCounts)
{
    std::size_t start = 0;
    // The bound is inclusive so that an empty last word is looked at as well. For "a, b" the words
    // start at 0 and 2, the second is trimmed to "b", and start then becomes 5, past the size of
    // 4. An empty list holds one empty word, so an empty `word` matches it; callers that must not
    // match then test for emptiness first.
    while (start <= list.size())
    {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos)
            comma = list.size();
        if (SameLetters(word, Trimmed(list.substr(start, comma - start)), caseCounts))
            return true;
        start = comma + 1;
    }
    return false;
}

// A name of another package is not found from the class's own code unless
// it is brought in (imported, or named with its namespace). Where a package
// is a namespace only when it uses namespaces (`namespaced`), one that does
// not leaves its classes' names in reach.
bool InOtherPackage(const ZyClassifier& named, const ZyClassifier& owner, bool namespaced)
{
    const ZyPackage* package = named.GetParentPkg();
    // Packages are compared by identity, and a classifier without a package never counts as being
    // elsewhere.
    return package && package != owner.GetParentPkg() && (!namespaced || package->GetUseNamespace());
}

} // namespace

ZyFgcCaseNode::ZyFgcCaseNode()
{
    SetType(FgcNodeCase);
}

DOMElement* ZyFgcCaseNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcCaseNode* ZyFgcCaseNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcCaseNode>(node, state, kNameIndex);
}

// Sets the text operand and leaves m_iValue as it was; a condition that needs both, such as
// FgcCaseReturnTypeIsOneOf, has to get its number separately.
void ZyFgcCaseNode::SetCase(int para, int op, const std::string& value)
{
    m_iEPara = para;
    m_iEOP = op;
    m_strValue = value;
}

// The counterpart for numeric operands, which leaves m_strValue untouched.
void ZyFgcCaseNode::SetCase(int para, int op, int value)
{
    m_iEPara = para;
    m_iEOP = op;
    m_iValue = value;
}

// The three numbers are written even when they are zero; the text is left out when empty, and
// reading then keeps what the node already holds.
void ZyFgcCaseNode::SaveOwnAttributes(DOMElement* element) const
{
    if (!m_strValue.empty())
        ZyXml::SetAttribute(element, "strValue", m_strValue);
    ZyXml::SetIntAttribute(element, "OP", m_iEOP);
    ZyXml::SetIntAttribute(element, "Para", m_iEPara);
    ZyXml::SetIntAttribute(element, "iValue", m_iValue);
}

// An attribute that is absent leaves its member unchanged, so an element with only some of them
// can still be read.
void ZyFgcCaseNode::ReadOwnAttributes(const DOMElement* element)
{
    std::string text;
    if (ZyXml::GetAttribute(element, "strValue", text))
        m_strValue = text;
    if (ZyXml::GetAttribute(element, "OP", text))
        m_iEOP = ZyXml::ParseAtoi(text);
    if (ZyXml::GetAttribute(element, "Para", text))
        m_iEPara = ZyXml::ParseAtoi(text);
    if (ZyXml::GetAttribute(element, "iValue", text))
        m_iValue = ZyXml::ParseAtoi(text);
}

// Picks the test by m_iEPara and returns 1 or 0. With no UML object the answer is 0 for all codes,
// FgcCaseAlways included. The tests that do not go through `sensed`, such as FgcCaseClassHasBase
// and FgcCaseUsesNamespace, ignore m_iEOP, so they cannot be inverted.
int ZyFgcCaseNode::GetCaseResult() const
{
    ZyRoot* object = GetUMLObj();
    if (!object)
        return 0;
    const int type = object->GetType();
    // At most the pointer that fits the object's kind is expected to be set; the tests below rely
    // on a null here to tell that the object is of another kind.
    ZyClass* cls = As<ZyClass>(object);
    ZyInterface* face = As<ZyInterface>(object);
    // Conditions with a sense: EOP 1 keeps it, any other value inverts it;
    // without the object that they test they stay false either way.
    auto sensed = [this](bool result) { return (m_iEOP == 1 ? result : !result) ? 1 : 0; };
    // A node tested outside a run has no index of its own run.
    ZyFgcTypeNames unindexed;
    ZyFgcTypeNames& typeNames = GetTypeNames() ? *GetTypeNames() : unindexed;

    switch (m_iEPara)
    {
    // Else is as true as Always here: whether an earlier condition already matched is not
    // considered in this function.
    case FgcCaseAlways:
    case FgcCaseElse:
    case FgcCaseNote:
        return 1;
    case FgcCaseClassHasBase:
        return cls && cls->HasBase() ? 1 : 0;
    case FgcCaseClassHasBaseClass:
        return cls && cls->HasBaseClass() ? 1 : 0;
    case FgcCaseClassHasBaseInterface:
        return cls && cls->HasBaseInterface() ? 1 : 0;
    case FgcCaseInterfaceHasBase:
        return face && face->HasBase() ? 1 : 0;
    case FgcCaseMethodFlags:
        // m_iValue is the flag to test. With EOP 1 a method that has it gives 1, and with any
        // other EOP the same method gives 0.
        return m_pMethod ? sensed(m_pMethod->TestAttr(m_iValue) != 0) : 0;
    case FgcCaseAttributeFlags:
        return m_pAttribute ? sensed(m_pAttribute->TestAttr(m_iValue) != 0) : 0;
    case FgcCaseClassFlags:
        return cls ? sensed(cls->TestAttr(m_iValue) != 0) : 0;
    case FgcCaseAttributeHasInitialValue:
        return m_pAttribute ? sensed(!m_pAttribute->GetInitialValue().empty()) : 0;
    case FgcCaseParaHasDefaultValue:
        return m_pPara ? sensed(m_pPara->GetHasValue()) : 0;
    case FgcCaseUsesNamespace:
    {
        ZyStaticObject* classifier = cls ? static_cast<ZyStaticObject*>(cls) : face;
        ZyPackage* package = classifier ? classifier->GetParentPkg() : nullptr;
        return package && package->GetUseNamespace() ? 1 : 0;
    }
    case FgcCaseStereoTypeIs:
    {
        // A model is treated as having no stereotype, so it gives 0 in either sense rather than
        // passing an inverted test.
        const ZyObjectRoot* element = type == TypeModel ? nullptr : dynamic_cast<const ZyObjectRoot*>(object);
        return element ? sensed(element->GetStereoType() == m_strValue) : 0;
    }
    case FgcCaseStereoTypeIsOneOf:
    {
        const ZyObjectRoot* element = type == TypeModel ? nullptr : dynamic_cast<const ZyObjectRoot*>(object);
        // The emptiness test keeps an element without a stereotype from matching an empty word in
        // the list, for example the one in "a,,b".
        return element ? sensed(!element->GetStereoType().empty() && IsOneOf(element->GetStereoType(), m_strValue, true))
                       : 0;
    }
    case FgcCaseAttributeNameIsOneOf:
    {
        if (!m_pAttribute)
            return 0;
        const ZyFgcIdentifierRules* rules = GetIdentifierRules();
        // The list is compared with the name as the rules write it for a field, not with the raw
        // code name, unless the node has no rules.
        const std::string name =
            rules ? rules->Identifier(m_pAttribute->GetCodeName(), ZyFgcIdentifierRules::Place::Field)
                  : m_pAttribute->GetCodeName();
        return sensed(IsOneOf(name, m_strValue, true));
    }
    case FgcCaseEnumeratorRenamed:
    {
        if (!m_pAttribute)
            return 0;
        const ZyFgcIdentifierRules* rules = GetIdentifierRules();
        const std::string& name = m_pAttribute->GetCodeName();
        // Renamed means that the name comes out differently at the enumerator's place than at a
        // field's. Without rules nothing is renamed, so the plain test gives 0 and the inverted
        // one gives 1.
        return sensed(rules && rules->Identifier(name, rules->EnumeratorPlace()) !=
                                   rules->Identifier(name, ZyFgcIdentifierRules::Place::Field));
    }
    case FgcCaseEnumeratorTakenBefore:
        return m_pAttribute && cls ? sensed(ZyFgcEnumerators::TakenBefore(*cls, *m_pAttribute, GetIdentifierRules()))
                                   : 0;
    case FgcCaseClassHasTemplateParas:
        return cls && !cls->m_vecTParas.empty() ? 1 : 0;
    case FgcCaseTypeParameter:
        // A parameter on the node takes precedence: the question is then about that parameter
        // alone, otherwise about whether the class has any type parameters.
        if (m_pPara)
            return sensed(ZyFgcTypeParameters::StandsForType(*m_pPara));
        return cls ? sensed(!ZyFgcTypeParameters::Of(*cls).empty()) : 0;
    case FgcCaseParaHasType:
        return m_pPara ? sensed(!m_pPara->GetType().empty()) : 0;
    case FgcCaseMethodHasParas:
        return m_pMethod ? sensed(!m_pMethod->m_vecParas.empty()) : 0;
    case FgcCaseMethodReturnsValue:
    {
        if (!m_pMethod)
            return 0;
        const std::string type = Trimmed(m_pMethod->GetReturnType());
        // Only an exact "void" after trimming counts as no value: " void " returns nothing, while
        // "void*" does return a value. An empty type also counts as none.
        return sensed(!type.empty() && type != "void");
    }
    case FgcCaseMethodHasBody:
        return m_pMethod ? sensed(!IsBlank(m_pMethod->GetContent())) : 0;
    case FgcCaseClassHasMethod:
    {
        // The class searched is the superior object, not the node's own one, so a method of one
        // classifier can be looked up in the class that encloses it in the tree.
        const ZyClass* owner = As<ZyClass>(GetSuperiorUMLObj());
        if (!m_pMethod || !owner)
            return 0;
        std::set<const ZyClass*> visited;
        return sensed(HasImplementation(owner, *m_pMethod, true, visited));
    }
    case FgcCaseClassHasMethodWithFlags:
    {
        if (!cls)
            return 0;
        const auto& methods = cls->m_vecMethods;
        // One method with the flag is enough; inverted, the condition holds only when no method
        // has it, which includes a class without methods.
        return sensed(std::any_of(methods.begin(), methods.end(),
                                  [this](const ZyMethod* method) { return method->TestAttr(m_iValue) != 0; }));
    }
    case FgcCaseBaseClassDeclaresVirtual:
    {
        if (!m_pMethod || !cls)
            return 0;
        std::set<const ZyClass*> visited;
        return sensed(BaseDeclaresVirtual(cls, *m_pMethod, visited));
    }
    case FgcCaseMethodReturnsReference:
        return m_pMethod ? sensed(ZyFgcNamedTypes::ReturnsLvalueReference(*m_pMethod)) : 0;
    case FgcCaseReturnTypeIsOneOf:
    {
        if (!m_pMethod)
            return 0;
        const std::string type = Trimmed(m_pMethod->GetReturnType());
        // Here m_iValue chooses the comparison: 1 makes letter case count, so "Bool" does not
        // match "bool", and any other value ignores it.
        return sensed(!type.empty() && IsOneOf(type, m_strValue, m_iValue == 1));
    }
    case FgcCaseResultNamesAbstract:
    {
        const ZyClassifier* classifier = cls ? static_cast<ZyClassifier*>(cls) : face;
        if (!classifier)
            return 0;
        // With a method the question is about its own result; without one it is about the whole
        // classifier, and m_iValue equal to 1 is handed on as the switch.
        if (m_pMethod)
            return sensed(ZyFgcNamedTypes::ResultNamesAbstract(*classifier, *m_pMethod, typeNames));
        return sensed(ZyFgcNamedTypes::StubCannotReturn(*classifier, m_iValue == 1, typeNames));
    }
    case FgcCaseNeedsDefinition:
    {
        // Two classifiers take part: the superior object is the owner whose code does the naming,
        // and the node's object is the one named. If either is neither class nor interface the
        // answer is 0 in both senses.
        ZyRoot* superior = GetSuperiorUMLObj();
        ZyClass* ownerClass = As<ZyClass>(superior);
        const ZyClassifier* owner = ownerClass ? static_cast<ZyClassifier*>(ownerClass) : As<ZyInterface>(superior);
        ZyClassifier* named = cls ? static_cast<ZyClassifier*>(cls) : face;
        if (!owner || !named)
            return 0;
        return sensed(ZyFgcNamedTypes::NeedsDefinition(*owner, *named, typeNames));
    }
    case FgcCaseClassNamesClassifiers:
    {
        const ZyClassifier* classifier = cls ? static_cast<ZyClassifier*>(cls) : face;
        // An operand outside 1 to 4 is turned down before `sensed`, so inverting the condition
        // does not make it true.
        if (!classifier || m_iValue < 1 || m_iValue > 4)
            return 0;
        const std::vector<ZyClassifier*> named = ZyFgcNamedTypes::NamedBy(*classifier, typeNames);
        // Asks whether at least one named classifier fits: 1 wants one whose definition is needed,
        // 2 one whose definition is not, 3 one in another package, and 4 one in another package
        // that uses namespaces. With nothing named, the plain test gives 0 and the inverted one 1.
        return sensed(std::any_of(named.begin(), named.end(), [&](ZyClassifier* one) {
            if (m_iValue >= 3)
                return InOtherPackage(*one, *classifier, m_iValue == 4);
            return ZyFgcNamedTypes::NeedsDefinition(*classifier, *one, typeNames) == (m_iValue == 1);
        }));
    }
    case FgcCaseInOtherPackage:
    {
        ZyRoot* superior = GetSuperiorUMLObj();
        ZyClass* ownerClass = As<ZyClass>(superior);
        const ZyClassifier* owner = ownerClass ? static_cast<ZyClassifier*>(ownerClass) : As<ZyInterface>(superior);
        const ZyClassifier* named = cls ? static_cast<ZyClassifier*>(cls) : face;
        // An operand of 1 counts only packages that use namespaces, as 4 does for
        // FgcCaseClassNamesClassifiers; any other value counts every differing package.
        return owner && named ? sensed(InOtherPackage(*named, *owner, m_iValue == 1)) : 0;
    }
    case FgcCaseClassHasMembers:
        // An operand of 1 asks for methods, and any other value asks for attributes.
        return cls ? sensed(m_iValue == 1 ? !cls->m_vecMethods.empty() : !cls->m_vecAttributes.empty()) : 0;
    case FgcCaseActionTrigger:
        return m_pAction ? sensed(m_pAction->m_iTriggerEvent == m_iValue) : 0;
    case FgcCaseIsStartState:
        return sensed(type == TypeStart);
    case FgcCasePackageHasStates:
    {
        const ZyPackage* package = As<ZyPackage>(object);
        return package ? sensed(!ZyFgcStateMachine::States(*package).empty()) : 0;
    }
    case FgcCaseNeedsStandardHeader:
    {
        const ZyClassifier* classifier = cls ? static_cast<ZyClassifier*>(cls) : face;
        return classifier ? sensed(typeNames.NeedsStandardHeader(*classifier, m_strValue)) : 0;
    }
    default:
        // An unknown code, for instance one read from a file, gives 0 whatever its sense.
        return 0;
    }
}
