#pragma once

#include <string>

// The code editor's languages: 0 to 34 have tables of their own, every other
// index (35 is the one given out) is plain text without keywords, comments
// or numbers.
using SyntaxLanguage = int;

constexpr SyntaxLanguage kSyntaxLanguageCount = 35;
constexpr SyntaxLanguage kSyntaxPlainText = 35;

enum SyntaxLanguageIndex : int
{
    kSyntaxAda = 0,
    kSyntaxAml = 1,
    kSyntaxBasic = 3,
    kSyntaxBatch = 4,
    kSyntaxCpp = 8,
    kSyntaxCSharp = 9,
    kSyntaxHtml = 14,
    kSyntaxJava = 16,
    kSyntaxObjectPascal = 21,
    kSyntaxPerl = 23,
    kSyntaxPhp = 24,
    kSyntaxPython = 27,
    kSyntaxRuby = 30,
    kSyntaxXml = 34,
};

inline bool IsSyntaxLanguageWithTables(SyntaxLanguage index)
{
    return index >= 0 && index < kSyntaxLanguageCount;
}

// The index of a language name as callers store it; the names are matched
// whole and case-sensitively ("Java" and "JAVA" are Java, "java" is plain
// text). Unknown names give kSyntaxPlainText.
SyntaxLanguage GetSyntaxLanguageIndex(const std::string& name);
// "Plain text" for every index outside 0 to 34.
std::string GetSyntaxLanguageName(SyntaxLanguage index);
std::string GetSyntaxLanguageTag(SyntaxLanguage index);

// Settings sections named after a language's tag.
std::string SyntaxParseRuleSection(SyntaxLanguage index);
std::string SyntaxColorSection(SyntaxLanguage index);
// The section holding one keyword text per language tag.
inline const char* SyntaxKeywordsSection() { return "Keywords"; }
