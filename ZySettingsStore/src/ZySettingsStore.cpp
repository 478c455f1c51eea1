/*
 * Holds settings in nested maps, sections to entries to strings, and moves them to and from a text
 * file. Reload fills the maps through FromText, Save writes what ToText makes of them, and the
 * getters and setters in between touch memory alone. The escape pair and the name checks keep both
 * directions matched, so a change to the file form on one side needs its match on the other.
 * m_strReadError links the two ends: Reload sets it when an existing file could not be taken in,
 * and Save refuses while it is set.
 */
#include "ZySettingsStore.h"

#include "ZySafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// A settings file is a few kilobytes; the bound only keeps a stray large file
// from being taken in.
constexpr std::uintmax_t kMostSettingsBytes = 4u << 20;

std::string WithoutTrailingSlashes(std::string path)
{
    // The size test keeps the root: "/cfg//" becomes "/cfg", while "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The backslash must be escaped too, or a value holding a backslash and an "n" would read back as
// a line end.
std::string EscapeValue(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    for (char c : value)
    {
        switch (c)
        {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        // A raw NUL would make the whole file unreadable.
        case '\0': out += "\\0"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeValue(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // A backslash at the very end has no partner and is kept as it stands; the check also
        // keeps the ++i below inside the text.
        if (text[i] != '\\' || i + 1 == text.size())
        {
            out += text[i];
            continue;
        }
        switch (text[++i])
        {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        // Covers the escaped backslash as well as unknown pairs, which lose their backslash: "\q"
        // gives "q".
        default: out += text[i];
        }
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NameFits(const std::string& name, char forbidden)
{
    // The empty test comes first because front and back need a character; the two callers rely on
    // it in the same way.
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back()))
        return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == forbidden || c == '\0')
            return false;
    return true;
}

// An entry line starting with "[" reads back as a section, one starting with
// "#" or ";" as a comment.
bool EntryNameFits(const std::string& name)
{
    return NameFits(name, '=') && name.front() != '[' && name.front() != '#' && name.front() != ';';
}

bool SectionNameFits(const std::string& name)
{
    return NameFits(name, ']') && name.front() != '[';
}

// Makes the missing folders from the top down: "/a/b" tries "/a", then "/a/b". The search starts
// at 1 to pass over a leading slash. On false, errno holds the reason from mkdir, which Save
// reports.
bool MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1))
    {
        const std::string part = folder.substr(0, slash);
        // EEXIST also comes when a plain file has the name; then the next mkdir or the write fails
        // instead.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

}  // namespace

std::string ZySettingsStore::StandardPath()
{
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        base = WithoutTrailingSlashes(xdg);
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = WithoutTrailingSlashes(home) + "/.config";
    else
        base = ".config";
    // With a base of "/" the result is "/zyvane/settings.ini", without a doubled slash.
    if (base == "/")
        base.clear();
    return base + "/zyvane/settings.ini";
}

ZySettingsStore::ZySettingsStore() : ZySettingsStore(StandardPath()) {}

ZySettingsStore::ZySettingsStore(std::string path) : m_strPath(std::move(path))
{
    // The result is dropped: a failed read leaves an empty store, with the reason kept in
    // m_strReadError.
    Reload();
}

bool ZySettingsStore::Reload()
{
    m_sections.clear();
    m_strReadError.clear();
    struct stat info;
    // ENOENT leaves m_strReadError empty, which lets a first Save create the file. Other stat
    // failures go on to ReadWhole instead of counting as a missing file.
    if (::stat(m_strPath.c_str(), &info) != 0 && errno == ENOENT)
        return false;
    std::string text;
    std::string error;
    if (!ZySafeFile::ReadWhole(m_strPath, text, kMostSettingsBytes, &error))
    {
        // Must not end up empty, since Save takes an empty m_strReadError as leave to write.
        m_strReadError = error.empty() ? "cannot be read" : error;
        return false;
    }
    // A file with NUL bytes is no text file of ours: all defaults.
    if (text.find('\0') != std::string::npos)
    {
        m_strReadError = "not a settings file (it holds NUL bytes)";
        return false;
    }
    FromText(text);
    return true;
}

