/*
 * Checks how trees of ZyFgcNode are built, shared, searched, copied and freed. AddChild carries
 * most of it: the first node to list a child becomes its parent, later listings are shared uses
 * that raise GetUsed, and the child is deleted when its last use goes. Trees are compared as text,
 * Order giving the children of one parent and Describe a whole tree, with the numbers given to
 * Make telling the nodes apart. Node numbers come from one counter common to all kinds, so a test
 * that sets it puts it back through CounterGuard.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeTestSupport.h"
#include "ZyRoot.h"

using fgctest::Counted;
using fgctest::Describe;
using fgctest::Make;

namespace {

// Taken before any test runs: the counter as the library was loaded.
const std::uint32_t g_countAtLoad = ZyFgcNode::GetIDCount();

// Restores the node counter after a test that sets it.
struct CounterGuard
{
    // Read when the guard is constructed, so the guard must be declared before the test calls
    // SetIDCount; otherwise the changed value would be restored.
    std::uint32_t saved = ZyFgcNode::GetIDCount();
    ~CounterGuard() { ZyFgcNode::SetIDCount(saved); }
};

// Joins word 1 of each child's GUID with commas in list order, so children made with 1, 9 and 2
// read "1,9,2".
std::string Order(const ZyFgcNode& parent)
{
    std::string text;
    for (const ZyFgcNode* child : parent.GetListChild())
        text += (text.empty() ? "" : ",") + std::to_string(child->GetGuid().GetWord(1));
    return text;
}

} // namespace

TEST(ZyFgcNodeId, NodesCountFromTheirOwnRangeAndCopiesTakeNoNumber)
{
    EXPECT_EQ(g_countAtLoad, 0x8FFFFFFFu);
    CounterGuard guard;
    // Tests that ran earlier may have moved the counter, so it goes back to its load value before
    // the first node takes a number.
    ZyFgcNode::SetIDCount(g_countAtLoad);
    ZyFgcLeafNode first;
    ZyFgcElementNode second;
    EXPECT_EQ(first.GetGuid().GetWord(1), 0x8FFFFFFFu);
    EXPECT_EQ(second.GetGuid().GetWord(1), 0x90000000u);

    // Two nodes have moved the counter from 0x8FFFFFFF to 0x90000001. The copy gets a null GUID
    // and leaves the counter there.
    ZyFgcLeafNode copy(first);
    EXPECT_TRUE(copy.GetGuid().IsNull());
    EXPECT_EQ(ZyFgcNode::GetIDCount(), 0x90000001u);
}

TEST(ZyFgcNode, DefaultsOfEveryKind)
{
    struct Case
    {
        std::unique_ptr<ZyFgcNode> node;
        int type;
        int isElement;
    };
    // The rows are pushed one at a time because an initializer list would have to copy its
    // elements, and a unique_ptr can only be moved.
    std::vector<Case> cases;
    cases.push_back({std::make_unique<ZyFgcNode>(), 0, 1});
    cases.push_back({std::make_unique<ZyFgcLeafNode>(), 1, 0});
    cases.push_back({std::make_unique<ZyFgcRotativeNode>(), 2, 0});
    cases.push_back({std::make_unique<ZyFgcCaseNode>(), 3, 0});
    cases.push_back({std::make_unique<ZyFgcFileNode>(), 4, 0});
    cases.push_back({std::make_unique<ZyFgcMethodNode>(), 5, 1});
    cases.push_back({std::make_unique<ZyFgcAttributeNode>(), 6, 1});
    cases.push_back({std::make_unique<ZyFgcParameterNode>(), 7, 1});
    cases.push_back({std::make_unique<ZyFgcCustomNode>(), 8, 0});
    cases.push_back({std::make_unique<ZyFgcElementNode>(), 9, 1});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(fgctest::KindLetter(c.node.get()));
        EXPECT_EQ(c.node->GetType(), c.type);
        EXPECT_EQ(c.node->IsElementNode(), c.isElement);
        EXPECT_EQ(c.node->GetUsed(), 0);
        EXPECT_EQ(c.node->GetParent(), nullptr);
        EXPECT_EQ(c.node->GetUMLObj(), nullptr);
        EXPECT_EQ(c.node->GetSuperiorUMLObj(), nullptr);
        EXPECT_EQ(c.node->GetInfo(), "");
        EXPECT_EQ(c.node->GetChildNodeCount(), 0);
        EXPECT_FALSE(c.node->GetGuid().IsNull());
    }

    ZyFgcElementNode element;
    EXPECT_EQ(element.GetStereoType(), "");
    EXPECT_FALSE(element.HasStereoType());
    EXPECT_EQ(element.GetDir(), 0);

    ZyFgcFileNode file;
    EXPECT_EQ(file.GetCommentBegin(), "/*");
    EXPECT_EQ(file.GetCommentEnd(), "*/");
    EXPECT_EQ(file.GetLineComment(), "//");
    EXPECT_EQ(file.GetHasMutiComment(), 1);
    EXPECT_EQ(file.GetNamedRegulation(), "");
    EXPECT_EQ(file.GetHeader(), "");
    EXPECT_EQ(file.GetTail(), "");
    EXPECT_EQ(file.GetPath(), L"");
    EXPECT_EQ(file.GetPathA(), "");

    ZyFgcCaseNode test;
    EXPECT_EQ(test.GetEPara(), 0);
    EXPECT_EQ(test.GetEOP(), 0);
    EXPECT_EQ(test.GetCaseText(), "");
    EXPECT_EQ(test.GetCaseNumber(), 0);
    EXPECT_EQ(test.GetMethod(), nullptr);

    ZyFgcRotativeNode loop;
    EXPECT_EQ(loop.IsUnique(), 0);
    EXPECT_EQ(loop.GetSep(), "");

    ZyFgcLeafNode leaf;
    EXPECT_EQ(leaf.GetTabNum(), 0);
    EXPECT_EQ(leaf.GetRegulation(), "");
}

