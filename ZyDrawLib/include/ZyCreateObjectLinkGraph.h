#pragma once

#include "ZyCreateLinkPathCmd.h"

// Draws an object link on a collaboration diagram: a press on an actor or
// object, a drag, and a release on another one; releases on empty space
// place bend points, and a link back to the same object needs one. Two
// objects take one link at most, in either direction: a release on an
// object already linked to the first is refused and the path goes on. The
// link's ends are clipped to the two outlines. The moved flag is cleared
// only by Cancel, so that after one link a plain click starts the next.
class ZyCreateObjectLinkGraph : public ZyCreateLinkPathCmd
{
public:
    ZyCreateObjectLinkGraph() = default;
    ZyCreateObjectLinkGraph(const ZyCreateObjectLinkGraph& other) = default;
    ZyCreateObjectLinkGraph& operator=(const ZyCreateObjectLinkGraph& other) = default;
    ~ZyCreateObjectLinkGraph() override;

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // Asks for a repaint when a path was under way.
    int Cancel() override;
};
