// Writing and reading document files: failures keep the old file and the
// modify flag, nothing is left behind, and hostile files stay harmless.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "KilledSave.h"
#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "ZyDocumentFile.h"
#include "ZyLoadReport.h"

namespace {

// The header that ZyCoreInfo expects, written out by hand so that the crafted files below are not
// turned away for lacking it.
const char* const kHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

// gtest builds a new fixture object for each test, so each test starts with its own folder and can
// check the exact list of files in it.
class DocumentFileTest : public ::testing::Test
{
protected:
    zytest::TempFolder m_folder;
    zytest::MessageRecorder m_messages;
};

// Runs `save` with a file-size limit below the size of what it writes, so
// the write fails half way, as on a full disk.
int SaveWithSizeLimit(rlim_t limit, const std::function<int()>& save)
{
    struct rlimit saved;
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return -1;
    // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored, the write returns an error that the save can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, which stays as it was, so the restore below can succeed.
    struct rlimit limited = saved;
    limited.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    // The limit applies to the whole process, so nothing but the save runs under it; the result is
    // kept and compared after the limit is lifted.
    const int result = save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

} // namespace

TEST_F(DocumentFileTest, UnwritableFolderGives5000AndTellsTheUserOnce)
{
    // Mode 0555 lets the folder be read and entered but gives no write permission, so an ordinary
    // user cannot create a file in it.
    ASSERT_EQ(::mkdir(m_folder.File("locked").c_str(), 0555), 0);
    ASSERT_TRUE(ZySafeFile::WriteWhole(m_folder.File("plain-file"), "x"));
    // One target has no parent folder and the other has a regular file where its parent should be.
    // Both fail for root too, unlike the locked folder.
    std::vector<std::string> targets = {m_folder.File("missing/model.zvo"), m_folder.File("plain-file/model.zvo")};
    // Permissions hold only for an ordinary user.
    if (::geteuid() != 0)
        targets.push_back(m_folder.File("locked/model.zvo"));

    for (const std::string& target : targets)
    {
        // The recorded messages are shared by all rounds of the loop, so they are cleared to let
        // the size check count this target's message alone.
        zytest::MessageRecorder::Messages().clear();
        ZyvaneModel model("M");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(model.SaveModelAs(target), ZyDocumentFile::kSaveFailedNoAuthority) << target;
        ::testing::internal::GetCapturedStderr();
        // The comparison above would hold for any value of the constant; this one fixes the number
        // itself.
        EXPECT_EQ(ZyDocumentFile::kSaveFailedNoAuthority, 5000);
        EXPECT_TRUE(model.GetModifyFlag()) << target;
        ASSERT_EQ(zytest::MessageRecorder::Messages().size(), 1u) << target;
        EXPECT_EQ(zytest::MessageRecorder::Messages()[0].first,
                  "you have no authority to write this folder.\nplease contact Administrator  to get the authority.");
        EXPECT_EQ(zytest::MessageRecorder::Messages()[0].second, "Zyvane");
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.File("locked")));
    // The two entries are "locked" and "plain-file": no save created the missing folder or left a
    // partial file.
    EXPECT_EQ(m_folder.Entries().size(), 2u);
}

TEST_F(DocumentFileTest, WriteFailingHalfWayKeepsTheOldFileAndTheModifyFlag)
{
    ZyvaneModel model("M");
    zytest::BuildEveryKindModel(model);
    const std::string path = m_folder.File("model.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    const std::string old = zytest::BytesOf(path);
    // The file must be larger than the 8192 bytes allowed below. If it were smaller, the new
    // version could fit under the limit and the save would not fail.
    ASSERT_GT(old.size(), 8192u);

    // The added class raises the flag and makes the new content differ from the old, so an
    // overwritten file would show in the byte comparison.
    model.GetDefaultPkg()->CreateClass("Added");
    ASSERT_TRUE(model.GetModifyFlag());
    ::testing::internal::CaptureStderr();
    const int result = SaveWithSizeLimit(8192, [&model] { return model.SaveModel(); });
    ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, ZyDocumentFile::kSaveFailedIO);
    EXPECT_NE(result, 1);
    EXPECT_EQ(zytest::BytesOf(path), old);
    EXPECT_TRUE(model.GetModifyFlag());
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"model.zvo"});
    // Nothing is shown for an I/O error: the caller reports it.
    EXPECT_TRUE(zytest::MessageRecorder::Messages().empty());

    // The old file still reads, and the next save succeeds.
    std::unique_ptr<ZyvaneModel> back(ZyvaneModel::ReadModel(path));
    ASSERT_TRUE(back);
    // "Added" exists just in memory at this point, while "Customer" was part of the first save, so
    // the file holds the state before the edit.
    EXPECT_EQ(back->GetDefaultPkg()->SearchClass("Added"), nullptr);
    EXPECT_NE(back->GetDefaultPkg()->SearchClass("Customer"), nullptr);
    ASSERT_EQ(model.SaveModel(), 1);
    EXPECT_FALSE(model.GetModifyFlag());
}

// A save killed midway leaves its hidden new file beside the model; the next
// save of the model, or the next time it is opened, removes it.
TEST_F(DocumentFileTest, NextSaveOrOpenRemovesWhatAKilledSaveLeft)
{
    const std::string path = m_folder.File("model.zvo");
    ZyvaneModel model("M");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    struct Case
    {
        const char* name;
        std::function<bool()> next;
    };
    // The lambdas hold the model and the path by reference; both are declared outside the loop and
    // outlive it.
    const Case cases[] = {
        {"save", [&model] { return model.SaveModel() == 1; }},
        {"open", [&path] { return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(path)) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(zytest::LeaveAKilledSave(path));
        // Makes sure that there is something to clean up: the model and one leftover. Without this
        // check a round could pass with nothing to remove.
        ASSERT_EQ(m_folder.Entries().size(), 2u);

        EXPECT_TRUE(c.next());
        EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"model.zvo"});
    }
}

