/*
 * Defines the device kind through constants that the shared node template takes from its argument,
 * with no state added.
 */
#pragma once

#include "ZyNodeKind.h"

// A device of a deployment model.
class ZyDevice final : public ZyNodeKind<ZyDevice>
{
public:
    static constexpr int kTypeCode = TypeDevice;
    static constexpr const char* kElementName = "Device";
    static constexpr const char* kTempPrefix = "Device";

    ZyDevice() = default;
    ZyDevice(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyDevice(const ZyDevice& other) = default;
    ZyDevice& operator=(const ZyDevice& other) = default;
};

// Including files refer to these instantiations instead of generating their own.
extern template class ZyTempNamed<ZyDevice>;
extern template class ZyNodeKind<ZyDevice>;
