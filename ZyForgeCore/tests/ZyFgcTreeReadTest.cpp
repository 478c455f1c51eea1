// Reading template files: round trips of written trees, the fixtures, and
// files that are broken or hostile.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ForgeTestSupport.h"

using fgctest::Describe;
using fgctest::Make;
using fgctest::PlainText;
using fgctest::TempDir;
using fgctest::TemplateXml;
using fgctest::WriteScrambled;

namespace {

// Gives null when the read is refused, so callers test the result before they use it. The
// temporary wide path lives until the end of the full expression, long enough for Read.
std::unique_ptr<ZyFgcTree> ReadFile(const std::string& path)
{
    return std::unique_ptr<ZyFgcTree>(ZyFgcTree::Read(ZyEnCrypt::ToWide(path).c_str()));
}

// ZY_FGC_SCRAMBLED names the folder of the scrambled fixtures, the form in which ReadFile expects
// a template.
std::string Scrambled(const char* name)
{
    return std::string(ZY_FGC_SCRAMBLED) + "/" + name;
}

ZyFgcTree* TreeOf(ZyFgcElementNode* root)
{
    return new ZyFgcTree(root);
}

// Every kind, with every field set away from its default.
ZyFgcTree* EveryKind()
{
    // The numbers given to Make are the identifiers behind "#" in the expected shape. The nesting
    // is 1, 2, 3, 4; the file node 4 holds 5 and 6, and the case node 6 holds the remaining four.
    auto* root = Make<ZyFgcElementNode>(1);
    root->SetType(101);
    root->SetInfo("whole model");
    auto* loop = Make<ZyFgcRotativeNode>(2);
    loop->SetSep(", ");
    loop->SetUnique(1);
    auto* element = Make<ZyFgcElementNode>(3);
    element->SetType(107);
    element->SetStereoType("entity");
    element->SetDir(2);
    auto* file = Make<ZyFgcFileNode>(4);
    file->SetNamedRegulation("?02/?01.h");
    file->SetCommentBegin("(*");
    file->SetCommentEnd("*)");
    file->SetLineComment("#");
    // The carriage return is part of the test: a literal one would be lost to the parser's
    // line-end handling, so it has to be written as a character reference.
    file->SetHeader("#pragma once\r\n");
    file->SetTail("// end\n");
    file->SetHasMutiComment(0);
    auto* leaf = Make<ZyFgcLeafNode>(5);
    // Puts a line feed, a tab, the markup characters and one two-byte and one three-byte UTF-8
    // character into a single attribute.
    leaf->SetRegulationData("class ?01 {\n\t\"x\" & <y> '\xc3\xbc\xe4\xb8\xad'\n");
    // Negative numbers must keep their sign through the file, here and in the case value and the
    // custom type below.
    leaf->SetTabNum(-2);
    auto* test = Make<ZyFgcCaseNode>(6);
    test->SetCase(13, 1, std::string("Entity"));
    test->SetCaseValue(-48);
    root->AddChild(loop);
    loop->AddChild(element);
    element->AddChild(file);
    file->AddChild(leaf);
    file->AddChild(test);
    test->AddChild(Make<ZyFgcMethodNode>(7));
    test->AddChild(Make<ZyFgcAttributeNode>(8));
    test->AddChild(Make<ZyFgcParameterNode>(9));
    auto* custom = Make<ZyFgcCustomNode>(10);
    // A type other than the kind's default shows up in the shape: U-4#10 instead of U#10.
    custom->SetType(-4);
    test->AddChild(custom);
    auto* tree = TreeOf(root);
    tree->SetName("All kinds");
    tree->SetAuthor("Ann \xc3\x85");
    tree->SetVersion("2.1");
    tree->SetLanguage("C++");
    tree->SetComment("line 1\nline 2");
    return tree;
}

// Root holding `first` then `second`; `shared` is owned by `owner` and also
// listed by `user`.
ZyFgcTree* SharedBetween(bool ownerFirst)
{
    // The argument changes only the order under the root, and with it whether the link is read
    // before or after its target. Who owns the shared node is the same in both forms.
    auto* root = Make<ZyFgcElementNode>(1);
    auto* owner = Make<ZyFgcRotativeNode>(2);
    auto* user = Make<ZyFgcCaseNode>(3);
    auto* shared = Make<ZyFgcMethodNode>(4);
    shared->AddChild(Make<ZyFgcLeafNode>(5));
    // Comes before user lists the node, because the first parent to add it becomes its owner.
    owner->AddChild(shared);
    // Leaves 6 and 7 stand on both sides of the link, so a link put back at the wrong place, such
    // as the end of the list, changes the shape.
    user->AddChild(Make<ZyFgcLeafNode>(6));
    user->AddChild(shared);
    user->AddChild(Make<ZyFgcLeafNode>(7));
    // The cast gives both branches of the conditional one type; pointers to two sibling classes
    // have no common type by themselves.
    root->AddChild(ownerFirst ? static_cast<ZyFgcNode*>(owner) : user);
    root->AddChild(ownerFirst ? static_cast<ZyFgcNode*>(user) : owner);
    return TreeOf(root);
}

// Links in one node around owned children, all waiting for targets owned by
// a later node; `ascending` orders the targets' identifiers like the links.
ZyFgcTree* WaitingLinks(bool ascending)
{
    // Ascending gives the targets 10, 11, 12 and descending 12, 11, 10, while their places in the
    // lists stay the same. A reader that restored links in the order of identifiers instead of
    // places would fail one of the two forms.
    auto* root = Make<ZyFgcElementNode>(1);
    auto* linker = Make<ZyFgcRotativeNode>(2);
    auto* owner = Make<ZyFgcRotativeNode>(3);
    ZyFgcNode* targets[3];
    for (int i = 0; i < 3; ++i)
    {
        targets[i] = Make<ZyFgcLeafNode>(ascending ? 10 + i : 12 - i);
        // The owner adds the targets first, so what linker lists later are links.
        owner->AddChild(targets[i]);
    }
    linker->AddChild(targets[0]);
    linker->AddChild(Make<ZyFgcCustomNode>(4));
    linker->AddChild(targets[1]);
    linker->AddChild(targets[2]);
    linker->AddChild(Make<ZyFgcCustomNode>(5));
    // The first target a second time: one identifier waits at two places of the same list, and
    // both must be filled.
    linker->AddChild(targets[0]);
    // Linker goes before owner, so its four links are read while none of their targets exists yet.
    root->AddChild(linker);
    root->AddChild(owner);
    return TreeOf(root);
}

// Two nodes link to one node before its owner comes.
ZyFgcTree* TwoEarlyLinks()
{
    auto* root = Make<ZyFgcElementNode>(1);
    auto* first = Make<ZyFgcRotativeNode>(2);
    auto* second = Make<ZyFgcRotativeNode>(3);
    auto* owner = Make<ZyFgcElementNode>(4);
    auto* shared = Make<ZyFgcFileNode>(5);
    // Ownership is settled here, although the owner goes under the root last. In the file both
    // links therefore precede the node, which ends with a use count of 3: its owner and two links.
    owner->AddChild(shared);
    first->AddChild(shared);
    second->AddChild(shared);
    root->AddChild(first);
    root->AddChild(second);
    root->AddChild(owner);
    return TreeOf(root);
}

// A parent that lists its own child twice, and a shared node inside a shared node.
ZyFgcTree* NestedSharing()
{
    auto* root = Make<ZyFgcElementNode>(1);
    auto* a = Make<ZyFgcRotativeNode>(2);
    auto* s = Make<ZyFgcCaseNode>(3);
    auto* t = Make<ZyFgcLeafNode>(4);
    auto* b = Make<ZyFgcRotativeNode>(5);
    root->AddChild(a);
    a->AddChild(s);
    s->AddChild(t);
    // The second listing becomes a link beside the owned child. With the one from b, node 4 is
    // used three times, shown as L#4*3.
    s->AddChild(t);
    root->AddChild(b);
    b->AddChild(t);
    // Node 4 is reached from b directly and also through node 3, which b links to next. Sharing of
    // this sort is no cycle and must survive the read.
    b->AddChild(s);
    return TreeOf(root);
}

// The length includes the root, so the loop starts at 2 and the identifiers run from 1 to length.
ZyFgcTree* Chain(int length)
{
    auto* root = Make<ZyFgcElementNode>(1);
    ZyFgcNode* last = root;
    for (int i = 2; i <= length; ++i)
    {
        auto* next = Make<ZyFgcRotativeNode>(i);
        last->AddChild(next);
        last = next;
    }
    return TreeOf(root);
}

} // namespace

