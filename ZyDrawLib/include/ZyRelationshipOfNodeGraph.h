/*
 * Supplies the constants and the factory function that turn the shared connector template into a
 * concrete link; drawing, picking, dragging and binding all run in the template and its base.
 */
#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A link between deployment nodes and devices: drawn and dragged exactly like
// an association.
class ZyRelationshipOfNodeGraph : public ZyRelationGraphKind<ZyRelationshipOfNodeGraph>
{
public:
    static constexpr int kGraphType = GraphTypeRelationshipOfNode;
    static constexpr int kElementType = TypeRelationshipOfNode;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::None;
    static constexpr Labels kLabels = Labels::All;

    ZyRelationshipOfNodeGraph() = default;
    ZyRelationshipOfNodeGraph(const ZyRelationshipOfNodeGraph& other) = default;
    ZyRelationshipOfNodeGraph& operator=(const ZyRelationshipOfNodeGraph& other) = default;
    ~ZyRelationshipOfNodeGraph() override;

    // Its address goes to GenerateWithRelation as a plain function pointer, so it must stay static
    // and keep exactly this signature.
    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

extern template class ZyRelationGraphKind<ZyRelationshipOfNodeGraph>;
