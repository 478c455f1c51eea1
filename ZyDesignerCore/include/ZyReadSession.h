#pragma once

class ZyLoadReport;

// One outermost model or library file read: holds the read lock, starts and
// ends with empty read maps and collects what the readers drop into a load
// report. Every exit of the read, an exception included, gives the lock and
// the maps back. A read started while another one holds the lock is refused
// (IsActive is false) and touches nothing. Library reads nested in a read do
// not make a session of their own: they fill the enclosing read's maps.
class ZyReadSession
{
public:
    explicit ZyReadSession(ZyLoadReport* report);
    ~ZyReadSession();
    ZyReadSession(const ZyReadSession&) = delete;
    ZyReadSession& operator=(const ZyReadSession&) = delete;

    bool IsActive() const { return m_bActive; }

    // Whether an outermost read is under way.
    static bool InRead();

private:
    bool m_bActive = false;
    ZyLoadReport* m_pPreviousReport = nullptr;
};