// Each tree is described, saved, read back, compared and saved again. The shapes show structure,
// types and use counts; the second save covers what they leave out, such as separators and header
// texts.
TEST(ZyFgcTreeRead, WrittenTreesReadBackEqual)
{
    struct Case
    {
        const char* what;
        std::function<ZyFgcTree*()> make;
        // Null where the shape would be too long to spell out; the tree is then compared only with
        // its own read copy.
        const char* shape;
    };
    // In a shape the letter is the kind, followed by the type if it isn't the kind's default, "#"
    // and the identifier's first word, then "*" and the use count if it is above 1. "^" marks a
    // link and brackets hold the children. So M#4*2(L#5) is method node 4, used twice, with leaf 5
    // below it.
    const Case cases[] = {
        {"every kind and field", EveryKind, "E101#1(R#2(E107#3(F#4(L#5,C#6(M#7,A#8,P#9,U-4#10)))))"},
        {"shared node after its owner", [] { return SharedBetween(true); },
         "E#1(R#2(M#4*2(L#5)),C#3(L#6,^#4,L#7))"},
        {"shared node before its owner", [] { return SharedBetween(false); },
         "E#1(C#3(L#6,^#4,L#7),R#2(M#4*2(L#5)))"},
        {"two links before the owner", TwoEarlyLinks, "E#1(R#2(^#5),R#3(^#5),E#4(F#5*3))"},
        {"waiting links, targets ascending", [] { return WaitingLinks(true); },
         "E#1(R#2(^#10,U#4,^#11,^#12,U#5,^#10),R#3(L#10*3,L#11*2,L#12*2))"},
        {"waiting links, targets descending", [] { return WaitingLinks(false); },
         "E#1(R#2(^#12,U#4,^#11,^#10,U#5,^#12),R#3(L#12*3,L#11*2,L#10*2))"},
        {"listed twice, nested sharing", NestedSharing, "E#1(R#2(C#3*2(L#4*3,^#4)),R#5(^#4,^#3))"},
        {"no root", [] { return new ZyFgcTree(); }, "null"},
        {"a long chain", [] { return Chain(300); }, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case, so the listing at the end shows only files of this
        // case.
        TempDir dir;
        std::unique_ptr<ZyFgcTree> tree(c.make());
        if (c.shape)
        {
            // Checked before saving, so that a tree built wrongly isn't taken for a fault in
            // writing or reading.
            ASSERT_EQ(Describe(tree->GetRoot()), c.shape) << "as built";
        }
        ASSERT_EQ(tree->SaveAs(dir.WideFile("t.fgc").c_str()), 1);
        // Kept in memory now for the comparison with the second save.
        const std::string written = PlainText(dir.File("t.fgc"));

        std::unique_ptr<ZyFgcTree> back = ReadFile(dir.File("t.fgc"));
        ASSERT_TRUE(back);
        EXPECT_EQ(Describe(back->GetRoot()), Describe(tree->GetRoot()));
        EXPECT_TRUE(back->GetLoadReport().empty());
        // Filling the tree during the read must not count as a change by the user.
        EXPECT_FALSE(back->GetModifyFlag());
        EXPECT_EQ(back->GetFileNameUtf8(), dir.File("t.fgc"));
        EXPECT_EQ(back->GetName(), tree->GetName());
        EXPECT_EQ(back->GetAuthor(), tree->GetAuthor());
        EXPECT_EQ(back->GetVersion(), tree->GetVersion());
        EXPECT_EQ(back->GetLanguage(), tree->GetLanguage());
        EXPECT_EQ(back->GetComment(), tree->GetComment());

        // Everything the file holds comes back: writing the read tree gives
        // the same bytes.
        ASSERT_EQ(back->SaveAs(dir.WideFile("again.fgc").c_str()), 1);
        EXPECT_EQ(PlainText(dir.File("again.fgc")), written);
        EXPECT_EQ(dir.Entries(), "again.fgc t.fgc") << "no temporary file is left";
    }
}

TEST(ZyFgcTreeRead, ASharedNodeIsOneNodeWithItsOwnerAsParent)
{
    TempDir dir;
    // The form in which the user precedes the owner: the link is met first and has to wait for its
    // target.
    std::unique_ptr<ZyFgcTree> tree(SharedBetween(false));
    ASSERT_EQ(tree->SaveAs(dir.WideFile("t.fgc").c_str()), 1);
    std::unique_ptr<ZyFgcTree> back = ReadFile(dir.File("t.fgc"));
    ASSERT_TRUE(back);
    const auto& top = back->GetRoot()->GetListChild();
    ZyFgcNode* user = top.front();
    ZyFgcNode* owner = top.back();
    // The shared node is the second child of user, between leaves 6 and 7.
    ZyFgcNode* viaUser = *std::next(user->GetListChild().begin());
    ZyFgcNode* viaOwner = owner->GetListChild().front();
    // Compares addresses: the link leads to the very node the owner holds, not to a copy with the
    // same identifier.
    EXPECT_EQ(viaUser, viaOwner);
    // The parent is the owner even though user came first in the file; being linked to does not
    // change it.
    EXPECT_EQ(viaOwner->GetParent(), owner);
    EXPECT_EQ(viaOwner->GetUsed(), 2);
    EXPECT_EQ(user->IsLinkSon(viaUser), 1);
    EXPECT_EQ(owner->IsLinkSon(viaOwner), 0);
    // The shared subtree is in the file once.
    const std::string text = PlainText(dir.File("t.fgc"));
    // First and last occurrence coincide, so there is just one. That there is one at all follows
    // from the node found above.
    EXPECT_EQ(text.find("<ZyFgcMethodNode"), text.rfind("<ZyFgcMethodNode"));
}

TEST(ZyFgcTreeRead, EmptyCommentMarkersReadBackAsTheDefaults)
{
    TempDir dir;
    auto* root = Make<ZyFgcElementNode>(1);
    auto* file = Make<ZyFgcFileNode>(2);
    // Empty texts are written as no attribute, and the reader leaves the constructor's value where
    // an attribute is absent. So "" does not survive a save, unlike an attribute that is present
    // and empty in the file, which does clear the default.
    file->SetCommentBegin("");
    file->SetCommentEnd("");
    file->SetLineComment("");
    root->AddChild(file);
    ZyFgcTree tree(root);
    ASSERT_EQ(tree.SaveAs(dir.WideFile("t.fgc").c_str()), 1);
    std::unique_ptr<ZyFgcTree> back = ReadFile(dir.File("t.fgc"));
    ASSERT_TRUE(back);
    auto* read = dynamic_cast<ZyFgcFileNode*>(back->GetRoot()->GetListChild().front());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCommentBegin(), "/*");
    EXPECT_EQ(read->GetCommentEnd(), "*/");
    EXPECT_EQ(read->GetLineComment(), "//");
}

