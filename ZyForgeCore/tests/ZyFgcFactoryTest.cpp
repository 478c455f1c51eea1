/*
 * Creates nodes through ZyFgcFactory, checks the type numbers and a default they start with, and
 * frees them through the Destory calls or a unique_ptr.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ZyForgeCore.h"

TEST(ZyFgcFactory, MakesNodesWithTheirDefaultsAndDestroysThem)
{
    ZyFgcLeafNode* leaf = ZyFgcFactory::CreateLeafNode();
    ZyFgcFileNode* file = ZyFgcFactory::CreateFileNode();
    ASSERT_TRUE(leaf && file);
    EXPECT_EQ(leaf->GetType(), 1);
    EXPECT_EQ(file->GetCommentBegin(), "/*");
    file->AddChild(leaf);
    ZyFgcFactory::DestoryFileNode(&file); // takes its child with it
    EXPECT_EQ(file, nullptr);

    ZyFgcCaseNode* none = nullptr;
    // Two kinds of nothing are accepted: the address of a pointer that is null, which stays null,
    // and then a null address.
    ZyFgcFactory::DestoryCaseNode(&none);
    EXPECT_EQ(none, nullptr);
    ZyFgcFactory::DestoryElementNode(nullptr);

    // Each temporary unique_ptr deletes its node through the ZyFgcNode base once GetType has
    // returned, so only the numbers are kept.
    const int types[] = {
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateElementNode())->GetType(),
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateRotativeNode())->GetType(),
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateCaseNode())->GetType(),
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateMethodNode())->GetType(),
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateAttributeNode())->GetType(),
        std::unique_ptr<ZyFgcNode>(ZyFgcFactory::CreateParameterNode())->GetType(),
    };
    const int expected[] = {9, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(types[i], expected[i]);
}
