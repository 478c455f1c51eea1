#pragma once

#include "ZyNodeKind.h"

// A fork or join bar of an activity diagram, with the time-out the user gave it.
class ZySynchronization final : public ZyNodeKind<ZySynchronization>
{
public:
    static constexpr int kTypeCode = TypeSynchronization;
    static constexpr const char* kElementName = "Synchronization";
    static constexpr const char* kTempPrefix = "Synchronization";

    ZySynchronization() = default;
    ZySynchronization(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZySynchronization(const ZySynchronization& other) = default;
    ZySynchronization& operator=(const ZySynchronization& other) = default;

    void Init() override {}

    int GetTimeOut() const { return m_iTimeOut; }
    void SetTimeOut(int timeOut);

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    // Stored and persisted; nothing in the system computes with it.
    int m_iTimeOut = 0;
};

extern template class ZyTempNamed<ZySynchronization>;
extern template class ZyNodeKind<ZySynchronization>;
