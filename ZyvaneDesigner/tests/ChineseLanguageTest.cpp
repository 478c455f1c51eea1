// The Simplified Chinese interface language built with the program: its
// catalog covers every text the program translates, and choosing it in the
// Language menu of the real main window shows the Chinese texts.

#include <dlfcn.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyvaneDesignerApp.h"
#include "CommandRegistry.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "DesignerTestEnvironment.h"
#include "InterfaceLanguages.h"
#include "MenuIds.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyLanguageExports.h"

namespace {

const QString kChineseName = QStringLiteral("简体中文");

// The catalog of the built library, by context and source text.
struct ChineseCatalog
{
    QMap<QString, QString> stringTable;
    QMap<QString, QString> menu;
    QStringList unknownContexts;
};

ChineseCatalog ReadChineseCatalog()
{
    ChineseCatalog catalog;
    void* handle = dlopen(ZY_CHINESE_LANGUAGE, RTLD_NOW | RTLD_LOCAL);
    EXPECT_TRUE(handle) << dlerror();
    if (!handle)
        return catalog;
    auto function = reinterpret_cast<ZyLanguageCatalogFunction>(dlsym(handle, ZY_LANGUAGE_CATALOG_EXPORT));
    EXPECT_TRUE(function);
    for (const ZyLanguageCatalogEntry* entry = function ? function() : nullptr; entry && entry->context; ++entry) {
        const QString context = QString::fromUtf8(entry->context);
        QMap<QString, QString>* into = context == QLatin1String(StringTable::kContext) ? &catalog.stringTable
                                       : context == QLatin1String(CommandTable::kMenuContext) ? &catalog.menu
                                                                                              : nullptr;
        if (!into) {
            catalog.unknownContexts << context;
            continue;
        }
        const QString source = QString::fromUtf8(entry->source);
        EXPECT_FALSE(into->contains(source)) << "translated twice: " << entry->source;
        into->insert(source, QString::fromUtf8(entry->translation));
    }
    dlclose(handle);
    return catalog;
}

// The placeholders and line breaks a text carries: a translation must carry
// the same, or an argument or the prompt/tip split would be lost.
std::string Markers(const QString& text)
{
    QStringList markers;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d|\\n")).globalMatch(text))
        markers << match.captured();
    markers.sort();
    return markers.join(u' ').replace(u'\n', QStringLiteral("\\n")).toStdString();
}

bool HasChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// Every text of the menu bar, popups before their items, separators left out.
void CollectMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (QMenu* menu = action->menu())
            CollectMenuTexts(menu->actions(), texts);
    }
}

} // namespace

TEST(ChineseLanguageTest, CatalogTranslatesEveryStringIdAndNothingElse)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    EXPECT_TRUE(catalog.unknownContexts.isEmpty()) << catalog.unknownContexts.join(u',').toStdString();
    QStringList untranslated;
    int ids = 0;
    for (int id = 0; id <= 0xFFFF; ++id) {
        const QString english = StringTable::BuiltIn(id);
        if (english.isEmpty())
            continue;
        ++ids;
        const QString key = QString::number(id);
        const QString chinese = catalog.stringTable.value(key);
        if (chinese.isEmpty()) {
            untranslated << key;
            continue;
        }
        EXPECT_EQ(Markers(chinese), Markers(english)) << "id " << id;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << "untranslated ids: " << untranslated.join(u' ').toStdString();
    EXPECT_GT(ids, 150);
    // An entry for an id the program no longer has is a leftover.
    for (const QString& key : catalog.stringTable.keys())
        EXPECT_FALSE(StringTable::BuiltIn(key.toInt()).isEmpty()) << "no such string id: " << key.toStdString();
}

TEST(ChineseLanguageTest, CatalogTranslatesEveryMenuTextKeepingItsAccessKey)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    QSet<QString> english;
    for (int menu : {MENU_NO_DOCUMENT, MENU_MAIN, MENU_OUTPUT_BAR, MENU_VIEW_GRAPH, MENU_VIEW_SHAPE, MENU_VIEW_PAGE})
        for (const CommandTable::MenuLine& line : CommandTable::Menu(menu))
            if (line.text)
                english.insert(QString::fromUtf8(line.text));
    // The program names its built-in language in English whatever language
    // is active, so that it can always be found again.
    english.remove(QString::fromUtf8(InterfaceLanguages::kOriginalLanguage));
    ASSERT_GT(english.size(), 100);
    for (const QString& text : english) {
        SCOPED_TRACE(text.toStdString());
        const QString chinese = catalog.menu.value(text);
        ASSERT_FALSE(chinese.isEmpty());
        EXPECT_TRUE(HasChinese(chinese));
        EXPECT_EQ(chinese.count(u'&'), text.count(u'&'));
        EXPECT_EQ(chinese.endsWith(QLatin1String("...")), text.endsWith(QLatin1String("...")));
    }
    for (const QString& source : catalog.menu.keys())
        EXPECT_TRUE(english.contains(source)) << "no such menu text: " << source.toStdString();
}

TEST(ChineseLanguageTest, LanguageMenuOffersChineseAndChoosingItShowsChineseMenus)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(ZY_CHINESE_LANGUAGE),
                            QDir(env.LanguagesDir()).filePath(QStringLiteral("ZyResourseCN.so"))));
    env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\""));
    CZyvaneDesignerApp& app = env.Start();
    QMenu* popup = app.MainFrame()->menuBar()->actions().at(10)->menu();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->actions().size(), 3);
    EXPECT_EQ(popup->actions().at(2)->text(), kChineseName);
    QAction* chinese = app.MainFrame()->Registry().FindAction(ID_LANGUAGE_FIRST);
    ASSERT_TRUE(chinese);

    chinese->trigger();
    QMenuBar* bar = app.MainFrame()->menuBar();
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"), QStringLiteral("视图(&V)"),
                                   QStringLiteral("模型(&M)"), QStringLiteral("库(&L)"), QStringLiteral("包(&P)"),
                                   QStringLiteral("图(&D)"), QStringLiteral("代码(&C)"), QStringLiteral("工具(&T)"),
                                   QStringLiteral("窗口(&W)"), QStringLiteral("语言(&L)"), QStringLiteral("帮助(&H)")}));
    EXPECT_EQ(app.MainFrame()->Registry().FindAction(32842)->text(), QStringLiteral("打开模型(&O)..."));
    QStringList texts;
    CollectMenuTexts(bar->actions(), texts);
    for (const QString& text : texts) {
        if (text != QLatin1String(InterfaceLanguages::kOriginalLanguage) && text != kChineseName) {
            EXPECT_TRUE(HasChinese(text)) << "left in English: " << text.toStdString();
        }
    }
    EXPECT_EQ(StringTable::Text(StringTable::kCannotDistinguishFile), QStringLiteral("Zyvane无法识别此文件!"));
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_EQ(QString::fromWCharArray(ZyApplicationConfig::GetCurrConfig()->GetLanguageVersion()), kChineseName);
}
