// The Simplified Chinese interface language built with the program: its
// catalog covers every text the program translates, and choosing it in the
// Language menu of the real main window shows the Chinese texts.

#include <dlfcn.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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
#include "InterfaceTextProbe.h"
#include "MenuIds.h"
#include "FileKind.h"
#include "FormatKindRow.h"
#include "ModelTreeFolders.h"
#include "ModelTreeMenus.h"
#include "PaletteModeTable.h"
#include "ZyToolStrings.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyFileKinds.h"
#include "ZyLanguageExports.h"
#include "ZyLoadReportPatterns.h"

namespace {

const QString kChineseName = QStringLiteral("简体中文");

// The catalog of the built library, by context and source text.
struct ChineseCatalog
{
    QMap<QString, QString> stringTable;
    QMap<QString, QString> menu;
    QMap<QString, QString> interface;
    QString locale;
    // Texts a dialog class calls differently from the shared word, by class.
    QMap<QString, QMap<QString, QString>> byClass;
    // Every Chinese text, for the checks that look at all of them.
    QStringList all;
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
        if (context == QLatin1String(ZY_LANGUAGE_LOCALE_CONTEXT) &&
            QLatin1String(entry->source) == QLatin1String(ZY_LANGUAGE_LOCALE_SOURCE)) {
            EXPECT_TRUE(catalog.locale.isEmpty()) << "a second locale";
            catalog.locale = QString::fromUtf8(entry->translation);
            continue;
        }
        catalog.all << QString::fromUtf8(entry->translation);
        if (context.startsWith(u'C') && context.size() > 1 && context.at(1).isUpper()) {
            catalog.byClass[context].insert(QString::fromUtf8(entry->source), QString::fromUtf8(entry->translation));
            continue;
        }
        QMap<QString, QString>* into = context == QLatin1String(StringTable::kContext) ? &catalog.stringTable
                                       : context == QLatin1String(CommandTable::kMenuContext) ? &catalog.menu
                                       : context == QLatin1String(ZY_LANGUAGE_INTERFACE_CONTEXT) ? &catalog.interface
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

// Every text the program's sources hand to tr() (or to the General pages'
// row captions) or mark as an interface text, unescaped, with the file that first uses it; and the
// tips of every button, the prompts of every palette tool, the rows of
// the default formats and the lines of the load report.
QMap<QString, QString> TranslatableSourceTexts()
{
    QMap<QString, QString> texts;
    const QRegularExpression call(QStringLiteral(R"re(\b(?:tr|RowText|ZY_INTERFACE_TEXT)\(\s*"((?:[^"\\]|\\.)*)")re"));
    QDirIterator files(QStringLiteral(ZY_DESIGNER_SOURCES), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : call.globalMatch(code)) {
            QString text = match.captured(1);
            text.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\n"), QLatin1String("\n"));
            text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            if (!texts.contains(text))
                texts.insert(text, QFileInfo(path).fileName());
        }
    }
    std::vector<CommandTable::Button> buttons;
    for (int bar : {TOOLBAR_STANDARD, TOOLBAR_NEW_DIAGRAM, TOOLBAR_SHAPE, TOOLBAR_ORDER, TOOLBAR_LAYOUT})
        for (const CommandTable::Button& button : CommandTable::Toolbar(bar))
            buttons.push_back(button);
    for (int palette : CommandTable::PaletteIds())
        for (const CommandTable::Button& button : CommandTable::Palette(palette))
            buttons.push_back(button);
    for (const CommandTable::Button& button : buttons)
        if (button.id != 0 && button.tip)
            texts.insert(QString::fromUtf8(button.tip), QStringLiteral("a button's tip"));
    for (int id = ZyToolStrings::PositionOfClass; id <= ZyToolStrings::DefaultText; ++id)
        texts.insert(QString::fromUtf8(ZyToolStrings::BuiltIn(id)), QStringLiteral("a drawing tool's prompt"));
    // No translator is installed here, so the rows and folders read in English.
    for (int code = 0; code < 400; ++code)
        if (const ModelTreeFolders::Folder* folder = ModelTreeFolders::Of(code))
            texts.insert(ModelTreeFolders::Text(*folder), QStringLiteral("a model tree folder"));
    for (FormatKindRow row = 0; row < FormatKindRows::kCount; ++row)
        texts.insert(FormatKindRows::Text(row), QStringLiteral("a default-format row"));
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All())
        texts.insert(QString::fromUtf8(kind.typeName), QStringLiteral("a kind of file in the file dialogs"));
    for (const PaletteModeTable::Row& row : PaletteModeTable::Rows())
        if (row.prompt && *row.prompt)
            texts.insert(QString::fromUtf8(row.prompt), QStringLiteral("a palette tool's prompt"));
    for (const char* pattern : ZyLoadReportPatterns::All())
        texts.insert(QString::fromUtf8(pattern), QStringLiteral("a load report line"));
    return texts;
}

// The texts of the model tree's context menus, submenus included.
void CollectTreeMenuTexts(const std::vector<ModelTreeMenus::Entry>& entries, QSet<QString>& texts)
{
    for (const ModelTreeMenus::Entry& entry : entries) {
        if (entry.text)
            texts.insert(QString::fromUtf8(entry.text));
        CollectTreeMenuTexts(entry.sub, texts);
    }
}

} // namespace

TEST(ChineseLanguageTest, CatalogTranslatesEveryTextTheSourcesHandToTr)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    const QMap<QString, QString> texts = TranslatableSourceTexts();
    ASSERT_GT(texts.size(), 150);
    QStringList untranslated;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString chinese = catalog.interface.value(it.key());
        if (chinese.isEmpty()) {
            untranslated << QStringLiteral("\"%1\" (%2)").arg(it.key(), it.value());
            continue;
        }
        EXPECT_TRUE(InterfaceTextProbe::HasChinese(chinese) ||
                    !it.key().contains(QRegularExpression(QStringLiteral("[a-z]"))))
            << it.key().toStdString();
        EXPECT_EQ(Markers(chinese), Markers(it.key())) << it.key().toStdString();
        EXPECT_EQ(chinese.count(u'&'), it.key().count(u'&')) << it.key().toStdString();
    }
    EXPECT_TRUE(untranslated.isEmpty()) << "without a Chinese text: " << untranslated.join(u' ').toStdString();
    // An entry no source uses any more is a leftover.
    for (const QString& source : catalog.interface.keys())
        EXPECT_TRUE(texts.contains(source)) << "no source uses: " << source.toStdString();
}

// A class's own word for a shared English text belongs to a class whose
// source hands that text to tr().
TEST(ChineseLanguageTest, EachClassOwnWordIsOneTheClassUses)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    for (auto it = catalog.byClass.cbegin(); it != catalog.byClass.cend(); ++it) {
        QString code;
        QDirIterator files(QStringLiteral(ZY_DESIGNER_SOURCES), {it.key() + QStringLiteral(".cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        if (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                code = QString::fromUtf8(file.readAll());
        }
        ASSERT_FALSE(code.isEmpty()) << "no such class: " << it.key().toStdString();
        for (auto text = it.value().cbegin(); text != it.value().cend(); ++text) {
            EXPECT_TRUE(code.contains(QStringLiteral("tr(\"%1\")").arg(text.key())))
                << it.key().toStdString() << ": " << text.key().toStdString();
            EXPECT_TRUE(InterfaceTextProbe::HasChinese(text.value())) << text.key().toStdString();
        }
    }
}

// Chinese sentences and labels take full-width punctuation: an ASCII comma,
// question or exclamation mark, colon or semicolon right after a Chinese
// letter or Chinese punctuation is a slip, as are an ASCII colon before a
// Chinese letter, ASCII parentheses beside a Chinese letter or quote, and an
// ASCII "--" dash. A menu's access key "(&F)" and a file pattern "(*.bmp)"
// keep their ASCII parentheses: the menus and the file dialog read them so;
// a quoted character “:” stands for itself.
TEST(ChineseLanguageTest, ChineseTextsUseFullWidthPunctuation)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    ASSERT_GT(catalog.all.size(), 500);
    const QString chinese = QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}\\x{201C}\\x{201D}]");
    const QString letterOrQuote = QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{201C}\\x{201D}]");
    const QRegularExpression ascii(chinese + QStringLiteral("[,?:!;]|:[\\x{4E00}-\\x{9FFF}]|") + letterOrQuote +
                                   QStringLiteral("[()]|[()]") + letterOrQuote);
    const QRegularExpression keptAscii(QStringLiteral("\\(&.\\)|\\(\\*\\.[^)]*\\)|\\x{201C}[\\x{21}-\\x{7E}]\\x{201D}"));
    const QRegularExpression chineseLetter(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    QStringList mixed;
    for (const QString& text : catalog.all) {
        const QString checked = QString(text).remove(keptAscii);
        if (checked.contains(ascii) || (checked.contains(chineseLetter) && checked.contains(QStringLiteral("--"))))
            mixed << text;
    }
    EXPECT_TRUE(mixed.isEmpty()) << mixed.size() << " texts:\n" << mixed.join(u'\n').toStdString();
}

