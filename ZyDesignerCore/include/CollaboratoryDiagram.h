/*
 * Defines the collaboratory diagram kind as a thin class over ZyDiagramKind, which receives the
 * class itself as template argument and so can look up its constants at compile time.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a collaboration diagram.
class CollaboratoryDiagram final : public ZyDiagramKind<CollaboratoryDiagram>
{
public:
    static constexpr int kTypeCode = CollaboratoryDiagramCode;
    static constexpr const char* kElementName = "CollaboratoryDiagram";
    static constexpr const char* kTempPrefix = "CollaboratoryDiagram";

    CollaboratoryDiagram() = default;
    CollaboratoryDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    CollaboratoryDiagram& operator=(const CollaboratoryDiagram& other) = default;
};

// Without a matching instantiation definition in one source file, uses of these templates fail to
// link.
extern template class ZyTempNamed<CollaboratoryDiagram>;
extern template class ZyDiagramKind<CollaboratoryDiagram>;
