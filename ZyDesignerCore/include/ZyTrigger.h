#pragma once

#include <xercesc/dom/DOM.hpp>

// The trigger of a transition. It carries no data: it is written as an
// empty "Trigger" element and read back by its name alone.
class ZyTrigger
{
public:
    ZyTrigger() = default;
    ZyTrigger(const ZyTrigger&) = default;
    ZyTrigger& operator=(const ZyTrigger&) { return *this; }
    virtual ~ZyTrigger() = default;

    // A new "Trigger" element, not attached; null when writing failed.
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument*, int) const { return nullptr; }

    // Accepts a "Trigger" element; anything else changes nothing. Never throws.
    static void Read(const xercesc::DOMNode* node, ZyTrigger& trigger);
    static void ImportXMI(const xercesc::DOMNode*, ZyTrigger&, int) {}
};
