#pragma once

#include <string>

// The paths one document stores to another (a workspace's members, a
// model's or library's library links), as UTF-8. A project folder that is
// moved, renamed or cloned elsewhere must still open whole, so a target that
// lies in the document's folder or below it is stored relative to that
// folder, and a stored path is always read against the folder of the
// document that stores it, never the program's working folder.
class ZyStoredPath
{
public:
    // What `documentPath` stores for `target`: the path from the document's
    // folder ("Shop.zvo", "lib/Parts.zvk", with "/") when the target lies in
    // that folder or below it, else `target` as it is. Without a document
    // path, `target` as it is.
    static std::string ToStore(const std::string& target, const std::string& documentPath);

    // The file a stored path names: a relative one read against the
    // document's folder (lexically normal), an absolute one as it is.
    static std::string Resolve(const std::string& stored, const std::string& documentPath);

    // Where an absolute stored path that names no file now stands when its
    // folder moved together with the document: the stored path's tails
    // ("Proj/lib/Parts.zvk", "lib/Parts.zvk", "Parts.zvk"), longest first,
    // below the document's folder; the first that is a regular file other
    // than the document itself. Empty when none is.
    static std::string FindMoved(const std::string& stored, const std::string& documentPath);

    // Resolve, and FindMoved when the resolved path names nothing.
    struct Located
    {
        std::string path; // what to read (the resolved path when nothing was found elsewhere)
        bool moved = false; // found by FindMoved
    };
    static Located Locate(const std::string& stored, const std::string& documentPath);

    // Whether both name the same file by their lexically normal absolute form.
    static bool SamePath(const std::string& a, const std::string& b);
};
