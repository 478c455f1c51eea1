// Logical and device coordinates of the page: sizes from millimetres, the
// zoomed extents, and conversions rounded half away from zero.

#include <gtest/gtest.h>

#include "DiagramEditContext.h"
#include "ZoomMapping.h"
#include "ZySize.h"

// 297 gives 1024, and at that ratio 768 comes to 2647.9, so the expected 2647 shows that the
// fraction is dropped, not rounded.
TEST(ZoomMappingTest, PageSizesInLogicalUnitsAreTruncated)
{
    EXPECT_EQ(DiagramEditContext::LogicalPageSize(ZySize(297, 297)).cx, 1024);
    EXPECT_EQ(DiagramEditContext::LogicalPageSize(ZySize(210, 210)).cx, 724);
    EXPECT_EQ(DiagramEditContext::LogicalPageSize(ZySize(768, 768)).cx, 2647);
    EXPECT_EQ(DiagramEditContext::LogicalPageSize(ZySize(0, 0)).cx, 0);
}

// The halves 2.5 and -2.5 go to 3 and -3. A zero divisor answers -1 instead of dividing.
// 2000000000 x 3 overflows a 32-bit int, so the product needs a wider type before the division by
// 4.
TEST(ZoomMappingTest, MulDivRoundsHalfAwayFromZero)
{
    struct Case
    {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {5, 1, 2, 3}, {-5, 1, 2, -3}, {4, 1, 3, 1}, {5, 1, 3, 2}, {5, -1, 3, -2}, {7, 3, 0, -1},
        {2000000000, 3, 4, 1500000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomMapping::MulDiv(c.a, c.b, c.c), c.expected) << c.a << '*' << c.b << '/' << c.c;
}

TEST(ZoomMappingTest, ZoomScalesTheExtentsAndConvertsPoints)
{
    ZoomMapping mapping;
    mapping.SetLogicalExtent(QSize(724, 1024));
    EXPECT_EQ(mapping.DeviceExtent(), QSize(724, 1024));
    EXPECT_EQ(mapping.DeviceToLogical(QPoint(10, 20)), QPoint(10, 20));

    mapping.SetZoom(200);
    EXPECT_EQ(mapping.DeviceExtent(), QSize(1448, 2048));
    EXPECT_EQ(mapping.DeviceToLogical(QPoint(10, 20)), QPoint(5, 10));
    // 11 x 724 / 1448 = 5.5 rounds up to 6.
    EXPECT_EQ(mapping.DeviceToLogical(QPoint(11, 21)), QPoint(6, 11));
    EXPECT_EQ(mapping.LogicalToDevice(QPoint(5, 10)), QPoint(10, 20));

    // Extents are cut, unlike converted points: 724 x 1.2 = 868.8 becomes 868.
    mapping.SetZoom(120);
    EXPECT_EQ(mapping.DeviceExtent(), QSize(868, 1228));
    // 121 x 724 / 868 = 100.9
    EXPECT_EQ(mapping.DeviceToLogical(QPoint(121, 0)).x(), 101);

    // Zoom is clamped to 20 through 1600, so 0 acts as 20 percent.
    mapping.SetZoom(5000);
    EXPECT_EQ(mapping.Zoom(), 1600);
    mapping.SetZoom(0);
    EXPECT_EQ(mapping.Zoom(), 20);
    EXPECT_EQ(mapping.DeviceExtent(), QSize(144, 204));
}
