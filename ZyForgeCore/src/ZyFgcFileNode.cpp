#include "ZyFgcFileNode.h"

#include "FgcNodeTypeCode.h"
#include "ZyEnCrypt.h"
#include "ZyXml.h"

using namespace xercesc;

ZyFgcFileNode::ZyFgcFileNode()
{
    SetType(FgcNodeFile);
}

DOMElement* ZyFgcFileNode::Save(DOMDocument* doc)
{
    return SaveElement(doc, kNameIndex);
}

ZyFgcFileNode* ZyFgcFileNode::Read(const DOMNode* node, ZyFgcReadState& state)
{
    return ReadKind<ZyFgcFileNode>(node, state, kNameIndex);
}

void ZyFgcFileNode::SetPath(const wchar_t* folder)
{
    m_wstrPath = folder ? folder : L"";
    m_strPath = ZyEnCrypt::ToUtf8(m_wstrPath);
}

void ZyFgcFileNode::SetPath(const char* folder)
{
    m_strPath = folder ? folder : "";
    m_wstrPath = ZyEnCrypt::ToWide(m_strPath);
}

// Texts the file form writes only when they are not empty; an empty one
// therefore reads back as the constructor's default.
const ZyFgcFileNode::TextAttribute ZyFgcFileNode::kTextAttributes[6] = {
    {"strCommentBegin", &ZyFgcFileNode::m_strCommentBegin}, {"strCommentEnd", &ZyFgcFileNode::m_strCommentEnd},
    {"strHeader", &ZyFgcFileNode::m_strHeader},             {"strTail", &ZyFgcFileNode::m_strTail},
    {"strLineComment", &ZyFgcFileNode::m_strLineComment},   {"strNamedRegulation", &ZyFgcFileNode::m_strNamedRegulation},
};

void ZyFgcFileNode::SaveOwnAttributes(DOMElement* element) const
{
    for (const TextAttribute& text : kTextAttributes)
        if (!(this->*text.field).empty())
            ZyXml::SetAttribute(element, text.name, this->*text.field);
    ZyXml::SetIntAttribute(element, "HasMutiComment", m_iHasMutiComment);
}

void ZyFgcFileNode::ReadOwnAttributes(const DOMElement* element)
{
    std::string value;
    for (const TextAttribute& text : kTextAttributes)
        if (ZyXml::GetAttribute(element, text.name, value))
            this->*text.field = value;
    if (ZyXml::GetAttribute(element, "HasMutiComment", value))
        m_iHasMutiComment = ZyXml::ParseAtoi(value);
}
