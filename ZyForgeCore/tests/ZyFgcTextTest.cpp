// Template variables and their expansion in leaf texts and file-name rules,
// and the facts a file node derives from its binding: its path, author and
// comment.
#include <string>

#include <gtest/gtest.h>

#include "ForgeModelSupport.h"
#include "ForgeTestSupport.h"

using namespace fgctest;

namespace {

// Draw: Shape in Default; Circle (stereotype "entity", public abstract)
// with a body-carrying method in the top-level package geo.
class Bound : public ::testing::Test
{
protected:
    Bound()
        : draw("/out")
    {
        geo = draw.model.CreatePackage("geo");
        circle = geo->CreateClass("Circle");
        circle->SetStereoType("entity");
        circle->SetAttr(VisibilityPublic | FlagAbstract);
        radius = NewAttribute("double", "m_r", "1.5");
        circle->AddAttribute(radius);
        scale = NewMethod("void", "scale", {NewPara("int", "by", "0")});
        scale->SetContent("a\r\nb\r\n");
        circle->AddMethod(scale);
    }

    // A leaf bound as the engine binds one inside an operation's parameter.
    std::string Leaf(const std::string& text, ZyRoot* object, ZyRoot* superior, int tabs = 0)
    {
        m_leaf.SetRegulationData(text);
        m_leaf.SetTabNum(tabs);
        m_leaf.SetUMLObj(object);
        m_leaf.SetSuperiorUMLObj(superior);
        m_leaf.SetMethod(scale);
        m_leaf.SetAttribute(radius);
        m_leaf.SetPara(scale->m_vecParas.front());
        return m_leaf.GetData();
    }

    DrawModel draw;
    ZyPackage* geo = nullptr;
    ZyClass* circle = nullptr;
    ZyAttribute* radius = nullptr;
    ZyMethod* scale = nullptr;
    ZyFgcLeafNode m_leaf;
};

TEST_F(Bound, EveryVariableOfALeaf)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"?01", "Circle"},
        {"?02", "Draw/geo/Circle"},
        {"?03", "Draw_geo_Circle"},
        {"?04", "Draw"},
        // Circle seen from Shape, which lies in another package.
        {"?05", "Draw/geo/"},
        {"?06", "entity"},
        {"?07", "Shape"},
        {"?08", "void"},
        {"?09", "scale"},
        {"?10", "a\nb\n"},
        {"?11", "double"},
        {"?12", "m_r"},
        {"?13", "1.5"},
        {"?14", "int"},
        {"?15", "by"},
        {"?16", "0"},
        {"?17", "Draw.geo"},
        {"?18", "Draw_geo"},
        {"?19", "public abstract "},
        {"?20", "Draw::geo"},
        // Ruby's modules are constants: each part begins with a capital.
        {"?21", "Draw::Geo"},
        {"?00", ""},
        {"?22", ""},
        {"?99", ""},
        {"?-1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Leaf(c.text, circle, draw.shape), c.expected) << c.text;
}

TEST_F(Bound, TheExpansionReadsTwoCharactersAfterEveryMark)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"no variables", "no variables"},
        {"", ""},
        {"x?", "x"},
        {"?", ""},
        // The one character left is the number.
        {"x?5", "xDraw/geo/"},
        // The first mark takes "?0", which reads as 0.
        {"??01", "1"},
        // Two non-digits read as 0 and are swallowed.
        {"?ab!", "!"},
        // "1b" reads as 1.
        {"a?1b", "aCircle"},
        {"A?01B?", "ACircleB"},
        {"? 1|?+7|?-", "Circle|Shape|"},
        {"class ?01 : ?07 {?", "class Circle : Shape {"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Leaf(c.text, circle, draw.shape), c.expected) << c.text;
}

TEST_F(Bound, WhatTheModelAndItsDefaultPackageGive)
{
    // The model has no place in a package tree.
    EXPECT_EQ(Leaf("[?01|?02|?03|?04|?05|?06|?07|?17|?19]", &draw.model, nullptr), "[Draw|||Draw|||||]");
    // The Default package adds no part of its own to full names.
    EXPECT_EQ(Leaf("[?02|?17|?18|?05|?20|?21]", draw.shape, draw.package), "[Draw/Shape|Draw|Draw||Draw|Draw]");
    // Nothing bound: only the member variables remain.
    EXPECT_EQ(Leaf("[?01|?02|?04|?07|?09|?17]", nullptr, nullptr), "[||||scale|]");
}

