/*
 * Records which files and folders an install placed under named roots, and turns that record into
 * line-based text and back. Entries keep their insertion order in a vector, while a hash table
 * beside it holds each entry's position plus one, so duplicates are dropped and lookups need no
 * scan. Both must change together: adding goes through AddOwned, and Reindex rebuilds the table
 * from the vector. FromText checks each line into a separate manifest and replaces the object only
 * at the end, so a failed read leaves the old content untouched.
 */
#include "ZySetupManifest.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace ZySetup {

namespace {

// FromText demands this exact first line, so changing it makes manifests already written
// unreadable.
constexpr const char* kManifestHeader = "ZyvaneInstallManifest 1";

bool IsC1Control(const std::string& text, std::size_t at)
{
    // In UTF-8 these controls are the byte C2 followed by 80 to 9F, so U+009B is C2 9B. The bound
    // check keeps a C2 at the very end from reading past the text.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

std::size_t HashOf(ManifestEntry::Type type, std::string_view root, std::string_view path)
{
    const std::hash<std::string_view> hash;
    // Multiplying the root's hash keeps an equal root and path from cancelling each other out in
    // the XOR.
    return hash(path) ^ (hash(root) * 31) ^ static_cast<std::size_t>(type == ManifestEntry::Type::Folder);
}

} // namespace

// C1 controls (U+0080 to U+009F) start terminal sequences as C0 ones do.
bool HasControlCharacters(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7f || IsC1Control(text, i))
            return true;
    return false;
}

std::string PrintableText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        char escaped[8];
        if (c < 0x20 || c == 0x7F)
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        else if (IsC1Control(text, i))
            std::snprintf(escaped, sizeof escaped, "\\u%04X", text[++i] & 0xFF);
        else
        {
            out += text[i];
            continue;
        }
        out += escaped;
    }
    return out;
}

bool InstallManifest::IsSafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/' || HasControlCharacters(path))
        return false;
    // For "a/b" the levels start at 0 and 2, then start becomes 4 and the loop ends. An empty
    // level catches "a//b".
    for (std::size_t start = 0; start <= path.size();)
    {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view level(path.data() + start, end - start);
        if (level.empty() || level == "." || level == "..")
            return false;
        start = end + 1;
    }
    return true;
}

void InstallManifest::Add(ManifestEntry::Type type, const std::string& root, const std::string& path)
{
    AddOwned(type, std::string(root), std::string(path));
}

void InstallManifest::AddOwned(ManifestEntry::Type type, std::string&& root, std::string&& path)
{
    // The index keeps a manifest of many entries linear to read.
    if ((entries.size() + 1) * 2 > m_slots.size())
        Reindex(std::max<std::size_t>(64, (entries.size() + 1) * 4));
    // Growing first keeps the table at most half full, so Slot always meets a zero to stop at.
    // With 64 slots, the 33rd entry asks for 132 and gets 256.
    const std::size_t slot = Slot(type, root, path);
    if (m_slots[slot] != 0)
        return;
    entries.push_back({type, std::move(root), std::move(path)});
    m_slots[slot] = entries.size();
}

// Returns the slot holding this entry, or the free slot where it belongs. The mask works only for
// a power-of-two size, and an empty table must not get here.
std::size_t InstallManifest::Slot(ManifestEntry::Type type, std::string_view root, std::string_view path) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = HashOf(type, root, path) & mask;; slot = (slot + 1) & mask)
    {
        if (m_slots[slot] == 0)
            return slot;
        const ManifestEntry& entry = entries[m_slots[slot] - 1];
        if (entry.type == type && entry.root == root && entry.path == path)
            return slot;
    }
}

void InstallManifest::Reindex(std::size_t atLeast)
{
    std::size_t size = 1;
    while (size < atLeast)
        size *= 2;
    // Old positions are useless once the mask changes, so each entry is placed afresh.
    m_slots.assign(size, 0);
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_slots[Slot(entries[i].type, entries[i].root, entries[i].path)] = i + 1;
}

bool InstallManifest::Lists(ManifestEntry::Type type, const std::string& root, const std::string& path) const
{
    // A manifest that never had an entry has no table, and Slot would then index outside it.
    return !m_slots.empty() && m_slots[Slot(type, root, path)] != 0;
}

std::string InstallManifest::PathOf(const ManifestEntry& entry) const
{
    const auto found = roots.find(entry.root);
    const std::string base = found == roots.end() ? std::string() : found->second;
    // The path "." means the root itself: under /opt/z it gives /opt/z, while bin/a gives
    // /opt/z/bin/a.
    return entry.path == "." ? base : base + "/" + entry.path;
}

std::string InstallManifest::ToText() const
{
    // Roots go before entries because FromText refuses an entry whose root it has not read yet.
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
    const auto fail = [error](const std::string& why, std::string_view line = {}) {
        if (error)
            *error = why + PrintableText(std::string(line));
        return false;
    };
    InstallManifest read;
    const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    read.entries.reserve(lineCount);
    // The header takes one line, so entries stay below lineCount and this table never has to grow
    // during the read.
    read.Reindex(lineCount * 2);
    std::size_t next = 0;
    const auto nextLine = [&text, &next](std::string_view& line) {
        if (next >= text.size())
            return false;
        std::size_t end = text.find('\n', next);
        if (end == std::string::npos)
            end = text.size();
        line = std::string_view(text).substr(next, end - next);
        // A final newline leaves next at the text's size, so it yields no extra empty line.
        next = end + 1;
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kManifestHeader)
        return fail("not an install manifest");
    while (nextLine(line))
    {
        if (line.empty())
            continue;
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos)
            return fail("damaged line: ", line);
        const std::string_view kind = line.substr(0, blank);
        const std::string_view rest = line.substr(blank + 1);
        if (kind == "store" || kind == "section")
        {
            if (HasControlCharacters(std::string(rest)))
                return fail("damaged line: ", line);
            if (kind == "store")
                read.storeFile = rest;
            else
                read.storeSections.emplace_back(rest);
            continue;
        }
        const std::size_t second = rest.find(' ');
        if (second == std::string_view::npos)
            return fail("damaged line: ", line);
        // Only the first blank separates, so "file app bin/my tool" has the root app and the path
        // "bin/my tool". A root name can therefore hold no blank.
        std::string name(rest.substr(0, second));
        std::string path(rest.substr(second + 1));
        if (kind == "root")
        {
            // The length test refuses "/" itself as a root; the last two tests catch "/opt/../etc"
            // and "/opt/..".
            if (path.size() < 2 || path.front() != '/' || path.back() == '/' || HasControlCharacters(path) ||
                path.find("/../") != std::string::npos || path.ends_with("/.."))
                return fail("unusable root: ", line);
            read.roots[name] = path;
            continue;
        }
        if (kind != "file" && kind != "folder")
            return fail("damaged line: ", line);
        if (!read.roots.count(name))
            return fail("entry under an unknown root: ", line);
        const bool folder = kind == "folder";
        // IsSafeRelative refuses ".", so the root's own folder needs this exception; "file app ."
        // still fails.
        if (!(folder && path == ".") && !IsSafeRelative(path))
            return fail("unsafe path: ", line);
        read.AddOwned(folder ? ManifestEntry::Type::Folder : ManifestEntry::Type::File, std::move(name), std::move(path));
    }
    *this = std::move(read);
    return true;
}

} // namespace ZySetup
