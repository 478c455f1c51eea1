// What the engine does with files it must not or cannot write in full:
// names leaving the code folder, folders that cannot be made, the size
// limit of leaf text, and templates that ask for an endless walk.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"

using namespace fgctest;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder, drawing model, engine and template. A test builds a
// template, sets the element to generate from, calls Run, and then compares the two result lists
// with what is really on disk.
class GenerateFiles : public ::testing::Test
{
protected:
    GenerateFiles()
        : draw(out.File("code"))
    {
        // A fixed time makes runs repeatable. The size limit test needs this, since it subtracts a
        // banner measured in an earlier run.
        core.SetClock([] { return kFixedTime; });
    }

    // A class template writing "?01.h" for each class of the package.
    ZyFgcFileNode* PerClassTemplate()
    {
        // A second call deletes the previous tree here while the engine still holds its raw
        // pointer, so SetFgcTree must follow before the next Run. File nodes returned earlier are
        // gone by then.
        tree = std::make_unique<ZyFgcTree>(Element(nullptr, 102));
        core.SetFgcTree(tree.get());
        return File(Element(Rotative(tree->GetRoot()), 107), "?01.h");
    }

    // Gives one line per failure as kind number, path and reason, so a single comparison checks
    // their count and order too. In the tests below 0 is a refused name, 2 a cut text and 3 a walk
    // that hit a limit.
    std::string Failures() const
    {
        std::string text;
        for (const ZyFgcore::FailedFile& failed : core.GetFailedFileList())
            text += std::to_string(failed.m_kind) + " " + failed.m_strPath + ": " + failed.m_strReason + "\n";
        return text;
    }

    // Members are built in this order. The folder must come first because the constructor takes
    // the code path for draw from it, and it is destroyed last.
    TempDir out;
    DrawModel draw;
    ZyFgcore core;
    std::unique_ptr<ZyFgcTree> tree;
};

TEST_F(GenerateFiles, CodeNamesCannotPlaceFilesOutsideTheCodeFolder)
{
    const std::string code = out.File("code");
    const std::string absolute = out.File("absolute");
    // Three ways out of the folder: a parent step, the same with backslashes, and an absolute
    // path. The backslashes show up as slashes in the reported path, so they count as separators
    // as well.
    draw.package->CreateClass("Up")->SetCodeName("../evil");
    draw.package->CreateClass("Far")->SetCodeName("..\\..\\far");
    draw.package->CreateClass("Root")->SetCodeName(absolute);
    PerClassTemplate();
    core.SetElem(draw.package);

    EXPECT_EQ(core.Run(), ZyFgcore::kRunIncomplete);
    // The refused names do not stop the run: the model's own class Shape still gets its file.
    EXPECT_EQ(core.GetFileNameList(), std::vector<std::string>{code + "/Shape.h"});
    EXPECT_EQ(Failures(), "0 " + code + "/../evil.h: the file name has a \"..\" step\n"
                          "0 " + code + "/../../far.h: the file name has a \"..\" step\n"
                          "0 " + code + "/" + absolute + ".h: the file name is an absolute path\n");
    EXPECT_EQ(out.Entries(), "code");
    EXPECT_FALSE(fs::exists(out.File("evil.h")));
    EXPECT_FALSE(fs::exists(absolute + ".h"));
    // Comparing the full listing of the code folder also catches a stray file under an unexpected
    // name.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(code), fs::directory_iterator()),
              std::vector<fs::path>{code + "/Shape.h"});
}

TEST_F(GenerateFiles, FoldersAndFilesThatCannotBeWrittenAreReported)
{
    // The code folder lies below a plain file: no folder can be made there.
    ASSERT_TRUE(ZySafeFile::WriteWhole(out.File("plain"), "x"));
    draw.model.SetCodePath(ZyEnCrypt::ToWide(out.File("plain") + "/sub").c_str());
    PerClassTemplate();
    core.SetElem(draw.package);
    EXPECT_EQ(core.Run(), ZyFgcore::kRunIncomplete);
    EXPECT_TRUE(core.GetFileNameList().empty());
    // ASSERT ends the test here when the list is empty, before the lines below index into it.
    ASSERT_EQ(core.GetFailedFileList().size(), 1u);
    EXPECT_EQ(core.GetFailedFileList()[0].m_kind, ZyFgcore::FailedFile::NotWritten);
    EXPECT_EQ(core.GetFailedFileList()[0].m_strPath, out.File("plain") + "/sub/Shape.h");
    // Calling rfind with position 0 tests for a prefix, so the rest of the reason is left open.
    EXPECT_EQ(core.GetFailedFileList()[0].m_strReason.rfind("cannot create its folder", 0), 0u)
        << core.GetFailedFileList()[0].m_strReason;

    // A folder stands where the file should go.
    fs::create_directories(out.File("code/Shape.h"));
    draw.model.SetCodePath(ZyEnCrypt::ToWide(out.File("code")).c_str());
    // This builds a fresh template. SetElem is not repeated, because the engine keeps the element
    // from the first half.
    PerClassTemplate();
    EXPECT_EQ(core.Run(), ZyFgcore::kRunIncomplete);
    EXPECT_TRUE(core.GetFileNameList().empty());
    // Still one entry after a second run, so Run starts a new failure list and does not add to the
    // old one.
    ASSERT_EQ(core.GetFailedFileList().size(), 1u);
    EXPECT_EQ(core.GetFailedFileList()[0].m_kind, ZyFgcore::FailedFile::NotWritten);
    EXPECT_EQ(core.GetFailedFileList()[0].m_strPath, out.File("code/Shape.h"));
    EXPECT_TRUE(fs::is_directory(out.File("code/Shape.h")));
    // A begin iterator equal to the end iterator means the folder is empty: nothing was written
    // into it.
    EXPECT_EQ(fs::directory_iterator(out.File("code/Shape.h")), fs::directory_iterator());
}

