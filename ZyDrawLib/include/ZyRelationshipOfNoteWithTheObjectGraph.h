#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A note's anchor: a red dotted path without labels or head. A note may be
// anchored to any node, so its ends also know start and end nodes and
// decision diamonds (see ChangeSize).
class ZyRelationshipOfNoteWithTheObjectGraph : public ZyRelationGraphKind<ZyRelationshipOfNoteWithTheObjectGraph>
{
public:
    static constexpr int kGraphType = GraphTypeRelationshipOfNoteWithTheObject;
    static constexpr int kElementType = TypeRelationshipOfNoteWithTheObject;
    static constexpr std::uint32_t kLineColor = 0x000000FF;
    static constexpr unsigned kLineStyle = 2;
    static constexpr Head kHead = Head::None;
    static constexpr Labels kLabels = Labels::None;

    ZyRelationshipOfNoteWithTheObjectGraph() = default;
    ZyRelationshipOfNoteWithTheObjectGraph(const ZyRelationshipOfNoteWithTheObjectGraph& other) = default;
    ZyRelationshipOfNoteWithTheObjectGraph& operator=(const ZyRelationshipOfNoteWithTheObjectGraph& other) = default;
    ~ZyRelationshipOfNoteWithTheObjectGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);

    using ZyRelationGraph::ChangeSize;
    // An end on a start or end node never moves by dragging (an end node's
    // end only follows the end-node rule, staying on its circle); an end on
    // a decision clips to its diamond, keeping its place on a miss; any other
    // node's end clips to its outline or snaps back. Bends falling into line
    // are removed.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
};

extern template class ZyRelationGraphKind<ZyRelationshipOfNoteWithTheObjectGraph>;
