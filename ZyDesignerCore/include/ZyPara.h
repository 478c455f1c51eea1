#pragma once

#include <cstdint>
#include <string>

#include <xercesc/dom/DOM.hpp>

// One parameter: of an operation, of a class template, or of a macro.
// A value class: changing it marks nothing modified; its owner does that.
class ZyPara
{
public:
    // Kinds: 0 parameter (also any value other than 1 and 2), 1 template
    // parameter, 2 macro parameter. The last two start with an empty type.
    explicit ZyPara(int kind = 0);
    explicit ZyPara(const std::string& name);
    ZyPara(const ZyPara& other);
    ZyPara& operator=(const ZyPara& other);
    virtual ~ZyPara() = default;

    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc);
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument* doc, int mode);
    // Uses up one temporary number; the copy has no code name.
    virtual ZyPara* Copy();
    // The same parameter, name included; draws no temporary number.
    ZyPara* Duplicate() const { return new ZyPara(*this); }
    virtual void Init() {}

    const std::string& GetName() const { return m_strName; }
    // Refuses an empty name (returns 0).
    int SetName(const std::string& name);
    // The name, whatever the code name holds.
    const std::string& GetCodeName() const { return m_strName; }
    int SetCodeName(const std::string& codeName);
    const std::string& GetType() const { return m_strType; }
    int SetType(const std::string& type);
    const std::string& GetDefaultValue() const { return m_strDefaultValue; }
    // Also sets the has-value flag: true exactly when the text is not empty.
    int SetDefaultValue(const std::string& value);
    bool GetHasValue() const { return m_bHasValue; }
    int SetHasValue(bool hasValue);

    static std::string GetTempName(int kind);
    static unsigned long GetTempNumber() { return m_ulTempNumber; }
    static unsigned long SetTempNumber(unsigned long number);

    // A parameter of an operation: without "Type" it is an "int".
    static ZyPara* Read(const xercesc::DOMNode* node);
    // A template parameter: without "Type" its type is empty.
    static ZyPara* ReadAsTPara(const xercesc::DOMNode* node);
    static ZyPara* ImportXMI(const xercesc::DOMNode*, int) { return nullptr; }

    std::string m_strType;
    std::string m_strName;
    std::string m_strCodeName;
    std::string m_strDefaultValue;
    bool m_bHasValue = false;

private:
    int CreatePara(const std::string& name);
    static ZyPara* ReadParameter(const xercesc::DOMNode* node, bool templateParameter);

    static std::uint32_t m_ulTempNumber;
};
