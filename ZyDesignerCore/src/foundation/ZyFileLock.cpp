#include "ZyFileLock.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "ZySafeFile.h"

namespace {

// The most a mark holds: a process id and a host name.
constexpr std::uintmax_t kMostMarkBytes = 512;

std::string ThisHost()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return name;
}

std::string MarkText()
{
    return std::to_string(::getpid()) + " " + ThisHost() + "\n";
}

// The mark's holder; false when there is no mark or it cannot be read.
bool ReadMark(const std::string& mark, ZyFileLock::Holder& holder)
{
    std::string text;
    if (!ZySafeFile::ReadWhole(mark, text, kMostMarkBytes))
        return false;
    const std::size_t blank = text.find(' ');
    char* end = nullptr;
    holder.pid = std::strtol(text.c_str(), &end, 10);
    if (blank == std::string::npos || end != text.c_str() + blank || holder.pid <= 0)
        return false;
    holder.host = text.substr(blank + 1);
    while (!holder.host.empty() && (holder.host.back() == '\n' || holder.host.back() == '\r'))
        holder.host.pop_back();
    return true;
}

bool IsOwn(const ZyFileLock::Holder& holder)
{
    return holder.pid == ::getpid() && holder.host == ThisHost();
}

// A process on another host cannot be asked, so its mark counts.
bool IsAlive(const ZyFileLock::Holder& holder)
{
    if (holder.host != ThisHost())
        return true;
    if (holder.pid > INT_MAX)
        return false;
    return ::kill(static_cast<pid_t>(holder.pid), 0) == 0 || errno == EPERM;
}

} // namespace

std::string ZyFileLock::MarkPathOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".zylock";
}

bool ZyFileLock::HeldElsewhere(const std::string& path, Holder* holder)
{
    Holder found;
    if (!ReadMark(MarkPathOf(path), found) || IsOwn(found) || !IsAlive(found))
        return false;
    if (holder)
        *holder = found;
    return true;
}

bool ZyFileLock::Take(const std::string& path)
{
    const std::string mark = MarkPathOf(path);
    Holder found;
    if (ReadMark(mark, found))
    {
        if (IsOwn(found))
            return true;
        if (IsAlive(found))
            return false;
    }
    // A stale or unreadable mark is replaced; the rename keeps a reader from
    // ever seeing half a mark.
    return ZySafeFile::WriteWhole(mark, MarkText());
}

void ZyFileLock::Release(const std::string& path)
{
    const std::string mark = MarkPathOf(path);
    Holder found;
    if (ReadMark(mark, found) && IsOwn(found))
        ::unlink(mark.c_str());
}
