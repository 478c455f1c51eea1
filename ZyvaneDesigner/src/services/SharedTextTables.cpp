/*
 * Defines the word lists; each length is part of the array's type, so a new entry needs the
 * header's declaration changed as well.
 */
#include "SharedTextTables.h"

#include "ZyLanguageExports.h"

// Only the first word is marked as interface text; the others are plain literals.
const std::array<const char*, 4> g_strStateActionNames = {ZY_INTERFACE_TEXT("undefined"), "entry", "do", "exit"};
const std::array<const char*, 8> g_strTypeNames = {"int",  "long",           "short", "unsigned", "unsigned long",
                                                   "unsigned short", "char", "std::string"};
const std::array<const char*, 3> g_strVisibilityNames = {"private", "public", "protected"};
const std::array<const char*, 15> g_strFontSizeNames = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                        "20", "22", "24", "26", "28", "36", "48"};
