/*
 * Makes the sequence diagram a distinct kind of ZyDiagramKind by supplying its constants; the
 * class itself adds only constructors and assignment.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a sequence diagram.
class SequenceDiagram final : public ZyDiagramKind<SequenceDiagram>
{
public:
    static constexpr int kTypeCode = SequenceDiagramCode;
    static constexpr const char* kElementName = "SequenceDiagram";
    static constexpr const char* kTempPrefix = "SequenceDiagram";

    SequenceDiagram() = default;
    SequenceDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    SequenceDiagram& operator=(const SequenceDiagram& other) = default;
};

// Both templates are instantiated elsewhere for this class, so includers only refer to that code.
extern template class ZyTempNamed<SequenceDiagram>;
extern template class ZyDiagramKind<SequenceDiagram>;
