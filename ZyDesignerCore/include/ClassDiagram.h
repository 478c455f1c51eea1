/*
 * Gives the class diagram kind its type code and names, and leaves the behaviour to ZyDiagramKind,
 * instantiated with this very class.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of a class diagram.
class ClassDiagram final : public ZyDiagramKind<ClassDiagram>
{
public:
    // Equals TypeClassDiagram (2) in ElementTypeCode; the two enums must stay in step.
    static constexpr int kTypeCode = ClassDiagramCode;
    static constexpr const char* kElementName = "ClassDiagram";
    static constexpr const char* kTempPrefix = "ClassDiagram";

    ClassDiagram() = default;
    ClassDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    ClassDiagram& operator=(const ClassDiagram& other) = default;
};

extern template class ZyTempNamed<ClassDiagram>;
extern template class ZyDiagramKind<ClassDiagram>;
