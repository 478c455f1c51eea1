/*
 * Gives the shared relation template its dependency kind. The class has no state of its own, so a
 * change to the base template also changes this kind.
 */
#pragma once

#include "ZyRelationKind.h"

// The source depends on the destination.
class ZyDependencyRelation final : public ZyRelationKind<ZyDependencyRelation>
{
public:
    static constexpr int kTypeCode = TypeDependencyRelation;
    static constexpr const char* kElementName = "DependencyRelation";
    static constexpr const char* kTempPrefix = "DependencyRelation";
    static constexpr bool kNameRequired = true;

    ZyDependencyRelation() = default;
    // The name and package go to the base unchanged; any check on them happens there.
    ZyDependencyRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyDependencyRelation(const ZyDependencyRelation& other) = default;
    ZyDependencyRelation& operator=(const ZyDependencyRelation& other) = default;
};

extern template class ZyTempNamed<ZyDependencyRelation>;
extern template class ZyRelationKind<ZyDependencyRelation>;