TEST_F(DocumentFileTest, ReadsLeaveNoFileBehind)
{
    // Temporary files would go to TMPDIR; it must stay empty.
    zytest::TempFolder temporary;
    const char* previous = std::getenv("TMPDIR");
    // The text is copied because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);

    ZyvaneModel model("M");
    const std::string path = m_folder.File("m.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    std::unique_ptr<ZyvaneModel> good(ZyvaneModel::ReadModel(path));
    EXPECT_TRUE(good);
    // The file is scrambled with the right key and holds an unclosed tag, so the read fails on the
    // content and takes its error path.
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile("<UMLModel", m_folder.File("bad.zvo"), ZyEnCrypt::kProgramKey));
    ::testing::internal::CaptureStderr();
    std::unique_ptr<ZyvaneModel> bad(ZyvaneModel::ReadModel(m_folder.File("bad.zvo")));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(bad);

    // Restored before the checks below. A variable that was unset is removed again, since an empty
    // TMPDIR is not the same as none.
    if (previous)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(temporary.Entries().empty());
    auto entries = m_folder.Entries();
    // The order of a folder listing is not fixed, so the names are sorted before they are
    // compared.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"bad.zvo", "m.zvo"}));
}

// A file that refers to another file, through an external entity or an
// external DTD, is read without it: the other file's text never arrives.
TEST_F(DocumentFileTest, ExternalEntitiesAndDtdsAreNotResolved)
{
    const std::string secret = m_folder.File("secret.txt");
    ASSERT_TRUE(ZySafeFile::WriteWhole(secret, "TOPSECRET"));
    const std::string dtd = m_folder.File("evil.dtd");
    // The entity is declared inside this DTD, so the second document can reach the text just by
    // fetching the DTD first and the entity after it.
    ASSERT_TRUE(ZySafeFile::WriteWhole(dtd, "<!ENTITY leak SYSTEM \"file://" + secret + "\">"));
    // The entity stands in an attribute that belongs to the model, so expanded text would be
    // written out again on saving. XML forbids external entities in attribute values, so a parser
    // may also refuse the document.
    const std::string package = "<Package Name=\"Default\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\" "
                                "Comment=\"&leak;\"><Guid ID1=\"5\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Package>";
    // Three routes to another file: an entity declared in the document itself, a DTD on disk, and
    // a DTD over HTTP. The last one carries no package.
    const std::string files[] = {
        "<!DOCTYPE UMLModel [<!ENTITY leak SYSTEM \"file://" + secret + "\">]><UMLModel Name=\"M\">" + kHeader +
            package + "</UMLModel>",
        "<!DOCTYPE UMLModel SYSTEM \"file://" + dtd + "\"><UMLModel Name=\"M\">" + kHeader + package + "</UMLModel>",
        std::string("<!DOCTYPE UMLModel SYSTEM \"http://127.0.0.1:9/evil.dtd\"><UMLModel Name=\"M\">") +
            kHeader + "</UMLModel>",
    };
    for (const std::string& xml : files)
    {
        const std::string path = m_folder.File("hostile.zvo");
        ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, path, ZyEnCrypt::kProgramKey));
        ::testing::internal::CaptureStderr();
        std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(path));
        ::testing::internal::GetCapturedStderr();
        // Refusing the file is a pass as well; the test forbids just the arrival of the other
        // file's text.
        if (!model)
            continue;
        // Read without the other file: whatever it names stays empty.
        const std::string path2 = m_folder.File("resaved.zvo");
        // Saving the model and unscrambling the result exposes its text wherever the read may have
        // stored it.
        ASSERT_EQ(model->SaveModelAs(path2), 1);
        EXPECT_EQ(zytest::PlainOf(path2).find("TOPSECRET"), std::string::npos);
    }
}

TEST(ZyDocumentFile, PlainDocumentsAreWrittenAndReadAsTheyAre)
{
    zytest::TempFolder folder;
    auto doc = zytest::Parse("<Root a=\"1\"><Child/><Child b=\"x &amp; y\"/></Root>");
    const std::string path = folder.File("plain.xml");
    // With std::nullopt in place of a key nothing is scrambled, so the raw bytes can be searched
    // as XML.
    ASSERT_EQ(ZyDocumentFile::Write(doc.get(), path, std::nullopt), 1);
    const std::string text = zytest::BytesOf(path);
    // A search with rfind from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    EXPECT_NE(text.find("<Child/><Child b=\"x &amp; y\"/>"), std::string::npos) << text;
    auto back = ZyDocumentFile::Read(path, std::nullopt);
    ASSERT_TRUE(back);
    EXPECT_EQ(zytest::ChildNames(back->getDocumentElement()), "Child Child");
    // A scrambled kind is not taken from a plain file.
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ZyDocumentFile::Read(path, ZyEnCrypt::kProgramKey));
    ::testing::internal::GetCapturedStderr();
    // An empty path gives 0, not the 1 of a successful write.
    EXPECT_EQ(ZyDocumentFile::Write(doc.get(), "", std::nullopt), 0);
}
