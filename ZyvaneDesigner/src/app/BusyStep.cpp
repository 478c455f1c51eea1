/*
 * Reports the step's start by its string id, end by 0.
 */
#include "BusyStep.h"

#include "IWorkspaceHost.h"

BusyStep::BusyStep(IWorkspaceHost& host, int stringId) : m_host(host)
{
    m_host.ShowStatus(stringId);
}

BusyStep::~BusyStep()
{
    m_host.ShowStatus(0);
}
