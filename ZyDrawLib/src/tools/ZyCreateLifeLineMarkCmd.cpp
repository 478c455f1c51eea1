/*
 * Turns one click on a lifeline into a mark. The press is merely counted; the release looks up the
 * object under the point, asks PlaceOn for the mark and hands it over. Without a finder from
 * SetModifyCmd nothing is made.
 */
#include "ZyCreateLifeLineMarkCmd.h"

#include "ZyInteractiveObjectFinder.h"
#include "ZyToolStrings.h"

ZyCreateLifeLineMarkCmd::~ZyCreateLifeLineMarkCmd() = default;

ZyInteractiveObjectFinder* ZyCreateLifeLineMarkCmd::SetModifyCmd(ZyInteractiveObjectFinder* finder)
{
    ZyInteractiveObjectFinder* old = m_pModifyCmd;
    m_pModifyCmd = finder;
    return old;
}

int ZyCreateLifeLineMarkCmd::OnLButtonDown(unsigned, const ZyDrawPoint&)
{
    ++m_iClickCount;
    return ToolResultNone;
}

int ZyCreateLifeLineMarkCmd::OnMouseMove(unsigned, const ZyDrawPoint&)
{
    if (m_iClickCount == 0)
        m_strMsg = CreatePrompt(ZyToolStrings::CreatesAClass);
    else if (m_iClickCount == 1)
        m_strMsg = ZyToolStrings::Load(ZyToolStrings::NewPositionOfClass);
    return ToolResultNone;
}

int ZyCreateLifeLineMarkCmd::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    // The count is read and then reset at once, so each early return below leaves the tool ready
    // for a new click. Two presses with no release between them give a count of 2 and make
    // nothing.
    const bool counted = m_iClickCount == 1;
    m_iClickCount = 0;
    if (!counted || m_pModifyCmd == nullptr)
        return ToolResultNone;
    ZyObjectGraph* object = m_pModifyCmd->GetObjectGraphInLifeLine(point);
    if (object == nullptr)
        return ToolResultNone;
    ZyDrawRoot* mark = PlaceOn(*object, point);
    // PlaceOn may decline the spot, and then nothing is reported as created.
    if (mark == nullptr)
        return ToolResultNone;
    HandOver(mark);
    return ToolResultShapeCreated;
}

int ZyCreateLifeLineMarkCmd::Cancel()
{
    m_iClickCount = 0;
    return ToolResultNone;
}