TEST(ZyFgcTreeRead, TheDemoTemplate)
{
    std::unique_ptr<ZyFgcTree> tree = ReadFile(Scrambled("demo.fgc"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetName(), "Demo");
    EXPECT_EQ(tree->GetLanguage(), "C++");
    // Identifiers run from 1 to 17 in document order, so a node that is lost, moved or read twice
    // shows at once.
    EXPECT_EQ(Describe(tree->GetRoot()),
              "E101#1(R#2(E102#3(R#4(E107#5(F#6(L#7,R#8(A#9(L#10),M#11(L#12,R#13(P#14(L#15)),L#16)),L#17))))))");
    // The search goes by type number and not only over element nodes: 4 is the type of a file
    // node, hence the cast.
    auto* file = dynamic_cast<ZyFgcFileNode*>(tree->FindFirstElementNode(4));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetNamedRegulation(), "?01.h");
    EXPECT_EQ(file->GetTail(), "// end\n");
    EXPECT_EQ(file->GetCommentBegin(), "/*");
    EXPECT_EQ(dynamic_cast<ZyFgcLeafNode*>(file->GetListChild().front())->GetRegulation(), "class ?01 {\n");
    EXPECT_EQ(tree->FindFirstElementNode(107)->GetGuid().GetWord(1), 5u);
    EXPECT_TRUE(tree->GetLoadReport().empty());
}

