/*
 * Runs the same checks over the nine diagram classes, which share a base class but have separate
 * counters, readers and package lists. A table entry wraps the static functions and constructors
 * of one class in plain callables, and each parameterized test receives one entry. The tests
 * follow a diagram from creation or reading through filing in a package, copying and saving to
 * removal. Two further tests cover the marking of a package and the XML of a copy with concrete
 * classes.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "XmlTestSupport.h"
#include "ZyPackage.h"

using namespace xercesc;

namespace {

// One diagram kind, seen through plain functions.
struct Kind
{
    const char* element;
    int typeCode;
    // Whether a package holding such a diagram can still be turned into a package library.
    bool libraryMayHoldIt;
    std::function<ZyDiagram*()> make;
    std::function<ZyDiagram*(const std::string&, ZyPackage*)> makeNamed;
    std::function<ZyDiagram*(const DOMNode*)> read;
    std::function<unsigned long(unsigned long)> setTempNumber;
    std::function<std::size_t(const ZyPackage&)> registered;
};

// Binds the static members and constructors of one diagram class to a Kind. The list is passed as
// a pointer to member, so the entry is tied to no particular package. The last lambda captures it
// by value because the entry outlives this call.
template <class K>
Kind KindOf(bool libraryMayHoldIt, std::list<K*> ZyPackage::*list)
{
    return {K::kElementName,
            K::kTypeCode,
            libraryMayHoldIt,
            [] { return new K(); },
            [](const std::string& name, ZyPackage* package) { return new K(name, package); },
            [](const DOMNode* node) -> ZyDiagram* { return K::Read(node); },
            [](unsigned long n) { return K::SetTempNumber(n); },
            [list](const ZyPackage& package) { return (package.*list).size(); }};
}

std::vector<Kind> AllKinds()
{
    return {KindOf<UseCaseDiagram>(false, &ZyPackage::m_listUseCaseDiagram),
            KindOf<ClassDiagram>(true, &ZyPackage::m_listClassDiagram),
            KindOf<ObjectDiagram>(false, &ZyPackage::m_listObjectDiagram),
            KindOf<StatechartDiagram>(false, &ZyPackage::m_listStatechartDiagram),
            KindOf<ActivityDiagram>(false, &ZyPackage::m_listActivityDiagram),
            KindOf<SequenceDiagram>(false, &ZyPackage::m_listSequenceDiagram),
            KindOf<CollaboratoryDiagram>(false, &ZyPackage::m_listCollaboratoryDiagram),
            KindOf<ComponentDiagram>(true, &ZyPackage::m_listComponentDiagram),
            KindOf<DeploymentDiagram>(false, &ZyPackage::m_listDeploymentDiagram)};
}

// GoogleTest finds this through the namespace of Kind and prints the element name for a parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.element;
}

// Builds the smallest element the readers accept, provided the attributes contain a name. The
// default identifier is not null, and the size of 100 by 50 differs from the 210 by 297 of a new
// diagram, so a size that was not read shows up.
std::string DiagramXml(const char* element, const std::string& attributes, const char* guid = "ID1=\"9\" ID2=\"1\"")
{
    return std::string("<") + element + " " + attributes + "><Guid " + guid + "/><Size CX=\"100\" CY=\"50\"/></" +
           element + ">";
}

// The read maps are static state of ZyPackage, and the tests read the same identifier again and
// again. Clearing them before and after keeps one test's entries out of the next.
class DiagramKinds : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

TEST_P(DiagramKinds, TemporaryNamesCountPerKind)
{
    const Kind& kind = GetParam();
    // Setting the counter returns the old value, which is kept so that the last line can restore
    // it while checking the count.
    const unsigned long saved = kind.setTempNumber(1);
    std::unique_ptr<ZyDiagram> first(kind.make());
    std::unique_ptr<ZyDiagram> second(kind.make());
    EXPECT_EQ(first->GetName(), std::string(kind.element) + "_1");
    EXPECT_EQ(second->GetName(), std::string(kind.element) + "_2");
    EXPECT_EQ(first->GetType(), kind.typeCode);
    EXPECT_EQ(first->GetPageSize(), ZySize(210, 297));
    EXPECT_EQ(first->GetParentPkg(), nullptr);
    EXPECT_EQ(kind.setTempNumber(7), 3u);
    std::unique_ptr<ZyDiagram> seventh(kind.make());
    EXPECT_EQ(seventh->GetName(), std::string(kind.element) + "_7");

    // Reading a diagram does not move the counter.
    auto doc = zytest::Parse(DiagramXml(kind.element, "Name=\"Read\""));
    std::unique_ptr<ZyDiagram> read(kind.read(zytest::Root(doc)));
    ASSERT_NE(read, nullptr);
    // The seventh diagram took 7, so the next number is 8. A result of 9 would mean that reading
    // had used one up.
    EXPECT_EQ(kind.setTempNumber(saved), 8u);
}

TEST_P(DiagramKinds, ReaderChecksNameAndIdentifierAndKeepsItsKind)
{
    const Kind& kind = GetParam();
    // The foreign element must differ from the kind under test, so the kind with type code 2 gets
    // another one than the rest.
    const std::string other = kind.typeCode == 2 ? "ActivityDiagram" : "ClassDiagram";
    struct ReadCase
    {
        const char* what;
        std::string xml;
        bool read;
        const char* name;
    };
    // A missing name is refused but an empty one is accepted, and a null identifier is refused. A
    // Type attribute naming another kind has no effect: the type follows from the class that reads
    // the element.
    const std::vector<ReadCase> cases = {
        {"another kind's element", DiagramXml(other.c_str(), "Name=\"D\""), false, nullptr},
        {"no name", DiagramXml(kind.element, "Comment=\"c\""), false, nullptr},
        {"empty name", DiagramXml(kind.element, "Name=\"\""), true, ""},
        {"null identifier", DiagramXml(kind.element, "Name=\"D\"", "ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\""), false, nullptr},
        {"forged type", DiagramXml(kind.element, "Name=\"D\" Type=\"2\""), true, "D"},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = zytest::Parse(c.xml);
        std::unique_ptr<ZyDiagram> diagram(kind.read(zytest::Root(doc)));
        ASSERT_EQ(diagram != nullptr, c.read);
        if (!diagram)
            continue;
        EXPECT_EQ(diagram->GetName(), c.name);
        EXPECT_EQ(diagram->GetType(), kind.typeCode);
        EXPECT_EQ(diagram->GetPageSize(), ZySize(100, 50));
        EXPECT_EQ(diagram->GetParentPkg(), nullptr);
    }
}

TEST_P(DiagramKinds, PackageFilesCopiesByKindAndRenamesOnAClash)
{
    const Kind& kind = GetParam();
    ZyPackage package("P", nullptr, nullptr, 0);
    // Passing the package to the constructor does not file the diagram there; AddDiagram does
    // that.
    ZyDiagram* diagram = kind.makeNamed("Overview", &package);
    ASSERT_EQ(package.AddDiagram(diagram, false), 1);
    // The same object is refused a second time even when renaming is allowed, so the flag helps
    // only a different diagram with a clashing name.
    EXPECT_EQ(package.AddDiagram(diagram, true), 0);
    EXPECT_EQ(kind.registered(package), 1u);
    // Lookup by identifier covers packages, elements and relations only.
    EXPECT_EQ(package.FindGuid(diagram->GetGuid()), nullptr);
    EXPECT_EQ(package.SearchDiagram(diagram), diagram);

    ZyObjectRoot* copy = diagram->Copy();
    auto* pasted = dynamic_cast<ZyDiagram*>(copy);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(typeid(*pasted), typeid(*diagram));
    // Without permission to rename, the clash is refused and the copy stays out of the package, so
    // it can be offered again. The second attempt files it as "Overview_Copy".
    EXPECT_EQ(package.AddDiagram(pasted, false), 0);
    ASSERT_EQ(package.AddDiagram(pasted, true), 1);
    EXPECT_EQ(pasted->GetName(), "Overview_Copy");
    EXPECT_EQ(pasted->GetParentPkg(), &package);
    EXPECT_EQ(kind.registered(package), 2u);

    auto doc = zytest::NewDoc();
    DOMElement* saved = package.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    // The identifier comes first, then one element for each filed diagram, both under the element
    // name of this kind.
    EXPECT_EQ(zytest::ChildNames(saved), std::string("Guid ") + kind.element + " " + kind.element);
    EXPECT_EQ(package.CanTransToPackageLibrary(), kind.libraryMayHoldIt ? 1 : 0);

    EXPECT_EQ(package.DelDiagram(pasted), 1);
    EXPECT_EQ(package.DelDiagram(pasted == diagram ? nullptr : diagram), 1);
    EXPECT_EQ(kind.registered(package), 0u);
    EXPECT_EQ(package.AddDiagram(nullptr, true), 0);
}

// Each of the three parameterized tests runs once for each of the nine kinds, 27 runs in all. A
// new diagram class is covered once it has an entry in AllKinds.
INSTANTIATE_TEST_SUITE_P(AllNine, DiagramKinds, ::testing::ValuesIn(AllKinds()));

TEST(ZyDiagramKinds, NamingADiagramMadeForAPackageMarksIt)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    struct MarkCase
    {
        const char* name;
        bool withPackage;
        bool marks;
    };
    // The package is marked only when there is both a package and a non-empty name. Its diagram
    // list stays empty in all three cases, so the mark comes from construction and not from
    // filing.
    for (const MarkCase& c : std::vector<MarkCase>{{"Parts", true, true}, {"", true, false}, {"Parts", false, false}})
    {
        package.SetModifyFlag(false);
        ComponentDiagram diagram(c.name, c.withPackage ? &package : nullptr);
        EXPECT_EQ(diagram.GetName(), c.name);
        EXPECT_EQ(package.GetModifyFlag(), c.marks) << c.name << c.withPackage;
        EXPECT_TRUE(package.m_listComponentDiagram.empty());
        // Never registered: let it go as a diagram of no package.
        diagram.SetParentPkg(nullptr);
    }
}

// The copy is saved through a base class pointer, so its element name and type code have to come
// from the actual class. A copy reduced to the base class would lose both.
TEST(ZyDiagramKinds, ACopyIsWrittenAsItsOwnKind)
{
    SequenceDiagram diagram("Login", nullptr);
    std::unique_ptr<ZyObjectRoot> copy(diagram.Copy());
    auto doc = zytest::NewDoc();
    DOMElement* saved = copy->Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(ZyXml::NodeName(saved), "SequenceDiagram");
    EXPECT_EQ(zytest::ChildNames(saved), "Guid Size");
    EXPECT_EQ(zytest::Attr(saved, "Type"), "6");
}