TEST_F(Bound, MemberVariablesNeedTheirMember)
{
    m_leaf.SetRegulationData("[?08|?09|?10|?11|?12|?13|?14|?15|?16]");
    m_leaf.SetUMLObj(circle);
    EXPECT_EQ(m_leaf.GetData(), "[||||||||]");
}

TEST_F(Bound, AFileNameRuleSeesNoMembers)
{
    ZyFgcFileNode file;
    file.SetUMLObj(circle);
    file.SetSuperiorUMLObj(draw.shape);
    file.SetNamedRegulation("?01-?02-?04-?05-?06-?07-?08?09?10?11?12?13?14?15?16?17?18?19.h");
    EXPECT_EQ(file.GetFileName(), "Circle-Draw/geo/Circle-Draw-Draw/geo/-entity-Shape-.h");
}

TEST_F(Bound, MethodBodiesAreIndentedLineByLine)
{
    const struct
    {
        const char* body;
        int tabs;
        const char* expected;
    } cases[] = {
        {"a\r\nb\r\n", 2, "\t\ta\n\t\tb\n"},
        {"a\r\nb\r\n", 0, "a\nb\n"},
        {"a\r\nb\r\n", -1, "a\nb\n"},
        {"a\n\nb", 1, "\ta\n\t\n\tb"},
        {"\n", 1, "\t\n"},
        {"", 3, ""},
    };
    for (const auto& c : cases)
    {
        scale->SetContent(c.body);
        EXPECT_EQ(Leaf("?10", circle, nullptr, c.tabs), c.expected) << c.body << " / " << c.tabs;
    }
    // A template's tab count is outside input: it cannot blow the text up.
    scale->SetContent("x");
    EXPECT_EQ(Leaf("?10", circle, nullptr, 2000000000).size(), 257u);
}

TEST_F(Bound, ClassModifiers)
{
    const struct
    {
        int flags;
        const char* expected;
    } cases[] = {
        {VisibilityPublic | FlagAbstract | FlagFinal, "public abstract "},
        {VisibilityPublic | FlagFinal, "public sealed "},
        {VisibilityPublic, "public "},
        {VisibilityPrivate | FlagFinal, "sealed "},
        {VisibilityProtected | FlagAbstract, "abstract "},
        {VisibilityProtected, ""},
        {192, ""},
    };
    for (const auto& c : cases)
    {
        circle->SetAttr(c.flags);
        EXPECT_EQ(Leaf("?19", circle, nullptr), c.expected) << c.flags;
    }
    // Only for classes.
    ZyInterface* face = geo->CreateInterface("IShape");
    EXPECT_EQ(Leaf("?19", face, nullptr), "");
}

TEST(ZyFgcText, ALibraryHasNoModelButGivesItsOwnFolderAndAuthor)
{
    ZyPackage library(1);
    library.SetName("Widgets");
    library.SetAuthor("Lee");
    library.SetCodePath(L"/lib/out");
    ZyClass* button = library.CreateClass("Button");
    ASSERT_TRUE(library.IsLibrary());

    ZyFgcLeafNode leaf;
    leaf.SetRegulationData("[?04|?01]");
    leaf.SetUMLObj(button);
    EXPECT_EQ(leaf.GetData(), "[|Button]");

    ZyFgcFileNode file;
    file.SetNamedRegulation("?01.h");
    file.SetUMLObj(button);
    EXPECT_EQ(file.GetFullFileNameA(), "/lib/out/Button.h");
    EXPECT_EQ(file.GetAuthor(), "Lee");
}

TEST(ZyFgcFileNode, FullFileNamesAndPathParts)
{
    const struct
    {
        const char* folder;
        const char* rule;
        const char* full;
        const char* path;
    } cases[] = {
        {"/out", "a.h", "/out/a.h", "/out/"},
        {"/out/", "a.h", "/out/a.h", "/out/"},
        {"/out", "?02.cpp", "/out/Draw/Shape.cpp", "/out/Draw/"},
        // Both separators of a rule part folders; generated paths use "/".
        {"/out", "inc\\?01.h", "/out/inc/Shape.h", "/out/inc/"},
        {"/out", "a//b.h", "/out/a/b.h", "/out/a/"},
        {"out", "a.h", "out/a.h", "out/"},
    };
    for (const auto& c : cases)
    {
        DrawModel draw(c.folder);
        ZyFgcFileNode file;
        file.SetNamedRegulation(c.rule);
        file.SetUMLObj(draw.shape);
        EXPECT_EQ(file.GetFullFileNameA(), c.full) << c.rule;
        EXPECT_EQ(file.GetFileNameProblem(), "") << c.rule;
        EXPECT_EQ(file.GetFullPathA(), c.path) << c.rule;
    }
}

