#include "ZyStoredPath.h"

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path AbsoluteNormal(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(fs::path(path), error);
    return (error ? fs::path(path) : absolute).lexically_normal();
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

} // namespace

std::string ZyStoredPath::ToStore(const std::string& target, const std::string& documentPath)
{
    if (target.empty() || documentPath.empty())
        return target;
    const fs::path relative = AbsoluteNormal(target).lexically_relative(FolderOf(documentPath));
    if (relative.empty() || relative == "." || *relative.begin() == "..")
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

std::string ZyStoredPath::FindMoved(const std::string& stored, const std::string& documentPath)
{
    const fs::path name = fs::path(stored).lexically_normal();
    if (documentPath.empty() || !name.is_absolute() || !name.has_filename())
        return std::string();
    const fs::path folder = FolderOf(documentPath);
    const fs::path document = AbsoluteNormal(documentPath);
    const fs::path below = name.relative_path();
    const std::vector<fs::path> parts(below.begin(), below.end());
    for (std::size_t first = 0; first < parts.size(); ++first)
    {
        fs::path candidate = folder;
        for (std::size_t i = first; i < parts.size(); ++i)
            candidate /= parts[i];
        candidate = candidate.lexically_normal();
        if (candidate != document && candidate != name && IsRegularFile(candidate))
            return candidate.string();
    }
    return std::string();
}

ZyStoredPath::Located ZyStoredPath::Locate(const std::string& stored, const std::string& documentPath)
{
    Located located{Resolve(stored, documentPath), false};
    // "a/../b" names b also where a is no folder (as the program always took it).
    std::error_code error;
    if (located.path.empty() || fs::exists(fs::path(located.path).lexically_normal(), error))
        return located;
    if (std::string found = FindMoved(stored, documentPath); !found.empty())
        located = Located{found, true};
    return located;
}

bool ZyStoredPath::SamePath(const std::string& a, const std::string& b)
{
    return AbsoluteNormal(a) == AbsoluteNormal(b);
}
