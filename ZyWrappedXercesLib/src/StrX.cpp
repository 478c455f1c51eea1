/*
 * Turns UTF-16 text into UTF-8 through Assign, which the constructor shares: null or empty text
 * gives an empty string, ASCII is copied directly, and the rest goes through the Xerces-C
 * transcoder.
 */
#include "StrX.h"

#include <xercesc/util/TransService.hpp>

#include "ZyXml.h"

using namespace xercesc;

StrX::StrX(const XMLCh* text)
{
    Assign(text, m_localForm);
}

void StrX::Assign(const XMLCh* text, std::string& out)
{
    if (!text || !*text)
    {
        out.clear();
        return;
    }
    // Plain ASCII needs no transcoder (see XStr).
    const XMLCh* end = text;
    bool ascii = true;
    for (; *end && ascii; ++end)
        ascii = *end < 0x80;
    if (ascii)
    {
        // `end` stands on the terminator here, so the difference is the length.
        out.resize(static_cast<std::size_t>(end - text));
        for (std::size_t i = 0; text[i]; ++i)
            out[i] = static_cast<char>(text[i]);
        return;
    }
    ZyXml::EnsureInitialized();
    TranscodeToStr transcoded(text, "UTF-8");
    out.assign(reinterpret_cast<const char*>(transcoded.str()), transcoded.length());
}
