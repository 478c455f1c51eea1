#pragma once

#include <string_view>
#include <vector>

struct ParseRules;
class SyntaxKeywordList;

// Colour kinds of the tokenizers; 6 to 17 are drawing colours of the settings.
enum SyntaxColorKind : int
{
    kSyntaxColorComment = 0,
    kSyntaxColorSyntax = 1,
    kSyntaxColorNormal = 2,
    kSyntaxColorNumber = 3,
    kSyntaxColorString = 4,
    kSyntaxColorChar = 5,
};

// Bits of the state a line begins and ends with; 0 is plain code.
enum SyntaxParseState : int
{
    kParseInLineComment = 2,
    kParseInBlockComment = 4,
    kParseInString = 16,
    kParseInChar = 32,
    kParseInScript = 64,
    kParseInTag = 128,
};

// A colour run from `start` (bytes into the line) to the next token's start.
struct SyntaxToken
{
    int start = 0;
    int kind = kSyntaxColorNormal;
    bool operator==(const SyntaxToken&) const = default;
};

// Turns one line (UTF-8 bytes; a multi-byte character is one unit that is
// never part of a word) into colour runs, beginning in `state`; returns the
// state the line ends in. Without a token list only the state is computed.
// A token starting before the last one is dropped; of two with one start
// the later wins. HTML and XML lines go to the markup tokenizer.
int ParseLine(const ParseRules& rules, const SyntaxKeywordList& keywords, int state, std::string_view line,
              std::vector<SyntaxToken>* tokens);
int ParseMarkupLine(const ParseRules& rules, const SyntaxKeywordList& keywords, int state, std::string_view line,
                    std::vector<SyntaxToken>* tokens);
