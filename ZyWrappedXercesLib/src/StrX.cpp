#include "StrX.h"

#include <xercesc/util/TransService.hpp>

#include "ZyXml.h"

using namespace xercesc;

StrX::StrX(const XMLCh* text)
{
    if (!text || !*text)
        return;
    // Plain ASCII needs no transcoder (see XStr).
    const XMLCh* end = text;
    bool ascii = true;
    for (; *end && ascii; ++end)
        ascii = *end < 0x80;
    if (ascii)
    {
        m_localForm.assign(static_cast<std::size_t>(end - text), '\0');
        for (std::size_t i = 0; text[i]; ++i)
            m_localForm[i] = static_cast<char>(text[i]);
        return;
    }
    ZyXml::EnsureInitialized();
    TranscodeToStr transcoded(text, "UTF-8");
    m_localForm.assign(reinterpret_cast<const char*>(transcoded.str()), transcoded.length());
}
