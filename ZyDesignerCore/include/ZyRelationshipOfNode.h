/*
 * Gives the shared relation template its constants for node connections; creating, copying, saving
 * and reading all run in that template.
 */
#pragma once

#include "ZyRelationKind.h"

// A connection between deployment nodes.
class ZyRelationshipOfNode final : public ZyRelationKind<ZyRelationshipOfNode>
{
public:
    static constexpr int kTypeCode = TypeRelationshipOfNode;
    static constexpr const char* kElementName = "NodeAssociation";
    static constexpr const char* kTempPrefix = "NodeAssociation";
    static constexpr bool kNameRequired = false;

    ZyRelationshipOfNode() = default;
    ZyRelationshipOfNode(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyRelationshipOfNode(const ZyRelationshipOfNode& other) = default;
    ZyRelationshipOfNode& operator=(const ZyRelationshipOfNode& other) = default;
};

// Stops each including file from instantiating the template itself; some source file must
// instantiate it explicitly, or linking can fail.
extern template class ZyTempNamed<ZyRelationshipOfNode>;
extern template class ZyRelationKind<ZyRelationshipOfNode>;
