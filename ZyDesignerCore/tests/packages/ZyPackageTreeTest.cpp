// The package tree: temporary names, child packages, paths, lookup by
// identifier, the modify flag's road to the model or library root, and
// deleting a subtree that other packages' relations reach into.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyDependencyRelation.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Searches before creating, so a caller gets the same package whether or not the model already
// holds one named "Default".
ZyPackage* DefaultOf(ZyvaneModel& model)
{
    if (ZyPackage* found = model.SearchPackage("Default"))
        return found;
    return model.CreatePackage("Default");
}

// Counts modify callbacks and remembers the document they name.
struct CallbackLog
{
    // Record is handed over as a bare function address and receives no context besides the
    // document, so the tally has to sit in statics. Calls made earlier stay counted until Reset,
    // which is why a test resets right before the step it measures.
    static inline int calls = 0;
    static inline void* last = nullptr;
    static void Reset()
    {
        calls = 0;
        last = nullptr;
    }
    static void Record(void* document)
    {
        ++calls;
        last = document;
    }
};

} // namespace

TEST(ZyPackageTree, TemporaryNamesCountFromTheStoredCounter)
{
    // The counter is static and shared by the whole test process. It is put back at the end so
    // that temporary names made in other tests do not depend on this one.
    const unsigned long saved = ZyPackage::GetTempNumber();
    ZyPackage::SetTempNumber(1);
    // Each default-constructed package takes the current number and moves the counter on: from 1,
    // first takes 1, second takes 2, and 3 is left.
    ZyPackage first;
    ZyPackage second;
    EXPECT_EQ(first.GetName(), "Package_1");
    EXPECT_EQ(second.GetName(), "Package_2");
    EXPECT_EQ(first.GetType(), TypePackage);
    EXPECT_EQ(first.GetVersion(), "0.01");
    // The setter returns the value it replaces, here the 3 left after two packages, and the next
    // temporary name starts from the new value.
    EXPECT_EQ(ZyPackage::SetTempNumber(7), 3u);
    ZyPackage seventh;
    EXPECT_EQ(seventh.GetName(), "Package_7");
    ZyPackage::SetTempNumber(saved);
}

TEST(ZyPackageTree, PathsJoinNamesAndCodeNamesFromTheTop)
{
    ZyvaneModel model("M");
    ZyPackage* defaultPackage = DefaultOf(model);
    ZyPackage* shapes = model.CreatePackage("Shapes");
    // The last argument, 1, makes this a library root; the plain packages below pass 0. Its name
    // matches the model's default package on purpose, to show that the name alone does not empty a
    // path.
    ZyPackage library("Default", nullptr, nullptr, 1);
    ZyPackage a("A", nullptr, nullptr, 0);
    ZyPackage* b = a.CreateChildPackage("B");
    ZyPackage* c = b->CreateChildPackage("C");
    ZyPackage* namedDefault = b->CreateChildPackage("Default");

    struct Case
    {
        const char* what;
        ZyPackage* package;
        const char* path;
    };
    // Names are joined with "::" from the topmost package down. The model's own Default adds
    // nothing to a path, while a library root or a nested package of that name is spelled out.
    const std::vector<Case> cases = {
        {"the model's Default", defaultPackage, ""},
        {"a top-level package", shapes, "Shapes"},
        {"a library root named Default", &library, "Default"},
        {"a grandchild", c, "A::B::C"},
        {"a child named Default", namedDefault, "A::B::Default"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.package->GetPackagePath(), k.path) << k.what;

    EXPECT_EQ(defaultPackage->GetPackageCodePath(), "");
    // Empty code names: the names stand in and stay set.
    EXPECT_EQ(c->GetPackageCodePath(), "A//B//C");
    // Nothing has set a code name on this package yet. Asking its grandchild for the code path
    // filled it in, so that getter changes the packages along the way.
    EXPECT_EQ(a.GetStoredCodeName(), "A");
    a.SetCodeName("a");
    b->SetCodeName("b");
    c->SetCodeName("c");
    // Once set, code names replace the names in the code path alone; the "::" path still uses the
    // names.
    EXPECT_EQ(c->GetPackageCodePath(), "a//b//c");
    EXPECT_EQ(c->GetPackagePath(), "A::B::C");

    // The result is 1 when both packages belong to the same model. It is 0 when they have no
    // model, as with the loose tree, or when their models differ, as with the last pair.
    EXPECT_EQ(shapes->GetRelativePackagePath(defaultPackage, "x"), 1);
    EXPECT_EQ(c->GetRelativePackagePath(b, "x"), 0) << "no model";
    ZyvaneModel otherModel("N");
    EXPECT_EQ(shapes->GetRelativePackageCodePath(otherModel.CreatePackage("X"), "x"), 0);
}

TEST(ZyPackageTree, AddingAChildRenamesOnlyWhenAsked)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> children; // name, code name
        const char* name;
        const char* codeName;
        bool rename;
        int result;
        const char* finalName;
        const char* finalCodeName;
    };
    // The suffix is added until the name is free: "X" is taken, "X_Copy" is taken, so
    // "X_Copy_Copy" is used, and the empty code name is then filled from that final name. Name and
    // code name are checked separately, so a clash of "x" alone gives "x_Copy" and leaves "Y" as
    // it is. A refusal changes neither, and even an empty code name stays empty.
    const std::vector<Case> cases = {
        {"names clash, renamed", {{"X", ""}, {"X_Copy", ""}}, "X", "", true, 1, "X_Copy_Copy", "X_Copy_Copy"},
        {"names clash, refused", {{"X", ""}}, "X", "", false, 0, "X", ""},
        {"only code names clash", {{"X", "x"}}, "Y", "x", true, 1, "Y", "x_Copy"},
        {"only code names clash, refused", {{"X", "x"}}, "Y", "x", false, 0, "Y", "x"},
        {"nothing clashes", {{"X", ""}}, "Y", "", false, 1, "Y", "Y"},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        ZyPackage parent("Parent", nullptr, nullptr, 0);
        for (const auto& [name, codeName] : k.children)
            parent.CreateChildPackage(name)->SetCodeName(codeName);
        // Made on the heap because the parent takes ownership when the add succeeds.
        auto* package = new ZyPackage(k.name, nullptr, nullptr, 0);
        package->SetCodeName(k.codeName);
        const int result = parent.AddChildPackage(package, k.rename);
        EXPECT_EQ(result, k.result);
        EXPECT_EQ(package->GetName(), k.finalName);
        EXPECT_EQ(package->GetStoredCodeName(), k.finalCodeName);
        // The parent pointer is set on success alone; after a refusal the package is still free to
        // be added elsewhere.
        EXPECT_EQ(package->GetParentPkg(), result ? &parent : nullptr);
        // A refused package still belongs to the caller. Deleting it after a successful add would
        // destroy it twice, since the parent deletes its children.
        if (!result)
            delete package;
    }
}

