#include "ZyKeptElements.h"

#include <map>

#include <xercesc/dom/DOM.hpp>

#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyXml.h"

using namespace xercesc;

namespace {

const DOMElement* PreviousElement(const DOMNode* node)
{
    for (const DOMNode* at = node->getPreviousSibling(); at; at = at->getPreviousSibling())
        if (at->getNodeType() == DOMNode::ELEMENT_NODE)
            return static_cast<const DOMElement*>(at);
    return nullptr;
}

// What names a member among its siblings: its tag, its identifier or name,
// and how many siblings before it share both (names are not always unique).
std::string Identity(const DOMElement* element)
{
    std::string id;
    if (!ZyXml::GetAttribute(element, "Guid", id))
        ZyXml::GetAttribute(element, "Name", id);
    return ZyXml::NodeName(element) + '\n' + id;
}

std::string KeyOf(const DOMElement* element)
{
    const std::string identity = Identity(element);
    int before = 0;
    for (const DOMElement* at = PreviousElement(element); at; at = PreviousElement(at))
        if (Identity(at) == identity)
            ++before;
    return identity + '\n' + std::to_string(before);
}

} // namespace

bool ZyKeptElements::IsHeaderTag(const std::string& tag)
{
    return tag == "GenerateBy" || tag == "Warning" || tag == "VersionInfo" || tag == "Guid";
}

void ZyKeptElements::Keep(const DOMElement* element, ZyLoadReport* report)
{
    if (!element)
        return;
    Kept kept;
    kept.tag = ZyXml::NodeName(element);
    if (!ZyXml::Serialize(element, kept.xml))
        return;
    const DOMElement* previous = PreviousElement(element);
    if (previous && previous == m_pLastRead && !m_vecKept.empty())
        kept.after = m_vecKept.back().after;
    else if (previous && !IsHeaderTag(ZyXml::NodeName(previous)))
        kept.after = KeyOf(previous);
    m_pLastRead = element;
    if (report && report == ZyLoadReport::Active())
        ZyLoadReport::Note(ZyLoadReport::Kind::KeptElement, ZyLoadReportPatterns::kKeptUnread, {kept.tag});
    else if (report)
        report->Add(ZyLoadReport::Kind::KeptElement, ZyLoadReportPatterns::kKeptUnread, {kept.tag});
    m_vecKept.push_back(std::move(kept));
}

void ZyKeptElements::PutBack(DOMElement* parent) const
{
    if (!parent || m_vecKept.empty())
        return;
    DOMDocument* doc = parent->getOwnerDocument();
    // Where each known member stands, by its key, before anything is put back.
    std::map<std::string, DOMNode*> members;
    DOMNode* firstMember = nullptr;
    std::map<std::string, int> seen;
    for (DOMNode* child = parent->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const auto* element = static_cast<const DOMElement*>(child);
        if (!firstMember && !IsHeaderTag(ZyXml::NodeName(element)))
            firstMember = child;
        const std::string identity = Identity(element);
        members.emplace(identity + '\n' + std::to_string(seen[identity]++), child);
    }
    // The next put back after the same member goes behind the one before it.
    std::map<std::string, DOMNode*> lastPut;
    for (const Kept& kept : m_vecKept)
    {
        ZyXml::DocumentPtr parsed = ZyXml::ParseMemory(kept.xml, kept.tag);
        if (!parsed || !parsed->getDocumentElement())
            continue;
        DOMNode* node = doc->importNode(parsed->getDocumentElement(), true);
        // Behind what was put back after the same member, else behind the
        // member itself; at the end when that member is not written any more.
        DOMNode* before = nullptr;
        if (const auto put = lastPut.find(kept.after); put != lastPut.end())
            before = put->second->getNextSibling();
        else if (kept.after.empty())
            before = firstMember;
        else if (const auto member = members.find(kept.after); member != members.end())
            before = member->second->getNextSibling();
        parent->insertBefore(node, before);
        lastPut[kept.after] = node;
    }
}
