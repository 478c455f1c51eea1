/*
 * Describes one connector kind through constants and a static producer, and passes the class
 * itself as template argument to its base, which can therefore reach them at compile time without
 * virtual calls.
 */
#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A generalization: the path ends in a hollow triangle at the general
// element; only the stereotype is written.
class ZyGeneralizationRelationGraph : public ZyRelationGraphKind<ZyGeneralizationRelationGraph>
{
public:
    static constexpr int kGraphType = GraphTypeGeneralizationRelation;
    static constexpr int kElementType = TypeGeneralizationRelation;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::HollowTriangle;
    static constexpr Labels kLabels = Labels::StereotypeOnly;

    ZyGeneralizationRelationGraph() = default;
    ZyGeneralizationRelationGraph(const ZyGeneralizationRelationGraph& other) = default;
    ZyGeneralizationRelationGraph& operator=(const ZyGeneralizationRelationGraph& other) = default;
    ~ZyGeneralizationRelationGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

// Keeps including files from instantiating the base's non-inline members themselves, so the
// program needs one explicit instantiation definition to link.
extern template class ZyRelationGraphKind<ZyGeneralizationRelationGraph>;
