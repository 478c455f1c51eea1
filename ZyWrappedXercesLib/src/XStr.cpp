#include "XStr.h"

#include <cstring>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include "ZyXml.h"

using namespace xercesc;

XStr::XStr(const char* text)
    : m_unicodeForm(nullptr)
{
    ZyXml::EnsureInitialized();
    const char* source = text ? text : "";
    TranscodeFromStr transcoded(reinterpret_cast<const XMLByte*>(source), std::strlen(source), "UTF-8");
    m_unicodeForm = XMLString::replicate(transcoded.str());
}

XStr::~XStr()
{
    XMLString::release(&m_unicodeForm);
}
