/*
 * Pins down what the graph classes inherit from ZyDrawRoot: kind codes, neutral defaults, line and
 * fill formats, the pen built from them, and the list of control points. Most checks set a value
 * on a bare root and read it back, without a model record behind it. The control point list is the
 * state to watch, because its count, its bounds checks and the offset coordinates are all derived
 * from it.
 */
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyDrawRoot.h"
#include "ZyFormat.h"
#include "ZyGraphFactory.h"
#include "ZyGraphRoot.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyMessageGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyOtherGraphRoot.h"
#include "ZyRecordingDrawContext.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"

using graphtest::Boxed;
using graphtest::GraphPtr;
using graphtest::P;

// The intermediate bases report 0, while a class that stands for a kind reports its code without
// being told. ZyRelationGraph is both a base for connectors and a kind of its own, 201.
TEST(ZyDrawRoot, KindCodesAfterConstruction)
{
    const struct
    {
        GraphPtr graph;
        int code;
    } cases[] = {
        {GraphPtr(new ZyDrawRoot()), 0},
        {GraphPtr(new ZyGraphRoot()), 0},
        {GraphPtr(new ZyStaticObjectGraph()), 0},
        {GraphPtr(new ZyInteractiveObjectGraph()), 0},
        {GraphPtr(new ZyOtherGraphRoot()), 0},
        {GraphPtr(new ZyRelationGraph()), 201},
        {GraphPtr(new ZyMessageGraph()), 110},
        {GraphPtr(new ZyObjectLinkGraph(0)), 12},
        {GraphPtr(new ZyObjectGraph()), 112},
        {GraphPtr(new ZyActivationGraph(0)), 10},
        {GraphPtr(new ZyDestructionMarkerGraph(0)), 11},
    };
    // typeid on the dereferenced pointer gives the dynamic class, so a failure names the graph at
    // fault and not just ZyDrawRoot.
    for (const auto& c : cases)
        EXPECT_EQ(c.graph->GetType(), c.code) << typeid(*c.graph).name();
}

TEST(ZyDrawRoot, FactoryMakesTheKindOfEachBuiltCode)
{
    for (const int code : {GraphTypeObjectLink, GraphTypeMessage, GraphTypeRelation, GraphTypeObject,
                           GraphTypeActivation, GraphTypeDestructionMarker})
    {
        const GraphPtr graph(ZyGraphFactory::Create(code));
        ASSERT_NE(graph, nullptr) << code;
        EXPECT_EQ(graph->GetType(), code);
    }
    // The numbers are written out here so that a change to a constant's value shows up, which the
    // loop above would miss because it compares each constant with itself.
    EXPECT_NE(dynamic_cast<ZyObjectLinkGraph*>(GraphPtr(ZyGraphFactory::Create(12)).get()), nullptr);
    EXPECT_NE(dynamic_cast<ZyMessageGraph*>(GraphPtr(ZyGraphFactory::Create(110)).get()), nullptr);
    EXPECT_NE(dynamic_cast<ZyObjectGraph*>(GraphPtr(ZyGraphFactory::Create(112)).get()), nullptr);
    // The bases have no code of their own; unknown codes make nothing.
    for (const int code : {0, 1, 13, 99, 119, 200, 211, -1})
        EXPECT_EQ(ZyGraphFactory::Create(code), nullptr) << code;
}

