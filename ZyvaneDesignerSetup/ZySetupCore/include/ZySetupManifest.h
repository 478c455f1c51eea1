#pragma once

#include <map>
#include <string>
#include <vector>

namespace ZySetup {

// What an install wrote, so the uninstaller removes exactly that: files and
// the folders the installer created (never one that was there before), each
// relative to one of the named roots ("I" the install folder, "D" the
// desktop, "P" the menu folder, "M" the file-type folder), and the store
// sections. A folder entry "." stands for the root itself.
struct ManifestEntry
{
    enum class Type { Folder, File };
    Type type;
    std::string root;
    std::string path;

    bool operator==(const ManifestEntry&) const = default;
};

class InstallManifest
{
public:
    std::map<std::string, std::string> roots;
    std::vector<ManifestEntry> entries;  // in the order they were written
    std::string storeFile;
    std::vector<std::string> storeSections;

    // Each entry is listed once, at its first place.
    void Add(ManifestEntry::Type type, const std::string& root, const std::string& path);
    bool Lists(ManifestEntry::Type type, const std::string& root, const std::string& path) const;
    std::string PathOf(const ManifestEntry& entry) const;

    std::string ToText() const;
    // False (with the reason) on anything but a well-formed manifest: every
    // path relative, without "." or ".." levels, under a named absolute root.
    bool FromText(const std::string& text, std::string* error);

    // A relative path without empty, "." or ".." levels or control characters.
    static bool IsSafeRelative(const std::string& path);
};

} // namespace ZySetup
