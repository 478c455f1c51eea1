/*
 * Checks the tables behind syntax highlighting: language name lookup, parse rules, keyword lists
 * and number recognition, addressed by integer language index. A language is loaded in two steps,
 * parse rules first and then the keyword list, which is handed those rules. With a null store the
 * built-in values are expected. The fixture-based test writes overrides to a settings store first
 * and then loads through it, to see which built-in values give way and which remain.
 */
#include "ParseRules.h"
#include "SyntaxKeywordList.h"
#include "SyntaxKeywordTexts.h"
#include "SyntaxLanguage.h"
#include "ZySettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct LoadedSyntaxLanguage
{
    ParseRules rules;
    SyntaxKeywordList keywords;
};

LoadedSyntaxLanguage LoadSyntaxLanguage(SyntaxLanguage index, const ZySettingsStore* store = nullptr)
{
    // The rules must exist before the keywords load, because their case rule decides how keywords
    // are kept and compared. The keyword list starts empty and is filled on the next line.
    LoadedSyntaxLanguage loaded{ParseRules::Load(index, store), {}};
    loaded.keywords.Load(loaded.rules, store);
    return loaded;
}

// GoogleTest builds a new fixture object for each test, so overrides written in one test cannot
// reach another.
class SyntaxLanguageTablesStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir m_folder;
    // Must stay declared after the folder: its initialiser uses the folder's path, and reverse
    // destruction order ends the store before the directory is removed.
    ZySettingsStore m_store{m_folder.filePath("settings.ini").toStdString()};
};

