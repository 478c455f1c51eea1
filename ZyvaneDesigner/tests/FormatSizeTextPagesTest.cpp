// The Size and Text pages of the format sheet.

#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ChineseInterface.h"
#include "FormatSheetFixture.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZyRectangleGraph.h"
#include "ZyTextGraph.h"

namespace {

// A free rectangle that records the sizes it is given.
class SizeRecordingRectangle : public ZyRectangleGraph
{
public:
    using ZyRectangleGraph::ZyRectangleGraph;
    // Records the size before passing it on, so the list holds what the page asked for, whatever
    // the base class makes of it.
    void SetSize(const ZyDrawSize& size) override
    {
        sizes.push_back(size);
        ZyRectangleGraph::SetSize(size);
    }
    std::vector<ZyDrawSize> sizes;
};

} // namespace

TEST(SizePage, AutoAdjustDisablesTheCurrentSizeAndOnlyIntegersPass)
{
    FormatSheetFixture f;
    // With automatic adjusting on, the graph sets its own size, so the page has to open with both
    // current-size fields disabled.
    f.classGraph->SetAutoAdjust(1);
    auto sheet = f.Sheet(f.classGraph);
    auto* adjust = FormatSheetFixture::Find<QCheckBox>(*sheet, "AdjustToText", 0);
    auto* width = FormatSheetFixture::Find<QLineEdit>(*sheet, "WidthEdit", 0);
    auto* height = FormatSheetFixture::Find<QLineEdit>(*sheet, "HeightEdit", 0);
    EXPECT_TRUE(adjust->isChecked());
    EXPECT_FALSE(width->isEnabled());
    EXPECT_FALSE(height->isEnabled());
    // The normal size is shown, not typed: the fields look so.
    for (const char* name : {"NormalWidthEdit", "NormalHeightEdit"}) {
        SCOPED_TRACE(name);
        auto* normal = FormatSheetFixture::Find<QLineEdit>(*sheet, name, 0);
        EXPECT_TRUE(normal->isReadOnly());
        // The background of the field equals that of the dialog around it, which is what makes it
        // look like plain text.
        EXPECT_EQ(normal->palette().color(QPalette::Base), normal->palette().color(QPalette::Window));
    }
    const QString shownWidth = width->text();
    EXPECT_EQ(shownWidth, QString::number(f.classGraph->GetSize().cx));
    // Switching the adjusting off only enables the fields. The number shown stays as the starting
    // point for typing.
    adjust->click();
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->text(), shownWidth);

    width->clear();
    // Key events are used instead of setText, because they pass through the field's own input
    // handling as a user's typing does.
    QTest::keyClicks(width, "wide");
    // Text that is no integer brings up one message and leaves the sheet open, so the same sheet
    // can be corrected and confirmed below.
    sheet->OnOK();
    EXPECT_EQ(f.pages.ui.Count(QStringLiteral("message:51990")), 1);
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    width->clear();
    // Blanks around a number are allowed: " 150 " is stored as 150.
    QTest::keyClicks(width, " 150 ");
    height->clear();
    QTest::keyClicks(height, "90");
    sheet->OnOK();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(f.classGraph->GetAutoAdjust(), 0);
    EXPECT_EQ(f.classGraph->GetSize().cx, 150);
    EXPECT_EQ(f.classGraph->GetSize().cy, 90);
    EXPECT_GE(f.Redraws(), 1);
}

// The two sizes are in the same unit and say so alike, in either language.
TEST(SizePage, BothSizesNameTheirUnitAlike)
{
    // Finds the two groups by the edit field inside them, not by title, so the same lookup works
    // in both languages.
    const auto titles = [](QWidget& sheet) {
        QStringList shown;
        for (const QGroupBox* group : sheet.findChildren<QGroupBox*>())
            if (group->findChild<QLineEdit*>(QStringLiteral("WidthEdit")) ||
                group->findChild<QLineEdit*>(QStringLiteral("NormalWidthEdit")))
                shown << group->title();
        return shown;
    };
    FormatSheetFixture f;
    auto english = f.Sheet(f.classGraph);
    EXPECT_EQ(titles(*english), (QStringList{QStringLiteral("Current size (pixels)"), QStringLiteral("Normal size (pixels)")}));
    const ChineseInterface chinese;
    // Stops here if the translation could not be installed, as the comparison below would then say
    // nothing about the titles.
    ASSERT_TRUE(chinese.Installed());
    // A second sheet is built while the Chinese interface is in force, since the first one took
    // its titles in English.
    auto translated = f.Sheet(f.classGraph);
    EXPECT_EQ(titles(*translated), (QStringList{QStringLiteral("当前大小（像素）"), QStringLiteral("正常大小（像素）")}));
}

