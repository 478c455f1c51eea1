/*
 * Describes the deployment diagram kind to ZyDiagramKind through three compile-time constants; the
 * class adds no data of its own.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a deployment diagram.
class DeploymentDiagram final : public ZyDiagramKind<DeploymentDiagram>
{
public:
    // The base can read this only inside its member functions, because this class is still
    // incomplete while the base is being instantiated.
    static constexpr int kTypeCode = DeploymentDiagramCode;
    static constexpr const char* kElementName = "DeploymentDiagram";
    static constexpr const char* kTempPrefix = "DeploymentDiagram";

    DeploymentDiagram() = default;
    DeploymentDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    DeploymentDiagram& operator=(const DeploymentDiagram& other) = default;
};

extern template class ZyTempNamed<DeploymentDiagram>;
extern template class ZyDiagramKind<DeploymentDiagram>;
