#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes a file so that the user's data is never lost: the content goes to
// a new file next to the target, every write is checked, the file is flushed
// to disk and only then renamed over the target. Until Commit succeeds the
// old file stays as it was; a failed or abandoned write leaves no trace.
class ZySafeFile
{
public:
    // When Commit makes the new file durable: before renaming it (Now), or
    // not at all (Later), for files that can be made again, whose writer
    // flushes the file system once after writing many of them.
    enum class Flush
    {
        Now,
        Later,
    };

    explicit ZySafeFile(const std::string& target, Flush flush = Flush::Now);
    ~ZySafeFile();
    ZySafeFile(const ZySafeFile&) = delete;
    ZySafeFile& operator=(const ZySafeFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The target exists and its permission bits deny writing it: nothing was
    // made and Commit fails.
    bool IsTargetReadOnly() const { return m_bReadOnlyTarget; }
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes (unless Flush::Later) and renames over the target; false (and
    // nothing changed) on failure.
    bool Commit();
    const std::string& GetError() const { return m_strError; }

    static bool WriteWhole(const std::string& target, std::string_view bytes, std::string* error = nullptr);

    // Removes the new files that writers killed midway left in the folder of
    // `target` (those no live writer holds); how many were removed.
    static int RemoveStaleTemporaries(const std::string& target);

    // Reading files that other files name. Only a regular file is opened, and
    // the open never waits (a FIFO or a device names no file to read): a
    // folder, device, FIFO or socket is refused. The descriptor, or -1 with
    // the reason in `error`.
    static int OpenRegular(const std::string& path, std::string* error = nullptr);
    // The same test without opening: true for a regular file of at most
    // `limit` bytes.
    static bool IsReadableRegular(const std::string& path, std::uintmax_t limit, std::string* error = nullptr);
    // The whole regular file, when it holds at most `limit` bytes; false with
    // the reason in `error` otherwise, and `bytes` untouched.
    static bool ReadWhole(const std::string& path, std::string& bytes, std::uintmax_t limit = UINTMAX_MAX,
                          std::string* error = nullptr);

private:
    void Fail(const char* what);
    void Abandon();

    std::string m_strTarget;
    std::string m_strTempName;
    int m_fd = -1;
    Flush m_flush = Flush::Now;
    bool m_bFailed = false;
    bool m_bReadOnlyTarget = false;
    std::string m_strError;
};