TEST(SyntaxLanguageTablesTest, NamesGiveTheirIndexesWholeAndCaseSensitively)
{
    // Several spellings can lead to one index, but each is compared exactly: "Java" and "JAVA"
    // give 16, while "java" falls through to 35, the result for no match. Nothing is trimmed
    // either, so "Java " with its trailing blank also gives 35.
    const std::vector<std::pair<std::string, int>> cases{
        {"java", 35}, {"JAVA", 16}, {"Java", 16}, {"C++", 8}, {"c++", 8}, {"CPLUSPLUS", 8}, {"CSharp", 9},
        {"csharp", 35}, {"PHP5", 24}, {"Object Pascal", 21}, {"OBJECT PASCAL", 21}, {"Modula2", 20},
        {"Ada", 0}, {"XML", 34}, {"", 35}, {"Java ", 35}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(GetSyntaxLanguageIndex(name), index) << name;

    EXPECT_EQ(GetSyntaxLanguageName(9), "C#");
    EXPECT_EQ(GetSyntaxLanguageTag(9), "_CSHAPE");
    EXPECT_EQ(GetSyntaxLanguageName(21), "Object Pascal");
    // Indexes without a language, negative ones included, must yield the plain text fallback for
    // both name and tag.
    for (int outside : {35, -1, 99})
    {
        EXPECT_EQ(GetSyntaxLanguageName(outside), "Plain text");
        EXPECT_EQ(GetSyntaxLanguageTag(outside), "Plain text");
    }
    EXPECT_EQ(SyntaxParseRuleSection(8), "icrEdit__ParseRule_CPP");
}

TEST(SyntaxLanguageTablesTest, KeywordsMatchByTheLanguagesCaseRule)
{
    struct Case
    {
        int language;
        const char* word;
        bool keyword;
    };
    // The same word separates the two case rules: "Class" is a keyword for 16, which ignores case,
    // but not for 8, which needs an exact match. "clas" shows that a prefix is not enough.
    // Languages 1 and 15 have empty built-in lists, so even "if" fails there.
    for (const Case& c : std::vector<Case>{{16, "Class", true},
                                           {16, "class", true},
                                           {16, "CLASS", true},
                                           {8, "Class", false},
                                           {8, "class", true},
                                           {8, "#include", true},
                                           {9, "foreach", true},
                                           {27, "def", true},
                                           {16, "clas", false},
                                           {1, "if", false},
                                           {15, "if", false},
                                           {35, "class", false}})
        EXPECT_EQ(LoadSyntaxLanguage(c.language).keywords.IsKeyword(c.word), c.keyword)
            << c.language << " " << c.word;
}

TEST(SyntaxLanguageTablesTest, BuiltInKeywordTextsAreInTheStoredForm)
{
    for (int index = 0; index < kSyntaxLanguageCount; ++index)
    {
        const std::string text = GetSyntaxBuiltInKeywordText(index);
        // These two languages have no built-in keywords. Skipping the rest matters, since front()
        // and back() on an empty string are undefined.
        if (index == 1 || index == 15)
        {
            EXPECT_TRUE(text.empty()) << index;
            continue;
        }
        // The shortest valid text is a blank, one character and a comma. ASSERT rather than EXPECT
        // leaves the test before the end characters of a shorter text are read.
        ASSERT_GE(text.size(), 3u) << index;
        EXPECT_EQ(text.front(), ' ') << index;
        EXPECT_EQ(text.back(), ',') << index;
        EXPECT_EQ(text.find(", "), std::string::npos) << index;
        // The tolerant split gives what the stored form always gave: every
        // word between the first character and the last comma.
        std::vector<std::string> stored;
        // For " a,b," this takes "a" from position 1 up to the comma at 2, then "b" from 3 up to
        // 4, and stops when no comma follows position 5. A doubled comma would add an empty word
        // here that the splitter drops, so the comparison also rejects empty entries in the
        // built-in texts.
        for (std::size_t start = 1, comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
            stored.push_back(text.substr(start, comma - start));
        EXPECT_EQ(SyntaxKeywordList::SplitKeywordText(text), stored) << index;
    }
}

TEST(SyntaxLanguageTablesTest, KeywordTextsSplitTolerantly)
{
    using Words = std::vector<std::string>;
    const std::vector<std::pair<std::string, Words>> cases{
        {" a,b,", {"a", "b"}},
        // A last word without its comma, and a text typed without the leading
        // blank, keep their words whole.
        {" a,b", {"a", "b"}},
        {"abc,d,", {"abc", "d"}},
        {"abc", {"abc"}},
        {",x,", {"x"}},
        {" a,,b,", {"a", "b"}},
        {"", {}},
        {" ", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(SyntaxKeywordList::SplitKeywordText(text), words) << "[" << text << "]";
}

TEST_F(SyntaxLanguageTablesStoreTest, StoredRulesAndKeywordsReplaceTheBuiltInOnes)
{
    // Case rule 1 makes matching exact. No Java keywords are stored, so the built-in words stay in
    // use and "class" still matches while "Class" no longer does.
    m_store.SetInt("icrEdit__ParseRule_JAVA", "g_bCase", 1);
    m_store.SetString("icrEdit__ParseRule_ADA", "LineCommentStr0", " \t ");
    m_store.SetString("icrEdit__ParseRule_ADA", "LineCommentStr1", "  %% ");
    m_store.SetString("icrEdit__ParseRule_CPP", "BeginCommentExStr0", "  ");
    m_store.SetString("Keywords", "_PYTHON", " Def,yield");

    const LoadedSyntaxLanguage java = LoadSyntaxLanguage(16, &m_store);
    EXPECT_EQ(java.rules.caseRule, 1);
    EXPECT_TRUE(java.keywords.IsKeyword("class"));
    EXPECT_FALSE(java.keywords.IsKeyword("Class"));

    const ParseRules ada = ParseRules::Load(0, &m_store);
    // The blank first opener is trimmed to nothing yet still counted, because a filled one follows
    // it. Code walking the openers must therefore accept an empty entry, as GetSyntaxLineComment
    // does by passing over it to "%%".
    EXPECT_EQ(ada.lineCommentOpenerCount, 2);
    EXPECT_EQ(ada.lineCommentOpeners[0], "");
    EXPECT_EQ(ada.lineCommentOpeners[1], "%%");
    EXPECT_EQ(GetSyntaxLineComment(0, &m_store), "%%");
    EXPECT_EQ(GetSyntaxLineComment(0, nullptr), "--");
    EXPECT_EQ(GetSyntaxLineComment(35, &m_store), "");

    const ParseRules cpp = ParseRules::Load(8, &m_store);
    // Blanking the opener leaves the built-in closer in place, so the two counts can differ and
    // must not be assumed to pair up.
    EXPECT_EQ(cpp.blockCommentOpenerCount, 0);
    EXPECT_EQ(cpp.blockCommentCloserCount, 1);
    EXPECT_EQ(cpp.escapeRule, 1);

    // Case rule 0: the stored text is lower-cased and a last word kept.
    const LoadedSyntaxLanguage python = LoadSyntaxLanguage(27, &m_store);
    EXPECT_EQ(python.keywords.Words(), (std::vector<std::string>{"def", "yield"}));
    EXPECT_TRUE(python.keywords.IsKeyword("DEF"));
    // A stored list replaces the built-in one as a whole rather than adding to it, so "class" is
    // gone.
    EXPECT_FALSE(python.keywords.IsKeyword("class"));

    // Another editor's language is its own: loading Java left C++ as it was.
    EXPECT_EQ(LoadSyntaxLanguage(8, &m_store).rules.caseRule, 1);
    EXPECT_TRUE(LoadSyntaxLanguage(8, &m_store).keywords.IsKeyword("class"));
}

TEST(SyntaxLanguageTablesTest, NumbersFollowTheLanguagesPrefixRules)
{
    struct Case
    {
        int language;
        const char* word;
        bool number;
    };
    // Prefixes belong to the language: "0x1F" is a number for 8 but not for 16, and the prefix
    // letter's case counts, as "0X1F" fails. "0x" and "&H" need a digit after them, whereas "$"
    // alone passes for 21. Language 35 recognises no numbers, not even "12".
    for (const Case& c : std::vector<Case>{{8, "0x1F", true},   {8, "0X1F", false}, {8, "1e+5", true},
                                           {8, "12a", false},   {8, "0x", false},   {8, "0xG", false},
                                           {21, "$", true},     {21, "$FF", true},  {21, "$G", false},
                                           {3, "&HFF", true},   {3, "&O17", true},  {3, "&H", false},
                                           {3, "&HZ", false},   {14, "#fa0", true}, {14, "#f", false},
                                           {16, "0x1F", false}, {16, "3.5E-2", true}, {16, "x1", false},
                                           {35, "12", false},   {8, "", false}})
        EXPECT_EQ(ParseRules::Load(c.language, nullptr).IsNumber(c.word), c.number) << c.language << " " << c.word;
}

}  // namespace
