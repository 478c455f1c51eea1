/*
 * Describes one connector kind through compile-time constants and a static function that takes the
 * factory. The class passes itself to its base template, which ties each kind to its own
 * instantiation. The closing extern declaration stops including files from instantiating that base
 * implicitly, so one source file must instantiate it explicitly.
 */
#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// An association: a plain path with both ends' multiplicities and roles and
// the stereotype.
class ZyAssociationRelationGraph : public ZyRelationGraphKind<ZyAssociationRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeAssociationRelation;
    static constexpr int kElementType = TypeAssociationRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::None;
    static constexpr Labels kLabels = Labels::All;

    ZyAssociationRelationGraph() = default;
    ZyAssociationRelationGraph(const ZyAssociationRelationGraph& other) = default;
    ZyAssociationRelationGraph& operator=(const ZyAssociationRelationGraph& other) = default;
    ~ZyAssociationRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyAssociationRelationGraph>;
