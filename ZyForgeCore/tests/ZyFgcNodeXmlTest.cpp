// The XML form of single template nodes: what each kind writes, and how
// its element reads back.
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ForgeTestSupport.h"

using fgctest::Make;
using fgctest::NodeXml;
using fgctest::ReadSnippet;

namespace {

// Matches the identifier of Make<T>(7): the argument becomes the first word, and the other three
// are 11, 22 and 33. A case that makes its node with another number can't use this constant.
const char* const kGuid = "<Guid ID1=\"7\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/>";

// The identifier comes directly after the opening tag and before child elements, so a case that
// expects children puts them at the front of close.
std::string WithGuid(const std::string& open, const std::string& close)
{
    return open + kGuid + close;
}

} // namespace

// Whole strings are compared, so a changed attribute order, escape or default fails the test. The
// expected attributes are sorted by name with capitals before small letters: OP, Para, Type,
// iValue, strValue. Empty texts are left out, while numbers such as Dir and iValue are written
// even at 0.
TEST(ZyFgcNodeXml, EachKindWritesItsAttributes)
{
    struct Case
    {
        const char* what;
        // A factory instead of a node: the node comes into being when the loop reaches its case
        // and gets its owner there.
        std::function<ZyFgcNode*()> make;
        std::string xml;
    };
    const Case cases[] = {
        {"element, defaults", [] { return Make<ZyFgcElementNode>(7); },
         WithGuid("<ZyFgcElementNode Dir=\"0\" Type=\"9\">", "</ZyFgcElementNode>")},
        {"element",
         [] {
             auto* n = Make<ZyFgcElementNode>(7);
             n->SetType(107);
             n->SetStereoType("entity");
             n->SetDir(-2);
             n->SetInfo("classes");
             return n;
         },
         WithGuid("<ZyFgcElementNode Dir=\"-2\" Info=\"classes\" Type=\"107\" strStereoType=\"entity\">",
                  "</ZyFgcElementNode>")},
        {"case",
         [] {
             // The first argument becomes Para and the second OP, so 13, 1 gives OP="1" Para="13".
             // The value 0x30 is written in decimal, as 48.
             auto* n = Make<ZyFgcCaseNode>(7);
             n->SetCase(13, 1, std::string("Entity"));
             n->SetCaseValue(0x30);
             return n;
         },
         WithGuid("<ZyFgcCaseNode OP=\"1\" Para=\"13\" Type=\"3\" iValue=\"48\" strValue=\"Entity\">",
                  "</ZyFgcCaseNode>")},
        {"case, defaults", [] { return Make<ZyFgcCaseNode>(7); },
         WithGuid("<ZyFgcCaseNode OP=\"0\" Para=\"0\" Type=\"3\" iValue=\"0\">", "</ZyFgcCaseNode>")},
        {"leaf with line breaks and markup",
         [] {
             // Line feed and tab must become character references, because an XML parser turns
             // literal ones inside an attribute into spaces. The quote, the ampersand and the
             // less-than sign are escaped too; a greater-than sign may stand as it is.
             auto* n = Make<ZyFgcLeafNode>(7);
             n->SetRegulationData("a\n\t\"b\" & <c>");
             n->SetTabNum(2);
             return n;
         },
         WithGuid("<ZyFgcLeafNode TabNum=\"2\" Type=\"1\" strRegulation=\"a&#xA;&#x9;&quot;b&quot; &amp; &lt;c>\">",
                  "</ZyFgcLeafNode>")},
        {"rotative, unique",
         [] {
             auto* n = Make<ZyFgcRotativeNode>(7);
             n->SetSep(", ");
             // The flag is written as a word: 5 comes out as Unique="true", so the number itself
             // is not kept. At its default the attribute is left out.
             n->SetUnique(5);
             return n;
         },
         WithGuid("<ZyFgcRotativeNode Type=\"2\" Unique=\"true\" strSep=\", \">", "</ZyFgcRotativeNode>")},
        {"rotative, defaults", [] { return Make<ZyFgcRotativeNode>(7); },
         WithGuid("<ZyFgcRotativeNode Type=\"2\">", "</ZyFgcRotativeNode>")},
        {"file, defaults", [] { return Make<ZyFgcFileNode>(7); },
         WithGuid("<ZyFgcFileNode HasMutiComment=\"1\" Type=\"4\" strCommentBegin=\"/*\" strCommentEnd=\"*/\" "
                  "strLineComment=\"//\">",
                  "</ZyFgcFileNode>")},
        {"file, all texts",
         [] {
             auto* n = Make<ZyFgcFileNode>(7);
             n->SetNamedRegulation("?01.h");
             n->SetCommentBegin("(*");
             n->SetCommentEnd("*)");
             // An empty text gives no attribute at all, so strLineComment is absent from the
             // expected element although a new file node has "//" there.
             n->SetLineComment("");
             n->SetHeader("#pragma once\n");
             n->SetTail("// end\n");
             n->SetHasMutiComment(0);
             // Set, yet absent from the expected element: the path is not part of the node's XML
             // form.
             n->SetPath("/out");
             return n;
         },
         WithGuid("<ZyFgcFileNode HasMutiComment=\"0\" Type=\"4\" strCommentBegin=\"(*\" strCommentEnd=\"*)\" "
                  "strHeader=\"#pragma once&#xA;\" strNamedRegulation=\"?01.h\" strTail=\"// end&#xA;\">",
                  "</ZyFgcFileNode>")},
        {"method", [] { return Make<ZyFgcMethodNode>(7); }, WithGuid("<ZyFgcMethodNode Type=\"5\">", "</ZyFgcMethodNode>")},
        {"attribute", [] { return Make<ZyFgcAttributeNode>(7); },
         WithGuid("<ZyFgcAttributeNode Type=\"6\">", "</ZyFgcAttributeNode>")},
        {"parameter", [] { return Make<ZyFgcParameterNode>(7); },
         WithGuid("<ZyFgcParameterNode Type=\"7\">", "</ZyFgcParameterNode>")},
        {"custom", [] { return Make<ZyFgcCustomNode>(7); }, WithGuid("<ZyFgcCustomNode Type=\"8\">", "</ZyFgcCustomNode>")},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<ZyFgcNode> node(c.make());
        EXPECT_EQ(NodeXml(node.get()), c.xml) << c.what;
    }
}

