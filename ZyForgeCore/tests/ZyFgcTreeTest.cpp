// The template document in memory, and writing it to its file.
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "ForgeTestSupport.h"
#include "ZyUserMessage.h"

using fgctest::Counted;
using fgctest::Make;
using fgctest::PlainText;
using fgctest::TempDir;

namespace {

// Show is static so that its address can be passed as a handler without an object. What it records
// must therefore be static as well, and it stays there after a test has ended.
struct Shown
{
    static inline std::string text;
    static inline std::string caption;
    static inline int count = 0;
    static void Show(const std::string& t, const std::string& c)
    {
        text = t;
        caption = c;
        ++count;
    }
};

// Routes the user messages of the library to Shown for one test.
struct CaptureMessages
{
    // This initializer runs before the constructor body: it installs Show and keeps the handler
    // that was there, which the destructor puts back. Without that, later tests would still report
    // to Shown.
    ZyUserMessage::Handler previous = ZyUserMessage::SetHandler(&Shown::Show);
    // Only the count starts again. Text and caption keep what an earlier test left, so they mean
    // something only once count is above zero.
    CaptureMessages() { Shown::count = 0; }
    ~CaptureMessages() { ZyUserMessage::SetHandler(previous); }
};

// The caller owns the returned tree, and the tree owns the nodes. The tests that save it put it in
// a unique_ptr.
ZyFgcTree* SmallTree()
{
    auto* root = Make<ZyFgcElementNode>(1);
    root->SetType(101);
    auto* leaf = Make<ZyFgcLeafNode>(2);
    leaf->SetRegulationData("x");
    root->AddChild(leaf);
    // Listing the same leaf twice is deliberate: the saved text then holds the leaf in full once,
    // followed by a ZyFgcNodeLink that repeats just its Guid.
    root->AddChild(leaf);
    auto* tree = new ZyFgcTree(root);
    tree->SetName("Small");
    tree->SetLanguage("C++");
    return tree;
}

} // namespace

static_assert(!std::is_copy_constructible_v<ZyFgcTree>, "two trees would delete one root");
static_assert(!std::is_copy_assignable_v<ZyFgcTree>, "two trees would delete one root");

// Node b hangs under both a and the root, so a tree that simply deleted each child list would
// delete it twice. The count must go from 2 to exactly 0.
TEST(ZyFgcTree, OwnsItsRootAndItsSubtree)
{
    using Node = Counted<ZyFgcLeafNode>;
    {
        // The root is a plain element node and not a Counted one, so the expected count of 2
        // covers just a and b.
        auto* root = new ZyFgcElementNode();
        auto* a = new Node();
        auto* b = new Node();
        root->AddChild(a);
        a->AddChild(b);
        root->AddChild(b);
        ZyFgcTree tree(root);
        EXPECT_EQ(tree.GetRoot(), root);
        EXPECT_EQ(Node::alive, 2);
    }
    // The tree went out of scope at the brace above, so its destructor has already run here.
    EXPECT_EQ(Node::alive, 0);
    ZyFgcTree empty; // nothing to delete
    EXPECT_EQ(empty.GetRoot(), nullptr);
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetComment(), "");
}

TEST(ZyFgcTree, SetRootHandsBackThePreviousRoot)
{
    auto* first = new ZyFgcElementNode();
    ZyFgcTree tree(first);
    // SetRoot passes ownership of the old root to the caller. The unique_ptr deletes it, while the
    // tree deletes the new root.
    std::unique_ptr<ZyFgcElementNode> previous(tree.SetRoot(new ZyFgcElementNode()));
    EXPECT_EQ(previous.get(), first);
    EXPECT_NE(tree.GetRoot(), first);
    previous->SetType(102); // still alive
}

TEST(ZyFgcTree, NameAndCommentDoNotMarkItModified)
{
    ZyFgcTree tree;
    tree.SetName("C++ classes");
    tree.SetComment("one header per class");
    EXPECT_EQ(tree.GetName(), "C++ classes");
    EXPECT_EQ(tree.GetComment(), "one header per class");
    // The flag is read after both setters, so neither of them may raise it on a new tree.
    EXPECT_FALSE(tree.GetModifyFlag());
}

