/*
 * Derives a state machine from the statechart lists of a package and keeps no state of its own.
 * States picks the usable states, and Initial and MachineActions build on that choice, so they
 * agree on what belongs to the machine. An action passes from Actions through CodeName to
 * ActionIdentifier, which settles the function name. The pointers returned refer to the package's
 * own objects, which must outlive the results.
 */
#include "ZyFgcStateMachine.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "ElementTypeCode.h"
#include "ZyActionOfState.h"
#include "ZyEnd.h"
#include "ZyFgcIdentifierRules.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStart.h"
#include "ZyState.h"

namespace ZyFgcStateMachine {

std::vector<ZyStateBase*> States(const ZyPackage& package)
{
    std::vector<ZyStateBase*> states;
    for (ZyState* state : package.m_listState)
        if (state && state->IsValidState())
            states.push_back(state);
    for (ZyEnd* end : package.m_listEnd)
        if (end && end->IsValidState())
            states.push_back(end);
    return states;
}

ZyStateBase* Initial(const ZyPackage& package)
{
    const std::vector<ZyStateBase*> states = States(package);
    if (states.empty())
        return nullptr;
    // Only the first valid start state is consulted. If none of its transitions enters a member of
    // States, the break leads to the first state, not to a second start.
    for (ZyStart* start : package.m_listStart)
    {
        if (!start || !start->IsValidState())
            continue;
        for (const ZyRelation* relation : start->GetSourceRelationList())
        {
            if (relation->GetType() != TypeTransition)
                continue;
            // The search also turns down a null target or one that States left out.
            const auto entered = std::find(states.begin(), states.end(), relation->GetDest());
            if (entered != states.end())
                return *entered;
        }
        break;
    }
    return states.front();
}

std::vector<const ZyActionOfState*> Actions(const ZyStateBase& state)
{
    std::vector<const ZyActionOfState*> actions;
    const auto* own = dynamic_cast<const ZyState*>(&state);
    if (!own)
        return actions;
    // Taken by reference, because the addresses of the elements are returned; changing
    // m_vecActions makes them invalid. Other triggers and nameless actions are left out.
    for (const ZyActionOfState& action : own->m_vecActions)
        if ((action.m_iTriggerEvent == TriggerEntry || action.m_iTriggerEvent == TriggerDo ||
             action.m_iTriggerEvent == TriggerExit) &&
            !CodeName(action).empty())
            actions.push_back(&action);
    return actions;
}

std::vector<const ZyActionOfState*> MachineActions(const ZyPackage& package, const ZyFgcIdentifierRules* rules)
{
    // Names that differ as typed ("take note", "take_note") may be one
    // function of the generated class.
    std::vector<const ZyActionOfState*> actions;
    // Holds final identifiers, so the first action of a name stands for later ones in other
    // states.
    std::set<std::string> named;
    for (const ZyStateBase* state : States(package))
        for (const ZyActionOfState* action : Actions(*state))
            if (named.insert(ActionIdentifier(*action, &package, rules)).second)
                actions.push_back(action);
    return actions;
}

const std::string& CodeName(const ZyActionOfState& action)
{
    return action.m_strCodeName.empty() ? action.m_strName : action.m_strCodeName;
}

std::string ActionIdentifier(const ZyActionOfState& action, const ZyPackage* package,
                             const ZyFgcIdentifierRules* rules)
{
    // What the shipped machine class declares besides the actions.
    static constexpr std::string_view kMachineMembers[] = {"State", "GetState", "Start",   "Dispatch",        "OnExit",
                                                           "OnEnter", "Take",   "m_state", "RunEntryActions"};
    using Place = ZyFgcIdentifierRules::Place;
    // The clash test runs on the converted name, as code will show it. "Start" becomes "Start_";
    // without rules, "DoorStateMachine" in a package "Door" becomes "DoorStateMachine_".
    std::string name = rules ? rules->Identifier(CodeName(action), Place::Method) : CodeName(action);
    bool member = std::find(std::begin(kMachineMembers), std::end(kMachineMembers), name) != std::end(kMachineMembers);
    if (package && !member)
    {
        const std::string& stored = package->GetStoredCodeName();
        const std::string& typed = stored.empty() ? package->GetName() : stored;
        member = name == (rules ? rules->Identifier(typed, Place::Type) : typed) + "StateMachine";
    }
    if (member)
        name += '_';
    return name;
}

} // namespace ZyFgcStateMachine
