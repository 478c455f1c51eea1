#include "StrX.h"

#include <xercesc/util/TransService.hpp>

#include "ZyXml.h"

using namespace xercesc;

StrX::StrX(const XMLCh* text)
{
    if (!text || !*text)
        return;
    ZyXml::EnsureInitialized();
    TranscodeToStr transcoded(text, "UTF-8");
    m_localForm.assign(reinterpret_cast<const char*>(transcoded.str()), transcoded.length());
}
