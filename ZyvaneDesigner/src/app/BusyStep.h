#pragma once

class IWorkspaceHost;

// A step that may take a while, shown (its text in the status bar, the busy
// cursor) for as long as the object lives, so that every way out of the step
// ends it before the user is told anything.
class BusyStep
{
public:
    BusyStep(IWorkspaceHost& host, int stringId);
    ~BusyStep();
    BusyStep(const BusyStep&) = delete;
    BusyStep& operator=(const BusyStep&) = delete;

private:
    IWorkspaceHost& m_host;
};
