#pragma once

#include "ZyOtherGraphRoot.h"

class ZyObjectGraph;

// An activation bar: a narrow rectangle over the stretch of an object's
// lifeline during which the object is active. Every draw centres it on the
// lifeline at the class-wide width; the user sets its top and bottom.
// Bound to a core activation that records the object's element. The object
// lists the bar; neither owns the other.
class ZyActivationGraph : public ZyOtherGraphRoot
{
public:
    // The argument is not used.
    explicit ZyActivationGraph(int unused = 0);
    // Top-left and bottom-right corners; the int is not used.
    ZyActivationGraph(const ZyDrawPoint& topLeft, const ZyDrawPoint& bottomRight, int unused);
    // The copy is unbound and on no object.
    ZyActivationGraph(const ZyActivationGraph& other);
    // Keeps the target's own object and core object.
    ZyActivationGraph& operator=(const ZyActivationGraph& other);
    ~ZyActivationGraph() override;

    ZyDrawPoint GetLeftTopPoint() override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // Needs the object graph, bound to an object: without it 0 and nothing made.
    int GenerateUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    void GenerateCtrlPoint() override;
    // Nothing without an object graph.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // Always closed.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    // Vertical only, between the object's box bottom and its lifeline's end;
    // without an object graph nothing moves.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b) override;
    using ZyOtherGraphRoot::ChangeSize;
    // The box resize of the node graphs; the next draw restores the width.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Snaps onto a corner or the centre when the point is on it.
    int GetSnapPos(ZyDrawPoint& point) override;

    int GetWidth() const { return m_ptEnd.x - m_ptBegin.x; }
    int GetHeight() const { return m_ptEnd.y - m_ptBegin.y; }
    int GetTopOfY() const { return m_ptBegin.y; }
    void SetTopOfY(int y) { m_ptBegin.y = y; }
    int GetBottomOfY() const { return m_ptEnd.y; }
    void SetBottomOfY(int y) { m_ptEnd.y = y; }
    // Centres the bar on x at the class-wide width.
    void SetAxisOfX(int x);
    // Both corners move by to - from; the object calls it when it moves.
    void PassiveMove(const ZyDrawPoint& from, const ZyDrawPoint& to);
    // Does not list the bar with the object.
    void SetObjectGraph(ZyObjectGraph* object) { m_pObjectGraph = object; }
    ZyObjectGraph* GetObjectGraph() const { return m_pObjectGraph; }

    // The format preview of the activation default format: one bar.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static int m_iNormalWidth;
    static int m_iNormalHeight;

private:
    ZyDrawPoint m_ptBegin;
    ZyDrawPoint m_ptEnd;
    ZyObjectGraph* m_pObjectGraph = nullptr;
};
