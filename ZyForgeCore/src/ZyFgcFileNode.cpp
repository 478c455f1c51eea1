#include "ZyFgcFileNode.h"

#include <string_view>
#include <vector>

#include "FgcNodeTypeCode.h"
#include "ZyDoc.h"
#include "ZyEnCrypt.h"
#include "ZyRoot.h"
#include "ZyXml.h"

namespace {

// The expanded rule as a relative name of "/"-separated parts. Names come
// from the model, which users exchange: the result must not reach outside
// the code folder, so absolute names and "." or ".." steps are refused.
// Returns why the name is refused, or "" when it is accepted.
std::string MakeRelativeName(const std::string& expanded, std::string& name)
{
    std::string text = expanded;
    for (char& c : text)
    {
        const unsigned char code = static_cast<unsigned char>(c);
        if (c == '\\')
            c = '/';
        else if (code < 0x20 || code == 0x7F)
            c = '_';
    }
    name = text;
    if (text.empty())
        return "the file-name rule gives an empty name";
    if (text.front() == '/')
        return "the file name is an absolute path";
    if (text.back() == '/')
        return "the file name ends with a folder separator";

    std::string joined;
    joined.reserve(text.size());
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view part = std::string_view(text).substr(start, end - start);
        if (part == "." || part == "..")
            return "the file name has a \"" + std::string(part) + "\" step";
        if (!part.empty())
        {
            if (!joined.empty())
                joined += '/';
            joined += part;
        }
        start = end + 1;
    }
    name = joined;
    return std::string();
}

} // namespace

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

std::string ZyFgcFileNode::GetFileName()
{
    return ExpandRegulation(m_strNamedRegulation);
}

const std::string& ZyFgcFileNode::GetFullFileNameA()
{
    if (m_strPath.empty())
        if (ZyDoc* doc = GetOwningDocument(GetUMLObj()))
            SetPath(doc->GetCodePath());

    // The relative name has no "." or ".." step and does not start at the
    // top, so the full name stays inside the code folder.
    m_strFileNameProblem = MakeRelativeName(GetFileName(), m_strRelativeFileName);
    m_strFullFileName = m_strPath;
    if (m_strFullFileName.empty() || m_strFullFileName.back() != '/')
        m_strFullFileName += '/';
    m_strFullFileName += m_strRelativeFileName;
    // An empty folder would put the files at the top of the file system.
    if (m_strPath.empty())
        m_strFileNameProblem = "no code folder is set";
    return m_strFullFileName;
}

std::string ZyFgcFileNode::GetFullPathA()
{
    const std::string& full = GetFullFileNameA();
    const std::size_t last = full.rfind('/');
    return last == std::string::npos ? full : full.substr(0, last + 1);
}

std::string ZyFgcFileNode::GetAuthor()
{
    ZyDoc* doc = GetOwningDocument(GetUMLObj());
    if (!doc)
        return std::string();
    std::string author = doc->GetAuthor();
    string_replace(author, "\r\n", " ");
    string_replace(author, "\n", " ");
    return author;
}

std::string ZyFgcFileNode::GetComment()
{
    ZyRoot* object = GetUMLObj();
    if (!object)
        return std::string();
    std::string comment = object->GetComment();
    string_replace(comment, "\r\n", "\n");
    return comment;
}
