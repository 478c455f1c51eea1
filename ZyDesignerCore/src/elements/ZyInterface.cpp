/*
 * Carries an interface's flag word and methods to and from its XML element. Save writes the
 * classifier part, the flags and one child for each method that yields an element; Read takes the
 * parts in the same order and gives a method away only once AddMethod accepts it. Duplicating has
 * two stages: Copy makes the object, then the methods are duplicated into it.
 */
#include "ZyInterface.h"

#include "ZyAttribute.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyMethod.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyInterface>;
template class ZyNodeKind<ZyInterface, ZyClassifier>;

ZyInterface& ZyInterface::operator=(const ZyInterface& other)
{
    if (this != &other)
    {
        ZyNodeKind::operator=(other);
        m_iVisual = other.m_iVisual;
    }
    return *this;
}

void ZyInterface::MarkAsInterface()
{
    // The owner is only recorded while an element is made; it is not told.
    ZyPackage* package = GetParentPkg();
    SetParentPkgDirect(nullptr);
    SetStereoType("interface");
    SetParentPkgDirect(package);
}

ZyObjectRoot* ZyInterface::Duplicate()
{
    auto* copy = static_cast<ZyInterface*>(Copy());
    DuplicateMethodsInto(*copy);
    return copy;
}

void ZyInterface::Init()
{
    ZyClassifier::Init();
    m_iVisual = 3;
}

int ZyInterface::SetAttr(int flags)
{
    m_iVisual = flags;
    SetModifyFlag(true);
    return 1;
}

int ZyInterface::TestAttr(int mask) const
{
    return ZyAttribute::TestFlagWord(m_iVisual, mask);
}

// Inverts the reachability test: 0 when IsReachedFrom finds this interface reached from the other
// one, 1 when it does not.
int ZyInterface::CanGeneralizationOrRealizeFromTheOtherInterface(ZyInterface* other) const
{
    return IsReachedFrom(other, false) ? 0 : 1;
}

void ZyInterface::Save(DOMElement* element)
{
    ZyClassifier::Save(element);
    ZyXml::SetIntAttribute(element, u"Visual", m_iVisual);
    DOMDocument* doc = element->getOwnerDocument();
    for (ZyMethod* method : m_vecMethods)
        if (DOMElement* child = method->Save(doc))
            element->appendChild(child);
}

void ZyInterface::Read(ZyObjectRoot* object, const DOMElement* element)
{
    // An object of another kind, or null, ends in a thrown int, so a handler for standard
    // exceptions alone would miss it.
    auto* face = dynamic_cast<ZyInterface*>(object);
    if (!face)
        throw 0;
    ZyClassifier::Read(face, element);
    std::string text;
    if (ZyXml::GetAttribute(element, u"Visual", text))
        face->SetAttr(ZyXml::ParseAtoi(text));
    // An interface is made with the stereotype "interface"; one whose
    // stereotype the user removed must not get it back from the file.
    if (ZyXml::GetAttribute(element, u"HasStereoType", text) && text == "false")
        face->SetStereoType("");
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE || ZyXml::NameIs(child, u"Guid"))
            continue;
        if (!ZyXml::NameIs(child, u"Method"))
        {
            // Written by a newer version; the interface has no place to keep it.
            ZyLoadReport::SkipUnknownChild(ZyLoadReportPatterns::kSkippedInInterface, ZyXml::NodeName(child),
                                           face->GetName());
            continue;
        }
        // A refused method still belongs to this function, so it is deleted and the refusal
        // recorded; reading then goes on with the next child. A null from ZyMethod::Read skips the
        // whole branch.
        if (ZyMethod* method = ZyMethod::Read(child); method && !face->AddMethod(method))
        {
            delete method;
            SetZyLastError(ZyErrorChildRefused);
        }
    }
}
