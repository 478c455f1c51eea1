#pragma once

#include <string>

// The paths one document stores to another (a workspace's members, a
// model's or library's library links), as UTF-8. A project folder that is
// moved, renamed or cloned elsewhere must still open whole and read its own
// files, so a target that lies in one project with the document is stored
// relative to the document's folder ("lib/Parts.zvk", "../lib/Parts.zvk"),
// and a stored path is always read against the folder of the document that
// stores it, never the program's working folder.
//
// Two paths lie in one project unless the deepest folder they share is the
// root, the home folder or a folder that holds the home folder ("/home"):
// files that meet only there belong to no common project, and a copy of the
// document elsewhere would not find them by a relative path.
class ZyStoredPath
{
public:
    // What `documentPath` stores for `target`: the path from the document's
    // folder (with "/", ".." steps where the target lies beside it) when
    // both lie in one project, else `target` as it is. Without a document
    // path, `target` as it is.
    static std::string ToStore(const std::string& target, const std::string& documentPath);

    // The file a stored path names: a relative one read against the
    // document's folder (lexically normal), an absolute one as it is.
    static std::string Resolve(const std::string& stored, const std::string& documentPath);

    // Where an absolute stored path now stands when its project moved or
    // was copied together with the document: the stored path's tails
    // ("Proj/lib/Parts.zvk", "lib/Parts.zvk", "Parts.zvk"), longest first,
    // below the document's folder and then below the folders above it that
    // still belong to a project with it; the first that is a regular file
    // other than the document and the stored path itself.
    //
    // With `otherCopy`, the stored path names a file of another copy of the
    // project: a tail is taken only where that copy also holds this
    // document at the same place relative to it (a clone that stored its
    // own library absolute). Empty when none is found.
    static std::string FindMoved(const std::string& stored, const std::string& documentPath, bool otherCopy = false);

    // Resolve; FindMoved when the resolved path names nothing; and for an
    // absolute path that names a file of another copy of the project, the
    // file beside the document instead.
    struct Located
    {
        std::string path; // what to read (the resolved path when nothing was found elsewhere)
        bool moved = false; // found by FindMoved
        bool otherCopy = false; // the stored path names another copy's file, which was not taken
    };
    static Located Locate(const std::string& stored, const std::string& documentPath);

    // Whether both name the same file by their lexically normal absolute form.
    static bool SamePath(const std::string& a, const std::string& b);

    // Whether the folder holds files of no common project: the root, the
    // home folder ($HOME) or a folder above it.
    static bool IsAboveProjects(const std::string& folder);
};
