// The "Symbol Format" sheet: which pages a graph or a default format gets,
// its title, the marking of the diagram, and the Line Style and Fill pages
// editing a graph or a default format.

#include <QTest>
#include <QLabel>
#include <gtest/gtest.h>

#include "CZyFillPropertyPage.h"
#include "CZyFormatPickers.h"
#include "CZyLineStylePropertyPage.h"
#include "FormatSheetFixture.h"
#include "StringTable.h"
#include "ZyActivationGraph.h"
#include "ZyArcGraph.h"
#include "ZyDependencyRelationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDrawContext.h"
#include "ZyEllipseGraph.h"
#include "ZyLineGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPolyLineGraph.h"
#include "ZyPolygonGraph.h"
#include "ZyRectangleGraph.h"
#include "ZyRoundedRectangleGraph.h"
#include "ZyTextGraph.h"

namespace {

// The order counts, because list equality compares position by position. The tests below use the
// same positions as tab numbers: on a class graph 0 is Size, 1 is Line Style and 2 is Fill.
const QStringList kFourPages{"Size", "Line Style", "Fill", "Font"};
const QStringList kShapePages{"Size", "Line Style", "Fill"};
const QStringList kLinePages{"Line Style"};
// Shapes whose size is set by their points or their lifeline have no Size page.
const QStringList kPointShapePages{"Line Style", "Fill"};

} // namespace

TEST(FormatSheet, PagesFollowTheGraphKindOrTheDefaultRow)
{
    FormatSheetFixture f;
    struct Case
    {
        const char* name;
        std::unique_ptr<ZyDrawRoot> graph;
        QStringList pages;
    };
    // Each case owns its graph, and the array outlives the sheets made from the bare pointers: a
    // sheet in the loop below is a temporary that dies at the end of its statement.
    Case cases[] = {
        {"text", std::make_unique<ZyTextGraph>(), {"Text", "Font"}},
        {"connector", std::make_unique<ZyDependencyRelationGraph>(), {"Line Style", "Font"}},
        {"line", std::make_unique<ZyLineGraph>(), kLinePages},
        {"arc", std::make_unique<ZyArcGraph>(), kLinePages},
        {"polyline", std::make_unique<ZyPolyLineGraph>(), kLinePages},
        {"destruction mark", std::make_unique<ZyDestructionMarkerGraph>(), kLinePages},
        {"object link", std::make_unique<ZyObjectLinkGraph>(), kLinePages},
        {"rectangle", std::make_unique<ZyRectangleGraph>(), kShapePages},
        {"ellipse", std::make_unique<ZyEllipseGraph>(), kShapePages},
        {"rounded rectangle", std::make_unique<ZyRoundedRectangleGraph>(), kShapePages},
        {"polygon", std::make_unique<ZyPolygonGraph>(), kPointShapePages},
        {"activation", std::make_unique<ZyActivationGraph>(), kPointShapePages},
    };
    for (Case& c : cases)
        EXPECT_EQ(FormatSheetFixture::Captions(*f.Sheet(c.graph.get())), c.pages) << c.name;
    EXPECT_EQ(FormatSheetFixture::Captions(*f.Sheet(f.classGraph)), kFourPages);

    // Without a graph the row alone picks the default format. No row has a Size page, so Line
    // Style moves to tab 0 and Fill to tab 1.
    for (int row = 0; row < 19; ++row) {
        QStringList expected{"Line Style", "Fill"};
        // Four of the nineteen rows have no Font page; the other fifteen expect all three
        // captions.
        if (row != 9 && row != 10 && row != 13 && row != 15)
            expected.append("Font");
        EXPECT_EQ(FormatSheetFixture::Captions(*f.Sheet(nullptr, row)), expected) << "row " << row;
    }
}

TEST(FormatSheet, TitleIsAlwaysSymbolFormatAndApplyStartsDisabled)
{
    FormatSheetFixture f;
    // The casts give both list elements one pointer type; without them the type of the list could
    // not be deduced from a graph pointer and a null.
    for (ZyDrawRoot* graph : {static_cast<ZyDrawRoot*>(f.classGraph), static_cast<ZyDrawRoot*>(nullptr)}) {
        // The fixture passes "Symbol Format" as caption with a graph but "Default Format" without
        // one, so the second round shows that the title does not follow the caption handed in.
        auto sheet = f.Sheet(graph, 2);
        EXPECT_EQ(sheet->windowTitle(), StringTable::Text(51485));
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Symbol Format"));
        EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());
    }
}

