/*
 * Checks how a class box divides itself into name, attribute and operation compartments, fits them
 * to the element's texts, and draws, resizes and stores them. The name and attribute heights are
 * kept, and the operations get what remains of the box height. Tests with exact pixel values rely
 * on columns of 8 and lines of 16 pixels; those that draw on an image only compare sizes or use
 * the metrics the box reports. Drawing refits a box while automatic fitting is on, so tests that
 * need a fixed box turn it off after SetBox.
 */
#include <memory>
#include <string>
#include <vector>

#include <QFontDatabase>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyRecordingDrawContext.h"

using graphtest::Boxed;
using graphtest::P;
using Calls = std::vector<std::string>;

namespace
{
using Box = Boxed<ZyClassGraph>;

// The attribute is handed over as a raw pointer and not freed by the caller. The flags combine
// visibility and FlagStatic in one value. A failed ASSERT leaves only this helper, not the test
// that called it.
void AddAttribute(ZyClass& cls, const std::string& name, const std::string& type, int flags = 0)
{
    auto* attribute = new ZyAttribute(name);
    attribute->SetType(type);
    attribute->SetAttr(flags);
    ASSERT_EQ(cls.AddAttribute(attribute), 1);
}

// Takes the base type ZyClassifier, since operations are not specific to classes; otherwise it
// works as AddAttribute does.
void AddMethod(ZyClassifier& owner, const std::string& name, const std::string& returns, int flags = 0)
{
    auto* method = new ZyMethod(name, returns);
    method->SetAttr(flags);
    ASSERT_EQ(owner.AddMethod(method), 1);
}

// The worked example: "Order" with two attributes (widest line 20 columns)
// and one operation (widest 18 columns).
void FillOrder(ZyClass& cls)
{
    AddAttribute(cls, "identifier", "long"); // 10 + 4 + 6
    AddAttribute(cls, "date", "Date");
    AddMethod(cls, "total", "dbl10"); // 5 + 5 + 8
}

// Keeps the class alive for the graphic object, which holds only a pointer to it. The declaration
// order matters: object's initializer reads element, and element is destroyed last.
struct Bound
{
    Bound() : element(std::make_unique<ZyClass>("Order", nullptr)) {}
    std::unique_ptr<ZyClass> element;
    ZyGraphObject object{nullptr, element.get()};
};
} // namespace

// The width is the widest line's columns times 8 plus 4, here 20 * 8 + 4 = 164. A compartment is
// 16 per line plus 4: 20 for the name, 36 for two attributes and 20 for one operation, together
// 76. A stereotype adds a line to the name compartment and so 16 to the height.
TEST(ZyClassGraph, AutoAdjustFitsTheTexts)
{
    Bound b;
    FillOrder(*b.element);
    ASSERT_EQ(b.element->GetMaxLengthOfAttribute(), 20);
    ASSERT_EQ(b.element->GetMaxLengthOfMethod(), 18);

    const struct
    {
        const char* stereotype;
        int width;
        int nameHeight;
        int attributeHeight;
        int height;
    } cases[] = {
        {"", 164, 20, 36, 76},
        // The stereotype's 6 + 4 columns do not widen the box.
        {"entity", 164, 36, 36, 92},
        // A stereotype longer than everything else does: 26 + 4 columns.
        {"abcdefghijklmnopqrstuvwxyz", 8 * 30 + 4, 36, 36, 92},
    };
    for (const auto& c : cases)
    {
        b.element->SetStereoType(c.stereotype);
        Box box;
        box.SetUMLGraphObj(&b.object);
        // Starts from a box of another size, so the test shows that fitting replaces the size but
        // keeps the top left corner.
        box.SetBox(10, 20, 60, 60);
        box.AutoAdjust();
        EXPECT_EQ(box.GetSize(), ZyDrawSize(c.width, c.height)) << c.stereotype;
        EXPECT_EQ(box.GetNameHeight(), c.nameHeight);
        EXPECT_EQ(box.GetAttributeHeight(), c.attributeHeight);
        EXPECT_EQ(box.GetStartPoint(), P(10, 20));
        EXPECT_EQ(box.GetAutoAdjust(), 1);
        // The handles follow the new compartments.
        EXPECT_EQ(box.GetCtrlPoints()[8], P(10 + c.width / 2, 20 + c.nameHeight));
        EXPECT_EQ(box.GetCtrlPoints()[9], P(10 + c.width / 2, 20 + c.nameHeight + c.attributeHeight));
    }
}

