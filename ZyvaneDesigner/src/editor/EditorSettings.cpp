/*
 * Holds the editor's values, font and colours and moves them to and from the settings store.
 * Tables pair each entry name with its field or default, so loading and saving walk the same lists
 * and cannot disagree on a name. Values and font have one section each, while colours have a
 * section chosen by language, so m_nLanguage must be right before colours are loaded or saved.
 * Saving fills the store's entries first and then writes it once.
 */
#include "EditorSettings.h"

#include "ZySettingsStore.h"

#include <utility>

namespace {

const char* const kValuesSection = "icrEdit_Values";
const char* const kFontSection = "icrEdit_Font";

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    // Red sits in the lowest byte: Rgb(0, 0, 128) is 128 * 65536 = 8388608, or 0x00800000.
    return red + 256 * green + 65536 * blue;
}

struct EditorColorEntry
{
    const char* entry;
    std::uint32_t defaultColor;
};

// By colour kind; kind 16 has no entry.
const std::array<EditorColorEntry, EditorSettings::kColorKinds> kEditorColorEntries{{
    {"m_clrCommentColor", Rgb(0, 128, 0)},
    {"m_clrSyntaxColor", Rgb(0, 0, 255)},
    {"m_clrNormalColor", Rgb(0, 0, 0)},
    {"m_clrNumberColor", Rgb(255, 0, 0)},
    {"m_clrStringColor", Rgb(128, 0, 0)},
    {"m_clrCharColor", Rgb(128, 0, 0)},
    {"m_clrBkColor", Rgb(255, 255, 255)},
    {"m_clrUnderLine", Rgb(200, 200, 200)},
    {"m_clrLineEnd", Rgb(0, 0, 200)},
    {"m_clrBkCurLine", Rgb(200, 200, 200)},
    {"m_clrLinNumberBkColor", Rgb(255, 255, 255)},
    {"m_clrLinNumberNormal", Rgb(192, 192, 192)},
    {"m_clrCurLinNumber", Rgb(0, 0, 128)},
    {"m_clrLinNumberSep", Rgb(192, 192, 192)},
    {"m_clrCross", Rgb(0, 0, 128)},
    {"m_clrTab", Rgb(128, 128, 128)},
    {nullptr, 0},
    {"m_clrBKSelText", Rgb(0, 0, 128)},
}};

// The order colours are written in.
constexpr std::array<int, 17> kEditorColorSaveOrder{6, 0, 1, 2, 4, 5, 3, 7, 9, 8, 10, 11, 12, 13, 14, 15, 17};

// The settings entries of the values, in the order they are read and written.
template <typename Settings>
auto EditorValueEntries(Settings& s)
{
    // The pointer type follows the argument: a const Settings gives read-only pointers for saving
    // and defaults, a mutable one gives pointers LoadSettings can write through. All listed fields
    // must share the type of m_nWrapMode.
    return std::array<std::pair<const char*, decltype(&s.m_nWrapMode)>, 12>{{
        {"m_nWrapMode", &s.m_nWrapMode},
        {"m_bShowLineNumber", &s.m_bShowLineNumber},
        {"m_bShowSelectLine", &s.m_bShowSelectLine},
        {"m_bShowUnderLine", &s.m_bShowUnderLine},
        {"m_bShowReturnLineToken", &s.m_bShowReturnLineToken},
        {"m_bShowCross", &s.m_bShowCross},
        {"m_bShowTabSpace", &s.m_bShowTabSpace},
        {"m_nLanguage", &s.m_nLanguage},
        {"m_nTabSize", &s.m_nTabSize},
        {"m_bReadOnly", &s.m_bReadOnly},
        {"m_bAutoWordSelect", &s.m_bAutoWordSelect},
        {"m_nUndoLimits", &s.m_nUndoLimits},
    }};
}

// Works like EditorValueEntries for the numeric font fields. The face name is a string and is
// handled separately by load and save.
template <typename Font>
auto EditorFontEntries(Font& f)
{
    return std::array<std::pair<const char*, decltype(&f.lfHeight)>, 13>{{
        {"lfHeight", &f.lfHeight},
        {"lfWidth", &f.lfWidth},
        {"lfEscapement", &f.lfEscapement},
        {"lfOrientation", &f.lfOrientation},
        {"lfWeight", &f.lfWeight},
        {"lfItalic", &f.lfItalic},
        {"lfUnderline", &f.lfUnderline},
        {"lfStrikeOut", &f.lfStrikeOut},
        {"lfCharSet", &f.lfCharSet},
        {"lfOutPrecision", &f.lfOutPrecision},
        {"lfClipPrecision", &f.lfClipPrecision},
        {"lfQuality", &f.lfQuality},
        {"lfPitchAndFamily", &f.lfPitchAndFamily},
    }};
}