// One word for one thing, wherever the interface names it.
TEST(ChineseLanguageTest, EachThingHasOneChineseWord)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    const struct
    {
        const char* word;
        const char* otherWord;
    } words[] = {{"序列图", "顺序图"}, {"参与者", "角色"}, {"转移", "转换"}, {"初始状态", "开始状态"}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        QStringList other;
        for (const QString& text : catalog.all)
            if (text.contains(QString::fromUtf8(w.otherWord)))
                other << text;
        // An association end's role and converting a document keep their words.
        other.removeIf([](const QString& text) {
            return text.startsWith(QStringLiteral("角色名")) || text.contains(QStringLiteral("转换为")) ||
                   text.startsWith(QStringLiteral("转换可能"));
        });
        EXPECT_TRUE(other.isEmpty()) << other.join(u' ').toStdString();
    }
    const QMap<QString, QString> guidDialog = catalog.byClass.value(QStringLiteral("CGetGuidDlg"));
    const QMap<QString, QString> languageDialog = catalog.byClass.value(QStringLiteral("CChangeCurrentLanguageDialog"));
    const struct
    {
        const QMap<QString, QString>& table;
        const char* source;
        const char* chinese;
    } chosen[] = {
        {catalog.interface, "Sequence Diagram", "序列图"},
        {catalog.interface, "Role", "参与者"},
        {catalog.interface, "Creates a model", "新建模型"},
        {catalog.interface, "Creates a library", "新建库"},
        {catalog.interface, "Don't fill with brush", "不填充"},
        {catalog.interface, "Transition", "转移"},
        {catalog.interface, "Start", "初始状态"},
        {catalog.stringTable, "51518", "转移"},
        {catalog.stringTable, "51510", "初始状态"},
        {guidDialog, "New", "新值"},
        {languageDialog, "New", "新语言"},
    };
    for (const auto& c : chosen)
        EXPECT_EQ(c.table.value(QString::fromUtf8(c.source)), QString::fromUtf8(c.chinese)) << c.source;
}