// A node is written in full only under its owner; other places in child lists hold a ZyFgcNodeLink
// with its identifier. Here node 4 belongs to other and node 3 is listed twice by parent, so
// parent writes one full leaf and two links.
TEST(ZyFgcNodeXml, ChildrenFollowTheGuidInListOrder)
{
    std::unique_ptr<ZyFgcNode> parent(Make<ZyFgcCaseNode>(1));
    std::unique_ptr<ZyFgcNode> other(Make<ZyFgcCaseNode>(2));
    auto* owned = Make<ZyFgcLeafNode>(3);
    auto* shared = Make<ZyFgcCustomNode>(4);
    // Must come before parent lists the same node: the first AddChild decides the owner. With the
    // order reversed, parent would write the full element and other the link.
    other->AddChild(shared);
    parent->AddChild(owned);
    parent->AddChild(shared);
    // A second listing under the owner itself is a link as well, otherwise the file would hold two
    // nodes with one identifier.
    parent->AddChild(owned);
    EXPECT_EQ(zytest::ChildNames(zytest::Parse(NodeXml(parent.get()))->getDocumentElement()),
              "Guid ZyFgcLeafNode ZyFgcNodeLink ZyFgcNodeLink");
    EXPECT_EQ(NodeXml(other.get()), "<ZyFgcCaseNode OP=\"0\" Para=\"0\" Type=\"3\" iValue=\"0\">"
                                    "<Guid ID1=\"2\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/>"
                                    "<ZyFgcCustomNode Type=\"8\"><Guid ID1=\"4\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/>"
                                    "</ZyFgcCustomNode></ZyFgcCaseNode>");
    // DOM elements belong to a document, so the link is built in one that lives until its text has
    // been compared.
    ZyXml::DocumentPtr doc = zytest::NewDoc();
    EXPECT_EQ(zytest::ToXml(shared->SaveAsLink(doc.get())),
              "<ZyFgcNodeLink><Guid ID1=\"4\" ID2=\"11\" ID3=\"22\" ID4=\"33\"/></ZyFgcNodeLink>");
}

