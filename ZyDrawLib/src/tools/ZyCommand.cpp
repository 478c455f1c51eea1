/*
 * Provides the shared state and default behaviour of mouse tools. Context, window, scroll and
 * refresh flag are set from outside, and mouse events return ToolResultNone unless a tool
 * overrides them.
 */
#include "ZyCommand.h"

ZyCommand::~ZyCommand() = default;

int ZyCommand::SetDC(ZyDrawContext* dc)
{
    // Only the pointer is stored, so the context has to stay alive while the tool draws on it.
    m_pDC = dc;
    return 1;
}

int ZyCommand::SetHWND(void* window)
{
    m_hWnd = window;
    return 1;
}

const std::string& ZyCommand::GetMsg()
{
    return m_strMsg;
}

ZyGraphRoot* ZyCommand::GetEntity()
{
    return m_pEntity;
}

ZyDrawRoot* ZyCommand::GetOtherEntity()
{
    return m_pOtherEntity;
}

void ZyCommand::SetScrollPoint(ZyDrawPoint scroll)
{
    m_ptScroll = scroll;
}

void ZyCommand::SetRefresh(int refresh)
{
    m_bRefresh = refresh;
}

int ZyCommand::GetType()
{
    return m_iType;
}

int ZyCommand::OnLButtonDown(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCommand::OnMouseMove(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCommand::OnRButtonDown(unsigned, const ZyDrawPoint&)
{
    // A right press goes through Cancel, so a tool that overrides Cancel needs no handler of its
    // own for it.
    return Cancel();
}

int ZyCommand::OnLButtonUp(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCommand::OnLButtonDblClk(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCommand::Cancel()
{
    return ToolResultNone;
}
