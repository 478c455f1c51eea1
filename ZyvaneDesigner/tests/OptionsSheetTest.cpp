// The Options sheet: the default font reaches the configuration through OK
// and Apply only, the default formats change at once and stay after Cancel,
// and the element list's clicks and arrow keys choose the row the buttons
// work on.

#include <cstring>

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "CColorPicker.h"
#include "CFormatSettingPropertySheet.h"
#include "COptionsFormatPropertyPage.h"
#include "COptionsGeneralPropertyPage.h"
#include "COptionsPropertySheet.h"
#include "CZyFormatPreviewStatic.h"
#include "FormatColors.h"
#include "FormatKindRow.h"
#include "LogFontConversion.h"
#include "PropertyPageTestSupport.h"
#include "ZyApplicationConfig.h"
#include "ZyPainterDrawContext.h"

namespace {

// Keeps the shared configuration as a test found it.
class OptionsConfigGuard
{
public:
    // Copies the whole configuration object rather than single fields, so a test may change any
    // default format or font and the destructor's one assignment puts them all back, even when an
    // ASSERT leaves the test early.
    OptionsConfigGuard() : m_saved(*ZyApplicationConfig::GetCurrConfig()) {}
    ~OptionsConfigGuard() { *ZyApplicationConfig::GetCurrConfig() = m_saved; }

private:
    ZyApplicationConfig m_saved;
};

// Builds a stored font from its face, height, weight and italic flag; every other field keeps what
// a default ZyLogFont holds. A negative height such as -16 stands for 16 pixels, which is also the
// form the conversion writes back.
ZyLogFont OptionsTestFont(const char* face, std::int32_t height, std::int32_t weight, std::uint8_t italic)
{
    ZyLogFont font;
    // Zeroing the name first guarantees its terminator: strncpy copies at most kFaceNameSize - 1
    // bytes and adds no zero itself when the face fills them all.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, face, ZyLogFont::kFaceNameSize - 1);
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic;
    return font;
}

class OptionsSheetTest : public testing::Test
{
protected:
    OptionsSheetTest()
    {
        // Both resets run before the fill colour is read and before the sheet is built, so each
        // test starts from the same formats whatever an earlier test or a stored setting left. The
        // guard has already taken its copy by now.
        config->RestoreGraphObjectOrigFormat(0);
        config->RestoreGraphObjectOrigFormat(33);
        builtInClassFill = config->m_ClassDefFormat.m_FillFormat.m_ulColor;
        sheet = new COptionsPropertySheet(QStringLiteral("General Options"), pages.context);
        // Shown so that the list is laid out: ClickRow and the arrow key test need real row
        // rectangles and a widget that takes input.
        sheet->show();
        list = sheet->FormatPage()->ElementList();
    }
    // The body runs before any member is destroyed, so the sheet goes while the context in pages
    // that it was given still exists, and the guard restores the configuration last.
    ~OptionsSheetTest() override { delete sheet; }