TEST(FormatSheet, OkAndApplyMarkTheGraphsDiagramEvenWithoutAChange)
{
    FormatSheetFixture f;
    ZyLineFormat line;
    f.classGraph->GetLineFormat(line);
    ZyFillFormat fill;
    f.classGraph->GetFillFormat(fill);
    // The font is copied, not kept as a pointer; otherwise the last check would compare the
    // graph's font with itself.
    const ZyLogFont font = *f.classGraph->GetPLogFont();
    {
        auto sheet = f.Sheet(f.classGraph);
        // A page takes part in OK and Apply once it was shown, so visiting all tabs makes this the
        // strictest case: every page writes its values back and still nothing may differ.
        FormatSheetFixture::VisitAll(*sheet);
        EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled())
            << "opening the pages is no change";
        // Cancel ends the dialog but does not delete it, as the test owns the sheet; the same
        // object serves for the Apply and OK steps that follow.
        sheet->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        EXPECT_FALSE(f.edit.model.GetModifyFlag()) << "Cancel marks nothing";
        // Called directly, because the Apply button is disabled here and a click on a disabled
        // button does nothing.
        sheet->OnApplyNow();
        EXPECT_TRUE(f.edit.model.GetModifyFlag());
        // Cleared again so that the next check proves OK sets the flag by itself, not that Apply
        // left it set.
        f.edit.model.SetModifyFlag(false);
        sheet->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        EXPECT_TRUE(f.edit.model.GetModifyFlag());
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
    }
    ZyLineFormat lineAfter;
    f.classGraph->GetLineFormat(lineAfter);
    ZyFillFormat fillAfter;
    f.classGraph->GetFillFormat(fillAfter);
    EXPECT_EQ(lineAfter.m_ulColor, line.m_ulColor);
    EXPECT_EQ(lineAfter.m_uiStyle, line.m_uiStyle);
    EXPECT_EQ(lineAfter.m_iWidth, line.m_iWidth);
    EXPECT_EQ(fillAfter.m_ulColor, fill.m_ulColor);
    EXPECT_EQ(fillAfter.m_uiStyle, fill.m_uiStyle);
    EXPECT_EQ(fillAfter.m_iHollow, fill.m_iHollow);
    EXPECT_TRUE(ZyDrawContext::SameFont(*f.classGraph->GetPLogFont(), font));

    // OK on a default format writes to the shared configuration. The guard is declared before the
    // sheet and so is destroyed after it, restoring the values once the sheet is gone.
    FormatConfigGuard guard;
    f.edit.model.SetModifyFlag(false);
    auto defaults = f.Sheet(nullptr, 2);
    defaults->OnOK();
    EXPECT_FALSE(f.edit.model.GetModifyFlag()) << "a default format marks no diagram";
}