// A kind of file has one name in each language: the file dialogs' filters
// (the file commands' and the closing question's) and the type column say it
// alike, the plural in English aside.
TEST(ChineseLanguageTest, EachKindOfFileHasOneNameInEachLanguage)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    for (const ZyFileKinds::Entry& kind : ZyFileKinds::All()) {
        SCOPED_TRACE(kind.extension);
        const QString type = QString::fromUtf8(kind.typeName);
        const QString pattern = QStringLiteral(" (*.%1)").arg(QString::fromUtf8(kind.extension));
        const QString filterName = QString::fromUtf8(kind.filter).section(QStringLiteral(";;"), 0, 0);
        EXPECT_EQ(filterName, type + u's' + pattern);
        EXPECT_EQ(QString::fromUtf8(kind.closingFilter), QString::fromUtf8(kind.filter));
        ASSERT_EQ(kind.localTypeNames.size(), 1u);
        EXPECT_STREQ(kind.localTypeNames.front().language, "zh_CN");
        const QString chinese = QString::fromUtf8(kind.localTypeNames.front().text);
        EXPECT_EQ(catalog.interface.value(type), chinese);
        EXPECT_EQ(catalog.interface.value(filterName), chinese + pattern);
    }
    EXPECT_EQ(FileKind::OpenFilter().count(QStringLiteral("ZyvaneDesigner ")), 3);
}