// These are the answers a derived class gives when it overrides nothing. The operations that need
// a record or a shape report 0 or null, and drawing makes no calls.
TEST(ZyDrawRoot, NeutralBaseVersions)
{
    ZyDrawRoot root;
    EXPECT_EQ(root.GetLayer(), 100);
    EXPECT_EQ(root.GetShadowType(), 0);
    EXPECT_EQ(root.GetColor(), 0x00000000u);
    EXPECT_EQ(root.GetLineStyle(), 0u);
    EXPECT_EQ(root.GetLineWidth(), 1);
    EXPECT_EQ(root.GetColorFill(), 0x00FFFFCCu);
    EXPECT_EQ(root.GetFillStyle(), 6u);
    EXPECT_EQ(root.GetHollow(), 0);
    EXPECT_EQ(root.GetLeftTopPoint(), P(0, 0));
    EXPECT_EQ(root.GetSize(), ZyDrawSize(0, 0));
    EXPECT_EQ(root.Copy(), nullptr);
    // Even a hit exactly on the origin with a range of 100 picks nothing, because the root has no
    // shape to hit.
    EXPECT_EQ(root.Pick(P(0, 0), 100.0), 0);
    EXPECT_EQ(root.GetAutoAdjust(), 1);
    EXPECT_EQ(root.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(root.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(root.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(root.GetUMLGraphObj(), nullptr);
    EXPECT_EQ(root.GetUMLOtherGraphObj(), nullptr);
    // A snap that finds nothing must leave the caller's point alone, so the point starts at a
    // value that would show a write.
    P snap(5, 6);
    EXPECT_EQ(root.GetSnapPos(snap), 0);
    EXPECT_EQ(snap, P(5, 6));

    ZyRecordingDrawContext dc;
    root.Draw(&dc, DrawModeNormal, UseOffsetScrolled);
    root.DrawCtrlPoint(&dc, DrawModeNormal, UseOffsetScrolled);
    EXPECT_TRUE(dc.Calls().empty());
}

// The list is brought to exactly eight entries. Two points keep their places and gain six at
// (0,0); ten points lose the last two. Existing handles are therefore not recomputed.
TEST(ZyDrawRoot, GenerateCtrlPointMakesEightAndKeepsExisting)
{
    ZyDrawRoot root;
    root.SetCtrlPoints({P(1, 2), P(3, 4)});
    root.GenerateCtrlPoint();
    ASSERT_EQ(root.GetCtrlPointCount(), 8);
    EXPECT_EQ(root.GetCtrlPoints(), std::vector<P>({P(1, 2), P(3, 4), P(), P(), P(), P(), P(), P()}));
    root.SetCtrlPoints(std::vector<P>(10, P(7, 7)));
    root.GenerateCtrlPoint();
    EXPECT_EQ(root.GetCtrlPoints(), std::vector<P>(8, P(7, 7)));
}

TEST(ZyDrawRoot, FormatCopiesLineAndFillOnly)
{
    ZyDrawRoot root;
    ZyFormat in;
    in.m_LineFormat.m_ulColor = 0x00112233;
    in.m_LineFormat.m_uiStyle = 2;
    in.m_LineFormat.m_iWidth = 4;
    in.m_FillFormat.m_ulColor = 0x00445566;
    in.m_FillFormat.m_uiStyle = 3;
    in.m_FillFormat.m_iHollow = 1;
    // The font colour is set only to show that the root takes no notice of it.
    in.m_FontFormat.m_ulColor = 0x00ABCDEF;
    root.SetFormat(in);
    EXPECT_EQ(root.GetColor(), 0x00112233u);
    EXPECT_EQ(root.GetLineStyle(), 2u);
    EXPECT_EQ(root.GetLineWidth(), 4);
    EXPECT_EQ(root.GetColorFill(), 0x00445566u);
    EXPECT_EQ(root.GetFillStyle(), 3u);
    EXPECT_EQ(root.GetHollow(), 1);

    // The font fields start with values of their own, so GetFormat is seen to fill the line and
    // fill parts and leave the font as the caller had it.
    ZyFormat out;
    out.m_FontFormat.m_ulColor = 0x00777777;
    out.m_FontFormat.m_LogFont.lfHeight = -30;
    root.GetFormat(out);
    EXPECT_EQ(out.m_LineFormat.m_ulColor, 0x00112233u);
    EXPECT_EQ(out.m_FillFormat.m_iHollow, 1);
    EXPECT_EQ(out.m_FontFormat.m_ulColor, 0x00777777u);
    EXPECT_EQ(out.m_FontFormat.m_LogFont.lfHeight, -30);
}

TEST(ZyDrawRoot, ConnectorPenFollowsTheLineFormat)
{
    // Styles 0 to 4 each have a pen pattern. Anything else, here 5, 6 and 99, falls back to a
    // solid line, so an unknown style still gives a usable pen.
    const struct
    {
        unsigned style;
        int dash;
    } cases[] = {
        {0, ZySmoothPen::Solid},   {1, ZySmoothPen::Dash},  {2, ZySmoothPen::Dot},
        {3, ZySmoothPen::DashDot}, {4, ZySmoothPen::DashDotDot}, {5, ZySmoothPen::Solid},
        {6, ZySmoothPen::Solid},   {99, ZySmoothPen::Solid},
    };
    Boxed<ZyDrawRoot> root;
    root.SetColor(0x000080FF);
    root.SetLineWidth(3);
    for (const auto& c : cases)
    {
        root.SetLineStyle(c.style);
        const ZySmoothPen pen = root.GetPen();
        EXPECT_EQ(pen.dash, c.dash) << c.style;
        EXPECT_FLOAT_EQ(pen.width, 3.0f);
        EXPECT_EQ(pen.color, 0x000080FFu);
    }
}

TEST(ZyDrawRoot, ActualCtrlPointsNeverReadPastTheList)
{
    Boxed<ZyDrawRoot> root;
    root.SetCtrlPoints({P(10, 20), P(30, 40), P(50, 60)});
    // The offset is subtracted, so (10,20) with offset (5,5) becomes (5,15).
    root.SetOffsetPoint(P(5, 5));
    // A caller's count that went stale after points were removed.
    EXPECT_EQ(root.GetActualCtrlPoint(8, UseOffsetScrolled), std::vector<P>({P(5, 15), P(25, 35), P(45, 55)}));
    // The modes 0, 2 and 4 return the stored coordinates untouched, although an offset of (5,5) is
    // set.
    EXPECT_EQ(root.GetActualCtrlPoint(2, 0), std::vector<P>({P(10, 20), P(30, 40)}));
    EXPECT_EQ(root.GetActualCtrlPoint(2, 2), std::vector<P>({P(10, 20), P(30, 40)}));
    EXPECT_EQ(root.GetActualCtrlPoint(2, 4), std::vector<P>({P(10, 20), P(30, 40)}));
    // A negative count yields an empty list, so a caller must not assume it gets as many points as
    // it asked for.
    EXPECT_TRUE(root.GetActualCtrlPoint(-1, UseOffsetScrolled).empty());
}

TEST(ZyDrawRoot, CtrlPointCountFollowsTheList)
{
    ZyDrawRoot root;
    root.SetCtrlPoints({P(1, 1), P(2, 2), P(3, 3)});
    EXPECT_EQ(root.GetCtrlPointCount(), 3);
    // Valid positions run from 0 to one less than the count. Position 3 of three points is
    // refused, so this call replaces a point and cannot be used to append one.
    EXPECT_TRUE(root.SetCtrlPointAt(2, P(9, 9)));
    EXPECT_FALSE(root.SetCtrlPointAt(3, P(0, 0)));
    EXPECT_FALSE(root.SetCtrlPointAt(-1, P(0, 0)));
    EXPECT_EQ(root.GetCtrlPoints().back(), P(9, 9));
    // Init empties the list, and the count drops to 0 with it.
    root.Init();
    EXPECT_EQ(root.GetCtrlPointCount(), 0);
    EXPECT_TRUE(root.GetCtrlPoints().empty());
}

// The values differ from the root's defaults, such as layer 50 against 100, so a field the copy
// constructor missed would show its default. The constructor is used because Copy on the bare root
// returns null.
TEST(ZyDrawRoot, CopyTakesEveryField)
{
    ZyDrawRoot root;
    root.SetLayer(50);
    root.SetShadowType(2);
    root.SetColor(0x00010203);
    root.SetOffsetPoint(P(7, 8));
    root.SetCtrlPoints({P(1, 2)});
    const ZyDrawRoot copy(root);
    EXPECT_EQ(copy.GetLayer(), 50);
    EXPECT_EQ(copy.GetShadowType(), 2);
    EXPECT_EQ(copy.GetColor(), 0x00010203u);
    EXPECT_EQ(copy.GetOffsetPoint(), P(7, 8));
    EXPECT_EQ(copy.GetCtrlPoints(), std::vector<P>({P(1, 2)}));
}