TEST(ZyFgcTreeRead, EveryWaitingLinkIsRestoredInPlace)
{
    std::unique_ptr<ZyFgcTree> tree = ReadFile(Scrambled("deferred-links.fgc"));
    ASSERT_TRUE(tree);
    // Links 11, 12 and 13 wait around leaf 6, so their places count as well as their targets. Two
    // different parents wait for node 10, which ends with three uses: its owner and these two.
    EXPECT_EQ(Describe(tree->GetRoot()),
              "E101#1(R#2(^#10),R#3(^#10),C#5(^#11,L#6,^#12,^#13),E107#4(L#10*3,L#11*2,L#12*2,L#13*2))");
    EXPECT_TRUE(tree->GetLoadReport().empty());
}

TEST(ZyFgcTreeRead, LinksThatWouldMakeACycleAreLeftOut)
{
    std::unique_ptr<ZyFgcTree> tree = ReadFile(Scrambled("cycles.fgc"));
    ASSERT_TRUE(tree);
    // The links to 5 and 4 close no loop and stay, also in the use counts L#4*2 and R#5*2.
    EXPECT_EQ(Describe(tree->GetRoot()), "E101#1(R#2(C#3(L#4*2)),R#5*2,R#6(^#5),^#4)");
    EXPECT_TRUE(fgctest::IsAcyclic(tree->GetRoot()));
    // One entry for each link left out, so the user can learn that the template lost something.
    EXPECT_EQ(tree->GetLoadReport().size(), 4u);
}

