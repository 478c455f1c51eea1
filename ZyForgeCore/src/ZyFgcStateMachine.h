#pragma once

#include <string>
#include <vector>

class ZyActionOfState;
class ZyFgcIdentifierRules;
class ZyPackage;
class ZyStateBase;

// The state machine that a package's statechart makes. A start state is
// where the machine begins, not a state it stays in: the machine starts in
// the state the start's transition enters. The actions of a state run as it
// is entered, while it is in it, and as it is left.
namespace ZyFgcStateMachine {

// The states the machine can be in: the package's states, then its end
// states, each that transitions wire into the statechart. Empty: the
// package has no machine.
std::vector<ZyStateBase*> States(const ZyPackage& package);

// The state the machine starts in: the first of States that a transition
// from the package's first start state enters, else the first of States;
// null without States.
ZyStateBase* Initial(const ZyPackage& package);

// The entry, do and exit actions of a state, in its order; none for a state
// of another kind.
std::vector<const ZyActionOfState*> Actions(const ZyStateBase& state);

// The actions of all States, each ActionIdentifier once: what the machine
// declares for its user to implement.
std::vector<const ZyActionOfState*> MachineActions(const ZyPackage& package, const ZyFgcIdentifierRules* rules);

// The name code calls the action by: its code name, else its name.
const std::string& CodeName(const ZyActionOfState& action);

// The function the machine of `package` declares for the action: its
// CodeName as an identifier of `rules` (as it is without rules), with "_"
// after it where it would name a member of the machine itself (Start,
// Dispatch, the State enum, the machine's class), as a keyword is renamed.
std::string ActionIdentifier(const ZyActionOfState& action, const ZyPackage* package,
                             const ZyFgcIdentifierRules* rules);

} // namespace ZyFgcStateMachine
