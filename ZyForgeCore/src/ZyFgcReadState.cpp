/*
 * Renders a GUID as one line of four numbered words, "ID1=... ID2=... ID3=... ID4=...", each cast
 * to a signed 32-bit integer.
 */
#include "ZyFgcReadState.h"

#include <cstdint>

#include "ZyXml.h"

std::string ZyFgcReadState::GuidText(const ZyGuid& guid)
{
    std::string text = "ID1=";
    for (int word = 1; word <= 4; ++word)
    {
        if (word > 1)
            text += " ID" + std::to_string(word) + "=";
        text += ZyXml::FormatInt(static_cast<std::int32_t>(guid.GetWord(word)));
    }
    return text;
}