// The face name fits the font record's 31 bytes, cut on a character boundary.
std::string FittedFaceName(std::string name)
{
    if (name.size() <= EditorSettings::kFaceNameMostBytes)
        return name;
    std::size_t cut = EditorSettings::kFaceNameMostBytes;
    // Looks at the first byte to be dropped. If it continues a UTF-8 character, the cut moves back
    // to that character's first byte: with a two-byte character at 30 and 31, cut goes from 31 to
    // 30 and the character is dropped whole.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    name.resize(cut);
    return name;
}

}  // namespace

EditorSettings::EditorSettings()
{
    for (int kind = 0; kind < kColorKinds; ++kind)
        m_colors[kind] = DefaultColor(kind);
}

std::uint32_t EditorSettings::DefaultColor(int kind)
{
    return kind >= 0 && kind < kColorKinds ? kEditorColorEntries[kind].defaultColor : 0;
}

void EditorSettings::LoadSettings(const ZySettingsStore& store)
{
    const EditorSettings defaults;
    const auto defaultEntries = EditorValueEntries(defaults);
    const auto entries = EditorValueEntries(*this);
    // Both arrays come from the same function, so index k names the same setting in each, and a
    // missing entry falls back to the value of a freshly built object.
    for (std::size_t k = 0; k < entries.size(); ++k)
        *entries[k].second = store.GetInt(kValuesSection, entries[k].first, *defaultEntries[k].second);
    if (m_nUndoLimits < 0)
        m_nUndoLimits = 0;
    // Comes after the loop because the language that selects the colour section has only just been
    // read.
    LoadColors(store, m_nLanguage);
    // Reset first, so each field's own default serves as the fallback below, not a value left from
    // an earlier load.
    m_font = EditorFont();
    for (const auto& [entry, field] : EditorFontEntries(m_font))
        *field = store.GetInt(kFontSection, entry, *field);
    m_font.lfFaceName = FittedFaceName(store.GetString(kFontSection, "lfFaceName", m_font.lfFaceName));
}

void EditorSettings::LoadColors(const ZySettingsStore& store, SyntaxLanguage language)
{
    const std::string section = SyntaxColorSection(language);
    // Fallbacks come from the table, not from m_colors, so a colour missing for this language does
    // not keep the previous language's value. The kind without an entry is skipped.
    for (int kind = 0; kind < kColorKinds; ++kind)
        if (const char* entry = kEditorColorEntries[kind].entry)
            m_colors[kind] = static_cast<std::uint32_t>(
                store.GetInt(section, entry, static_cast<int>(kEditorColorEntries[kind].defaultColor)));
}

bool EditorSettings::SaveSettings(ZySettingsStore& store) const
{
    for (const auto& [entry, field] : EditorValueEntries(*this))
        store.SetInt(kValuesSection, entry, *field);
    const std::string section = SyntaxColorSection(m_nLanguage);
    // The save order leaves out 16, whose entry name is null.
    for (int kind : kEditorColorSaveOrder)
        store.SetInt(section, kEditorColorEntries[kind].entry, static_cast<int>(m_colors[kind]));
    for (const auto& [entry, field] : EditorFontEntries(m_font))
        store.SetInt(kFontSection, entry, *field);
    store.SetString(kFontSection, "lfFaceName", m_font.lfFaceName);
    return store.Save();
}

bool EditorSettings::SetColor(ZySettingsStore& store, int kind, std::uint32_t color)
{
    if (kind < 0 || kind >= kColorKinds || kind == kNoColorKind)
        return false;
    m_colors[kind] = color;
    // Saves all settings, not just this colour, so the caller should reload the store beforehand,
    // as CSynEditCtrl does.
    return SaveSettings(store);
}

std::uint32_t EditorSettings::GetColor(int kind) const
{
    // An unknown kind gets the current normal text colour, whereas DefaultColor answers 0 for one
    // out of range.
    if (kind < 0 || kind >= kColorKinds || kind == kNoColorKind)
        return m_colors[2];
    return m_colors[kind];
}
