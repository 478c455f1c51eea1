/*
 * Checks the base behaviour that drawn shapes share: copying style and control points to and from
 * a bound storage object, copying shapes, and drawing handles and drag echoes. A shape holds its
 * storage object by plain pointer, so the tests bind it first, then save or read, and own the
 * object themselves. Drawing is checked in two ways. A recording context lists the exact calls and
 * coordinates, and a painter context works on real pixels to show that a second draw undoes the
 * first.
 */
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "ZyLine.h"
#include "ZyOtherGraphRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyPolyLine.h"
#include "ZyRecordingDrawContext.h"

using graphtest::P;
using graphtest::TestShape;

namespace
{
using Calls = std::vector<std::string>;

// Line and fill get different colours and styles, so a save or copy that mixed the two up would
// fail the checks that use this helper.
void StyleShape(ZyDrawRoot& shape)
{
    shape.SetLayer(120);
    shape.SetColor(0x00112233);
    shape.SetLineStyle(2);
    shape.SetLineWidth(3);
    shape.SetColorFill(0x00445566);
    shape.SetFillStyle(5);
    shape.SetHollow(1);
    shape.SetShadowType(1);
}
} // namespace

TEST(ZyOtherGraphRoot, InitialState)
{
    ZyOtherGraphRoot shape;
    EXPECT_EQ(shape.GetType(), 0);
    EXPECT_EQ(shape.GetUMLOtherGraphObj(), nullptr);
    ZyLine line;
    // A stack object can be bound because the shape does not own it: Init only forgets the pointer
    // and must not delete what it points to.
    shape.SetUMLOtherGraphObj(&line);
    EXPECT_EQ(shape.GetUMLOtherGraphObj(), &line);
    shape.Init();
    EXPECT_EQ(shape.GetUMLOtherGraphObj(), nullptr);
}

TEST(ZyOtherGraphRoot, SharedPartGoesToTheObjectAndBack)
{
    TestShape shape;
    StyleShape(shape);
    shape.SetCtrlPoints({P(1, 2), P(3, 4), P(5, 6)});
    ZyPolyLine stored;
    // Seven old points are put in first, so saving three has to replace the list. Appending, or
    // overwriting only the front, would leave (9, 9) entries behind.
    stored.m_vecCtrlPoint.assign(7, ZyPoint(9, 9));
    shape.SetUMLOtherGraphObj(&stored);
    ASSERT_EQ(shape.SaveToUMLGraphObj(), 1);
    EXPECT_EQ(stored.m_iLayer, 120);
    EXPECT_EQ(stored.m_iType, 7);
    EXPECT_EQ(stored.m_LineFormat.m_ulColor, 0x00112233u);
    EXPECT_EQ(stored.m_LineFormat.m_uiStyle, 2u);
    EXPECT_EQ(stored.m_LineFormat.m_iWidth, 3);
    EXPECT_EQ(stored.m_FillFormat.m_ulColor, 0x00445566u);
    EXPECT_EQ(stored.m_FillFormat.m_uiStyle, 5u);
    EXPECT_EQ(stored.m_FillFormat.m_iHollow, 1);
    EXPECT_EQ(stored.m_iShadowType, 1);
    EXPECT_EQ(stored.m_iCtrlPointCount, 3);
    EXPECT_EQ(stored.m_CenterPoint, ZyPoint(0, 0));
    EXPECT_EQ(stored.m_vecCtrlPoint, std::vector<ZyPoint>({ZyPoint(1, 2), ZyPoint(3, 4), ZyPoint(5, 6)}));

    // Reading takes exactly the object's points, whether more or fewer.
    for (const std::size_t count : {std::size_t{5}, std::size_t{1}, std::size_t{0}})
    {
        stored.m_vecCtrlPoint.clear();
        // Point i is (i, -i), so with five points the last is (4, -4), which is what the check on
        // back() computes as count - 1 and 1 - count.
        for (std::size_t i = 0; i < count; ++i)
            stored.m_vecCtrlPoint.emplace_back(static_cast<int>(i), -static_cast<int>(i));
        stored.m_iCtrlPointCount = 4; // disagrees with the points: the points decide
        stored.m_iLayer = 130;
        // A new shape for each count, so points read in an earlier pass cannot hide a short read.
        TestShape read;
        read.SetUMLOtherGraphObj(&stored);
        ASSERT_EQ(read.ReadFromUMLGraphObj(), 1);
        EXPECT_EQ(read.GetCtrlPoints().size(), count);
        EXPECT_EQ(read.GetCtrlPointCount(), static_cast<int>(count));
        // Calling back() on an empty vector is undefined, so the zero case checks only the sizes.
        if (count > 0)
        {
            EXPECT_EQ(read.GetCtrlPoints().back(), P(static_cast<int>(count) - 1, 1 - static_cast<int>(count)));
        }
        EXPECT_EQ(read.GetLayer(), 130);
        EXPECT_EQ(read.GetColor(), 0x00112233u);
        EXPECT_EQ(read.GetHollow(), 1);
    }
}

