// The mark a running copy of the program leaves beside a file it has open.

#include <climits>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZyFileLock.h"
#include "ZySafeFile.h"

namespace {

std::string ThisHost()
{
    // The zeroed array has room for one byte more than the longest host name, and gethostname is
    // told one byte less than the array holds. The text therefore ends in a null even when the
    // name fills the space.
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs the exit handlers nor flushes the
    // buffered test output it inherited from the parent.
    if (child == 0)
        ::_exit(0);
    // Waiting reaps the child. Until then it would linger as a zombie whose id still exists, and a
    // check for a live process would find it.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace

TEST(ZyFileLock, MarkIsAHiddenFileBesideTheDocument)
{
    EXPECT_EQ(ZyFileLock::MarkPathOf("/home/u/Shop2.zvo"), "/home/u/.Shop2.zvo.zylock");
    EXPECT_EQ(ZyFileLock::MarkPathOf("Shop2.zvo"), ".Shop2.zvo.zylock");
}

TEST(ZyFileLock, OwnMarkIsTakenAndReleased)
{
    zytest::TempFolder folder;
    const std::string path = folder.File("Shop2.zvo");
    ASSERT_TRUE(ZyFileLock::Take(path));
    std::string text;
    ASSERT_TRUE(ZySafeFile::ReadWhole(ZyFileLock::MarkPathOf(path), text));
    EXPECT_EQ(text, std::to_string(::getpid()) + " " + ThisHost() + "\n");
    EXPECT_FALSE(ZyFileLock::HeldElsewhere(path));
    // Taking a file this process already holds succeeds again, and the single Release below is
    // still enough to remove the mark.
    EXPECT_TRUE(ZyFileLock::Take(path));
    ZyFileLock::Release(path);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(ZyFileLock, MarkOfAnotherLiveCopyCountsAndStaysOneOfAnEndedCopyIsTakenOver)
{
    struct Case
    {
        const char* name;
        long pid;
        std::string host;
        bool held;
    };
    // The parent process is certain to be alive and is not this one. The second case pairs an
    // ended process with a foreign host name, so a mark from another host counts as held whatever
    // the process table here says.
    const Case cases[] = {
        {"live process here", static_cast<long>(::getppid()), ThisHost(), true},
        {"process on another host", static_cast<long>(EndedProcess()), ThisHost() + ".elsewhere", true},
        {"ended process here", static_cast<long>(EndedProcess()), ThisHost(), false},
        {"unreadable mark", 0, "garbage", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        zytest::TempFolder folder;
        const std::string path = folder.File("Shop2.zvo");
        const std::string mark = ZyFileLock::MarkPathOf(path);
        const std::string text = std::to_string(c.pid) + " " + c.host + "\n";
        ASSERT_TRUE(ZySafeFile::WriteWhole(mark, text));

        ZyFileLock::Holder holder;
        EXPECT_EQ(ZyFileLock::HeldElsewhere(path, &holder), c.held);
        if (c.held)
        {
            EXPECT_EQ(holder.pid, c.pid);
            EXPECT_EQ(holder.host, c.host);
        }
        // Where Take succeeds the mark becomes this process's own, so Release deletes it and the
        // read below fails. Where it is refused, the mark must survive Release with its text
        // unchanged.
        EXPECT_EQ(ZyFileLock::Take(path), !c.held);
        // Another copy's mark is never removed here.
        ZyFileLock::Release(path);
        std::string now;
        EXPECT_EQ(ZySafeFile::ReadWhole(mark, now), c.held);
        if (c.held)
        {
            EXPECT_EQ(now, text);
        }
    }
}
