/*
 * Fills in the connector template for one kind of link: the template's Init copies type, colour
 * and style into each graph, while its Draw reads head and labels straight from these constants.
 */
#pragma once

#include <cstdint>

#include "ZyRelationGraphKind.h"

// A link between an actor and a use case: drawn and dragged exactly like an
// association.
class ZyRelationshipOfUseCaseWithActorGraph : public ZyRelationGraphKind<ZyRelationshipOfUseCaseWithActorGraph>
{
public:
    static constexpr int kGraphType = GraphTypeRelationshipOfUseCaseWithActor;
    static constexpr int kElementType = TypeRelationshipOfUseCaseWithActor;
    static constexpr std::uint32_t kLineColor = 0x00000000;
    static constexpr unsigned kLineStyle = 0;
    static constexpr Head kHead = Head::None;
    static constexpr Labels kLabels = Labels::All;

    ZyRelationshipOfUseCaseWithActorGraph() = default;
    ZyRelationshipOfUseCaseWithActorGraph(const ZyRelationshipOfUseCaseWithActorGraph& other) = default;
    ZyRelationshipOfUseCaseWithActorGraph& operator=(const ZyRelationshipOfUseCaseWithActorGraph& other) = default;
    ~ZyRelationshipOfUseCaseWithActorGraph() override;

    static ZyRelation* ProduceRelation(ZyFactory& factory);
};

// Stops including files from instantiating the template implicitly; one source file must hold the
// matching explicit instantiation, or linking fails.
extern template class ZyRelationGraphKind<ZyRelationshipOfUseCaseWithActorGraph>;