TEST(ZyPackageTree, AChildIsNeverAddedTwiceNorUnderItself)
{
    ZyvaneModel model("M");
    ZyPackage* root = model.CreatePackage("Root");
    ZyPackage* child = root->CreateChildPackage("Child");
    ZyPackage* grandchild = child->CreateChildPackage("Grand");
    // Renaming is allowed in each of these calls, so a name clash cannot be the reason for the 0.
    // What decides is the place the package already has in the tree.
    EXPECT_EQ(root->AddChildPackage(child, true), 0) << "already a child";
    // Accepting an ancestor would close a loop, and any walk down the children or up the parents
    // would then run without end.
    EXPECT_EQ(grandchild->AddChildPackage(root, true), 0) << "an ancestor";
    EXPECT_EQ(grandchild->AddChildPackage(grandchild, true), 0) << "itself";
    ZyPackage* other = model.CreatePackage("Other");
    EXPECT_EQ(other->AddChildPackage(grandchild, true), 0) << "held by another parent";
    EXPECT_EQ(other->AddChildPackage(root, true), 0) << "held by the model";
    EXPECT_EQ(grandchild->GetParentPkg(), child);

    // Moving takes a cut first; the moved package takes the new parent's
    // UseNamespace, its own children keep theirs.
    other->SetUseNamespace(1);
    grandchild->CreateChildPackage("Leaf")->SetUseNamespace(0);
    // The cut clears the model pointer through the whole subtree but leaves the parent links
    // inside it alone, so the piece can be added again as one unit.
    ZyPackage* moved = root->CutChildPackage("Child");
    ASSERT_EQ(moved, child);
    EXPECT_EQ(moved->GetModel(), nullptr);
    EXPECT_EQ(grandchild->GetModel(), nullptr);
    EXPECT_EQ(grandchild->GetParentPkg(), child);
    ASSERT_EQ(other->AddChildPackage(moved, false), 1);
    EXPECT_EQ(moved->GetUseNamespace(), 1);
    EXPECT_EQ(grandchild->GetUseNamespace(), 0);
    // The add passes the new model down to every level; Leaf sits two levels below the package
    // that was moved.
    EXPECT_EQ(grandchild->SearchChildPackage("Leaf")->GetModel(), &model);
    // Deleting by pointer checks that the package really is a child of this parent. Here it
    // returns 0 and the package lives on under its new parent.
    EXPECT_EQ(root->DelChildPackage(moved), 0) << "not a child of root any more";
}