TEST(FormatSheet, LineStylePageEditsTheGraphAndRedrawsItsDiagram)
{
    FormatSheetFixture f;
    // Known starting values that both lists can show; the picks below then differ from them.
    f.classGraph->SetLineStyle(0);
    f.classGraph->SetLineWidth(1);
    auto sheet = f.Sheet(f.classGraph);
    sheet->Tabs()->setCurrentIndex(1);
    auto* picker = FormatSheetFixture::Find<CColorPicker>(*sheet, "ColorPicker", 1);
    auto* text = FormatSheetFixture::Find<QLineEdit>(*sheet, "ColorText", 1);
    auto* width = FormatSheetFixture::Find<CZyLineWidthCmb>(*sheet, "LineWidthCombo", 1);
    auto* style = FormatSheetFixture::Find<CZyLineStyleCmb>(*sheet, "LineStyleCombo", 1);
    EXPECT_EQ(text->text(), CColorPicker::ColorText(f.classGraph->GetColor()));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(width->count(), 9);
    EXPECT_EQ(style->count(), 9);
    // The list index is the width itself: nine entries stand for 0 to 8, so width 1 selects index
    // 1, and picking index 4 below stores width 4.
    EXPECT_EQ(width->currentIndex(), 1);

    // Cell 19 * 6 + 1 = 115 lies in column 1 of row 6, so the fixture releases the mouse 15 to the
    // right of and 65 below the palette's corner.
    FormatSheetFixture::PickColor(picker, 19 * 6 + 1);
    width->setCurrentIndex(4);
    style->setCurrentIndex(8);
    EXPECT_TRUE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());
    sheet->OnApplyNow();
    EXPECT_EQ(f.classGraph->GetColor(), CColorPalette::CellColor(19 * 6 + 1));
    EXPECT_EQ(f.classGraph->GetLineWidth(), 4);
    EXPECT_EQ(f.classGraph->GetLineStyle(), 8u);
    // The sheet opens on Size and the test then shows Line Style. Fill and Font were never shown,
    // so they neither write nor redraw.
    EXPECT_EQ(f.Redraws(), 2) << "once for each page shown: Size and Line Style";
    EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("Apply"))->isEnabled());

    // A change made after Apply is dropped by Cancel: 2 is lost and the applied 4 stays.
    width->setCurrentIndex(2);
    sheet->reject();
    EXPECT_EQ(f.classGraph->GetLineWidth(), 4) << "Cancel keeps what Apply wrote";
}

TEST(FormatSheet, LineStylePageShowsTheColourHintUnderTheColourBox)
{
    FormatSheetFixture f;
    auto sheet = f.Sheet(f.classGraph);
    sheet->Tabs()->setCurrentIndex(1);
    // Positions are only meaningful once the layout has run, which showing the sheet brings about.
    sheet->show();
    auto* picker = FormatSheetFixture::Find<CColorPicker>(*sheet, "ColorPicker", 1);
    auto* hint = FormatSheetFixture::Find<QLabel>(*sheet, "MoreColorsHint", 1);
    auto* width = FormatSheetFixture::Find<CZyLineWidthCmb>(*sheet, "LineWidthCombo", 1);
    // Heights are taken in window coordinates, since a widget's own y() is relative to its parent
    // and the parents may differ.
    const auto top = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).y(); };
    EXPECT_GE(top(hint), top(picker) + picker->height());
    EXPECT_LE(top(hint) + hint->height(), top(width)) << "the hint stands between the colour and the width";
}

TEST(FormatSheet, AListWithoutASelectionKeepsTheStoredValue)
{
    FormatSheetFixture f;
    // All three values lie beyond their lists: the line lists end at index 8 and the fill styles
    // at 6.
    f.classGraph->SetLineStyle(12);
    f.classGraph->SetLineWidth(40);
    f.classGraph->SetFillStyle(9);
    auto sheet = f.Sheet(f.classGraph);
    FormatSheetFixture::VisitAll(*sheet);
    // Index -1 is how a combo box says that nothing is selected. OK must not take it for a choice,
    // or the stored 12 would be overwritten.
    EXPECT_EQ(FormatSheetFixture::Find<QComboBox>(*sheet, "LineStyleCombo", 1)->currentIndex(), -1);
    EXPECT_EQ(FormatSheetFixture::Find<QComboBox>(*sheet, "FillStyleCombo", 2)->currentIndex(), -1);
    sheet->OnOK();
    EXPECT_EQ(f.classGraph->GetLineStyle(), 12u);
    EXPECT_EQ(f.classGraph->GetLineWidth(), 40);
    EXPECT_EQ(f.classGraph->GetFillStyle(), 9u);
}

