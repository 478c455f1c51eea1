// The code-generation template list: the scan of the template folder and
// how a model's language setting is turned into a listed key.

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TemplateList.h"
#include "ZyFgcTree.h"

namespace {

// Arguments stand in the order of the key's parts, so Entry("Std", "Java", "A", "1.2") has the key
// "Std-Java-A-1.2".
CodeLanguageEntry Entry(const char* name, const char* language, const char* author, const char* version)
{
    CodeLanguageEntry entry;
    entry.m_strName = name;
    entry.m_strLanguage = language;
    entry.m_strAuthor = author;
    entry.m_strVersion = version;
    // Called for its effect on m_strKey, so it must come after the four fields it joins are set.
    entry.GetKey();
    return entry;
}

TEST(TemplateListTest, KeyPutsTheLanguageSecondAndTheAuthorThird)
{
    EXPECT_EQ(Entry("Std", "Java", "A", "1.2").m_strKey, "Std-Java-A-1.2");
}

TEST(TemplateListTest, ResolveTemplateLanguage)
{
    // The order is chosen so that neither the first nor the last match of a language will do: the
    // wanted Java entry comes second, the wanted Ruby entry first.
    const std::vector<CodeLanguageEntry> list = {
        Entry("Std", "Java", "A", "1.0"),  Entry("Std", "Java", "A", "1.2"), Entry("Std", "C++", "B", "1.9"),
        Entry("New", "C++", "B", "1.10"),  Entry("Old", "Ruby", "R", "beta"), Entry("Odd", "Ruby", "R", "alpha"),
    };
    struct Case
    {
        std::string setting;
        std::string resolved;
    };
    // "Old-java-X-0.1" is no listed key, so its second part, "java", is looked up without regard
    // to case and the highest Java version, 1.2, wins. A language with no entry, such as Cobol,
    // leaves the setting as it was.
    const Case cases[] = {
        {"Java", "Std-Java-A-1.2"},
        {"java", "Std-Java-A-1.2"},
        {"Old-java-X-0.1", "Std-Java-A-1.2"},
        // A listed key is never changed, even with a newer template listed.
        {"Std-Java-A-1.0", "Std-Java-A-1.0"},
        {"Cobol", "Cobol"},
        {"Old-Cobol-X-1", "Old-Cobol-X-1"},
        {"", ""},
        // Versions compare by their numbers: 1.10 is newer than 1.9.
        {"C++", "New-C++-B-1.10"},
        // Versions that are not numbers compare as text.
        {"ruby", "Old-Ruby-R-beta"},
        // The language part ends at the next "-", or at the end.
        {"Any-C++", "New-C++-B-1.10"},
    };
    for (const Case& c : cases) {
        // The setting is rewritten in place, so a copy is passed and c.setting stays whole for the
        // failure message.
        std::string setting = c.setting;
        TemplateList::ResolveTemplateLanguage(list, setting);
        EXPECT_EQ(setting, c.resolved) << c.setting;
    }
}

TEST(TemplateListTest, CompareVersions)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    // The first differing number decides, so "2" beats "1.99"; when one version runs out first,
    // the longer is newer, as "1.0" over "1". "1.x" is not all numbers, so it compares as text,
    // where "x" sorts after "9".
    const Case cases[] = {
        {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"2", "1.99", 1}, {"1.0", "1.0", 0},
        {"1.0", "1", 1},    {"beta", "alpha", 1}, {"1.x", "1.9", 1},
    };
    for (const Case& c : cases) {
        const int result = TemplateList::CompareVersions(c.a, c.b);
        // Reduced to 1, 0 or -1, because only the sign of the result counts.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(TemplateListTest, ScanKeepsTheFirstOfTwoCopiesAndSkipsUnreadableFiles)
{
    QTemporaryDir folder;
    const QString shipped = QStringLiteral(ZY_SHIPPED_TEMPLATES);
    // b.fgc and c.fgc are copies of one template and so share a key; the entry kept must be b.fgc.
    // The broken a.fgc sorts before both, so it also shows that a bad file does not end the scan.
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("java.fgc")), folder.filePath(QStringLiteral("b.fgc"))));
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("java.fgc")), folder.filePath(QStringLiteral("c.fgc"))));
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("Ruby.fgc")), folder.filePath(QStringLiteral("d.fgc"))));
    QFile broken(folder.filePath(QStringLiteral("a.fgc")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a template");
    broken.close();

    std::vector<CodeLanguageEntry> list;
    // The result tells that something was listed, not how many: two entries give 1, and an empty
    // or missing folder gives 0.
    EXPECT_EQ(TemplateList::LoadTemplateList(folder.path(), list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].m_strPath.ends_with("/b.fgc"));
    // The expected key is read from the template itself, so the test still holds when the shipped
    // file gets a new version or author.
    const std::unique_ptr<ZyFgcTree> java(ZyFgcTree::Read(folder.filePath(QStringLiteral("b.fgc")).toStdWString().c_str()));
    ASSERT_TRUE(java);
    EXPECT_EQ(list[0].m_strKey,
              java->GetName() + "-" + java->GetLanguage() + "-" + java->GetAuthor() + "-" + java->GetVersion());
    EXPECT_TRUE(list[1].m_strPath.ends_with("/d.fgc"));
}

TEST(TemplateListTest, EmptyOrMissingFolderListsNothing)
{
    QTemporaryDir folder;
    std::vector<CodeLanguageEntry> list;
    EXPECT_EQ(TemplateList::LoadTemplateList(folder.path(), list), 0);
    EXPECT_EQ(TemplateList::LoadTemplateList(folder.filePath(QStringLiteral("missing")), list), 0);
    EXPECT_TRUE(list.empty());
}

} // namespace
