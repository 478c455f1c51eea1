#pragma once

#include "ZyCreateOtherGraphCmd.h"
#include "ZyObjectLinkGraph.h"

class ZyInteractiveObjectFinder;
class ZyInteractiveObjectGraph;

// What the object-link and message tools share: a path dragged on a
// collaboration diagram from one actor or object, with bend points placed
// by releases on empty space. A rubber line runs in XOR from the last placed
// point to the mouse; placed segments are drawn plainly. Objects are found
// through the diagram's select tool.
class ZyCreateLinkPathCmd : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateLinkPathCmd();
    ZyCreateLinkPathCmd(const ZyCreateLinkPathCmd& other) = default;
    ZyCreateLinkPathCmd& operator=(const ZyCreateLinkPathCmd& other) = default;
    ~ZyCreateLinkPathCmd() override;

    // Returns the finder held before; not owned.
    ZyInteractiveObjectFinder* SetModifyCmd(ZyInteractiveObjectFinder* finder);

protected:
    // A press: a second one keeps the path; a first one starts it on the
    // actor or object under point, or leaves the tool idle. False when idle.
    bool PressPath(const ZyDrawPoint& point);
    // A move while the path is under way: the rubber line to point.
    void MovePath(const ZyDrawPoint& point);
    // The actor or object under point, or null.
    ZyInteractiveObjectGraph* FindObjectAt(const ZyDrawPoint& point);
    // Appends point to the path and draws the segment to it plainly.
    void PlacePoint(const ZyDrawPoint& point);
    void DrawRubberLine();
    void EraseRubberLine();
    // Drops the path and the gesture.
    void ClearPath();

    // The path so far: base, press point, bend points.
    ZyObjectLinkGraph m_objectLinkGraph;
    // 1 once a move has arrived during a path.
    int m_iMoved = 0;
    ZyDrawPoint m_ptSegmentStart;
    ZyDrawPoint m_ptLastMouse;
    ZyInteractiveObjectFinder* m_pModifyCmd = nullptr;
    // Whether the rubber line is on the view now; erasing one never drawn
    // would leave an XOR mark behind.
    bool m_bRubberShown = false;
};