// A compartment without members is as high as one with a single line, 16 + 4 = 20, so three of
// them make 60.
TEST(ZyClassGraph, EmptyClassKeepsTwoEmptyCompartments)
{
    Bound b;
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.AutoAdjust();
    // "Order" is 5 columns, but an empty operation list still counts 8.
    EXPECT_EQ(box.GetSize(), ZyDrawSize(8 * 8 + 4, 20 + 20 + 20));
    EXPECT_EQ(box.GetAttributeHeight(), 20);

    // Unbound, nothing is fitted.
    Box unbound;
    unbound.AutoAdjust();
    EXPECT_EQ(unbound.GetSize(), ZyDrawSize(60, 60));
}

// The box is never fitted explicitly: Draw does it, using the metrics of the context it is given.
// The last check makes sure that some height is left for the operations.
TEST(ZyClassGraph, LongerNameGivesWiderBoxUnderRealMetrics)
{
    // Sizes follow the context's metrics: compare, never fix pixel values.
    int previousWidth = 0;
    for (const char* name : {"OrderLine", "OrderLineItem", "OrderLineItemWithAMuchLongerName"})
    {
        // A new element and graph for each name, so that no width carries over from the shorter
        // name before it.
        Bound b;
        b.element->SetName(name);
        ZyClassGraph box;
        box.SetUMLGraphObj(&b.object);
        QImage image = nodetest::WhiteImage(600, 200);
        ZyPainterDrawContext dc(&image);
        box.Draw(&dc, DrawModeNormal, 0);
        EXPECT_GT(box.GetSize().cx, previousWidth) << name;
        previousWidth = box.GetSize().cx;
        EXPECT_GT(box.GetNameHeight(), 0);
        EXPECT_GT(box.GetAttributeHeight(), 0);
        EXPECT_LT(box.GetNameHeight() + box.GetAttributeHeight(), box.GetSize().cy);
    }
}

// A box is reckoned from its texts' columns as well as from their drawn
// widths. A Chinese letter counts two columns, so a class of Chinese names
// fits them as closely as a class of Latin names fits its own.
TEST(ZyClassGraph, AChineseNameFitsAsCloselyAsALatinOne)
{
    // Without such a font the measured width would not be that of the real letters, and the
    // comparison would mean nothing.
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    for (const char* name : {"OrderLineItemWithAMuchLongerName",
                             "\u56fe\u4e66\u9986\u85cf\u4e66\u76ee\u7ba1\u7406\u7cfb\u7edf\u4e2d\u5fc3"})
    {
        Bound b;
        b.element->SetName(name);
        ZyClassGraph box;
        box.SetUMLGraphObj(&b.object);
        QImage image = nodetest::WhiteImage(800, 200);
        ZyPainterDrawContext dc(&image);
        box.Draw(&dc, DrawModeNormal, 0);
        const int drawn = dc.GetTextWidth(name);
        ASSERT_GT(drawn, 0);
        EXPECT_GE(box.GetSize().cx, drawn) << name;
        // The upper bound catches a column count that overrates the text: a name drawn 240 pixels
        // wide may get a box of 240 to 320.
        EXPECT_LE(box.GetSize().cx, drawn * 4 / 3) << name;
    }
}

// Handle 8 moves the border between name and attributes, handle 9 the one between attributes and
// operations. A drag shifts height between the two neighbours, so 10 down on handle 8 turns 20 and
// 36 into 30 and 26. A drag that would leave a compartment without height is refused whole, not
// shortened; one pixel is enough to be accepted.
TEST(ZyClassGraph, DividerDrags)
{
    const struct
    {
        int handle;
        int dy;
        int nameHeight;
        int attributeHeight;
    } cases[] = {
        {8, 10, 30, 26},
        {8, 36, 20, 36}, // the attribute compartment would vanish
        {8, -20, 20, 36}, // the name compartment would vanish
        {8, -19, 1, 55},
        {9, 20, 20, 36}, // the operation compartment would vanish
        {9, 19, 20, 55},
        {9, -36, 20, 36},
        {9, -35, 20, 1},
    };
    for (const auto& c : cases)
    {
        Bound b;
        FillOrder(*b.element);
        Box box;
        box.SetUMLGraphObj(&b.object);
        // N 20, A 36 and 76 high, as the worked example leaves them.
        box.AutoAdjust();
        ASSERT_EQ(box.GetSize(), ZyDrawSize(164, 76));
        ASSERT_EQ(box.GetAttributeHeight(), 36);
        // The 5 pixels sideways must have no effect, since a divider moves only up and down.
        box.ChangeSize(c.handle, box.GetCtrlPoints()[static_cast<std::size_t>(c.handle)] + P(5, c.dy));
        EXPECT_EQ(box.GetNameHeight(), c.nameHeight) << c.handle << " by " << c.dy;
        EXPECT_EQ(box.GetAttributeHeight(), c.attributeHeight) << c.handle << " by " << c.dy;
        EXPECT_EQ(box.GetSize(), ZyDrawSize(164, 76));
        // No accepted row ends with both starting heights, so a difference in either one marks
        // acceptance. An accepted drag turns automatic fitting off, or the next fit would undo it;
        // a refused one leaves it on.
        const bool accepted = c.nameHeight != 20 || c.attributeHeight != 36;
        EXPECT_EQ(box.GetAutoAdjust(), accepted ? 0 : 1);
    }
}

