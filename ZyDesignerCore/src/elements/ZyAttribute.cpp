/*
 * Keeps one attribute's name, code name, type, flag word and initial value, makes up numbered
 * names, derives Get and Set names from the code name, and moves the values to and from an
 * "Attribute" element. Construction sets type "int" and flag word 1 first, and Read then
 * overwrites only what the element supplies. The setters here raise no modify flag.
 */
#include "ZyAttribute.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

std::uint32_t ZyAttribute::m_ulTempNumber = 1;

ZyAttribute::ZyAttribute(int kind)
{
    CreateAttribute(GetTempName(kind));
    if (kind == 1)
    {
        // Kind 1 carries no type, so the "int" set by CreateAttribute is cleared again; other
        // kinds keep it.
        m_strType.clear();
        m_iVisual = 1;
    }
}

ZyAttribute::ZyAttribute(const std::string& name)
{
    CreateAttribute(name);
}

int ZyAttribute::CreateAttribute(const std::string& name)
{
    SetName(name);
    m_strType = "int";
    m_iVisual = 1;
    return 1;
}

void ZyAttribute::ZyRelease()
{
    delete this;
}

ZyAttribute* ZyAttribute::Copy()
{
    // The name constructor draws no temporary number, so copying leaves the sequence alone; the
    // assignment then brings the remaining fields.
    auto* copy = new ZyAttribute(m_strName);
    *copy = *this;
    return copy;
}

int ZyAttribute::SetName(const std::string& name)
{
    if (name.empty())
        return 0;
    m_strName = name;
    return 1;
}

int ZyAttribute::SetCodeName(const std::string& codeName)
{
    m_strCodeName = codeName;
    return 1;
}

int ZyAttribute::SetType(const std::string& type)
{
    m_strType = type;
    return 1;
}

int ZyAttribute::SetAttr(int flags)
{
    m_iVisual = flags;
    return 1;
}

// The low two bits hold one value and are compared whole, while higher bits are separate flags.
// With word 3, mask 1 gives 0 and mask 3 gives 1; with word 12, mask 4 gives 1. A mask of 0 or
// less gives 0.
int ZyAttribute::TestFlagWord(int word, int mask)
{
    if (mask <= 0)
        return 0;
    if (mask <= 3)
        return (word & 3) == mask ? 1 : 0;
    return (word & mask) == mask ? 1 : 0;
}

int ZyAttribute::AccessorName(const char* prefix, std::string& name, std::string& type) const
{
    name = GetCodeName();
    type = m_strType;
    // A leading "m_" is dropped and the letter case is kept: "m_count" with prefix "Get" becomes
    // "Getcount".
    if (name.rfind("m_", 0) == 0)
        name.erase(0, 2);
    name.insert(0, prefix);
    return 1;
}

int ZyAttribute::GetSetor(std::string& name, std::string& type) const
{
    return AccessorName("Set", name, type);
}

int ZyAttribute::GetAccessor(std::string& name, std::string& type) const
{
    return AccessorName("Get", name, type);
}

std::string ZyAttribute::GetTempName(int kind)
{
    const char* prefix = "Attribute_";
    switch (kind)
    {
    case 1:
        prefix = "Enum_";
        break;
    case 2:
        prefix = "Union_";
        break;
    case 3:
        prefix = "g_var";
        break;
    case 4:
        prefix = "Member_";
        break;
    default:
        break;
    }
    // The counter is shared by the kinds, so "Enum_5" may be followed by "Union_6".
    std::string name = prefix + std::to_string(static_cast<std::int32_t>(m_ulTempNumber));
    ++m_ulTempNumber;
    return name;
}

unsigned long ZyAttribute::SetTempNumber(unsigned long number)
{
    // The old number is returned so that a caller can put it back later.
    const unsigned long previous = m_ulTempNumber;
    m_ulTempNumber = static_cast<std::uint32_t>(number);
    return previous;
}

DOMElement* ZyAttribute::Save(DOMDocument* doc)
{
    return ZyValueIO::BuildGuarded(doc, "Attribute", [&](DOMElement* element) {
        // "Name" and "Type" are always written: the reader requires "Name",
        // and a missing "Type" reads back as "int", which would turn an
        // enumeration item (empty type) into an int member.
        ZyXml::SetAttribute(element, "Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, "CodeName", m_strCodeName);
        ZyXml::SetIntAttribute(element, "Visual", m_iVisual);
        ZyXml::SetAttribute(element, "Type", m_strType);
        if (!m_strInitialValue.empty())
            ZyXml::SetAttribute(element, "InitialValue", m_strInitialValue);
    });
}

DOMElement* ZyAttribute::ExportXMI(DOMDocument*, int)
{
    return nullptr;
}

ZyAttribute* ZyAttribute::Read(const DOMNode* node)
{
    ZyAttribute* attribute = nullptr;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, "Attribute");
        std::string text;
        if (!ZyXml::GetAttribute(element, "Name", text))
            throw 0;
        attribute = new ZyAttribute(text);
        if (ZyXml::GetAttribute(element, "Visual", text))
            attribute->SetAttr(ZyXml::ParseAtoi(text));
        if (ZyXml::GetAttribute(element, "CodeName", text))
            attribute->SetCodeName(text);
        if (ZyXml::GetAttribute(element, "Type", text))
            attribute->SetType(text);
        if (ZyXml::GetAttribute(element, "InitialValue", text))
            attribute->SetInitialValue(text);
        return attribute;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    // Reached when something was thrown: a half-read attribute is freed, and deleting null does
    // nothing when none was made yet.
    delete attribute;
    return nullptr;
}