TEST(ZyPackageTree, TheModelsDefaultPackageCreatesNoChildren)
{
    ZyvaneModel model("M");
    EXPECT_EQ(DefaultOf(model)->CreateChildPackage("Sub"), nullptr);
    // The ban belongs to the model's own default package, not to its name: a nested package called
    // "Default" may have children.
    ZyPackage* named = model.CreatePackage("P")->CreateChildPackage("Default");
    ASSERT_NE(named, nullptr);
    EXPECT_NE(named->CreateChildPackage("Sub"), nullptr);
    // Creating a child under a taken name gives null. Unlike AddChildPackage with renaming on, it
    // makes no "_Copy" name.
    EXPECT_EQ(named->CreateChildPackage("Sub"), nullptr);
}

TEST(ZyPackageTree, FindGuidSearchesPackagesElementsAndRelationsInWalkOrder)
{
    ZyPackage top("Top", nullptr, nullptr, 0);
    ZyPackage* child = top.CreateChildPackage("Child");
    ZyPackage* grandchild = child->CreateChildPackage("Grand");
    ZyClass* deep = grandchild->CreateClass("Deep");
    ZyAssociationRelation* link = grandchild->CreateAssociationRelation("Link");
    auto* diagram = new ClassDiagram("D", nullptr);
    top.AddClassDiagram(diagram, false);

    // The search starts with the package itself, then goes down through its children, so the top
    // can find everything below while a child cannot find the top.
    EXPECT_EQ(top.FindGuid(top.GetGuid()), &top);
    EXPECT_EQ(top.FindGuid(grandchild->GetGuid()), grandchild);
    EXPECT_EQ(top.FindGuid(deep->GetGuid()), deep);
    EXPECT_EQ(top.FindGuid(link->GetGuid()), link);
    EXPECT_EQ(top.FindGuid(diagram->GetGuid()), nullptr) << "diagrams are not searched";
    EXPECT_EQ(child->FindGuid(top.GetGuid()), nullptr);

    // Activities come before classes.
    ZyClass* cls = top.CreateClass("C");
    ZyActivity* activity = top.CreateActivity("A");
    // Two elements now share one identifier. The class was made first, yet the activity is
    // returned, so the order of the kinds in the walk decides and not the order of creation.
    activity->SetGuid(cls->GetGuid());
    EXPECT_EQ(top.FindGuid(cls->GetGuid()), activity);

    ZyPackage stranger("Stranger", nullptr, nullptr, 0);
    EXPECT_FALSE(top.FindAllGuidsOfPkgInPkg(&stranger));
    ZyPackage* strangerChild = stranger.CreateChildPackage("S");
    // One shared identifier is enough for true, in spite of the method's name: the stranger's own
    // identifier is still unknown to top. The kinds need not match either, as a package here
    // carries the identifier of a class.
    strangerChild->SetGuid(deep->GetGuid());
    EXPECT_TRUE(top.FindAllGuidsOfPkgInPkg(&stranger));
    EXPECT_TRUE(top.FindAllGuidsOfPkgInPkg(child));
}

TEST(ZyPackageTree, ModifyFlagEndsAtTheModelOrTheLibraryRoot)
{
    ZyPackage root("Lib", nullptr, nullptr, 1);
    root.SetModifyFlag(false);
    root.SetFunOfModify(&CallbackLog::Record);
    CallbackLog::Reset();
    root.SetModifyFlag(true);
    // The second call finds the flag already up, so two calls to the setter give one callback.
    root.SetModifyFlag(true);
    EXPECT_EQ(CallbackLog::calls, 1);
    EXPECT_EQ(CallbackLog::last, static_cast<void*>(&root));

    ZyPackage* child = root.CreateChildPackage("Child");
    // Cleared after the child has been made, so that the single callback counted below can come
    // from CreateActor alone.
    root.SetModifyFlag(false);
    CallbackLog::Reset();
    child->CreateActor("A");
    EXPECT_EQ(CallbackLog::calls, 1);
    EXPECT_EQ(CallbackLog::last, static_cast<void*>(&root)) << "the callback receives the root";
    EXPECT_TRUE(root.GetModifyFlag());
    // The change is handed up to the root, which keeps the flag; packages on the way stay
    // unmarked.
    EXPECT_FALSE(child->GetModifyFlag());

    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    package->ZyDoc::SetModifyFlag(false);
    model.SetModifyFlag(false);
    package->SetModifyFlag(true);
    EXPECT_TRUE(model.GetModifyFlag());
    // The package's flag was first put down through the ZyDoc version by a qualified call, because
    // the package's own setter passes the value on to the model. The model is marked and the
    // package still reads false.
    EXPECT_FALSE(package->GetModifyFlag()) << "a package of a model keeps no flag of its own";
}

