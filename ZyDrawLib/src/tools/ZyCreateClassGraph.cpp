/*
 * Gives a node tool its class wording: the creation prompt at construction, then the position
 * prompt after a press that leaves the click count at one.
 */
#include "ZyCreateClassGraph.h"

#include "ZyToolStrings.h"

ZyCreateClassGraph::ZyCreateClassGraph()
{
    m_strMsg = CreatePrompt(ZyToolStrings::CreatesAClass);
}

int ZyCreateClassGraph::OnLButtonDown(unsigned flags, const ZyDrawPoint& point)
{
    const int result = ZyCreateNodeKind::OnLButtonDown(flags, point);
    if (m_iClickCount == 1)
        m_strMsg = ZyToolStrings::Load(ZyToolStrings::PositionOfClass);
    return result;
}