// Width and height reach the graphic object as soon as the drag is accepted, before any save. The
// compartment heights are checked after SaveToUMLGraphObj and then read back by a second graph,
// with 25 and 35 put in so that the defaults of 20 cannot pass for a successful read.
TEST(ZyClassGraph, AcceptedResizeWritesTheSizeAtOnce)
{
    Bound b;
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.SetBox(0, 0, 60, 60);
    box.ChangeSize(4, P(100, 90));
    EXPECT_EQ(b.object.m_iWidth, 100);
    EXPECT_EQ(b.object.m_iHeight, 90);
    // The heights travel through the graphic object.
    ASSERT_EQ(box.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(b.object.m_iHeightLayer[0], 20);
    EXPECT_EQ(b.object.m_iHeightLayer[1], 20);
    b.object.m_iHeightLayer[0] = 25;
    b.object.m_iHeightLayer[1] = 35;
    ZyClassGraph read;
    read.SetUMLGraphObj(&b.object);
    ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(read.GetNameHeight(), 25);
    EXPECT_EQ(read.GetAttributeHeight(), 35);
}

// With fitting off, the compartments keep their 20 pixels and texts are inset by 2. The second
// attribute therefore starts at 38, exactly at the bottom of its area, and is still recorded with
// an empty rectangle. The operations begin at 42 and have room for both lines.
TEST(ZyClassGraph, DrawsCompartmentsAndUnderlinesStaticMembers)
{
    Bound b;
    AddAttribute(*b.element, "count", "int", VisibilityPrivate | FlagStatic);
    AddAttribute(*b.element, "name", "string", VisibilityPublic);
    AddMethod(*b.element, "make", "Order", VisibilityPublic | FlagStatic);
    AddMethod(*b.element, "operator&=", "void", VisibilityProtected);
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.SetBox(0, 0, 200, 100);
    box.SetAutoAdjust(0);
    ZyRecordingDrawContext dc;
    box.Draw(&dc, DrawModeNormal, 0);
    const Calls calls = dc.CallsNamed({"Rectangle", "MoveTo", "LineTo", "DrawText", "SelectFont"});
    const std::string font = calls[0]; // the graph's font, selected by the frame
    std::string underlined = font;
    // Inserted before the closing parenthesis, which gives the recorded form of the same font with
    // underlining. The font is selected again after each static member so that the next line is
    // not underlined.
    underlined.insert(underlined.size() - 1, ",underline");
    EXPECT_EQ(calls, Calls({font, "Rectangle(0,0,200,100)", "MoveTo(0,20)", "LineTo(200,20)", "MoveTo(0,40)",
                            "LineTo(200,40)", "DrawText(\"Order\",2,2,198,18,0x00000025)", underlined,
                            "DrawText(\" - count : int\",2,22,198,38,0x00000000)", font,
                            "DrawText(\" + name : string\",2,38,198,38,0x00000000)", underlined,
                            "DrawText(\" + make()  : Order\",2,42,198,58,0x00000000)", font,
                            "DrawText(\" # operator&=()  : void\",2,58,198,74,0x00000000)"}));
}

// The name compartment is left out of account once it fills the box. The stereotype takes the only
// full line, 2 to 18, and the name is drawn after it into a rectangle of no height.
TEST(ZyClassGraph, LowBoxShowsOnlyItsName)
{
    Bound b;
    b.element->SetStereoType("entity");
    AddAttribute(*b.element, "count", "int");
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.SetBox(0, 0, 120, 20);
    box.SetAutoAdjust(0);
    ZyRecordingDrawContext dc;
    box.Draw(&dc, DrawModeNormal, 0);
    // N = 20 is not below H = 20: no dividers, no members, the name in the whole box.
    EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}), Calls());
    EXPECT_EQ(nodetest::Texts(dc.Calls()),
              Calls({"DrawText(\"<<entity>>\",2,2,118,18,0x00000025)", "DrawText(\"Order\",2,18,118,18,0x00000025)"}));
}

