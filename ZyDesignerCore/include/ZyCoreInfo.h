#pragma once

#include <string>

#include <xercesc/dom/DOM.hpp>

// The header block that every file of the system carries as the first
// children of its root: "GenerateBy", "Warning" and "VersionInfo".
class ZyCoreInfo
{
public:
    ZyCoreInfo() = default;
    virtual ~ZyCoreInfo() = default;

    static int Save(xercesc::DOMDocument* doc, xercesc::DOMElement* root);
    // 1 when the document is one of the system's files, else 0.
    static int Read(const xercesc::DOMElement* root);

private:
    std::string m_strReserved;
};
