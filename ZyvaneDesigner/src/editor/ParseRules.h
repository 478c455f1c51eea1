#pragma once

#include "SyntaxLanguage.h"

#include <array>
#include <string>
#include <string_view>

class ZySettingsStore;

// The delimiter rules of one editor's language, read by its tokenizers. Each
// editor owns its own, so one editor's language change leaves every other
// editor's colouring as it was.
struct ParseRules
{
    SyntaxLanguage language = kSyntaxPlainText;
    // Word characters besides ASCII letters, digits and "_".
    std::string extraWordChars;
    // Two slots per group; an empty slot is absent. A count is the number of
    // the last filled slot plus one, so the tokenizers skip empty slots.
    std::array<std::string, 2> blockCommentOpeners;
    std::array<std::string, 2> blockCommentClosers;
    std::array<std::string, 2> lineCommentOpeners;
    int blockCommentOpenerCount = 0;
    int blockCommentCloserCount = 0;
    int lineCommentOpenerCount = 0;
    std::string stringOpener;
    std::string stringCloser;
    std::string charOpener;
    std::string charCloser;
    // 1: keywords match case-sensitively; 0: without regard to case.
    int caseRule = 0;
    // 1: a backslash escapes the next character in strings and characters.
    int escapeRule = 0;

    // The built-in rules of the language, each replaced by the settings
    // store's entry of the language's rule section when there is one (a
    // store entry of blanks only removes the delimiter). Null store: the
    // built-in rules alone. Plain text has no rules.
    static ParseRules Load(SyntaxLanguage index, const ZySettingsStore* store);

    bool IsWordChar(unsigned char byte) const;
    // Whether the language's number rule accepts the word.
    bool IsNumber(std::string_view word) const;
};

// The first line-comment opener of the language (slot 1 when slot 0 is
// empty), as the editor's comment-out command uses it; empty for plain text.
std::string GetSyntaxLineComment(SyntaxLanguage index, const ZySettingsStore* store);