// The answer depends on the type number and not on the class: one leaf node gives both answers as
// its type changes. Of the numbers tried, 1, 2, 3, 4 and 8 are no element; the others are,
// including 0, -1 and 101, which lie outside the range of the default types.
TEST(ZyFgcNode, IsElementNodeFollowsTheType)
{
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1},
                                         {6, 1}, {7, 1}, {8, 0}, {9, 1}, {101, 1}, {-1, 1}};
    ZyFgcLeafNode node;
    for (const auto& [type, expected] : cases)
    {
        EXPECT_EQ(node.SetType(type), type);
        EXPECT_EQ(node.IsElementNode(), expected) << type;
    }
}

TEST(ZyFgcNode, AddChildPlacesTheChild)
{
    // Parent holds 1, 2, 3; child 9 is added.
    struct Case
    {
        const char* what;
        int position;    // for AddChildInPos; 99 means AddChild
        int beforeIndex; // AddChild: index of `before` (0-2), -1 none, 3 a node not listed
        const char* order;
    };
    // Positions count from 1 and name the place the child takes: position 3 puts 9 in front of the
    // old third child, giving "1,2,9,3". Zero, negative numbers and numbers past the end append,
    // as does a `before` node that is null or not in the list. None of these is an error, so the
    // result is 1 in every row.
    const Case cases[] = {
        {"before the second", 99, 1, "1,9,2,3"},
        {"before the first", 99, 0, "9,1,2,3"},
        {"no node to insert before", 99, -1, "1,2,3,9"},
        {"before a node not listed", 99, 3, "1,2,3,9"},
        {"position 1", 1, 0, "9,1,2,3"},
        {"position 3", 3, 0, "1,2,9,3"},
        {"position 4", 4, 0, "1,2,3,9"},
        {"position past the end", 7, 0, "1,2,3,9"},
        {"position 0", 0, 0, "1,2,3,9"},
        {"position -3", -3, 0, "1,2,3,9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZyFgcElementNode parent;
        ZyFgcLeafNode stranger;
        ZyFgcNode* listed[3];
        for (int i = 0; i < 3; ++i)
        {
            listed[i] = Make<ZyFgcLeafNode>(i + 1);
            ASSERT_EQ(parent.AddChild(listed[i]), 1);
        }
        ZyFgcNode* child = Make<ZyFgcLeafNode>(9);
        int result = 0;
        // The sentinel 99 picks AddChild, where the index becomes null, a listed child or the
        // stranger; any other position goes to AddChildInPos, and beforeIndex is then ignored.
        if (c.position == 99)
            result = parent.AddChild(child, c.beforeIndex < 0 ? nullptr : c.beforeIndex < 3 ? listed[c.beforeIndex] : &stranger);
        else
            result = parent.AddChildInPos(child, c.position);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Order(parent), c.order);
        EXPECT_EQ(child->GetUsed(), 1);
        EXPECT_EQ(child->GetParent(), &parent);
    }
}

