#pragma once

#include "ZyCreateOtherGraphCmd.h"
#include "ZyObjectLinkGraph.h"

class ZyInteractiveObjectFinder;

// Draws an object link on a collaboration diagram: a press on an actor or
// object, a drag, and a release on another one; releases on empty space
// place bend points, and a link back to the same object needs one. Two
// objects take one link at most, in either direction: a release on an
// object already linked to the first is refused and the path goes on. The
// link's ends are clipped to the two outlines.
class ZyCreateObjectLinkGraph : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateObjectLinkGraph();
    ZyCreateObjectLinkGraph(const ZyCreateObjectLinkGraph& other) = default;
    ZyCreateObjectLinkGraph& operator=(const ZyCreateObjectLinkGraph& other) = default;
    ~ZyCreateObjectLinkGraph() override;

    // Returns the finder held before; not owned.
    ZyInteractiveObjectFinder* SetModifyCmd(ZyInteractiveObjectFinder* finder);

    int GetType() override;
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    // Asks for a repaint when a path was under way.
    int Cancel() override;

protected:
    // The path so far: base, press point, bend points.
    ZyObjectLinkGraph m_objectLinkGraph;
    // Set by the first move and cleared only by Cancel, so that after one
    // link a plain click starts the next.
    int m_iMoved = 0;
    ZyDrawPoint m_ptSegmentStart;
    ZyDrawPoint m_ptLastMouse;
    ZyInteractiveObjectFinder* m_pModifyCmd = nullptr;

private:
    void DrawRubberLine();
    void EraseRubberLine();
    // Appends point to the path and draws the segment to it plainly.
    void PlacePoint(const ZyDrawPoint& point);
    void ClearPath();

    // Whether the rubber line is on the view now.
    bool m_bRubberShown = false;
};