TEST(ZyFgcTreeRead, AVeryDeepTemplateKeepsItsTopLevelsAndReportsTheRest)
{
    // Each node finds its identifier among its own children: a search of
    // its whole subtree made this read take seconds.
    TempDir dir;
    const std::string path = dir.File("deep.fgc");
    WriteScrambled(path, TemplateXml(fgctest::NestedNodesXml("ZyFgcElementNode", 40000)));

    std::unique_ptr<ZyFgcTree> tree = ReadFile(path);
    ASSERT_TRUE(tree);
    // Counted inside the loop, so the root is level 1. NestedNodesXml numbers its nodes from the
    // outside in, which lets the depth double as the expected identifier.
    int depth = 0;
    const ZyFgcNode* deepest = nullptr;
    for (const ZyFgcNode* node = tree->GetRoot(); node;
         node = node->GetListChild().empty() ? nullptr : node->GetListChild().front())
    {
        ++depth;
        EXPECT_EQ(node->GetGuid().GetWord(1), static_cast<std::uint32_t>(depth));
        deepest = node;
    }
    EXPECT_EQ(depth, ZyFgcNode::kMaxNodeDepth);
    ASSERT_TRUE(deepest);
    // The cut leaves nothing behind in the last node kept, neither an empty child nor a link.
    EXPECT_EQ(deepest->GetChildNodeCount(), 0);
    ASSERT_EQ(tree->GetLoadReport().size(), 1u);
    EXPECT_NE(tree->GetLoadReport()[0].find("deeper than"), std::string::npos);
}

