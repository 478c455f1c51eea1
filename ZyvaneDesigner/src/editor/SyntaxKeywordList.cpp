#include "SyntaxKeywordList.h"

#include "ParseRules.h"
#include "SyntaxKeywordTexts.h"
#include "ZySettingsStore.h"

#include <algorithm>

namespace {

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::vector<std::string> SyntaxKeywordList::SplitKeywordText(std::string_view text)
{
    // The stored form begins with a blank; a text typed without one keeps
    // its first word whole, and a last word without its comma is not lost.
    if (!text.empty() && (text[0] == ' ' || text[0] == ','))
        text.remove_prefix(1);
    std::vector<std::string> words;
    while (!text.empty())
    {
        const std::size_t comma = text.find(',');
        const std::string_view word = text.substr(0, comma);
        if (!word.empty())
            words.emplace_back(word);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return words;
}

void SyntaxKeywordList::Clear()
{
    m_words.clear();
    m_caseSensitive = false;
}

void SyntaxKeywordList::Load(const ParseRules& rules, const ZySettingsStore* store)
{
    Clear();
    m_caseSensitive = rules.caseRule != 0;
    const SyntaxLanguage index = rules.language;
    if (!IsSyntaxLanguageWithTables(index) || index == kSyntaxAml)
        return;
    const std::string builtIn = GetSyntaxBuiltInKeywordText(index);
    std::string text = store ? store->GetString(SyntaxKeywordsSection(), GetSyntaxLanguageTag(index), builtIn) : builtIn;
    if (!m_caseSensitive)
        text = AsciiLower(text);
    m_words = SplitKeywordText(text);
    std::sort(m_words.begin(), m_words.end());
}

bool SyntaxKeywordList::IsKeyword(std::string_view word) const
{
    if (m_caseSensitive)
        return std::binary_search(m_words.begin(), m_words.end(), word,
                                  [](std::string_view a, std::string_view b) { return a < b; });
    const std::string lower = AsciiLower(word);
    return std::binary_search(m_words.begin(), m_words.end(), std::string_view(lower),
                              [](std::string_view a, std::string_view b) { return a < b; });
}
