// The "Package" element: the writer's order, the reader's dispatch, and
// what a read refuses.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "XmlTestSupport.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyPackageXml.h"
#include "ZyReadSession.h"

using namespace xercesc;

namespace {

// Just the first number varies, so Guid(10) in the text matches ZyGuid(10, 1, 1, 1) in the checks.
std::string Guid(unsigned id)
{
    return "<Guid ID1=\"" + std::to_string(id) + "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>";
}

// The body follows the identifier inside the element. Names are inserted without escaping, so they
// must not contain XML special characters.
std::string Element(const std::string& tag, const std::string& name, unsigned id, const std::string& body = "")
{
    return "<" + tag + " Name=\"" + name + "\" HasStereoType=\"false\">" + Guid(id) + body + "</" + tag + ">";
}

// Reads a package inside a read session, as a model file does, and resolves
// its references.
class PackageXmlTest : public ::testing::Test
{
protected:
    // Returns null when the reader refuses the element. The session has to be open during both the
    // read and the adjusting, and it closes when this method returns, so callers get a package
    // whose references are already resolved.
    std::unique_ptr<ZyPackage> Read(const std::string& xml)
    {
        m_doc = zytest::Parse(xml);
        ZyReadSession session(&m_report);
        EXPECT_TRUE(session.IsActive());
        std::unique_ptr<ZyPackage> package(ZyPackageXml::Read(zytest::Root(m_doc)));
        // The reader enters the contents of a package but not the package itself; that is left to
        // whoever takes it over, which here is the fixture.
        if (package)
            ZyPackage::EnterReadObject(package.get());
        // Comes last because a reference may point to an element that stands later in the text; by
        // now everything has been entered.
        ZyvaneModel::AdjustRelation();
        return package;
    }

    ZyXml::DocumentPtr m_doc;
    // Entries from several reads in one test add up here, since Read does not clear the report.
    ZyLoadReport m_report;
};

} // namespace

TEST_F(PackageXmlTest, EmptyPackageRoundTrips)
{
    ZyPackage package("Store", nullptr, nullptr, 0);
    package.SetCodeName("store");
    package.SetComment("All & <nothing>");
    package.SetStereoType("layer");
    package.SetUseNamespace(1);
    auto doc = zytest::NewDoc();
    DOMElement* element = package.Save(doc.get());
    ASSERT_NE(element, nullptr);
    // The identifier is the sole child element of an empty package; the namespace setting is
    // written as an attribute, with 1 as "true".
    EXPECT_EQ(zytest::ChildNames(element), "Guid");
    EXPECT_EQ(zytest::Attr(element, "UseNamespace"), "true");

    // Going through real text also tests the escaping: the comment holds an ampersand and angle
    // brackets and must come back unchanged.
    auto back = Read(zytest::ToXml(element));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetName(), "Store");
    EXPECT_EQ(back->GetStoredCodeName(), "store");
    EXPECT_EQ(back->GetComment(), "All & <nothing>");
    EXPECT_EQ(back->GetStereoType(), "layer");
    EXPECT_EQ(back->GetGuid(), package.GetGuid());
    EXPECT_EQ(back->GetUseNamespace(), 1);
    EXPECT_EQ(back->GetModel(), nullptr);
    EXPECT_EQ(back->GetParentPkg(), nullptr);
    // Save returns an element that is not attached to the document, so the test releases it.
    // Xerces throws if release() is called on a node that still has a parent.
    element->release();
}

