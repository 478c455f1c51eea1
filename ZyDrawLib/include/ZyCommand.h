#pragma once

#include <string>

#include "ToolResult.h"
#include "ToolTypeCode.h"
#include "ZyDrawPoint.h"

class ZyDrawContext;
class ZyDrawRoot;
class ZyGraphRoot;

// Key state bits of a mouse event, as the handlers read them; the view maps
// its toolkit's modifiers to these.
constexpr unsigned MK_SHIFT = 4;
constexpr unsigned MK_CONTROL = 8;

// A mouse tool: the select tool or a create tool. The diagram view drives it
// one event at a time: SetScrollPoint, SetDC, before a move SetRefresh, then
// the handler with the key state and the point in diagram coordinates; after
// the handler the view takes the context back, shows GetMsg and acts on the
// returned ToolResult. A tool draws only during a handler and only on the
// context it was given; its echoes are XOR, so drawing one again erases it.
//
// A tool owns nothing it is given. A graph it makes is handed over with the
// result; it keeps the pointer until its next success and never deletes it.
class ZyCommand
{
public:
    ZyCommand() = default;
    // A copy shares the context and the graphs with the original.
    ZyCommand(const ZyCommand& other) = default;
    ZyCommand& operator=(const ZyCommand& other) = default;
    virtual ~ZyCommand();

    // What the view hands every tool and reads back, kept here for all tools.
    virtual int SetDC(ZyDrawContext* dc);
    // The view's window, opaque here: nothing in the drawing library reads it.
    virtual int SetHWND(void* window);
    virtual const std::string& GetMsg();
    virtual ZyGraphRoot* GetEntity();
    virtual ZyDrawRoot* GetOtherEntity();
    virtual void SetScrollPoint(ZyDrawPoint scroll);
    // 1 when the view repainted since the previous move: the old echo is gone.
    virtual void SetRefresh(int refresh);
    // The ToolTypeCode the tool set in m_iType.
    virtual int GetType();

    // Each returns a ToolResult. A tool overrides the events it acts on; the
    // others do nothing and report ToolResultNone, and a right press cancels.
    virtual int OnLButtonDown(unsigned flags, const ZyDrawPoint& point);
    virtual int OnMouseMove(unsigned flags, const ZyDrawPoint& point);
    virtual int OnRButtonDown(unsigned flags, const ZyDrawPoint& point);
    virtual int OnLButtonUp(unsigned flags, const ZyDrawPoint& point);
    virtual int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point);
    // Ends the gesture under way; does nothing here.
    virtual int Cancel();
    // Whether a press began a gesture that is not finished yet.
    bool IsGestureUnderway() const { return m_iClickCount != 0; }

protected:
    // Presses of the gesture under way; 0 when none is.
    int m_iClickCount = 0;
    int m_iType = 0;
    ZyDrawContext* m_pDC = nullptr;
    int m_bRefresh = 0;
    ZyDrawRoot* m_pOtherEntity = nullptr;
    ZyGraphRoot* m_pEntity = nullptr;
    std::string m_strMsg;
    // The diagram point at the top-left corner of the visible part.
    ZyDrawPoint m_ptScroll;
    void* m_hWnd = nullptr;
};