bool ZySettingsStore::Save(std::string* error) const
{
    const auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    // Writing the entries of a file that could not be read would drop every
    // entry it holds.
    if (!m_strReadError.empty())
        return fail(m_strPath + " cannot be read: " + m_strReadError);
    const std::size_t slash = m_strPath.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(m_strPath.substr(0, slash)))
        return fail("cannot make the folder of " + m_strPath + ": " + std::strerror(errno));
    std::string why;
    if (!ZySafeFile::WriteWhole(m_strPath, ToText(), &why))
        return fail("cannot write " + m_strPath + (why.empty() ? "" : ": " + why));
    return true;
}

std::string ZySettingsStore::ToText() const
{
    std::string text;
    for (const auto& [section, entries] : m_sections)
    {
        // Remove can leave a section without entries; HasSection and IsEmpty pass over it in the
        // same way.
        if (entries.empty())
            continue;
        text += '[' + section + "]\n";
        for (const auto& [entry, value] : entries)
            text += entry + '=' + EscapeValue(value) + '\n';
        text += '\n';
    }
    return text;
}

// Goes line by line, with `current` pointing at the entries of the section being read. std::map
// keeps its elements in place when others are added, so the pointer stays good. A section named
// twice goes on filling the same map, and of two equal entries the later wins.
void ZySettingsStore::FromText(const std::string& text)
{
    m_sections.clear();
    std::map<std::string, std::string>* current = nullptr;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Accepts "\r\n" line ends. A value's own "\r" is written escaped, so none of it is lost
        // here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[')
        {
            const std::size_t close = line.find(']');
            const std::string name = close == std::string::npos ? std::string() : line.substr(1, close - 1);
            // After a header without "]" or with an unfit name, lines are dropped up to the next
            // sound header rather than added to the section before.
            current = NameFits(name, ']') ? &m_sections[name] : nullptr;
            continue;
        }
        // The first "=" splits the line, so "a=b=c" is entry "a" with the value "b=c".
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string::npos)
            continue;
        const std::string entry = line.substr(0, equals);
        if (EntryNameFits(entry))
            (*current)[entry] = UnescapeValue(line.substr(equals + 1));
    }
}

bool ZySettingsStore::Contains(const std::string& section, const std::string& entry) const
{
    const auto found = m_sections.find(section);
    return found != m_sections.end() && found->second.count(entry) != 0;
}

std::string ZySettingsStore::GetString(const std::string& section, const std::string& entry,
                                       const std::string& defaultValue) const
{
    const auto found = m_sections.find(section);
    if (found == m_sections.end())
        return defaultValue;
    const auto value = found->second.find(entry);
    return value == found->second.end() ? defaultValue : value->second;
}

int ZySettingsStore::GetInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    if (!Contains(section, entry))
        return defaultValue;
    const std::string text = GetString(section, entry);
    // Whole decimal 32-bit numbers only; anything else is a damaged entry.
    if (text.empty())
        return defaultValue;
    // strtoll sets errno on overflow but does not clear it, so a value left from earlier would
    // spoil the check.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // For "12x" `end` stops at the "x"; 99999999999 fits a long long but is above INT_MAX. Both
    // give the default.
    if (errno != 0 || *end != '\0' || IsBlank(text[0]) || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

bool ZySettingsStore::SetString(const std::string& section, const std::string& entry, const std::string& value)
{
    // Both names are checked before operator[] runs, as it would create the section even for a
    // refused entry. The value needs no check, because EscapeValue fits it on one line.
    if (!SectionNameFits(section) || !EntryNameFits(entry))
        return false;
    m_sections[section][entry] = value;
    return true;
}

bool ZySettingsStore::SetInt(const std::string& section, const std::string& entry, int value)
{
    return SetString(section, entry, std::to_string(value));
}

void ZySettingsStore::Remove(const std::string& section, const std::string& entry)
{
    const auto found = m_sections.find(section);
    if (found != m_sections.end())
        found->second.erase(entry);
}

void ZySettingsStore::RemoveSection(const std::string& section)
{
    m_sections.erase(section);
}

bool ZySettingsStore::HasSection(const std::string& section) const
{
    const auto found = m_sections.find(section);
    return found != m_sections.end() && !found->second.empty();
}

// Returns copies, so a caller may remove entries while going through the names.
std::vector<std::string> ZySettingsStore::EntryNames(const std::string& section) const
{
    std::vector<std::string> names;
    if (const auto found = m_sections.find(section); found != m_sections.end())
        for (const auto& [entry, value] : found->second)
            names.push_back(entry);
    return names;
}

bool ZySettingsStore::IsEmpty() const
{
    for (const auto& [section, entries] : m_sections)
        if (!entries.empty())
            return false;
    return true;
}
