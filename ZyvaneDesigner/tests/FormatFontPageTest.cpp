// The Font page of the format sheet: sizes at 96 pixels per inch, styles,
// faces, effects and colour, for a graph, a text shape or a default format.

#include <algorithm>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "CZyFontPropertyPage.h"
#include "ChineseInterface.h"
#include "FormatSheetFixture.h"
#include "ZyDrawContext.h"
#include "ZyPainterDrawContext.h"
#include "ZyTextGraph.h"

namespace {

// The class graph's sheet on its Font page (the fourth).
struct FontPageFixture : FormatSheetFixture
{
    explicit FontPageFixture(const ZyLogFont& font)
    {
        *classGraph->GetPLogFont() = font;
        sheet = Sheet(classGraph);
        sheet->Tabs()->setCurrentIndex(3);
    }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(*sheet, name, 3); }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(*sheet, name, 3); }
    const ZyLogFont& Stored() const { return *classGraph->GetPLogFont(); }

    std::unique_ptr<CFormatSettingPropertySheet> sheet;
};

ZyLogFont FontPageFont(const char* face, int height, int weight, int italic)
{
    ZyLogFont font;
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = static_cast<std::uint8_t>(italic);
    return font;
}

} // namespace

TEST(FontPage, OfferedSizesMapToHeightsAt96PixelsPerInch)
{
    // A size in points becomes a character height, as a font dialog writes it.
    const int heights[] = {-11, -12, -13, -15, -16, -19, -21, -24, -27, -29, -32, -35, -37, -48, -64};
    ASSERT_EQ(CZyFontPropertyPage::FontSizes().size(), 15);
    for (int i = 0; i < 15; ++i) {
        std::int32_t height = 0;
        EXPECT_TRUE(CZyFontPropertyPage::HeightOfSize(CZyFontPropertyPage::FontSizes()[i], height));
        EXPECT_EQ(height, heights[i]) << CZyFontPropertyPage::FontSizes()[i].toStdString();
    }
    // Points, whether a character (negative) or a cell height is stored.
    EXPECT_EQ(CZyFontPropertyPage::SizeText(-16), QStringLiteral("12"));
    EXPECT_EQ(CZyFontPropertyPage::SizeText(16), QStringLiteral("12"));
    std::int32_t height = 5;
    for (const char* text : {"abc", "", " -", "+x"})
        EXPECT_FALSE(CZyFontPropertyPage::HeightOfSize(QString::fromLatin1(text), height)) << text;
    EXPECT_TRUE(CZyFontPropertyPage::HeightOfSize(QStringLiteral(" 12pt"), height));
    EXPECT_EQ(height, -16);
    EXPECT_TRUE(CZyFontPropertyPage::HeightOfSize(QStringLiteral("-12"), height));
    EXPECT_EQ(height, -16) << "a size is a magnitude";
    EXPECT_EQ(CZyFontPropertyPage::MulDiv(-3, 1, 2), -2) << "halves away from zero";
}

TEST(FontPage, OpensTheStoredFontAndOpenPlusOkChangesNothing)
{
    // A size that does not survive the trip through points, a weight the
    // styles do not name and a face that is only the start of a family.
    const QString family = QFontDatabase::families().value(0, QStringLiteral("Sans"));
    const QByteArray prefix = family.left(2).toUtf8();
    FontPageFixture f(FontPageFont(prefix.constData(), -14, 600, 0));
    EXPECT_EQ(f.Combo("SizeCombo")->currentText(), QStringLiteral("11"));
    EXPECT_EQ(f.Combo("SizeCombo")->currentIndex(), 3);
    EXPECT_EQ(f.Combo("SizeCombo")->count(), 15);
    EXPECT_EQ(f.Combo("StyleCombo")->currentText(), QStringLiteral("Regular"));
    EXPECT_EQ(f.Combo("StyleCombo")->count(), 4);
    EXPECT_EQ(f.Combo("FaceCombo")->currentText(), QFontInfo(ZyPainterDrawContext::MakeFont(f.Stored())).family());
    const ZyLogFont before = f.Stored();
    f.sheet->OnOK();
    EXPECT_TRUE(ZyDrawContext::SameFont(f.Stored(), before));
    EXPECT_EQ(f.Stored().lfHeight, -14);
    EXPECT_EQ(f.Stored().lfWeight, 600);
}

