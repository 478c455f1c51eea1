/*
 * Describes a swimlane through three constants and an empty Init, and inherits the rest from
 * ZyNodeKind instantiated on the class itself.
 */
#pragma once

#include "ZyNodeKind.h"

// A swimlane of an activity diagram.
class ZySwimlane final : public ZyNodeKind<ZySwimlane>
{
public:
    static constexpr int kTypeCode = TypeSwimlane;
    static constexpr const char* kElementName = "Swimlane";
    static constexpr const char* kTempPrefix = "Swimlane";

    ZySwimlane() = default;
    ZySwimlane(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZySwimlane(const ZySwimlane& other) = default;
    ZySwimlane& operator=(const ZySwimlane& other) = default;

    void Init() override {}
};

// Stops including files from instantiating these templates implicitly, so one source file must
// define both instantiations.
extern template class ZyTempNamed<ZySwimlane>;
extern template class ZyNodeKind<ZySwimlane>;