TEST(ZyFgcTreeSave, WritesTheScrambledFormat)
{
    TempDir dir;
    std::unique_ptr<ZyFgcTree> tree(SmallTree());
    tree->SetAuthor("Ann");
    tree->SetVersion("1.0");
    tree->SetComment("c");
    // The flag must be up before the save. Otherwise finding it down afterwards would not show
    // that SaveAs cleared it.
    ASSERT_TRUE(tree->GetModifyFlag());
    ASSERT_EQ(tree->SaveAs(dir.WideFile("small.fgc").c_str()), 1);
    EXPECT_FALSE(tree->GetModifyFlag());
    EXPECT_EQ(tree->GetFileNameUtf8(), dir.File("small.fgc"));
    // The folder holds the target and nothing else, so a save may not leave a helper file behind.
    EXPECT_EQ(dir.Entries(), "small.fgc");

    std::string raw;
    ASSERT_TRUE(ZySafeFile::ReadWhole(dir.File("small.fgc"), raw));
    EXPECT_EQ(raw.find("<?xml"), std::string::npos) << "the file is scrambled";
    // The whole text is compared, so order counts. Attributes come out sorted by name and not in
    // the order of the setter calls: Author, Comment, Language, Name, Version. Capitals sort
    // before small letters, which puts strRegulation after Type. The Guid of a node comes before
    // its children.
    EXPECT_EQ(PlainText(dir.File("small.fgc")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>"
              "<ZyForgeCore Author=\"Ann\" Comment=\"c\" Language=\"C++\" Name=\"Small\" Version=\"1.0\">"
              "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text editer!</Warning>"
              "<VersionInfo>2008.5.25</VersionInfo>"
              "<ZyFgcElementNode Dir=\"0\" Type=\"101\"><Guid ID1=\"1\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/>"
              "<ZyFgcLeafNode TabNum=\"0\" Type=\"1\" strRegulation=\"x\"><Guid ID1=\"2\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/>"
              "</ZyFgcLeafNode>"
              "<ZyFgcNodeLink><Guid ID1=\"2\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/></ZyFgcNodeLink>"
              "</ZyFgcElementNode></ZyForgeCore>");
}

// A missing root is no error: SaveAs still returns 1. Attributes that were never set are left out,
// so the ZyForgeCore tag is bare.
TEST(ZyFgcTreeSave, ATreeWithoutRootWritesOnlyTheHeader)
{
    TempDir dir;
    ZyFgcTree tree;
    ASSERT_EQ(tree.SaveAs(dir.WideFile("empty.fgc").c_str()), 1);
    EXPECT_EQ(PlainText(dir.File("empty.fgc")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><ZyForgeCore>"
              "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text editer!</Warning>"
              "<VersionInfo>2008.5.25</VersionInfo></ZyForgeCore>");
}

TEST(ZyFgcTreeSave, WithoutAFileNameNothingIsWritten)
{
    std::unique_ptr<ZyFgcTree> tree(SmallTree());
    // Save needs a name from an earlier SaveAs. Without one it returns 0 and the changes stay
    // marked as unsaved.
    EXPECT_EQ(tree->Save(), 0);
    EXPECT_TRUE(tree->GetModifyFlag());
}

TEST(ZyFgcTreeSave, AFolderThatCannotBeWrittenIsReportedToTheUser)
{
    TempDir dir;
    // A path through a plain file fails even for a user who may write anywhere.
    ASSERT_TRUE(ZySafeFile::WriteWhole(dir.File("plain"), "x"));
    // The handler has to be in place before SaveAs runs, because the message is shown during that
    // call.
    CaptureMessages capture;
    std::unique_ptr<ZyFgcTree> tree(SmallTree());
    const std::wstring target = dir.WideFile("plain/sub/t.fgc");
    EXPECT_EQ(tree->SaveAs(target.c_str()), ZyFgcTree::kSaveFailedNoAuthority);
    // The number itself is pinned too, so renumbering the constant fails here.
    EXPECT_EQ(ZyFgcTree::kSaveFailedNoAuthority, 5000);
    EXPECT_EQ(Shown::count, 1);
    EXPECT_EQ(Shown::text,
              "you have no authority to write this folder.\nplease contact Administrator  to get the authority.");
    EXPECT_EQ(Shown::caption, "Zyvane");
    // The tree takes the new name even though the save failed, while the modify flag stays up.
    EXPECT_EQ(tree->GetUnicodeFileName(), target);
    EXPECT_TRUE(tree->GetModifyFlag());
    EXPECT_EQ(dir.Entries(), "plain");
}

TEST(ZyFgcTreeSave, ATextThatCannotBeWrittenFailsAndKeepsTheOldFile)
{
    TempDir dir;
    CaptureMessages capture;
    std::unique_ptr<ZyFgcTree> tree(SmallTree());
    ASSERT_EQ(tree->SaveAs(dir.WideFile("t.fgc").c_str()), 1);
    // This good copy is what the file must still hold after each failed save below.
    const std::string before = PlainText(dir.File("t.fgc"));

    // Not UTF-8, and a character XML 1.0 cannot hold: the file would lose
    // the node or could not be read again.
    for (const char* text : {"bad \xff byte", "bell \x07"})
    {
        auto* leaf = new ZyFgcLeafNode();
        leaf->SetRegulationData(text);
        tree->GetRoot()->AddChild(leaf);
        // The flag is raised by hand, so the check after Save does not depend on whether AddChild
        // raises it.
        tree->SetModifyFlag(true);
        EXPECT_EQ(tree->Save(), 0) << text;
        EXPECT_TRUE(tree->GetModifyFlag());
        EXPECT_EQ(PlainText(dir.File("t.fgc")), before);
        // The bad leaf was added last, so pop_back takes out exactly that one. It must leave the
        // list before it is deleted, or the tree would later delete it again. The next text is
        // then tried alone.
        tree->GetRoot()->GetListChild().pop_back();
        delete leaf;
    }
    // Text that cannot be written is reported by the return value 0 alone. The message to the user
    // belongs to the folder failure tested above.
    EXPECT_EQ(Shown::count, 0);
    EXPECT_EQ(dir.Entries(), "t.fgc");
}

TEST(ZyFgcTreeSave, AnOwnerlessSharedNodeIsWrittenInFullOnce)
{
    // The owner of a shared node is removed from the tree and destroyed; the
    // node lives on under its other user and must not become a dangling link.
    TempDir dir;
    auto* root = Make<ZyFgcElementNode>(1);
    ZyFgcTree tree(root);
    auto* owner = Make<ZyFgcRotativeNode>(2);
    auto* user = Make<ZyFgcRotativeNode>(3);
    auto* shared = Make<ZyFgcLeafNode>(4);
    root->AddChild(owner);
    root->AddChild(user);
    owner->AddChild(shared);
    user->AddChild(shared);
    // The second listing under the same user gives the save one place for the full node and one
    // for a link.
    user->AddChild(shared);
    // The owner leaves the child list first. Deleting it while listed would leave the root with a
    // pointer to a dead node.
    root->GetListChild().remove(owner);
    delete owner;

    ASSERT_EQ(tree.SaveAs(dir.WideFile("t.fgc").c_str()), 1);
    EXPECT_EQ(shared->GetParent(), user);
    std::unique_ptr<ZyFgcTree> back(ZyFgcTree::Read(dir.WideFile("t.fgc").c_str()));
    ASSERT_TRUE(back);
    // Read back, element 1 holds rotative node 3, which lists leaf 4 in full and then refers to it
    // again as ^#4. Node 2, the deleted owner, is gone.
    EXPECT_EQ(fgctest::Describe(back->GetRoot()), "E#1(R#3(L#4*2,^#4))");
    EXPECT_TRUE(back->GetLoadReport().empty());
}
