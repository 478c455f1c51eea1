/*
 * Checks what the eight basic shape kinds have in common and where single kinds differ. A table
 * holds the element name, type code, factory and reader of each kind, and the first tests run
 * every row through creating, copying, saving and reading, including each reader against the
 * elements of the other kinds. The later tests use the classes directly for missing or partial
 * points, shapes without points, construction from two points, and the content, format and copying
 * of texts.
 */
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyArc.h"
#include "ZyEllipse.h"
#include "ZyLine.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRectangle.h"
#include "ZyRoundedRectangle.h"
#include "ZyText.h"

using namespace xercesc;
using zytest::Attr;
using zytest::Parse;
using zytest::Root;

namespace {

struct ShapeKind
{
    const char* element;
    int typeCode;
    std::function<ZyGraphObjectRoot*()> make;
    std::function<ZyGraphObjectRoot*(const DOMNode*)> read;
};

// Takes name and code from the class's own constants and wraps its constructor and reader, so a
// row needs nothing but the type. Both functions return raw pointers that the caller must own.
template <class Kind>
ShapeKind KindOf()
{
    return {Kind::kElementName, Kind::kTypeCode, [] { return new Kind(); },
            [](const DOMNode* node) -> ZyGraphObjectRoot* { return Kind::Read(node); }};
}

// Two tests depend on this list: its order must follow the type codes from 2 upwards, and it is
// built once, so the address of a row identifies the kind.
const std::vector<ShapeKind>& AllKinds()
{
    static const std::vector<ShapeKind> kinds = {
        KindOf<ZyLine>(),      KindOf<ZyArc>(),      KindOf<ZyRectangle>(), KindOf<ZyEllipse>(),
        KindOf<ZyRoundedRectangle>(), KindOf<ZyPolyLine>(), KindOf<ZyPolygon>(), KindOf<ZyText>(),
    };
    return kinds;
}

} // namespace

TEST(ZyShapeKind, EachKindHasItsCodeElementAndCopy)
{
    // Counts along with the table: the line is 2, the arc 3, and so on to the text at 9.
    int expectedCode = 2;
    for (const ShapeKind& kind : AllKinds())
    {
        std::unique_ptr<ZyGraphObjectRoot> shape(kind.make());
        EXPECT_EQ(shape->GetType(), expectedCode++) << kind.element;
        EXPECT_EQ(shape->GetType(), kind.typeCode);
        EXPECT_EQ(shape->GetColorFill(), 255u) << kind.element;
        shape->m_iLayer = 12;
        std::unique_ptr<ZyGraphObjectRoot> copy(shape->Copy());
        ASSERT_NE(copy, nullptr) << kind.element;
        EXPECT_EQ(typeid(*copy), typeid(*shape)) << kind.element;
        EXPECT_EQ(copy->m_iLayer, 12);
        EXPECT_EQ(copy->GetDiagram(), nullptr);
        EXPECT_EQ(copy->GetSize(), ZySize(0, 0));

        auto doc = zytest::NewDoc();
        DOMElement* saved = shape->Save(doc.get());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(ZyXml::NodeName(saved), kind.element);
    }
}

TEST(ZyShapeKind, AKindKeepsItsOwnCodeWhateverTheFileSays)
{
    for (const ShapeKind& kind : AllKinds())
    {
        // 5 is the ellipse's own code and wrong for the other seven. The Layer of 3 shows that the
        // attributes were read and the type alone was passed over.
        auto doc = Parse(std::string("<") + kind.element + " Type=\"5\" Layer=\"3\"/>");
        std::unique_ptr<ZyGraphObjectRoot> shape(kind.read(Root(doc)));
        ASSERT_NE(shape, nullptr) << kind.element;
        EXPECT_EQ(shape->GetType(), kind.typeCode) << kind.element;
        EXPECT_EQ(shape->GetLayer(), 3) << kind.element;
    }
}

TEST(ZyShapeKind, AReaderRefusesEveryOtherElement)
{
    for (const ShapeKind& reader : AllKinds())
        for (const ShapeKind& written : AllKinds())
        {
            // Both loops walk the same static vector, so equal addresses mean the same kind. That
            // leaves 56 of the 64 pairs to be refused.
            if (&reader == &written)
                continue;
            auto doc = Parse(std::string("<") + written.element + "/>");
            EXPECT_EQ(reader.read(Root(doc)), nullptr) << written.element << " to " << reader.element;
        }
    EXPECT_EQ(ZyLine::Read(nullptr), nullptr);
    auto lower = Parse("<line/>");
    EXPECT_EQ(ZyLine::Read(Root(lower)), nullptr);
}

TEST(ZyShapeKind, MissingOrEmptyPointWrappersLeaveTheOrigin)
{
    auto doc = Parse("<Line><Begin/><CtrlPoint/><Unknown/></Line>");
    std::unique_ptr<ZyLine> line(ZyLine::Read(Root(doc)));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_BeginPoint, ZyPoint(0, 0));
    EXPECT_EQ(line->m_EndPoint, ZyPoint(0, 0));

    // The End point has no Y, which reads as 0, and Begin is missing altogether; Center comes
    // before End here, and both are still found.
    auto arc = Parse("<Arc><Center><Point X=\"5\" Y=\"6\"/></Center><End><Point X=\"1\"/></End></Arc>");
    std::unique_ptr<ZyArc> read(ZyArc::Read(Root(arc)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_ArcCenter, ZyPoint(5, 6));
    EXPECT_EQ(read->m_EndPoint, ZyPoint(1, 0));
    EXPECT_EQ(read->m_BeginPoint, ZyPoint(0, 0));
}

