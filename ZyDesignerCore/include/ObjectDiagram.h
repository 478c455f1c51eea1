/*
 * Ties the object diagram kind to ZyDiagramKind, which takes this class as its argument and finds
 * the type code and names in it.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of an object diagram.
class ObjectDiagram final : public ZyDiagramKind<ObjectDiagram>
{
public:
    static constexpr int kTypeCode = ObjectDiagramCode;
    static constexpr const char* kElementName = "ObjectDiagram";
    static constexpr const char* kTempPrefix = "ObjectDiagram";

    // Passes neither name nor package to the base, unlike the constructor below.
    ObjectDiagram() = default;
    ObjectDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    ObjectDiagram& operator=(const ObjectDiagram& other) = default;
};

extern template class ZyTempNamed<ObjectDiagram>;
extern template class ZyDiagramKind<ObjectDiagram>;
