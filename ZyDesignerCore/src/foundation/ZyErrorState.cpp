/*
 * Keeps the last error code and a count of reported errors for the whole program, and passes each
 * error to one optional observer.
 */
#include "ZyErrorState.h"

namespace {
int g_lastError = ZyErrorNone;
int g_errorCount = 0;
ZyErrorObserver g_observer = nullptr;
}

int SetZyLastError(int code)
{
    if (code == ZyErrorNone)
        return ClearZyLastError();
    ++g_errorCount;
    g_lastError = code;
    // The code and count are already updated, so the observer can query them.
    if (g_observer)
        g_observer(code);
    return code;
}

int ClearZyLastError()
{
    // The count is kept here; ResetZyErrorState clears both.
    g_lastError = ZyErrorNone;
    return 1;
}

int ResetZyErrorState()
{
    g_lastError = ZyErrorNone;
    g_errorCount = 0;
    return 1;
}

int GetZyLastError()
{
    return g_lastError;
}

int GetZyErrorCount()
{
    return g_errorCount;
}

ZyErrorObserver SetZyErrorObserver(ZyErrorObserver observer)
{
    ZyErrorObserver previous = g_observer;
    g_observer = observer;
    return previous;
}
