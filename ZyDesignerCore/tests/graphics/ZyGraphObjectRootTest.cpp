/*
 * Checks the common base of the shapes in a diagram: its defaults, the accessors that pass values
 * on to its line and fill formats, copying, and the XML part it reads and writes. Save adds to an
 * element the caller has created, and Read fills a shape that already exists, so many tests set
 * values first to see which ones survive. The error count lives outside the shape and carries over
 * between calls, which is why it is compared as a difference.
 */
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyErrorState.h"
#include "ZyGraphObjectRoot.h"

using namespace xercesc;
using zytest::Attr;
using zytest::Parse;
using zytest::Root;

namespace {

// A diagram address for tests that only store and compare it.
ZyDiagram* FakeDiagram(int& storage)
{
    // An int lies behind this pointer, not a diagram, so code that followed it would read foreign
    // memory. Two separate ints give two distinct addresses.
    return reinterpret_cast<ZyDiagram*>(&storage);
}

} // namespace

TEST(ZyGraphObjectRoot, NewShapeDefaults)
{
    const ZyGraphObjectRoot shape;
    EXPECT_EQ(shape.GetDiagram(), nullptr);
    EXPECT_EQ(shape.GetLayer(), 100);
    EXPECT_EQ(shape.GetType(), 0);
    EXPECT_EQ(shape.GetColor(), 0u);
    EXPECT_EQ(shape.GetLineStyle(), 0u);
    EXPECT_EQ(shape.GetLineWidth(), 1);
    // A shape's fill is red, not the pale yellow of a stand-alone fill format.
    EXPECT_EQ(shape.GetColorFill(), 255u);
    EXPECT_EQ(shape.GetFillStyle(), 6u);
    EXPECT_EQ(shape.m_FillFormat.m_iHollow, 0);
    EXPECT_EQ(shape.GetShadowType(), 0);
    EXPECT_EQ(shape.m_CenterPoint, ZyPoint(0, 0));
    EXPECT_TRUE(shape.m_vecCtrlPoint.empty());
    EXPECT_EQ(shape.m_iCtrlPointCount, 0);
}

TEST(ZyGraphObjectRoot, AccessorsReachTheFormats)
{
    ZyGraphObjectRoot shape;
    shape.SetColor(0x010203);
    shape.SetColorFill(0x040506);
    shape.SetLineStyle(2);
    shape.SetFillStyle(3);
    shape.SetLineWidth(4);
    shape.SetHollow(1);
    EXPECT_EQ(shape.SetLayer(7), 1);
    // Colours, styles and width all differ, so a setter that reached the neighbouring format would
    // be noticed.
    EXPECT_EQ(shape.m_LineFormat.m_ulColor, 0x010203u);
    EXPECT_EQ(shape.m_FillFormat.m_ulColor, 0x040506u);
    EXPECT_EQ(shape.m_LineFormat.m_uiStyle, 2u);
    EXPECT_EQ(shape.m_FillFormat.m_uiStyle, 3u);
    EXPECT_EQ(shape.m_LineFormat.m_iWidth, 4);
    EXPECT_EQ(shape.GetHollow(), 1);
    EXPECT_EQ(shape.m_iLayer, 7);

    // The base has no font: a format's font part is neither read nor written.
    ZyFormat format;
    // The 99 serves as a mark: it is still there after GetFormat, while the line and fill parts
    // have been overwritten.
    format.m_FontFormat.m_ulColor = 99;
    shape.GetFormat(format);
    EXPECT_EQ(format.m_LineFormat.m_iWidth, 4);
    EXPECT_EQ(format.m_FillFormat.m_iHollow, 1);
    EXPECT_EQ(format.m_FontFormat.m_ulColor, 99u);
    ZyFontFormat font;
    font.m_ulColor = 5;
    shape.GetFontFormat(font);
    EXPECT_EQ(font.m_ulColor, 5u);

    ZyFormat other;
    // SetFormat replaces the line and fill parts as a whole. The fill goes from 0x040506 to the
    // stand-alone default 0xFFFFCC, and the width from 4 back to 1.
    shape.SetFormat(other);
    EXPECT_EQ(shape.GetColorFill(), 0xFFFFCCu);
    EXPECT_EQ(shape.GetLineWidth(), 1);
}

