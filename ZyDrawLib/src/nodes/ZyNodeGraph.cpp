/*
 * Draws a node as a box in three dimensions and keeps its texts on the front face. Corners turns
 * the bounding box into seven points, from which both DrawBox3D and FrontFace work, so the text
 * area follows the drawn face exactly. Figure draws the shaded form, and GetThirdLine supplies the
 * network address as the line below the name.
 */
#include "ZyNodeGraph.h"

#include <array>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyNode.h"
#include "ZyNodeBinding.h"

std::int32_t ZyNodeGraph::m_iNormalWidth = 100;
std::int32_t ZyNodeGraph::m_iNormalHeight = 100;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_NodeDefFormat;
}

// Depth of the box: the front face takes this share of the width and height.
constexpr double kFront = 0.75;

int At(int origin, double offset)
{
    // The sum is made in double and then truncated toward zero, not the offset alone.
    return static_cast<int>(origin + offset);
}

// p0 to p6: front face p0 p1 p2 p3, top face p0 p3 p5 p4, right face p2 p3 p5 p6.
std::array<ZyDrawPoint, 7> Corners(const ZyDrawRect& box)
{
    // A 100 x 100 box at (0, 0) gives p0 (0, 25), p1 (0, 100), p2 (75, 100), p3 (75, 25), p4 (25,
    // 0), p5 (100, 0) and p6 (100, 75).
    const int x = box.left;
    const int y = box.top;
    const int w = box.Width();
    const int h = box.Height();
    return {ZyDrawPoint(x, At(y, h * (1 - kFront))), ZyDrawPoint(x, y + h),
            ZyDrawPoint(At(x, w * kFront), y + h), ZyDrawPoint(At(x, w * kFront), At(y, h * (1 - kFront))),
            ZyDrawPoint(At(x, w * (1 - kFront)), y), ZyDrawPoint(x + w, y),
            ZyDrawPoint(x + w, At(y, h * kFront))};
}
} // namespace

const ZyNodeKindDescription ZyNodeGraph::kKind{
    GraphTypeNode, TypeNode, &DefaultFormat,
    &ZyNodeBinding::BindNewWith<ZyNode, &ZyFactory::ProduceNode, &ZyFactory::DestoryNode>};


void ZyNodeGraph::DrawBox3D(ZyDrawContext* dc, const ZyDrawRect& box, bool shaded)
{
    const std::array<ZyDrawPoint, 7> p = Corners(box);
    // The caller's pen is kept here, because shading switches to the null pen and the outline
    // needs the original again.
    const ZyPen pen = dc->GetPen();
    if (shaded)
    {
        dc->SelectBrush(ZyBrush::Solid(0x00808080));
        dc->SelectPen(ZyPen::NullPen());
        const ZyDrawPoint top[] = {p[0], p[3], p[5], p[4]};
        const ZyDrawPoint right[] = {p[2], p[3], p[5], p[6]};
        dc->Polygon(top);
        dc->Polygon(right);
    }
    // Without the null brush the front face would be filled grey like the two shaded faces. It is
    // still selected on return.
    dc->SelectBrush(ZyBrush::Null());
    if (shaded)
        dc->SelectPen(pen);
    const ZyDrawPoint front[] = {p[0], p[1], p[2], p[3]};
    dc->Polygon(front);
    // The five edges that the front polygon does not cover, as pairs of corner indexes.
    const int edges[5][2] = {{0, 4}, {3, 5}, {2, 6}, {4, 5}, {5, 6}};
    for (const auto& e : edges)
    {
        dc->MoveTo(p[e[0]].x, p[e[0]].y);
        dc->LineTo(p[e[1]].x, p[e[1]].y);
    }
}

ZyDrawRect ZyNodeGraph::FrontFace(const ZyDrawRect& box)
{
    const std::array<ZyDrawPoint, 7> p = Corners(box);
    return ZyDrawRect(p[0].x, p[0].y, p[2].x, p[2].y);
}

void ZyNodeGraph::Figure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    DrawBox3D(dc, box, true);
}

ZyDrawRect ZyNodeGraph::TextArea(const ZyDrawRect& box)
{
    return FrontFace(box);
}

const std::string* ZyNodeGraph::GetThirdLine(const ZyObjectRoot& element) const
{
    const auto* node = dynamic_cast<const ZyNode*>(&element);
    // Static, so the returned pointer stays valid after the call. It is empty rather than null,
    // since null tells DrawNameBlock that a kind has no third line.
    static const std::string kNone;
    return node != nullptr ? &node->GetNetworkAddress() : &kNone;
}
