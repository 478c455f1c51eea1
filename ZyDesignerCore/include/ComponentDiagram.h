/*
 * Supplies the component diagram kind's constants and constructors on top of ZyDiagramKind, whose
 * code is compiled once for this class instead of in every includer.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a component diagram.
class ComponentDiagram final : public ZyDiagramKind<ComponentDiagram>
{
public:
    static constexpr int kTypeCode = ComponentDiagramCode;
    static constexpr const char* kElementName = "ComponentDiagram";
    static constexpr const char* kTempPrefix = "ComponentDiagram";

    ComponentDiagram() = default;
    ComponentDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    // Declaring the copy assignment suppresses the implicit move, so assigning from a temporary
    // copies too.
    ComponentDiagram& operator=(const ComponentDiagram& other) = default;
};

extern template class ZyTempNamed<ComponentDiagram>;
extern template class ZyDiagramKind<ComponentDiagram>;
