/*
 * Sets up the statechart diagram kind over ZyDiagramKind, with the constants that distinguish it
 * from the other kinds fixed at compile time.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a statechart diagram.
class StatechartDiagram final : public ZyDiagramKind<StatechartDiagram>
{
public:
    // The value is 4, the same as TypeStatechartDiagram, and has to stay equal to it.
    static constexpr int kTypeCode = StatechartDiagramCode;
    static constexpr const char* kElementName = "StatechartDiagram";
    static constexpr const char* kTempPrefix = "StatechartDiagram";

    StatechartDiagram() = default;
    StatechartDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    StatechartDiagram& operator=(const StatechartDiagram& other) = default;
};

extern template class ZyTempNamed<StatechartDiagram>;
extern template class ZyDiagramKind<StatechartDiagram>;
