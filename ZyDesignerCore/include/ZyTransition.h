#pragma once

#include <string>

#include "ZyCondition.h"
#include "ZyRelationKind.h"
#include "ZyTrigger.h"

// A transition of a statechart or activity diagram, from the node that is
// left (source) to the node that is entered (destination).
class ZyTransition final : public ZyRelationKind<ZyTransition>
{
public:
    static constexpr int kTypeCode = TypeTransition;
    static constexpr const char* kElementName = "Transition";
    static constexpr const char* kTempPrefix = "Transition";
    static constexpr bool kNameRequired = true;

    ZyTransition() = default;
    ZyTransition(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    // Common part, description, flow type, condition and trigger; no ends.
    ZyTransition(const ZyTransition& other);
    ZyTransition& operator=(const ZyTransition& other);
    ~ZyTransition() override = default;

    using ZyRelationKind::Read;
    using ZyRelationKind::Save;
    void Save(xercesc::DOMElement* element) override;
    ZyObjectRoot* Copy() override;

    const std::string& GetDesc() const { return m_strDesc; }
    void SetDesc(const std::string& desc);
    int GetFlowType() const { return m_iFlowType; }
    void SetFlowType(int flowType);
    const ZyCondition& GetCondition() const { return m_condition; }
    void SetCondition(const ZyCondition& condition);
    const ZyTrigger& GetTrigger() const { return m_trigger; }
    void SetTrigger(const ZyTrigger& trigger);

    // 1 when the transition leaves a start or a state and enters a state or
    // an end (the transitions that code generation turns into signals).
    int IsSignalOfState() const;

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

private:
    void AssignTransitionPart(const ZyTransition& other);

    std::string m_strDesc;
    int m_iFlowType = 0;
    ZyCondition m_condition;
    ZyTrigger m_trigger;
};

extern template class ZyTempNamed<ZyTransition>;
extern template class ZyRelationKind<ZyTransition>;