TEST_F(GenerateFiles, AnExistingFileIsReplacedAndALinkIsNotFollowed)
{
    fs::create_directories(out.File("code"));
    ASSERT_TRUE(ZySafeFile::WriteWhole(out.File("elsewhere"), "keep"));
    // If the engine opened the path and wrote through the link, the text would land in elsewhere.
    // The checks below want the link itself replaced by a regular file.
    fs::create_symlink(out.File("elsewhere"), out.File("code/Shape.h"));
    Leaf(PerClassTemplate(), "new");
    core.SetElem(draw.package);
    EXPECT_EQ(core.Run(), 0);
    EXPECT_FALSE(fs::is_symlink(out.File("code/Shape.h")));
    EXPECT_TRUE(ReadText(out.File("code/Shape.h")).ends_with("\nnew"));
    EXPECT_EQ(ReadText(out.File("elsewhere")), "keep");
}

TEST_F(GenerateFiles, LeafTextStopsAtTheSizeLimitAndTheCutIsReported)
{
    ZyFgcFileNode* file = PerClassTemplate();
    core.SetElem(draw.package);
    ASSERT_EQ(core.Run(), 0);
    // With no leaves yet, the file size is the number of bytes that come before any leaf text.
    const std::size_t banner = ReadText(out.File("code/Shape.h")).size();

    ZyFgcLeafNode* fill = Leaf(file, "");
    Leaf(file, "END");
    file->SetTail("|tail");
    const struct
    {
        // The file size at the moment the END leaf is reached. The fill leaf makes up the
        // difference to the banner.
        std::size_t start;
        bool written;
    } cases[] = {{ZyFgcore::kMaxLeafBytes - 1, true}, {ZyFgcore::kMaxLeafBytes, false}};
    for (const auto& c : cases)
    {
        fill->SetRegulationData(std::string(c.start - banner, 'x'));
        const int result = core.Run();
        const std::string text = ReadText(out.File("code/Shape.h"));
        EXPECT_EQ(core.GetFileNameList(), std::vector<std::string>{out.File("code/Shape.h")});
        if (c.written)
        {
            EXPECT_EQ(result, 0);
            // The limit is tested before a leaf is written, not within it. Starting at 1023999
            // bytes, END still goes in whole and passes the limit; with 3 bytes for END and 5 for
            // the tail the file has 1024007. Starting at 1024000, END is dropped and the file has
            // 1024005.
            EXPECT_EQ(text.size(), c.start + 3 + 5);
            EXPECT_TRUE(text.ends_with("xEND|tail"));
            EXPECT_EQ(Failures(), "");
        }
        else
        {
            EXPECT_EQ(result, ZyFgcore::kRunIncomplete);
            // Header, banner and tail are not limited.
            EXPECT_EQ(text.size(), c.start + 5);
            EXPECT_TRUE(text.ends_with("x|tail"));
            EXPECT_EQ(Failures(), "2 " + out.File("code/Shape.h") + ": its text stops at 1024000 bytes\n");
        }
    }
}

TEST_F(GenerateFiles, AnEndlessWalkIsStoppedAndReported)
{
    // Each case node lists the next one twice: 2^24 walks from the file.
    ZyFgcFileNode* file = PerClassTemplate();
    Leaf(file, "start");
    ZyFgcNode* level = Case(file, 1, 1);
    for (int i = 0; i < 24; ++i)
    {
        // Each round adds one node but doubles the paths to the bottom, so 24 rounds give 16777216
        // walks from few nodes.
        ZyFgcNode* next = new ZyFgcCaseNode();
        static_cast<ZyFgcCaseNode*>(next)->SetCase(1, 1, 0);
        level->AddChild(next);
        level->AddChild(next);
        level = next;
    }
    Leaf(level, "x");
    // The limit is far below that number, so the test ends quickly.
    core.SetMaxNodeVisits(100000);
    core.SetElem(draw.package);
    EXPECT_EQ(core.Run(), ZyFgcore::kRunIncomplete);
    // The file is dropped completely, even though the leaf "start" came before the endless part.
    EXPECT_TRUE(core.GetFileNameList().empty());
    EXPECT_FALSE(fs::exists(out.File("code/Shape.h")));
    EXPECT_EQ(Failures(), "3 " + out.File("code/Shape.h") +
                              ": the template asked for more than 100000 node visits; generation was stopped\n");
}

TEST_F(GenerateFiles, AWalkTooDeepLeavesOutTheDeepPart)
{
    ZyFgcFileNode* file = PerClassTemplate();
    Leaf(file, "top");
    ZyFgcNode* level = file;
    // This makes 1050 nested case nodes against a limit of 1000 levels, so the leaf "deep" lies
    // beyond it.
    for (int i = 0; i < ZyFgcore::kMaxWalkDepth + 50; ++i)
        level = Case(level, 1, 1);
    Leaf(level, "deep");
    core.SetElem(draw.package);
    EXPECT_EQ(core.Run(), ZyFgcore::kRunIncomplete);
    // Unlike a walk with too many visits, one that is too deep still yields its file, with the
    // text from the levels within the limit.
    EXPECT_EQ(core.GetFileNameList(), std::vector<std::string>{out.File("code/Shape.h")});
    EXPECT_TRUE(ReadText(out.File("code/Shape.h")).ends_with("\ntop"));
    EXPECT_EQ(Failures(), "3 " + out.File("code/Shape.h") +
                              ": the template nests deeper than 1000 levels; the deeper part was left out\n");
}

} // namespace
