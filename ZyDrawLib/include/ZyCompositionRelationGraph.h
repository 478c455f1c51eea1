#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A composition: the path ends in a diamond filled with the line colour at
// the whole (the destination), with both ends' multiplicities and roles and
// the stereotype.
class ZyCompositionRelationGraph : public ZyRelationGraphKind<ZyCompositionRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeCompositionRelation;
    static constexpr int kElementType = TypeCompositionRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::FilledDiamond;
    static constexpr Labels kLabels = Labels::All;

    ZyCompositionRelationGraph() = default;
    ZyCompositionRelationGraph(const ZyCompositionRelationGraph& other) = default;
    ZyCompositionRelationGraph& operator=(const ZyCompositionRelationGraph& other) = default;
    ~ZyCompositionRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyCompositionRelationGraph>;
