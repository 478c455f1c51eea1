/*
 * Replaces a target file as a whole: the bytes go to a temporary file in the target's own folder,
 * and Commit renames that file over the target, which keeps its old content until then. Write may
 * run many times before one Commit; after a failure both return false. The destructor discards
 * what was not committed. ReadWhole works alone and shares no state with this.
 */
#include "ZySafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// "a.xml" gives ".", "/a.xml" gives "/" and "/d/a.xml" gives "/d".
std::string FolderOf(const std::string& path)
{
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos)
        return ".";
    return last == 0 ? "/" : path.substr(0, last);
}

mode_t NewFileMode(const std::string& target)
{
    struct stat info;
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    // umask tells the old mask only while setting a new one, so the old one is put back at once;
    // with mask 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ZySafeFile::ZySafeFile(const std::string& target, Flush flush)
    : m_strTarget(target)
    , m_flush(flush)
{
    std::string pattern = FolderOf(target) + "/.zy_save_XXXXXX";
    // mkstemp overwrites the X's in place, so it needs a writable buffer ending in a zero byte.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkstemp(name.data());
    if (m_fd < 0)
    {
        m_bFailed = true;
        m_strError = std::string("cannot create a file in the folder of ") + target + ": " + std::strerror(errno);
        return;
    }
    m_strTempName = name.data();
    ::fchmod(m_fd, NewFileMode(target));
}

ZySafeFile::~ZySafeFile()
{
    Abandon();
}

void ZySafeFile::Fail(const char* what)
{
    // The first error is kept. Commit calls this before Abandon, whose close and unlink could
    // change errno.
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
    const int fd = m_fd;
    // Cleared before close, so that Abandon cannot close the same descriptor twice.
    m_fd = -1;
    if (::close(fd) != 0)
    {
        Fail("cannot close");
        Abandon();
        return false;
    }
    if (::rename(m_strTempName.c_str(), m_strTarget.c_str()) != 0)
    {
        Fail("cannot replace");
        Abandon();
        return false;
    }
    m_strTempName.clear();
    if (m_flush == Flush::Later)
        return true;
    // The new name is part of the folder's data, so the folder is flushed too. A failure here is
    // not reported, as the target is already replaced.
    const int dir = ::open(FolderOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool ZySafeFile::WriteWhole(const std::string& target, std::string_view bytes, std::string* error)
{
    ZySafeFile file(target);
    const bool ok = file.Write(bytes) && file.Commit();
    if (!ok && error)
        *error = file.GetError();
    return ok;
}

bool ZySafeFile::ReadWhole(const std::string& path, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    std::string content;
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Reached only after a full read, so a failure leaves the caller's bytes as they were.
    bytes.swap(content);
    return true;
}
