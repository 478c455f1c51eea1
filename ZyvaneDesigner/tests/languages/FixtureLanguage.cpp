// One interface-language library for the tests; the build makes several from
// this source with different definitions.

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

#include "ZyLanguageExports.h"

#ifndef ZY_LANG_VERSION
#define ZY_LANG_VERSION ZY_LANGUAGE_VERSION
#endif

extern "C" {

#ifdef ZY_LANG_NAME_FROM_FILE
// Copies of this library under other file names report their own file name,
// so that many distinct languages come from one binary.
__attribute__((visibility("default"))) const char16_t* GetZyvaneLanguageNameW()
{
    static char16_t name[256];
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&GetZyvaneLanguageNameW), &info) || !info.dli_fname)
        return u"Numbered";
    const char* file = std::strrchr(info.dli_fname, '/');
    file = file ? file + 1 : info.dli_fname;
    std::size_t i = 0;
    for (; file[i] && i + 1 < sizeof name / sizeof name[0]; ++i)
        name[i] = static_cast<char16_t>(static_cast<unsigned char>(file[i]));
    name[i] = 0;
    return name;
}
#else
__attribute__((visibility("default"))) const char16_t* GetZyvaneLanguageNameW()
{
    return ZY_LANG_NAME;
}
#endif

#ifndef ZY_LANG_NO_VERSION_EXPORT
__attribute__((visibility("default"))) int GetZyvaneLanguageVersion()
{
    return ZY_LANG_VERSION;
}
#endif

__attribute__((visibility("default"))) const ZyLanguageCatalogEntry* GetZyvaneLanguageCatalog()
{
    static const ZyLanguageCatalogEntry entries[] = {
#ifdef ZY_LANG_TRANSLATES_MENU
        {"Menu", "&File", "&Fichier"},
        {"Menu", "&Open Model...", "&Ouvrir un mod\xc3\xa8le..."},
        {"StringTable", "51553", "Zyvane ne reconna\xc3\xaet pas ce fichier !"},
#endif
        {nullptr, nullptr, nullptr},
    };
    return entries;
}
}
