#pragma once

#include <string>
#include <vector>

#include <QString>

#include "CodeLanguageEntry.h"

// The code-generation templates the program knows, read once at start-up.
class TemplateList
{
public:
    static constexpr int kMaxTemplates = 29;

    // Reads every "*.fgc" of the folder in file-name order; unreadable files
    // are skipped and not counted, and the first template of a key wins.
    // 0 when the folder holds no such file.
    static int LoadTemplateList(const QString& folder, std::vector<CodeLanguageEntry>& list);

    // Turns a language setting that is not a listed key into the key of the
    // newest template of its language: the setting itself when it holds no
    // "-", else its second "-"-separated field, compared without case.
    static void ResolveTemplateLanguage(const std::vector<CodeLanguageEntry>& list, std::string& setting);

    // <0, 0, >0. Dot-separated numbers compare as numbers, so that 1.10 is
    // newer than 1.9; other texts compare as text.
    static int CompareVersions(const std::string& a, const std::string& b);
};
