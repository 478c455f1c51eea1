/*
 * Defines generalization as a thin kind over the relation template: the constants identify it, the
 * constructors only forward, and the class adds no data of its own.
 */
#pragma once

#include "ZyRelationKind.h"

// From the specialised classifier (source) to its base (destination).
class ZyGeneralizationRelation final : public ZyRelationKind<ZyGeneralizationRelation>
{
public:
    static constexpr int kTypeCode = TypeGeneralizationRelation;
    static constexpr const char* kElementName = "GeneralizationRelation";
    static constexpr const char* kTempPrefix = "GeneralizationRelation";
    static constexpr bool kNameRequired = true;

    ZyGeneralizationRelation() = default;
    ZyGeneralizationRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyGeneralizationRelation(const ZyGeneralizationRelation& other) = default;
    ZyGeneralizationRelation& operator=(const ZyGeneralizationRelation& other) = default;
};

// Keeps including files from instantiating these templates implicitly; one source file must hold
// the matching explicit instantiations, or linking can fail.
extern template class ZyTempNamed<ZyGeneralizationRelation>;
extern template class ZyRelationKind<ZyGeneralizationRelation>;