// The leaf can't be turned into XML, and its failure passes up to the parent, for which NodeXml
// then gives the text "null".
TEST(ZyFgcNodeXml, TextThatIsNotUtf8FailsTheNode)
{
    std::unique_ptr<ZyFgcNode> parent(Make<ZyFgcElementNode>(1));
    auto* leaf = Make<ZyFgcLeafNode>(2);
    // The byte 0xff occurs nowhere in valid UTF-8. The blank after it also ends the hex escape,
    // which would otherwise swallow the "b" of "byte" as another digit.
    leaf->SetRegulationData("bad \xff byte");
    parent->AddChild(leaf);
    EXPECT_EQ(NodeXml(parent.get()), "null") << "a subtree is never written with a part missing";
}

// The written form shows the fields after the read, so absent attributes appear with their
// defaults, and skipped content appears by being gone.
TEST(ZyFgcNodeXml, ReadingFillsFieldsAsTheFileSays)
{
    // Each element is read and written back.
    struct Case
    {
        const char* what;
        std::string xml;
        std::string written;
    };
    // In the number case " -7x" gives -7, "abc" gives 0, "+3" gives 3 and the 39-digit value stops
    // at 2147483647. For Unique the presence of the attribute counts, not its text. Element names
    // are case-sensitive, so zyfgcleafnode is an unknown element. The child with the null
    // identifier takes its own child, node 9, with it, while its sibling 8 stays.
    const Case cases[] = {
        {"element without Type keeps 9", "<ZyFgcElementNode>" + std::string(kGuid) + "</ZyFgcElementNode>",
         WithGuid("<ZyFgcElementNode Dir=\"0\" Type=\"9\">", "</ZyFgcElementNode>")},
        {"Unique=\"false\" still sets the flag",
         "<ZyFgcRotativeNode Unique=\"false\" strSep=\"; \">" + std::string(kGuid) + "</ZyFgcRotativeNode>",
         WithGuid("<ZyFgcRotativeNode Type=\"2\" Unique=\"true\" strSep=\"; \">", "</ZyFgcRotativeNode>")},
        {"numbers follow atoi and saturate",
         "<ZyFgcCaseNode OP=\" -7x\" Para=\"abc\" iValue=\"123456789012345678901234567890123456789\" Type=\"+3\">" +
             std::string(kGuid) + "</ZyFgcCaseNode>",
         WithGuid("<ZyFgcCaseNode OP=\"-7\" Para=\"0\" Type=\"3\" iValue=\"2147483647\">", "</ZyFgcCaseNode>")},
        {"a present empty text clears the default",
         "<ZyFgcFileNode strCommentBegin=\"\" strLineComment=\"#\" HasMutiComment=\"0\">" + std::string(kGuid) +
             "</ZyFgcFileNode>",
         WithGuid("<ZyFgcFileNode HasMutiComment=\"0\" Type=\"4\" strCommentEnd=\"*/\" strLineComment=\"#\">",
                  "</ZyFgcFileNode>")},
        {"line breaks in attributes survive",
         "<ZyFgcLeafNode strRegulation=\"a&#10;b&#13;&#10;\" TabNum=\"1\">" + std::string(kGuid) + "</ZyFgcLeafNode>",
         WithGuid("<ZyFgcLeafNode TabNum=\"1\" Type=\"1\" strRegulation=\"a&#xA;b&#xD;&#xA;\">", "</ZyFgcLeafNode>")},
        {"text, comments, unknown elements and links without identifier are skipped",
         "<ZyFgcCustomNode Info=\"i\">" + std::string(kGuid) +
             "text<!-- c --><Foo/><zyfgcleafnode/><ZyFgcNodeLink/><ZyFgcNodeLink><Guid/></ZyFgcNodeLink>"
             "<ZyFgcNodeLink><Guid ID1=\"0\"/></ZyFgcNodeLink></ZyFgcCustomNode>",
         WithGuid("<ZyFgcCustomNode Info=\"i\" Type=\"8\">", "</ZyFgcCustomNode>")},
        {"a child with a null identifier is left out, its siblings stay",
         "<ZyFgcAttributeNode>" + std::string(kGuid) +
             "<ZyFgcLeafNode><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/><ZyFgcLeafNode><Guid ID1=\"9\"/>"
             "</ZyFgcLeafNode></ZyFgcLeafNode><ZyFgcCustomNode><Guid ID1=\"8\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/>"
             "</ZyFgcCustomNode></ZyFgcAttributeNode>",
         WithGuid("<ZyFgcAttributeNode Type=\"6\">", "<ZyFgcCustomNode Type=\"8\"><Guid ID1=\"8\" ID2=\"0\" "
                                                    "ID3=\"0\" ID4=\"0\"/></ZyFgcCustomNode></ZyFgcAttributeNode>")},
    };
    for (const Case& c : cases)
    {
        // A new state for each case: all top nodes here carry the same identifier, and nothing
        // noted in one read may reach the next.
        ZyFgcReadState state;
        std::unique_ptr<ZyFgcNode> node(ReadSnippet(c.xml, state));
        ASSERT_TRUE(node) << c.what;
        EXPECT_EQ(NodeXml(node.get()), c.written) << c.what;
    }
}