TEST(ZyOtherGraphRoot, UnboundCopiesChangeNothing)
{
    TestShape shape;
    shape.SetCtrlPoints({P(1, 1)});
    shape.SetLayer(7);
    // With nothing bound, each of these calls reports 0 and must leave the shape's own layer and
    // points as they were.
    EXPECT_EQ(shape.SaveToUMLGraphObj(), 0);
    EXPECT_EQ(shape.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(shape.GenerateGraphFromUMLGraphObj(), 0);
    // The plain base class has no storage object of its own to create, so generating returns 0
    // here, while the same call on a TestShape succeeds in the next test.
    ZyOtherGraphRoot bare;
    EXPECT_EQ(bare.GenerateUMLGraphObj(), 0);
    EXPECT_EQ(shape.GetLayer(), 7);
    EXPECT_EQ(shape.GetCtrlPoints(), std::vector<P>({P(1, 1)}));
}

TEST(ZyOtherGraphRoot, CopiesAreUnboundAndGenerateTheirOwnObject)
{
    TestShape shape;
    StyleShape(shape);
    shape.SetCtrlPoints({P(10, 10), P(40, 20)});
    shape.SetOffsetPoint(P(3, 3));
    ASSERT_EQ(shape.GenerateUMLGraphObj(), 1);
    // The test takes ownership of the generated object. The shape stays bound to it through its
    // raw pointer, which is why the next generate call returns 0.
    std::unique_ptr<ZyGraphObjectRoot> first(shape.GetUMLOtherGraphObj());
    // Generating again on a bound shape is refused.
    EXPECT_EQ(shape.GenerateUMLGraphObj(), 0);

    std::unique_ptr<ZyDrawRoot> copy(shape.Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetUMLOtherGraphObj(), nullptr);
    EXPECT_EQ(copy->GetCtrlPoints(), shape.GetCtrlPoints());
    EXPECT_EQ(copy->GetColor(), 0x00112233u);
    EXPECT_EQ(copy->GetFillStyle(), 5u);
    EXPECT_EQ(copy->GetLayer(), 120);
    EXPECT_EQ(copy->GetOffsetPoint(), P(3, 3));

    ASSERT_EQ(copy->GenerateUMLGraphObj(), 1);
    std::unique_ptr<ZyGraphObjectRoot> second(copy->GetUMLOtherGraphObj());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), first.get());
    // Only the copy is edited and saved. Its object gets (99, 99) while the first object keeps
    // (10, 10), so the two share no point list.
    copy->SetCtrlPointAt(0, P(99, 99));
    copy->SaveToUMLGraphObj();
    EXPECT_EQ(second->m_vecCtrlPoint.front(), ZyPoint(99, 99));
    EXPECT_EQ(first->m_vecCtrlPoint.front(), ZyPoint(10, 10));

    // Assignment leaves each graph bound to its own object.
    TestShape other;
    ZyPolyLine otherObject;
    other.SetUMLOtherGraphObj(&otherObject);
    // Style and points are assigned but the binding is not. Otherwise a later save of other would
    // write into the object that belongs to shape.
    other = shape;
    EXPECT_EQ(other.GetUMLOtherGraphObj(), &otherObject);
    EXPECT_EQ(shape.GetUMLOtherGraphObj(), first.get());
    EXPECT_EQ(other.GetCtrlPoints(), shape.GetCtrlPoints());
}