// Code names come from model files that users exchange: no rule may place
// a file outside the code folder.
TEST(ZyFgcFileNode, NamesThatWouldLeaveTheCodeFolderAreRefused)
{
    const struct
    {
        const char* codeName;
        const char* rule;
        const char* full;
        const char* problem;
    } cases[] = {
        {"../evil", "?01.h", "/out/../evil.h", "the file name has a \"..\" step"},
        {"/tmp/x", "?01.h", "/out//tmp/x.h", "the file name is an absolute path"},
        {"..\\..\\x", "?01.h", "/out/../../x.h", "the file name has a \"..\" step"},
        {"Shape", "sub/./?01.h", "/out/sub/./Shape.h", "the file name has a \".\" step"},
        {"Shape", "sub/..", "/out/sub/..", "the file name has a \"..\" step"},
        {"Shape", "?09", "/out/", "the file-name rule gives an empty name"},
        {"Shape", "sub/", "/out/sub/", "the file name ends with a folder separator"},
    };
    for (const auto& c : cases)
    {
        DrawModel draw("/out");
        draw.shape->SetCodeName(c.codeName);
        ZyFgcFileNode file;
        file.SetNamedRegulation(c.rule);
        file.SetUMLObj(draw.shape);
        EXPECT_EQ(file.GetFullFileNameA(), c.full) << c.codeName << " " << c.rule;
        EXPECT_EQ(file.GetFileNameProblem(), c.problem) << c.codeName << " " << c.rule;
    }
}

TEST(ZyFgcFileNode, ControlCharactersInNamesAreReplaced)
{
    DrawModel draw("/out");
    draw.shape->SetCodeName(std::string("a\nb\tc\x7f") + '\0' + "d");
    ZyFgcFileNode file;
    file.SetNamedRegulation("?01.h");
    file.SetUMLObj(draw.shape);
    EXPECT_EQ(file.GetFullFileNameA(), "/out/a_b_c__d.h");
    EXPECT_EQ(file.GetFileNameProblem(), "");
}

TEST(ZyFgcFileNode, WithoutACodeFolderNothingMayBeWritten)
{
    // A model never saved has no folder: the name must not fall back to the
    // top of the file system.
    DrawModel draw("");
    ZyFgcFileNode file;
    file.SetNamedRegulation("?01.h");
    file.SetUMLObj(draw.shape);
    EXPECT_EQ(file.GetFullFileNameA(), "/Shape.h");
    EXPECT_EQ(file.GetFileNameProblem(), "no code folder is set");
}

TEST(ZyFgcFileNode, TheFolderIsTakenOnceFromTheOwningDocument)
{
    DrawModel draw("/first");
    ZyFgcFileNode file;
    file.SetNamedRegulation("?01.h");
    file.SetUMLObj(draw.shape);
    EXPECT_EQ(file.GetFullFileNameA(), "/first/Shape.h");
    draw.model.SetCodePath(L"/second");
    EXPECT_EQ(file.GetFullFileNameA(), "/first/Shape.h");
    EXPECT_EQ(file.GetPathA(), "/first");

    ZyFgcFileNode preset;
    preset.SetPath("/preset");
    preset.SetNamedRegulation("?01.h");
    preset.SetUMLObj(draw.shape);
    EXPECT_EQ(preset.GetFullFileNameA(), "/preset/Shape.h");
}

TEST(ZyFgcFileNode, AuthorOnOneLineAndCommentWithLineFeeds)
{
    DrawModel draw("/out");
    draw.model.SetAuthor("Ann\r\nLee\nKim");
    draw.shape->SetComment("x\r\ny\nz");
    ZyFgcFileNode file;
    EXPECT_EQ(file.GetAuthor(), "");
    EXPECT_EQ(file.GetComment(), "");
    file.SetUMLObj(draw.shape);
    EXPECT_EQ(file.GetAuthor(), "Ann Lee Kim");
    EXPECT_EQ(file.GetComment(), "x\ny\nz");
    file.SetUMLObj(&draw.model);
    EXPECT_EQ(file.GetAuthor(), "Ann Lee Kim");
}

} // namespace
