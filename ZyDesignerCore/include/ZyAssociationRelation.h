/*
 * Makes the association a concrete relation kind by passing the class to its own base template. It
 * adds no data or functions of its own; the base can read the constants below at compile time.
 */
#pragma once

#include "ZyRelationKind.h"

// An association between two elements.
class ZyAssociationRelation final : public ZyRelationKind<ZyAssociationRelation>
{
public:
    static constexpr int kTypeCode = TypeAssociationRelation;
    static constexpr const char* kElementName = "AssociationRelation";
    static constexpr const char* kTempPrefix = "AssociationRelation";
    static constexpr bool kNameRequired = true;

    ZyAssociationRelation() = default;
    ZyAssociationRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyAssociationRelation(const ZyAssociationRelation& other) = default;
    ZyAssociationRelation& operator=(const ZyAssociationRelation& other) = default;
};

// Both templates need an explicit instantiation in exactly one source file, or linking can fail.
extern template class ZyTempNamed<ZyAssociationRelation>;
extern template class ZyRelationKind<ZyAssociationRelation>;
