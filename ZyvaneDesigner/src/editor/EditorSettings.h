#pragma once

#include "SyntaxLanguage.h"

#include <array>
#include <cstdint>
#include <string>

class ZySettingsStore;

// The editor's font, field by field as the settings store keeps it.
struct EditorFont
{
    int lfHeight = -12;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 400;
    int lfItalic = 0;
    int lfUnderline = 0;
    int lfStrikeOut = 0;
    int lfCharSet = 0;
    int lfOutPrecision = 1;
    int lfClipPrecision = 1;
    int lfQuality = 2;
    int lfPitchAndFamily = 0;
    std::string lfFaceName = "Courier New";
    bool operator==(const EditorFont&) const = default;
};

// One editor's settings. Values and font are shared by all languages; the
// colours belong to the language in force, each language keeping its own.
class EditorSettings
{
public:
    // Colour kinds 0 to 17; 16 has no colour of its own.
    static constexpr int kColorKinds = 18;
    static constexpr int kNoColorKind = 16;
    static constexpr int kFaceNameMostBytes = 31;

    EditorSettings();

    // Values, then the colours of the stored language, then the font.
    void LoadSettings(const ZySettingsStore& store);
    void LoadColors(const ZySettingsStore& store, SyntaxLanguage language);
    // Writes values, the colours of the language in force and the font, then
    // saves the store; false when the file could not be written.
    bool SaveSettings(ZySettingsStore& store) const;

    // Kinds 16 and outside 0 to 17 change nothing and save nothing.
    bool SetColor(ZySettingsStore& store, int kind, std::uint32_t color);
    // Kind 16 and every kind outside 0 to 17 give the normal text colour.
    std::uint32_t GetColor(int kind) const;

    static std::uint32_t DefaultColor(int kind);

    int m_nWrapMode = 0;
    int m_bShowLineNumber = 1;
    int m_bShowSelectLine = 0;
    int m_bShowUnderLine = 0;
    int m_bShowReturnLineToken = 0;
    int m_bShowCross = 0;
    int m_bShowTabSpace = 0;
    int m_nLanguage = kSyntaxCpp;
    int m_nTabSize = 4;
    int m_bReadOnly = 0;
    int m_bAutoWordSelect = 0;
    int m_nUndoLimits = 100;
    EditorFont m_font;

private:
    std::array<std::uint32_t, kColorKinds> m_colors{};
};
