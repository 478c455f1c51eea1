// File and folder helpers: typed paths, writable folders, the folder picker,
// replace-all, and the fixed text tables of the property pages.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ColorPickerPens.h"
#include "FileFolderHelpers.h"
#include "ReplaceAllSubstrings.h"
#include "ScriptedUiServices.h"
#include "SharedTextTables.h"

namespace {

// Writing is refused here even to root.
constexpr const char* kReadOnlyFolder = "/proc";

// Every row gets its own services object, so the log holds nothing but that row's messages. The
// result, the exact message list and, where one is named, the created folder are checked in that
// order, after the call.
TEST(FileFolderHelpersTest, ValidateFilePath)
{
    // Removed with its contents at the end of the test, so the folders made by the third row do
    // not pile up.
    QTemporaryDir base;
    const std::string root = base.path().toStdString();
    struct Case
    {
        std::string path;
        int result;
        // Compared as a whole list: an empty one means that the path must pass without a word to
        // the user.
        QStringList messages;
        // Empty when the row has no folder to look for. The folder check is then skipped.
        std::string createdFolder;
    };
    // Three refusals are told apart by message: 51550 for an empty path, 51551 for a path with
    // characters that are not accepted, 51552 for a folder that cannot be made. The colon in
    // "ab:c.zvo" passes, so a colon alone is no ground for refusal. The name with a NUL is built
    // with its length of 9, because a plain literal would end at "name" and the NUL would never
    // reach the helper.
    const Case cases[] = {
        {"", 0, {QStringLiteral("message:51550")}, ""},
        {root + "/a&b.zvo", 0, {QStringLiteral("message:51551")}, ""},
        {root + "/new/deep/model.zvo", 1, {}, root + "/new/deep"},
        {"model.zvo", 1, {}, ""},
        {"C:\\models\\model.zvo", 0, {QStringLiteral("message:51551")}, ""},
        {std::string("name\0.zvo", 9), 0, {QStringLiteral("message:51551")}, ""},
        {"a?.zvo", 0, {QStringLiteral("message:51551")}, ""},
        {"ab:c.zvo", 1, {}, ""},
        {std::string(kReadOnlyFolder) + "/zyvane-new/model.zvo", 0, {QStringLiteral("message:51552")}, ""},
    };
    for (const Case& c : cases) {
        ScriptedUiServices services;
        FileFolderHelpers helpers(services);
        EXPECT_EQ(helpers.ValidateFilePath(c.path), c.result) << c.path;
        EXPECT_EQ(services.log, c.messages) << c.path;
        if (!c.createdFolder.empty()) {
            EXPECT_TRUE(QFileInfo(QString::fromStdString(c.createdFolder)).isDir()) << c.path;
        }
    }
    // A bare file name touches nothing.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("model.zvo")));
}

// The answer is 1 or 0 and no services object is involved, so a refusal is not reported to the
// user from here.
TEST(FileFolderHelpersTest, IsDirectoryWritableLeavesNoFileBehind)
{
    QTemporaryDir base;
    EXPECT_EQ(FileFolderHelpers::IsDirectoryWritable(base.path().toStdString()), 1);
    // Hidden is part of the filter because a leftover whose name starts with a dot would otherwise
    // be skipped, and the folder would look empty when it is not.
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(FileFolderHelpers::IsDirectoryWritable(base.filePath(QStringLiteral("missing")).toStdString()), 0);
    EXPECT_EQ(FileFolderHelpers::IsDirectoryWritable(kReadOnlyFolder), 0);
    EXPECT_EQ(FileFolderHelpers::IsDirectoryWritable(""), 0);
}

// The first call has two levels to make, x and then y; the second finds them in place and must
// succeed as well. The log is checked before the failing call, so the one entry expected
// afterwards can come from that call alone.
TEST(FileFolderHelpersTest, EnsureDirectoryExistsReportsOnlyFailure)
{
    QTemporaryDir base;
    ScriptedUiServices services;
    FileFolderHelpers helpers(services);
    EXPECT_EQ(helpers.EnsureDirectoryExists(base.path().toStdString() + "/x/y/"), 1);
    EXPECT_EQ(helpers.EnsureDirectoryExists(base.path().toStdString() + "/x/y/"), 1);
    EXPECT_TRUE(services.log.isEmpty());
    EXPECT_EQ(helpers.EnsureDirectoryExists(std::string(kReadOnlyFolder) + "/zyvane/"), 0);
    EXPECT_EQ(services.log, QStringList{QStringLiteral("message:51552")});
}

TEST(FileFolderHelpersTest, BrowseForFolderAsksWithItsTitleAndMayBeCancelled)
{
    ScriptedUiServices services;
    FileFolderHelpers helpers(services);
    // One answer for two calls: the first uses it up, and the second stands for a picker left
    // without a choice, which gives an empty string. The log still shows both requests.
    services.paths = {QStringLiteral("/data/code")};
    EXPECT_EQ(helpers.BrowseForFolder(), "/data/code");
    EXPECT_EQ(helpers.BrowseForFolder(), "");
    EXPECT_EQ(services.log, (QStringList{QStringLiteral("folder:51557"), QStringLiteral("folder:51557")}));
}

// With the separator in place a file name can be appended directly.
TEST(FileFolderHelpersTest, DefaultDirectoryEndsWithASeparator)
{
    EXPECT_TRUE(FileFolderHelpers::GetDefaultDirectory().ends_with("/"));
}

TEST(FileFolderHelpersTest, ReplaceAllSubstrings)
{
    struct Case
    {
        std::string text;
        std::string find;
        std::string replacement;
        std::string result;
    };
    // In the first row each of the three letters grows to two, giving six: inserted text is not
    // searched again, or the replacement would never come to an end. An empty search text leaves
    // the text alone, and an empty replacement deletes the matches.
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a-b-c", "-", "::", "a::b::c"},
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"abab", "ab", "", ""},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        // The function edits its argument in place, so it works on a copy and the failure message
        // can still show the original text.
        std::string text = c.text;
        ReplaceAllSubstrings(text, c.find, c.replacement);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.find;
    }
}

