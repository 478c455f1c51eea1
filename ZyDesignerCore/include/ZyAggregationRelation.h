/*
 * Defines the aggregation as a relation kind over ZyRelationKind, adding a compile-time name
 * requirement to the usual code and names but no data of its own.
 */
#pragma once

#include "ZyRelationKind.h"

// A whole (destination) holding parts (source) by reference.
class ZyAggregationRelation final : public ZyRelationKind<ZyAggregationRelation>
{
public:
    static constexpr int kTypeCode = TypeAggregationRelation;
    static constexpr const char* kElementName = "AggregationRelation";
    static constexpr const char* kTempPrefix = "AggregationRelation";
    // Being a constant expression, it can be tested by the template base without storing a flag in
    // every relation.
    static constexpr bool kNameRequired = true;

    ZyAggregationRelation() = default;
    ZyAggregationRelation(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyAggregationRelation(const ZyAggregationRelation& other) = default;
    ZyAggregationRelation& operator=(const ZyAggregationRelation& other) = default;
};

extern template class ZyTempNamed<ZyAggregationRelation>;
extern template class ZyRelationKind<ZyAggregationRelation>;