TEST(ZyFgcNode, AddChildRefusesNullAndCycles)
{
    auto* root = Make<ZyFgcElementNode>(1);
    ZyFgcTree tree(root);
    auto* a = Make<ZyFgcRotativeNode>(2);
    auto* b = Make<ZyFgcRotativeNode>(3);
    auto* s = Make<ZyFgcCaseNode>(4);
    ASSERT_EQ(root->AddChild(a), 1);
    ASSERT_EQ(root->AddChild(b), 1);
    ASSERT_EQ(a->AddChild(s), 1);
    ASSERT_EQ(b->AddChild(s), 1);
    const std::string before = Describe(root);
    // In this text R#2 is the rotative node numbered 2, C#4*2 is node 4 written out under its
    // parent with two uses, and ^#4 marks the shared use under node 3. The test relies on this
    // shape: s belongs to a and is only shared by b.
    ASSERT_EQ(before, "E#1(R#2(C#4*2),R#3(^#4))");

    // Each refused call must return 0 and change nothing, which the second Describe confirms. The
    // case of s and b matters most: b is not the parent of s, so a check that only climbed
    // GetParent from s would reach a and root, miss b and let the cycle in.
    EXPECT_EQ(a->AddChild(nullptr), 0);
    EXPECT_EQ(a->AddChildInPos(nullptr, 1), 0);
    EXPECT_EQ(a->AddChild(a), 0) << "itself";
    EXPECT_EQ(s->AddChild(a), 0) << "its parent";
    EXPECT_EQ(s->AddChild(b), 0) << "a node that shares it";
    EXPECT_EQ(s->AddChildInPos(root, 1), 0) << "the root";
    EXPECT_EQ(b->AddChild(root, s), 0) << "the root, before a listed node";
    EXPECT_EQ(Describe(root), before);
    EXPECT_TRUE(fgctest::IsAcyclic(root));
    // Siblings and unrelated nodes are fine.
    EXPECT_EQ(b->AddChild(a), 1);
}

// The child takes over the parent's bound object at the moment it is added, so the object must be
// set on the parent first for this to work. The superior object is not filled in.
TEST(ZyFgcNode, AddChildHandsOnTheBoundObject)
{
    ZyRoot model;
    ZyFgcElementNode parent;
    parent.SetUMLObj(&model);
    auto* child = new ZyFgcLeafNode();
    parent.AddChild(child);
    EXPECT_EQ(child->GetUMLObj(), &model);
    EXPECT_EQ(child->GetSuperiorUMLObj(), nullptr);
}

