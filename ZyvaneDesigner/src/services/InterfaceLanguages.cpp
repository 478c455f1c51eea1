/*
 * Finds the language libraries, offers them in a menu and switches the running program between
 * them and its built-in English. LoadLanguageList fills a list whose order gives both the menu ids
 * and the positions SelectLanguage takes, so the scan comes before the menu or any library can be
 * used. ApplyLanguage goes by name and SelectLanguage by position; both lead to UseBuiltIn, or to
 * Load and then SwitchTo. A switch changes state of the whole process: Qt's translators and
 * default locale, the tool strings and the core's word.
 */
#include "InterfaceLanguages.h"

#include <dlfcn.h>

#include <map>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include "CatalogTranslator.h"
#include "CommandIds.h"
#include "ZyActionOfState.h"
#include "ZyApplicationConfig.h"
#include "ZyHanFaces.h"
#include "ZyLanguageExports.h"
#include "ZyToolStrings.h"

namespace {

// The name is copied into a string while the library is still open, since the pointer may lead
// into its memory. A null name becomes an empty one, which the scan rejects.
std::string NameOf(ZyLanguageNameFunction function)
{
    const char16_t* name = function();
    return name ? QString::fromUtf16(name).toStdString() : std::string();
}

} // namespace

InterfaceLanguages::InterfaceLanguages(ZyApplicationConfig* config, std::function<void()> reloadMenu)
    : m_pConfig(config), m_reloadMenu(std::move(reloadMenu))
{
}

InterfaceLanguages::~InterfaceLanguages()
{
    // Translators leave Qt before they are destroyed, and the library closes last because the
    // catalog translator was built from what it returned.
    if (m_pTranslator)
        QCoreApplication::removeTranslator(m_pTranslator.get());
    m_pTranslator.reset();
    if (m_pQtTranslator)
        QCoreApplication::removeTranslator(m_pQtTranslator.get());
    m_pQtTranslator.reset();
    if (m_hLanguageDll)
        dlclose(m_hLanguageDll);
}

int InterfaceLanguages::GetLanguageLibVersion()
{
    return ZY_LANGUAGE_VERSION;
}

int InterfaceLanguages::LoadLanguageList(const QString& folder)
{
    const QDir dir(folder);
    // Sorted, so that which of two same-named libraries wins does not depend
    // on the order the file system happens to list them in.
    const QStringList names = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return 0;
    int examined = 0;
    for (const QString& name : names) {
        const std::string path = dir.absoluteFilePath(name).toStdString();
        // RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call;
        // RTLD_LOCAL keeps the export names, the same in each library, from clashing.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        auto nameFunction = reinterpret_cast<ZyLanguageNameFunction>(dlsym(handle, ZY_LANGUAGE_NAME_EXPORT));
        auto versionFunction =
            reinterpret_cast<ZyLanguageVersionFunction>(dlsym(handle, ZY_LANGUAGE_VERSION_EXPORT));
        if (!nameFunction || !versionFunction) {
            dlclose(handle);
            continue;
        }
        StringPair entry;
        entry.m_strPath = path;
        int version = 0;
        bool failed = false;
        try {
            entry.m_strName = NameOf(nameFunction);
            version = versionFunction();
        } catch (...) {
            failed = true;
        }
        // Only the path and the name are kept: the library is loaded again
        // when it is chosen.
        dlclose(handle);
        // Files that do not open or lack an export are not counted, but a wrong version or a
        // repeated name is. The 30th library makes the test 30 > 29 and ends the scan, so a first
        // scan fills at most positions 0 to 28 and kBuiltInIndex, 29, stays free.
        if (failed || ++examined > kMaxLibraries)
            break;
        if (version != GetLanguageLibVersion() || entry.m_strName.empty() || entry.m_strName == kOriginalLanguage)
            continue;
        bool duplicate = false;
        for (const StringPair& kept : m_listLanguage)
            duplicate = duplicate || kept.m_strName == entry.m_strName;
        if (!duplicate)
            m_listLanguage.push_back(entry);
    }
    // 1 tells only that *.so files were found; the list may still be empty.
    return 1;
}

int InterfaceLanguages::BuildLanguageMenu(QMenu& popup,
                                          const std::function<QAction*(int id, const QString& text)>& makeItem) const
{
    popup.clear();
    // Always this English text, whatever language is active.
    popup.addAction(makeItem(ID_LANGUAGE_ORIGINAL, QString::fromUtf8(kOriginalLanguage)));
    if (m_listLanguage.empty())
        return 0;
    popup.addSeparator();
    // Ids run on in list order, so the third library gets ID_LANGUAGE_FIRST + 2 and
    // SelectLanguage(2) finds it again.
    int id = ID_LANGUAGE_FIRST;
    for (const StringPair& entry : m_listLanguage)
        popup.addAction(makeItem(id++, QString::fromStdString(entry.m_strName)));
    return 1;
}

std::string InterfaceLanguages::ConfiguredName() const
{
    return QString::fromWCharArray(m_pConfig->GetLanguageVersion()).toStdString();
}

namespace {

// The drawing tools' prompts in the interface language. The tool copies the
// text at once, so one buffer per id is enough.
const char* TranslateToolString(int id)
{
    static std::map<int, std::string> texts;
    const char* english = ZyToolStrings::BuiltIn(id);
    if (!english)
        return nullptr;
    // Qt returns the source text when no translator knows it, so an equal result counts as no
    // translation and gives null.
    const QString translated = QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, english);
    if (translated == QLatin1String(english))
        return nullptr;
    return (texts[id] = translated.toStdString()).c_str();
}

