/*
 * Binds the shared relation template to the composition kind. Nothing here enforces ownership
 * between whole and parts: the class supplies constants and constructors, and the rest is
 * inherited.
 */
#pragma once

#include "ZyRelationKind.h"

// A whole (destination) owning its parts (source).
class ZyCompositionRelation final : public ZyRelationKind<ZyCompositionRelation>
{
public:
    static constexpr int kTypeCode = TypeCompositionRelation;
    static constexpr const char* kElementName = "CompositionRelation";
    static constexpr const char* kTempPrefix = "CompositionRelation";
    static constexpr bool kNameRequired = true;

    ZyCompositionRelation() = default;
    ZyCompositionRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    // With no members here, what a copy keeps is decided by the base's copy constructor alone.
    ZyCompositionRelation(const ZyCompositionRelation& other) = default;
    ZyCompositionRelation& operator=(const ZyCompositionRelation& other) = default;
};

extern template class ZyTempNamed<ZyCompositionRelation>;
extern template class ZyRelationKind<ZyCompositionRelation>;
