/*
 * Manages a class's attributes and template parameters beside the methods kept by ZyClassifier,
 * holding all three lists as owned raw pointers. Add takes ownership when it returns 1, Cut hands
 * it back, and Del cuts and deletes; a changed list raises the modify flag. Save writes the lists
 * as child elements, and Read passes the members it reads through the same Add methods. Inherited
 * attributes are gathered by walking the relations to parent classes.
 */
#include "ZyClass.h"

#include <algorithm>

#include "ZyAttribute.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRelation.h"
#include "ZyTextMetric.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyClass>;
template class ZyNodeKind<ZyClass, ZyClassifier>;

namespace {

// Takes the entry at a position counted from 1 out of a member list.
template <class Member>
Member* CutAt(std::vector<Member*>& list, int position)
{
    // The lower bound is tested first, so a negative position can't turn into a huge unsigned one.
    // With three members, position 3 takes index 2, while 0 and 4 give null.
    if (position < 1 || static_cast<std::size_t>(position) > list.size())
        return nullptr;
    Member* member = list[position - 1];
    // Erasing the pointer does not delete the member; the caller owns it now.
    list.erase(list.begin() + (position - 1));
    return member;
}

template <class Member>
Member* MemberNamed(const std::vector<Member*>& list, const std::string& name)
{
    for (Member* member : list)
        if (member->GetName() == name)
            return member;
    return nullptr;
}

template <class Member>
Member* FindSameOrNamesake(const std::vector<Member*>& list, Member* wanted)
{
    if (!wanted)
        return nullptr;
    for (Member* member : list)
        if (member == wanted || member->GetName() == wanted->GetName())
            return member;
    return nullptr;
}

} // namespace

// Attributes and template parameters are not copied, because both objects would then delete the
// same pointers. Duplicate fills these lists with members of the copy's own.
ZyClass::ZyClass(const ZyClass& other)
    : ZyNodeKind(other), m_iVisual(other.m_iVisual)
{
}

// The target keeps its own attributes and template parameters; only the flag word and the base
// part are taken over.
ZyClass& ZyClass::operator=(const ZyClass& other)
{
    if (this != &other)
    {
        ZyNodeKind::operator=(other);
        m_iVisual = other.m_iVisual;
    }
    return *this;
}

ZyClass::~ZyClass()
{
    for (ZyAttribute* attribute : m_vecAttributes)
        delete attribute;
    m_vecAttributes.clear();
    // The base destructor calls this again, but then finds the list already emptied.
    DeleteMethods();
    for (ZyPara* para : m_vecTParas)
        delete para;
    m_vecTParas.clear();
}

ZyObjectRoot* ZyClass::Duplicate()
{
    auto* copy = static_cast<ZyClass*>(Copy());
    DuplicateMethodsInto(*copy);
    // Fills the list directly, without the namesake search and the modify flag of AddAttribute.
    for (const ZyAttribute* attribute : m_vecAttributes)
        copy->m_vecAttributes.push_back(attribute->Duplicate());
    for (const ZyPara* para : m_vecTParas)
        copy->m_vecTParas.push_back(para->Duplicate());
    return copy;
}

void ZyClass::Init()
{
    ZyClassifier::Init();
    // 3 sets both low bits, so TestAttr(3) gives 1 but TestAttr(1) and TestAttr(2) give 0.
    m_iVisual = 3;
}

int ZyClass::SetAttr(int flags)
{
    m_iVisual = flags;
    // The class page changes visibility and modifiers through this; the
    // change must be offered for saving.
    SetModifyFlag(true);
    return 1;
}

int ZyClass::TestAttr(int mask) const
{
    return ZyAttribute::TestFlagWord(m_iVisual, mask);
}

ZyAttribute* ZyClass::SearchAttribute(const std::string& name) const
{
    return MemberNamed(m_vecAttributes, name);
}

ZyAttribute* ZyClass::SearchAttribute(ZyAttribute* attribute) const
{
    return FindSameOrNamesake(m_vecAttributes, attribute);
}

// On 0 (null, already listed, or a namesake present) the caller still owns the attribute and must
// dispose of it.
int ZyClass::AddAttribute(ZyAttribute* attribute)
{
    if (!attribute || SearchAttribute(attribute))
        return 0;
    m_vecAttributes.push_back(attribute);
    SetModifyFlag(true);
    return 1;
}

ZyAttribute* ZyClass::CutAttribute(int position)
{
    ZyAttribute* attribute = CutAt(m_vecAttributes, position);
    if (attribute)
        SetModifyFlag(true);
    return attribute;
}

int ZyClass::DelAttribute(int position)
{
    ZyAttribute* attribute = CutAttribute(position);
    if (!attribute)
        return 0;
    delete attribute;
    return 1;
}

int ZyClass::GetMaxLengthOfAttribute() const
{
    std::size_t widest = 0;
    for (const ZyAttribute* attribute : m_vecAttributes)
        widest = std::max(widest, ZyTextColumns(attribute->GetName()) + ZyTextColumns(attribute->GetType()));
    // A widest pair of a 5-column name and a 3-column type gives 14; a class without attributes
    // gives 6.
    return static_cast<int>(widest) + 6;
}