TEST(ZyFgcTreeRead, HostileOrDamagedContent)
{
    // The rest of a Guid element after ID1. A case writes the opening with its own first word and
    // appends this, so identifier 2 is the words 2, 0, 0, 0.
    const std::string g = " ID2=\"0\" ID3=\"0\" ID4=\"0\"/>";
    struct Case
    {
        const char* what;
        std::string xml;
        // The text "null" is different: there the read succeeds and gives a tree without a root.
        const char* shape; // null: the read is refused
        size_t reported;
    };
    // With two nodes called 2, the link counts for the leaf read first: L#2*2, while C#2 stays at
    // one use. A link from node 3 to its ancestor 2 would close a loop, so it is dropped and
    // reported. The search for the root follows document order into Wrapper, so node 1 comes
    // before the later node 2. In the entity case each step multiplies by ten: "&e;" stands for
    // 100000 characters and takes 11111 expansions.
    const Case cases[] = {
        {"no node element", TemplateXml(""), "null", 0},
        {"a link to a node that is not there",
         TemplateXml("<ZyFgcElementNode><Guid ID1=\"1\"" + g + "<ZyFgcNodeLink><Guid ID1=\"9\"" + g +
                     "</ZyFgcNodeLink></ZyFgcElementNode>"),
         "E#1", 1},
        {"a link to its own descendant is fine",
         TemplateXml("<ZyFgcElementNode><Guid ID1=\"1\"" + g + "<ZyFgcCaseNode><Guid ID1=\"2\"" + g +
                     "<ZyFgcLeafNode><Guid ID1=\"3\"" + g + "</ZyFgcLeafNode></ZyFgcCaseNode><ZyFgcNodeLink><Guid ID1=\"3\"" +
                     g + "</ZyFgcNodeLink></ZyFgcElementNode>"),
         "E#1(C#2(L#3*2),^#3)", 0},
        {"a link from deep below to the root's child",
         TemplateXml("<ZyFgcElementNode><Guid ID1=\"1\"" + g + "<ZyFgcCaseNode><Guid ID1=\"2\"" + g +
                     "<ZyFgcCaseNode><Guid ID1=\"3\"" + g + "<ZyFgcNodeLink><Guid ID1=\"2\"" + g +
                     "</ZyFgcNodeLink></ZyFgcCaseNode></ZyFgcCaseNode></ZyFgcElementNode>"),
         "E#1(C#2(C#3))", 1},
        {"two nodes with one identifier: links go to the first read",
         TemplateXml("<ZyFgcElementNode><Guid ID1=\"1\"" + g + "<ZyFgcLeafNode strRegulation=\"a\"><Guid ID1=\"2\"" + g +
                     "</ZyFgcLeafNode><ZyFgcCaseNode><Guid ID1=\"2\"" + g + "</ZyFgcCaseNode><ZyFgcNodeLink><Guid ID1=\"2\"" +
                     g + "</ZyFgcNodeLink></ZyFgcElementNode>"),
         "E#1(L#2*2,C#2,^#2)", 0},
        {"the root is the first element node anywhere",
         TemplateXml("<Wrapper><ZyFgcLeafNode><Guid ID1=\"7\"" + g + "</ZyFgcLeafNode><ZyFgcElementNode Type=\"102\">"
                     "<Guid ID1=\"1\"" + g + "</ZyFgcElementNode></Wrapper><ZyFgcElementNode><Guid ID1=\"2\"" + g +
                     "</ZyFgcElementNode>"),
         "E102#1", 0},
        {"a root with a null identifier", TemplateXml("<ZyFgcElementNode><Guid ID1=\"0\"" + g + "</ZyFgcElementNode>"),
         "null", 1},
        {"an external DTD is not loaded",
         "<?xml version=\"1.0\"?><!DOCTYPE ZyForgeCore SYSTEM \"http://127.0.0.1:9/t.dtd\"><ZyForgeCore>"
         "<GenerateBy>ZyvaneDesigner</GenerateBy><ZyFgcElementNode><Guid ID1=\"1\"" +
             g + "</ZyFgcElementNode></ZyForgeCore>",
         "E#1", 0},
        {"wrong root element", "<ZyForgeCoreX><GenerateBy>ZyvaneDesigner</GenerateBy></ZyForgeCoreX>", nullptr, 0},
        {"no header block", "<ZyForgeCore><ZyFgcElementNode/></ZyForgeCore>", nullptr, 0},
        {"two header blocks", TemplateXml("<GenerateBy>ZyvaneDesigner</GenerateBy>"), nullptr, 0},
        {"another program's header", "<ZyForgeCore><GenerateBy>Other</GenerateBy></ZyForgeCore>", nullptr, 0},
        {"not well-formed", TemplateXml("<ZyFgcElementNode>"), nullptr, 0},
        {"truncated", TemplateXml("").substr(0, 60), nullptr, 0},
        {"empty", "", nullptr, 0},
        {"entity expansion beyond the bound",
         "<?xml version=\"1.0\"?><!DOCTYPE ZyForgeCore [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;"
         "&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><ZyForgeCore Name=\"&e;\">"
         "<GenerateBy>ZyvaneDesigner</GenerateBy></ZyForgeCore>",
         nullptr, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteScrambled(dir.File("t.fgc"), c.xml);
        std::unique_ptr<ZyFgcTree> tree = ReadFile(dir.File("t.fgc"));
        if (!c.shape)
        {
            EXPECT_FALSE(tree);
            // A refused read has no tree to look at, so the checks below are passed over.
            continue;
        }
        ASSERT_TRUE(tree);
        EXPECT_EQ(Describe(tree->GetRoot()), c.shape);
        // Asked apart from the shape, because a loop in the child lists would send a later walk
        // through the tree round without end.
        EXPECT_TRUE(fgctest::IsAcyclic(tree->GetRoot()));
        EXPECT_EQ(tree->GetLoadReport().size(), c.reported);
        EXPECT_EQ(dir.Entries(), "t.fgc");
    }
}

TEST(ZyFgcTreeRead, AnExternalEntityIsNeverLoaded)
{
    // Were the entity resolved, the header would name this program and the
    // read would succeed.
    TempDir dir;
    // The file holds exactly the text a valid header needs, and the assertion makes sure it
    // exists. Otherwise the refusal below could come from a missing file and would prove nothing.
    ASSERT_TRUE(ZySafeFile::WriteWhole(dir.File("secret.txt"), "ZyvaneDesigner"));
    WriteScrambled(dir.File("t.fgc"), "<?xml version=\"1.0\"?><!DOCTYPE ZyForgeCore [<!ENTITY x SYSTEM \"file://" +
                                          dir.File("secret.txt") +
                                          "\">]><ZyForgeCore><GenerateBy>&x;</GenerateBy></ZyForgeCore>");
    EXPECT_FALSE(ReadFile(dir.File("t.fgc")));
}

TEST(ZyFgcTreeRead, FilesThatAreNotTemplates)
{
    TempDir dir;
    EXPECT_FALSE(ReadFile(dir.File("missing.fgc")));
    // A null and an empty path give null like a missing file, so callers have one result to test.
    EXPECT_FALSE(ZyFgcTree::Read(nullptr));
    EXPECT_FALSE(ZyFgcTree::Read(L""));
    // The readable form of a valid template is not a template file.
    EXPECT_FALSE(ReadFile(std::string(ZY_FGC_FIXTURES) + "/demo.xml"));
    // A scrambled file cut in the middle of a letter pair.
    std::string letters;
    // Both steps are asserted, so that the refusal below comes from the cut and not from a file
    // that could not be read or written.
    ASSERT_TRUE(ZySafeFile::ReadWhole(Scrambled("demo.fgc"), letters));
    ASSERT_TRUE(ZySafeFile::WriteWhole(dir.File("cut.fgc"), letters.substr(0, letters.size() / 2 + 1)));
    EXPECT_FALSE(ReadFile(dir.File("cut.fgc")));
    // Only the file made here is present: the failed read of missing.fgc did not create it.
    EXPECT_EQ(dir.Entries(), "cut.fgc");
}

TEST(ZyFgcTreeRead, ReadsDoNotDisturbEachOther)
{
    // The read state belongs to each read: two trees read one after the
    // other share nothing, and both keep their links.
    std::unique_ptr<ZyFgcTree> first = ReadFile(Scrambled("deferred-links.fgc"));
    // Read while the first tree is still alive and from the same file, so both trees carry the
    // same identifiers. A table of nodes kept between reads could then tie the second tree's links
    // to nodes of the first.
    std::unique_ptr<ZyFgcTree> second = ReadFile(Scrambled("deferred-links.fgc"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Describe(first->GetRoot()), Describe(second->GetRoot()));
    // Equal shapes could still share nodes; different addresses show that each tree has its own.
    EXPECT_NE(first->FindFirstElementNode(107), second->FindFirstElementNode(107));
}
