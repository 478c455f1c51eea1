/*
 * Remembers how files looked on disk and tells later whether one has changed. Remember stores
 * device, inode, size and modification time by path in a table shared by the process, and
 * ChangedSinceRemembered compares a fresh look with it. One mutex guards the table; the disk is
 * queried before locking, so a slow one does not hold up other threads.
 */
#include "ZyFileStamp.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <tuple>

namespace {

struct Look
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long seconds = 0;
    long nanoseconds = 0;

    bool operator==(const Look& other) const
    {
        return std::tie(device, inode, size, seconds, nanoseconds) ==
               std::tie(other.device, other.inode, other.size, other.seconds, other.nanoseconds);
    }
};

bool LookOf(const std::string& path, Look& look)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // A safe writer renames a new file over the old one, so the inode tells a
    // replaced file even when size and time happen to match.
    look = Look{info.st_dev, info.st_ino, info.st_size, static_cast<long long>(info.st_mtim.tv_sec),
                info.st_mtim.tv_nsec};
    return true;
}

std::mutex& Guard()
{
    static std::mutex guard;
    return guard;
}

std::map<std::string, Look>& Looks()
{
    static std::map<std::string, Look> looks;
    return looks;
}

} // namespace

void ZyFileStamp::Remember(const std::string& path)
{
    Look look;
    const bool found = LookOf(path, look);
    const std::lock_guard<std::mutex> lock(Guard());
    // A file that cannot be examined is forgotten, so no outdated look remains.
    if (found)
        Looks()[path] = look;
    else
        Looks().erase(path);
}

bool ZyFileStamp::ChangedSinceRemembered(const std::string& path)
{
    Look now;
    // A file that is gone counts as unchanged, as does a path never remembered.
    if (!LookOf(path, now))
        return false;
    const std::lock_guard<std::mutex> lock(Guard());
    const auto known = Looks().find(path);
    return known != Looks().end() && !(known->second == now);
}
