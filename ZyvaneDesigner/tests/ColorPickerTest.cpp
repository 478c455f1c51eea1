// The colour box of the format pages and its palette: the text of a colour,
// the palette's cells and placement, what the pointer takes and when the
// pages hear of it.

#include <cstdint>
#include <optional>

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "CColorPalette.h"
#include "CColorPicker.h"
#include "FormatColors.h"
#include "ScriptedUiServices.h"

namespace {

// Drives a colour picker and its pop-up palette, partly by direct calls with screen points and
// partly by mouse events and grabbed images. In a choice, moving over the palette changes its
// current colour, and the release closes it and hands that colour to the picker, which signals a
// pick only when the colour differs. The fixture shows the picker and its companion box in one
// window and sends dialogs to scripted services. The screen sampler is static and so outlives a
// palette, which is why the fixture resets it at the end.
struct PickerFixture
{
    PickerFixture()
    {
        // The window is the parent of both widgets and deletes them, so the fixture has no delete
        // of its own.
        picker = new CColorPicker(&window);
        buddy = new QLineEdit(&window);
        picker->setGeometry(10, 10, 40, 22);
        picker->SetBuddy(buddy);
        picker->SetServices(&ui);
        window.resize(200, 100);
        window.show();
    }
    ~PickerFixture()
    {
        picker->HidePalette();
        CColorPalette::SetScreenSampler(nullptr);
    }

    // Opens the palette as a left press on the picker does, at the picker's corner.
    CColorPalette* Open()
    {
        const QPoint press = picker->mapToGlobal(QPoint(5, 5));
        EXPECT_TRUE(picker->ShowPalette());
        // Press and release at the same point form the opening click, which leaves the palette
        // open. With that click finished, a test's next release counts as the choice.
        picker->Palette()->PressedByPicker(press);
        picker->Palette()->ReleasedAt(press);
        return picker->Palette();
    }
    // A screen point at a distance from the palette's top left corner.
    static QPoint In(CColorPalette* palette, int dx, int dy) { return palette->geometry().topLeft() + QPoint(dx, dy); }

    QWidget window;
    CColorPicker* picker;
    QLineEdit* buddy;
    ScriptedUiServices ui;
};

} // namespace

TEST(ColorPicker, ColourTextIsHashAndUpperCaseRedGreenBlue)
{
    EXPECT_EQ(CColorPicker::ColorText(FormatRgb(255, 128, 0)), QStringLiteral("#FF8000"));
    EXPECT_EQ(CColorPicker::ColorText(FormatRgb(0, 0, 255)), QStringLiteral("#0000FF"));
    // Red sits in the lowest byte: 0x00ABCDEF has red EF, green CD and blue AB, so the text
    // reverses the order of the hex digits' pairs.
    EXPECT_EQ(CColorPicker::ColorText(0x00ABCDEF), QStringLiteral("#EFCDAB"));
}

TEST(ColorPicker, SetColorAlwaysNotifiesAndWritesTheReadOnlyCompanionBox)
{
    PickerFixture f;
    QSignalSpy notified(f.picker, &CColorPicker::ColorNotified);
    QSignalSpy picked(f.picker, &CColorPicker::ColorPicked);
    f.picker->SetColor(FormatRgb(0, 0, 255));
    f.picker->SetColor(FormatRgb(0, 0, 255));
    EXPECT_EQ(notified.count(), 2);
    EXPECT_EQ(picked.count(), 0) << "a colour set by the program is no choice of the user's";
    EXPECT_EQ(f.buddy->text(), QStringLiteral("#0000FF"));
    EXPECT_TRUE(f.buddy->isReadOnly());
    EXPECT_EQ(f.picker->GetColor(), FormatRgb(0, 0, 255));
}

TEST(ColorPicker, PaintsTheSwatchInsideASunkenEdgeWithAnArrowNotch)
{
    PickerFixture f;
    f.picker->SetColor(FormatRgb(255, 0, 0));
    const QImage image = f.picker->grab().toImage();
    // With the picker 40 by 22, right is 37 and bottom is 19. The arrow is then probed at (34,
    // 17), its tip at (35, 19) and the notch at (32, 18).
    const int right = 40 - 3;
    const int bottom = 22 - 3;
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255)) << "raised frame while closed";
    EXPECT_EQ(image.pixelColor(right - 3, bottom - 2), QColor(0, 0, 0)) << "the arrow";
    EXPECT_EQ(image.pixelColor(right - 2, bottom), QColor(0, 0, 0)) << "the arrow's tip";
    EXPECT_NE(image.pixelColor(right - 5, bottom - 1), QColor(255, 0, 0)) << "the notch is not swatch";
}

