#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A realization: a dotted path ending in a hollow triangle whose outline is
// solid whatever the line's dash style; only the stereotype is written.
class ZyRealizeRelationGraph : public ZyRelationGraphKind<ZyRealizeRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeRealizeRelation;
    static constexpr int kElementType = TypeRealizeRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 2;
    static constexpr Head kHead = Head::SolidTriangle;
    static constexpr Labels kLabels = Labels::StereotypeOnly;

    ZyRealizeRelationGraph() = default;
    ZyRealizeRelationGraph(const ZyRealizeRelationGraph& other) = default;
    ZyRealizeRelationGraph& operator=(const ZyRealizeRelationGraph& other) = default;
    ~ZyRealizeRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyRealizeRelationGraph>;