TEST(ZyFgcNode, SharedChildLivesUntilItsLastUseGoes)
{
    using Shared = Counted<ZyFgcLeafNode>;
    // The order of the two AddChild calls decides the roles: a lists s first and becomes its
    // parent, so IsLinkSon is 0 for a and 1 for b.
    auto* a = new ZyFgcRotativeNode();
    auto* b = new ZyFgcRotativeNode();
    auto* s = new Shared();
    ASSERT_EQ(a->AddChild(s), 1);
    ASSERT_EQ(b->AddChild(s), 1);
    EXPECT_EQ(s->GetParent(), a);
    EXPECT_EQ(s->GetUsed(), 2);
    EXPECT_EQ(b->IsLinkSon(s), 1);
    EXPECT_EQ(a->IsLinkSon(s), 0);

    // Deleting the parent takes away one use, 2 to 1, and clears the parent pointer. The remaining
    // holder is not promoted: b still sees s as a link, yet deleting b frees it, since the use
    // count and not the parent decides.
    delete a;
    EXPECT_EQ(Shared::alive, 1);
    EXPECT_EQ(s->GetUsed(), 1);
    EXPECT_EQ(s->GetParent(), nullptr) << "no pointer to the freed owner";
    EXPECT_EQ(b->IsLinkSon(s), 1);
    delete b;
    EXPECT_EQ(Shared::alive, 0);
}

// The same parent holds two entries and two uses for one child. Its destructor has to release both
// without reaching the child again after the last use has gone.
TEST(ZyFgcNode, ChildListedTwiceIsFreedOnce)
{
    using Twice = Counted<ZyFgcLeafNode>;
    auto* parent = new ZyFgcElementNode();
    auto* child = new Twice();
    ASSERT_EQ(parent->AddChild(child), 1);
    ASSERT_EQ(parent->AddChild(child), 1);
    EXPECT_EQ(parent->GetChildNodeCount(), 2);
    EXPECT_EQ(child->GetUsed(), 2);
    EXPECT_EQ(child->GetParent(), parent);
    delete parent;
    EXPECT_EQ(Twice::alive, 0);
}

TEST(ZyFgcNode, ALongChainOfSharedChildrenIsFreedWithoutDeepRecursion)
{
    // Each node lists the one before it, and only the last one is free to
    // go once the root has gone: the whole chain is then freed at once. A
    // template file makes the same shape with links at a depth of two.
    using Chained = Counted<ZyFgcCustomNode>;
    // Long enough that freeing one node inside the destructor of the next would nest hundreds of
    // thousands of calls and could exhaust the stack. Every node but the last ends up with two
    // uses, one from root and one from its successor, so each becomes free only when the node
    // after it goes.
    const int length = 400000;
    auto* root = new ZyFgcElementNode();
    std::vector<ZyFgcNode*> chain;
    for (int i = 0; i < length; ++i)
    {
        chain.push_back(new Chained());
        ASSERT_EQ(root->AddChild(chain.back()), 1);
    }
    // From the end, so that each cycle check meets a node without children.
    for (int i = length - 1; i > 0; --i)
        ASSERT_EQ(chain[i]->AddChild(chain[i - 1]), 1);
    EXPECT_EQ(Chained::alive, length);
    delete root;
    EXPECT_EQ(Chained::alive, 0);
}

TEST(ZyFgcNode, AsKindKnowsEachKindAndNoOther)
{
    std::vector<std::unique_ptr<ZyFgcNode>> nodes;
    nodes.emplace_back(new ZyFgcNode());
    nodes.emplace_back(new ZyFgcElementNode());
    nodes.emplace_back(new ZyFgcLeafNode());
    nodes.emplace_back(new ZyFgcFileNode());
    nodes.emplace_back(new ZyFgcCaseNode());
    // An object of a class derived from a kind must still be recognised as that kind, so a Counted
    // node stands in for the plain rotative node.
    nodes.emplace_back(new Counted<ZyFgcRotativeNode>());
    for (const auto& node : nodes)
    {
        ZyFgcNode* n = node.get();
        // dynamic_cast is the yardstick: AsKind has to return the same pointer for a match and
        // null otherwise. No method node is in the list, so that last question must give null for
        // every node.
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcElementNode>(n), dynamic_cast<ZyFgcElementNode*>(n));
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcLeafNode>(n), dynamic_cast<ZyFgcLeafNode*>(n));
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcFileNode>(n), dynamic_cast<ZyFgcFileNode*>(n));
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcCaseNode>(n), dynamic_cast<ZyFgcCaseNode*>(n));
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcRotativeNode>(n), dynamic_cast<ZyFgcRotativeNode*>(n));
        EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcMethodNode>(n), nullptr);
    }
    EXPECT_EQ(ZyFgcNode::AsKind<ZyFgcLeafNode>(static_cast<ZyFgcNode*>(nullptr)), nullptr);
}

