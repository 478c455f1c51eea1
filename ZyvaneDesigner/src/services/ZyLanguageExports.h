#pragma once

// What an interface-language library exports, with C linkage:
//   const char16_t* GetZyvaneLanguageNameW();   the display name, UTF-16
//   int GetZyvaneLanguageVersion();             kZyvaneLanguageVersion
//   const ZyLanguageCatalogEntry* GetZyvaneLanguageCatalog();
// The catalog is an array ended by an entry whose context is null. Each entry
// translates one source text of a context: "StringTable" entries name a
// string id in decimal, "Menu" entries an English menu text, "Interface"
// entries any other English text of the windows (labels, tabs, buttons,
// tooltips, pane titles), whichever window shows it. The one "Language"
// entry "Locale" names the language's locale as QLocale reads it ("zh_CN"):
// Qt's own dialogs then speak it, and numbers and dates are written its way.

struct ZyLanguageCatalogEntry
{
    const char* context;
    const char* source;
    const char* translation; // UTF-8
};

#define ZY_LANGUAGE_NAME_EXPORT "GetZyvaneLanguageNameW"
#define ZY_LANGUAGE_VERSION_EXPORT "GetZyvaneLanguageVersion"
#define ZY_LANGUAGE_CATALOG_EXPORT "GetZyvaneLanguageCatalog"
#define ZY_LANGUAGE_INTERFACE_CONTEXT "Interface"
#define ZY_LANGUAGE_LOCALE_CONTEXT "Language"
#define ZY_LANGUAGE_LOCALE_SOURCE "Locale"
// Marks an English text of a table that the windows show looked up in the
// interface context, so that the catalog's completeness check finds it.
#define ZY_INTERFACE_TEXT(text) text

// The interface version a library must report to be listed.
#define ZY_LANGUAGE_VERSION 0x20091116

typedef const char16_t* (*ZyLanguageNameFunction)();
typedef int (*ZyLanguageVersionFunction)();
typedef const ZyLanguageCatalogEntry* (*ZyLanguageCatalogFunction)();
