#pragma once

#include <string>

#include <xercesc/dom/DOM.hpp>

// When a state's action runs. Other values are kept as they are and shown
// as undefined, in the interface language.
enum StateActionTrigger : int
{
    TriggerUndefined = 0,
    TriggerEntry = 1,
    TriggerDo = 2,
    TriggerExit = 3,
};

// One action of a state: its trigger, the text shown and its code name.
class ZyActionOfState final
{
public:
    ZyActionOfState() = default;
    ZyActionOfState(const ZyActionOfState& other) = default;
    ZyActionOfState& operator=(const ZyActionOfState& other) = default;

    bool operator==(const ZyActionOfState& other) const = default;

    // The word shown for a trigger: "entry", "do", "exit", or for any other
    // value the interface language's word for undefined. Valid until that
    // word is set again.
    static const char* GetTriggerWord(int trigger);
    // The interface hands over its word for an undefined trigger when its
    // language changes; empty restores "undefined". Files keep the number.
    static void SetUndefinedTriggerWord(const std::string& word);

    // A new "Action" element, not attached; null when writing failed.
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode) const;

    // Resets the action, then fills it from an "Action" element; any other
    // node leaves it reset. Never throws.
    static void Read(const xercesc::DOMNode* node, ZyActionOfState& action);
    static void ImportXMI(const xercesc::DOMNode*, ZyActionOfState&, int) {}

    int m_iTriggerEvent = TriggerUndefined;
    std::string m_strName;
    std::string m_strCodeName;
};
