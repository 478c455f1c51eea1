#include "ZySafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <random>

namespace {

// Every new file of the writer starts with this; a file of this name that no
// writer holds locked is what a killed save left behind.
constexpr const char* kTempPrefix = ".zy_save_";

std::string FolderOf(const std::string& path)
{
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos)
        return ".";
    return last == 0 ? "/" : path.substr(0, last);
}

// A name for the new file that no other writer in this folder is likely to
// pick: a per-process random seed mixed with a counter (no system call per
// name). O_EXCL makes a clash, or anything planted under the name, only a
// retry, never a file shared or a link followed.
std::string TempNameCandidate()
{
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    static std::atomic<std::uint64_t> counter{0};
    // splitmix64: consecutive counters give unrelated names.
    std::uint64_t x = seed + counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static const char letters[] = "0123456789abcdefghijklmnopqrstuv";
    std::string name = kTempPrefix;
    for (int i = 0; i < 12; ++i, x >>= 5)
        name += letters[x & 31];
    return name;
}

// True when the permission bits of an existing file deny writing it, as an
// editor reads them: for the superuser only a file with no write bit at all,
// for anyone else the bits that apply to them.
bool PermissionDeniesWriting(const std::string& path, const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return false;
    if (::geteuid() == 0)
        return (info.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

// Opens and locks a new file under a fresh name in `folder`: -1 when none
// could be made. The lock tells the clean-up of stale files that a live
// writer holds it; a name that the clean-up removed before the lock was
// taken is given up for another.
int CreateLockedTemp(const std::string& folder, mode_t mode, std::string& name)
{
    for (int attempt = 1; attempt <= 100; ++attempt)
    {
        std::string candidate = folder + TempNameCandidate();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0)
        {
            if (errno != EEXIST)
                return -1;
            continue;
        }
        struct stat opened;
        struct stat named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(candidate.c_str(), &named) == 0 && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
        {
            name = std::move(candidate);
            return fd;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

ZySafeFile::ZySafeFile(const std::string& target, Flush flush)
    : m_strTarget(target)
    , m_flush(flush)
{
    // A replaced file keeps its mode; a new one gets what any program's new
    // file gets, the process's umask applied by the kernel at creation. The
    // new file is made with no more than the old file's permission bits, so
    // its content is never readable by more people than the old file's was.
    struct stat info;
    const bool replacing = ::stat(target.c_str(), &info) == 0;
    // The rename needs only the folder's permission, so without this test a
    // file the user made read-only would be replaced all the same.
    if (replacing && PermissionDeniesWriting(target, info))
    {
        m_bFailed = true;
        m_bReadOnlyTarget = true;
        m_strError = target + " is read-only";
        return;
    }
    const mode_t createMode = replacing ? (info.st_mode & 0777) : 0666;
    m_fd = CreateLockedTemp(FolderOf(target) + "/", createMode, m_strTempName);
    if (m_fd < 0)
    {
        m_bFailed = true;
        m_strError = std::string("cannot create a file in the folder of ") + target + ": " + std::strerror(errno);
        return;
    }
    // The umask may have taken bits the old file had, and the kernel drops
    // set-user-ID, set-group-ID and sticky bits at creation.
    if (replacing)
        ::fchmod(m_fd, info.st_mode & 07777);
}

ZySafeFile::~ZySafeFile()
{
    Abandon();
}

void ZySafeFile::Fail(const char* what)
{
    if (!m_bFailed)
        m_strError = std::string(what) + " " + m_strTarget + ": " + std::strerror(errno);
    m_bFailed = true;
}

void ZySafeFile::Abandon()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strTempName.empty())
    {
        ::unlink(m_strTempName.c_str());
        m_strTempName.clear();
    }
}

bool ZySafeFile::Write(const void* data, std::size_t size)
{
    if (m_bFailed || m_fd < 0)
        return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            Fail("cannot write");
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ZySafeFile::Commit()
{
    if (m_bFailed || m_fd < 0)
    {
        Abandon();
        return false;
    }
    if (m_flush == Flush::Now && ::fsync(m_fd) != 0)
    {
        Fail("cannot flush");
        Abandon();
        return false;
    }
    // The duplicate keeps the lock while the checked close happens and until
    // the rename, so the clean-up of stale files never takes the new file.
    const int lockFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
    {
        Fail("cannot close");
        if (lockFd >= 0)
            ::close(lockFd);
        Abandon();
        return false;
    }
    const bool renamed = ::rename(m_strTempName.c_str(), m_strTarget.c_str()) == 0;
    if (!renamed)
        Fail("cannot replace");
    if (lockFd >= 0)
        ::close(lockFd);
    if (!renamed)
    {
        Abandon();
        return false;
    }
    m_strTempName.clear();
    if (m_flush == Flush::Later)
        return true;
    const int dir = ::open(FolderOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int ZySafeFile::RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderOf(target) + "/";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::size_t prefixLength = std::strlen(kTempPrefix);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir))
    {
        if (std::strncmp(entry->d_name, kTempPrefix, prefixLength) != 0)
            continue;
        const std::string path = folder + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A writer that is alive holds its file locked; the lock of a killed
        // one went with its process. Only the file that was locked here is
        // removed, not whatever took its name meanwhile.
        struct stat opened;
        struct stat named;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev &&
            ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

bool ZySafeFile::WriteWhole(const std::string& target, std::string_view bytes, std::string* error)
{
    ZySafeFile file(target);
    const bool ok = file.Write(bytes) && file.Commit();
    if (!ok && error)
        *error = file.GetError();
    return ok;
}

namespace {

std::string TooLarge(std::uintmax_t limit)
{
    return "it is larger than " + std::to_string(limit) + " bytes, the most a file of its kind may hold";
}

// Why a file of this kind and size cannot be read, or empty when it can.
std::string Refusal(const struct stat& info, std::uintmax_t limit)
{
    if (S_ISDIR(info.st_mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(info.st_mode))
        return "it is a FIFO (named pipe), not a regular file";
    if (S_ISSOCK(info.st_mode))
        return "it is a socket, not a regular file";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "it is a device, not a regular file";
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return TooLarge(limit);
    return std::string();
}

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

} // namespace

int ZySafeFile::OpenRegular(const std::string& path, std::string* error)
{
    // Non-blocking: opening a FIFO for reading would otherwise wait for a
    // writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        SetError(error, std::strerror(errno));
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0)
    {
        SetError(error, std::strerror(errno));
        ::close(fd);
        return -1;
    }
    if (std::string why = Refusal(info, UINTMAX_MAX); !why.empty())
    {
        SetError(error, std::move(why));
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool ZySafeFile::IsReadableRegular(const std::string& path, std::uintmax_t limit, std::string* error)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
    {
        SetError(error, std::strerror(errno));
        return false;
    }
    std::string why = Refusal(info, limit);
    if (why.empty())
        return true;
    SetError(error, std::move(why));
    return false;
}

bool ZySafeFile::ReadWhole(const std::string& path, std::string& bytes, std::uintmax_t limit, std::string* error)
{
    const int fd = OpenRegular(path, error);
    if (fd < 0)
        return false;
    struct stat info;
    std::string why;
    if (::fstat(fd, &info) != 0)
        why = std::strerror(errno);
    else
        why = Refusal(info, limit);
    if (!why.empty())
    {
        SetError(error, std::move(why));
        ::close(fd);
        return false;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(got) > limit)
        {
            SetError(error, TooLarge(limit));
            ::close(fd);
            return false;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    bytes.swap(content);
    return true;
}
