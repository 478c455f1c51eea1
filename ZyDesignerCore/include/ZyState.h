#pragma once

#include <string>
#include <vector>

#include "ZyActionOfState.h"
#include "ZyNodeKind.h"
#include "ZyStateBase.h"

// A state of a statechart: its actions, a composite status and the
// classifier it belongs to.
//
// Whenever `m_pClassifier` is set, the state is in that classifier's set of
// referring objects, so that a classifier being destroyed can clear it.
class ZyState final : public ZyNodeKind<ZyState, ZyStateBase>
{
public:
    static constexpr int kTypeCode = TypeState;
    static constexpr const char* kElementName = "State";
    static constexpr const char* kTempPrefix = "State";

    ZyState() = default;
    ZyState(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    // The copy refers to the same classifier.
    ZyState(const ZyState& other);
    ZyState& operator=(const ZyState& other);
    ~ZyState() override;

    void Init() override {}

    // Returns the previous classifier; marks the state modified.
    ZyStaticObject* SetClassifier(ZyStaticObject* classifier);
    ZyStaticObject* GetClassifier() const { return m_pClassifier; }
    void ForgetClassifier(ZyStaticObject* classifier) override;
    // The element as a classifier when it can be one (a class or an
    // interface), else null. Identifiers in files are outside input and may
    // name anything.
    static ZyStaticObject* AsClassifier(ZyObjectRoot* element);

    int GetCompositeStatus() const { return m_iCompositeStatus; }
    void SetCompositeStatus(int status);

    // Action names are unique within a state.
    int AddAction(const ZyActionOfState& action);
    // Replaces the whole list; 0 and nothing changed when the list repeats a name.
    int AddVectionActions(const std::vector<ZyActionOfState>* actions);
    int SearchAction(const std::string& name) const;
    // Positions count from 1. The cut action is a copy owned by the caller.
    ZyActionOfState* CutAction(int position);
    int DelAction(int position);
    int ClearAction();
    int GetActionCount() const { return static_cast<int>(m_vecActions.size()); }
    // The longest "trigger/name" line in bytes, for sizing the state's box.
    int GetMaxLengthOfActions() const;

    using ZyNodeKind::Read;
    using ZyNodeKind::Save;
    void Save(xercesc::DOMElement* element) override;
    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

    ZyStaticObject* m_pClassifier = nullptr;
    // Stored and persisted; nothing in the system interprets it.
    int m_iCompositeStatus = 0;
    std::vector<ZyActionOfState> m_vecActions;

private:
    // Binds the classifier read from a file, or queues it for the adjusting pass.
    void ResolveClassifier(const ZyGuid& guid);
};

extern template class ZyTempNamed<ZyState>;
extern template class ZyNodeKind<ZyState, ZyStateBase>;
