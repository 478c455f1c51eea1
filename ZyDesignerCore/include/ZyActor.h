/*
 * Defines the actor as a node kind with no data of its own, only the constants and constructors
 * that ZyNodeKind is combined with.
 */
#pragma once

#include "ZyNodeKind.h"

// An actor of a use case model.
class ZyActor final : public ZyNodeKind<ZyActor>
{
public:
    static constexpr int kTypeCode = TypeActor;
    static constexpr const char* kElementName = "Actor";
    static constexpr const char* kTempPrefix = "Actor";

    ZyActor() = default;
    ZyActor(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // With the copies declared, no implicit move exists.
    ZyActor(const ZyActor& other) = default;
    ZyActor& operator=(const ZyActor& other) = default;
};

extern template class ZyTempNamed<ZyActor>;
extern template class ZyNodeKind<ZyActor>;
