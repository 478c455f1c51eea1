#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A dependency: a dashed path ending in an open arrow, 16 wide and 15 long
// scaled by the pen width; only the stereotype is written.
class ZyDependencyRelationGraph : public ZyRelationGraphKind<ZyDependencyRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeDependencyRelation;
    static constexpr int kElementType = TypeDependencyRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 1;
    static constexpr Head kHead = Head::OpenArrow;
    static constexpr Labels kLabels = Labels::StereotypeOnly;

    ZyDependencyRelationGraph() = default;
    ZyDependencyRelationGraph(const ZyDependencyRelationGraph& other) = default;
    ZyDependencyRelationGraph& operator=(const ZyDependencyRelationGraph& other) = default;
    ~ZyDependencyRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyDependencyRelationGraph>;