    QPushButton* Button(const char* name) const { return sheet->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Chooses a row as a user would. The Format tab has to be in front and the row scrolled into
    // view first, because visualItemRect gives viewport coordinates and a click outside the
    // visible area would miss the row. The click goes to the viewport, not the list, for the same
    // reason.
    void ClickRow(int row)
    {
        sheet->Tabs()->setCurrentIndex(1);
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }

    // Must stay the first member. Members are built in declaration order and destroyed in reverse,
    // so the copy is taken before the constructor body resets any format and is written back after
    // everything else is gone.
    OptionsConfigGuard guard;
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    // The class fill colour right after the reset, which is the value Use Default Format has to
    // bring back.
    std::uint32_t builtInClassFill = 0;
    PageTestContext pages;
    // Owned by the fixture. A test that needs other start values deletes it and assigns a new one,
    // and the destructor then deletes whichever sheet is current.
    COptionsPropertySheet* sheet = nullptr;
    // Belongs to the sheet made in the constructor. A test that replaces the sheet has to fetch
    // the list again before it works with rows.
    QTreeWidget* list = nullptr;
};

} // namespace

// Converts each font to Qt and back. Pixels are the height without its sign, so -16 and 16 mean
// the same size; height 0 becomes 16 pixels and weight 0 becomes 400. The way back writes the
// height as negative, so a stored 20 returns as -20 and a stored 0 as -16.
TEST(LogFontConversionTest, StoredFontsBecomeQtFontsAndBack)
{
    struct Case
    {
        ZyLogFont font;
        int pixels;
        int weight;
        bool italic;
    };
    ZyLogFont chinese = OptionsTestFont("SimSun", -16, 400, 0);
    // QFont has no field for a character set, so this value can only survive the round trip if
    // FromQFont takes it from the record passed as its second argument.
    chinese.lfCharSet = 134;
    const Case cases[] = {
        {OptionsTestFont("MS Sans Serif", -16, 400, 0), 16, 400, false},
        {chinese, 16, 400, false},
        {OptionsTestFont("DejaVu Serif", -24, 700, 1), 24, 700, true},
        {OptionsTestFont("DejaVu Sans", 20, 400, 0), 20, 400, false},
        {OptionsTestFont("DejaVu Sans", 0, 0, 0), 16, 400, false},
    };
    for (const Case& c : cases) {
        const QFont font = LogFontConversion::ToQFont(c.font);
        SCOPED_TRACE(c.font.lfFaceName);
        EXPECT_EQ(font.family(), QString::fromUtf8(c.font.lfFaceName));
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.italic);
        const ZyLogFont back = LogFontConversion::FromQFont(font, c.font);
        EXPECT_STREQ(back.lfFaceName, c.font.lfFaceName);
        EXPECT_EQ(back.lfHeight, -c.pixels);
        EXPECT_EQ(back.lfWeight, c.weight);
        EXPECT_EQ(back.lfItalic, c.italic ? 1 : 0);
        // What Qt has no word for stays as it was.
        EXPECT_EQ(back.lfCharSet, c.font.lfCharSet);
        EXPECT_EQ(back.lfPitchAndFamily, c.font.lfPitchAndFamily);
    }
}

TEST(LogFontConversionTest, PointSizesAndLongFacesFitTheRecord)
{
    // The name has 41 characters but 45 bytes in UTF-8, because each of its four umlauts takes
    // two. The record counts bytes, so a cut by characters could overrun it and a cut by bytes
    // could split an umlaut.
    QFont font(QStringLiteral("Überlange Schriftfamilie mit Umlauten äöü"));
    font.setPointSize(12);
    font.setUnderline(true);
    font.setStrikeOut(true);
    const ZyLogFont back = LogFontConversion::FromQFont(font, ZyLogFont());
    // 12 points at 96 dots per inch.
    EXPECT_EQ(back.lfHeight, -16);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_EQ(back.lfStrikeOut, 1);
    const QByteArray face(back.lfFaceName);
    EXPECT_LE(face.size(), ZyLogFont::kFaceNameSize - 1);
    // Cut between characters: the bytes still decode to a prefix of the name.
    EXPECT_TRUE(font.family().startsWith(QString::fromUtf8(face)));
    // The lower bound keeps the cut from dropping more than it must: up to two bytes may be
    // missing from the full kFaceNameSize - 1, which leaves room for giving up a character that
    // would have been split.
    EXPECT_GE(face.size(), ZyLogFont::kFaceNameSize - 3);
}

// The sheet is constructed with the title "General Options" yet has to show "Options", so the
// title passed in is not the one displayed.
TEST_F(OptionsSheetTest, OpensAsOptionsWithTheGeneralFontAndTheNineteenRowsUnchosen)
{
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(sheet->Tabs()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(sheet->Tabs()->tabText(1), QStringLiteral("Format"));
    // Compared with the family that the painter's font resolves to, not with the stored face name,
    // since the two differ when the stored face is not installed.
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("FaceNameEdit"))->text(),
              QFontInfo(ZyPainterDrawContext::MakeFont(config->m_GeneralDefFormat.m_FontFormat.m_LogFont)).family());
    const QStringList expected{"General", "Package",  "Class",    "Note",           "Actor",
                               "UseCase", "Interface", "Object",  "State",          "Start",
                               "End",     "Activity",  "Decision", "Synchronization", "Swimlane",
                               "Activation", "Component", "Node", "Device"};
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append(list->topLevelItem(i)->text(0));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("UML Element"));
    EXPECT_EQ(list->columnWidth(0), 160);
    // No row is marked and the page reports -1 until the user picks one; both format buttons
    // depend on that state.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(sheet->FormatPage()->KindRow(), -1);
    EXPECT_FALSE(Button("Apply")->isEnabled());
}