TEST(ZyClassGraph, ReadRefusesAnInterfaceAndKeepsTheGraph)
{
    ZyInterface face("IShape", nullptr);
    ZyGraphObject object(nullptr, &face);
    // A height that differs from the default of 20, so a read that copied anything before checking
    // the element's type would show up in GetNameHeight.
    object.m_iHeightLayer[0] = 5;
    Box box;
    box.SetBox(1, 2, 60, 60);
    box.SetUMLGraphObj(&object);
    EXPECT_EQ(box.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(box.GetNameHeight(), 20);
    EXPECT_EQ(box.GetStartPoint(), P(1, 2));
}

// The normal size is shared by all class graphs although it is set through one of them. A graph
// copies it when constructed, so the existing one keeps 60 by 60.
TEST(ZyClassGraph, NormalSizeAffectsOnlyNewBoxes)
{
    ZyClassGraph before;
    before.SetNormalSize(ZyDrawSize(120, 80));
    ZyClassGraph after;
    EXPECT_EQ(before.GetSize(), ZyDrawSize(60, 60));
    EXPECT_EQ(after.GetSize(), ZyDrawSize(120, 80));
    // Puts the shared value back, because other tests count on new boxes being 60 by 60.
    after.SetNormalSize(ZyDrawSize(60, 60));
}

// The offset of 10 is subtracted from every coordinate, which puts the box at 30 to 60 and the
// dividers at 50 and 70. The second is drawn although it lies past the bottom edge. Afterwards the
// context must be in its former state, including the drawing mode set for the echo.
TEST(ZyClassGraph, EchoOutlineDrawsBothDividers)
{
    Box box;
    box.SetBox(30, 40, 100, 30); // the dividers lie below the box: drawn all the same
    box.SetOffsetPoint(P(10, 10));
    ZyRecordingDrawContext dc;
    const ZyDrawState before = dc.GetState();
    box.DrawCtrlLine(&dc, false);
    EXPECT_EQ(dc.CallsNamed({"SetROP2", "Rectangle", "MoveTo", "LineTo"}),
              Calls({"SetROP2(7)", "Rectangle(20,30,120,60)", "MoveTo(20,50)", "LineTo(120,50)", "MoveTo(20,70)",
                     "LineTo(120,70)"}));
    EXPECT_EQ(dc.GetState(), before);
}

// The name is far wider than the box and the attributes far exceed its height, while the image
// leaves room on every side, so text that escaped the clipping would show as ink outside.
TEST(ZyClassGraph, TextIsClippedToTheBox)
{
    Bound b;
    b.element->SetName(std::string(300, 'W'));
    for (int i = 0; i < 30; ++i)
        AddAttribute(*b.element, "attribute" + std::to_string(i), std::string(80, 'T'));
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.SetBox(50, 40, 120, 100);
    box.SetAutoAdjust(0);
    QImage image = nodetest::WhiteImage(400, 300);
    {
        // The inner scope ends the painting before the image's pixels are read.
        ZyPainterDrawContext dc(&image);
        box.Draw(&dc, DrawModeNormal, 0);
    }
    EXPECT_TRUE(QRect(50, 40, 120, 100).contains(nodetest::InkArea(image)));
    EXPECT_GT(nodetest::InkIn(image, QRect(52, 62, 116, 70)), 0); // attribute lines
}

// Static and ordinary attributes alternate, so the font changes on every line, the slowest case
// for drawing. The first graph grows to its full size and is cut off by the image; the second is a
// small fixed box over the same class.
TEST(ZyClassGraph, HugeClassRendersWithoutHanging)
{
    Bound b;
    b.element->SetName(std::string(100000, 'N'));
    for (int i = 0; i < 10000; ++i)
        AddAttribute(*b.element, "a" + std::to_string(i), "int", i % 2 == 0 ? static_cast<int>(FlagStatic) : 0);
    ZyClassGraph box;
    box.SetUMLGraphObj(&b.object);
    box.SetStartPoint(P(10, 10));
    QImage image = nodetest::WhiteImage(300, 300);
    {
        ZyPainterDrawContext dc(&image);
        box.Draw(&dc, DrawModeNormal, 0);
        box.DrawCtrlPoint(&dc, DrawModeNormal, 0);
    }
    // Fitted to the texts: one line per attribute, as wide as the name.
    EXPECT_GE(box.GetSize().cx, 100000);
    const ZyTextMetric& metrics = box.GetTextMetric();
    EXPECT_EQ(box.GetAttributeHeight(), 10000 * (metrics.tmHeight + metrics.tmExternalLeading) + 4);
    EXPECT_GT(nodetest::InkIn(image, QRect(10, 10, 290, 290)), 0);

    // The recorded members stop where the compartment ends.
    Box low;
    low.SetUMLGraphObj(&b.object);
    low.SetBox(0, 0, 200, 100);
    low.SetAutoAdjust(0);
    ZyRecordingDrawContext recorded;
    low.Draw(&recorded, DrawModeNormal, 0);
    // Drawing must stop at the end of the compartment rather than rely on clipping, which would
    // still issue a call for each of the 10000 attributes.
    EXPECT_LT(nodetest::Texts(recorded.Calls()).size(), 10u);
}
