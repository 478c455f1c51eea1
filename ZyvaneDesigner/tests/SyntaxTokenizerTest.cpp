#include "ParseRules.h"
#include "SyntaxKeywordList.h"
#include "SyntaxTokenizer.h"
#include "ZySettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TokenizedLine
{
    // One letter per byte, by the colour it is drawn in: C comment,
    // K keyword or tag, N normal, 9 number, S string, H character literal.
    std::string colours;
    int state = 0;
    std::vector<SyntaxToken> tokens;
};

TokenizedLine TokenizeLine(int language, int state, std::string_view line, const ZySettingsStore* store = nullptr)
{
    const ParseRules rules = ParseRules::Load(language, store);
    SyntaxKeywordList keywords;
    keywords.Load(rules, store);
    TokenizedLine result;
    result.state = ParseLine(rules, keywords, state, line, &result.tokens);
    // Without a token list the state comes out the same.
    EXPECT_EQ(ParseLine(rules, keywords, state, line, nullptr), result.state) << line;
    const char* letters = "CKN9SH";
    for (std::size_t k = 0; k < result.tokens.size(); ++k)
    {
        const std::size_t end = k + 1 < result.tokens.size() ? result.tokens[k + 1].start : line.size();
        if (end > static_cast<std::size_t>(result.tokens[k].start))
            result.colours.append(end - result.tokens[k].start, letters[result.tokens[k].kind]);
    }
    return result;
}

struct TokenizerCase
{
    int language;
    int stateIn;
    std::string line;
    std::string colours;
    int stateOut;
};

TEST(SyntaxTokenizerTest, LinesAreColouredByTheirLanguagesRules)
{
    const std::vector<TokenizerCase> cases{
        {8, 0, "int x = 0x1F; // c", "KKKNNNNN9999NNCCCC", 2},
        // An escaped quote, then two backslashes: the last quote closes.
        {8, 0, R"(s="a\"\\";)", "NNSSSSSSSN", 0},
        // An escaped quote, then one backslash escaping the last quote.
        {8, 0, R"(s="a\"\")", "NNSSSSSS", 16},
        {8, 0, R"(c='\'';)", "NNHHHHN", 0},
        // The opener's last slash does not close it.
        {8, 0, "/*/", "CCC", 4},
        {8, 0, "/**/ x", "CCCCNN", 0},
        {8, 4, "a */ b", "CCCCNN", 0},
        {8, 2, "int x", "CCCCC", 2},
        {8, 16, "a\" b", "SSNN", 0},
        {16, 0, "Class x", "KKKKKNN", 0},
        {8, 0, "Class x", "NNNNNNN", 0},
        // A multi-byte character ends a word and belongs to none.
        {8, 0, "int\xC3\xA9int", "KKKNNKKK", 0},
        {8, 0, "ab\xE2\x82", "NNNN", 0},
        {4, 0, "rem x", "CCCCC", 2},
        {4, 0, "premium", "NCCCCCC", 2},
        {4, 0, "echo x", "KKKKNN", 0},
        {30, 0, "=begin if", "CCCCCCCCC", 4},
        {21, 0, "x := $FF; { c } y", "NNNNN999NNCCCCCNN", 0},
        {35, 0, "int 12 // x", "NNNNNNNNNNN", 0},
        {14, 0, "<b>x", "KKKN", 0},
        {14, 0, "<a href=\"x\">t", "KKNKKKKNSSSKN", 0},
        {14, 0, "<font size=3 c=d>", "KKKKKNKKKKN9NKNNK", 0},
        // The script's content is string until its end tag, in any case.
        {14, 0, "<script>var", "KKKKKKKKSSS", 64},
        {14, 64, "var a;", "SSSSSS", 64},
        {14, 64, "x</SCRIPT>y", "SKKKKKKKKKN", 0},
        // A comment inside a tag: after its closer the tag goes on to a ">".
        {14, 0, "<!-- c -->x", "CCCCCCCCCCN", 128},
        {14, 0, "<td", "KKK", 128},
        // XML has no string delimiters: a quoted value is a number or a word.
        {34, 0, "<?xml a='1'?>", "KKKKKNKNN9NNK", 0},
    };
    for (const TokenizerCase& c : cases)
    {
        const TokenizedLine result = TokenizeLine(c.language, c.stateIn, c.line);
        EXPECT_EQ(result.colours, c.colours) << c.language << ": " << c.line;
        EXPECT_EQ(result.state, c.stateOut) << c.language << ": " << c.line;
    }
}

TEST(SyntaxTokenizerTest, MarkupTagsGiveATokenPerPart)
{
    const TokenizedLine result = TokenizeLine(14, 0, "<b>x");
    std::vector<SyntaxToken> drawn;
    for (std::size_t k = 0; k < result.tokens.size(); ++k)
        if (k + 1 == result.tokens.size() || result.tokens[k + 1].start > result.tokens[k].start)
            drawn.push_back(result.tokens[k]);
    EXPECT_EQ(drawn, (std::vector<SyntaxToken>{{0, kSyntaxColorSyntax},
                                               {1, kSyntaxColorSyntax},
                                               {2, kSyntaxColorSyntax},
                                               {3, kSyntaxColorNormal}}));
}

TEST(SyntaxTokenizerTest, AnEmptyLineKeepsItsStateAndGivesNoTokens)
{
    for (int language : {8, 14, 34, 35})
        for (int state : {0, 4, 16, 64})
        {
            const TokenizedLine result = TokenizeLine(language, state, "");
            EXPECT_TRUE(result.tokens.empty());
            EXPECT_EQ(result.state, state);
        }
}

TEST(SyntaxTokenizerTest, MarkupWithoutCommentOpenersKeepsTheStateWhenOnlyTheStateIsAsked)
{
    QTemporaryDir folder;
    ZySettingsStore store(folder.filePath("settings.ini").toStdString());
    store.SetString("icrEdit__ParseRule_HTML", "BeginCommentExStr0", " ");
    const ParseRules rules = ParseRules::Load(14, &store);
    SyntaxKeywordList keywords;
    keywords.Load(rules, &store);
    EXPECT_EQ(ParseLine(rules, keywords, 0, "<script>", nullptr), 0);
    std::vector<SyntaxToken> tokens;
    EXPECT_EQ(ParseLine(rules, keywords, 0, "<script>", &tokens), 64);
}

}  // namespace