TEST(SizePage, AFreeShapeShowsItsSizeAndPassesAnyNumberOn)
{
    FormatSheetFixture f;
    auto* shape = new SizeRecordingRectangle(ZyDrawPoint(10, 300), ZyDrawPoint(60, 340), 1);
    f.edit.AddShape(shape);
    auto sheet = f.Sheet(shape);
    auto* width = FormatSheetFixture::Find<QLineEdit>(*sheet, "WidthEdit", 0);
    auto* height = FormatSheetFixture::Find<QLineEdit>(*sheet, "HeightEdit", 0);
    EXPECT_EQ(width->text(), QString::number(shape->GetSize().cx));
    EXPECT_EQ(FormatSheetFixture::Find<QLineEdit>(*sheet, "NormalWidthEdit", 0)->text(),
              QString::number(shape->GetNormalSize().cx));
    FormatSheetFixture::Find<QCheckBox>(*sheet, "AdjustToText", 0)->setChecked(false);
    width->clear();
    // Both numbers are integers yet no sensible size. The page checks only that a number was typed
    // and leaves the range to the graph.
    QTest::keyClicks(width, "-5");
    height->clear();
    QTest::keyClicks(height, "0");
    sheet->OnOK();
    // Width and height must arrive together in one call. The assertion also protects the indexing
    // that follows.
    ASSERT_EQ(shape->sizes.size(), 1u);
    EXPECT_EQ(shape->sizes[0].cx, -5);
    EXPECT_EQ(shape->sizes[0].cy, 0);
}

TEST(SizePage, AFreeRectangleShowsItsSizeAndTakesATypedOne)
{
    FormatSheetFixture f;
    // The corners are given bottom right first, yet the sizes come out positive: 60 - 10 = 50 wide
    // and 340 - 300 = 40 high.
    auto* shape = new ZyRectangleGraph(ZyDrawPoint(60, 340), ZyDrawPoint(10, 300), 1);
    f.edit.AddShape(shape);
    auto sheet = f.Sheet(shape);
    auto* adjust = FormatSheetFixture::Find<QCheckBox>(*sheet, "AdjustToText", 0);
    auto* width = FormatSheetFixture::Find<QLineEdit>(*sheet, "WidthEdit", 0);
    auto* height = FormatSheetFixture::Find<QLineEdit>(*sheet, "HeightEdit", 0);
    EXPECT_EQ(width->text(), QStringLiteral("50"));
    EXPECT_EQ(height->text(), QStringLiteral("40"));
    // A shape has no text to fit: its size is the one typed.
    EXPECT_FALSE(adjust->isChecked());
    EXPECT_FALSE(adjust->isEnabled());
    EXPECT_TRUE(width->isEnabled());
    EXPECT_TRUE(height->isEnabled());

    width->clear();
    QTest::keyClicks(width, "120");
    height->clear();
    QTest::keyClicks(height, "70");
    sheet->OnOK();
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    ZyDrawRect box;
    shape->GetBox(&box);
    // The new size is measured from the normalised corner (10, 300), not from the point given
    // first: 10 + 120 = 130 and 300 + 70 = 370.
    EXPECT_EQ(box, ZyDrawRect(10, 300, 130, 370)) << "the top-left corner stays";
    EXPECT_GE(f.Redraws(), 1);

    // Opened again, the page shows the size given.
    auto again = f.Sheet(shape);
    EXPECT_EQ(FormatSheetFixture::Find<QLineEdit>(*again, "WidthEdit", 0)->text(), QStringLiteral("120"));
    EXPECT_EQ(FormatSheetFixture::Find<QLineEdit>(*again, "HeightEdit", 0)->text(), QStringLiteral("70"));
}

TEST(TextPage, LineBreaksAreStoredAsCarriageReturnLineFeed)
{
    struct Case
    {
        const char* stored;
        // Null means that the text is left as loaded, so the case shows what OK alone does to the
        // stored breaks.
        const char* typed;
        const char* expected;
    };
    // A bare line feed gains a carriage return, an existing pair is not doubled, and a lone
    // carriage return survives the trip through the editor. A typed break is stored like a loaded
    // one.
    const Case cases[] = {
        {"one\ntwo", nullptr, "one\r\ntwo"},
        {"one\r\ntwo", nullptr, "one\r\ntwo"},
        {"lone\rreturn", nullptr, "lone\rreturn"},
        {"one", "\ntwo", "one\r\ntwo"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case starts the redraw counter at zero, so the expected count
        // is 1 every time.
        FormatSheetFixture f;
        auto* text = new ZyTextGraph();
        text->SetText(c.stored);
        f.edit.AddShape(text);
        auto sheet = f.Sheet(text);
        auto* edit = FormatSheetFixture::Find<QPlainTextEdit>(*sheet, "TextEdit", 0);
        if (c.typed) {
            // Insertion happens at the cursor, so it is moved behind the loaded text first;
            // otherwise the typed part could land in front of "one".
            edit->moveCursor(QTextCursor::End);
            edit->insertPlainText(QString::fromLatin1(c.typed));
        }
        sheet->OnOK();
        EXPECT_EQ(text->GetText(), c.expected) << c.stored;
        // Only the Text page was shown; the Font page was not and adds no redraw.
        EXPECT_EQ(f.Redraws(), 1) << c.stored;
    }
}

TEST(TextPage, AnEmptyTextIsRefusedOnLeavingThePageOkAndApply)
{
    FormatSheetFixture f;
    auto* text = new ZyTextGraph();
    text->SetText("keep");
    f.edit.AddShape(text);
    auto sheet = f.Sheet(text);
    auto* edit = FormatSheetFixture::Find<QPlainTextEdit>(*sheet, "TextEdit", 0);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("keep"));
    edit->clear();
    // Leaving the page is the first of three refusals. The tab control has to be put back on page
    // 0, so the empty text cannot be left behind unseen.
    sheet->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 0) << "the page stays";
    sheet->OnApplyNow();
    sheet->OnOK();
    // One message each for the tab change, Apply and OK.
    EXPECT_EQ(f.pages.ui.Count(QStringLiteral("message:51473")), 3);
    EXPECT_NE(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(text->GetText(), "keep");
}