// The sheet shown and left with its OK button, in both interface languages:
// every stored font stays as it was, whatever the page could show of it.
TEST(FontPage, OkOnTheShownSheetKeepsEveryStoredFont)
{
    ZyLogFont chinese = FontPageFont("宋体", -16, 400, 0);
    chinese.lfCharSet = 134;
    const ZyLogFont fonts[] = {
        FontPageFont("DejaVu Sans", -16, 400, 0), FontPageFont("DejaVu Sans", -18, 400, 0),
        FontPageFont("DejaVu Serif", -20, 700, 1), FontPageFont("DejaVu Sans", 20, 0, 0),
        chinese,
    };
    for (const bool inChinese : {false, true}) {
        std::optional<ChineseInterface> catalog;
        if (inChinese) {
            ASSERT_TRUE(catalog.emplace().Installed());
        }
        for (const ZyLogFont& font : fonts) {
            SCOPED_TRACE(std::string(font.lfFaceName) + (inChinese ? " (Chinese)" : ""));
            FontPageFixture f(font);
            f.sheet->show();
            QApplication::processEvents();
            f.sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            EXPECT_TRUE(f.Stored().SameAs(font));
        }
    }
}

TEST(FontPage, FieldsRebuildTheFontAsTheUserSetsThem)
{
    struct Case
    {
        const char* name;
        const char* face;
        const char* size;
        const char* style;
        const char* storedFace;
        int height, weight, italic;
    };
    const Case cases[] = {
        {"a listed size", nullptr, "14", nullptr, "MS Sans Serif", -19, 400, 0},
        {"bold italic", nullptr, nullptr, "Bold Italic", "MS Sans Serif", -16, 700, 1},
        {"lower-case bold is regular", nullptr, nullptr, "bold", "MS Sans Serif", -16, 400, 0},
        {"italic", nullptr, nullptr, "Italic", "MS Sans Serif", -16, 400, 1},
        {"a face typed is used as typed", "No Such Face", nullptr, nullptr, "No Such Face", -16, 400, 0},
        {"a long face is cut to 31", "Abcdefghijklmnopqrstuvwxyz0123456789", nullptr, nullptr,
         "Abcdefghijklmnopqrstuvwxyz01234", -16, 400, 0},
    };
    for (const Case& c : cases) {
        FontPageFixture f(FontPageFont("MS Sans Serif", -16, 700, 0));
        if (c.face)
            f.Combo("FaceCombo")->setEditText(QString::fromUtf8(c.face));
        if (c.size)
            f.Combo("SizeCombo")->setCurrentIndex(f.Combo("SizeCombo")->findText(QString::fromLatin1(c.size)));
        if (c.style)
            f.Combo("StyleCombo")->setEditText(QString::fromLatin1(c.style));
        f.sheet->OnOK();
        EXPECT_STREQ(f.Stored().lfFaceName, c.storedFace) << c.name;
        EXPECT_EQ(f.Stored().lfHeight, c.height) << c.name;
        EXPECT_EQ(f.Stored().lfWeight, c.style ? c.weight : 700) << c.name << ": the weight stays unless the style changes";
        EXPECT_EQ(f.Stored().lfItalic, c.italic) << c.name;
    }
}

TEST(FontPage, EffectsAndColourReachTheGraphAndASizeWithoutDigitsIsRefused)
{
    FontPageFixture f(FontPageFont("MS Sans Serif", -16, 400, 0));
    f.Check("StrikeoutCheck")->click();
    f.Check("UnderlineCheck")->click();
    FormatSheetFixture::PickColor(FormatSheetFixture::Find<CColorPicker>(*f.sheet, "ColorPicker", 3), 19 * 2 + 9);
    EXPECT_EQ(FormatSheetFixture::Find<QLineEdit>(*f.sheet, "ColorText", 3)->text(),
              CColorPicker::ColorText(CColorPalette::CellColor(19 * 2 + 9)));
    EXPECT_TRUE(f.sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());

    f.Combo("SizeCombo")->setEditText(QStringLiteral("abc"));
    f.sheet->OnApplyNow();
    EXPECT_EQ(f.pages.ui.Count(QStringLiteral("message:51990")), 1);
    EXPECT_EQ(f.Stored().lfStrikeOut, 0) << "a refused page writes nothing";

    f.Combo("SizeCombo")->setEditText(QStringLiteral("20"));
    f.sheet->OnApplyNow();
    EXPECT_EQ(f.Stored().lfStrikeOut, 1);
    EXPECT_EQ(f.Stored().lfUnderline, 1);
    EXPECT_EQ(f.Stored().lfHeight, -27);
    EXPECT_EQ(f.classGraph->GetColorFont(), CColorPalette::CellColor(19 * 2 + 9));
    EXPECT_GE(f.Redraws(), 1);

    f.Check("UnderlineCheck")->click();
    f.sheet->reject();
    EXPECT_EQ(f.Stored().lfUnderline, 1) << "Cancel keeps what Apply wrote";
}

