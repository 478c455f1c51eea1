// Writing a file safely: the permissions of the new file while it is written
// and after it replaced the target, and many writers in one folder at once.

#include <algorithm>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "KilledSave.h"
#include "TempFolder.h"
#include "ZySafeFile.h"

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

// The one file being written next to the target, or empty.
std::string TempFileIn(const zytest::TempFolder& folder)
{
    for (const std::string& name : folder.Entries())
        if (name.rfind(".zy_save_", 0) == 0)
            return folder.File(name);
    return std::string();
}

class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

// The names of the writer's new files in the folder.
std::vector<std::string> TempFilesIn(const zytest::TempFolder& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : folder.Entries())
        if (name.rfind(".zy_save_", 0) == 0)
            names.push_back(name);
    return names;
}

} // namespace

// A save killed midway (kill -9: no destructor runs) leaves its new file; the
// clean-up takes it, and leaves the file of a writer that is still at work.
TEST(ZySafeFileWrite, FilesOfKilledWritersAreRemovedAndThoseOfLiveWritersKept)
{
    zytest::TempFolder folder;
    const std::string target = folder.File("model.zvo");
    ASSERT_TRUE(ZySafeFile::WriteWhole(target, "old"));
    ASSERT_TRUE(zytest::LeaveAKilledSave(target));
    ASSERT_TRUE(zytest::LeaveAKilledSave(target));
    ASSERT_EQ(TempFilesIn(folder).size(), 2u);

    ZySafeFile live(target);
    ASSERT_TRUE(live.Write("new"));
    ASSERT_EQ(TempFilesIn(folder).size(), 3u);
    EXPECT_EQ(ZySafeFile::RemoveStaleTemporaries(target), 2);
    ASSERT_EQ(TempFilesIn(folder).size(), 1u);
    ASSERT_TRUE(live.Commit()) << live.GetError();
    std::string bytes;
    ASSERT_TRUE(ZySafeFile::ReadWhole(target, bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"model.zvo"});
    EXPECT_EQ(ZySafeFile::RemoveStaleTemporaries(target), 0);
}

TEST(ZySafeFileWrite, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    constexpr mode_t kNew = 07777;
    struct Case
    {
        mode_t umask;
        mode_t existing; // kNew: no file there yet
        mode_t mode; // while the new content is written and afterwards
    };
    for (const Case& c : {Case{022, kNew, 0644}, Case{077, kNew, 0600}, Case{002, kNew, 0664}, Case{022, 0600, 0600},
                          Case{077, 0644, 0644}, Case{022, 0666, 0666}, Case{022, 0604, 0604}, Case{022, 0700, 0700}})
    {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << ", existing " << c.existing);
        zytest::TempFolder folder;
        const std::string target = folder.File("model.zvo");
        if (c.existing != kNew)
        {
            ASSERT_TRUE(ZySafeFile::WriteWhole(target, "old"));
            ASSERT_EQ(::chmod(target.c_str(), c.existing), 0);
        }
        UmaskScope mask(c.umask);
        ZySafeFile file(target, ZySafeFile::Flush::Later);
        ASSERT_TRUE(file.IsOpen()) << file.GetError();
        // The new content is never readable by more people than the old
        // file's, nor than the umask allows for a new file.
        const std::string temp = TempFileIn(folder);
        ASSERT_FALSE(temp.empty());
        EXPECT_EQ(ModeOf(temp), c.mode);
        ASSERT_TRUE(file.Write("new"));
        ASSERT_TRUE(file.Commit()) << file.GetError();
        EXPECT_EQ(ModeOf(target), c.mode);
        std::string bytes;
        ASSERT_TRUE(ZySafeFile::ReadWhole(target, bytes));
        EXPECT_EQ(bytes, "new");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"model.zvo"});
    }
}

TEST(ZySafeFileWrite, ManyWritersInOneFolderEachGetTheirOwnFile)
{
    zytest::TempFolder folder;
    constexpr int kThreads = 4;
    constexpr int kFiles = 100;
    std::vector<std::thread> threads;
    std::vector<int> committed(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&folder, &committed, t] {
            // All of a thread's files are open at once; every other one is
            // abandoned and must leave nothing behind.
            std::vector<std::unique_ptr<ZySafeFile>> files;
            for (int i = 0; i < kFiles; ++i)
            {
                const std::string name = std::to_string(t) + "-" + std::to_string(i);
                files.push_back(std::make_unique<ZySafeFile>(folder.File(name), ZySafeFile::Flush::Later));
                files.back()->Write(name);
            }
            for (int i = 0; i < kFiles; i += 2)
                committed[t] += files[i]->Commit() ? 1 : 0;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
    {
        EXPECT_EQ(committed[t], kFiles / 2);
        for (int i = 0; i < kFiles; i += 2)
        {
            const std::string name = std::to_string(t) + "-" + std::to_string(i);
            expected.push_back(name);
            std::string bytes;
            EXPECT_TRUE(ZySafeFile::ReadWhole(folder.File(name), bytes));
            EXPECT_EQ(bytes, name);
        }
    }
    std::vector<std::string> entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
}