TEST(ZyFgcNode, FindFirstElementNodeSearchesOwnedChildrenDepthFirst)
{
    auto* root = Make<ZyFgcElementNode>(1);
    ZyFgcTree tree(root);
    root->SetType(101);
    auto* loop = Make<ZyFgcRotativeNode>(2);
    auto* deep = Make<ZyFgcElementNode>(3);
    deep->SetType(107);
    // Has the same type as deep but is a later child of root. Going down into loop before moving
    // on to its siblings makes deep the result for 107.
    auto* later = Make<ZyFgcElementNode>(4);
    later->SetType(107);
    auto* onlyLinked = Make<ZyFgcElementNode>(5);
    onlyLinked->SetType(108);
    auto* holder = Make<ZyFgcCaseNode>(6);
    root->AddChild(loop);
    loop->AddChild(deep);
    root->AddChild(later);
    root->AddChild(holder);
    // This must come before the loop's AddChild, because the first to list the node becomes its
    // parent. The search from loop then skips it as a shared use, while the search from the root
    // finds it through holder.
    holder->AddChild(onlyLinked);
    loop->AddChild(onlyLinked); // a shared use under the loop

    EXPECT_EQ(tree.FindFirstElementNode(101), root);
    EXPECT_EQ(tree.FindFirstElementNode(107), deep);
    EXPECT_EQ(loop->FindFirstElementNode(108), nullptr) << "shared uses are not searched";
    EXPECT_EQ(tree.FindFirstElementNode(108), onlyLinked);
    EXPECT_EQ(tree.FindFirstElementNode(102), nullptr);
    ZyFgcTree empty;
    EXPECT_EQ(empty.FindFirstElementNode(101), nullptr);
}

