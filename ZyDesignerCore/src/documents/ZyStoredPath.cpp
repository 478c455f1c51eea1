/*
 * Converts file paths between the form a document stores and the one used to open files. ToStore
 * makes a path relative to the document's folder where both lie in one project, and Resolve joins
 * it again. Locate starts from Resolve and turns to FindMoved when nothing exists there, or when
 * an absolute path may belong to another copy of the project. Paths are compared as normalised
 * text, so symbolic links are not followed.
 */
#include "ZyStoredPath.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// "/a/b/" and "/a/b" name one folder; only the root keeps its slash.
fs::path WithoutTrailingSlash(fs::path path)
{
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

fs::path AbsoluteNormal(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    return WithoutTrailingSlash((error ? fs::path(path) : absolute).lexically_normal());
}

fs::path FolderOf(const std::string& documentPath)
{
    return AbsoluteNormal(documentPath).parent_path();
}

bool IsRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The deepest folder that holds both (lexically normal, absolute) paths.
fs::path CommonFolder(const fs::path& a, const fs::path& b)
{
    fs::path common;
    // "/w/a/x" and "/w/b" share "/" and "w", which gives "/w".
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end() && *i == *j; ++i, ++j)
        common /= *i;
    return common;
}

} // namespace

bool ZyStoredPath::IsAboveProjects(const std::string& folder)
{
    const fs::path path = AbsoluteNormal(folder);
    if (path.empty() || path == path.root_path())
        return true;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return false;
    // With HOME "/home/u", the folder "/home" gives "u" and "/home/u" gives ".", so both count as
    // above projects; "/home/u/p" gives ".." and does not.
    const fs::path fromFolder = AbsoluteNormal(home).lexically_relative(path);
    return !fromFolder.empty() && *fromFolder.begin() != "..";
}

std::string ZyStoredPath::ToStore(const std::string& target, const std::string& documentPath)
{
    if (target.empty() || documentPath.empty())
        return target;
    const fs::path absolute = AbsoluteNormal(target);
    const fs::path folder = FolderOf(documentPath);
    const fs::path relative = absolute.lexically_relative(folder);
    if (relative.empty() || relative == ".")
        return target;
    // With HOME "/home/u", a target in "/home/u/lib" and a document in "/home/u/p" meet only in
    // the home folder, so the target is stored as given.
    if (*relative.begin() == ".." && IsAboveProjects(CommonFolder(absolute, folder).string()))
        return target;
    return relative.generic_string();
}

std::string ZyStoredPath::Resolve(const std::string& stored, const std::string& documentPath)
{
    if (stored.empty())
        return stored;
    const fs::path name(stored);
    if (name.is_absolute() || documentPath.empty())
        return stored;
    return (FolderOf(documentPath) / name).lexically_normal().string();
}

std::string ZyStoredPath::FindMoved(const std::string& stored, const std::string& documentPath, bool otherCopy)
{
    const fs::path name = fs::path(stored).lexically_normal();
    if (documentPath.empty() || !name.is_absolute() || !name.has_filename())
        return std::string();
    const fs::path folder = FolderOf(documentPath);
    const fs::path document = AbsoluteNormal(documentPath);
    // The document's folder, then the folders above it that it still shares
    // a project with ("../lib/Parts.zvk" of a model in "sub/").
    std::vector<fs::path> bases{folder};
    for (fs::path up = folder.parent_path(); up != bases.back() && !IsAboveProjects(up.string()); up = up.parent_path())
        bases.push_back(up);
    const fs::path below = name.relative_path();
    const std::vector<fs::path> parts(below.begin(), below.end());
    fs::path prefix = name.root_path();
    // Longer tails go first, so the match keeping most of the old path wins. With "/home/u/b" as
    // the only base, "/home/u/a/lib/P" is found as "/home/u/b/lib/P" once the tail is "lib/P" and
    // prefix is "/home/u/a".
    for (std::size_t first = 0; first < parts.size(); prefix /= parts[first], ++first)
    {
        fs::path tail;
        for (std::size_t i = first; i < parts.size(); ++i)
            tail /= parts[i];
        for (const fs::path& base : bases)
        {
            const fs::path candidate = (base / tail).lexically_normal();
            if (candidate == document || candidate == name || !IsRegularFile(candidate))
                continue;
            if (otherCopy)
            {
                // Puts the document where it would stand beside the stored path: in that example
                // "/home/u/a/W" for "/home/u/b/W". Only if that file exists too is the candidate
                // taken as the copy's own.
                const fs::path itsDocument =
                    (prefix / folder.lexically_relative(base) / document.filename()).lexically_normal();
                if (itsDocument == document || !IsRegularFile(itsDocument))
                    continue;
            }
            return candidate.string();
        }
    }
    return std::string();
}

ZyStoredPath::Located ZyStoredPath::Locate(const std::string& stored, const std::string& documentPath)
{
    Located located{Resolve(stored, documentPath), false, false};
    if (located.path.empty())
        return located;
    // "a/../b" names b also where a is no folder (as the program always took it).
    std::error_code error;
    if (fs::exists(fs::path(located.path).lexically_normal(), error))
    {
        // A clone whose file stored its own project's library absolute must
        // not read the first clone's.
        if (fs::path(stored).is_absolute())
            if (std::string beside = FindMoved(stored, documentPath, true); !beside.empty())
                located = Located{beside, true, true};
        return located;
    }
    if (std::string found = FindMoved(stored, documentPath); !found.empty())
        located = Located{found, true, false};
    // When the search fails too, the resolved path is returned with both flags false, so the
    // caller can still name the file.
    return located;
}

bool ZyStoredPath::SamePath(const std::string& a, const std::string& b)
{
    return AbsoluteNormal(a) == AbsoluteNormal(b);
}
