// The lists that show fill styles, pen styles and pen widths as pictures,
// the default-format rows and the kind preview.

#include <functional>

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "CZyFormatPickers.h"
#include "CZyFormatPreviewStatic.h"
#include "FormatColors.h"
#include "FormatKindRow.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawRect.h"
#include "ZyPainterDrawContext.h"

namespace {

constexpr int kEntryWidth = 60;

// An entry as the list paints it, on an image of one entry.
QImage EntryImage(const CZyFormatPickerCmb& list, int index, bool selected)
{
    // An opaque format, so that a pixel read back can be compared exactly with an opaque colour.
    QImage image(kEntryWidth, CZyFormatPickerCmb::kEntryHeight, QImage::Format_RGB32);
    // Grey marks what the entry leaves unpainted: such a pixel counts neither as black nor as
    // white in the checks.
    image.fill(Qt::gray);
    {
        // The inner block ends the drawing context before the image is returned, so nothing is
        // still attached to it when its pixels are read.
        ZyPainterDrawContext dc(&image);
        list.DrawEntry(index, &dc, ZyDrawRect(0, 0, image.width(), image.height()), selected);
    }
    return image;
}

// The range is half open: "to" itself is not looked at, and an empty range counts as a match.
// Colours must be equal exactly, so one blended pixel is enough for a no.
bool RowIs(const QImage& image, int y, int from, int to, const QColor& color)
{
    for (int x = from; x < to; ++x)
        if (image.pixelColor(x, y) != color)
            return false;
    return true;
}

bool ColumnIs(const QImage& image, int x, int from, int to, const QColor& color)
{
    for (int y = from; y < to; ++y)
        if (image.pixelColor(x, y) != color)
            return false;
    return true;
}

// Leaves out one pixel on each side, because the black outline of a fill entry would otherwise
// count as a line. With a width of 60 a row is tested from x 1 to 58.
int RowsOf(const QImage& image, const QColor& color)
{
    int rows = 0;
    for (int y = 1; y < image.height() - 1; ++y)
        rows += RowIs(image, y, 1, image.width() - 1, color) ? 1 : 0;
    return rows;
}

// The same count turned by a quarter, again inside the outline.
int ColumnsOf(const QImage& image, const QColor& color)
{
    int columns = 0;
    for (int x = 1; x < image.width() - 1; ++x)
        columns += ColumnIs(image, x, 1, image.height() - 1, color) ? 1 : 0;
    return columns;
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Keeps the shared configuration as a test found it.
class ConfigGuard
{
public:
    // Takes a full copy by value and later assigns it back into the same object, so pointers to
    // the shared configuration or its formats stay valid throughout.
    ConfigGuard() : m_saved(*ZyApplicationConfig::GetCurrConfig()) {}
    // Runs on each way out of the test, a failed ASSERT included, so changed colours do not leak
    // into later tests.
    ~ConfigGuard() { *ZyApplicationConfig::GetCurrConfig() = m_saved; }

private:
    ZyApplicationConfig m_saved;
};

} // namespace

TEST(FormatPickers, ListsOfferSevenNineAndNineEntriesWhoseIndexIsTheValue)
{
    CZyFillStyleCmb fill;
    CZyLineStyleCmb style;
    CZyLineWidthCmb width;
    // AddItem returns the index of the new entry. Adding the values in rising order from 0 is what
    // makes index and value agree.
    for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(fill.AddItem(v), v);
    for (int v = 0; v <= 8; ++v) {
        EXPECT_EQ(style.AddItem(v), v);
        EXPECT_EQ(width.AddItem(v), v);
    }
    EXPECT_EQ(fill.count(), 7);
    EXPECT_EQ(style.count(), 9);
    EXPECT_EQ(width.count(), 9);
    style.SelectValue(7);
    EXPECT_EQ(style.SelectedValue(), 7);
    // The fill list ends at 6, so 7 is the first value past its end, while the same 7 was valid
    // for the pen styles above.
    fill.SelectValue(7);
    EXPECT_EQ(fill.SelectedValue(), -1) << "a value not offered selects nothing";
    QStyleOptionViewItem option;
    EXPECT_EQ(width.itemDelegate()->sizeHint(option, width.model()->index(3, 0)).height(), 18);
}

TEST(FormatPickers, EntriesDrawThroughTheDiagramsPensAndHatches)
{
    CZyFillStyleCmb fill;
    CZyLineStyleCmb style;
    CZyLineWidthCmb width;
    for (int v = 0; v <= 8; ++v) {
        // One loop fills all three lists, but fill styles stop at 6 and the pens go on to 8.
        if (v <= 6)
            fill.AddItem(v);
        style.AddItem(v);
        width.AddItem(v);
    }
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QColor base = QApplication::palette().color(QPalette::Base);
    const int mid = CZyFormatPickerCmb::kEntryHeight / 2;

    struct FillCase
    {
        int value;
        bool fullRows, fullColumns;
    };
    // An unbroken black row or column gives away the direction of a hatch: style 0 has rows, 1 has
    // columns, 4 has both and 2 has neither. The number of lines is left open, only their presence
    // counts.
    for (const FillCase& c : {FillCase{0, true, false}, FillCase{1, false, true}, FillCase{2, false, false},
                              FillCase{4, true, true}}) {
        const QImage image = EntryImage(fill, c.value, false);
        EXPECT_EQ(RowsOf(image, kBlack) > 0, c.fullRows) << "fill " << c.value;
        EXPECT_EQ(ColumnsOf(image, kBlack) > 0, c.fullColumns) << "fill " << c.value;
    }
    const QImage solidSelected = EntryImage(fill, 6, true);
    EXPECT_EQ(solidSelected.pixelColor(0, 0), kBlack) << "the outline";
    // Selection turns the inside of the solid entry from black to white, while the outline checked
    // above stays black.
    EXPECT_EQ(solidSelected.pixelColor(kEntryWidth / 2, mid), kWhite) << "selected solid: white inside";
    EXPECT_EQ(EntryImage(fill, 6, false).pixelColor(kEntryWidth / 2, mid), kBlack);

    // The drawn line stops one pixel short of the right edge, so lines are checked up to x 58.
    // Where no line is expected, the background is checked over the full width of 60.
    EXPECT_TRUE(RowIs(EntryImage(style, 0, false), mid, 0, kEntryWidth - 1, kBlack));
    EXPECT_TRUE(RowIs(EntryImage(style, 5, false), mid, 0, kEntryWidth, base)) << "the null pen shows no line";
    EXPECT_TRUE(RowIs(EntryImage(style, 5, true), mid, 0, kEntryWidth, highlight));
    EXPECT_TRUE(RowIs(EntryImage(style, 6, true), mid, 0, kEntryWidth - 1, kWhite));
    EXPECT_TRUE(RowIs(EntryImage(style, 7, false), mid, 0, kEntryWidth - 1, kBlack)) << "a user style draws solid";
    const QImage dashed = EntryImage(style, 1, false);
    // Two negatives together describe a broken line: the row is neither solid black nor plain
    // background.
    EXPECT_FALSE(RowIs(dashed, mid, 0, kEntryWidth - 1, kBlack));
    EXPECT_FALSE(RowIs(dashed, mid, 0, kEntryWidth - 1, base));
    const QImage alternate = EntryImage(style, 8, false);
    // Compares neighbours from the pair 0 and 1 to the pair 57 and 58, so each pixel of the line
    // must differ from the next. The last pixel, 59, is not part of the line and stays out.
    for (int x = 0; x + 1 < kEntryWidth - 1; ++x)
        EXPECT_NE(alternate.pixelColor(x, mid), alternate.pixelColor(x + 1, mid)) << "alternate at " << x;

    EXPECT_EQ(EntryImage(width, 0, false), EntryImage(width, 1, false)) << "width 0 draws one pixel";
    int thick = 0;
    const QImage three = EntryImage(width, 3, false);
    // Counts the black pixels down the middle column over the full height, so an outline around
    // the entry would spoil the count of 3.
    for (int y = 0; y < three.height(); ++y)
        thick += three.pixelColor(kEntryWidth / 2, y) == kBlack ? 1 : 0;
    EXPECT_EQ(thick, 3);
}

TEST(FormatPickers, RowsNameTheirDefaultFormatsAndTheirFonts)
{
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    EXPECT_EQ(FormatKindRows::Text(0), QStringLiteral("General"));
    EXPECT_EQ(FormatKindRows::Text(15), QStringLiteral("Activation"));
    EXPECT_EQ(FormatKindRows::Text(18), QStringLiteral("Device"));
    EXPECT_EQ(FormatKindRows::Text(19), QString());
    // Addresses are compared, not contents: a row leads to the live format in the shared
    // configuration, so a change made through the pointer takes effect there.
    EXPECT_EQ(FormatKindRows::DefaultFormat(2), &config->m_ClassDefFormat);
    EXPECT_EQ(FormatKindRows::DefaultFormat(15), &config->m_ActivationDefFormat);
    EXPECT_EQ(FormatKindRows::DefaultFormat(-1), nullptr);
    // Rows 9, 10, 13 and 15 have no font; every other row up to kCount must have one.
    for (int row = 0; row < FormatKindRows::kCount; ++row)
        EXPECT_EQ(FormatKindRows::HasFont(row), row != 9 && row != 10 && row != 13 && row != 15) << row;
}

TEST(FormatPickers, PreviewPaintsTheKindFromTheConfigurationEachTime)
{
    // Has to come before the first change below, since it saves the configuration as it finds it.
    ConfigGuard guard;
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    CZyFormatPreviewStatic preview;
    preview.resize(200, 150);

    const QImage empty = preview.grab().toImage();
    EXPECT_EQ(empty.pixelColor(0, 0), kBlack);
    // Samples every seventh row from 1 to 148, inside the black edge, and x from 1 to 198. The
    // preview has not been given a row yet.
    for (int y = 1; y < 149; y += 7)
        EXPECT_TRUE(RowIs(empty, y, 1, 199, kWhite)) << "row -1 paints only the area, row " << y;

    // Counts exact matches only, so blended edge pixels are left out. The callers therefore ask
    // for more than 20 pixels rather than a fixed area.
    const auto countOf = [](const QImage& image, const QColor& color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == color ? 1 : 0;
        return n;
    };
    struct Case
    {
        int row;
        ZyFormat* format;
    };
    for (const Case& c : {Case{2, &config->m_ClassDefFormat}, Case{5, &config->m_UseCaseDefFormat},
                          Case{15, &config->m_ActivationDefFormat}, Case{16, &config->m_ComponentDefFormat}}) {
        preview.m_iKindRow = c.row;
        // Black lines and a plain fill keep the two test colours to the fill alone. Style 6 is the
        // entry the fill list draws solid.
        c.format->m_LineFormat.m_ulColor = 0;
        c.format->m_FillFormat.m_iHollow = 0;
        c.format->m_FillFormat.m_uiStyle = 6;
        c.format->m_FillFormat.m_ulColor = FormatRgb(255, 0, 0);
        EXPECT_GT(countOf(preview.grab().toImage(), QColor(255, 0, 0)), 20) << "row " << c.row;
        c.format->m_FillFormat.m_ulColor = FormatRgb(0, 0, 255);
        // The widget is the same and is not told about the new colour. Blue can show up only if
        // painting reads the configuration again.
        const QImage blue = preview.grab().toImage();
        EXPECT_EQ(countOf(blue, QColor(255, 0, 0)), 0) << "no copy kept, row " << c.row;
        EXPECT_GT(countOf(blue, QColor(0, 0, 255)), 20) << "row " << c.row;
    }
}

TEST(FormatPickers, RestoreFollowsTheRowTable)
{
    ConfigGuard guard;
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    // Brings both formats to their built-in state first, because the colours read next serve as
    // the expected values. The restore calls count differently from the rows: 10 here belongs to
    // the activation format, which is row 15 in the preview.
    config->RestoreOtherGraphObjectOrigFormat(10);
    config->RestoreGraphObjectOrigFormat(0);
    const std::uint32_t builtInActivation = config->m_ActivationDefFormat.m_FillFormat.m_ulColor;
    const std::uint32_t builtInGeneral = config->m_GeneralDefFormat.m_FillFormat.m_ulColor;
    // Flipping some bits with a non-zero mask guarantees a colour different from the built-in
    // activation colour, so a restore of that format cannot go unnoticed.
    const std::uint32_t odd = builtInActivation ^ 0x00123456;
    config->m_ActivationDefFormat.m_FillFormat.m_ulColor = odd;
    config->m_GeneralDefFormat.m_FillFormat.m_ulColor = odd;
    // The object format is marked too, as a witness: restoring row 15 must leave it at the odd
    // colour.
    config->m_ObjectDefFormat.m_FillFormat.m_ulColor = odd;

    CZyFormatPreviewStatic preview;
    preview.RestoreDefaultFormat();
    EXPECT_EQ(config->m_ActivationDefFormat.m_FillFormat.m_ulColor, odd) << "row -1 changes nothing";
    preview.m_iKindRow = 15;
    preview.RestoreDefaultFormat();
    EXPECT_EQ(config->m_ActivationDefFormat.m_FillFormat.m_ulColor, builtInActivation);
    EXPECT_EQ(config->m_ObjectDefFormat.m_FillFormat.m_ulColor, odd) << "the activation bar, not the object";
    // Row 0 is a real row, unlike -1, and restores the general format.
    preview.m_iKindRow = 0;
    preview.RestoreDefaultFormat();
    EXPECT_EQ(config->m_GeneralDefFormat.m_FillFormat.m_ulColor, builtInGeneral);
}
