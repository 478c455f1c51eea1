/*
 * Checks the settings store against real files, with a new temporary folder for each test. The
 * usual path writes a file, by Save or as raw bytes, opens another store on it and compares what
 * that one reads, so a result held in memory alone does not pass. Further tests cover refused
 * names, saves that must fail without harm to what is on disk, and the standard path, which
 * depends on the environment of the process. Where a test runs a table of cases, they share one
 * path.
 */
#include "ZySettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class ZySettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/zysettingsXXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string File(const std::string& name) const { return m_folder + "/" + name; }
    void WriteRaw(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a store opens it.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    std::string m_folder;
};

TEST_F(ZySettingsStoreTest, EntriesSurviveASaveAndANewStore)
{
    // Neither folder exists yet, so Save has to make two levels.
    ZySettingsStore store(File("nested/deeper/settings.ini"));
    // The smallest int, written as a difference because 2147483648 does not fit an int literal.
    EXPECT_TRUE(store.SetInt("icrEdit_Values", "m_nTabSize", -2147483647 - 1));
    // Blanks at both ends, escapes and line ends are kept exactly.
    const std::string keywords = " a,b\\c,\n\tx\r ";
    EXPECT_TRUE(store.SetString("Keywords", "_CPP", keywords));
    EXPECT_TRUE(store.SetString("Keywords", "_EMPTY", ""));
    ASSERT_TRUE(store.Save());

    ZySettingsStore again(File("nested/deeper/settings.ini"));
    EXPECT_EQ(again.GetInt("icrEdit_Values", "m_nTabSize", 4), -2147483647 - 1);
    EXPECT_EQ(again.GetString("Keywords", "_CPP"), keywords);
    EXPECT_TRUE(again.Contains("Keywords", "_EMPTY"));
    // A stored empty string is a value of its own and must not fall back to the default.
    EXPECT_EQ(again.GetString("Keywords", "_EMPTY", "default"), "");
    EXPECT_EQ(again.GetString("Keywords", "_JAVA", "default"), "default");
    EXPECT_EQ(again.GetInt("Nowhere", "x", 7), 7);

    again.Remove("Keywords", "_CPP");
    ASSERT_TRUE(again.Save());
    // The temporary store reads the file anew, so this checks what was saved rather than what
    // `again` holds.
    EXPECT_FALSE(ZySettingsStore(File("nested/deeper/settings.ini")).Contains("Keywords", "_CPP"));

    // A whole section goes at once; the store is empty when no entry is left.
    EXPECT_TRUE(again.HasSection("Keywords"));
    again.RemoveSection("Keywords");
    EXPECT_FALSE(again.HasSection("Keywords"));
    EXPECT_FALSE(again.IsEmpty());
    again.RemoveSection("icrEdit_Values");
    EXPECT_TRUE(again.IsEmpty());
}

TEST_F(ZySettingsStoreTest, MissingOrDamagedFilesReadAsDefaults)
{
    ZySettingsStore missing(File("none.ini"));
    EXPECT_FALSE(missing.Reload());
    EXPECT_EQ(missing.GetInt("S", "a", 3), 3);

    // The explicit length of 17 carries the text past its NUL. The sound "a=1" before it must not
    // be taken either.
    WriteRaw("binary.ini", std::string("[S]\na=1\n\0\x01garbage", 17));
    EXPECT_EQ(ZySettingsStore(File("binary.ini")).GetInt("S", "a", 3), 3);

    // Broken lines are skipped; sound ones around them stay.
    WriteRaw("mixed.ini",
             "a=before any section\n[S\nb=in a broken section\n[S]\r\nnumber=12x\nbig=99999999999\n"
             "no equals sign\n=9\ngood=5\r\n");
    // "a" comes before any header and "b" after one without "]", so both are dropped. The "\r"
    // after "[S]" and "good=5" is cut off, which leaves 5 as a whole number.
    ZySettingsStore mixed(File("mixed.ini"));
    EXPECT_FALSE(mixed.Contains("S", "b"));
    EXPECT_EQ(mixed.GetInt("S", "number", 3), 3);
    EXPECT_EQ(mixed.GetInt("S", "big", 3), 3);
    EXPECT_EQ(mixed.GetInt("S", "good", 3), 5);

    std::filesystem::create_directory(File("folder.ini"));
    EXPECT_EQ(ZySettingsStore(File("folder.ini")).GetInt("S", "a", 3), 3);
}

