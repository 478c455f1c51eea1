/*
 * Supplies the constants from which the ZyNodeKind template builds creation, temporary naming and
 * the XML frame, and adds two texts of its own to that shared part.
 */
#pragma once

#include <string>

#include "ZyNodeKind.h"

// A processing node of a deployment model, with a network address and a
// cardinality as free texts.
class ZyNode final : public ZyNodeKind<ZyNode>
{
public:
    static constexpr int kTypeCode = TypeNode;
    static constexpr const char* kElementName = "Node";
    static constexpr const char* kTempPrefix = "Node";

    ZyNode() = default;
    ZyNode(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyNode(const ZyNode& other) = default;
    // Copy() in the base builds a new element from the name alone and then assigns, so this
    // memberwise assignment is what carries both texts over.
    ZyNode& operator=(const ZyNode& other) = default;

    const std::string& GetNetworkAddress() const { return m_strNetworkAddress; }
    const std::string& GetCardinality() const { return m_strCardinality; }
    void SetNetworkAddress(const std::string& address);
    void SetCardinality(const std::string& cardinality);

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

private:
    std::string m_strNetworkAddress;
    std::string m_strCardinality;
};

// Suppresses implicit instantiation in including files, so one source file must instantiate both
// templates explicitly.
extern template class ZyTempNamed<ZyNode>;
extern template class ZyNodeKind<ZyNode>;
