// Reading a whole file that another file names: only regular files, and no
// more than the limit of the file's kind.

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZySafeFile.h"

// The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9. A file over the limit is
// refused as a whole, not cut short, and the caller's string keeps what it held.
TEST(ZySafeFileRead, ReadsUpToTheLimitAndRefusesMore)
{
    zytest::TempFolder folder;
    const std::string path = folder.File("f");
    ASSERT_TRUE(ZySafeFile::WriteWhole(path, "0123456789"));
    struct Case
    {
        std::uintmax_t limit;
        bool read;
    };
    for (const Case& c : {Case{10, true}, Case{UINTMAX_MAX, true}, Case{9, false}, Case{0, false}})
    {
        std::string bytes = "untouched";
        std::string error;
        EXPECT_EQ(ZySafeFile::ReadWhole(path, bytes, c.limit, &error), c.read) << c.limit;
        EXPECT_EQ(bytes, c.read ? "0123456789" : "untouched") << c.limit;
        // The message naming the limit must appear exactly when the read is refused; after a
        // successful read the search finds nothing.
        EXPECT_EQ(error.find("larger than " + std::to_string(c.limit) + " bytes") != std::string::npos, !c.read)
            << error;
    }
}

TEST(ZySafeFileRead, OpensOnlyRegularFilesAndNeverWaits)
{
    zytest::TempFolder folder;
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case
    {
        std::string path;
        std::string reason;
    };
    // Opening a FIFO that has no writer normally blocks, and reading /dev/zero never reaches an
    // end, so a wrong order of checks would hang the test rather than fail it.
    for (const Case& c : {Case{fifo, "it is a FIFO (named pipe), not a regular file"},
                          Case{folder.Path(), "it is a folder, not a file"},
                          Case{"/dev/zero", "it is a device, not a regular file"},
                          Case{folder.File("missing"), std::strerror(ENOENT)}})
    {
        std::string error;
        EXPECT_EQ(ZySafeFile::OpenRegular(c.path, &error), -1) << c.path;
        EXPECT_EQ(error, c.reason);
        // Cleared before each call, so that a message left by the previous one cannot satisfy the
        // next comparison.
        error.clear();
        EXPECT_FALSE(ZySafeFile::IsReadableRegular(c.path, UINTMAX_MAX, &error)) << c.path;
        EXPECT_EQ(error, c.reason);
        std::string bytes;
        error.clear();
        EXPECT_FALSE(ZySafeFile::ReadWhole(c.path, bytes, UINTMAX_MAX, &error)) << c.path;
        EXPECT_EQ(error, c.reason);
    }
    const std::string regular = folder.File("regular");
    ASSERT_TRUE(ZySafeFile::WriteWhole(regular, "x"));
    const int fd = ZySafeFile::OpenRegular(regular);
    EXPECT_GE(fd, 0);
    // The descriptor belongs to the caller, who has to close it.
    if (fd >= 0)
        ::close(fd);
    // The one-byte file fits a limit of 1 but not 0, so the size counts here even though nothing
    // is read.
    EXPECT_TRUE(ZySafeFile::IsReadableRegular(regular, 1));
    EXPECT_FALSE(ZySafeFile::IsReadableRegular(regular, 0));
}
