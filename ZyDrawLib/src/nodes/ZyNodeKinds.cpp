/*
 * Tells apart the node kinds that connectors treat specially, by type code and with null counting
 * as no match, and works out where a connector meets an end node's circle.
 */
#include "ZyNodeKinds.h"

#include <cmath>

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
    // The handles are regenerated first, so the centre read below matches the node's present
    // position.
    endNode.GenerateCtrlPoint();
    const ZyDrawSize size = endNode.GetSize();
    // An end node's only handle is its centre; a record without handles
    // still has its box.
    const ZyDrawPoint centre = endNode.GetCtrlPoints().empty()
                                   ? endNode.GetLeftTopPoint() + ZyDrawPoint(size.cx / 2, size.cy / 2)
                                   : endNode.GetCtrlPoints().front();
    const double radius = size.cx / 2.0;
    const double angle = GetAngleOfLine(centre, toward);
    // Screen y grows downward, hence the minus before the sine. With centre (10, 10) and width 20,
    // angle 0 gives (20, 10).
    return ZyDrawPoint(TruncToInt(centre.x + radius * std::cos(angle)), TruncToInt(centre.y - radius * std::sin(angle)));
}
