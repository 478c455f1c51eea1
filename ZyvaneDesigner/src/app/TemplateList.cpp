/*
 * Fills the list of templates from a folder and turns a language setting into the key of a listed
 * template. Resolving only searches the list, so loading has to come first. Where several
 * templates share a language, the version comparison chooses between them.
 */
#include "TemplateList.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <QDir>

#include "ZyFgcTree.h"

namespace {

std::string Lower(std::string text)
{
    // The unsigned parameter matters: tolower is undefined for the negative values that plain char
    // can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The numbers of a version made of digits and dots only; empty otherwise.
std::vector<unsigned long long> NumericSegments(const std::string& version)
{
    std::vector<unsigned long long> segments;
    if (version.empty())
        return segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Eighteen digits always fit the number type, so stoull cannot throw. An empty part, as in
        // "1..2" or "1.", makes the whole version count as text.
        if (part.empty() || part.size() > 18 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
            return {};
        segments.push_back(std::stoull(part));
        if (dot == std::string::npos)
            return segments;
        start = dot + 1;
    }
}

} // namespace

int TemplateList::CompareVersions(const std::string& a, const std::string& b)
{
    std::vector<unsigned long long> left = NumericSegments(a);
    std::vector<unsigned long long> right = NumericSegments(b);
    if (left.empty() || right.empty())
        return a.compare(b);
    // Missing parts count as zero: "1.2" against "1.2.1" becomes {1,2,0} against {1,2,1} and is
    // older.
    const std::size_t size = std::max(left.size(), right.size());
    left.resize(size, 0);
    right.resize(size, 0);
    if (left != right)
        return left < right ? -1 : 1;
    // Equal numbers may be written differently, as "1.0" and "1.00"; the text then decides, so 0
    // means identical strings.
    return a.compare(b);
}

int TemplateList::LoadTemplateList(const QString& folder, std::vector<CodeLanguageEntry>& list)
{
    const QDir dir(folder);
    // Sorted by name with case ignored: the file system's order would make
    // the winner of two same-key templates and the order of the offered keys
    // change between machines, and the first offered is c++.fgc, as where
    // names are looked up without case.
    const QStringList names = dir.entryList({QStringLiteral("*.fgc")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty())
        return 0;
    int examined = 0;
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        const std::unique_ptr<ZyFgcTree> tree(ZyFgcTree::Read(path.toStdWString().c_str()));
        if (!tree)
            continue;
        CodeLanguageEntry entry;
        entry.m_strPath = path.toStdString();
        entry.m_strName = tree->GetName();
        entry.m_strAuthor = tree->GetAuthor();
        entry.m_strLanguage = tree->GetLanguage();
        entry.m_strVersion = tree->GetVersion();
        entry.GetKey();
        // Templates with a known key count too, so the 30th readable file ends the loop even when
        // the list gained fewer than 29 entries.
        if (++examined > kMaxTemplates)
            break;
        // Entries already in `list` at the call are compared as well and win over the folder's.
        const bool known = std::any_of(list.begin(), list.end(),
                                       [&](const CodeLanguageEntry& kept) { return kept.m_strKey == entry.m_strKey; });
        if (!known)
            list.push_back(entry);
    }
    // Tells that matching names were found, even if none of the files could be read.
    return 1;
}

void TemplateList::ResolveTemplateLanguage(const std::vector<CodeLanguageEntry>& list, std::string& setting)
{
    for (const CodeLanguageEntry& entry : list)
        if (entry.m_strKey == setting)
            return;
    std::string language = setting;
    const std::size_t first = setting.find('-');
    // For "x-c++-1.2" the dashes are at 1 and 5, so three characters from 2 are taken: "c++". With
    // a single dash everything after it is the language.
    if (first != std::string::npos) {
        const std::size_t second = setting.find('-', first + 1);
        language = setting.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    language = Lower(language);
    const CodeLanguageEntry* taken = nullptr;
    for (const CodeLanguageEntry& entry : list) {
        if (Lower(entry.m_strLanguage) != language)
            continue;
        // Strictly newer, so of equal versions the one listed first stays.
        if (!taken || CompareVersions(entry.m_strVersion, taken->m_strVersion) > 0)
            taken = &entry;
    }
    // Without a template of that language the setting keeps its old value.
    if (taken)
        setting = taken->m_strKey;
}
