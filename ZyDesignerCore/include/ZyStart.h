/*
 * Supplies the type code, element name and prefix that turn the node template into a start state.
 */
#pragma once

#include "ZyNodeKind.h"
#include "ZyStateBase.h"

// The initial pseudo-state of a statechart.
class ZyStart final : public ZyNodeKind<ZyStart, ZyStateBase>
{
public:
    static constexpr int kTypeCode = TypeStart;
    static constexpr const char* kElementName = "StartState";
    static constexpr const char* kTempPrefix = "Start";

    ZyStart() = default;
    ZyStart(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyStart(const ZyStart& other) = default;
    ZyStart& operator=(const ZyStart& other) = default;

    // Replaces the inherited version, so a virtual Init call on a start does not reach
    // ZyStaticObject::Init.
    void Init() override {}
};

extern template class ZyTempNamed<ZyStart>;
extern template class ZyNodeKind<ZyStart, ZyStateBase>;
