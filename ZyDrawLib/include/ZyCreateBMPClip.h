#pragma once

#include "ZyCreateCmd.h"
#include "ZyDrawPoint.h"

// The screenshot tool: two clicks mark a rectangle of the page, with a
// dotted XOR band following the pointer in between. The second click
// reports ToolResultClipDone and the view copies the rectangle; the tool
// stays pending for the next one. It edits nothing, so it also works on the
// diagrams of a linked library.
class ZyCreateBMPClip : public ZyCreateCmd
{
public:
    ZyCreateBMPClip();
    ~ZyCreateBMPClip() override;

    // Always ToolTypeBMPClip (129).
    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int Cancel() override;

    // The rectangle between the two corners, normalised; returns 1.
    int GetClipRect(ZyDrawPoint* topLeft, ZyDrawPoint* bottomRight) const;

private:
    void DrawBand() const;

    ZyDrawPoint m_ptFirst;
    ZyDrawPoint m_ptSecond;
    // Whether the band of the last move is on the screen: a click without a
    // move between has nothing to erase.
    bool m_bBandShown = false;
};