TEST(ZyFgcNodeXml, ReadingKeepsTheDefaultsOfAbsentAttributes)
{
    ZyFgcReadState state;
    std::unique_ptr<ZyFgcNode> node(ReadSnippet("<ZyFgcFileNode><Guid ID1=\"3\"/></ZyFgcFileNode>", state));
    // The cast gives null both for a failed read and for a node of another kind, so the one
    // assertion below covers both.
    auto* file = dynamic_cast<ZyFgcFileNode*>(node.get());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetType(), 4);
    EXPECT_EQ(file->GetCommentBegin(), "/*");
    EXPECT_EQ(file->GetCommentEnd(), "*/");
    EXPECT_EQ(file->GetLineComment(), "//");
    EXPECT_EQ(file->GetHasMutiComment(), 1);
    // Words the Guid does not carry keep the constructor's values.
    EXPECT_EQ(file->GetGuid().GetWord(1), 3u);
    // The constructor's words are not known here, so the check is only that they aren't all 0, as
    // they would be had the read cleared the identifier first.
    EXPECT_FALSE(file->GetGuid().GetWord(2) == 0 && file->GetGuid().GetWord(3) == 0 && file->GetGuid().GetWord(4) == 0);
}

TEST(ZyFgcNodeXml, ANodeWithoutAGuidOfItsOwnKeepsItsNewIdentifier)
{
    // A "Guid" further down belongs to a child: taking it would give two
    // nodes one identifier.
    const char* const cases[] = {
        "<ZyFgcLeafNode strRegulation=\"x\"/>",
        "<ZyFgcMethodNode><ZyFgcLeafNode><Guid ID1=\"5\" ID2=\"6\" ID3=\"7\" ID4=\"8\"/></ZyFgcLeafNode>"
        "</ZyFgcMethodNode>",
        "<ZyFgcMethodNode><ZyFgcNodeLink><Guid ID1=\"5\" ID2=\"6\" ID3=\"7\" ID4=\"8\"/></ZyFgcNodeLink>"
        "</ZyFgcMethodNode>",
    };
    for (const char* xml : cases)
    {
        // Has to be taken before the read: it is the first word the next new node receives. The
        // outer node is made before its children, so it gets exactly this number.
        const std::uint32_t next = ZyFgcNode::GetIDCount();
        ZyFgcReadState state;
        std::unique_ptr<ZyFgcNode> node(ReadSnippet(xml, state));
        ASSERT_TRUE(node) << xml;
        EXPECT_EQ(node->GetGuid().GetWord(1), next) << xml;
        // Shows that the inner Guid went to the child. In the snippet with a link, no node carries
        // identifier 5, so the link has no target to add.
        for (const ZyFgcNode* child : node->GetListChild())
            EXPECT_EQ(child->GetGuid().GetWord(1), 5u) << xml;
    }
}

