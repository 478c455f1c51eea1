/*
 * Holds a method's name, return type, content, flags and an ordered list of parameters that it
 * owns. Parameters enter through InsertPara and leave through CutPara, which hands them to the
 * caller, or DelPara, which deletes them; positions count from 1. Copying gives the new method
 * parameters of its own, and Read rebuilds a method with the setters and InsertPara. The counter
 * for temporary names and the buffer behind GetParaList are static, so all methods share them.
 */
#include "ZyMethod.h"

#include "ZyAttribute.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyPara.h"
#include "ZyXml.h"

using namespace xercesc;

std::uint32_t ZyMethod::m_ulTempNumber = 1;
std::string ZyMethod::m_strMethodTemp;

ZyMethod::ZyMethod(int kind)
{
    CreateMethod(GetTempName(kind), "void");
    // Kinds 2 and 3 are the ones GetTempName names as macro and type. They carry no return type,
    // so the "void" just set is removed again.
    if (kind == 2 || kind == 3)
        m_strReturnType.clear();
}

ZyMethod::ZyMethod(const std::string& name, const std::string& returnType)
{
    CreateMethod(name, returnType);
}

ZyMethod::ZyMethod(const ZyMethod& other)
{
    CopyFrom(other);
}

ZyMethod& ZyMethod::operator=(const ZyMethod& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

ZyMethod::~ZyMethod()
{
    DeleteParas();
}

int ZyMethod::CreateMethod(const std::string& name, const std::string& returnType)
{
    SetName(name);
    SetReturnType(returnType);
    m_iVisual = 3;
    return 1;
}

void ZyMethod::CopyFrom(const ZyMethod& other)
{
    m_strName = other.m_strName;
    m_iVisual = other.m_iVisual;
    m_strContent = other.m_strContent;
    m_strReturnType = other.m_strReturnType;
    // Passing the object itself would empty the list before it is copied, which is why operator=
    // tests for that first. In the copy constructor the list is still empty and nothing is
    // deleted.
    DeleteParas();
    for (ZyPara* para : other.m_vecParas)
        m_vecParas.push_back(para->Copy());
}

void ZyMethod::DeleteParas()
{
    for (ZyPara* para : m_vecParas)
        delete para;
    m_vecParas.clear();
}

ZyMethod* ZyMethod::Copy()
{
    // The "void" is only a placeholder: the assignment that follows replaces it with this method's
    // return type and copies the parameters one by one.
    auto* copy = new ZyMethod(m_strName, "void");
    *copy = *this;
    return copy;
}

ZyMethod* ZyMethod::Duplicate() const
{
    auto* copy = new ZyMethod(m_strName, m_strReturnType);
    copy->m_iVisual = m_iVisual;
    copy->m_strContent = m_strContent;
    for (const ZyPara* para : m_vecParas)
        copy->m_vecParas.push_back(para->Duplicate());
    return copy;
}

// Equal means the same code name and the same parameter types in the same order, much like an
// overload signature. Parameter names, return type and content play no part, so f(int a) equals
// f(int b) but not f(char a).
bool ZyMethod::operator==(const ZyMethod& other) const
{
    const std::string& otherName = other.m_strCodeName.empty() ? other.m_strName : other.m_strCodeName;
    if (GetCodeName() != otherName)
        return false;
    if (m_vecParas.size() != other.m_vecParas.size())
        return false;
    for (std::size_t i = 0; i < m_vecParas.size(); ++i)
        if (m_vecParas[i]->GetType() != other.m_vecParas[i]->GetType())
            return false;
    return true;
}

// Works only for a method made with new, and the pointer must not be used afterwards.
void ZyMethod::ZyRelease()
{
    delete this;
}

// An empty name is refused with 0 and the old name stays.
int ZyMethod::SetName(const std::string& name)
{
    if (name.empty())
        return 0;
    m_strName = name;
    return 1;
}

const std::string& ZyMethod::GetCodeName() const
{
    if (m_strCodeName.empty())
        m_strCodeName = m_strName;
    return m_strCodeName;
}

int ZyMethod::SetCodeName(const std::string& codeName)
{
    m_strCodeName = codeName;
    return 1;
}

int ZyMethod::SetReturnType(const std::string& returnType)
{
    m_strReturnType = returnType;
    return 1;
}

int ZyMethod::SetContent(const std::string& content)
{
    m_strContent = content;
    return 1;
}

int ZyMethod::SetAttr(int flags)
{
    m_iVisual = flags;
    return 1;
}

int ZyMethod::TestAttr(int mask) const
{
    return ZyAttribute::TestFlagWord(m_iVisual, mask);
}

// Builds a text such as "int a,char b" in the static buffer; without parameters it is empty. The
// next call on any method overwrites the text behind the returned reference, so copy it if it must
// last longer.
const std::string& ZyMethod::GetParaList() const
{
    m_strMethodTemp.clear();
    for (std::size_t i = 0; i < m_vecParas.size(); ++i)
    {
        if (i > 0)
            m_strMethodTemp += ',';
        m_strMethodTemp += m_vecParas[i]->GetType();
        m_strMethodTemp += ' ';
        m_strMethodTemp += m_vecParas[i]->GetName();
    }
    return m_strMethodTemp;
}

// Valid positions run from 1 to the count plus 1, the last one meaning append: with two
// parameters, 3 appends and 4 returns 0. After a 1 the method owns the parameter; after a 0 it
// still belongs to the caller.
int ZyMethod::InsertPara(int position, ZyPara* para)
{
    if (!para || position < 1 || static_cast<std::size_t>(position) > m_vecParas.size() + 1)
        return 0;
    m_vecParas.insert(m_vecParas.begin() + (position - 1), para);
    return 1;
}

ZyPara* ZyMethod::CutPara(int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > m_vecParas.size())
        return nullptr;
    ZyPara* para = m_vecParas[position - 1];
    m_vecParas.erase(m_vecParas.begin() + (position - 1));
    return para;
}