TEST(FontPage, EditsATextShapesFontOrADefaultFont)
{
    FormatSheetFixture f;
    auto* text = new ZyTextGraph();
    text->SetText("note");
    f.edit.AddShape(text);
    text->GetPLogFont()->lfHeight = -16;
    {
        auto sheet = f.Sheet(text);
        sheet->Tabs()->setCurrentIndex(1);
        auto* size = FormatSheetFixture::Find<QComboBox>(*sheet, "SizeCombo", 1);
        EXPECT_EQ(size->currentText(), QStringLiteral("12"));
        size->setCurrentIndex(size->findText(QStringLiteral("36")));
        sheet->OnOK();
    }
    EXPECT_EQ(text->GetPLogFont()->lfHeight, -48);

    FormatConfigGuard guard;
    ZyFontFormat& font = ZyApplicationConfig::GetCurrConfig()->m_NoteDefFormat.m_FontFormat;
    font.m_LogFont.lfUnderline = 0;
    auto sheet = f.Sheet(nullptr, 3);
    sheet->Tabs()->setCurrentIndex(2);
    FormatSheetFixture::Find<QCheckBox>(*sheet, "UnderlineCheck", 2)->click();
    sheet->OnOK();
    EXPECT_EQ(font.m_LogFont.lfUnderline, 1);
    EXPECT_EQ(f.target.changes, 2) << "Line Style and Font were shown, Fill was not";
}

// What a user meets on opening a font this system lacks: the size in points,
// the face the text is drawn with, a colour box that looks as read-only as
// it is, and a sheet that keeps its size while values change. The stored
// values stay as they were unless changed.
TEST(FontPage, ShowsPointsTheFaceDrawnAndAReadOnlyColourBoxInASheetOfSteadySize)
{
    FontPageFixture f(FontPageFont("MS Sans Serif", -16, 400, 0));
    f.sheet->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    f.sheet->show();
    EXPECT_EQ(f.Combo("SizeCombo")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(f.Combo("SizeCombo")->currentIndex(), 4);
    const QString drawn = QFontInfo(ZyPainterDrawContext::MakeFont(f.Stored())).family();
    EXPECT_NE(drawn, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f.Combo("FaceCombo")->currentText(), drawn);
    EXPECT_GE(f.Combo("FaceCombo")->currentIndex(), 0);

    auto* colour = FormatSheetFixture::Find<QLineEdit>(*f.sheet, "ColorText", 3);
    const QString shownColour = colour->text();
    EXPECT_TRUE(colour->isReadOnly());
    EXPECT_EQ(colour->palette().color(QPalette::Base), colour->palette().color(QPalette::Window));
    QTest::keyClicks(colour, QStringLiteral("#00FF00"));
    EXPECT_EQ(colour->text(), shownColour);

    const QSize size = f.sheet->size();
    for (const char* points : {"48", "8", "36"}) {
        f.Combo("SizeCombo")->setCurrentIndex(f.Combo("SizeCombo")->findText(QString::fromLatin1(points)));
        emit f.Combo("SizeCombo")->activated(f.Combo("SizeCombo")->currentIndex());
        QApplication::processEvents();
        EXPECT_EQ(f.sheet->size(), size) << points;
    }
    f.sheet->reject();
    EXPECT_STREQ(f.Stored().lfFaceName, "MS Sans Serif");
    EXPECT_EQ(f.Stored().lfHeight, -16);
}

// The sample stands in the preview as a centred static text shows it: its
// words break onto lines from the top, none pushed off the sides, at 12 and
// at 18 points (a word wider than the box is still cut).
TEST(FontPage, PreviewBreaksTheSampleIntoLinesThatStayInsideItsBox)
{
    for (const int height : {-16, -24}) {
        SCOPED_TRACE(height);
        FontPageFixture f(FontPageFont("DejaVu Sans", height, 400, 0));
        f.sheet->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        f.sheet->show();
        QApplication::processEvents();
        auto* preview = FormatSheetFixture::Find<QLabel>(*f.sheet, "FontPreview", 3);
        ASSERT_TRUE(preview);
        const QImage shown = preview->grab().toImage();
        // Columns and rows that hold ink (anti-aliasing counts as ink).
        int left = shown.width(), right = -1, top = shown.height();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                }
        ASSERT_GE(right, 0) << "the preview shows nothing";
        EXPECT_GT(left, 0);
        EXPECT_LT(right, shown.width() - 1);
        EXPECT_LT(top, shown.height() / 3) << "the sample starts at the top";
    }
}