TEST(ZyFgcNodeXml, ANullIdentifierDropsTheNodeAndIsReported)
{
    ZyFgcReadState state;
    // Four zero words make the null identifier, and links could not name such a node. With nullptr
    // as the result there is no node to free.
    EXPECT_EQ(ReadSnippet("<ZyFgcLeafNode><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/></ZyFgcLeafNode>", state),
              nullptr);
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(state.GetReport().size(), 1u);
    EXPECT_NE(state.GetReport()[0].find("null identifier"), std::string::npos);
}

// Read compares the element's name with its own kind and gives null on a mismatch or a null
// element. The last read uses the same element and state, so refused attempts have spoilt neither.
TEST(ZyFgcNodeXml, AKindReadsOnlyItsOwnElement)
{
    ZyXml::DocumentPtr doc = zytest::Parse("<ZyFgcLeafNode><Guid ID1=\"3\"/></ZyFgcLeafNode>");
    ZyFgcReadState state;
    EXPECT_EQ(ZyFgcCaseNode::Read(doc->getDocumentElement(), state), nullptr);
    EXPECT_EQ(ZyFgcCaseNode::Read(nullptr, state), nullptr);
    std::unique_ptr<ZyFgcLeafNode> leaf(ZyFgcLeafNode::Read(doc->getDocumentElement(), state));
    EXPECT_TRUE(leaf);
}

TEST(ZyFgcNodeXml, ReadLinkNodeTakesTheLinksGuid)
{
    struct Case
    {
        const char* xml;
        std::uint32_t word1;
    };
    // Words are unsigned: "-5" wraps to 2^32 - 5 = 4294967291. Text before the Guid is passed over
    // and the first of two Guids wins, so 6 and not 7. Without a Guid, or in an element of another
    // name, the first word is 0.
    const Case cases[] = {
        {"<ZyFgcNodeLink><Guid ID1=\"-5\" ID2=\"1\" ID3=\"2\" ID4=\"3\"/></ZyFgcNodeLink>", 4294967291u},
        {"<ZyFgcNodeLink>x<Guid ID1=\"6\"/><Guid ID1=\"7\"/></ZyFgcNodeLink>", 6u},
        {"<ZyFgcNodeLink/>", 0u},
        {"<ZyFgcLink><Guid ID1=\"6\"/></ZyFgcLink>", 0u},
    };
    for (const Case& c : cases)
    {
        ZyXml::DocumentPtr doc = zytest::Parse(c.xml);
        // Declared inside the loop, so a 0 can't be hidden by the identifier of the case before.
        ZyGuid guid;
        ZyFgcNode::ReadLinkNode(doc->getDocumentElement(), guid);
        EXPECT_EQ(guid.GetWord(1), c.word1) << c.xml;
    }
}

TEST(ZyFgcNodeXml, NestingDeeperThanTheBoundIsLeftOut)
{
    // 200 levels more than the reader keeps, so the bound itself ends the chain and not the end of
    // the input.
    const std::string xml = fgctest::NestedNodesXml("ZyFgcRotativeNode", ZyFgcNode::kMaxNodeDepth + 200);
    ZyFgcReadState state;
    std::unique_ptr<ZyFgcNode> root(ReadSnippet(xml, state));
    ASSERT_TRUE(root);
    // The root counts as level 1, which makes the final depth comparable with kMaxNodeDepth. The
    // walk ends at the first node that does not have exactly one child.
    int depth = 1;
    for (const ZyFgcNode* node = root.get(); node->GetChildNodeCount() == 1; node = node->GetListChild().front())
        ++depth;
    EXPECT_EQ(depth, ZyFgcNode::kMaxNodeDepth);
    // One entry stands for the whole part cut off, not one for each of the 200 levels.
    ASSERT_EQ(state.GetReport().size(), 1u);
    EXPECT_NE(state.GetReport()[0].find("deeper than"), std::string::npos);
}
