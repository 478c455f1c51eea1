#pragma once

#include <string>

#include <xercesc/dom/DOM.hpp>

// The guard condition of decisions, messages and transitions.
class ZyCondition final
{
public:
    ZyCondition() = default;
    ZyCondition(const ZyCondition& other) = default;
    ZyCondition& operator=(const ZyCondition& other) = default;

    bool operator==(const ZyCondition& other) const = default;

    // A new "Condition" element, not attached; null when writing failed.
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode) const;

    // Resets the condition, then fills it from a "Condition" element; any
    // other node leaves it reset. Never throws.
    static void Read(const xercesc::DOMNode* node, ZyCondition& condition);
    static void ImportXMI(const xercesc::DOMNode*, ZyCondition&, int) {}

    std::string m_strCondition;
    std::string m_strComment;
};
