/*
 * Supplies the compile-time constants that set this relation kind apart; its state and behaviour
 * come from the ZyRelationKind base, which takes the class itself as template argument.
 */
#pragma once

#include "ZyRelationKind.h"

// From the realising classifier (source) to the interface (destination).
class ZyRealizeRelation final : public ZyRelationKind<ZyRealizeRelation>
{
public:
    static constexpr int kTypeCode = TypeRealizeRelation;
    static constexpr const char* kElementName = "RealizeRelation";
    static constexpr const char* kTempPrefix = "RealizeRelation";
    static constexpr bool kNameRequired = true;

    ZyRealizeRelation() = default;
    ZyRealizeRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyRealizeRelation(const ZyRealizeRelation& other) = default;
    ZyRealizeRelation& operator=(const ZyRealizeRelation& other) = default;
};

// These keep including files from instantiating the two templates implicitly; the program needs
// one matching explicit instantiation of each.
extern template class ZyTempNamed<ZyRealizeRelation>;
extern template class ZyRelationKind<ZyRealizeRelation>;
