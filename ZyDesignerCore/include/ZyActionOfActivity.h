#pragma once

#include <string>

#include <xercesc/dom/DOM.hpp>

// What an activity does: its action type, content, time-out and duration.
class ZyActionOfActivity final
{
public:
    ZyActionOfActivity() = default;
    ZyActionOfActivity(const ZyActionOfActivity& other) = default;
    ZyActionOfActivity& operator=(const ZyActionOfActivity& other) = default;

    bool operator==(const ZyActionOfActivity& other) const = default;

    // A new "Action" element, not attached; null when writing failed.
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode) const;

    // Resets the action, then fills it from an "Action" element; any other
    // node leaves it reset. Never throws.
    static void Read(const xercesc::DOMNode* node, ZyActionOfActivity& action);
    static void ImportXMI(const xercesc::DOMNode*, ZyActionOfActivity&, int) {}

    std::string m_strActionType;
    std::string m_strComment;
    int m_iTimeOut = 0;
    int m_iDuration = 0;
};
