/*
 * Holds what the creation tools share: a redraw flag, the prompt text and a way to inform the
 * user.
 */
#include "ZyCreateCmd.h"

#include "ZyToolNotifier.h"
#include "ZyToolStrings.h"
#include "ZyUserMessage.h"

ZyCreateCmd::ZyCreateCmd() = default;

ZyCreateCmd::~ZyCreateCmd() = default;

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
    // A notifier, when set, takes the text in place of ZyUserMessage; both get the same caption.
    if (m_pNotifier != nullptr)
        m_pNotifier->Inform(text, caption);
    else
        ZyUserMessage::Show(text, caption);
}

std::string ZyCreateCmd::CreatePrompt(int fallbackId) const
{
    return m_strCreatePrompt.empty() ? ZyToolStrings::Load(fallbackId) : m_strCreatePrompt;
}

void ZyCreateCmd::SetCreatePrompt(const std::string& prompt)
{
    // Before its first press a tool names what it makes.
    if (m_iClickCount == 0)
        m_strMsg = prompt;
    // Kept for later resets of the prompt; an empty text brings the fallback string back in
    // CreatePrompt.
    m_strCreatePrompt = prompt;
}
