#include "ZyNodeKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ZyStaticObjectGraph.h"
#include "ZyTools.h"

bool ZyNodeKinds::IsStartNode(const ZyStaticObjectGraph* node)
{
    return node != nullptr && node->GetType() == GraphTypeStart;
}

bool ZyNodeKinds::IsDecisionNode(const ZyStaticObjectGraph* node)
{
    return node != nullptr && node->GetType() == GraphTypeDecision;
}

bool ZyNodeKinds::IsEndNode(const ZyStaticObjectGraph* node)
{
    return node != nullptr && node->GetType() == GraphTypeEnd;
}

bool ZyNodeKinds::IsActorNode(const ZyStaticObjectGraph* node)
{
    return node != nullptr && node->GetType() == GraphTypeActor;
}

ZyDrawPoint ZyNodeKinds::OnEndNodeCircle(ZyStaticObjectGraph& endNode, const ZyDrawPoint& toward)
{
    endNode.GenerateCtrlPoint();
    const ZyDrawSize size = endNode.GetSize();
    // An end node's only handle is its centre; a record without handles
    // still has its box.
    const ZyDrawPoint centre = endNode.GetCtrlPoints().empty()
                                   ? endNode.GetLeftTopPoint() + ZyDrawPoint(size.cx / 2, size.cy / 2)
                                   : endNode.GetCtrlPoints().front();
    const double radius = size.cx / 2.0;
    const double angle = GetAngleOfLine(centre, toward);
    // Clamped: a huge box must not push the point out of the int range.
    const auto trunc32 = [](double v) {
        return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    };
    return ZyDrawPoint(trunc32(centre.x + radius * std::cos(angle)), trunc32(centre.y - radius * std::sin(angle)));
}
