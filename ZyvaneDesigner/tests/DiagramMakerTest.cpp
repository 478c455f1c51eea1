// A new diagram window's diagram: made under the first free temporary name
// of its kind, held by the package, announced to the model tree.

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "DiagramMaker.h"
#include "ElementTypeCode.h"
#include "FakeModelTree.h"
#include "ZyDiagram.h"
#include "ZyFactory.h"
#include "ZyPackage.h"

namespace
{
// Records the diagram items it is asked to add.
class RecordingTree : public FakeModelTree
{
public:
    void AddDiagramItem(ZyPackage* package, ZyDiagram* diagram) override { items.emplace_back(package, diagram); }

    // Pairs stay in call order and hold plain pointers, so the tree owns neither the packages nor
    // the diagrams.
    std::vector<std::pair<ZyPackage*, ZyDiagram*>> items;
};

struct PackageDeleter
{
    // The factory takes the pointer's address; it gets that of this by-value parameter, so the
    // unique_ptr's own copy is not touched.
    void operator()(ZyPackage* package) const { ZyFactory().DestoryPackage(&package); }
};
using PackagePtr = std::unique_ptr<ZyPackage, PackageDeleter>;

PackagePtr MakePackage()
{
    return PackagePtr(ZyFactory().ProducePackage());
}
} // namespace

TEST(DiagramMaker, NewClassDiagramSkipsATakenTemporaryName)
{
    ZyFactory factory;
    PackagePtr package = MakePackage();
    // Read at run time because the number is static to the class and other tests may have moved
    // it. If it is 7, "ClassDiagram_7" is taken below and the maker must come up with
    // "ClassDiagram_8".
    const unsigned long next = ClassDiagram::GetTempNumber();
    const std::string taken = "ClassDiagram_" + std::to_string(next);
    ASSERT_NE(package->AddClassDiagram(factory.ProduceClassDiagram(taken, nullptr), false), 0);
    RecordingTree tree;

    ZyDiagram* made = DiagramMaker::CreateNewDiagram(ClassDiagramCode, package.get(), factory, &tree);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "ClassDiagram_" + std::to_string(next + 1));
    EXPECT_EQ(made->GetType(), ClassDiagramCode);
    EXPECT_EQ(package->SearchDiagram(made), made);
    EXPECT_NE(package->SearchClassDiagram(taken), nullptr);
    // Must be an assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_EQ(tree.items.size(), 1u);
    EXPECT_EQ(tree.items.front(), std::make_pair(package.get(), made));
}

TEST(DiagramMaker, EveryDiagramKindIsMadeInThePackage)
{
    ZyFactory factory;
    PackagePtr package = MakePackage();
    // Counts through the type codes, so it relies on the diagram kinds being contiguous.
    for (int type = UseCaseDiagramCode; type <= DeploymentDiagramCode; ++type)
    {
        // With no tree to tell, the diagram must still be made and held by the package.
        ZyDiagram* made = DiagramMaker::CreateNewDiagram(type, package.get(), factory, nullptr);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->GetType(), type);
        EXPECT_EQ(package->SearchDiagram(made), made);
        EXPECT_TRUE(made->m_listGraphObject.empty());
    }
}

TEST(DiagramMaker, NoDiagramForAnUnknownTypeOrWithoutPackage)
{
    ZyFactory factory;
    PackagePtr package = MakePackage();
    RecordingTree tree;
    // 0 and 10 lie just outside the diagram kinds 1 to 9; TypeModel is an element code that is no
    // diagram. The cast gives the list a single type.
    for (int type : {0, 10, -1, int(TypeModel)})
        EXPECT_EQ(DiagramMaker::CreateNewDiagram(type, package.get(), factory, &tree), nullptr) << type;
    EXPECT_EQ(DiagramMaker::CreateNewDiagram(ClassDiagramCode, nullptr, factory, &tree), nullptr);
    EXPECT_TRUE(tree.items.empty());
    // The lambda captures nothing, so the counter travels through the void pointer. A count of 0
    // shows that no refused call left a diagram behind in the package.
    int diagrams = 0;
    package->TraverseDiagram([](ZyDiagram*, void* count) { ++*static_cast<int*>(count); }, &diagrams);
    EXPECT_EQ(diagrams, 0);
}
