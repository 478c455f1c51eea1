#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "StringPair.h"

class CatalogTranslator;
class QAction;
class QMenu;
class QTranslator;
class ZyApplicationConfig;

// The interface languages: the libraries found in the Languages folder, the
// one in use and the switch between them. Texts of the active library reach
// Qt through a translator; the built-in English texts need none.
class InterfaceLanguages
{
public:
    static constexpr int kMaxLibraries = 29;
    // m_nLanguageIndex of the built-in language, and before any was applied.
    static constexpr int kBuiltInIndex = 29;
    static constexpr int kNotApplied = 9999;
    static constexpr const char* kOriginalLanguage = "Original Language";

    // `reloadMenu` rebuilds the main menu after a switch.
    InterfaceLanguages(ZyApplicationConfig* config, std::function<void()> reloadMenu);
    ~InterfaceLanguages();
    InterfaceLanguages(const InterfaceLanguages&) = delete;
    InterfaceLanguages& operator=(const InterfaceLanguages&) = delete;

    // Scans "*.so" in the folder, in file-name order. 0 when no file matches.
    int LoadLanguageList(const QString& folder);
    static int GetLanguageLibVersion();
    // Fills the Language popup: "Original Language", then a separator and
    // one item per library. 1 when library items were added.
    int BuildLanguageMenu(QMenu& popup, const std::function<QAction*(int id, const QString& text)>& makeItem) const;
    // At start-up, with the configured name.
    void ApplyLanguage(const std::string& name);
    // From the Language menu: the item id minus ID_LANGUAGE_FIRST.
    void SelectLanguage(unsigned position);
    // The loaded library's handle; null while the built-in language is active.
    void* GetLanguageResourceHandle() const { return m_hLanguageDll; }

    const std::vector<StringPair>& List() const { return m_listLanguage; }
    int Index() const { return m_nLanguageIndex; }

private:
    struct Loaded
    {
        void* handle = nullptr;
        std::unique_ptr<CatalogTranslator> translator;
    };

    void UseBuiltIn();
    // Qt's own texts (its font, colour, print and file dialogs) and the
    // default locale follow the interface language: the locale the library
    // names, English for the built-in texts or a library that names none.
    void FollowLocale(const QString& localeName);
    // Loads the library and checks it still identifies itself as a language
    // of our version; an empty result when it does not.
    static Loaded Load(const StringPair& entry);
    void SwitchTo(Loaded loaded, int index, const std::string& name);
    std::string ConfiguredName() const;

    ZyApplicationConfig* m_pConfig;
    std::function<void()> m_reloadMenu;
    std::vector<StringPair> m_listLanguage;
    void* m_hLanguageDll = nullptr;
    std::unique_ptr<CatalogTranslator> m_pTranslator;
    std::unique_ptr<QTranslator> m_pQtTranslator;
    int m_nLanguageIndex = kNotApplied;
};
