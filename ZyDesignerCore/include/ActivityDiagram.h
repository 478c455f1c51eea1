/*
 * Binds the activity diagram kind to the shared ZyDiagramKind template, passing its own type so
 * the base can use the constants below without virtual calls.
 */
#pragma once

#include "ZyDiagramKind.h"

// The model side of an activity diagram.
class ActivityDiagram final : public ZyDiagramKind<ActivityDiagram>
{
public:
    static constexpr int kTypeCode = ActivityDiagramCode;
    static constexpr const char* kElementName = "ActivityDiagram";
    static constexpr const char* kTempPrefix = "ActivityDiagram";

    ActivityDiagram() = default;
    ActivityDiagram(const std::string& name, ZyPackage* package) : ZyDiagramKind(name, package) {}
    ActivityDiagram& operator=(const ActivityDiagram& other) = default;
};

// Stops each including file from instantiating these; one source file must hold the matching
// definitions.
extern template class ZyTempNamed<ActivityDiagram>;
extern template class ZyDiagramKind<ActivityDiagram>;
