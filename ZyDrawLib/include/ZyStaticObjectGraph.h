#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "ZyDrawRect.h"
#include "ZyGraphRoot.h"

class ZyRelationGraph;

// The base of every node graph: a box (start point, width, height) with
// eight handles, hit by its box, moved and resized by its handles, and the
// list of connectors that end on it, whose ends it carries along. The
// connectors are owned elsewhere; the list only refers to them.
//
// Handles, clockwise from the top-left corner: 0 top-left, 1 top middle,
// 2 top-right, 3 right middle, 4 bottom-right, 5 bottom middle,
// 6 bottom-left, 7 left middle; kinds add theirs from 8.
class ZyStaticObjectGraph : public ZyGraphRoot
{
public:
    ZyStaticObjectGraph();
    explicit ZyStaticObjectGraph(const ZyDrawPoint& start);
    // The copy's connector list is empty.
    ZyStaticObjectGraph(const ZyStaticObjectGraph& other);
    // Leaves the target's connector list alone.
    ZyStaticObjectGraph& operator=(const ZyStaticObjectGraph& other);
    // Forgets the connectors without telling them.
    ~ZyStaticObjectGraph() override;

    ZyDrawSize GetSize() override;
    // Resizes through the bottom-right handle, by the rules of ChangeSize.
    void SetSize(const ZyDrawSize& size) override;
    ZyDrawPoint GetLeftTopPoint() override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // The graph root's copy, then start point, width and height.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    void GenerateCtrlPoint() override;
    // Hit by the box from GetBox grown by the tolerance, edges included.
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    // Moves the box and the connector ends that touch it; bend points stay.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyGraphRoot::ChangeSize;
    // Drags a handle. A drag that would make the width or the height 0 is
    // refused as a whole; dragging an edge across the opposite one flips the
    // box. Turns auto-adjust off and carries the connector ends along.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void AutoAdjust() override;
    // Whether the box takes the width and height of its texts while
    // auto-adjust is on; kinds that do say so.
    virtual bool FitsItsTexts() const { return false; }

    virtual ZyDrawPoint GetStartPoint();
    // The handles follow on the next GenerateCtrlPoint.
    virtual void SetStartPoint(const ZyDrawPoint& start);

    // 0 for null or a connector already listed; 1 when appended.
    int AddRelation(ZyRelationGraph* relation);
    // The connector when listed, else null.
    ZyRelationGraph* SearchRelation(ZyRelationGraph* relation) const;
    // Removes the first entry equal to relation and returns it; null when absent.
    ZyRelationGraph* CutRelation(ZyRelationGraph* relation);
    // Removes as CutRelation does; always 0.
    int RemoveRelation(ZyRelationGraph* relation);
    // A copy of the list in its order.
    std::deque<ZyRelationGraph*> GetAllRelationGraphs() const;

protected:
    // The eight box handles, the list made exactly eight long.
    void GenerateBoxCtrlPoints();
    // Moves the first point of every listed connector whose source is this
    // node and the last point of every one whose destination it is.
    void MoveRelationEnds(const ZyDrawPoint& from, const ZyDrawPoint& to);
    // The box part of a handle drag: the refusal table and the edge moves with
    // flipping, nothing else. False, changing nothing, for a refused drag, a
    // drag by (0, 0) or an index outside the list. shift, when given, gets
    // the drag with the part a middle handle does not carry set to 0.
    bool ResizeBox(int index, const ZyDrawPoint& point, ZyDrawPoint* shift);
    // The handle drag of the kinds whose connector ends follow the box
    // rather than the old handle positions: the box part, auto-adjust off,
    // new handles, then for a box handle every end on this node carried
    // with the box (CarryRelationEnds). False when refused.
    bool ChangeSizeFollowingConnectors(int index, const ZyDrawPoint& point);
    // The box as it stands: from the start point over the size.
    ZyDrawRect BoxRect() const;
    // Where p lands when the box `before` becomes `after`: it keeps its place
    // relative to the box, so a point on an edge stays on that edge at the
    // same share of its length.
    static ZyDrawPoint CarryPoint(const ZyDrawPoint& p, const ZyDrawRect& before, const ZyDrawRect& after);
    // After the box changed size from `before`, whatever changed it (a
    // handle, a rename, Adjust to Text, the Size page): the first point of
    // every listed connector whose source is this node and the last point of
    // every one whose destination it is are carried with the box and put
    // back onto the node's outline.
    void CarryRelationEnds(const ZyDrawRect& before);

    ZyDrawPoint m_ptStart;
    std::int32_t m_iWidth = 0;
    std::int32_t m_iHeight = 0;
    std::vector<ZyRelationGraph*> m_listRelation;
};
