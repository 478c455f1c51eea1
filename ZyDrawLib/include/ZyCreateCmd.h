#pragma once

#include "ZyCommand.h"

#include <string>

class ZyToolNotifier;

// The base of every create tool: one tool object makes one graph after
// another until the view replaces it. A press is counted in m_iClickCount; a
// gesture that completes or is cancelled sets the count back to 0. The
// events a create tool does not act on keep the tool interface's neutral
// handlers.
class ZyCreateCmd : public ZyCommand
{
public:
    ZyCreateCmd();
    ZyCreateCmd(const ZyCreateCmd& other) = default;
    ZyCreateCmd& operator=(const ZyCreateCmd& other) = default;
    ~ZyCreateCmd() override;

    // 1 when a cancelled gesture left echoes the view must repaint over; the
    // view reads it when it replaces the tool.
    virtual void SetNeedRedraw(int needRedraw);
    virtual int GetNeedRedraw();

    // Where the tool's messages to the user go; not owned. Without one they
    // go to the libraries' user-message handler.
    void SetNotifier(ZyToolNotifier* notifier) { m_pNotifier = notifier; }
    ZyToolNotifier* GetNotifier() const { return m_pNotifier; }

    // The prompt that names what this tool makes. Tools share the drawing
    // library's generic prompts ("Creates a class" for every node tool), which
    // tell the user the wrong thing; the view gives each tool its own.
    // A prompt the tool already shows before its first press is replaced.
    void SetCreatePrompt(const std::string& prompt);

protected:
    // Tells the user text under the application's caption.
    void Notify(const std::string& text) const;
    // The prompt the view gave this tool, else the drawing library's text of
    // fallbackId.
    std::string CreatePrompt(int fallbackId) const;

    int m_bNeedRedraw = 0;
    ZyToolNotifier* m_pNotifier = nullptr;
    std::string m_strCreatePrompt;
};
