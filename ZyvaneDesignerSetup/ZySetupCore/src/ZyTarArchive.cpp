/*
 * Unpacks one top folder of a tar stream into a directory it makes itself, reading strictly
 * forward. Each header is verified and its name judged before the entry is written or skipped, and
 * either way the entry's padded data must be consumed so that the next read lands on a header.
 * Names are resolved level by level from an open directory descriptor, and two sets remember what
 * this run made. A refused entry is noted and reading goes on, while damage or an exceeded limit
 * ends the run. Nothing is removed on failure: what was already made stays and is listed in the
 * result.
 */
#include "ZyTarArchive.h"

#include "ZySetupManifest.h"

#include "ZySafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace ZySetup {

namespace {

// Tar stores a header in one such block and pads data to a multiple of it.
constexpr std::size_t kBlock = 512;

// Closes its descriptor on every return path. A copy would close the same descriptor twice, so
// keep it in one place.
struct TarFd
{
    int fd;
    ~TarFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Continues after short reads and interruptions. End of input counts as failure, even when some
// bytes have already arrived.
bool ReadFull(int fd, char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t got = ::read(fd, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A write may accept only part of the data, so the rest is offered again until nothing is left.
bool WriteFull(int fd, const char* data, std::size_t size)
{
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

std::string Field(const char* header, std::size_t offset, std::size_t size)
{
    const char* start = header + offset;
    // A value that fills its field has no terminating zero, so the length must be bounded by the
    // field.
    return std::string(start, strnlen(start, size));
}

bool Octal(const char* header, std::size_t offset, std::size_t size, unsigned long long& value)
{
    // Leading blanks and zero bytes are passed over, and the first one after a digit ends the
    // number: "0000644" gives 420. A field without digits succeeds with 0; any other byte met
    // before the end fails.
    value = 0;
    bool digits = false;
    for (std::size_t i = offset; i < offset + size; ++i)
    {
        const char c = header[i];
        if (c >= '0' && c <= '7')
        {
            // Checked before multiplying: a value below 2^60 times 8 plus 7 still fits in 64 bits.
            if (value >> 60)
                return false;
            value = value * 8 + static_cast<unsigned>(c - '0');
            digits = true;
        }
        else if (c == ' ' || c == '\0')
        {
            if (digits)
                break;
        }
        else
            return false;
    }
    return true;
}

bool ChecksumMatches(const char* header)
{
    unsigned long long stored = 0;
    if (!Octal(header, 148, 8, stored))
        return false;
    unsigned long long sum = 0;
    // The checksum's own eight bytes count as blanks, since the sum is taken before it is stored.
    // The cast keeps bytes above 7F from being added as negative numbers.
    for (std::size_t i = 0; i < kBlock; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
    return sum == stored;
}

// Skips `size` bytes of entry data rounded up to whole blocks.
bool SkipData(int fd, unsigned long long size)
{
    char buffer[kBlock];
    // 1000 bytes take two blocks, 512 take one and 0 none. Reading instead of seeking reveals an
    // archive that stops inside the data.
    for (unsigned long long left = (size + kBlock - 1) / kBlock; left > 0; --left)
        if (!ReadFull(fd, buffer, kBlock))
            return false;
    return true;
}

} // namespace

UnpackResult UnpackTopFolder(const std::string& archivePath, const std::string& topFolder,
                             const std::string& targetDir, unsigned long long sizeLimit)
{
    UnpackResult result;
    std::string error;
    TarFd in{ZySafeFile::OpenRegular(archivePath, &error)};
    if (in.fd < 0)
    {
        result.problems.push_back("cannot read the archive: " + error);
        return result;
    }
    // An existing target is an error, so unpacking starts in a fresh folder and never merges into
    // an old one.
    if (::mkdir(targetDir.c_str(), 0755) != 0)
    {
        result.problems.push_back("cannot make " + targetDir + ": " + std::strerror(errno));
        return result;
    }
    TarFd target{::open(targetDir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (target.fd < 0)
    {
        result.problems.push_back("cannot open " + targetDir + ": " + std::strerror(errno));
        return result;
    }

    std::set<std::string> folders;
    std::set<std::string> files;
    unsigned long long total = 0;
    bool ended = false;
    char header[kBlock];
    while (ReadFull(in.fd, header, kBlock))
    {
        if (std::all_of(header, header + kBlock, [](char c) { return c == '\0'; }))
        {
            // The first all-zero block ends the archive; without this flag a cut-off archive would
            // look complete.
            ended = true;
            break;
        }
        unsigned long long size = 0;
        // Without a valid size the next header cannot be found, so this ends the run instead of
        // refusing one entry.
        if (!ChecksumMatches(header) || !Octal(header, 124, 12, size))
        {
            result.problems.push_back("the archive is damaged");
            result.damaged = true;
            return result;
        }
        std::string name = Field(header, 0, 100);
        if (std::memcmp(header + 257, "ustar", 5) == 0)
        {
            // ustar splits long names: prefix "a/b" and name "c" mean "a/b/c".
            const std::string prefix = Field(header, 345, 155);
            if (!prefix.empty())
                name = prefix + "/" + name;
        }
        const char type = header[156];
        const bool isFolder = type == '5';
        const bool isFile = type == '0' || type == '\0';
        // Folder names often end in a slash, which IsSafeRelative would refuse. A lone "/" is kept
        // so that it is refused as absolute.
        while (name.size() > 1 && name.back() == '/')
            name.pop_back();
        // The slash in the prefix test keeps "app2/x" from passing as part of "app". An empty rel
        // without a refusal means the top folder itself, which targetDir already stands for.
        std::string rel;
        std::string refusal;
        if (!isFile && !isFolder)
            refusal = type == '2' || type == '1' ? "a link" : "not a plain file or folder";
        else if (!name.empty() && name.front() == '/')
            refusal = "an absolute path";
        else if (name != topFolder && !InstallManifest::IsSafeRelative(name))
            refusal = "a \"..\" or empty level";
        else if (name != topFolder && !name.starts_with(topFolder + "/"))
            refusal = "outside the folder " + topFolder;
        else if (name != topFolder)
            rel = name.substr(topFolder.size() + 1);
        if (!refusal.empty())
        {
            result.problems.push_back("refused entry \"" + name + "\": " + refusal);
            if (!SkipData(in.fd, isFolder ? 0 : size))
                break;
            continue;
        }
        if (rel.empty())
        {
            if (!SkipData(in.fd, isFolder ? 0 : size))
                break;
            if (isFile)
                result.problems.push_back("refused entry \"" + name + "\": a file in place of the folder");
            continue;
        }
        // The declared size is counted before any of the entry is written, so an oversized file is
        // refused up front.
        total += size;
        if (total > sizeLimit)
        {
            result.problems.push_back("the archive holds more than the size limit");
            result.damaged = true;
            return result;
        }

        // Every level on the way is made here as a folder or found as one
        // made before; links are never made, so nothing leads outside.
        int dir = ::dup(target.fd);
        // For "bin/x/y" the loop opens bin, then bin/x, and leaves y as the leaf. dir holds the
        // one open level, and walked its path from the target, the key used in both sets.
        std::string walked;
        bool placed = true;
        std::size_t start = 0;
        for (;;)
        {
            const std::size_t slash = rel.find('/', start);
            if (slash == std::string::npos)
                break;
            const std::string level = rel.substr(start, slash - start);
            walked += (walked.empty() ? "" : "/") + level;
            if (files.count(walked))
            {
                placed = false;
                break;
            }
            if (::mkdirat(dir, level.c_str(), 0755) == 0)
            {
                folders.insert(walked);
                result.folders.push_back(walked);
            }
            // A failed mkdirat is no error yet, as the level may exist already; this open decides,
            // and it accepts neither a file nor a link.
            const int next = ::openat(dir, level.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ::close(dir);
            dir = next;
            if (dir < 0)
            {
                placed = false;
                break;
            }
            start = slash + 1;
        }
        const std::string leaf = rel.substr(start);
        if (placed && isFolder)
        {
            // An archive may name a folder twice, or after files inside it; that is accepted if
            // this run made it.
            if (::mkdirat(dir, leaf.c_str(), 0755) == 0)
            {
                folders.insert(rel);
                result.folders.push_back(rel);
            }
            else if (!folders.count(rel))
                placed = false;
        }
        else if (placed)
        {
            // O_EXCL refuses a second entry of the same name instead of overwriting the first. The
            // file stays private to its owner until its mode is set.
            const int out = ::openat(dir, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (out < 0)
                placed = false;
            else
            {
                char buffer[kBlock];
                bool written = true;
                for (unsigned long long left = size; left > 0;)
                {
                    if (!ReadFull(in.fd, buffer, kBlock))
                    {
                        written = false;
                        break;
                    }
                    // Whole blocks are read but the padding is not written: 700 bytes are written
                    // as 512 and 188.
                    const std::size_t part = left < kBlock ? static_cast<std::size_t>(left) : kBlock;
                    written = written && WriteFull(out, buffer, part);
                    left -= part;
                }
                unsigned long long mode = 0644;
                Octal(header, 100, 8, mode);
                ::fchmod(out, static_cast<mode_t>((mode & 0755) | 0600));
                ::close(out);
                // Recorded before the write result is checked, so a partly written file is listed
                // too.
                files.insert(rel);
                result.files.push_back(rel);
                if (!written)
                {
                    if (dir >= 0)
                        ::close(dir);
                    result.problems.push_back("cannot unpack \"" + name + "\": the archive is damaged or the disk full");
                    result.damaged = true;
                    return result;
                }
                size = 0;
            }
        }
        if (dir >= 0)
            ::close(dir);
        if (!placed)
        {
            // placed turns false only before data is read, so the entry's blocks still lie ahead
            // and must be skipped.
            result.problems.push_back("refused entry \"" + name + "\": its place is taken");
            if (!SkipData(in.fd, isFolder ? 0 : size))
                break;
        }
    }
    if (!ended)
    {
        result.problems.push_back("the archive ends too early");
        result.damaged = true;
    }
    // One refused entry is enough to make the result not ok, even when the archive is not marked
    // damaged.
    result.ok = result.problems.empty();
    return result;
}

} // namespace ZySetup
