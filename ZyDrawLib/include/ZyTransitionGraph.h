#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZyDrawRect.h"
#include "ZyRelationGraphKind.h"

class ZyTransition;

// The connector of statechart and activity diagrams: one anti-aliased
// polyline ending in an open arrow at the destination, labelled with its
// stereotype on the middle segment and with its description and guard above
// the first segment. It is drawn alike in every draw mode.
//
// Its ends sit on their nodes by kind: on a start node's centre, clipped to
// a decision's diamond, on an end node's circle pointing at the path's
// neighbouring point, and clipped to the box of any other node. The ends on
// start and end nodes cannot be dragged away.
class ZyTransitionGraph : public ZyRelationGraphKind<ZyTransitionGraph>
{
public:
    static constexpr int kGraphType = GraphTypeTransition;
    static constexpr int kElementType = TypeTransition;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::OpenArrow;
    static constexpr Labels kLabels = Labels::None;

    ZyTransitionGraph() = default;
    ZyTransitionGraph(const ZyTransitionGraph& other) = default;
    ZyTransitionGraph& operator=(const ZyTransitionGraph& other) = default;
    ~ZyTransitionGraph() override;

    // 0, reading nothing, unless the graphic object shows a transition.
    int ReadFromUMLGraphObj() override;
    // The path and head as every connector kind, then the transition's labels.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // A transition follows its nodes and never moves as a whole.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyRelationGraphKind::ChangeSize;
    // Drags point index of the path. An end slides along its node's outline
    // or snaps back; bend points that fall into line (3 px) are removed.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    int GetSnapPos(ZyDrawPoint& point) override;
    void AdjustFirstOrLastPos(int first) override;

    // The text above the first segment: the description, followed by the
    // guard in square brackets when there is one.
    static std::string GetGuardLabel(const ZyTransition& transition);
    static ZyRelation* ProduceRelation(ZyFactory& factory);

private:
    // The outline an end is clipped to: a decision's diamond (handles 1, 3,
    // 5, 7), any other node's box.
    static std::vector<ZyDrawPoint> ClipOutline(ZyStaticObjectGraph* node);
    // Clips the end at index (0 or the last) along the segment from `from`
    // toward its neighbour; a decision end that finds no crossing retries
    // from the decision's centre. False, the end unchanged, on a miss.
    bool ClipEnd(std::size_t index, ZyStaticObjectGraph* node, const ZyDrawPoint& from, std::size_t neighbour,
                 bool retryFromCentre);
    // Puts the end at index on the destination end node's circle toward the
    // neighbouring point, when the destination is an end node.
    void KeepOnEndNode(std::size_t index, std::size_t neighbour);
    // boxes: the boxes of the two states, which the guard keeps clear of.
    void DrawLabels(ZyDrawContext* dc, const std::vector<ZyDrawPoint>& path, const std::vector<ZyDrawRect>& boxes);
};

extern template class ZyRelationGraphKind<ZyTransitionGraph>;
