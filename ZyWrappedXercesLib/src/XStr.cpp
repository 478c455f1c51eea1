/*
 * Builds a UTF-16 copy of a narrow text, owned by the object until its destructor releases it;
 * null is taken as empty text.
 */
#include "XStr.h"

#include <cstring>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>

#include "ZyXml.h"

using namespace xercesc;

XStr::XStr(const char* text)
    : m_unicodeForm(nullptr)
{
    // Has to come first, as fgMemoryManager is set when Xerces-C starts.
    ZyXml::EnsureInitialized();
    const char* source = text ? text : "";
    const std::size_t length = std::strlen(source);
    // Plain ASCII, which nearly every name and number is, needs no
    // transcoder: making one per text dominated writing large models.
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(source[i]) < 0x80;
    if (ascii)
    {
        m_unicodeForm = static_cast<XMLCh*>(XMLPlatformUtils::fgMemoryManager->allocate((length + 1) * sizeof(XMLCh)));
        // Runs up to and including `length` to copy the terminator.
        for (std::size_t i = 0; i <= length; ++i)
            m_unicodeForm[i] = static_cast<XMLCh>(source[i]);
        return;
    }
    TranscodeFromStr transcoded(reinterpret_cast<const XMLByte*>(source), length, "UTF-8");
    // `transcoded` frees its own buffer at the end of this block, so the text is copied.
    m_unicodeForm = XMLString::replicate(transcoded.str());
}

XStr::~XStr()
{
    XMLString::release(&m_unicodeForm);
}
