#pragma once

#include <set>
#include <string>

class IUiServices;
class ZyWorkspace;

// The marks this copy of the program leaves beside the files it has open
// (the workspace's file, its models' and its libraries'), so that another
// copy opening one of them can tell the user. A file that another running
// copy holds is still opened, after the user is told once; it gets no mark
// of ours.
class DocumentLocks
{
public:
    DocumentLocks() = default;
    // Removes every mark of ours.
    ~DocumentLocks();
    DocumentLocks(const DocumentLocks&) = delete;
    DocumentLocks& operator=(const DocumentLocks&) = delete;

    // Marks the files the workspace has now and removes the marks of files
    // it no longer has; tells about each file newly found open elsewhere,
    // and marks one told about before once the other copy has let it go.
    void Update(ZyWorkspace& workspace, IUiServices& services);
    // The user was told, before saving onto `path`, that another copy holds
    // it, and said Overwrite: Update does not tell again, and marks it once
    // the other lets go.
    void NoteOverwriteAgreed(const std::string& path);
    // True while the user's Overwrite of `path` stands: until the file
    // leaves the workspace or this copy marks it.
    bool OverwriteAgreed(const std::string& path) const { return m_overwriteAgreed.count(path) != 0; }

private:
    std::set<std::string> m_held;
    // Files already told about, until they leave the workspace.
    std::set<std::string> m_toldElsewhere;
    // The told files the user chose to save onto all the same.
    std::set<std::string> m_overwriteAgreed;
};
