// Every kind of diagram content written, read back and written again: the
// element, its attributes and its children in file order, and a second
// write equal to the first.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyArc.h"
#include "ZyEllipse.h"
#include "ZyGraphObject.h"
#include "ZyLine.h"
#include "ZyPackage.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRectangle.h"
#include "ZyRoundedRectangle.h"
#include "ZyText.h"

using namespace xercesc;

namespace {

// One row of the table both tests walk. The children are compared in the order they are written,
// while the attribute names are sorted before they are compared.
struct RoundTripCase
{
    const char* element;
    std::function<ZyGraphObjectRoot*()> make;
    std::function<ZyGraphObjectRoot*(const DOMNode*)> read;
    // In the order they are written; the DOM keeps them sorted by name.
    std::string attributes;
    std::string children;
};

// Ten names, split over two literals that join into one string, so the space after LineWidth is
// needed. A case with more attributes appends them with a leading space; GraphObject has its own
// list, with metaType in place of Type.
const std::string kCommonAttributes = "Type Color ColorFill Layer ShadowType LineStyle FillStyle LineWidth "
                                      "CtrlPointCount Hollow";
const std::string kCommonChildren = "CenterPoint CtrlPoint";

// Values that differ from every default, so a field the reader drops shows.
void Populate(ZyGraphObjectRoot& shape)
{
    shape.m_iLayer = 7;
    shape.SetColor(0x00123456);
    shape.SetColorFill(0x00ABCDEF);
    shape.SetLineStyle(2);
    shape.SetFillStyle(4);
    shape.SetLineWidth(3);
    shape.SetShadowType(1);
    shape.SetHollow(1);
    shape.m_vecCtrlPoint = {ZyPoint(10, 20), ZyPoint(-30, 40)};
    // This count is independent of the two points set above: if it is written as 5, a reader that
    // replaced it with the size of the vector would make the second write differ.
    shape.m_iCtrlPointCount = 5;
    shape.m_CenterPoint = ZyPoint(15, -25);
}

// lfCharSet gets 134 and tmCharSet gets 0, so a reader that mixed up the two font records would
// show in the second write.
void PopulateFont(ZyFontFormat& font, ZyTextMetric& metric)
{
    font.m_ulColor = 0x00FF0080;
    font.m_LogFont.lfHeight = -20;
    font.m_LogFont.lfItalic = 1;
    font.m_LogFont.lfCharSet = 134;
    std::strcpy(font.m_LogFont.lfFaceName, "SimSun");
    metric.tmHeight = 21;
    metric.tmWeight = 400;
    metric.tmCharSet = 0;
}

// Returns a factory that fills the common fields first and then lets points set those of the kind,
// so points may override what Populate set. The parameter is a plain function pointer: a lambda
// passed in must capture nothing, and Kind has to be named at the call because it is not deduced
// from a lambda.
template <class Kind>
std::function<ZyGraphObjectRoot*()> MakeWithPoints(void (*points)(Kind&))
{
    return [points] {
        auto* shape = new Kind();
        Populate(*shape);
        points(*shape);
        return shape;
    };
}

// Kind appears in no parameter, so callers name it. The explicit return type turns the reader's
// result into the base pointer the table stores.
template <class Kind>
std::function<ZyGraphObjectRoot*(const DOMNode*)> Reader()
{
    return [](const DOMNode* node) -> ZyGraphObjectRoot* { return Kind::Read(node); };
}

template <class Kind>
void BeginEnd(Kind& shape)
{
    shape.m_BeginPoint = ZyPoint(1, 2);
    shape.m_EndPoint = ZyPoint(300, 400);
}

class ZyGraphXmlRoundTrip : public ::testing::Test
{
protected:
    // The maps are shared by the whole program, so entries left by an earlier test go first.
    // m_shown is entered so that the GraphObject reader can find the element its ObjectGuid names.
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        ZyPackage::EnterReadObject(&m_shown);
    }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // Builds the table anew for each test. The GraphObject row holds a pointer to m_shown, so the
    // rows must not outlive the fixture.
    std::vector<RoundTripCase> Cases()
    {
        ZyActor* shown = &m_shown;
        return {
            {"Line", MakeWithPoints<ZyLine>(BeginEnd<ZyLine>), Reader<ZyLine>(), kCommonAttributes,
             kCommonChildren + " Begin End"},
            {"Arc", MakeWithPoints<ZyArc>([](ZyArc& arc) {
                 BeginEnd(arc);
                 arc.m_ArcCenter = ZyPoint(50, 60);
             }),
             Reader<ZyArc>(), kCommonAttributes, kCommonChildren + " Begin End Center"},
            {"Rectangle", MakeWithPoints<ZyRectangle>(BeginEnd<ZyRectangle>), Reader<ZyRectangle>(),
             kCommonAttributes, kCommonChildren + " Begin End"},
            {"Ellipse", MakeWithPoints<ZyEllipse>(BeginEnd<ZyEllipse>), Reader<ZyEllipse>(), kCommonAttributes,
             kCommonChildren + " Begin End"},
            {"RoundedRectangle", MakeWithPoints<ZyRoundedRectangle>([](ZyRoundedRectangle& rect) {
                 BeginEnd(rect);
                 rect.m_RoundedPoint = ZyPoint(8, 9);
             }),
             Reader<ZyRoundedRectangle>(), kCommonAttributes, kCommonChildren + " Begin End Rounded"},
            {"PolyLine", MakeWithPoints<ZyPolyLine>([](ZyPolyLine&) {}), Reader<ZyPolyLine>(), kCommonAttributes,
             kCommonChildren},
            {"Polygon", MakeWithPoints<ZyPolygon>([](ZyPolygon&) {}), Reader<ZyPolygon>(), kCommonAttributes,
             kCommonChildren},
            {"Text", MakeWithPoints<ZyText>([](ZyText& text) {
                 BeginEnd(text);
                 text.m_strText = "Pay <now> & \"later\"\nsecond line";
                 text.m_bAutoAdjust = 0;
                 PopulateFont(text.m_FontFormat, text.m_TextMetric);
             }),
             Reader<ZyText>(), kCommonAttributes + " ColorFont AutoAdjust",
             kCommonChildren + " TEXTMETRIC LOGFONT Begin End strText"},
            {"GraphObject",
             [shown] {
                 auto* graph = new ZyGraphObject(nullptr, shown);
                 Populate(*graph);
                 graph->m_iType = 33;
                 // With the top bit set this is 2147483649, beyond the range of a signed 32-bit
                 // integer, so an ID that passes through one on its way to the file or back is put
                 // to the test.
                 graph->SetID(0x80000001);
                 graph->SetShortcut(1);
                 graph->m_bAutoAdjust = 0;
                 graph->m_StartPoint = ZyPoint(70, 80);
                 graph->SetSize(120, 90);
                 graph->m_iHeightLayer[0] = 20;
                 graph->m_iHeightLayer[1] = 40;
                 graph->m_iHeightLayer[2] = -1;
                 PopulateFont(graph->m_FontFormat, graph->m_TextMetric);
                 return graph;
             },
             Reader<ZyGraphObject>(),
             "ID Layer metaType Color ColorFill ColorFont CtrlPointCount Height Width ShadowType LineStyle "
             "FillStyle LineWidth AutoAdjust Hollow Shortcut",
             "TEXTMETRIC FontFormat LOGFONT CenterPoint StartPoint CtrlPoint HeightLayer ObjectGuid"},
        };
    }

