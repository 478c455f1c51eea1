/*
 * Adds an action and a composite status to the common node kind, with its own Save and Read for an
 * element beside those inherited from ZyNodeKind. The action is held by value, so the defaulted
 * copies duplicate it with the activity.
 */
#pragma once

#include "ZyActionOfActivity.h"
#include "ZyNodeKind.h"

// An activity of an activity diagram, with the action it performs.
class ZyActivity final : public ZyNodeKind<ZyActivity>
{
public:
    static constexpr int kTypeCode = TypeActivity;
    static constexpr const char* kElementName = "Activity";
    static constexpr const char* kTempPrefix = "Activity";

    ZyActivity() = default;
    ZyActivity(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyActivity(const ZyActivity& other) = default;
    ZyActivity& operator=(const ZyActivity& other) = default;

    // Deliberately empty override: calling it changes neither the action nor the status.
    void Init() override {}

    int GetCompositeStatus() const { return m_iCompositeStatus; }
    void SetCompositeStatus(int status);
    const ZyActionOfActivity& GetAction() const { return m_action; }
    void SetAction(const ZyActionOfActivity& action);

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    // Declaring this overload would hide the inherited Save forms, which the using lines above
    // keep callable; the same holds for Read.
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    // Stored and persisted; nothing in the system interprets it.
    int m_iCompositeStatus = 0;
    ZyActionOfActivity m_action;
};

extern template class ZyTempNamed<ZyActivity>;
extern template class ZyNodeKind<ZyActivity>;