TEST_F(PackageXmlTest, ChildrenAreWrittenByKindWhateverTheOrderTheyWereMadeIn)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    package.AddClassDiagram(new ClassDiagram("D", &package), false);
    ZyClass* a = package.CreateClass("A");
    ZyClass* b = package.CreateClass("B");
    package.CreateAssociationRelation("R")->SetRelationObject(a, b);
    package.CreateChildPackage("Sub");
    auto doc = zytest::NewDoc();
    DOMElement* element = package.Save(doc.get());
    // The diagram was made first and is written last, and the child package was made last and is
    // written right after the identifier.
    EXPECT_EQ(zytest::ChildNames(element), "Guid Package Class Class AssociationRelation ClassDiagram");
    element->release();

    // Kinds come in tag-table order, each kind in list order.
    ZyPackage mixed("M", nullptr, nullptr, 0);
    ZyStart* start = mixed.CreateStart("S");
    ZyState* state = mixed.CreateState("T");
    ZyNode* node = mixed.CreateNode("N");
    ZyDevice* device = mixed.CreateDevice("V");
    ZyActor* actor = mixed.CreateActor("X");
    ZyUseCase* useCase = mixed.CreateUseCase("U");
    mixed.CreateRelationshipOfUseCaseWithActor("w")->SetRelationObject(actor, useCase);
    mixed.CreateRelationshipOfNode("n")->SetRelationObject(node, device);
    mixed.CreateTransition("t")->SetRelationObject(start, state);
    // Both ends are the same actor; such a message is written like any other.
    mixed.CreateMessage("m")->SetRelationObject(actor, actor);
    mixed.CreateClass("C");
    mixed.CreateUseCase("U2");
    mixed.CreateActor("X2");
    element = mixed.Save(doc.get());
    // The start state was made before the state but is written after it. The second actor and use
    // case, made at the very end, join the first of their kind.
    EXPECT_EQ(zytest::ChildNames(element), "Guid Actor Actor UseCase UseCase Class State Device Node StartState "
                                           "Message Transition NodeAssociation ActorWithUseCaseAssociation");
    element->release();
}

TEST_F(PackageXmlTest, NameAndUseNamespaceAreReadStrictly)
{
    // A missing Name attribute refuses the package, and so does a wrong tag. An empty Name is
    // accepted, so what counts is that the attribute is there.
    EXPECT_FALSE(Read("<Package HasStereoType=\"false\">" + Guid(5) + "</Package>"));
    EXPECT_FALSE(Read(Element("Class", "P", 5)));
    auto unnamed = Read("<Package Name=\"\" HasStereoType=\"false\">" + Guid(5) + "</Package>");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->GetName(), "");
    // None of these spellings is taken for "true". They do not fail the read either: the setting
    // falls back to 0.
    for (const char* text : {"True", "1", "yes"})
    {
        auto package = Read("<Package Name=\"P\" UseNamespace=\"" + std::string(text) + "\">" + Guid(5) + "</Package>");
        ASSERT_TRUE(package);
        EXPECT_EQ(package->GetUseNamespace(), 0) << text;
    }
}

TEST_F(PackageXmlTest, TakenNamesKeepTheFirstAndAreReported)
{
    // The error count is global, so it is cleared before the exact number is checked.
    ResetZyErrorState();
    // Names are shared across kinds. Class 10 takes "A", so class 11 and interface 12 are both
    // refused, while class 13 fits as "B": two classes, no interface, two errors.
    auto package = Read("<Package Name=\"P\">" + Guid(5) + Element("Class", "A", 10) + Element("Class", "A", 11) +
                        Element("Interface", "A", 12) + Element("Class", "B", 13) + "</Package>");
    ASSERT_TRUE(package);
    ASSERT_EQ(package->m_listClass.size(), 2u);
    EXPECT_EQ(package->SearchClass("A")->GetGuid(), ZyGuid(10, 1, 1, 1));
    EXPECT_TRUE(package->m_listInterface.empty());
    EXPECT_EQ(GetZyErrorCount(), 2);
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);
    ASSERT_EQ(m_report.Count(ZyLoadReport::Kind::RefusedChild), 2u);
    // Entries follow the reading order, so index 0 is the second class and index 1 the interface.
    EXPECT_EQ(m_report.GetEntries()[1].text,
              "In package 'P': the Interface 'A' was left out: the package already holds one of that name.");
}