TEST(ChineseLanguageTest, CatalogTranslatesEveryStringIdAndNothingElse)
{
    const ChineseCatalog catalog = ReadChineseCatalog();
    EXPECT_TRUE(catalog.unknownContexts.isEmpty()) << catalog.unknownContexts.join(u',').toStdString();
    EXPECT_EQ(catalog.locale, QStringLiteral("zh_CN"));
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
    for (int menu : {MENU_TREE_MODEL, MENU_TREE_WORKSPACE, MENU_TREE_PACKAGE, MENU_TREE_DIAGRAM, MENU_TREE_FOLDER,
                     MENU_TREE_ELEMENT, MENU_TREE_CLASS, MENU_TREE_LIBRARY, MENU_TREE_LIBRARY_PACKAGE,
                     MENU_TREE_LINKED_ELEMENT, MENU_TREE_LINKED_DIAGRAM, MENU_TREE_LIBRARY_LINK,
                     MENU_TREE_LINKED_PACKAGE})
        CollectTreeMenuTexts(ModelTreeMenus::Entries(menu), english);
    // The program names its built-in language in English whatever language
    // is active, so that it can always be found again.
    english.remove(QString::fromUtf8(InterfaceLanguages::kOriginalLanguage));
    ASSERT_GT(english.size(), 100);
    for (const QString& text : english) {
        SCOPED_TRACE(text.toStdString());
        const QString chinese = catalog.menu.value(text);
        ASSERT_FALSE(chinese.isEmpty());
        EXPECT_TRUE(InterfaceTextProbe::HasChinese(chinese));
        EXPECT_EQ(chinese.count(u'&'), text.count(u'&'));
        EXPECT_EQ(chinese.endsWith(QLatin1String("...")), text.endsWith(QLatin1String("...")));
    }
    for (const QString& source : catalog.menu.keys())
        EXPECT_TRUE(english.contains(source)) << "no such menu text: " << source.toStdString();
}

TEST(ChineseLanguageTest, LanguageMenuOffersChineseAndChoosingItShowsChineseMenus)
{
    DesignerTestEnvironment env;
    ASSERT_TRUE(env.InstallChineseLanguage());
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
                                   QStringLiteral("窗口(&W)"), QStringLiteral("语言(&G)"), QStringLiteral("帮助(&H)")}));
    EXPECT_EQ(app.MainFrame()->Registry().FindAction(32842)->text(), QStringLiteral("打开模型(&O)..."));
    QStringList texts;
    CollectMenuTexts(bar->actions(), texts);
    for (const QString& text : texts) {
        if (text != QLatin1String(InterfaceLanguages::kOriginalLanguage) && text != kChineseName) {
            EXPECT_TRUE(InterfaceTextProbe::HasChinese(text)) << "left in English: " << text.toStdString();
        }
    }
    EXPECT_EQ(StringTable::Text(StringTable::kCannotDistinguishFile), QStringLiteral("Zyvane无法识别此文件！"));
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_EQ(QString::fromWCharArray(ZyApplicationConfig::GetCurrConfig()->GetLanguageVersion()), kChineseName);
}
