#include "ZySetupManifest.h"

#include <algorithm>
#include <sstream>

namespace ZySetup {

namespace {

constexpr const char* kManifestHeader = "ZyvaneInstallManifest 1";

bool ManifestHasControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

} // namespace

bool InstallManifest::IsSafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/' || ManifestHasControl(path))
        return false;
    std::istringstream levels(path);
    std::string level;
    while (std::getline(levels, level, '/'))
        if (level.empty() || level == "." || level == "..")
            return false;
    return true;
}

void InstallManifest::Add(ManifestEntry::Type type, const std::string& root, const std::string& path)
{
    if (!Lists(type, root, path))
        entries.push_back({type, root, path});
}

bool InstallManifest::Lists(ManifestEntry::Type type, const std::string& root, const std::string& path) const
{
    return std::find(entries.begin(), entries.end(), ManifestEntry{type, root, path}) != entries.end();
}

std::string InstallManifest::PathOf(const ManifestEntry& entry) const
{
    const auto found = roots.find(entry.root);
    const std::string base = found == roots.end() ? std::string() : found->second;
    return entry.path == "." ? base : base + "/" + entry.path;
}

std::string InstallManifest::ToText() const
{
    std::string text = std::string(kManifestHeader) + "\n";
    for (const auto& [name, path] : roots)
        text += "root " + name + " " + path + "\n";
    if (!storeFile.empty())
        text += "store " + storeFile + "\n";
    for (const std::string& section : storeSections)
        text += "section " + section + "\n";
    for (const ManifestEntry& entry : entries)
        text += std::string(entry.type == ManifestEntry::Type::Folder ? "folder " : "file ") + entry.root + " " +
                entry.path + "\n";
    return text;
}

bool InstallManifest::FromText(const std::string& text, std::string* error)
{
    const auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    InstallManifest read;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kManifestHeader)
        return fail("not an install manifest");
    while (std::getline(lines, line))
    {
        if (line.empty())
            continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            return fail("damaged line: " + line);
        const std::string kind = line.substr(0, blank);
        const std::string rest = line.substr(blank + 1);
        if (kind == "store")
        {
            read.storeFile = rest;
            continue;
        }
        if (kind == "section")
        {
            read.storeSections.push_back(rest);
            continue;
        }
        const std::size_t second = rest.find(' ');
        if (second == std::string::npos)
            return fail("damaged line: " + line);
        const std::string name = rest.substr(0, second);
        const std::string path = rest.substr(second + 1);
        if (kind == "root")
        {
            if (path.size() < 2 || path.front() != '/' || path.back() == '/' || ManifestHasControl(path) ||
                path.find("/../") != std::string::npos || path.ends_with("/.."))
                return fail("unusable root: " + line);
            read.roots[name] = path;
            continue;
        }
        if (kind != "file" && kind != "folder")
            return fail("damaged line: " + line);
        if (!read.roots.count(name))
            return fail("entry under an unknown root: " + line);
        const bool folder = kind == "folder";
        if (!(folder && path == ".") && !IsSafeRelative(path))
            return fail("unsafe path: " + line);
        read.Add(folder ? ManifestEntry::Type::Folder : ManifestEntry::Type::File, name, path);
    }
    *this = std::move(read);
    return true;
}

} // namespace ZySetup
