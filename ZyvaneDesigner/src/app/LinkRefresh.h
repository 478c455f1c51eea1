#pragma once

#include <string>

class CZyWorkspaceDoc;
class IWorkspaceHost;
class ZyPackage;
class ZyvaneModel;

// After the program wrote a library file, the open models and libraries that
// link that file show it as written: each such link is read again, its tree
// item built anew, and the diagram windows that showed anything of it (its
// read-only diagrams, the document's diagrams that draw its elements) are
// opened again on what was read.
class LinkRefresh
{
public:
    LinkRefresh(IWorkspaceHost& host, CZyWorkspaceDoc& document) : m_host(host), m_document(document) {}

    // `path` is the library file written (UTF-8); `written` the library
    // document that wrote it, whose own links are not the file.
    void LibraryWritten(const std::string& path, const ZyPackage* written);

private:
    // Reads the link again inside its model or its library.
    void Refresh(ZyPackage* link, ZyvaneModel* model, ZyPackage* library, const std::string& path);

    IWorkspaceHost& m_host;
    CZyWorkspaceDoc& m_document;
};
