#pragma once

#include "SyntaxLanguage.h"

// The keyword text a language comes with, in the stored form: a blank, then
// each keyword followed by a comma. Empty for AML, INI and plain text.
const char* GetSyntaxBuiltInKeywordText(SyntaxLanguage index);
