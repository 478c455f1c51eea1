// Interface-language libraries: which fixture libraries the scan lists, the
// switch between them, and what stays when a switch cannot be made.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "InterfaceLanguages.h"
#include "StringTable.h"

namespace {

QString Fixture(const char* name)
{
    return QDir(QStringLiteral(ZY_LANGUAGE_FIXTURES)).filePath(QString::fromLatin1(name) + QStringLiteral(".so"));
}

// Copies a fixture library into the scanned folder. The scan goes by file name, so asName also
// sets the place in the list. QFile::copy does not overwrite, so a name can be used only once in a
// folder.
void Install(const QString& folder, const char* fixture, const QString& asName)
{
    ASSERT_TRUE(QFile::copy(Fixture(fixture), QDir(folder).filePath(asName))) << fixture;
}

std::vector<std::string> Names(const InterfaceLanguages& languages)
{
    std::vector<std::string> names;
    for (const StringPair& entry : languages.List())
        names.push_back(entry.m_strName);
    return names;
}

// Reads the language name stored in the current configuration, which is kept apart from the
// language a given InterfaceLanguages object has active.
std::string ConfiguredName()
{
    return QString::fromWCharArray(ZyApplicationConfig::GetCurrConfig()->GetLanguageVersion()).toStdString();
}

class InterfaceLanguagesTest : public testing::Test
{
protected:
    // Builds an object whose reload callback only counts, so a test can tell a real switch from a
    // request that changed nothing. The callback holds the fixture, which outlives the objects
    // made in a test body.
    InterfaceLanguages Languages()
    {
        return InterfaceLanguages(ZyApplicationConfig::GetCurrConfig(), [this]() { ++reloads; });
    }