TEST(FileFolderHelpersTest, SharedTextTables)
{
    // Copies a table into a vector of strings, so that tables of different lengths compare in one
    // form. The comparison covers order and length too, so an added, dropped or moved entry fails.
    const auto list = [](const auto& table) { return std::vector<std::string>(table.begin(), table.end()); };
    EXPECT_EQ(list(g_strStateActionNames), (std::vector<std::string>{"undefined", "entry", "do", "exit"}));
    EXPECT_EQ(list(g_strTypeNames), (std::vector<std::string>{"int", "long", "short", "unsigned", "unsigned long",
                                                               "unsigned short", "char", "std::string"}));
    EXPECT_EQ(list(g_strVisibilityNames), (std::vector<std::string>{"private", "public", "protected"}));
    EXPECT_EQ(list(g_strFontSizeNames), (std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16", "18", "20",
                                                                   "22", "24", "26", "28", "36", "48"}));
}

// The pen has to be read once before the palette changes, as that first reading is what the later
// one is held against.
TEST(FileFolderHelpersTest, DarkShadowPenIsReadOnce)
{
    const QColor first = ColorPickerPens::DarkShadow().color();
    const QPalette saved = QGuiApplication::palette();
    QPalette changed = saved;
    // The new shadow colour must differ from the one already read, or the check below would pass
    // even if the pen followed the palette. Red is used unless the pen is red itself, then green.
    changed.setColor(QPalette::Shadow, first == Qt::red ? Qt::green : Qt::red);
    QGuiApplication::setPalette(changed);
    EXPECT_EQ(ColorPickerPens::DarkShadow().color(), first);
    // The palette belongs to the whole application, so it is put back for the tests that follow.
    // The check above is an EXPECT, which lets this line run even when it fails.
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(ColorPickerPens::White().color(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(ColorPickerPens::Black().color(), QColor(0, 0, 0));
    EXPECT_EQ(ColorPickerPens::Black().width(), 1);
}

} // namespace
