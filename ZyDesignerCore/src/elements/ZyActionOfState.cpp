/*
 * Maps a state's action between its fields and an "Action" element, and turns its trigger number
 * into a word. The word for numbers other than entry, do and exit is shared by the whole program
 * and can be replaced.
 */
#include "ZyActionOfState.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

namespace
{
// Being local to the function, the word is built on first use and so is ready even for calls made
// during static initialization.
std::string& UndefinedTriggerWord()
{
    static std::string word = "undefined";
    return word;
}
} // namespace

void ZyActionOfState::SetUndefinedTriggerWord(const std::string& word)
{
    // An empty word brings back the default, so the fallback text is never empty.
    UndefinedTriggerWord() = word.empty() ? std::string("undefined") : word;
}

const char* ZyActionOfState::GetTriggerWord(int trigger)
{
    switch (trigger)
    {
    case TriggerEntry:
        return "entry";
    case TriggerDo:
        return "do";
    case TriggerExit:
        return "exit";
    default:
        // This points into the shared string: setting another word may invalidate it, so copy the
        // text to keep it.
        return UndefinedTriggerWord().c_str();
    }
}

DOMElement* ZyActionOfState::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Action", [&](DOMElement* element) {
        ZyXml::SetIntAttribute(element, u"TriggerEvent", m_iTriggerEvent);
        if (!m_strName.empty())
            ZyXml::SetAttribute(element, u"Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, u"CodeName", m_strCodeName);
    });
}

DOMElement* ZyActionOfState::ExportXMI(DOMDocument*, int) const
{
    return nullptr;
}

void ZyActionOfState::Read(const DOMNode* node, ZyActionOfState& action)
{
    action = ZyActionOfState();
    try
    {
        if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(node, u"Action"))
            return;
        const auto* element = static_cast<const DOMElement*>(node);
        std::string text;
        if (ZyXml::GetAttribute(element, u"TriggerEvent", text))
            action.m_iTriggerEvent = ZyXml::ParseAtoi(text);
        ZyXml::GetAttribute(element, u"Name", action.m_strName);
        ZyXml::GetAttribute(element, u"CodeName", action.m_strCodeName);
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
}
