#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// An aggregation: the path ends in a hollow diamond at the whole (the
// destination), with both ends' multiplicities and roles and the stereotype.
class ZyAggregationRelationGraph : public ZyRelationGraphKind<ZyAggregationRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeAggregationRelation;
    static constexpr int kElementType = TypeAggregationRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::HollowDiamond;
    static constexpr Labels kLabels = Labels::All;

    ZyAggregationRelationGraph() = default;
    ZyAggregationRelationGraph(const ZyAggregationRelationGraph& other) = default;
    ZyAggregationRelationGraph& operator=(const ZyAggregationRelationGraph& other) = default;
    ~ZyAggregationRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyAggregationRelationGraph>;