TEST_F(OptionsSheetTest, OkWithoutChangesCopiesTheGeneralFontIntoTheDefaultFont)
{
    // The general font and the default font are given different faces, heights, weights and
    // colours, so the matches after OK can only come from copying the first over the second.
    config->m_GeneralDefFormat.m_FontFormat.m_LogFont = OptionsTestFont("DejaVu Serif", -20, 700, 1);
    config->m_GeneralDefFormat.m_FontFormat.m_ulColor = FormatRgb(10, 20, 30);
    config->m_LOGFONT = OptionsTestFont("Courier", -12, 400, 0);
    config->m_lDefaultFontColor = 0;
    // The sheet from the constructor was built before these values were set, so a new one is made
    // to start from them.
    delete sheet;
    sheet = new COptionsPropertySheet(QStringLiteral("General Options"), pages.context);

    // click() works on a sheet that was never shown, and the sheet still exists after closing, so
    // its result can be read.
    Button("OK")->click();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_STREQ(config->m_LOGFONT.lfFaceName, "DejaVu Serif");
    EXPECT_EQ(config->m_LOGFONT.lfHeight, -20);
    EXPECT_EQ(config->m_LOGFONT.lfWeight, 700);
    // The default font colour is stored signed while format colours are unsigned, hence the cast.
    EXPECT_EQ(config->m_lDefaultFontColor, static_cast<std::int32_t>(FormatRgb(10, 20, 30)));
}

TEST_F(OptionsSheetTest, ChosenFontAndColourReachTheConfigurationOnlyThroughApplyOrOk)
{
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(18);
    chosen.setBold(true);
    // One handler answers both dialogs by looking at their type. It holds chosen by reference, so
    // the larger size set further down is what the font dialog returns the next time it opens.
    pages.ui.onDialog = [&](QDialog& dialog) {
        if (auto* fonts = qobject_cast<QFontDialog*>(&dialog))
            fonts->setCurrentFont(chosen);
        if (auto* colours = qobject_cast<QColorDialog*>(&dialog))
            colours->setCurrentColor(QColor(200, 0, 100));
        return int(QDialog::Accepted);
    };
    Button("FontButton")->click();
    Button("ColorButton")->click();
    EXPECT_EQ(pages.ui.log, QStringList({"dialog:FontDialog", "dialog:ColorDialog"}));
    EXPECT_EQ(sheet->findChild<QLineEdit*>(QStringLiteral("FaceNameEdit"))->text(), chosen.family());
    EXPECT_TRUE(Button("Apply")->isEnabled());
    // After both dialogs the configuration must still hold the old face; the choice lives only in
    // the page until Apply or OK.
    EXPECT_STRNE(config->m_LOGFONT.lfFaceName, chosen.family().toUtf8().constData());

    Button("Apply")->click();
    EXPECT_FALSE(Button("Apply")->isEnabled());
    // Apply writes the choice to two places, the default font and the font of the general format,
    // and they must agree.
    for (const ZyLogFont* font : {&config->m_LOGFONT, &config->m_GeneralDefFormat.m_FontFormat.m_LogFont}) {
        EXPECT_STREQ(font->lfFaceName, chosen.family().toUtf8().constData());
        // 18 points at 96 dots per inch.
        EXPECT_EQ(font->lfHeight, -24);
        EXPECT_EQ(font->lfWeight, 700);
    }
    EXPECT_EQ(config->m_GeneralDefFormat.m_FontFormat.m_ulColor, FormatRgb(200, 0, 100));
    EXPECT_EQ(config->m_lDefaultFontColor, static_cast<std::int32_t>(FormatRgb(200, 0, 100)));

    // A later choice dropped by Cancel leaves what Apply wrote.
    chosen.setPointSize(26);
    Button("FontButton")->click();
    // Cancel comes after Apply, so it may only drop the 26 point choice: the height stays at -24
    // from the 18 points applied before.
    Button("Cancel")->click();
    EXPECT_EQ(config->m_LOGFONT.lfHeight, -24);
}

