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

    virtual int SetDC(ZyDrawContext* dc) = 0;
    // The view's window, opaque here: nothing in the drawing library reads it.
    virtual int SetHWND(void* window) = 0;
    virtual const std::string& GetMsg() = 0;
    virtual ZyGraphRoot* GetEntity() = 0;
    virtual ZyDrawRoot* GetOtherEntity() = 0;
    virtual void SetScrollPoint(ZyDrawPoint scroll) = 0;
    // 1 when the view repainted since the previous move: the old echo is gone.
    virtual void SetRefresh(int refresh) = 0;
    virtual int GetType() = 0;

    // Each returns a ToolResult.
    virtual int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) = 0;
    virtual int OnMouseMove(unsigned flags, const ZyDrawPoint& point) = 0;
    virtual int OnRButtonDown(unsigned flags, const ZyDrawPoint& point) = 0;
    virtual int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) = 0;
    virtual int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point) = 0;
    // Ends the gesture under way.
    virtual int Cancel() = 0;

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