TEST(FormatSheet, FillPageHollowDisablesTheBrushYetApplyWritesIt)
{
    FormatSheetFixture f;
    // Starting filled keeps the brush controls enabled, so that the click on Hollow below is what
    // disables them.
    f.classGraph->SetHollow(0);
    f.classGraph->SetFillStyle(6);
    auto sheet = f.Sheet(f.classGraph);
    sheet->Tabs()->setCurrentIndex(2);
    auto* hollow = FormatSheetFixture::Find<QCheckBox>(*sheet, "HollowCheck", 2);
    auto* picker = FormatSheetFixture::Find<CColorPicker>(*sheet, "ColorPicker", 2);
    auto* text = FormatSheetFixture::Find<QLineEdit>(*sheet, "ColorText", 2);
    auto* style = FormatSheetFixture::Find<CZyFillStyleCmb>(*sheet, "FillStyleCombo", 2);
    EXPECT_EQ(style->count(), 7);
    EXPECT_EQ(style->currentIndex(), 6);
    // Colour and style are picked before Hollow is clicked, while their controls still take input.
    // Cell 19 * 3 + 4 = 61 is column 4 of row 3.
    FormatSheetFixture::PickColor(picker, 19 * 3 + 4);
    style->setCurrentIndex(2);
    hollow->click();
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_FALSE(style->isEnabled());
    // Disabled controls still hold their values, and OK writes them along with the hollow flag, so
    // the brush is there when the shape is filled again.
    sheet->OnOK();
    EXPECT_EQ(f.classGraph->GetHollow(), 1);
    EXPECT_EQ(f.classGraph->GetColorFill(), CColorPalette::CellColor(19 * 3 + 4));
    EXPECT_EQ(f.classGraph->GetFillStyle(), 2u);
    EXPECT_EQ(f.Redraws(), 2) << "once for each page shown: Size and Fill";

    // A new sheet has to derive the disabled state from the stored flag alone, as nobody clicks
    // the box this time.
    auto reopened = f.Sheet(f.classGraph);
    reopened->Tabs()->setCurrentIndex(2);
    EXPECT_TRUE(FormatSheetFixture::Find<QCheckBox>(*reopened, "HollowCheck", 2)->isChecked());
    EXPECT_FALSE(FormatSheetFixture::Find<QComboBox>(*reopened, "FillStyleCombo", 2)->isEnabled());
}

TEST(FormatSheet, AGraphWhoseDiagramIsInNoWindowChangesWithoutARedraw)
{
    FormatSheetFixture f;
    auto* shape = new ZyRectangleGraph(ZyDrawPoint(10, 300), ZyDrawPoint(60, 340), 1);
    f.edit.AddShape(shape);
    // Closing reports to the switchboard, which drops the window from its list. The host keeps the
    // fake itself, so its redraw counter can still be read at the end.
    f.window->CloseWindow();
    auto sheet = f.Sheet(shape);
    sheet->Tabs()->setCurrentIndex(1);
    FormatSheetFixture::Find<QComboBox>(*sheet, "LineWidthCombo", 1)->setCurrentIndex(3);
    sheet->OnOK();
    EXPECT_EQ(shape->GetLineWidth(), 3);
    EXPECT_EQ(f.Redraws(), 0);
    EXPECT_TRUE(f.edit.model.GetModifyFlag());
}

TEST(FormatSheet, DefaultFormatPagesChangeTheConfigurationAndTellTheirTarget)
{
    FormatSheetFixture f;
    FormatConfigGuard guard;
    // A reference into the live configuration, not a copy: the checks after Apply read what the
    // pages wrote. Row 2 of the sheet edits this format.
    ZyFormat& format = ZyApplicationConfig::GetCurrConfig()->m_ClassDefFormat;
    format.m_LineFormat.m_iWidth = 1;
    format.m_FillFormat.m_iHollow = 0;
    auto sheet = f.Sheet(nullptr, 2);
    EXPECT_EQ(FormatSheetFixture::Find<QComboBox>(*sheet, "LineWidthCombo", 0)->currentIndex(), 1);
    FormatSheetFixture::Find<QComboBox>(*sheet, "LineWidthCombo", 0)->setCurrentIndex(5);
    sheet->Tabs()->setCurrentIndex(1);
    FormatSheetFixture::PickColor(FormatSheetFixture::Find<CColorPicker>(*sheet, "ColorPicker", 1), 19 * 8 + 8);
    sheet->OnApplyNow();
    EXPECT_EQ(format.m_LineFormat.m_iWidth, 5);
    EXPECT_EQ(format.m_FillFormat.m_ulColor, CColorPalette::CellColor(19 * 8 + 8));
    // Line Style, shown on opening, and Fill each report once. The fixture's diagram is open in a
    // window but stays untouched, as the next two checks show.
    EXPECT_EQ(f.target.changes, 2) << "each shown page tells the Options page";
    EXPECT_EQ(f.Redraws(), 0);
    EXPECT_FALSE(f.edit.model.GetModifyFlag());
}
