/*
 * Defines the final state as a node kind layered on the state base, adding only its identifying
 * constants and forwarding constructors.
 */
#pragma once

#include "ZyNodeKind.h"
#include "ZyStateBase.h"

// The final state of a statechart.
class ZyEnd final : public ZyNodeKind<ZyEnd, ZyStateBase>
{
public:
    static constexpr int kTypeCode = TypeEnd;
    static constexpr const char* kElementName = "EndState";
    static constexpr const char* kTempPrefix = "End";

    ZyEnd() = default;
    ZyEnd(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyEnd(const ZyEnd& other) = default;
    ZyEnd& operator=(const ZyEnd& other) = default;

    // Deliberately empty override: calling it leaves the object as it was.
    void Init() override {}
};

extern template class ZyTempNamed<ZyEnd>;
extern template class ZyNodeKind<ZyEnd, ZyStateBase>;
