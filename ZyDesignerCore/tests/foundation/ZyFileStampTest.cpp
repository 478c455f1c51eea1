// Telling that a document file changed on disk since this process read or
// wrote it.

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZyDocumentFile.h"
#include "ZyFileStamp.h"
#include "ZySafeFile.h"

TEST(ZyFileStamp, OnlyAChangeByAnotherWriterCounts)
{
    struct Case
    {
        const char* name;
        // What happens to the remembered file before the question.
        std::function<void(const std::string&)> meanwhile;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, false},
        {"read again", [](const std::string& path) { std::string bytes; ZySafeFile::ReadWhole(path, bytes); }, false},
        // Another copy saving: same size, a new file renamed over the old.
        {"replaced", [](const std::string& path) { ZySafeFile::WriteWhole(path, "abc"); }, true},
        {"written in place",
         [](const std::string& path) {
             FILE* file = std::fopen(path.c_str(), "a");
             std::fputs("more", file);
             std::fclose(file);
         },
         true},
        {"saved here", [](const std::string& path) { ZyDocumentFile::WriteBytes("xyz", path, std::nullopt); }, false},
        // Writing where nothing is loses nothing.
        {"removed", [](const std::string& path) { ::unlink(path.c_str()); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        zytest::TempFolder folder;
        const std::string path = folder.File("model.zvo");
        ASSERT_TRUE(ZySafeFile::WriteWhole(path, "abc"));
        EXPECT_FALSE(ZyFileStamp::ChangedSinceRemembered(path));
        ZyFileStamp::Remember(path);
        c.meanwhile(path);
        EXPECT_EQ(ZyFileStamp::ChangedSinceRemembered(path), c.changed);
    }
}