TEST(ZyOtherGraphRoot, HandlesOnEveryPoint)
{
    TestShape shape;
    shape.SetOffsetPoint(P(5, 5));
    ZyRecordingDrawContext empty;
    // A shape without points draws no handles, even with an offset set.
    shape.DrawCtrlPoint(&empty, DrawModeNormal, UseOffsetScrolled);
    EXPECT_TRUE(empty.CallsNamed({"Rectangle"}).empty());

    shape.SetCtrlPoints({P(10, 10), P(20, 30)});
    for (const int useOffset : {UseOffsetScrolled, 0, 2})
    {
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        shape.DrawCtrlPoint(&dc, DrawModeEcho, useOffset);
        // Only UseOffsetScrolled subtracts the offset; 0 and 2 draw at the plain coordinates. A
        // handle reaches 3 to each side of its point, so (10, 10) gives 7 to 13, or 2 to 8 once
        // the offset of 5 is taken off.
        const int d = useOffset == UseOffsetScrolled ? 5 : 0;
        EXPECT_EQ(dc.CallsNamed({"Rectangle"}),
                  Calls({"Rectangle(" + std::to_string(7 - d) + "," + std::to_string(7 - d) + "," +
                             std::to_string(13 - d) + "," + std::to_string(13 - d) + ")",
                         "Rectangle(" + std::to_string(17 - d) + "," + std::to_string(27 - d) + "," +
                             std::to_string(23 - d) + "," + std::to_string(33 - d) + ")"}));
        // Mode and pen are chosen once for both handles, and the context's state must be back to
        // what it was afterwards.
        EXPECT_EQ(dc.CallsNamed({"SetROP2", "SelectPen"}), Calls({"SetROP2(7)", "SelectPen(0,1,0x0000C0C0)"}));
        EXPECT_EQ(dc.GetState(), before);
    }
}

// The offset (10, 5) is subtracted from each point, so (10, 10) is drawn at (0, 5). Each segment
// starts with its own MoveTo, and closing adds one from the last point back to the first. Fewer
// than two points draw nothing, even when closed.
TEST(ZyOtherGraphRoot, EchoOpenOrClosed)
{
    const struct
    {
        std::vector<P> points;
        bool closed;
        Calls lines;
    } cases[] = {
        {{P(10, 10), P(50, 10), P(50, 40)}, false,
         {"MoveTo(0,5)", "LineTo(40,5)", "MoveTo(40,5)", "LineTo(40,35)"}},
        {{P(10, 10), P(50, 10), P(50, 40)}, true,
         {"MoveTo(0,5)", "LineTo(40,5)", "MoveTo(40,5)", "LineTo(40,35)", "MoveTo(40,35)", "LineTo(0,5)"}},
        {{}, true, {}},
        {{P(10, 10)}, true, {}},
    };
    for (const auto& c : cases)
    {
        TestShape shape;
        shape.SetCtrlPoints(c.points);
        shape.SetOffsetPoint(P(10, 5));
        ZyRecordingDrawContext dc;
        const ZyDrawState before = dc.GetState();
        shape.DrawCtrlLine(&dc, c.closed);
        EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo"}), c.lines) << c.points.size() << " " << c.closed;
        EXPECT_EQ(dc.GetState(), before);
    }
}

TEST(ZyOtherGraphRoot, HandlesAndEchoDrawnTwiceLeaveThePicture)
{
    TestShape shape;
    shape.SetCtrlPoints({P(20, 20), P(90, 35), P(60, 100), P(140, 80)});
    const QImage original = graphtest::NoisyImage();
    for (const bool handles : {true, false})
    {
        // QImage shares pixels until one copy is changed, so drawing into image leaves original
        // intact for the comparison.
        QImage image = original;
        {
            ZyPainterDrawContext dc(&image);
            const auto draw = [&] {
                if (handles)
                    shape.DrawCtrlPoint(&dc, DrawModeNormal, 0);
                else
                    shape.DrawCtrlLine(&dc, true);
            };
            draw();
            // The first draw must leave a mark, or the final equality would prove nothing.
            ASSERT_NE(image, original);
            draw();
        }
        EXPECT_EQ(image, original) << handles;
    }
}
