#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZyLoadReport.h"

// A document the user saves to a file of its own: a model, a package library
// or the workspace. The file commands name, save and list all three through
// this alone; what differs between them stays with each document.
class ZySavable
{
public:
    // The name the workspace and the recent lists show.
    virtual const std::string& GetDocumentName() const = 0;
    // The file the document is saved to, UTF-8; empty for one never saved.
    virtual std::string GetDocumentFileName() const = 0;
    virtual void SetDocumentFileName(const std::string& path) = 0;
    virtual bool IsDocumentModified() const = 0;
    // Writes to the file name: 1; 0 without a file name or when the document
    // cannot be written as XML; ZyDocumentFile::kSaveFailedNoAuthority when
    // the folder cannot be written; kSaveFailedReadOnly when the file's
    // permissions forbid writing it; kSaveFailedIO when writing failed. On
    // failure the old file and the modify flag stay as they were.
    virtual int SaveDocument() = 0;

    // What the read of the file skipped and a save cannot write back (parts
    // of a kind this version does not know, deep inside an element): the
    // save names them before it writes over the file that still holds them.
    const std::vector<ZyLoadReport::Entry>& GetDroppedAtRead() const { return m_vecDroppedAtRead; }
    void SetDroppedAtRead(std::vector<ZyLoadReport::Entry> dropped) { m_vecDroppedAtRead = std::move(dropped); }

protected:
    ZySavable() = default;
    ZySavable(const ZySavable&) = default;
    ZySavable& operator=(const ZySavable&) = default;
    // Not owned through this interface.
    ~ZySavable() = default;

private:
    std::vector<ZyLoadReport::Entry> m_vecDroppedAtRead;
};