TEST(ColorPicker, PaletteCellsHoldTheGreysAndTheColourCube)
{
    struct Case
    {
        int cell;
        int red, green, blue;
    };
    // A cell is row * 19 + column. Column 0 holds the greys; in the samples from the other
    // columns, green grows by 51 per column within a block of six, red by 51 per block and blue by
    // 51 per row, with red starting at 153 from row 6 on. Cell 19 * 7 + 2 is thus red 153, green
    // 51, blue 51.
    const Case cases[] = {
        {0, 255, 255, 255},        {19 * 9, 48, 48, 48},     {19 * 10, 23, 23, 23}, {19 * 11, 0, 0, 0},
        {1, 0, 0, 0},              {6, 0, 255, 0},           {7, 51, 0, 0},         {18, 102, 255, 0},
        {19 * 5 + 1, 0, 0, 255},   {19 * 6 + 1, 153, 0, 0},  {19 * 7 + 2, 153, 51, 51},
        {19 * 11 + 18, 255, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CColorPalette::CellColor(c.cell), FormatRgb(c.red, c.green, c.blue)) << "cell " << c.cell;

    // The same table is now checked against the painted palette, so the colour calculation and the
    // drawing cannot drift apart.
    PickerFixture f;
    CColorPalette* palette = f.Open();
    const QImage image = palette->grab().toImage();
    for (const Case& c : cases) {
        // A cell's pixels lie one pixel in from its window distances (the border).
        const QPoint centre((c.cell % 19) * 10 + 5, (c.cell / 19) * 10 + 5);
        EXPECT_EQ(image.pixelColor(centre), QColor(c.red, c.green, c.blue)) << "cell " << c.cell;
    }
    EXPECT_EQ(image.pixelColor(10, 50), QColor(0, 0, 0)) << "a grid line";
    // Nineteen columns of 10 pixels and one closing line make 191. Twelve rows take 120 pixels of
    // the height, and the information area lies below them.
    EXPECT_EQ(palette->size(), QSize(191, 150));
    EXPECT_EQ(palette->objectName(), QStringLiteral("ColorPalette"));
}

TEST(ColorPicker, PaletteOpensBelowThePickerAndStaysOnTheScreen)
{
    struct Case
    {
        QRect picker;
        QPoint expected;
    };
    const QSize screen(800, 600);
    // The palette's top is the picker's last pixel row, 100 + 22 - 1 = 121, and its left edge is
    // held within the screen. The last three cases probe the lower limit: 450 + 150 = 600 still
    // fits, while 451 + 150 = 601 does not, so the palette moves up by its height to 301.
    const Case cases[] = {
        {QRect(100, 100, 40, 22), QPoint(100, 121)},
        {QRect(780, 100, 40, 22), QPoint(800 - 191, 121)},
        {QRect(-20, 100, 40, 22), QPoint(0, 121)},
        {QRect(100, 560, 40, 22), QPoint(100, 581 - 150)},
        {QRect(100, 428, 40, 22), QPoint(100, 449)},
        {QRect(100, 429, 40, 22), QPoint(100, 450)},
        {QRect(100, 430, 40, 22), QPoint(100, 451 - 150)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CColorPalette::PlaceBelow(c.picker, screen), c.expected) << c.picker.x() << "," << c.picker.y();
}

TEST(ColorPicker, DraggingToACellTakesItsColourAndNotifiesOnce)
{
    PickerFixture f;
    f.picker->SetColor(0);
    QSignalSpy picked(f.picker, &CColorPicker::ColorPicked);
    CColorPalette* palette = f.Open();
    ASSERT_TRUE(f.picker->IsPaletteOpen()) << "the click that opened the palette leaves it open";
    // Column 65 / 10 = 6 and row 15 / 10 = 1 give cell 25.
    palette->MovedTo(f.In(palette, 65, 15));
    EXPECT_EQ(palette->HoveredCell(), 19 + 6);
    EXPECT_EQ(palette->CurrentColor(), CColorPalette::CellColor(19 + 6));
    palette->MovedTo(f.In(palette, 70, 15));
    EXPECT_EQ(palette->HoveredCell(), -1) << "a grid line drops the hover mark";
    EXPECT_EQ(palette->CurrentColor(), CColorPalette::CellColor(19 + 6)) << "and keeps the colour";
    // Released on a grid line, where no cell is hovered, the palette still hands over the last
    // colour it took.
    palette->ReleasedAt(f.In(palette, 70, 15));
    EXPECT_FALSE(f.picker->IsPaletteOpen());
    EXPECT_EQ(f.picker->GetColor(), CColorPalette::CellColor(19 + 6));
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(f.buddy->text(), CColorPicker::ColorText(CColorPalette::CellColor(19 + 6)));
}

TEST(ColorPicker, ReleasingOverTheInformationAreaOrOnTheSameColourSendsNothing)
{
    PickerFixture f;
    f.picker->SetColor(CColorPalette::CellColor(3));
    // The spies are attached after SetColor, whose own notification would otherwise be counted.
    QSignalSpy notified(f.picker, &CColorPicker::ColorNotified);
    QSignalSpy picked(f.picker, &CColorPicker::ColorPicked);

    CColorPalette* palette = f.Open();
    palette->MovedTo(f.In(palette, 45, 5));
    // At 135 the pointer is below the twelve rows, so the colour of cell 4 hovered just before is
    // dropped.
    palette->MovedTo(f.In(palette, 100, 135));
    EXPECT_EQ(palette->CurrentColor(), CColorPalette::CellColor(3)) << "back to the opening colour";
    palette->ReleasedAt(f.In(palette, 100, 135));
    EXPECT_FALSE(f.picker->IsPaletteOpen());

    palette = f.Open();
    // This is cell 3, the colour the picker already has, so the release changes nothing and
    // neither signal is sent.
    palette->MovedTo(f.In(palette, 35, 5));
    palette->ReleasedAt(f.In(palette, 35, 5));
    EXPECT_EQ(f.picker->GetColor(), CColorPalette::CellColor(3));
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(picked.count(), 0);
}

TEST(ColorPicker, AClickInsideTheOpenPaletteTakesTheColourUnderThePointer)
{
    PickerFixture f;
    f.picker->SetColor(0);
    CColorPalette* palette = f.Open();
    // Column 1 and row 6 give cell 6 * 19 + 1 = 115.
    const QPoint cell = f.In(palette, 15, 65);
    palette->MovedTo(cell);
    palette->PressedAt(cell);
    palette->ReleasedAt(cell);
    EXPECT_FALSE(f.picker->IsPaletteOpen());
    EXPECT_EQ(f.picker->GetColor(), CColorPalette::CellColor(6 * 19 + 1)) << "the hovered colour of the press";
}

TEST(ColorPicker, OutsideThePaletteTheScreenPixelIsTakenWhereThePlatformAllowsIt)
{
    PickerFixture f;
    f.picker->SetColor(0);
    // Offscreen there is no screen to read: the colour stays, without error.
    CColorPalette* palette = f.Open();
    palette->MovedTo(palette->geometry().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(palette->CurrentColor(), 0u);
    palette->ReleasedAt(palette->geometry().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(f.picker->GetColor(), 0u);

    // The sampler replaces reading the screen, so the colour outside the palette is known. Its
    // value arrives unchanged, in the same byte order as the picker's colours.
    CColorPalette::SetScreenSampler([](const QPoint&) { return std::optional<std::uint32_t>(0x00336699); });
    palette = f.Open();
    palette->MovedTo(palette->geometry().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(palette->CurrentColor(), 0x00336699u);
    palette->ReleasedAt(palette->geometry().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(f.picker->GetColor(), 0x00336699u);
}

TEST(ColorPicker, RightClickOpensTheColourDialogOnlyWhileThePaletteIsClosed)
{
    PickerFixture f;
    f.picker->SetColor(0);
    QSignalSpy picked(f.picker, &CColorPicker::ColorPicked);
    // Set before the first attempt, so a dialog that wrongly opened over the palette would be
    // answered and counted instead of waiting for a user.
    f.ui.onDialog = [](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(255, 128, 0));
        return int(QDialog::Accepted);
    };
    f.Open();
    f.picker->ChooseFromDialog();
    EXPECT_EQ(f.ui.Count(QStringLiteral("dialog:ColorDialog")), 0);
    // The palette must be closed before the right click, or the dialog would be refused again.
    f.picker->HidePalette();

    QTest::mouseClick(f.picker, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.ui.Count(QStringLiteral("dialog:ColorDialog")), 1);
    EXPECT_EQ(f.buddy->text(), QStringLiteral("#FF8000"));
    // A colour accepted in the dialog counts as the user's choice, unlike one set through
    // SetColor.
    EXPECT_EQ(picked.count(), 1);
}

// The dialog opens on the box's colour, and OK there without a change keeps it.
TEST(ColorPicker, TheColourDialogOpensOnTheBoxsColour)
{
    // Black has the value 0, which must not be taken for "no colour"; the second colour has three
    // different parts, so swapped red and blue would show.
    for (const QColor colour : {QColor(0, 0, 0), QColor(10, 200, 30)}) {
        PickerFixture f;
        f.picker->SetColor(FormatColorFromQt(colour));
        // Starts as an invalid colour, which equals neither sample, so the check also fails if no
        // dialog opens.
        QColor offered;
        f.ui.onDialog = [&](QDialog& dialog) {
            offered = static_cast<QColorDialog&>(dialog).currentColor();
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(f.picker, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_EQ(offered, colour);
        EXPECT_EQ(f.picker->GetColor(), FormatColorFromQt(colour));
    }
}