TEST_F(ZySettingsStoreTest, NamesTheFileCannotHoldAreRefused)
{
    ZySettingsStore store(File("s.ini"));
    // Each pair breaks one naming rule. The last name needs its length of 2, as a plain literal
    // would end at the NUL and give the allowed name "e".
    for (const auto& [section, entry] : std::vector<std::pair<std::string, std::string>>{
             {"", "e"}, {"S", ""}, {"a]b", "e"}, {"S", "a=b"}, {"S", "a\nb"}, {" S", "e"}, {"S", "e "},
             {"[S", "e"}, {"S", "[e"}, {"S", "#e"}, {"S", ";e"}, {"S", std::string("e\0", 2)}})
        EXPECT_FALSE(store.SetInt(section, entry, 1)) << section << "/" << entry;
    EXPECT_EQ(store.ToText(), "");
}

// Found by fuzzing: an entry named "[x" read back as a section header and
// took the entries after it out of their section; a NUL in a value made the
// next read refuse the whole file.
TEST_F(ZySettingsStoreTest, EveryAcceptedEntryReadsBackAsWrittenAndKeepsTheOthers)
{
    // The second value is six bytes: "x", two NULs, "y", a backslash and "0". In the file it reads
    // x\0\0y\\0, and the doubled backslash keeps the last "0" from turning into a third NUL.
    const struct
    {
        std::string entry;
        std::string value;
    } cases[] = {
        {"a", std::string("\0", 1)},
        {"a", std::string("x\0\0y\\0", 6)},
        {"a", "\\0 \\n [S] #c ;c"},
        {"[x", "1"},
        {"#x", "1"},
        {";x", "1"},
        {"x]", "[T]"},
    };
    for (const auto& c : cases)
    {
        // From the second case on, this loads what the case before saved, so "a" is still in "S"
        // for the later cases. No case expects it to be absent.
        ZySettingsStore store(File("fuzz.ini"));
        ASSERT_TRUE(store.SetString("Before", "k", "v"));
        ASSERT_TRUE(store.SetString("S", "a0", "first"));
        // Names are written in byte order, which puts "[x" before "a0". Were it accepted, its line
        // would read as a broken header and "a0" and "z9" would be dropped.
        const bool accepted = store.SetString("S", c.entry, c.value);
        ASSERT_TRUE(store.SetString("S", "z9", "last"));
        ASSERT_TRUE(store.Save());
        ZySettingsStore again(File("fuzz.ini"));
        // The constructor has already read the file; reading again gives the result the
        // constructor cannot return.
        EXPECT_TRUE(again.Reload()) << c.entry;
        EXPECT_EQ(again.Contains("S", c.entry), accepted) << c.entry;
        if (accepted)
        {
            EXPECT_EQ(again.GetString("S", c.entry), c.value) << c.entry;
        }
        EXPECT_EQ(again.GetString("Before", "k"), "v") << c.entry;
        EXPECT_EQ(again.GetString("S", "a0"), "first") << c.entry;
        EXPECT_EQ(again.GetString("S", "z9"), "last") << c.entry;
        EXPECT_EQ(again.ToText(), store.ToText()) << c.entry;
    }
}

