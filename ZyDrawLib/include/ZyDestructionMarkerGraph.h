#pragma once

#include "ZyOtherGraphRoot.h"

class ZyObjectGraph;

// The X at the end of an object's lifeline. While an object has one, its
// lifeline ends at the marker's centre, and dragging the marker drags the
// lifeline's end. Every draw centres it on the lifeline. Bound to a core
// destruction marker that records the object's element; the object refers
// to the marker, neither owns the other.
class ZyDestructionMarkerGraph : public ZyOtherGraphRoot
{
public:
    // Half the size of the X.
    static constexpr int kHalfSize = 9;

    // The argument is not used.
    explicit ZyDestructionMarkerGraph(int unused = 0);
    // The centre; the second point and the int are not used.
    ZyDestructionMarkerGraph(const ZyDrawPoint& centre, const ZyDrawPoint& unusedPoint, int unused);
    // The copy is unbound and on no object.
    ZyDestructionMarkerGraph(const ZyDestructionMarkerGraph& other);
    // Keeps the target's own object and core object.
    ZyDestructionMarkerGraph& operator=(const ZyDestructionMarkerGraph& other);
    ~ZyDestructionMarkerGraph() override;

    ZyDrawPoint GetLeftTopPoint() override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // Needs the object graph, bound to an object: without it 0 and nothing made.
    int GenerateUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    // The four corners of the X.
    void GenerateCtrlPoint() override;
    // Nothing without an object graph.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Always closed.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    // Vertical only, never above what the lifeline must keep; drags the
    // lifeline's end. Without an object graph nothing moves.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;

    int GetAxisOfY() const { return m_ptBegin.y; }
    void SetAxisOfY(int y) { m_ptBegin.y = y; }
    // The centre moves by to - from; the object calls it when it moves.
    void PassiveMove(const ZyDrawPoint& from, const ZyDrawPoint& to);
    void SetObjectGraph(ZyObjectGraph* object) { m_pObjectGraph = object; }
    ZyObjectGraph* GetObjectGraph() const { return m_pObjectGraph; }

private:
    ZyDrawPoint m_ptBegin;
    ZyObjectGraph* m_pObjectGraph = nullptr;
};