    DesignerTestEnvironment env;
    int reloads = 0;
};

TEST_F(InterfaceLanguagesTest, ScanListsExactlyTheValidLibraries)
{
    const QString folder = env.LanguagesDir();
    // Of these six only the first two may be listed. The others are installed beside them to show
    // that one unusable library does not stop the scan.
    for (const char* fixture : {"lang_valid_fr", "lang_valid_de", "lang_wrong_version", "lang_missing_export",
                                "lang_zz_duplicate", "lang_original"})
        Install(folder, fixture, QString::fromLatin1(fixture) + QStringLiteral(".so"));
    env.WriteTextFile(QStringLiteral("x.so"), "not a library\n");
    // WriteTextFile puts the file under the home folder, so it is moved from there into the
    // scanned folder. It has the right ending but cannot be loaded as a library.
    QFile::rename(QDir(env.Home()).filePath(QStringLiteral("x.so")), QDir(folder).filePath(QStringLiteral("x.so")));

    InterfaceLanguages languages(ZyApplicationConfig::GetCurrConfig(), nullptr);
    // The result is 1 although two libraries are listed: it says that something was found, not how
    // many.
    EXPECT_EQ(languages.LoadLanguageList(folder), 1);
    // Sorted by file name: the duplicate "Deutsch" comes after the first.
    EXPECT_EQ(Names(languages), (std::vector<std::string>{"Deutsch", "Fran\xc3\xa7" "ais"}));
    EXPECT_TRUE(languages.List()[0].m_strPath.ends_with("lang_valid_de.so"));
    // Scanning only fills the list; no language is active until one is applied or selected.
    EXPECT_EQ(languages.Index(), InterfaceLanguages::kNotApplied);
}

TEST_F(InterfaceLanguagesTest, EmptyOrMissingFolderListsNothing)
{
    InterfaceLanguages languages(ZyApplicationConfig::GetCurrConfig(), nullptr);
    // An empty folder and one that does not exist give the same result, so a caller needs no check
    // of its own before the scan.
    EXPECT_EQ(languages.LoadLanguageList(env.LanguagesDir()), 0);
    EXPECT_EQ(languages.LoadLanguageList(QDir(env.Home()).filePath(QStringLiteral("nowhere"))), 0);
    EXPECT_TRUE(languages.List().empty());
}

TEST_F(InterfaceLanguagesTest, AtMostTwentyNineLibrariesAreExamined)
{
    struct Case
    {
        int numbered;
        bool wrongVersionFirst;
        std::size_t listed;
    };
    // A library of another version is not listed but counts.
    for (const Case c : {Case{31, false, 29}, Case{31, true, 28}, Case{5, true, 5}}) {
        // A fresh environment for each case, so that libraries installed for the case before are
        // not scanned again.
        DesignerTestEnvironment local;
        const QString folder = local.LanguagesDir();
        if (c.wrongVersionFirst)
            Install(folder, "lang_wrong_version", QStringLiteral("a_old.so"));
        // Two digits with a leading zero make the order by file name equal to the order by number.
        // Each copy is listed under its own file name, so the copies do not drop out as
        // duplicates.
        for (int i = 0; i < c.numbered; ++i)
            Install(folder, "lang_numbered", QStringLiteral("n%1.so").arg(i, 2, 10, QLatin1Char('0')));
        InterfaceLanguages languages(ZyApplicationConfig::GetCurrConfig(), nullptr);
        languages.LoadLanguageList(folder);
        ASSERT_EQ(languages.List().size(), c.listed);
        EXPECT_EQ(languages.List().front().m_strName, "n00.so");
    }
}

TEST_F(InterfaceLanguagesTest, SwitchingReloadsTheMenuFromTheCatalog)
{
    Install(env.LanguagesDir(), "lang_valid_fr", QStringLiteral("fr.so"));
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start();
    QMenuBar* bar = app.MainFrame()->menuBar();
    ASSERT_EQ(bar->actions().at(0)->text(), QStringLiteral("&File"));
    // 33001 stands for the first listed library and 33030 for the built-in language. The library
    // has to be installed before Start, because its menu entry is expected right afterwards.
    QAction* french = app.MainFrame()->Registry().FindAction(33001);
    ASSERT_TRUE(french);
    EXPECT_FALSE(french->isChecked());

    french->trigger();
    // The menu bar is fetched again because the switch reloads the menu, and the one held from
    // before may no longer be in use. The action itself is kept and must show its check mark
    // below.
    bar = app.MainFrame()->menuBar();
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("&Fichier"));
    EXPECT_EQ(app.MainFrame()->Registry().FindAction(32842)->text(), QStringLiteral("&Ouvrir un mod\u00e8le..."));
    // Texts that the catalog does not translate stay English.
    EXPECT_EQ(bar->actions().at(1)->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(StringTable::Text(StringTable::kCannotDistinguishFile),
              QStringLiteral("Zyvane ne reconna\u00eet pas ce fichier !"));
    EXPECT_TRUE(french->isChecked());
    // The literal is in two pieces because a hex escape takes every hex digit that follows, and
    // the "a" of "ais" would be read as part of it.
    EXPECT_EQ(ConfiguredName(), "Fran\xc3\xa7" "ais");
    EXPECT_EQ(app.Languages()->Index(), 0);

    // Going back must restore the menu and the message texts alike, not just the check mark.
    app.MainFrame()->Registry().FindAction(33030)->trigger();
    EXPECT_EQ(app.MainFrame()->menuBar()->actions().at(0)->text(), QStringLiteral("&File"));
    EXPECT_EQ(StringTable::Text(StringTable::kCannotDistinguishFile),
              QStringLiteral("Zyvane can not distinguish this file!"));
    EXPECT_EQ(app.Languages()->Index(), InterfaceLanguages::kBuiltInIndex);
    EXPECT_TRUE(app.MainFrame()->Registry().FindAction(33030)->isChecked());
}

TEST_F(InterfaceLanguagesTest, LanguagePopupListsOriginalThenTheLibraries)
{
    Install(env.LanguagesDir(), "lang_valid_de", QStringLiteral("de.so"));
    Install(env.LanguagesDir(), "lang_valid_fr", QStringLiteral("fr.so"));
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start();
    QMenu* popup = app.MainFrame()->menuBar()->actions().at(10)->menu();
    ASSERT_TRUE(popup);
    QStringList items;
    // Separators become "-", so the expected list also fixes where the line stands. Each entry
    // shows its command number, which for libraries is 33001 plus the place in the list.
    for (QAction* action : popup->actions())
        items.append(action->isSeparator() ? QStringLiteral("-")
                                           : QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text()));
    EXPECT_EQ(items, (QStringList{QStringLiteral("33030 Original Language"), QStringLiteral("-"),
                                  QStringLiteral("33001 Deutsch"), QStringLiteral("33002 Fran\u00e7ais")}));
}

