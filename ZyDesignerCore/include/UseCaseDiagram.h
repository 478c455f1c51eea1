/*
 * Defines the use case diagram kind by handing its own class to ZyDiagramKind and supplying the
 * code and names for it.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a use case diagram.
class UseCaseDiagram final : public ZyDiagramKind<UseCaseDiagram>
{
public:
    static constexpr int kTypeCode = UseCaseDiagramCode;
    static constexpr const char* kElementName = "UseCaseDiagram";
    static constexpr const char* kTempPrefix = "UseCaseDiagram";

    UseCaseDiagram() = default;
    UseCaseDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    UseCaseDiagram& operator=(const UseCaseDiagram& other) = default;
};

// A template member added to the base needs the explicit instantiation rebuilt before includers
// can link.
extern template class ZyTempNamed<UseCaseDiagram>;
extern template class ZyDiagramKind<UseCaseDiagram>;
