/*
 * Places a start state, but only if the diagram has none yet; otherwise the press just notifies
 * the user. Without a container the test is skipped.
 */
#include "ZyCreateStartGraph.h"

#include "ZyToolStrings.h"

namespace
{
// The start state is drawn over every other node.
constexpr int kStartLayer = 110;
}

int ZyCreateStartGraph::OnLButtonDown(unsigned flags, const ZyDrawPoint& point)
{
    if (m_pModifyCmd != nullptr && m_pModifyCmd->HasStartState() != 0)
    {
        Notify(ZyToolStrings::Load(ZyToolStrings::StartAlreadyInDiagram));
        return ToolResultNone;
    }
    return ZyCreatePlacedNodeKind::OnLButtonDown(flags, point);
}

int ZyCreateStartGraph::CreatedLayer() const
{
    return kStartLayer;
}
