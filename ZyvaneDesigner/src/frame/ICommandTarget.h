#pragma once

// Something that handles commands of the static command table. The frame
// asks its targets in turn; the first that knows an id decides its state and
// runs it.
class ICommandTarget
{
public:
    struct State
    {
        bool enabled = true;
        // Items with a check mark (bar toggles, languages).
        bool checkable = false;
        bool checked = false;
    };

    virtual ~ICommandTarget() = default;

    // True when this target handles the id; then `state` tells whether the
    // command may run now and whether its item is checked.
    virtual bool UpdateCommand(int id, State& state) = 0;
    // True when this target handled the id.
    virtual bool ExecuteCommand(int id) = 0;
};
