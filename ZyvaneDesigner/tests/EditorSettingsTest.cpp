/*
 * Checks how editor settings pass between EditorSettings and the ini file under ZySettingsStore.
 * The tests prepare that file through a store, through EditorSettings or as raw bytes, then read
 * it back through a newly built store, so a value that stayed only in memory makes them fail. Bad
 * input must fall back to a usable value, and a failed read must block later writes. The last two
 * tests also run a CSynEditCtrl on the same path, which has to be destroyed before the file is
 * checked.
 */
#include "CSynEditCtrl.h"
#include "EditorSettings.h"
#include "ZySettingsStore.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class EditorSettingsTest : public ::testing::Test
{
protected:
    // The fixture does not create the zyvane subfolder. Tests that write raw bytes must create it
    // first, because std::ofstream makes no directories; the others rely on the store's Save to do
    // so.
    std::string StorePath() const { return m_folder.filePath("zyvane/settings.ini").toStdString(); }

    EditorSettings Loaded() const
    {
        EditorSettings settings;
        settings.LoadSettings(ZySettingsStore(StorePath()));
        return settings;
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed with the fixture.
    QTemporaryDir m_folder;
};

TEST_F(EditorSettingsTest, AFreshOrDamagedStoreGivesTheDefaults)
{
    const auto expectDefaults = [](const EditorSettings& settings) {
        EXPECT_EQ(settings.m_bShowLineNumber, 1);
        EXPECT_EQ(settings.m_nLanguage, 8);
        EXPECT_EQ(settings.m_nTabSize, 4);
        EXPECT_EQ(settings.m_nUndoLimits, 100);
        EXPECT_EQ(settings.m_nWrapMode, 0);
        EXPECT_EQ(settings.m_font.lfFaceName, "Courier New");
        EXPECT_EQ(settings.m_font.lfHeight, -12);
        EXPECT_EQ(settings.m_font.lfWeight, 400);
        EXPECT_EQ(settings.m_font.lfQuality, 2);
        EXPECT_EQ(settings.GetColor(2), 0x000000u);
        EXPECT_EQ(settings.GetColor(6), 0xFFFFFFu);
        EXPECT_EQ(settings.GetColor(0), 0x008000u);
        EXPECT_EQ(settings.GetColor(17), 0x800000u);
    };
    // Nothing has been written yet, so this covers a file that does not exist.
    expectDefaults(Loaded());

    std::filesystem::create_directories(m_folder.filePath("zyvane").toStdString());
    // The explicit length keeps the bytes from the NUL on, where a plain C string would end: 17
    // for the section line, 13 for the tab line, then \0 and \xff make 32. The tab line is well
    // formed, yet 4 is expected and not 8: the damage discards the whole file.
    std::ofstream(StorePath(), std::ios::binary) << std::string("[icrEdit_Values]\nm_nTabSize=8\n\0\xff", 32);
    expectDefaults(Loaded());
    // Here the file is readable but its values are not numbers: a word and an empty value must
    // give 4 and 100.
    std::ofstream(StorePath(), std::ios::binary) << "[icrEdit_Values]\nm_nTabSize=eight\nm_nUndoLimits=\n";
    expectDefaults(Loaded());
}

TEST_F(EditorSettingsTest, ANegativeUndoLimitIsTakenAsNone)
{
    ZySettingsStore store(StorePath());
    store.SetInt("icrEdit_Values", "m_nUndoLimits", -5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Loaded().m_nUndoLimits, 0);
}

TEST_F(EditorSettingsTest, EachLanguageKeepsItsOwnColours)
{
    ZySettingsStore store(StorePath());
    EditorSettings settings;
    settings.LoadSettings(store);
    // The language in force is the default, 8, whose colours belong to icrEdit_Color_CPP. SetColor
    // must also save, since the next store reads from disk.
    ASSERT_TRUE(settings.SetColor(store, 0, 0x123456));

    const ZySettingsStore written(StorePath());
    EXPECT_EQ(written.GetInt("icrEdit_Color_CPP", "m_clrCommentColor", 0), 0x123456);
    for (const char* other : {"icrEdit_Color_JAVA", "icrEdit_ColorPlain text", "icrEdit_Color_CSHAPE"})
        EXPECT_FALSE(written.Contains(other, "m_clrCommentColor")) << other;

    EditorSettings another;
    another.LoadColors(written, 16);
    // Language 16 has no entry of its own, so the default is expected and not the colour saved for
    // language 8.
    EXPECT_EQ(another.GetColor(0), EditorSettings::DefaultColor(0));
    another.LoadColors(written, 8);
    EXPECT_EQ(another.GetColor(0), 0x123456u);

    // Switching the language in force moves later saves to its section.
    settings.m_nLanguage = 35;
    ASSERT_TRUE(settings.SetColor(store, 3, 0x0000FF));
    EXPECT_EQ(ZySettingsStore(StorePath()).GetInt("icrEdit_ColorPlain text", "m_clrNumberColor", 0), 0x0000FF);
}

TEST_F(EditorSettingsTest, KindsWithoutAColourGiveTheNormalColourAndStoreNothing)
{
    ZySettingsStore store(StorePath());
    EditorSettings settings;
    ASSERT_TRUE(settings.SetColor(store, 2, 0x00AABB));
    // 16 and 18 lie on either side of 17, which does have a colour; -1 and 100 are out of range.
    for (int kind : {16, 18, -1, 100})
    {
        EXPECT_FALSE(settings.SetColor(store, kind, 0x111111)) << kind;
        // The normal colour, kind 2, was changed from its default 0x000000 so that this fallback
        // can be told from a plain zero.
        EXPECT_EQ(settings.GetColor(kind), 0x00AABBu) << kind;
    }
    EXPECT_EQ(Loaded().GetColor(2), 0x00AABBu);
}

TEST_F(EditorSettingsTest, EverySettingWrittenIsReadBack)
{
    ZySettingsStore store(StorePath());
    EditorSettings settings;
    // Values are chosen to differ from the defaults where the first test states them, such as tab
    // size 8 against 4, so a setting that was not saved shows up.
    settings.m_nWrapMode = 2;
    settings.m_bShowLineNumber = 0;
    settings.m_bShowCross = 1;
    settings.m_nLanguage = 16;
    settings.m_nTabSize = 8;
    settings.m_bAutoWordSelect = 1;
    settings.m_nUndoLimits = 7;
    settings.m_font.lfWidth = 7;
    settings.m_font.lfPitchAndFamily = 49;
    settings.m_font.lfItalic = 1;
    settings.m_font.lfCharSet = 238;
    settings.m_font.lfFaceName = "DejaVu Sans Mono";
    ASSERT_TRUE(settings.SaveSettings(store));

    const EditorSettings loaded = Loaded();
    EXPECT_EQ(loaded.m_font, settings.m_font);
    EXPECT_EQ(loaded.m_nWrapMode, 2);
    EXPECT_EQ(loaded.m_bShowLineNumber, 0);
    EXPECT_EQ(loaded.m_bShowCross, 1);
    EXPECT_EQ(loaded.m_nLanguage, 16);
    EXPECT_EQ(loaded.m_nTabSize, 8);
    EXPECT_EQ(loaded.m_bAutoWordSelect, 1);
    EXPECT_EQ(loaded.m_nUndoLimits, 7);
}

TEST_F(EditorSettingsTest, ALongFaceNameIsCutOnACharacterBoundary)
{
    ZySettingsStore store(StorePath());
    // 30 letters and a two-byte letter: 32 bytes, one too many for the whole.
    store.SetString("icrEdit_Font", "lfFaceName", std::string(30, 'a') + "\xC3\xA9");
    ASSERT_TRUE(store.Save());
    // A cut at 31 bytes would leave \xC3 alone, which is not valid UTF-8, so the whole letter must
    // go.
    EXPECT_EQ(Loaded().m_font.lfFaceName, std::string(30, 'a'));
}

// The editor re-reads the store before each save; a store that no longer
// reads (here too large) must keep the user's entries rather than lose them
// to the editor's.
TEST_F(EditorSettingsTest, AStoreThatCannotBeReadIsNeverWrittenOver)
{
    std::filesystem::create_directories(m_folder.filePath("zyvane").toStdString());
    const std::string oversized = "[Keywords]\n_CPP=int\n" + std::string(5u << 20, '#');
    std::ofstream(StorePath(), std::ios::binary) << oversized;

    ZySettingsStore store(StorePath());
    EditorSettings settings;
    settings.LoadSettings(store);
    EXPECT_FALSE(settings.SaveSettings(store));
    EXPECT_FALSE(settings.SetColor(store, 0, 0x123456));
    {
        // The inner scope destroys the editor before the size is compared, so a write made while
        // closing would be caught too.
        CSynEditCtrl editor(StorePath(), nullptr);
        editor.SetTabSize(8);
        editor.SetLanguage(16);
    }
    EXPECT_EQ(std::filesystem::file_size(StorePath()), oversized.size());
}

// The editor draws its stored font as it is stored, and opening it, showing
// text and closing it writes the same font back.
TEST_F(EditorSettingsTest, AnEditorOpenedAndClosedKeepsItsStoredFont)
{
    struct Case
    {
        const char* face;
        int height;
        int weight;
        int italic;
    };
    // The cases cover negative and positive heights, weight 0, italics and a face name outside
    // ASCII.
    const Case cases[] = {
        {"DejaVu Sans Mono", -18, 400, 0},
        {"DejaVu Sans Mono", -13, 700, 1},
        {"Courier New", -12, 0, 0},
        {"等宽 Käse", 20, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ZySettingsStore store(StorePath());
        EditorSettings settings;
        settings.m_font.lfFaceName = c.face;
        settings.m_font.lfHeight = c.height;
        settings.m_font.lfWeight = c.weight;
        settings.m_font.lfItalic = c.italic;
        settings.m_font.lfPitchAndFamily = 49;
        ASSERT_TRUE(settings.SaveSettings(store));
        {
            CSynEditCtrl editor(StorePath(), nullptr);
            editor.SetText("int main() { return 0; }\n");
            EXPECT_EQ(editor.font().italic(), c.italic != 0);
            // Weight 0 is drawn as 400, but GetLogFont and the file must still hold 0; likewise
            // height -18 is drawn at 18 pixels and stays -18.
            EXPECT_EQ(editor.font().weight(), c.weight == 0 ? 400 : c.weight);
            EXPECT_EQ(editor.font().pixelSize(), std::abs(c.height));
            EXPECT_EQ(editor.GetLogFont(), settings.m_font);
        }
        EXPECT_EQ(Loaded().m_font, settings.m_font);
    }
}

}  // namespace
