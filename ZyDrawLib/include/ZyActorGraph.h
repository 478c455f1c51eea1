#pragma once

#include <cstdint>

#include "ZyBoundNodeGraph.h"
#include "ZyNodeKindGraph.h"
#include "ZyInteractiveObjectGraph.h"

// An actor: a stick figure with its stereotype and name centred below it. The
// name block (one line, two with a stereotype) belongs to the node's box. On
// a sequence diagram the actor also has a dotted lifeline below the name
// block with a ninth handle at its end; there the figure keeps its size and a
// move that would take a message off the other lifeline is refused.
class ZyActorGraph : public ZyNodeKindGraph<ZyActorGraph, ZyBoundNodeGraph<ZyInteractiveObjectGraph>>
{
public:
    // On a use case diagram until told otherwise.
    ZyActorGraph();
    explicit ZyActorGraph(const ZyDrawPoint& start);

    // Resizes through handle 4, by the rules of ChangeSize.
    void SetSize(const ZyDrawSize& size) override;
    void Init() override;
    // The figure's box handles with handle 5 below the name block; on a
    // sequence diagram handle 8 at the lifeline's end.
    void GenerateCtrlPoint() override;
    // The XOR figure box and, on a sequence diagram, the lifeline.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // The figure with its name block; on a sequence diagram also the lifeline.
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyInteractiveObjectGraph::ChangeSize;
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Back to the normal size; the size does not follow the name.
    void AutoAdjust() override;

    int GetPossibleBottom(ZyMessageGraph* message) override;
    int GetPossibleBottom() override;
    int GetTopOfLifeLine() override;
    int GetBottomOfLifeLine() override;
    void SetTopOfLifeLine(int top) override;
    void SetBottomOfLifeLine(int bottom) override;

    // The height of the name block: one line, two when bound to an element with a stereotype.
    int GetNameBlockHeight();

    // What the format sample draws on its box.
    static void DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box);

    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    // The figure, the name block and, on a sequence diagram, the lifeline.
    void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) override;

private:
    // Whether the actor could move so that its lifeline starts at newTop
    // without a message leaving a lifeline.
    bool MessagesAllowTop(long long newTop);
};
