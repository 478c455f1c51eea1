/*
 * Turns the shared node template into the component kind. The class holds only constants and
 * forwarding constructors, so all state and behaviour come from the base.
 */
#pragma once

#include "ZyNodeKind.h"

// A component of a component or deployment model.
class ZyComponent final : public ZyNodeKind<ZyComponent>
{
public:
    static constexpr int kTypeCode = TypeComponent;
    static constexpr const char* kElementName = "Component";
    static constexpr const char* kTempPrefix = "Component";

    ZyComponent() = default;
    ZyComponent(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // Copying adds nothing to what the base copies.
    ZyComponent(const ZyComponent& other) = default;
    ZyComponent& operator=(const ZyComponent& other) = default;
};

extern template class ZyTempNamed<ZyComponent>;
extern template class ZyNodeKind<ZyComponent>;
