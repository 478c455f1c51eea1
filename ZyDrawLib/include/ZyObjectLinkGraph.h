#pragma once

#include "ZyOtherGraphRoot.h"

class ZyInteractiveObjectGraph;

// A link between two objects of a collaboration diagram, along which their
// messages are drawn: a polyline whose point 0 lies on the first object's
// outline and whose last point on the second's; the points between are bend
// points. Only the operations below and the two objects change the points.
// Bound to a core object link that records the two objects' elements. Both
// objects list it; neither owns it.
class ZyObjectLinkGraph : public ZyOtherGraphRoot
{
public:
    // The argument is not used.
    explicit ZyObjectLinkGraph(int unused = 0);
    // The copy is unbound and joins the same objects.
    ZyObjectLinkGraph(const ZyObjectLinkGraph& other) = default;
    // Keeps the target's own core object.
    ZyObjectLinkGraph& operator=(const ZyObjectLinkGraph& other) = default;
    ~ZyObjectLinkGraph() override;

    ZyDrawPoint GetLeftTopPoint() override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // Needs both objects bound to graphic objects: without them 0 and
    // nothing made.
    int GenerateUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    // The common part only; the caller sets the two objects.
    int ReadFromUMLGraphObj() override;
    // The points are the link's path; only the objects move its ends.
    void GenerateCtrlPoint() override;
    // The points are the line's own, not handles worked out from it.
    bool HandlesAreTheShape() const override { return true; }
    // An open anti-aliased polyline in the link's own format, whatever the mode.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Never closed.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    using ZyOtherGraphRoot::ChangeSize;
    // Drags point index: an end slides along its object's outline (or stays
    // when the drag misses it); a bend point back in line disappears.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    int GetSnapPos(ZyDrawPoint& point) override;

    ZyInteractiveObjectGraph* GetBaseObj() const { return m_pBaseObj; }
    ZyInteractiveObjectGraph* GetDesObj() const { return m_pDesObj; }
    // Does not add the link to the object's list.
    void SetBaseObj(ZyInteractiveObjectGraph* object) { m_pBaseObj = object; }
    void SetDesObj(ZyInteractiveObjectGraph* object) { m_pDesObj = object; }
    // Messages from the first object to the second, and the other way.
    int GetBaseMessageCount() const;
    int GetDestMessageCount() const;

    // Inserts a bend point on the first segment within 3 px of point, at
    // least 10 px from that segment's ends: 1, else 0.
    int AddAnchorPoint(const ZyDrawPoint& point);
    int CanAddAnchorPoint(const ZyDrawPoint& point) const;
    // Removes bend point index (never an end): 1, else 0.
    int RemoveAnchorPoint(int index);
    // Removes the first bend point closer than 3 px to point: 1, else 0.
    int RemoveAnchorPoint(const ZyDrawPoint& point);
    int CanRemoveAnchorPoint(const ZyDrawPoint& point) const;
    // Puts the first point (first != 0) or the last point back onto its
    // object's outline after the object moved or resized it.
    void AdjustFirstOrLastPos(int first);

private:
    // The segment index for AddAnchorPoint, or -1.
    int FindAnchorSegment(const ZyDrawPoint& point) const;
    int FindRemovableAnchor(const ZyDrawPoint& point) const;
    void RemovePointAt(int index);

    ZyInteractiveObjectGraph* m_pBaseObj = nullptr;
    ZyInteractiveObjectGraph* m_pDesObj = nullptr;
};