ZyPara* ZyClass::SearchTPara(const std::string& name) const
{
    return MemberNamed(m_vecTParas, name);
}

ZyPara* ZyClass::SearchTPara(ZyPara* para) const
{
    return FindSameOrNamesake(m_vecTParas, para);
}

int ZyClass::AddTPara(ZyPara* para)
{
    if (!para || SearchTPara(para))
        return 0;
    m_vecTParas.push_back(para);
    SetModifyFlag(true);
    return 1;
}

ZyPara* ZyClass::CutTPara(int position)
{
    ZyPara* para = CutAt(m_vecTParas, position);
    if (para)
        SetModifyFlag(true);
    return para;
}

int ZyClass::DelTPara(int position)
{
    ZyPara* para = CutTPara(position);
    if (!para)
        return 0;
    delete para;
    return 1;
}

// The list receives renamed copies, which the caller must delete. Marking this class as visited
// first keeps a circle of relations from coming back to it.
void ZyClass::GetAllAttributeOfObject(std::vector<ZyAttribute*>& attributes) const
{
    std::set<const ZyClass*> visited{this};
    CollectAttributes(attributes, visited);
}

void ZyClass::CollectAttributes(std::vector<ZyAttribute*>& attributes, std::set<const ZyClass*>& visited) const
{
    for (ZyAttribute* attribute : m_vecAttributes)
    {
        if (attribute->GetAttr() & FlagStatic)
            continue;
        // A copy is renamed so that the stored attribute keeps its plain name: "size" of class Box
        // is listed as "Box::size".
        ZyAttribute* copy = attribute->Copy();
        copy->SetName(GetName() + "::" + attribute->GetName());
        attributes.push_back(copy);
    }
    for (const ZyRelation* relation : GetSourceRelationList())
    {
        if (relation->GetType() != TypeGeneralizationRelation && relation->GetType() != TypeRealizeRelation)
            continue;
        const auto* parent = dynamic_cast<const ZyClass*>(relation->GetDest());
        // insert reports false for a parent already seen, so one reached by two routes gives its
        // attributes once.
        if (parent && visited.insert(parent).second)
            parent->CollectAttributes(attributes, visited);
    }
}

int ZyClass::CanGeneralizationFromTheOtherClass(ZyClass* other) const
{
    // Deriving from other would close a circle if other already inherits from this class, directly
    // or not. If B derives from A, asking A about B gives 0; asking a class about itself also
    // gives 0, and null gives 1.
    return IsReachedFrom(other, true) ? 0 : 1;
}

void ZyClass::Save(DOMElement* element)
{
    ZyClassifier::Save(element);
    DOMDocument* doc = element->getOwnerDocument();
    ZyXml::SetIntAttribute(element, u"Visual", m_iVisual);
    // A member whose Save gives null is skipped, and the rest are still written.
    for (ZyAttribute* attribute : m_vecAttributes)
        if (DOMElement* child = attribute->Save(doc))
            element->appendChild(child);
    for (ZyMethod* method : m_vecMethods)
        if (DOMElement* child = method->Save(doc))
            element->appendChild(child);
    for (ZyPara* para : m_vecTParas)
        if (DOMElement* child = para->Save(doc))
            element->appendChild(child);
}

void ZyClass::Read(ZyObjectRoot* object, const DOMElement* element)
{
    auto* cls = dynamic_cast<ZyClass*>(object);
    if (!cls)
        throw 0;
    ZyClassifier::Read(cls, element);
    std::string text;
    if (ZyXml::GetAttribute(element, u"Visual", text))
        cls->SetAttr(ZyXml::ParseAtoi(text));
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        if (ZyXml::NameIs(child, u"Attribute"))
        {
            // A refused attribute, such as a second one of the same name, was not stored, so it is
            // deleted here and the error noted while loading goes on.
            if (ZyAttribute* attribute = ZyAttribute::Read(child); attribute && !cls->AddAttribute(attribute))
            {
                delete attribute;
                SetZyLastError(ZyErrorChildRefused);
            }
        }
        else if (ZyXml::NameIs(child, u"Method"))
        {
            if (ZyMethod* method = ZyMethod::Read(child); method && !cls->AddMethod(method))
            {
                delete method;
                SetZyLastError(ZyErrorChildRefused);
            }
        }
        else if (ZyXml::NameIs(child, u"Parameter"))
        {
            if (ZyPara* para = ZyPara::ReadAsTPara(child); para && !cls->AddTPara(para))
            {
                delete para;
                SetZyLastError(ZyErrorChildRefused);
            }
        }
        else if (!ZyXml::NameIs(child, u"Guid"))
            // Written by a newer version; the class has no place to keep it.
            ZyLoadReport::SkipUnknownChild(ZyLoadReportPatterns::kSkippedInClass, ZyXml::NodeName(child),
                                           cls->GetName());
    }
}
