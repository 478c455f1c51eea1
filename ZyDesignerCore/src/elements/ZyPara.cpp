/*
 * Describes a parameter by name, type and optional default value, and converts it to and from a
 * "Parameter" element. CreatePara starts each one as "int" without a default, and the template and
 * macro kinds then drop the type. ReadParameter does the work for both Read and ReadAsTPara, which
 * differ only in the type a parameter gets when the file names none. The counter for temporary
 * names is static and shared.
 */
#include "ZyPara.h"

#include "ZyElementIO.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

std::uint32_t ZyPara::m_ulTempNumber = 1;

ZyPara::ZyPara(int kind)
{
    CreatePara(GetTempName(kind));
    // Kinds 1 and 2 are the template and macro kinds of GetTempName; their type starts empty
    // instead of the "int" that CreatePara has just set.
    if (kind == 1 || kind == 2)
        m_strType.clear();
}

ZyPara::ZyPara(const std::string& name)
{
    CreatePara(name);
}

ZyPara::ZyPara(const ZyPara& other)
    : m_strType(other.m_strType), m_strName(other.m_strName), m_strDefaultValue(other.m_strDefaultValue),
      m_bHasValue(other.m_bHasValue)
{
}

ZyPara& ZyPara::operator=(const ZyPara& other)
{
    if (this == &other)
        return *this;
    m_strType = other.m_strType;
    m_strName = other.m_strName;
    m_strDefaultValue = other.m_strDefaultValue;
    m_bHasValue = other.m_bHasValue;
    return *this;
}

int ZyPara::CreatePara(const std::string& name)
{
    // Stored unchanged, the empty text included: a macro may take a
    // nameless parameter.
    m_strName = name;
    m_strType = "int";
    SetHasValue(false);
    return 1;
}

ZyPara* ZyPara::Copy()
{
    // This constructor draws a temporary name, so each copy uses up one number of the counter
    // before the assignment replaces the name.
    auto* copy = new ZyPara(0);
    *copy = *this;
    return copy;
}

// Stricter than CreatePara: an empty name returns 0 and leaves the old one in place.
int ZyPara::SetName(const std::string& name)
{
    if (name.empty())
        return 0;
    m_strName = name;
    return 1;
}

int ZyPara::SetCodeName(const std::string& codeName)
{
    m_strCodeName = codeName;
    return 1;
}

int ZyPara::SetType(const std::string& type)
{
    m_strType = type;
    return 1;
}

int ZyPara::SetDefaultValue(const std::string& value)
{
    m_strDefaultValue = value;
    // The flag follows the text, so setting an empty value takes the default away.
    m_bHasValue = !value.empty();
    return 1;
}

int ZyPara::SetHasValue(bool hasValue)
{
    m_bHasValue = hasValue;
    return 1;
}

std::string ZyPara::GetTempName(int kind)
{
    const char* prefix = "Parameter_";
    if (kind == 1)
        prefix = "TemplatePara_";
    else if (kind == 2)
        prefix = "MacroPara_";
    // With the counter at 5, kind 2 gives "MacroPara_5" and leaves the counter at 6.
    std::string name = prefix + std::to_string(static_cast<std::int32_t>(m_ulTempNumber));
    ++m_ulTempNumber;
    return name;
}

unsigned long ZyPara::SetTempNumber(unsigned long number)
{
    const unsigned long previous = m_ulTempNumber;
    m_ulTempNumber = static_cast<std::uint32_t>(number);
    return previous;
}

DOMElement* ZyPara::Save(DOMDocument* doc)
{
    return ZyValueIO::BuildGuarded(doc, "Parameter", [&](DOMElement* element) {
        // "Name" and "Type" are always written: the reader requires "Name"
        // (a nameless macro parameter would vanish), and a missing "Type"
        // reads back as "int", which would change a macro's parameters.
        ZyXml::SetAttribute(element, "Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, "CodeName", m_strCodeName);
        ZyXml::SetAttribute(element, "Type", m_strType);
        // The text decides and not m_bHasValue, so a flag set without any value is written as
        // "false".
        if (m_strDefaultValue.empty())
            ZyXml::SetAttribute(element, "HasValue", "false");
        else
        {
            ZyXml::SetAttribute(element, "HasValue", "true");
            ZyXml::SetAttribute(element, "Value", m_strDefaultValue);
        }
    });
}

DOMElement* ZyPara::ExportXMI(DOMDocument*, int)
{
    return nullptr;
}

ZyPara* ZyPara::ReadParameter(const DOMNode* node, bool templateParameter)
{
    if (!node)
        return nullptr;
    // Kept outside the try block so that a failure halfway can still delete the parameter made so
    // far.
    ZyPara* para = nullptr;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, "Parameter");
        std::string text;
        if (!ZyXml::GetAttribute(element, "Name", text))
            throw 0;
        para = new ZyPara(text);
        // Has to come before "Type" is read, so that a type in the file still wins. Without one, a
        // template parameter stays untyped and an ordinary one stays "int".
        if (templateParameter)
            para->m_strType.clear();
        if (ZyXml::GetAttribute(element, "CodeName", text))
            para->SetCodeName(text);
        if (ZyXml::GetAttribute(element, "Type", text))
            para->SetType(text);
        if (ZyXml::GetAttribute(element, "HasValue", text) && text == "true")
        {
            // Set first because SetDefaultValue decides the flag anew: an empty "Value" turns it
            // off again, while a missing "Value" leaves it on.
            para->SetHasValue(true);
            if (ZyXml::GetAttribute(element, "Value", text))
                para->SetDefaultValue(text);
        }
        else
            para->SetHasValue(false);
        return para;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    delete para;
    return nullptr;
}

ZyPara* ZyPara::Read(const DOMNode* node)
{
    return ReadParameter(node, false);
}

ZyPara* ZyPara::ReadAsTPara(const DOMNode* node)
{
    return ReadParameter(node, true);
}