TEST(ZyFgcNode, GetNodeNameIndex)
{
    // Names match whole and with their case: a lower-case spelling, a name with one letter more
    // and the base class's own name all give -1, as does the empty string.
    const std::pair<const char*, int> cases[] = {
        {"ZyFgcElementNode", 0}, {"ZyFgcAttributeNode", 1}, {"ZyFgcCaseNode", 2},     {"ZyFgcCustomNode", 3},
        {"ZyFgcLeafNode", 4},    {"ZyFgcMethodNode", 5},    {"ZyFgcParameterNode", 6}, {"ZyFgcRotativeNode", 7},
        {"ZyFgcFileNode", 8},    {"ZyFgcNodeLink", 9},      {"", -1},                  {"zyfgcnodelink", -1},
        {"Guid", -1},            {"ZyFgcNodeLinks", -1},    {"ZyFgcNode", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(ZyFgcNode::GetNodeNameIndex(name), index) << name;
}

TEST(ZyFgcNode, StringReplace)
{
    struct Case
    {
        std::string text, search, replacement, expected;
    };
    // Text that was just put in is not searched again: "aa" with "a" replaced by "aa" ends at
    // "aaaa" instead of growing for ever. An empty search string leaves the text alone.
    const Case cases[] = {
        {"aa", "a", "aa", "aaaa"},
        {"a\r\nb\r\n\r\n", "\r\n", "\n", "a\nb\n\n"},
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        ZyFgcNode::string_replace(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.search;
    }
}

TEST(ZyFgcNode, CopiesKeepSettingsButNotIdentityOrChildren)
{
    ZyRoot model;
    ZyFgcLeafNode leaf;
    leaf.SetType(77);
    leaf.SetInfo("note");
    leaf.SetUMLObj(&model);
    leaf.SetSuperiorUMLObj(&model);
    leaf.SetRegulationData("?01");
    leaf.SetTabNum(3);
    // Gives the source a child, so that a count of 0 in the copy proves children are neither
    // shared nor duplicated.
    leaf.AddChild(new ZyFgcLeafNode());

    ZyFgcLeafNode copy(leaf);
    EXPECT_EQ(copy.GetType(), 77);
    EXPECT_EQ(copy.GetUMLObj(), &model);
    EXPECT_EQ(copy.GetSuperiorUMLObj(), nullptr);
    EXPECT_EQ(copy.GetInfo(), "");
    EXPECT_TRUE(copy.GetGuid().IsNull());
    EXPECT_EQ(copy.GetChildNodeCount(), 0);
    EXPECT_EQ(copy.GetRegulation(), "?01");
    EXPECT_EQ(copy.GetTabNum(), 3);

    // Assignment takes the settings and keeps the target's own identity and children.
    ZyFgcLeafNode target;
    target.AddChild(new ZyFgcLeafNode());
    // Saved before the assignment to show that the target keeps its own GUID, unlike a
    // copy-constructed node, whose GUID is null.
    const ZyGuid id = target.GetGuid();
    target = leaf;
    EXPECT_EQ(target.GetType(), 77);
    EXPECT_EQ(target.GetRegulation(), "?01");
    EXPECT_EQ(target.GetGuid(), id);
    EXPECT_EQ(target.GetChildNodeCount(), 1);

    ZyFgcFileNode file;
    file.SetPath(L"/out/\u00e9t\u00e9");
    file.SetCommentBegin("(*");
    ZyFgcFileNode fileCopy(file);
    EXPECT_EQ(fileCopy.GetPathA(), "/out/\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(fileCopy.GetCommentBegin(), "(*");
}

TEST(ZyFgcFileNode, SetPathKeepsBothFormsWhole)
{
    ZyFgcFileNode file;
    const std::string longFolder = "/tmp/" + std::string(5000, 'x') + "/\xe4\xb8\xad";
    file.SetPath(longFolder.c_str());
    EXPECT_EQ(file.GetPathA(), longFolder);
    // The wide form has 5 characters for "/tmp/", 5000 for the x's, one slash and one for the last
    // character, which takes three bytes in UTF-8: 5007 in all against 5009 bytes. A fixed-size
    // buffer on the way would cut it short.
    EXPECT_EQ(file.GetPath().size(), 5000u + 7u);
    EXPECT_EQ(file.GetPath().back(), L'\u4e2d');

    file.SetPath(L"/out");
    EXPECT_EQ(file.GetPathA(), "/out");
    // The cast selects the narrow overload. A null path clears what was set before.
    file.SetPath(static_cast<const char*>(nullptr));
    EXPECT_EQ(file.GetPath(), L"");
}

TEST(ZyFgcCaseNode, SetCaseSetsConditionAndValue)
{
    ZyFgcCaseNode test;
    test.SetCase(13, 1, std::string("Entity"));
    EXPECT_EQ(test.GetEPara(), 13);
    EXPECT_EQ(test.GetEOP(), 1);
    EXPECT_EQ(test.GetCaseText(), "Entity");
    // The numeric form replaces the condition and the number but leaves the text of the earlier
    // call in place, so GetCaseText still returns "Entity".
    test.SetCase(9, 0, 0x20);
    EXPECT_EQ(test.GetEPara(), 9);
    EXPECT_EQ(test.GetEOP(), 0);
    EXPECT_EQ(test.GetCaseNumber(), 0x20);
    EXPECT_EQ(test.GetCaseText(), "Entity");
}