TEST(ZyShapeKind, PolylineWithoutPointsIsTheCommonPartAlone)
{
    for (ZyGraphObjectRoot* shape : {static_cast<ZyGraphObjectRoot*>(new ZyPolyLine()),
                                     static_cast<ZyGraphObjectRoot*>(new ZyPolygon())})
    {
        auto doc = zytest::NewDoc();
        DOMElement* saved = shape->Save(doc.get());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(zytest::ChildNames(saved), "CenterPoint CtrlPoint");
        EXPECT_EQ(saved->getAttributes()->getLength(), 10u);
        delete shape;
    }
}

TEST(ZyShapeKind, LineFromTwoPoints)
{
    // Lends its address as a non-null diagram pointer. No ZyDiagram lives there, so this holds as
    // long as the line does no more than store and return the pointer.
    int storage = 0;
    auto* diagram = reinterpret_cast<ZyDiagram*>(&storage);
    const ZyLine line(ZyPoint(1, 2), ZyPoint(3, 4), diagram);
    EXPECT_EQ(line.m_BeginPoint, ZyPoint(1, 2));
    EXPECT_EQ(line.m_EndPoint, ZyPoint(3, 4));
    EXPECT_EQ(line.GetDiagram(), diagram);
    EXPECT_EQ(line.GetType(), 2);
}

TEST(ZyShapeKind, EmptyTextRoundTripsEmpty)
{
    ZyText text;
    auto doc = zytest::NewDoc();
    DOMElement* saved = text.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    DOMElement* strText = ZyXml::FirstChildElement(saved, "strText");
    ASSERT_NE(strText, nullptr);
    // Preset so that a call that reports success without touching content would fail the check.
    // Finding no text and finding an empty text both pass.
    std::string content = "unchanged";
    EXPECT_FALSE(ZyXml::GetFirstText(strText, content) && !content.empty());
    std::unique_ptr<ZyText> back(ZyText::Read(saved));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->m_strText.empty());
}

TEST(ZyShapeKind, TextAutoAdjustIsOnUnlessTheFileSaysFalse)
{
    struct Case
    {
        const char* xml;
        int autoAdjust;
    };
    // Just the word false switches it off: a missing attribute and the unknown word no both leave
    // 1.
    const Case cases[] = {
        {"<Text/>", 1},
        {"<Text AutoAdjust=\"false\"/>", 0},
        {"<Text AutoAdjust=\"true\"/>", 1},
        {"<Text AutoAdjust=\"no\"/>", 1},
    };
    for (const Case& c : cases)
    {
        auto doc = Parse(c.xml);
        std::unique_ptr<ZyText> text(ZyText::Read(Root(doc)));
        ASSERT_NE(text, nullptr) << c.xml;
        EXPECT_EQ(text->m_bAutoAdjust, c.autoAdjust) << c.xml;
    }
    EXPECT_EQ(ZyText().m_bAutoAdjust, 1);
}

TEST(ZyShapeKind, TextCopyCarriesEverything)
{
    int storage = 0;
    ZyText text(reinterpret_cast<ZyDiagram*>(&storage));
    text.m_strText = "Two\nlines";
    text.m_FontFormat.m_ulColor = 0x0000FF;
    text.m_FontFormat.m_LogFont.lfWeight = 700;
    text.m_TextMetric.tmHeight = 30;
    text.m_BeginPoint = ZyPoint(1, 2);
    text.m_EndPoint = ZyPoint(3, 4);
    text.m_bAutoAdjust = 0;
    text.m_vecCtrlPoint = {ZyPoint(9, 9)};

    std::unique_ptr<ZyGraphObjectRoot> root(text.Copy());
    auto* copy = dynamic_cast<ZyText*>(root.get());
    ASSERT_NE(copy, nullptr);
    // The original was given a diagram, so a null here shows that the copy does not take it over.
    EXPECT_EQ(copy->GetDiagram(), nullptr);
    EXPECT_EQ(copy->m_strText, "Two\nlines");
    EXPECT_EQ(copy->m_FontFormat.m_ulColor, 0x0000FFu);
    EXPECT_EQ(copy->m_FontFormat.m_LogFont.lfWeight, 700);
    EXPECT_EQ(copy->m_TextMetric.tmHeight, 30);
    EXPECT_EQ(copy->m_BeginPoint, ZyPoint(1, 2));
    EXPECT_EQ(copy->m_EndPoint, ZyPoint(3, 4));
    EXPECT_EQ(copy->m_bAutoAdjust, 0);
    EXPECT_EQ(copy->m_vecCtrlPoint.size(), 1u);

    // One ZyFormat sets both the font and the line: the color 5 and the width 3 come back through
    // separate members.
    ZyFormat format;
    format.m_FontFormat.m_ulColor = 5;
    format.m_LineFormat.m_iWidth = 3;
    copy->SetFormat(format);
    EXPECT_EQ(copy->m_FontFormat.m_ulColor, 5u);
    EXPECT_EQ(copy->GetLineWidth(), 3);
    ZyFontFormat font;
    copy->GetFontFormat(font);
    EXPECT_EQ(font.m_ulColor, 5u);
}