TEST_F(InterfaceLanguagesTest, SelectingTheActiveLanguageAgainDoesNotReload)
{
    Install(env.LanguagesDir(), "lang_valid_de", QStringLiteral("de.so"));
    InterfaceLanguages languages = Languages();
    languages.LoadLanguageList(env.LanguagesDir());
    languages.SelectLanguage(0);
    EXPECT_EQ(reloads, 1);
    languages.SelectLanguage(0);
    EXPECT_EQ(reloads, 1);
    // Past the list: nothing.
    languages.SelectLanguage(5);
    // Index 5 is beyond the single entry and is ignored. That it caused no reload shows in the
    // next count, which is 2 and not 3.
    EXPECT_EQ(languages.Index(), 0);

    languages.SelectLanguage(InterfaceLanguages::kBuiltInIndex);
    EXPECT_EQ(reloads, 2);
    // Original while it is active: no reload, but the name is stored again.
    ZyApplicationConfig::GetCurrConfig()->SetLanguageVersion("something else");
    languages.SelectLanguage(InterfaceLanguages::kBuiltInIndex);
    EXPECT_EQ(reloads, 2);
    // Selecting the built-in language writes its name even without a switch, so a different name
    // left in the configuration is replaced.
    EXPECT_EQ(ConfiguredName(), InterfaceLanguages::kOriginalLanguage);
}

TEST_F(InterfaceLanguagesTest, FailedSwitchKeepsTheCurrentLanguage)
{
    Install(env.LanguagesDir(), "lang_valid_de", QStringLiteral("de.so"));
    Install(env.LanguagesDir(), "lang_valid_fr", QStringLiteral("fr.so"));
    InterfaceLanguages languages = Languages();
    languages.LoadLanguageList(env.LanguagesDir());
    languages.SelectLanguage(0);
    ASSERT_EQ(ConfiguredName(), "Deutsch");
    // Kept to compare later: the same handle after the failed switch means the German library is
    // still the one in use.
    void* loaded = languages.GetLanguageResourceHandle();

    // Removed after the scan.
    QFile::remove(QDir(env.LanguagesDir()).filePath(QStringLiteral("fr.so")));
    // The list still holds the entry, so the index is valid and the switch fails only when the
    // library is to be loaded. Index, handle, stored name and reload count must all stay as they
    // were.
    languages.SelectLanguage(1);
    EXPECT_EQ(languages.Index(), 0);
    EXPECT_EQ(languages.GetLanguageResourceHandle(), loaded);
    EXPECT_EQ(ConfiguredName(), "Deutsch");
    EXPECT_EQ(reloads, 1);
}

TEST_F(InterfaceLanguagesTest, ChosenLanguageIsActiveAtTheNextStart)
{
    Install(env.LanguagesDir(), "lang_valid_de", QStringLiteral("de.so"));
    Install(env.LanguagesDir(), "lang_valid_fr", QStringLiteral("fr.so"));
    {
        // The block ends the first object's life before the next one is made, as when the program
        // closes. What carries the choice over is the name in the configuration.
        InterfaceLanguages languages = Languages();
        languages.LoadLanguageList(env.LanguagesDir());
        languages.SelectLanguage(1);
    }
    InterfaceLanguages next = Languages();
    next.LoadLanguageList(env.LanguagesDir());
    // The name is looked up in the newly scanned list, so the choice does not depend on the index
    // it had before.
    next.ApplyLanguage(ConfiguredName());
    EXPECT_EQ(next.Index(), 1);
    EXPECT_NE(next.GetLanguageResourceHandle(), nullptr);
}

TEST_F(InterfaceLanguagesTest, ConfiguredLibraryThatIsGoneLeavesTheBuiltInTexts)
{
    Install(env.LanguagesDir(), "lang_valid_fr", QStringLiteral("fr.so"));
    ZyApplicationConfig::GetCurrConfig()->SetLanguageVersion("Deutsch");
    InterfaceLanguages languages = Languages();
    languages.LoadLanguageList(env.LanguagesDir());
    languages.ApplyLanguage(ConfiguredName());
    // A name that matches no library leaves the index at "not applied", with no handle and no
    // reload. The stored name is kept, so the choice can take effect again once the library is
    // back.
    EXPECT_EQ(languages.Index(), InterfaceLanguages::kNotApplied);
    EXPECT_EQ(languages.GetLanguageResourceHandle(), nullptr);
    EXPECT_EQ(ConfiguredName(), "Deutsch");
    EXPECT_EQ(reloads, 0);
}

} // namespace
