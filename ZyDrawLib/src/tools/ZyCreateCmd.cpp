#include "ZyCreateCmd.h"

#include "ZyToolNotifier.h"
#include "ZyToolStrings.h"
#include "ZyUserMessage.h"

ZyCreateCmd::ZyCreateCmd() = default;

ZyCreateCmd::~ZyCreateCmd() = default;

int ZyCreateCmd::SetDC(ZyDrawContext* dc)
{
    m_pDC = dc;
    return 1;
}

int ZyCreateCmd::SetHWND(void* window)
{
    m_hWnd = window;
    return 1;
}

const std::string& ZyCreateCmd::GetMsg()
{
    return m_strMsg;
}

ZyGraphRoot* ZyCreateCmd::GetEntity()
{
    return m_pEntity;
}

ZyDrawRoot* ZyCreateCmd::GetOtherEntity()
{
    return m_pOtherEntity;
}

void ZyCreateCmd::SetScrollPoint(ZyDrawPoint scroll)
{
    m_ptScroll = scroll;
}

void ZyCreateCmd::SetRefresh(int refresh)
{
    m_bRefresh = refresh;
}

int ZyCreateCmd::GetType()
{
    return m_iType;
}

int ZyCreateCmd::OnLButtonDown(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateCmd::OnMouseMove(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateCmd::OnRButtonDown(unsigned, const ZyDrawPoint&)
{
    return Cancel();
}

int ZyCreateCmd::OnLButtonUp(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateCmd::OnLButtonDblClk(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateCmd::Cancel()
{
    return ToolResultNone;
}

void ZyCreateCmd::SetNeedRedraw(int needRedraw)
{
    m_bNeedRedraw = needRedraw;
}

int ZyCreateCmd::GetNeedRedraw()
{
    return m_bNeedRedraw;
}

void ZyCreateCmd::Notify(const std::string& text) const
{
    const std::string caption = ZyToolStrings::Load(ZyToolStrings::AppTitle);
    if (m_pNotifier != nullptr)
        m_pNotifier->Inform(text, caption);
    else
        ZyUserMessage::Show(text, caption);
}