TEST(ZyGraphObjectRoot, SizeAndMoveDoNothingInTheBase)
{
    ZyGraphObjectRoot shape;
    shape.m_CenterPoint = ZyPoint(5, 6);
    shape.m_vecCtrlPoint = {ZyPoint(1, 1)};
    shape.SetSize(40, 50);
    shape.SetSize(ZySize(40, 50));
    shape.Move(ZyPoint(0, 0), ZyPoint(10, 10));
    shape.ChangeSize(1, ZyPoint(10, 10));
    // These sizes are an explicit (0, 0), which is not the same as a default ZySize of 210 by 297.
    EXPECT_EQ(shape.GetSize(), ZySize(0, 0));
    EXPECT_EQ(shape.GetNormalSize(), ZySize(0, 0));
    EXPECT_EQ(shape.m_CenterPoint, ZyPoint(5, 6));
    EXPECT_EQ(shape.m_vecCtrlPoint.size(), 1u);
    // The base cannot copy itself and returns null, so code that copies through a base pointer has
    // to expect that.
    EXPECT_EQ(shape.Copy(), nullptr);
    shape.SetModifyFlag(true); // no diagram: nothing to tell
}

TEST(ZyGraphObjectRoot, CopiesNeverTakeTheDiagram)
{
    int a = 0;
    int b = 0;
    ZyGraphObjectRoot source(FakeDiagram(a));
    source.m_iLayer = 3;
    source.m_iType = 4;
    source.m_iShadowType = 1;
    // The 9 does not match the two points below, so the later check proves that the count is
    // copied as a number and not worked out from the vector.
    source.m_iCtrlPointCount = 9;
    source.m_vecCtrlPoint = {ZyPoint(1, 2), ZyPoint(3, 4)};
    source.m_CenterPoint = ZyPoint(7, 8);
    source.SetColorFill(12);

    ZyGraphObjectRoot target(FakeDiagram(b));
    // Assignment brings over the values but leaves the target in its own diagram. The copy
    // constructor further down has no earlier diagram to keep and starts with null.
    target = source;
    EXPECT_EQ(target.GetDiagram(), FakeDiagram(b));
    EXPECT_EQ(target.m_iLayer, 3);
    EXPECT_EQ(target.m_iType, 4);
    EXPECT_EQ(target.m_iShadowType, 1);
    EXPECT_EQ(target.m_iCtrlPointCount, 9);
    EXPECT_EQ(target.m_vecCtrlPoint, source.m_vecCtrlPoint);
    EXPECT_EQ(target.m_CenterPoint, ZyPoint(7, 8));
    EXPECT_EQ(target.GetColorFill(), 12u);

    const ZyGraphObjectRoot copy(source);
    EXPECT_EQ(copy.GetDiagram(), nullptr);
    EXPECT_EQ(copy.m_vecCtrlPoint, source.m_vecCtrlPoint);

    // SetDiagram returns the diagram that was set before.
    EXPECT_EQ(target.SetDiagram(nullptr), FakeDiagram(b));
    EXPECT_EQ(target.GetDiagram(), nullptr);
}

TEST(ZyGraphObjectRoot, CommonPartWithoutPointsStillWritesTheList)
{
    auto doc = zytest::NewDoc();
    DOMElement* element = doc->createElement(XStr("Shape").unicodeForm());
    ZyGraphObjectRoot shape;
    shape.Save(element);
    EXPECT_EQ(zytest::ChildNames(element), "CenterPoint CtrlPoint");
    EXPECT_EQ(zytest::ToXml(ZyXml::FirstChildElement(element, "CtrlPoint")), "<CtrlPoint/>");
    EXPECT_EQ(Attr(element, "CtrlPointCount"), "0");
    EXPECT_EQ(Attr(element, "Hollow"), "false");
    EXPECT_EQ(Attr(element, "ColorFill"), "255");
    EXPECT_EQ(Attr(element, "Layer"), "100");

    ZyGraphObjectRoot back;
    // Read replaces the points already held instead of adding to them: this one is gone after the
    // empty list has been read.
    back.m_vecCtrlPoint = {ZyPoint(1, 1)};
    ZyGraphObjectRoot::Read(&back, element);
    EXPECT_TRUE(back.m_vecCtrlPoint.empty());
}

TEST(ZyGraphObjectRoot, OnlyTheExactTextTrueIsHollow)
{
    for (const char* xml : {"<S Hollow=\"TRUE\"/>", "<S Hollow=\"1\"/>", "<S/>", "<S Hollow=\"true \"/>"})
    {
        auto doc = Parse(xml);
        ZyGraphObjectRoot shape;
        // The flag starts at 1, so a result of 0 shows that Read writes it in each of these cases,
        // even when the attribute is absent. The number attributes behave differently and keep
        // their value when missing. Upper case, "1" and a trailing blank all count as not hollow.
        shape.SetHollow(1);
        ZyGraphObjectRoot::Read(&shape, Root(doc));
        EXPECT_EQ(shape.GetHollow(), 0) << xml;
    }
    auto doc = Parse("<S Hollow=\"true\"/>");
    ZyGraphObjectRoot shape;
    ZyGraphObjectRoot::Read(&shape, Root(doc));
    EXPECT_EQ(shape.GetHollow(), 1);
}

