/*
 * Makes, writes and removes entries below a root folder by holding an open descriptor of each
 * folder on the way, so that a step acts on the folder just opened and not on a path looked up
 * afresh. OpenParent does this walk and returns the parent folder with the last level's name.
 * WriteThrough builds on it for both kinds of write, taking the content from a fill function, and
 * the two removals act on the name inside that parent.
 */
#include "ZySafeTree.h"

#include "ZySafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ZySetup::SafeTree {

namespace {

// Owns one descriptor and closes it at the end of its scope. Copies are barred because two owners
// would close the same number twice, and by the second time it could belong to another file.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other)
        {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = other.m_fd;
            // The source gives up the number, so its destructor closes nothing.
            other.m_fd = -1;
        }
        return *this;
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Empty levels are dropped, so "a//b/" gives "a" and "b", and "" or "/" gives none. A "." stays a
// level, which MakeFolders relies on.
std::vector<std::string> Levels(const std::string& rel)
{
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (start <= rel.size())
    {
        const std::size_t slash = rel.find('/', start);
        const std::string level = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!level.empty())
            levels.push_back(level);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return levels;
}

std::string Reason(const char* what, const std::string& path, int error)
{
    // Opening a level with O_NOFOLLOW and O_DIRECTORY reports a link or a plain file through one
    // of these two codes, whose system texts would not say which rule was broken.
    if (error == ELOOP || error == ENOTDIR)
        return std::string(what) + " " + path + ": a level on the way is not a folder (or is a symbolic link)";
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// The folder holding the last level of `rel`, opened without following a
// link anywhere below the root; `leaf` gets that last level.
bool OpenParent(const std::string& root, const std::string& rel, bool create, std::vector<std::string>* created,
                Fd& parent, std::string& leaf, std::string* error)
{
    const std::vector<std::string> levels = Levels(rel);
    if (levels.empty())
    {
        if (error)
            *error = "no file name under " + root;
        return false;
    }
    // The root itself is opened without O_NOFOLLOW; the ban on links starts with the first level
    // below it.
    Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
    {
        if (error)
            *error = Reason("cannot open", root, errno);
        return false;
    }
    std::string walked;
    // The last level is left out: for "a/b/c" the loop opens "a" and then "b", and "c" becomes the
    // leaf, whether it exists or not.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i)
    {
        walked += (walked.empty() ? "" : "/") + levels[i];
        // A failed mkdirat is not an error yet: the level may exist already, and if it is really
        // missing the openat below fails. Only levels made here are listed, and they stay listed
        // when a deeper one fails, so the caller can still record them.
        if (create && ::mkdirat(dir.Get(), levels[i].c_str(), 0755) == 0 && created)
            created->push_back(walked);
        Fd next(::openat(dir.Get(), levels[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0)
        {
            if (error)
                *error = Reason("cannot open", root + "/" + walked, errno);
            return false;
        }
        // Closes the outer folder and goes on from the inner one.
        dir = std::move(next);
    }
    parent = std::move(dir);
    leaf = levels.back();
    return true;
}

std::string TempName(const std::string& leaf)
{
    static std::mt19937 random{std::random_device{}()};
    return "." + leaf + ".new-" + std::to_string(random() % 1000000000u);
}

using Filler = bool (*)(int fd, const void* context, std::string* error);

bool WriteThrough(const std::string& root, const std::string& rel, unsigned mode, std::vector<std::string>* created,
                  std::string* error, Filler fill, const void* context)
{
    Fd parent;
    std::string leaf;
    if (!OpenParent(root, rel, true, created, parent, leaf, error))
        return false;
    std::string temp;
    Fd out;
    // Only a name already taken is worth another try; any other error would come back with the
    // next name too.
    for (int attempt = 0; attempt < 16 && out.Get() < 0; ++attempt)
    {
        temp = TempName(leaf);
        // O_EXCL refuses whatever already has the name, a link included. Mode 0600 keeps the
        // half-written content from other users until the final mode is set.
        out = Fd(::openat(parent.Get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.Get() < 0 && errno != EEXIST)
            break;
    }
    if (out.Get() < 0)
    {
        if (error)
            *error = Reason("cannot create a file in the folder of", root + "/" + rel, errno);
        return false;
    }
    bool ok = fill(out.Get(), context, error);
    // Unlike the mode given at creation, this one is not cut down by the umask.
    if (ok && ::fchmod(out.Get(), mode) != 0)
    {
        ok = false;
        if (error)
            *error = Reason("cannot set the mode of", root + "/" + rel, errno);
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (ok && ::fsync(out.Get()) != 0)
    {
        ok = false;
        if (error)
            *error = Reason("cannot write", root + "/" + rel, errno);
    }
    // Both names lie in the same folder, so the rename replaces the target in one step: a reader
    // finds the old file or the whole new one.
    if (ok && ::renameat(parent.Get(), temp.c_str(), parent.Get(), leaf.c_str()) != 0)
    {
        ok = false;
        if (error)
            *error = Reason("cannot replace", root + "/" + rel, errno);
    }
    // After any failure the temporary file goes and the old target is still as it was.
    if (!ok)
        ::unlinkat(parent.Get(), temp.c_str(), 0);
    return ok;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // One write may take only part of the data, so the loop moves on by what was taken; a size of
    // 0 succeeds at once.
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FillBytes(int fd, const void* context, std::string* error)
{
    const auto& bytes = *static_cast<const std::string*>(context);
    if (WriteAll(fd, bytes.data(), bytes.size()))
        return true;
    if (error)
        *error = std::string("cannot write: ") + std::strerror(errno);
    return false;
}

// Here `context` points to the source's path, while FillBytes gets the content itself. The source
// is opened only after the folders and the temporary file are made, so a bad source leaves the new
// folders behind but no file.
bool FillCopy(int fd, const void* context, std::string* error)
{
    const auto& source = *static_cast<const std::string*>(context);
    Fd in(ZySafeFile::OpenRegular(source, error));
    if (in.Get() < 0)
        return false;
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            if (error)
                *error = Reason("cannot read", source, errno);
            return false;
        }
        if (got == 0)
            return true;
        if (!WriteAll(fd, buffer, static_cast<std::size_t>(got)))
        {
            if (error)
                *error = std::string("cannot write: ") + std::strerror(errno);
            return false;
        }
    }
}

} // namespace

bool MakeFolders(const std::string& root, const std::string& rel, std::vector<std::string>* created,
                 std::string* error)
{
    // The walk makes every level but the last; a dummy last level makes them all.
    Fd parent;
    std::string leaf;
    // For "a/b" the walk sees "a", "b" and ".", so it makes and opens both folders and never
    // touches the ".".
    return OpenParent(root, rel + "/.", true, created, parent, leaf, error);
}

bool WriteBytes(const std::string& root, const std::string& rel, const std::string& bytes, unsigned mode,
                std::vector<std::string>* created, std::string* error)
{
    return WriteThrough(root, rel, mode, created, error, &FillBytes, &bytes);
}

bool CopyFile(const std::string& root, const std::string& rel, const std::string& source, unsigned mode,
              std::vector<std::string>* created, std::string* error)
{
    return WriteThrough(root, rel, mode, created, error, &FillCopy, &source);
}

Removal RemoveFile(const std::string& root, const std::string& rel, std::string* error)
{
    Fd parent;
    std::string leaf;
    if (!OpenParent(root, rel, false, nullptr, parent, leaf, error))
        return errno == ENOENT ? Removal::AlreadyGone : Removal::Failed;
    struct stat st;
    // Looks at the entry itself, so a link to a folder counts as a link and is removed like a
    // file.
    if (::fstatat(parent.Get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Removal::AlreadyGone : Removal::Failed;
    if (S_ISDIR(st.st_mode))
    {
        if (error)
            *error = "a folder stands where the file " + root + "/" + rel + " was";
        return Removal::Failed;
    }
    // A link planted where the file was goes itself; what it points to stays.
    if (::unlinkat(parent.Get(), leaf.c_str(), 0) != 0)
    {
        if (error)
            *error = Reason("cannot remove", root + "/" + rel, errno);
        return Removal::Failed;
    }
    return Removal::Removed;
}

Removal RemoveFolder(const std::string& root, const std::string& rel, std::string* error)
{
    // "." stands for the root itself. It has no parent in the walk, and the system refuses to
    // remove a folder under the name ".", so the root's own path is used.
    if (rel == ".")
    {
        struct stat st;
        // With lstat a link in the root's place is seen as a link and refused.
        if (::lstat(root.c_str(), &st) != 0)
            return errno == ENOENT ? Removal::AlreadyGone : Removal::Failed;
        if (!S_ISDIR(st.st_mode))
        {
            if (error)
                *error = root + " is not a folder";
            return Removal::Failed;
        }
        if (::rmdir(root.c_str()) == 0)
            return Removal::Removed;
        // POSIX lets a system report a folder that still holds something with either code. It is a
        // result of its own, without an error text.
        if (errno == ENOTEMPTY || errno == EEXIST)
            return Removal::KeptNotEmpty;
        if (error)
            *error = Reason("cannot remove", root, errno);
        return Removal::Failed;
    }
    Fd parent;
    std::string leaf;
    if (!OpenParent(root, rel, false, nullptr, parent, leaf, error))
        return errno == ENOENT ? Removal::AlreadyGone : Removal::Failed;
    struct stat st;
    if (::fstatat(parent.Get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Removal::AlreadyGone : Removal::Failed;
    if (!S_ISDIR(st.st_mode))
    {
        if (error)
            *error = root + "/" + rel + " is no longer a folder";
        return Removal::Failed;
    }
    // Takes only an empty folder, so callers must remove what it holds first, inner folders before
    // outer.
    if (::unlinkat(parent.Get(), leaf.c_str(), AT_REMOVEDIR) == 0)
        return Removal::Removed;
    if (errno == ENOTEMPTY || errno == EEXIST)
        return Removal::KeptNotEmpty;
    if (error)
        *error = Reason("cannot remove", root + "/" + rel, errno);
    return Removal::Failed;
}

} // namespace ZySetup::SafeTree