// The core draws and measures a state's action of an undefined trigger
// without Qt: it is handed the interface language's word.
void HandOverCoreWords()
{
    // The core gets a finished string, not a lookup, so this must run again after each change of
    // translators.
    ZyActionOfState::SetUndefinedTriggerWord(
        QCoreApplication::translate(ZY_LANGUAGE_INTERFACE_CONTEXT, "undefined").toStdString());
}

} // namespace

void InterfaceLanguages::FollowLocale(const QString& localeName)
{
    if (m_pQtTranslator) {
        QCoreApplication::removeTranslator(m_pQtTranslator.get());
        m_pQtTranslator.reset();
    }
    if (localeName.isEmpty()) {
        ZyHanFaces::PreferSimplifiedChinese(false);
        // The user's own English, else the usual one.
        const QLocale system = QLocale::system();
        // A British desktop keeps en_GB with its own date and number forms; a German one gets
        // en_US.
        QLocale::setDefault(system.language() == QLocale::English ? system
                                                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    const QLocale locale(localeName);
    QLocale::setDefault(locale);
    // zh_CN prefers the simplified faces; zh_TW, whose script is traditional, does not, and
    // neither does ja_JP.
    ZyHanFaces::PreferSimplifiedChinese(locale.language() == QLocale::Chinese &&
                                        locale.script() == QLocale::SimplifiedHanScript);
    auto qt = std::make_unique<QTranslator>();
    // Installed before the catalog, which Qt asks first: where both name a
    // Qt text, the catalog's word is the one the program uses elsewhere.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        m_pQtTranslator = std::move(qt);
    }
}

void InterfaceLanguages::UseBuiltIn()
{
    ZyToolStrings::SetTranslator(nullptr);
    FollowLocale(QString());
    const bool reload = m_hLanguageDll != nullptr;
    if (reload) {
        QCoreApplication::removeTranslator(m_pTranslator.get());
        m_pTranslator.reset();
        dlclose(m_hLanguageDll);
        m_hLanguageDll = nullptr;
    }
    HandOverCoreWords();
    // Without a library the menu was in the built-in language already and needs no rebuilding.
    if (m_reloadMenu && reload)
        m_reloadMenu();
    m_pConfig->SetLanguageVersion(kOriginalLanguage);
    m_nLanguageIndex = kBuiltInIndex;
}

InterfaceLanguages::Loaded InterfaceLanguages::Load(const StringPair& entry)
{
    Loaded loaded;
    void* handle = dlopen(entry.m_strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return loaded;
    auto versionFunction = reinterpret_cast<ZyLanguageVersionFunction>(dlsym(handle, ZY_LANGUAGE_VERSION_EXPORT));
    if (!versionFunction || versionFunction() != GetLanguageLibVersion()) {
        dlclose(handle);
        return loaded;
    }
    auto catalogFunction = reinterpret_cast<ZyLanguageCatalogFunction>(dlsym(handle, ZY_LANGUAGE_CATALOG_EXPORT));
    // From here the open handle belongs to the result, and the caller must pass it on to SwitchTo
    // or close it. A missing catalog export is no failure: the translator is then built on null.
    loaded.handle = handle;
    loaded.translator = std::make_unique<CatalogTranslator>(catalogFunction ? catalogFunction() : nullptr);
    return loaded;
}

void InterfaceLanguages::SwitchTo(Loaded loaded, int index, const std::string& name)
{
    if (m_hLanguageDll) {
        QCoreApplication::removeTranslator(m_pTranslator.get());
        m_pTranslator.reset();
        dlclose(m_hLanguageDll);
    }
    m_hLanguageDll = loaded.handle;
    m_pTranslator = std::move(loaded.translator);
    FollowLocale(m_pTranslator->LocaleName());
    QCoreApplication::installTranslator(m_pTranslator.get());
    ZyToolStrings::SetTranslator(&TranslateToolString);
    HandOverCoreWords();
    // Name and index are stored before the menu is rebuilt, so a callback that asks for them sees
    // the new language.
    m_pConfig->SetLanguageVersion(name.c_str());
    m_nLanguageIndex = index;
    if (m_reloadMenu)
        m_reloadMenu();
}

void InterfaceLanguages::ApplyLanguage(const std::string& name)
{
    if (name == kOriginalLanguage) {
        UseBuiltIn();
        return;
    }
    // At start-up the configured name already equals `name` while no library is loaded; the handle
    // test lets that first load through.
    if (name == ConfiguredName() && m_hLanguageDll)
        return;
    // A name that is not in the list changes nothing: language, configuration and index stay as
    // they are.
    for (std::size_t i = 0; i < m_listLanguage.size(); ++i) {
        if (m_listLanguage[i].m_strName != name)
            continue;
        // A library that vanished or changed since the scan leaves the
        // current language in place.
        Loaded loaded = Load(m_listLanguage[i]);
        if (loaded.handle)
            SwitchTo(std::move(loaded), static_cast<int>(i), name);
        return;
    }
}

void InterfaceLanguages::SelectLanguage(unsigned position)
{
    if (position == kBuiltInIndex) {
        UseBuiltIn();
        return;
    }
    if (position >= m_listLanguage.size())
        return;
    if (m_hLanguageDll && static_cast<int>(position) == m_nLanguageIndex)
        return;
    Loaded loaded = Load(m_listLanguage[position]);
    if (loaded.handle)
        SwitchTo(std::move(loaded), static_cast<int>(position), m_listLanguage[position].m_strName);
}