TEST_F(ZySettingsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    const std::string entries = "[Other]\nkept=1\n";
    const struct
    {
        std::string name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"oversized", [&](const std::string& path) {
             // 5 MiB against a bound of 4 MiB. The padding would read as a comment line, so size
             // alone makes this file fail.
             std::ofstream(path, std::ios::binary) << entries << std::string(5u << 20, '#');
         }},
        {"holding NUL bytes", [&](const std::string& path) {
             std::ofstream(path, std::ios::binary) << entries << std::string("\0", 1);
         }},
        {"a folder", [&](const std::string& path) {
             std::filesystem::create_directory(path);
             WriteRaw("settings.ini/inside.txt", entries);
         }},
    };
    for (const auto& c : cases)
    {
        const std::string path = File("settings.ini");
        // The cases leave a file or a folder at the same path, so the former one has to go first.
        std::filesystem::remove_all(path);
        c.make(path);
        // A folder has no portable file size; its content is checked through inside.txt below.
        const auto before = std::filesystem::is_directory(path) ? std::uintmax_t(0) : std::filesystem::file_size(path);

        ZySettingsStore store(path);
        EXPECT_FALSE(store.GetReadError().empty()) << c.name;
        // A failed read does not block changes in memory; the refusal comes with Save.
        EXPECT_TRUE(store.SetInt("Product", "a", 1)) << c.name;
        std::string error;
        EXPECT_FALSE(store.Save(&error)) << c.name;
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << c.name << ": " << error;
        if (!std::filesystem::is_directory(path))
        {
            EXPECT_EQ(std::filesystem::file_size(path), before) << c.name;
        }
        else
        {
            EXPECT_TRUE(std::filesystem::is_regular_file(path + "/inside.txt")) << c.name;
        }
        // One item in the folder means the refused Save left no new file beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1) << c.name;
    }

    // Once the file reads again, the store writes it.
    std::filesystem::remove_all(File("settings.ini"));
    WriteRaw("settings.ini", entries);
    ZySettingsStore store(File("settings.ini"));
    EXPECT_TRUE(store.GetReadError().empty());
    store.SetInt("Product", "a", 1);
    EXPECT_TRUE(store.Save());
    // The entry from the file was loaded first, so Save writes it back together with the new one.
    EXPECT_EQ(ZySettingsStore(File("settings.ini")).GetInt("Other", "kept", 0), 1);

    // A missing file is no failure: the first save makes it.
    ZySettingsStore fresh(File("new/settings.ini"));
    EXPECT_TRUE(fresh.GetReadError().empty());
    fresh.SetInt("S", "a", 1);
    EXPECT_TRUE(fresh.Save());
}

TEST_F(ZySettingsStoreTest, ASaveThatCannotBeWrittenFailsAndChangesNothing)
{
    // A file stands where the folder of the store would go.
    WriteRaw("blocker", "[S]\na=1\n");
    // Here stat fails with ENOTDIR, not ENOENT, so the path does not count as a missing file.
    ZySettingsStore store(File("blocker/settings.ini"));
    store.SetInt("S", "a", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ZySettingsStore(File("blocker")).GetInt("S", "a", 0), 1);

    // The target is a folder: the new file cannot replace it.
    std::filesystem::create_directory(File("folder.ini"));
    // As the test above expects, a folder gives a read error, so Save already stops at that check.
    ZySettingsStore onFolder(File("folder.ini"));
    onFolder.SetInt("S", "a", 2);
    EXPECT_FALSE(onFolder.Save());
    EXPECT_TRUE(std::filesystem::is_directory(File("folder.ini")));
}

TEST_F(ZySettingsStoreTest, StandardPathFollowsTheConfigurationHome)
{
    // The flag tells an unset variable from one set to an empty string, so restore can put back
    // either state.
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<std::string, bool>(value ? value : "", value != nullptr);
    };
    const auto restore = [](const char* name, const std::pair<std::string, bool>& old) {
        if (old.second)
            ::setenv(name, old.first.c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto oldXdg = keep("XDG_CONFIG_HOME");
    const auto oldHome = keep("HOME");
    ::setenv("HOME", "/home/u/", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg/", 1);
    // The trailing slash of "/cfg/" must not show up doubled in the path.
    EXPECT_EQ(ZySettingsStore::StandardPath(), "/cfg/zyvane/settings.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative XDG_CONFIG_HOME is passed over and HOME is used.
    EXPECT_EQ(ZySettingsStore::StandardPath(), "/home/u/.config/zyvane/settings.ini");
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches these lines and
    // later tests see the old environment.
    restore("XDG_CONFIG_HOME", oldXdg);
    restore("HOME", oldHome);
}

}  // namespace