TEST(ZyGraphObjectRoot, MissingAttributesKeepTheirValues)
{
    auto doc = Parse("<S Type=\"3\" Color=\"-1\"/>");
    ZyGraphObjectRoot shape;
    // A width of 6 differs from the default of 1, which tells a value that was kept from one that
    // was reset.
    shape.SetLineWidth(6);
    ZyGraphObjectRoot::Read(&shape, Root(doc));
    EXPECT_EQ(shape.GetLayer(), 100);
    EXPECT_EQ(shape.GetLineWidth(), 6);
    EXPECT_EQ(shape.GetType(), 3);
    // The text -1 ends up in an unsigned 32-bit colour, where it becomes 0xFFFFFFFF.
    EXPECT_EQ(shape.GetColor(), 0xFFFFFFFFu);
}

TEST(ZyGraphObjectRoot, RecordedPointCountIsKeptApartFromThePoints)
{
    auto doc = Parse("<S CtrlPointCount=\"5\"><CtrlPoint><Point X=\"1\" Y=\"2\"/><Point X=\"3\" Y=\"4\"/>"
                     "</CtrlPoint></S>");
    ZyGraphObjectRoot shape;
    ZyGraphObjectRoot::Read(&shape, Root(doc));
    // The attribute goes into m_iCtrlPointCount as it stands, while the vector holds the two
    // points really read, and Save writes the 5 back unchanged. Loops over the points must go by
    // the size of the vector, because counting up to 5 would run past its end.
    EXPECT_EQ(shape.m_iCtrlPointCount, 5);
    ASSERT_EQ(shape.m_vecCtrlPoint.size(), 2u);
    EXPECT_EQ(shape.m_vecCtrlPoint[1], ZyPoint(3, 4));

    auto out = zytest::NewDoc();
    DOMElement* element = out->createElement(XStr("S").unicodeForm());
    shape.Save(element);
    EXPECT_EQ(Attr(element, "CtrlPointCount"), "5");
    EXPECT_EQ(zytest::ChildNames(ZyXml::FirstChildElement(element, "CtrlPoint")), "Point Point");
}

TEST(ZyGraphObjectRoot, StrangeChildrenOfThePointListAreCountedAndSkipped)
{
    // A comment is no stray: only the element is counted.
    auto doc = Parse("<S><CtrlPoint><Point X=\"1\"/><!-- note --><Stray/><Point X=\"2\"/></CtrlPoint></S>");
    ZyGraphObjectRoot shape;
    const int errorsBefore = GetZyErrorCount();
    // The stray element raises the count by one but does not end the loop, so the point after it
    // is still read and two points result.
    ZyGraphObjectRoot::Read(&shape, Root(doc));
    EXPECT_EQ(GetZyErrorCount() - errorsBefore, 1);
    EXPECT_EQ(GetZyLastError(), ZyErrorUnknownChild);
    EXPECT_EQ(shape.m_vecCtrlPoint.size(), 2u);
}

TEST(ZyGraphObjectRoot, CentrePointComesFromTheFirstChildOnly)
{
    struct Case
    {
        const char* xml;
        ZyPoint centre;
    };
    // A first child that is not a Point reads as the default, so (0, 0) overwrites the (9, 9) set
    // beforehand. With an empty CenterPoint, or none, there is nothing to read and (9, 9) stays.
    const Case cases[] = {
        {"<S><CenterPoint><Point X=\"4\" Y=\"5\"/></CenterPoint></S>", ZyPoint(4, 5)},
        {"<S><CenterPoint><Size CX=\"4\" CY=\"5\"/></CenterPoint></S>", ZyPoint(0, 0)},
        {"<S><CenterPoint/></S>", ZyPoint(9, 9)},
        {"<S/>", ZyPoint(9, 9)},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(c.xml);
        ZyGraphObjectRoot shape;
        shape.m_CenterPoint = ZyPoint(9, 9);
        ZyGraphObjectRoot::Read(&shape, Root(doc));
        EXPECT_EQ(shape.m_CenterPoint, c.centre) << c.xml;
    }
}
