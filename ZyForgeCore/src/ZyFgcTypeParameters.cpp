/*
 * Decides which of a class's template parameters stand for a type, by trimming each parameter's
 * kind and comparing the word that remains, and hands back those that pass.
 */
#include "ZyFgcTypeParameters.h"

#include <string>

#include "ZyClass.h"
#include "ZyPara.h"

namespace ZyFgcTypeParameters {

bool StandsForType(const ZyPara& para)
{
    const std::string& kind = para.GetType();
    const std::size_t first = kind.find_first_not_of(" \t\r\n");
    // Blanks alone count as an empty kind.
    if (first == std::string::npos)
        return true;
    const std::string word = kind.substr(first, kind.find_last_not_of(" \t\r\n") - first + 1);
    return word == "class" || word == "typename";
}

std::vector<const ZyPara*> Of(const ZyClass& cls)
{
    std::vector<const ZyPara*> types;
    for (const ZyPara* para : cls.m_vecTParas)
        if (para && StandsForType(*para))
            types.push_back(para);
    return types;
}

} // namespace ZyFgcTypeParameters