int ZyMethod::DelPara(int position)
{
    ZyPara* para = CutPara(position);
    if (!para)
        return 0;
    delete para;
    return 1;
}

std::string ZyMethod::GetTempName(int kind)
{
    const char* prefix = "Method_";
    switch (kind)
    {
    case 1:
        prefix = "Func_";
        break;
    case 2:
        prefix = "MACRO_";
        break;
    case 3:
        prefix = "Type_";
        break;
    default:
        break;
    }
    // The counter is printed as a signed 32-bit number: 7 with kind 1 gives "Func_7", and
    // 4294967295 would give "Func_-1".
    std::string name = prefix + std::to_string(static_cast<std::int32_t>(m_ulTempNumber));
    ++m_ulTempNumber;
    return name;
}

// Hands back the previous counter so that a caller can restore it later. Where unsigned long is
// wider, only the low 32 bits of the new number are kept.
unsigned long ZyMethod::SetTempNumber(unsigned long number)
{
    const unsigned long previous = m_ulTempNumber;
    m_ulTempNumber = static_cast<std::uint32_t>(number);
    return previous;
}

DOMElement* ZyMethod::Save(DOMDocument* doc)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("Method").unicodeForm());
        // "Name" and "ReturnType" are always written: the reader requires
        // "Name", and a missing "ReturnType" reads back as "void", which
        // would give macros and type definitions a return type.
        ZyXml::SetAttribute(element, u"Name", m_strName);
        if (!m_strCodeName.empty())
            ZyXml::SetAttribute(element, u"CodeName", m_strCodeName);
        ZyXml::SetIntAttribute(element, u"Visual", m_iVisual);
        ZyXml::SetAttribute(element, u"ReturnType", m_strReturnType);
        if (!m_strContent.empty())
            ZyXml::SetAttribute(element, u"Content", m_strContent);
        for (ZyPara* para : m_vecParas)
            if (DOMElement* child = para->Save(doc))
                element->appendChild(child);
        return element;
    }
    catch (...)
    {
        // The element has not been handed to anyone yet, so it must be released here; that also
        // frees the parameter elements already appended to it.
        if (element)
            element->release();
        return nullptr;
    }
}

DOMElement* ZyMethod::ExportXMI(DOMDocument*, int)
{
    return nullptr;
}

ZyMethod* ZyMethod::Read(const DOMNode* node)
{
    // Declared outside the try block so that the delete after the handlers reaches a half-filled
    // method. If the failure came before the method was made, the pointer is null and the delete
    // does nothing.
    ZyMethod* method = nullptr;
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, u"Method");
        std::string text;
        // A missing "Name" is thrown to the catch-all below, so the caller gets null instead of an
        // unnamed method.
        if (!ZyXml::GetAttribute(element, u"Name", text))
            throw 0;
        method = new ZyMethod(text, "void");
        if (ZyXml::GetAttribute(element, u"Visual", text))
            method->SetAttr(ZyXml::ParseAtoi(text));
        if (ZyXml::GetAttribute(element, u"CodeName", text))
            method->SetCodeName(text);
        if (ZyXml::GetAttribute(element, u"ReturnType", text))
            method->SetReturnType(text);
        if (ZyXml::GetAttribute(element, u"Content", text))
            method->SetContent(text);
        // Moves on only after an accepted insertion, so a parameter that cannot be read leaves no
        // gap. If the second of three fails, the third goes in at position 2.
        int position = 1;
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            if (child->getNodeType() != DOMNode::ELEMENT_NODE || !ZyXml::NameIs(child, u"Parameter"))
                continue;
            ZyPara* para = ZyPara::Read(child);
            if (!para)
                continue;
            if (method->InsertPara(position, para))
                ++position;
            else
            {
                delete para;
                SetZyLastError(ZyErrorChildRefused);
            }
        }
        return method;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    delete method;
    return nullptr;
}
