/*
 * Extends the shared node template with one guard condition, held by value. Its own Save and Read
 * overloads handle the element body, while the inherited overloads stay visible beside them.
 */
#pragma once

#include "ZyCondition.h"
#include "ZyNodeKind.h"

// A decision diamond of an activity diagram, with its guard condition.
class ZyDecision final : public ZyNodeKind<ZyDecision>
{
public:
    static constexpr int kTypeCode = TypeDecision;
    static constexpr const char* kElementName = "Decision";
    static constexpr const char* kTempPrefix = "Decision";

    ZyDecision() = default;
    ZyDecision(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // The defaulted copy takes the condition's texts along with the base part.
    ZyDecision(const ZyDecision& other) = default;
    ZyDecision& operator=(const ZyDecision& other) = default;

    // Deliberately empty, so calling it leaves the condition as it is.
    void Init() override {}

    const ZyCondition& GetCondition() const { return m_condition; }
    void SetCondition(const ZyCondition& condition);

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    ZyCondition m_condition;
};

extern template class ZyTempNamed<ZyDecision>;
extern template class ZyNodeKind<ZyDecision>;
