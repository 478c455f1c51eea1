/*
 * Rebuilds a template's key from its current fields on request.
 */
#include "CodeLanguageEntry.h"

const std::string& CodeLanguageEntry::GetKey()
{
    m_strKey = m_strName + "-" + m_strLanguage + "-" + m_strAuthor + "-" + m_strVersion;
    return m_strKey;
}
