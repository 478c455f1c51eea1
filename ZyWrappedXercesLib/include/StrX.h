#pragma once

#include <string>
#include <xercesc/util/XercesDefs.hpp>

// An XML (UTF-16) string from the DOM turned into a narrow UTF-8 text.
class StrX
{
public:
    explicit StrX(const XMLCh* text);
    StrX(const StrX&) = delete;
    StrX& operator=(const StrX&) = delete;

    // The same conversion into an existing string, reusing its storage.
    static void Assign(const XMLCh* text, std::string& out);

    const char* localForm() const { return m_localForm.c_str(); }
    const std::string& str() const { return m_localForm; }

private:
    std::string m_localForm;
};
