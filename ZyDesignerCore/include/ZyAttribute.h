#pragma once

#include <cstdint>
#include <string>

#include <xercesc/dom/DOM.hpp>

// One data member of a classifier: an attribute, an enumeration item, a
// union or structure member, or a global variable. Objects keep copies of
// their classifier's attributes whose initial values carry the object's values.
// A value class: changing it marks nothing modified; its owner does that.
class ZyAttribute
{
public:
    // Kinds: 0 attribute (also any value other than 1 to 4), 1 enumeration
    // item, 2 union member, 3 global variable, 4 structure member.
    explicit ZyAttribute(int kind = 0);
    explicit ZyAttribute(const std::string& name);
    ZyAttribute(const ZyAttribute& other) = default;
    ZyAttribute& operator=(const ZyAttribute& other) = default;
    virtual ~ZyAttribute() = default;

    virtual void ZyRelease();
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc);
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode);
    virtual ZyAttribute* Copy();
    // The same attribute, for an editor's working list or clipboard.
    ZyAttribute* Duplicate() const { return new ZyAttribute(*this); }
    virtual void Init() {}

    const std::string& GetName() const { return m_strName; }
    // Refuses an empty name (returns 0).
    int SetName(const std::string& name);
    // The name: generated code uses the attribute's name, whatever the code name holds.
    const std::string& GetCodeName() const { return m_strName; }
    int SetCodeName(const std::string& codeName);
    const std::string& GetType() const { return m_strType; }
    int SetType(const std::string& type);
    int GetAttr() const { return m_iVisual; }
    int SetAttr(int flags);
    int TestAttr(int mask) const { return TestFlagWord(m_iVisual, mask); }
    const std::string& GetInitialValue() const { return m_strInitialValue; }
    void SetInitialValue(const std::string& value) { m_strInitialValue = value; }

    // Names of the attribute's setter and getter ("Set"/"Get" and the name
    // without a leading "m_"), with the attribute's type.
    int GetSetor(std::string& name, std::string& type) const;
    int GetAccessor(std::string& name, std::string& type) const;

    static std::string GetTempName(int kind);
    static unsigned long GetTempNumber() { return m_ulTempNumber; }
    static unsigned long SetTempNumber(unsigned long number);

    static ZyAttribute* Read(const xercesc::DOMNode* node);
    static ZyAttribute* ImportXMI(const xercesc::DOMNode*, int) { return nullptr; }

    // The test rule of every flag word (classes, interfaces, attributes,
    // operations, objects): a mask of 1 to 3 asks for exactly that
    // visibility, a larger mask for all of its bits; 0 and negative masks give 0.
    static int TestFlagWord(int word, int mask);

    std::string m_strName;
    std::string m_strCodeName;
    std::string m_strType;
    int m_iVisual = 1;
    std::string m_strInitialValue;

private:
    int CreateAttribute(const std::string& name);
    int AccessorName(const char* prefix, std::string& name, std::string& type) const;

    static std::uint32_t m_ulTempNumber;
};