TEST(ZyPackageTree, TagIndexAndChildWalk)
{
    EXPECT_EQ(ZyPackage::GetNodeNameIndex("UMLModel"), 0);
    EXPECT_EQ(ZyPackage::GetNodeNameIndex("LibraryLink"), 40);
    // Tags are matched with their case, and an unknown or empty tag gives -1. A caller must test
    // for that before using the result as an index, since 0 is a valid entry.
    EXPECT_EQ(ZyPackage::GetNodeNameIndex("package"), -1);
    EXPECT_EQ(ZyPackage::GetNodeNameIndex(""), -1);

    ZyPackage top("Top", nullptr, nullptr, 0);
    std::vector<std::string> names;
    // The callback captures nothing; the list it fills travels through the void pointer, so the
    // cast must match the type given to TraversePkg.
    auto record = [](ZyPackage* p, void* data) { static_cast<std::vector<std::string>*>(data)->push_back(p->GetName()); };
    EXPECT_EQ(top.TraversePkg(record, &names), 1);
    EXPECT_TRUE(names.empty());
    top.CreateChildPackage("B");
    top.CreateChildPackage("A")->CreateChildPackage("Deep");
    top.TraversePkg(record, &names);
    // The walk covers direct children in the order they were made. Neither the starting package
    // nor "Deep", one level further down, is visited.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A"}));
}

TEST(ZyPackageTree, CopyIsAnEmptyNamesakeWithItsOwnIdentifier)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    package.SetCodeName("p");
    package.SetComment("note");
    package.SetStereoType("layer");
    package.CreateActor("A");
    // The copy comes back through the base type and belongs to the caller.
    std::unique_ptr<ZyObjectRoot> copy(package.Copy());
    auto* pasted = dynamic_cast<ZyPackage*>(copy.get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetName(), "P");
    EXPECT_EQ(pasted->GetCodeName(), "p");
    EXPECT_EQ(pasted->GetComment(), "note");
    EXPECT_EQ(pasted->GetStereoType(), "layer");
    // With a shared identifier, a lookup in a tree holding both packages would find just the first
    // of them.
    EXPECT_NE(pasted->GetGuid(), package.GetGuid());
    EXPECT_TRUE(pasted->m_listActor.empty());
}

// A package deleted from the tree takes with it the relations that other
// packages list and that end at its elements or at itself.
TEST(ZyPackageTree, DeletingAChildLeavesNoRelationWithAMissingEnd)
{
    ZyPackage top("Top", nullptr, nullptr, 0);
    ZyActor* outside = top.CreateActor("Outside");
    ZyPackage* child = top.CreateChildPackage("Child");
    // Two levels below the deleted child, so the clean-up has to look through the whole subtree
    // and not just the child's own lists.
    ZyActor* inside = child->CreateChildPackage("Deeper")->CreateActor("Inside");
    ZyAssociationRelation* toInside = top.CreateAssociationRelation("toInside");
    toInside->SetRelationObject(outside, inside);
    ZyDependencyRelation* onPackage = top.CreateDependencyRelation("onPackage");
    // This one ends at the package itself rather than at an element in it.
    onPackage->SetRelationObject(outside, child);
    // Listed inside the subtree: it goes with it and leaves the outer end.
    ZyAssociationRelation* fromInside = child->CreateAssociationRelation("fromInside");
    fromInside->SetRelationObject(inside, outside);

    top.SetModifyFlag(false);
    EXPECT_EQ(top.DelChildPackage("Child"), 1);
    EXPECT_TRUE(top.GetModifyFlag());
    EXPECT_TRUE(top.m_listAssociationRelation.empty());
    EXPECT_TRUE(top.m_listDependencyRelation.empty());
    // The outer actor was the source of two relations and the destination of one. If the deletion
    // left any of them in these lists, the actor would hold pointers to freed relations.
    EXPECT_TRUE(outside->GetSourceRelationList().empty());
    EXPECT_TRUE(outside->GetDestRelationList().empty());
    EXPECT_EQ(top.DelChildPackage("Child"), 0);
}

// Cutting or deleting a child must reach the file also in a library, whose
// root keeps the flag.
TEST(ZyPackageTree, CuttingAChildMarksTheParent)
{
    ZyPackage root("Lib", nullptr, nullptr, 1);
    ZyPackage* child = root.CreateChildPackage("Child");
    root.CreateChildPackage("Other");
    root.SetModifyFlag(false);
    // A cut hands the package to the caller, who must delete it or add it somewhere else.
    std::unique_ptr<ZyPackage> cut(root.CutChildPackage(child));
    ASSERT_EQ(cut.get(), child);
    EXPECT_TRUE(root.GetModifyFlag());
    // Lowered again so that the deletion is tested by itself and not covered by the mark from the
    // cut.
    root.SetModifyFlag(false);
    EXPECT_EQ(root.DelChildPackage("Other"), 1);
    EXPECT_TRUE(root.GetModifyFlag());
}
