#pragma once

#include "SyntaxLanguage.h"

#include <string>
#include <string_view>
#include <vector>

class ZySettingsStore;
struct ParseRules;

// The keywords of one editor's language, sorted once when loaded so that each
// lookup is a binary search.
class SyntaxKeywordList
{
public:
    // The language's keyword text from the store's "Keywords" section, else
    // the built-in one; lower-cased first when the rules' case rule is 0.
    // AML and plain text have no keywords.
    void Load(const ParseRules& rules, const ZySettingsStore* store);
    void Clear();

    bool IsKeyword(std::string_view word) const;
    const std::vector<std::string>& Words() const { return m_words; }

    // The words of a stored keyword text: a leading blank or comma is
    // skipped, then each word runs to the next comma; a last word without a
    // comma after it counts too, and empty words are dropped.
    static std::vector<std::string> SplitKeywordText(std::string_view text);

private:
    std::vector<std::string> m_words;
    bool m_caseSensitive = false;
};
