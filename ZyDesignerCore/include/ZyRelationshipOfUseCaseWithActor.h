/*
 * Lets actor links use the shared relation template, which picks up these constants at compile
 * time through its Kind parameter.
 */
#pragma once

#include "ZyRelationKind.h"

// A link between an actor and a use case.
class ZyRelationshipOfUseCaseWithActor final : public ZyRelationKind<ZyRelationshipOfUseCaseWithActor>
{
public:
    static constexpr int kTypeCode = TypeRelationshipOfUseCaseWithActor;
    static constexpr const char* kElementName = "ActorWithUseCaseAssociation";
    static constexpr const char* kTempPrefix = "ActorWithUseCaseAssociation";
    static constexpr bool kNameRequired = false;

    // Not a blank object: the base constructor draws a temporary name, passes a null package and
    // sets the type code.
    ZyRelationshipOfUseCaseWithActor() = default;
    // Copy calls this with a null package.
    ZyRelationshipOfUseCaseWithActor(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyRelationshipOfUseCaseWithActor(const ZyRelationshipOfUseCaseWithActor& other) = default;
    ZyRelationshipOfUseCaseWithActor& operator=(const ZyRelationshipOfUseCaseWithActor& other) = default;
};

extern template class ZyTempNamed<ZyRelationshipOfUseCaseWithActor>;
extern template class ZyRelationKind<ZyRelationshipOfUseCaseWithActor>;
