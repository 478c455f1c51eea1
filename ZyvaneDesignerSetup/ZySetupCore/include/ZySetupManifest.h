#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZySetup {

// What an install wrote, so the uninstaller removes exactly that: files and
// the folders the installer created (never one that was there before), each
// relative to one of the named roots ("I" the install folder, "D" the
// desktop, "P" the menu folder, "M" the file-type folder, "H" the icon
// themes' folder, "C" the folder of the settings store, "A" the outermost
// folder the install made above its own), and the store sections. A folder entry "." stands for
// the root itself.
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

    // A relative path without empty, "." or ".." levels or control characters
    // (C0 or C1).
    static bool IsSafeRelative(const std::string& path);

private:
    void AddOwned(ManifestEntry::Type type, std::string&& root, std::string&& path);
    // The slot of the entry in m_slots, or the empty slot where it would go.
    std::size_t Slot(ManifestEntry::Type type, std::string_view root, std::string_view path) const;
    void Reindex(std::size_t atLeast);

    // An open-addressing index of `entries` (position + 1; 0 for an empty
    // slot), at most half full.
    std::vector<std::size_t> m_slots;
};

// True when the text holds a control character, C0 or C1.
bool HasControlCharacters(const std::string& text);

// The text with control characters, C0 and C1, shown as escapes ("\x1B",
// "\u009B"), so that a line read from a file cannot drive
// the terminal or the window it is shown in.
std::string PrintableText(const std::string& text);

} // namespace ZySetup
