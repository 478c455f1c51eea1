#pragma once

#include <cstdint>

#include <QStringList>

#include "CZyFormatPageBase.h"
#include "ZyLogFont.h"

class CColorPicker;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Font": face, style, size, strikeout, underline and colour of a text
// font, shown live on a sample. It edits a text shape's font (source 0),
// another graph's font (source 1) or the font of a default format (no
// graph, the row as source). Sizes are points at a fixed 96 pixels per
// inch, so that files do not depend on the screen.
class CZyFontPropertyPage : public CZyFormatPageBase
{
    Q_OBJECT

public:
    static constexpr int kLogPixelsY = 96;

    explicit CZyFontPropertyPage(PropertySheetContext& context, QWidget* parent = nullptr);

    void SetFontSource(int source) { m_iKindRow = source; }

    void OnInitPage() override;
    bool OnKillActive() override;
    void OnPageSave() override;

    // The offered sizes, in list order.
    static const QStringList& FontSizes();
    // a * b / c rounded to the nearest, halves away from zero.
    static int MulDiv(int a, int b, int c);
    // The size in points of a stored height, a character or a cell height.
    static QString SizeText(std::int32_t lfHeight);
    // The character height of a size text (its sign is passed over); false
    // for a text without digits.
    static bool HeightOfSize(const QString& size, std::int32_t& lfHeight);

    const ZyLogFont& CurrentFont() const { return m_font; }

private:
    // Rebuilds the font from the controls: only what the user changed
    // replaces the stored value, so that opening and OK change nothing.
    void RebuildFont();
    void OnFontChanged();
    static QString StyleText(const ZyLogFont& font);

    std::uint32_t m_crColor = 0;
    ZyLogFont m_font;
    // The field texts the font was last built from: only a field whose
    // text differs replaces the font's value.
    QString m_strAppliedFace;
    QString m_strAppliedSize;
    QString m_strAppliedStyle;
    CColorPicker* m_wndColor;
    QLineEdit* m_pColorText;
    QLabel* m_wndPreview;
    QComboBox* m_wndFace;
    QComboBox* m_wndStyle;
    QComboBox* m_wndSize;
    QCheckBox* m_pStrikeOut;
    QCheckBox* m_pUnderline;
};
