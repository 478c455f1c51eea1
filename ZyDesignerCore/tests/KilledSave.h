#pragma once

// A save of `target` killed midway, as by kill -9: a child process starts
// writing it and dies with no destructor run, so its new file stays beside
// the target. True when the child died that way.

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ZySafeFile.h"

namespace zytest {

inline bool LeaveAKilledSave(const std::string& target)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        ZySafeFile file(target);
        file.Write(std::string(65536, 'x'));
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace zytest