TEST_F(PackageXmlTest, ADiagramBeforeItsElementsStillBinds)
{
    // The placement names identifier 10 before the class with that identifier has been read. The
    // reader must keep the reference open until the adjusting step, or the placement would be
    // lost.
    const std::string diagram = "<ClassDiagram Name=\"D\" HasStereoType=\"false\">" + Guid(20) +
                                "<GraphObject><ObjectGuid>" + Guid(10) + "</ObjectGuid></GraphObject></ClassDiagram>";
    auto package = Read("<Package Name=\"P\">" + Guid(5) + diagram + Element("Class", "A", 10) + "</Package>");
    ASSERT_TRUE(package);
    ASSERT_EQ(package->m_listClassDiagram.size(), 1u);
    ZyClass* a = package->SearchClass("A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(package->m_listClassDiagram.front()->m_listGraphObject.size(), 1u);
    EXPECT_EQ(package->m_listClassDiagram.front()->m_listGraphObject.front()->GetObject(), a);
    EXPECT_TRUE(m_report.IsEmpty());
}

TEST_F(PackageXmlTest, OtherNodesAreSkipped)
{
    ResetZyErrorState();
    // Comments, white space, loose text and the two misplaced root tags are passed over without an
    // error. The class of problem that raises the count is a refused child, not a foreign node.
    auto package = Read("<Package Name=\"P\">\n  <!-- a comment -->\n  " + Guid(5) + "<UMLModel/><UMLLibrary/>" +
                        Element("Mystery", "x", 6) + Element("Actor", "A", 7) + "text</Package>");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->m_listActor.size(), 1u);
    EXPECT_EQ(GetZyErrorCount(), 0);
    // The element of an unknown kind is kept for the next save, and said so.
    ASSERT_EQ(m_report.GetEntries().size(), 1u);
    EXPECT_EQ(m_report.GetEntries()[0].kind, ZyLoadReport::Kind::KeptElement);
    // One kept element means that the misplaced UMLModel and UMLLibrary were dropped and not kept
    // for the next save.
    ASSERT_EQ(package->KeptElements().GetKept().size(), 1u);
    EXPECT_EQ(package->KeptElements().GetKept()[0].tag, "Mystery");
}

TEST_F(PackageXmlTest, ChildPackageKeepsItsOwnNamespaceSetting)
{
    auto package = Read("<Package Name=\"P\" UseNamespace=\"true\">" + Guid(5) +
                        "<Package Name=\"Q\" UseNamespace=\"false\">" + Guid(6) + "</Package></Package>");
    ASSERT_TRUE(package);
    ZyPackage* child = package->SearchChildPackage("Q");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(package->GetUseNamespace(), 1);
    // Adding a package by hand gives it the parent's setting. Reading must put the child's own
    // value back, or a 0 under a parent with 1 would be lost on every load.
    EXPECT_EQ(child->GetUseNamespace(), 0);
    EXPECT_EQ(child->GetParentPkg(), package.get());
}

TEST_F(PackageXmlTest, DiagramsAreNotEnteredInTheIdentifierMap)
{
    m_doc = zytest::Parse("<Package Name=\"P\">" + Guid(5) + Element("Actor", "A", 7) +
                          "<UseCaseDiagram Name=\"D\" HasStereoType=\"false\">" + Guid(8) + "</UseCaseDiagram></Package>");
    // The fixture's Read is not used here because it enters the package itself and closes the
    // session. The map has to be looked at while the session is still open and before anyone has
    // entered the package.
    ZyReadSession session(&m_report);
    std::unique_ptr<ZyPackage> package(ZyPackageXml::Read(zytest::Root(m_doc)));
    ASSERT_TRUE(package);
    EXPECT_EQ(ZyPackage::m_mapIDWithObject.count(ZyGuid(7, 1, 1, 1)), 1u);
    EXPECT_EQ(ZyPackage::m_mapIDWithObject.count(ZyGuid(8, 1, 1, 1)), 0u);
    // A package does not enter itself; whoever adds it does.
    EXPECT_EQ(ZyPackage::m_mapIDWithObject.count(ZyGuid(5, 1, 1, 1)), 0u);
}
