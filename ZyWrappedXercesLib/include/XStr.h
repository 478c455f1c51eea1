#pragma once

#include <xercesc/util/XercesDefs.hpp>

// A narrow UTF-8 text handed to the DOM as an XML (UTF-16) string.
// Invalid UTF-8 raises xercesc::TranscodingException, an XMLException.
class XStr
{
public:
    explicit XStr(const char* text);
    ~XStr();
    XStr(const XStr&) = delete;
    XStr& operator=(const XStr&) = delete;

    const XMLCh* unicodeForm() const { return m_unicodeForm; }

private:
    XMLCh* m_unicodeForm;
};