    ZyActor m_shown{"Shown", nullptr};
};

} // namespace

TEST_F(ZyGraphXmlRoundTrip, EveryKindWritesReadsAndWritesTheSame)
{
    for (const RoundTripCase& c : Cases())
    {
        SCOPED_TRACE(c.element);
        auto doc = zytest::NewDoc();
        std::unique_ptr<ZyGraphObjectRoot> original(c.make());
        DOMElement* saved = original->Save(doc.get());
        // An ASSERT leaves the whole test, so the kinds after a failing one are not run, while an
        // EXPECT goes on.
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(ZyXml::NodeName(saved), c.element);
        // The name lists catch a field that is not written at all, which the comparison of the two
        // writes would miss because both would lack it.
        EXPECT_EQ(zytest::AttributeNames(saved), zytest::SortedNames(c.attributes));
        EXPECT_EQ(zytest::ChildNames(saved), c.children);

        std::unique_ptr<ZyGraphObjectRoot> back(c.read(saved));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(typeid(*back), typeid(*original));
        EXPECT_EQ(back->GetType(), original->GetType());
        DOMElement* again = back->Save(doc.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(zytest::ToXml(again), zytest::ToXml(saved));
    }
}

// A shape's place in its diagram's drawing order is written only where it
// has one, read back, and a forged negative place reads as none.
TEST_F(ZyGraphXmlRoundTrip, APlaceInTheDrawingOrderIsWrittenOnlyWhereItIsSet)
{
    for (const RoundTripCase& c : Cases())
    {
        SCOPED_TRACE(c.element);
        auto doc = zytest::NewDoc();
        std::unique_ptr<ZyGraphObjectRoot> original(c.make());
        original->m_iDrawOrder = 3;
        DOMElement* saved = original->Save(doc.get());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(zytest::AttributeNames(saved), zytest::SortedNames(c.attributes + " DrawOrder"));
        std::unique_ptr<ZyGraphObjectRoot> back(c.read(saved));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_iDrawOrder, 3);

        // Overwrites the 3 already saved and leaves the rest of the element as it was. Read back,
        // -4 becomes -1, and the next write leaves DrawOrder out.
        ZyXml::SetIntAttribute(saved, u"DrawOrder", -4);
        std::unique_ptr<ZyGraphObjectRoot> forged(c.read(saved));
        ASSERT_NE(forged, nullptr);
        EXPECT_EQ(forged->m_iDrawOrder, -1);
        DOMElement* again = forged->Save(doc.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(zytest::AttributeNames(again), zytest::SortedNames(c.attributes));
    }
}
