/*
 * Checks how a diagram holds graphic objects and what becomes of the elements they show, through
 * adding, cutting, deleting, holding aside, searching, copying, reading and writing. The fixture
 * starts with a package holding one class diagram and one class named Order, and tests add graphic
 * objects there or to diagrams of their own. Ownership is the common thread: an element belongs to
 * its package or, lacking one, to the diagrams that show it, while a graphic object stays with the
 * diagram that accepted it until it is cut. The read maps and the error state outlive a single
 * test, so the fixture resets them.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "ObjectDiagram.h"
#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyErrorState.h"
#include "ZyGraphObject.h"
#include "ZyLine.h"
#include "ZyPackage.h"

using namespace xercesc;

namespace {

// Builds the smallest graphic object the reader can bind: nothing but the Guid of the element it
// shows. The document only has to live until ToXml has turned the saved Guid into text.
std::string GraphObjectXml(const ZyGuid& element)
{
    auto doc = zytest::NewDoc();
    return "<GraphObject><ObjectGuid>" + zytest::ToXml(element.Save(doc.get())) + "</ObjectGuid></GraphObject>";
}

// The diagram and the class are borrowed pointers: the package takes both over in SetUp and frees
// them when the fixture goes. A test that deletes one through the package must not use the pointer
// afterwards.
class ZyDiagramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The read maps are static, so entries left by an earlier test would point at elements
        // that died with that test's package.
        ZyPackage::ClearReadMaps();
        ResetZyErrorState();
        m_diagram = new ClassDiagram("Main", &m_package);
        // A fatal failure here leaves SetUp at once, with m_class still null.
        ASSERT_EQ(m_package.AddClassDiagram(m_diagram, false), 1);
        m_class = m_package.CreateClass("Order");
    }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // Wraps the element in a new graphic object and hands it to the diagram, which frees it later;
    // the returned pointer is for looking only. The check is an EXPECT because gtest's ASSERT
    // macros need a function that returns void.
    ZyGraphObject* Show(ZyObjectRoot* element, ZyDiagram* diagram, bool registerElement = true)
    {
        auto* graph = new ZyGraphObject(nullptr, element);
        EXPECT_EQ(diagram->AddGraphObject(graph, registerElement), 1);
        return graph;
    }

    ZyPackage m_package{"Shop", nullptr, nullptr, 0};
    ClassDiagram* m_diagram = nullptr;
    ZyClass* m_class = nullptr;
};

} // namespace

TEST_F(ZyDiagramTest, AddsEachGraphicObjectOnce)
{
    auto* graph = new ZyGraphObject(nullptr, m_class);
    EXPECT_EQ(m_diagram->AddGraphObject(graph, true), 1);
    // Adding the same object again, or null, returns 0 and leaves the list at one entry.
    EXPECT_EQ(m_diagram->AddGraphObject(graph, true), 0);
    EXPECT_EQ(m_diagram->AddGraphObject(nullptr, true), 0);
    EXPECT_EQ(m_diagram->m_listGraphObject.size(), 1u);
    EXPECT_EQ(graph->GetDiagram(), m_diagram);

    // A graphic object another diagram holds would be deleted twice.
    ClassDiagram other("Other", nullptr);
    EXPECT_EQ(other.AddGraphObject(graph, false), 0);
    // Shapes that show no element go in through AddOtherGraphObject, which keeps the same rule:
    // one diagram, one entry. The refused calls leave the line with m_diagram.
    auto* line = new ZyLine();
    EXPECT_EQ(m_diagram->AddOtherGraphObject(line), 1);
    EXPECT_EQ(m_diagram->AddOtherGraphObject(line), 0);
    EXPECT_EQ(other.AddOtherGraphObject(line), 0);
    EXPECT_EQ(line->GetDiagram(), m_diagram);
}

TEST_F(ZyDiagramTest, AddingRegistersTheShownElementWhenAsked)
{
    // One row per condition that decides whether adding a graphic object also puts its element
    // into the diagram's package. Registration takes all three: a diagram in a package, no
    // shortcut, and the flag set.
    struct AddCase
    {
        const char* what;
        bool onPackagedDiagram;
        bool shortcut;
        bool registerElement;
        const char* expectedName; // null: not registered
    };
    const std::vector<AddCase> cases = {
        {"registered, renamed on a clash", true, false, true, "Order_Copy"},
        {"register flag false", true, false, false, nullptr},
        {"shortcut", true, true, true, nullptr},
        {"diagram in no package", false, false, true, nullptr},
    };
    for (const AddCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh diagram without a package for each case; it goes unused when the case runs on
        // m_diagram.
        ClassDiagram loose("Loose", nullptr);
        ZyDiagram* diagram = c.onPackagedDiagram ? static_cast<ZyDiagram*>(m_diagram) : &loose;
        // The name is that of the class made in SetUp, so registering it clashes and the package
        // renames the newcomer to Order_Copy. The older class keeps its name.
        auto* added = new ZyClass("Order", nullptr);
        auto* graph = new ZyGraphObject(nullptr, added);
        graph->SetShortcut(c.shortcut ? 1 : 0);
        EXPECT_EQ(diagram->AddGraphObject(graph, c.registerElement), 1);
        if (c.expectedName)
        {
            EXPECT_EQ(added->GetParentPkg(), &m_package);
            EXPECT_EQ(added->GetName(), c.expectedName);
            EXPECT_EQ(m_package.SearchClass(c.expectedName), added);
            // Takes the copy out again, so that later cases find just the class from SetUp in the
            // package; the size check below counts on it.
            EXPECT_EQ(m_package.DelClass(added), 1);
        }
        else
        {
            EXPECT_EQ(added->GetParentPkg(), nullptr);
            EXPECT_EQ(m_package.m_listClass.size(), 1u);
            // Not registered: the diagram gives it up with its graphic object.
            diagram->DelGraphObject(graph, false);
            // No package took the class in, and the false flag kept DelGraphObject from deleting
            // it, so the test still has to free it.
            delete added;
        }
    }
}

TEST_F(ZyDiagramTest, CuttingLetsGoOfThePackagesElement)
{
    // The class's only graphic object, cut with and without the delete flag.
    ZyGraphObject* graph = Show(m_class, m_diagram);
    // Cutting hands the graphic object back to the caller, unbound from both its element and its
    // diagram. It must then be deleted by hand, as happens below.
    ZyGraphObject* cut = m_diagram->CutGraphObject(graph, false);
    ASSERT_EQ(cut, graph);
    EXPECT_EQ(cut->GetObject(), nullptr);
    EXPECT_EQ(cut->GetDiagram(), nullptr);
    EXPECT_EQ(m_package.SearchClass("Order"), m_class);
    delete cut;

    graph = Show(m_class, m_diagram);
    // This diagram lives on the stack while the package lists it, so it has to be cut from the
    // package before the test ends. Otherwise the package would later try to delete an object it
    // did not allocate.
    ObjectDiagram other("Elsewhere", &m_package);
    ASSERT_EQ(m_package.AddObjectDiagram(&other, false), 1);
    ZyGraphObject* second = Show(m_class, &other);
    // The delete flag asks for the element to go too, but that waits for the last graphic object.
    // With two showing the class, the first deletion leaves it and the second removes it from the
    // package.
    EXPECT_EQ(m_diagram->DelGraphObject(graph, true), 1);
    EXPECT_EQ(m_package.SearchClass("Order"), m_class) << "still shown on another diagram";
    EXPECT_EQ(other.DelGraphObject(second, true), 1);
    EXPECT_EQ(m_package.SearchClass("Order"), nullptr) << "deleted with its last graphic object";
    EXPECT_EQ(m_package.CutObjectDiagram(&other, false), &other);

    // Not on the diagram: nothing changes.
    ZyActor actor("A", nullptr);
    // The constructor sets the diagram pointer without putting the object on the diagram's list.
    // Cutting goes by the list, so it returns null and leaves both pointers as they were.
    ZyGraphObject foreign(m_diagram, &actor);
    EXPECT_EQ(m_diagram->CutGraphObject(&foreign, true), nullptr);
    EXPECT_EQ(foreign.GetDiagram(), m_diagram);
    EXPECT_EQ(foreign.GetObject(), &actor);
    // Undoes the pointer set by the constructor before the object is destroyed, since the diagram
    // never held it.
    foreign.SetDiagram(nullptr);
}

TEST_F(ZyDiagramTest, CutShortcutKeepsItsElement)
{
    // The shortcut shows an actor of another package, and adding it with the register flag set
    // must not move the actor to m_package.
    ZyPackage elsewhere("Elsewhere", nullptr, nullptr, 0);
    ZyActor* actor = elsewhere.CreateActor("Clerk");
    auto* shortcut = new ZyGraphObject(nullptr, actor);
    shortcut->SetShortcut(1);
    ASSERT_EQ(m_diagram->AddGraphObject(shortcut, true), 1);
    EXPECT_EQ(actor->GetParentPkg(), &elsewhere);
    // Even with the delete flag set, a cut shortcut stays bound to its element, unlike the
    // ordinary graphic object in the test above. The unique_ptr is declared after the package, so
    // the shortcut is destroyed while its actor still exists.
    std::unique_ptr<ZyGraphObject> cut(m_diagram->CutGraphObject(shortcut, true));
    EXPECT_EQ(cut->GetObject(), actor);
    EXPECT_EQ(cut->GetDiagram(), nullptr);
    EXPECT_EQ(elsewhere.SearchActor("Clerk"), actor);
}

TEST_F(ZyDiagramTest, PageSizeIsAtLeastOneByOne)
{
    struct SizeCase
    {
        ZySize size;
        int result;
        ZySize after;
    };
    // A zero or negative side is refused with 0 and the default page of 210 by 297 stays, even
    // when the other side is valid. One by one is the smallest size accepted.
    const std::vector<SizeCase> cases = {
        {ZySize(0, 100), 0, ZySize(210, 297)},
        {ZySize(100, -1), 0, ZySize(210, 297)},
        {ZySize(1, 1), 1, ZySize(1, 1)},
    };
    for (const SizeCase& c : cases)
    {
        ClassDiagram diagram("D", nullptr);
        EXPECT_EQ(diagram.SetPageSize(c.size), c.result);
        EXPECT_EQ(diagram.GetPageSize(), c.after);
    }
    // The flag is cleared first so that the next call alone can raise it. Setting the size the
    // page already has still counts as a change.
    m_package.SetModifyFlag(false);
    EXPECT_EQ(m_diagram->SetPageSize(m_diagram->GetPageSize()), 1);
    EXPECT_TRUE(m_package.GetModifyFlag());
    // A shape reports its edits through its diagram.
    auto* line = new ZyLine();
    m_diagram->AddOtherGraphObject(line);
    // Cleared once more after the line was added, so the flag seen below can come only from the
    // line's own report, passed on through the diagram to the package.
    m_package.SetModifyFlag(false);
    line->SetModifyFlag(true);
    EXPECT_TRUE(m_package.GetModifyFlag());
}

TEST_F(ZyDiagramTest, BodyReaderSkipsWhatItDoesNotKnow)
{
    // The reader resolves an ObjectGuid through the read maps, so both elements are entered before
    // any diagram text is parsed.
    ZyPackage::EnterReadObject(m_class);
    ZyActor& actor = *m_package.CreateActor("Clerk");
    ZyPackage::EnterReadObject(&actor);
    struct BodyCase
    {
        const char* what;
        std::string children;
        ZySize pageSize;
        std::size_t graphs;
        int errors;
    };
    // The last two numbers are the graphic objects kept and the errors counted. A bad size costs
    // no error, and the empty Size leaves the page at 210 by 297 although 100 by 100 came before
    // it. An unknown child, stray text, a repeated Guid and a graphic object naming no element
    // cost one error each, and reading goes on: the Note stands between two graphic objects and
    // both are kept.
    const std::vector<BodyCase> cases = {
        {"size below one", "<Size CX=\"0\" CY=\"50\"/>", ZySize(210, 297), 0, 0},
        {"size without attributes", "<Size CX=\"100\" CY=\"100\"/><Size/>", ZySize(210, 297), 0, 0},
        {"unknown child between graphic objects",
         GraphObjectXml(m_class->GetGuid()) + "<Note/>" + GraphObjectXml(actor.GetGuid()), ZySize(210, 297), 2, 1},
        {"text and a second Guid", " x <Guid ID1=\"1\"/>", ZySize(210, 297), 0, 2},
        // Indentation is layout: it is no child of the diagram.
        {"indentation and a second Guid", "\n  <Guid ID1=\"1\"/>\n", ZySize(210, 297), 0, 1},
        {"graphic object naming no element", "<GraphObject/>", ZySize(210, 297), 0, 1},
    };
    for (const BodyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The count adds up across reads, so it starts again at zero for each case.
        ResetZyErrorState();
        // Each case already gets its own Guid here, which makes any Guid among the case's children
        // the second one.
        auto doc = zytest::Parse("<ClassDiagram Name=\"D\"><Guid ID1=\"5\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" + c.children +
                                 "</ClassDiagram>");
        std::unique_ptr<ClassDiagram> diagram(ClassDiagram::Read(zytest::Root(doc)));
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->GetPageSize(), c.pageSize);
        EXPECT_EQ(diagram->m_listGraphObject.size(), c.graphs);
        EXPECT_EQ(GetZyErrorCount(), c.errors);
        // File order becomes list order: the class was written first, the actor last.
        if (c.graphs == 2)
        {
            EXPECT_EQ(diagram->m_listGraphObject.front()->GetObject(), m_class);
            EXPECT_EQ(diagram->m_listGraphObject.back()->GetObject(), &actor);
        }
    }
    EXPECT_EQ(m_package.SearchClass("Order"), m_class) << "a diagram outside the package leaves its elements";
}

TEST_F(ZyDiagramTest, EmptyDiagramWritesGuidAndSize)
{
    auto doc = zytest::NewDoc();
    // The element belongs to the document, so it is valid only while doc lives.
    DOMElement* saved = m_diagram->Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zytest::ChildNames(saved), "Guid Size");
    EXPECT_EQ(zytest::Attr(saved, "Type"), "2");
}

TEST(ZyDiagram, ChildNamesAreLookedUpExactly)
{
    // Names are matched whole and by case: graphobject gives -1 although GraphObject is 0. Guid
    // gives -1 as well, even though a diagram writes such a child.
    const std::vector<std::pair<std::string, int>> cases = {
        {"GraphObject", 0}, {"Size", 1}, {"RoundedRectangle", 9}, {"ObjectLink", 12},
        {"Guid", -1},       {"graphobject", -1}, {"", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(ZyDiagram::GetNodeNameIndex(name), index) << name;
}

TEST_F(ZyDiagramTest, FindsTheEarliestGraphicObjectOfAnElement)
{
    ZyGraphObject* first = Show(m_class, m_diagram);
    Show(m_class, m_diagram);
    // A graphic object bound to no element. Searching for null therefore finds this one instead of
    // failing, because its element pointer is null too.
    auto* unbound = new ZyGraphObject();
    m_diagram->AddGraphObject(unbound, false);
    EXPECT_EQ(m_diagram->GetGraphObjectFromObjectRoot(m_class), first);
    EXPECT_EQ(m_diagram->GetGraphObjectFromObjectRoot(nullptr), unbound);
    EXPECT_EQ(m_diagram->SearchGraphObject(first), first);
    ZyGraphObject stranger;
    EXPECT_EQ(m_diagram->SearchGraphObject(&stranger), nullptr);
}

TEST_F(ZyDiagramTest, CopyIsAnEmptyDiagramOfTheSameKind)
{
    // Comment and page size are both moved off their defaults: the copy keeps the comment but goes
    // back to 210 by 297.
    m_diagram->SetComment("overview");
    m_diagram->SetPageSize(ZySize(420, 297));
    Show(m_class, m_diagram);
    // The copy comes back as the base type and belongs to the caller; the cast below proves that
    // the kind was kept. It has a new Guid and no package, so it cannot be confused with its
    // source.
    std::unique_ptr<ZyObjectRoot> copy(m_diagram->Copy());
    auto* diagram = dynamic_cast<ClassDiagram*>(copy.get());
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->GetName(), "Main");
    EXPECT_EQ(diagram->GetComment(), "overview");
    EXPECT_EQ(diagram->GetType(), 2);
    EXPECT_NE(diagram->GetGuid(), m_diagram->GetGuid());
    EXPECT_EQ(diagram->GetParentPkg(), nullptr);
    EXPECT_TRUE(diagram->m_listGraphObject.empty());
    EXPECT_EQ(diagram->GetPageSize(), ZySize(210, 297));
    EXPECT_EQ(m_diagram->m_listGraphObject.size(), 1u);
}

TEST_F(ZyDiagramTest, DestroyingLeavesThePackagesElements)
{
    Show(m_class, m_diagram);
    ZyActor* actor = m_package.CreateActor("Clerk");
    Show(actor, m_diagram);
    // This deletes the diagram and its graphic objects, so m_diagram dangles from here on. The
    // elements must have forgotten those graphic objects, or they would point at freed memory.
    ASSERT_EQ(m_package.DelClassDiagram(m_diagram), 1);
    EXPECT_EQ(m_package.SearchClass("Order"), m_class);
    EXPECT_EQ(m_package.SearchActor("Clerk"), actor);
    EXPECT_FALSE(m_class->HaveGraphObject());
    EXPECT_FALSE(actor->HaveGraphObject());
}

// A diagram outside every package holds the elements only it shows; those
// a package owns, or another diagram still shows, outlive it.
TEST_F(ZyDiagramTest, LooseDiagramDeletesOnlyTheElementsItHolds)
{
    // Entered so that the check on the map below can show that the loose diagram did not drop the
    // entry of a class it does not own.
    ZyPackage::EnterReadObject(m_class);
    auto* held = new ZyClass("Draft", nullptr);
    auto* sharedElement = new ZyActor("Shared", nullptr);
    ClassDiagram keeper("Keeper", nullptr);
    Show(sharedElement, &keeper);
    {
        // The inner scope ends this diagram while the keeper still lives. Of the three elements it
        // shows, one has no other holder, one belongs to the package and one is also on the
        // keeper.
        ClassDiagram loose("Loose", nullptr);
        Show(held, &loose);
        Show(m_class, &loose);
        Show(sharedElement, &loose);
    }
    EXPECT_EQ(m_package.SearchClass("Order"), m_class);
    EXPECT_FALSE(m_class->HaveGraphObject());
    EXPECT_EQ(sharedElement->GetGraphObjectList().size(), 1u);
    EXPECT_EQ(ZyPackage::m_mapIDWithObject.count(m_class->GetGuid()), 1u);
    // `held` went with the loose diagram (the sanitizers see a double free
    // or leak otherwise); `sharedElement` goes with the keeper.
}

// Graphic objects held aside, in whatever order, are written back where
// they stood among the others; one added later goes after them.
TEST_F(ZyDiagramTest, HeldGraphObjectsAreWrittenBackWhereTheyStood)
{
    struct HoldCase
    {
        std::vector<int> held; // indices of the placements, in the order held
        bool addOneAfter;
    };
    // Four graphic objects are placed each time. In {3, 1, 0} only index 2 stays on the list, yet
    // 0, 1, 2, 3 must be written; in {1, 2} with one added, the file must read 0, 1, 2, 3, 4.
    const std::vector<HoldCase> cases = {
        {{1}, false},    {{0}, false},       {{3}, false},       {{2, 0}, false},
        {{3, 1, 0}, false}, {{0, 1, 2, 3}, false}, {{3}, true}, {{1, 2}, true},
    };
    // Five classes for four placements: the fifth is kept for the object added after holding.
    std::vector<ZyClass*> classes;
    for (const char* name : {"Käse", "文档", "Library System", "D", "E"})
        classes.push_back(m_package.CreateClass(name));
    for (const HoldCase& c : cases)
    {
        ClassDiagram diagram("Held", nullptr);
        std::vector<ZyGraphObject*> graphs;
        for (int i = 0; i < 4; ++i)
            graphs.push_back(Show(classes[static_cast<std::size_t>(i)], &diagram, false));
        for (int index : c.held)
        {
            ZyGraphObject* graph = graphs[static_cast<std::size_t>(index)];
            // Holding takes the graphic object off the list and unbinds it, so it can no longer
            // name its element. The Guid is passed in for that reason: it is what Save writes in
            // its ObjectGuid.
            EXPECT_EQ(diagram.HoldGraphObjectAside(graph, classes[static_cast<std::size_t>(index)]->GetGuid()), 1);
            EXPECT_EQ(graph->GetObject(), nullptr);
            EXPECT_FALSE(diagram.SearchGraphObject(graph));
        }
        EXPECT_EQ(diagram.GetHeldAsideCount(), c.held.size());
        EXPECT_EQ(diagram.m_listGraphObject.size(), 4 - c.held.size());
        std::size_t count = 4;
        if (c.addOneAfter)
        {
            Show(classes[4], &diagram, false);
            ++count;
        }

        auto doc = zytest::NewDoc();
        DOMElement* saved = diagram.Save(doc.get());
        ASSERT_NE(saved, nullptr);
        std::vector<std::string> written;
        for (DOMElement* graph = ZyXml::FirstChildElement(saved, "GraphObject"); graph;
             graph = graph->getNextElementSibling())
            if (ZyXml::NameIs(graph, u"GraphObject"))
                written.push_back(zytest::ToXml(ZyXml::FirstChildElement(graph, "ObjectGuid")));
        std::vector<std::string> expected;
        // Classes were placed in index order, so the expected file order is simply the first count
        // classes, however the objects were held.
        for (std::size_t i = 0; i < count; ++i)
            expected.push_back("<ObjectGuid>" + zytest::ToXml(classes[i]->GetGuid().Save(doc.get())) + "</ObjectGuid>");
        EXPECT_EQ(written, expected) << "held first: " << c.held.front();
    }
    ZyGraphObject stranger;
    EXPECT_EQ(m_diagram->HoldGraphObjectAside(&stranger, m_class->GetGuid()), 0);
}
