#pragma once

#include "SyntaxLanguage.h"

// The delimiter rules each language comes with; empty texts are absent.
struct SyntaxBuiltInRules
{
    const char* extraWordChars;
    const char* blockCommentOpeners[2];
    const char* blockCommentClosers[2];
    const char* lineCommentOpeners[2];
    const char* stringOpener;
    const char* stringCloser;
    const char* charOpener;
    const char* charCloser;
};

// Index 0 to 34 only.
const SyntaxBuiltInRules& GetSyntaxBuiltInRules(SyntaxLanguage index);
// The case and escape rules: on for C++ and C# only.
int GetSyntaxBuiltInCaseRule(SyntaxLanguage index);
