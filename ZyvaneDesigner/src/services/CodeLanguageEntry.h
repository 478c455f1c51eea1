#pragma once

#include <string>

// One code-generation template found at start-up. A model's or library's
// language setting names a template by its key.
struct CodeLanguageEntry
{
    std::string m_strPath;
    std::string m_strName;
    std::string m_strAuthor;
    std::string m_strLanguage;
    std::string m_strVersion;
    std::string m_strKey;

    // Name, language, author and version joined by "-": the language comes
    // second, unlike the field order. Stores and returns the key.
    const std::string& GetKey();
};
