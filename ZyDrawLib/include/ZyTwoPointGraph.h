#pragma once

#include "ZyFreeShapeGraph.h"
#include "ZyGraphObjectRoot.h"
#include "ZyTools.h"

// A free shape defined by two points (line, arc ends, box corners, text
// box). The points stay in the order they were set: the begin point need not
// be the top-left one. Its box, moving, turning and snapping work on the two
// points alone.
class ZyTwoPointGraph : public ZyFreeShapeGraph
{
public:
    ZyTwoPointGraph() = default;
    ZyTwoPointGraph(const ZyDrawPoint& begin, const ZyDrawPoint& end);
    ZyTwoPointGraph(const ZyTwoPointGraph& other) = default;
    ZyTwoPointGraph& operator=(const ZyTwoPointGraph& other) = default;
    ~ZyTwoPointGraph() override;

    ZyDrawPoint GetBeginPos() const { return m_ptBegin; }
    ZyDrawPoint GetEndPos() const { return m_ptEnd; }
    // For the create tools, which drag a shape out point by point.
    void SetBeginPos(const ZyDrawPoint& p) { m_ptBegin = p; }
    void SetEndPos(const ZyDrawPoint& p) { m_ptEnd = p; }

    // The begin point as stored.
    ZyDrawPoint GetLeftTopPoint() override;
    // The two points' box, normalised.
    void GetBox(ZyDrawRect* box) override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b) override;
    // Snaps to the begin point, the end point or their midpoint, in that
    // order, only when the point already lies on it: 1 when it does.
    int GetSnapPos(ZyDrawPoint& point) override;

protected:
    // The two points to and from the begin and end points of a model shape
    // of kind Core (the caller has checked the kind).
    template <class Core>
    void SaveEndsTo(ZyGraphObjectRoot& object) const
    {
        auto& shape = static_cast<Core&>(object);
        CPointToZyPoint(shape.m_BeginPoint, m_ptBegin);
        CPointToZyPoint(shape.m_EndPoint, m_ptEnd);
    }
    template <class Core>
    void ReadEndsFrom(const ZyGraphObjectRoot& object)
    {
        const auto& shape = static_cast<const Core&>(object);
        ZyPointToCPoint(m_ptBegin, shape.m_BeginPoint);
        ZyPointToCPoint(m_ptEnd, shape.m_EndPoint);
    }

    ZyDrawPoint m_ptBegin;
    ZyDrawPoint m_ptEnd;
};