// A stored face this system lacks is drawn with another: the box and the
// font dialog show that one, and the stored face stays until the user picks
// another face. The box cannot be typed into and looks so.
TEST_F(OptionsSheetTest, TheFontBoxShowsTheFaceDrawnLooksReadOnlyAndTheStoredFaceStaysUntilAnotherIsChosen)
{
    config->m_GeneralDefFormat.m_FontFormat.m_LogFont = OptionsTestFont("MS Sans Serif", -16, 400, 0);
    delete sheet;
    sheet = new COptionsPropertySheet(QStringLiteral("General Options"), pages.context);
    sheet->show();
    auto* box = sheet->findChild<QLineEdit*>(QStringLiteral("FaceNameEdit"));
    const QString drawn =
        QFontInfo(ZyPainterDrawContext::MakeFont(config->m_GeneralDefFormat.m_FontFormat.m_LogFont)).family();
    // The premise of the test: it proves something only where this face is missing and another is
    // drawn in its place, so it stops here otherwise.
    ASSERT_NE(drawn, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(box->text(), drawn);
    EXPECT_TRUE(box->isReadOnly());
    // The field takes the window's background colour in place of the usual white-style base, which
    // is how it shows that it cannot be edited.
    EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    QTest::keyClicks(box, QStringLiteral("Typed"));
    EXPECT_EQ(box->text(), drawn);

    QString offered;
    QString pick;
    pages.ui.onDialog = [&](QDialog& dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(&dialog);
        // Read before the font is changed, so it records what the page handed to the dialog.
        offered = fonts->currentFont().family();
        QFont font = fonts->currentFont();
        font.setPointSize(18);
        // pick is empty at the first opening, so only the size changes then; the second opening
        // sets a family as well.
        if (!pick.isEmpty())
            font.setFamily(pick);
        fonts->setCurrentFont(font);
        return int(QDialog::Accepted);
    };
    // Only the size changes: the stored face stays.
    Button("FontButton")->click();
    EXPECT_EQ(offered, drawn);
    EXPECT_EQ(box->text(), drawn);
    // The dialog returned the substitute face it was offered, so the page has to notice that the
    // face was not changed and keep the stored name, while the new 18 points arrive as height -24.
    Button("Apply")->click();
    EXPECT_STREQ(config->m_GeneralDefFormat.m_FontFormat.m_LogFont.lfFaceName, "MS Sans Serif");
    EXPECT_STREQ(config->m_LOGFONT.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(config->m_LOGFONT.lfHeight, -24);

    pick = QStringLiteral("DejaVu Serif");
    Button("FontButton")->click();
    EXPECT_EQ(box->text(), pick);
    Button("OK")->click();
    EXPECT_STREQ(config->m_GeneralDefFormat.m_FontFormat.m_LogFont.lfFaceName, "DejaVu Serif");
    EXPECT_STREQ(config->m_LOGFONT.lfFaceName, "DejaVu Serif");
}

TEST_F(OptionsSheetTest, CancelledFontDialogChangesNothing)
{
    // With no onDialog handler set, this result answers both dialogs, so the font and the colour
    // choice are each cancelled.
    pages.ui.dialogResult = QDialog::Rejected;
    const ZyLogFont before = sheet->GeneralPage()->LogFont();
    Button("FontButton")->click();
    Button("ColorButton")->click();
    EXPECT_STREQ(sheet->GeneralPage()->LogFont().lfFaceName, before.lfFaceName);
    EXPECT_FALSE(Button("Apply")->isEnabled());
}

// With no row chosen, each button logs the same message and opens no format sheet, and nothing is
// marked as changed.
TEST_F(OptionsSheetTest, BothFormatButtonsAskForARowFirst)
{
    Button("EditFormat")->click();
    Button("UseDefaultFormat")->click();
    EXPECT_EQ(pages.ui.log, QStringList({"message:123", "message:123"}));
    EXPECT_FALSE(Button("Apply")->isEnabled());
}

TEST_F(OptionsSheetTest, ClickBesideTheRowsKeepsTheChosenRow)
{
    // Makes the list tall enough to leave empty space under its nineteen rows; the ASSERT_LT below
    // confirms that the click point lies in that space and inside the viewport.
    sheet->resize(700, 900);
    ClickRow(2);
    EXPECT_EQ(sheet->FormatPage()->KindRow(), 2);
    // The page and its preview have to agree on the row, since the preview draws the format of the
    // chosen one.
    EXPECT_EQ(sheet->FormatPage()->Preview()->m_iKindRow, 2);
    const QRect last = list->visualItemRect(list->topLevelItem(18));
    const QPoint below(last.left() + 10, last.bottom() + 20);
    ASSERT_LT(below.y(), list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(sheet->FormatPage()->KindRow(), 2);
}

TEST_F(OptionsSheetTest, ArrowKeysChooseTheRowTheListMovesTo)
{
    struct Case
    {
        int current; // -1: no row marked yet
        Qt::Key key;
        int expected;
    };
    // With no current row either arrow starts at row 0, and at the ends, 0 and 18, the row stays
    // put instead of wrapping round.
    const Case cases[] = {
        {-1, Qt::Key_Down, 0}, {-1, Qt::Key_Up, 0}, {0, Qt::Key_Up, 0},
        {18, Qt::Key_Down, 18}, {5, Qt::Key_Down, 6}, {5, Qt::Key_Up, 4},
    };
    sheet->Tabs()->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.key);
        list->setCurrentItem(c.current < 0 ? nullptr : list->topLevelItem(c.current));
        // Clears the row that setCurrentItem may have chosen, so the result comes from the key
        // press alone. This matters at the ends: Up on row 0 moves nowhere, yet row 0 must still
        // become the chosen one.
        sheet->FormatPage()->Preview()->m_iKindRow = -1;
        QTest::keyClick(list, c.key);
        EXPECT_EQ(sheet->FormatPage()->KindRow(), c.expected);
    }
}

TEST_F(OptionsSheetTest, UseDefaultFormatStaysAfterCancel)
{
    config->m_ClassDefFormat.m_FillFormat.m_ulColor = FormatRgb(1, 2, 3);
    ClickRow(2);
    Button("UseDefaultFormat")->click();
    EXPECT_EQ(config->m_ClassDefFormat.m_FillFormat.m_ulColor, builtInClassFill);
    EXPECT_TRUE(Button("Apply")->isEnabled());
    // Spoiled again so that the second press has something to restore and Cancel follows it
    // directly; a Cancel that rolled back would bring this colour back.
    config->m_ClassDefFormat.m_FillFormat.m_ulColor = FormatRgb(1, 2, 3);
    Button("UseDefaultFormat")->click();
    Button("Cancel")->click();
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    EXPECT_EQ(config->m_ClassDefFormat.m_FillFormat.m_ulColor, builtInClassFill);
}

// Every row's Edit Format and Use Default Format reach that row's default
// format and never the one of objects in sequence diagrams.
TEST_F(OptionsSheetTest, EveryRowEditsItsOwnDefaultFormatAndNoneTheSequenceObjects)
{
    // A colour that neither the picked colour nor an edit in this test produces, so any write to
    // the sequence object format would show at the end.
    const std::uint32_t marker = FormatRgb(12, 34, 56);
    config->m_ObjectInSeqDefFormat.m_LineFormat.m_ulColor = marker;
    config->m_ObjectInSeqDefFormat.m_FillFormat.m_ulColor = marker;
    const QColor picked(250, 128, 2);
    int sheets = 0;
    // Called in a nested way: Edit Format opens the format sheet, and the colour picker on that
    // sheet opens a colour dialog, which comes back through this same handler while the outer call
    // is still running.
    pages.ui.onDialog = [&](QDialog& dialog) {
        if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
            colours->setCurrentColor(picked);
            return int(QDialog::Accepted);
        }
        auto* format = dynamic_cast<CFormatSettingPropertySheet*>(&dialog);
        if (!format)
            return int(QDialog::Rejected);
        // Counts the format sheets alone, so the final comparison shows that each row opened
        // exactly one.
        ++sheets;
        EXPECT_EQ(format->GetOptionsFormatPage(), sheet->FormatPage());
        // The first page of a default format is its line style.
        format->Tabs()->widget(0)->findChild<CColorPicker*>(QStringLiteral("ColorPicker"))->ChooseFromDialog();
        format->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return format->result();
    };
    for (int row = 0; row < FormatKindRows::kCount; ++row) {
        SCOPED_TRACE(row);
        ClickRow(row);
        // Set to 0 first, so finding the picked colour afterwards proves that the edit reached
        // this row's format and not another's.
        FormatKindRows::DefaultFormat(row)->m_LineFormat.m_ulColor = 0;
        Button("EditFormat")->click();
        EXPECT_EQ(FormatKindRows::DefaultFormat(row)->m_LineFormat.m_ulColor, FormatColorFromQt(picked));
        Button("UseDefaultFormat")->click();
        EXPECT_NE(FormatKindRows::DefaultFormat(row)->m_LineFormat.m_ulColor, FormatColorFromQt(picked));
    }
    EXPECT_EQ(sheets, FormatKindRows::kCount);
    EXPECT_EQ(config->m_ObjectInSeqDefFormat.m_LineFormat.m_ulColor, marker);
    EXPECT_EQ(config->m_ObjectInSeqDefFormat.m_FillFormat.m_ulColor, marker);
}
