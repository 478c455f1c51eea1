// Package library elements and files, library links, placeholders for
// links that cannot be read, and the conversions between packages and
// package libraries.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "ZyDocumentFile.h"
#include "ZyErrorState.h"
#include "ZyReadSession.h"

using namespace xercesc;
using namespace zytest;

namespace {

// Builds package trees in memory, writes them as XML elements or files in a temporary folder, then
// checks both the raw XML and the objects that come back from a read. A file is decoded with
// PlainOf to look at its elements, and read through ReadLibraryFile, ReadLibrary or ReadModel to
// look at its objects, with a ZyLoadReport collecting what a read skipped, kept or could not open.
// Googletest makes a new fixture for each test, so the folder and the recorded messages start
// empty, but the read lock, the read maps and the class counter are static and carry over. A
// library has to be on disk before a model can use it, and a package gets its file name from
// SaveAsLibrary before it is turned into a link.
class PackageLibraryTest : public ::testing::Test
{
protected:
    std::string File(const std::string& name) const { return m_folder.File(name); }

    // A library "Shapes" with a class, an interface, a component, a note,
    // a realization, a note anchor, a class diagram and a plain child
    // package "Round" (flag 0) holding a class; saved at `path`.
    std::unique_ptr<ZyPackage> SaveShapes(const std::string& path)
    {
        // The returned object is the one that was saved, not a re-read copy, so callers can
        // compare its Guid with what a later read yields. The checks inside are EXPECT and not
        // ASSERT, because an ASSERT cannot return from a function that has a return value.
        auto library = NewLibrary("Shapes");
        library->SetAuthor("Ann");
        library->SetVersion("2.1");
        library->SetUseNamespace(1);
        ZyClass* shape = library->CreateClass("Shape");
        ZyInterface* drawable = library->CreateInterface("Drawable");
        library->CreateComponent("Engine");
        ZyNote* note = library->CreateNote("Hint");
        // SetRelationObject takes the source first and the destination second: Shape is the source
        // and Drawable the destination, which is the order LibraryFileRoundTrips checks after
        // reading.
        library->CreateRealizeRelation("draws")->SetRelationObject(shape, drawable);
        library->CreateRelationshipOfNoteWithTheObject("about")->SetRelationObject(note, shape);
        auto* diagram = new ClassDiagram("Shapes", library.get());
        EXPECT_EQ(library->AddDiagram(diagram, false), 1);
        Show(shape, diagram);
        // The child is left unflagged on purpose of the round trip: it goes in as an ordinary
        // package and is expected to read back with IsPackageLibrary() equal to 1.
        ZyPackage* round = library->CreateChildPackage("Round");
        round->CreateClass("Circle");
        EXPECT_EQ(library->SaveLibraryAs(Wide(path).c_str()), 1);
        return library;
    }

    TempFolder m_folder;
    // Keeps the messages meant for the user, so that SaveLibraryResults can count them after a
    // failed save.
    MessageRecorder m_messages;
};

// ---------------------------------------------------------------------------
// The "PackageLibrary" element

TEST_F(PackageLibraryTest, ElementHoldsOnlyLibraryKindsAndWritesEveryChildAsALibrary)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    package->CreateClass("Kept");
    package->CreateActor("Dropped");
    AddDiagram<UseCaseDiagram>(package, "Uses");
    AddDiagram<ClassDiagram>(package, "Classes");
    // Neither flag is set on this child, yet it is expected as a "PackageLibrary" element, because
    // an ordinary package may not appear inside a library.
    ZyPackage* plain = package->CreateChildPackage("Plain");
    plain->CreateInterface("I");
    ZyPackage* link = package->CreateChildPackage("Linked");
    // With both flags and a file name this child is written as a "LibraryLink". The file need not
    // exist, since only the element is built here and nothing is read.
    link->SetPackageLibrary(1);
    link->SetLibraryLink(1);
    link->SetUnicodeFileName(L"/libs/linked.zvk");
    // A link that names no file has no other record than its contents.
    ZyPackage* unnamed = package->CreateChildPackage("Unnamed");
    // Only the link flag is set and the file name is left empty, so a bare link would lose the
    // class "Only". The contents are written as a "PackageLibrary" instead.
    unnamed->SetLibraryLink(1);
    unnamed->CreateClass("Only");

    // The document owns the elements created from it, so it has to live as long as `element` and
    // `linkElement` are used.
    auto doc = NewDoc();
    DOMElement* element = package->SaveAsPackageLibrary(doc.get());
    ASSERT_NE(element, nullptr);
    // Traced from the tree above: the Guid, then Plain, Linked and Unnamed in the order they were
    // created, then the class and the class diagram. The actor "Dropped" and the use case diagram
    // "Uses" have no element.
    EXPECT_EQ(ChildNames(element), "Guid PackageLibrary LibraryLink PackageLibrary Class ClassDiagram");
    EXPECT_EQ(unnamed->SaveAsLink(doc.get()), nullptr);
    // Two children carry this tag. The interface shows that the first one, Plain, is meant;
    // Unnamed would give a class.
    EXPECT_EQ(ChildNames(Child(element, "PackageLibrary")), "Guid Interface");
    // A link names its file and nothing else.
    DOMElement* linkElement = Child(element, "LibraryLink");
    EXPECT_EQ(linkElement->getAttributes()->getLength(), 1u);
    EXPECT_EQ(Attr(linkElement, "UnicodeFileName"), "/libs/linked.zvk");
    EXPECT_EQ(package->CanTransToPackageLibrary(), 0);

    // Empty author and language are left out; the version "0.01" every
    // package starts with is written.
    EXPECT_FALSE(ZyXml::HasAttribute(element, "Author"));
    EXPECT_FALSE(ZyXml::HasAttribute(element, "Language"));
    EXPECT_EQ(Attr(element, "Version"), "0.01");
    EXPECT_EQ(Attr(element, "UseNamespace"), "false");
    // The package itself was not flagged as a library. The attribute is "true" because of the form
    // it is written in, not because of its own state.
    EXPECT_EQ(Attr(element, "PackageLibrary"), "true");
    package->SetVersion("");
    // Builds a second, separate element in the same document; `element` now points to that one,
    // and the first is left as it was.
    element = package->SaveAsPackageLibrary(doc.get());
    EXPECT_FALSE(ZyXml::HasAttribute(element, "Version"));
}

TEST_F(PackageLibraryTest, ElementReadSkipsWhatALibraryCannotHold)
{
    ZyLoadReport report;
    // ReadAsPackageLibrary has no report parameter. What it skips reaches `report` through this
    // session, which therefore has to be open before the read.
    ZyReadSession session(&report);
    auto doc = Parse("<PackageLibrary Name=\"L\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"true\" "
                     "Author=\"Ann\" Language=\"Java\" PackageLibrary=\"true\">"
                     "<Guid ID1=\"9\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>"
                     "<Package Name=\"Inner\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\">"
                     "<Guid ID1=\"10\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Package>"
                     "<PackageLibrary Name=\"Sub\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\">"
                     "<Guid ID1=\"11\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></PackageLibrary>"
                     "<Actor Name=\"A\" HasStereoType=\"false\" Type=\"31\"><Guid ID1=\"12\" ID2=\"1\" ID3=\"1\" "
                     "ID4=\"1\"/></Actor>"
                     "<Class Name=\"C\" HasStereoType=\"false\" Type=\"33\"><Guid ID1=\"13\" ID2=\"1\" ID3=\"1\" "
                     "ID4=\"1\"/></Class></PackageLibrary>");
    // The read hands back a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<ZyPackage> library(ZyPackage::ReadAsPackageLibrary(Root(doc)));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->GetName(), "L");
    EXPECT_EQ(library->GetAuthor(), "Ann");
    EXPECT_EQ(library->GetLanguage(), "Java");
    EXPECT_EQ(library->GetUseNamespace(), 1);
    EXPECT_EQ(library->IsPackageLibrary(), 1);
    // The root holds two package children, but "Inner" has the tag "Package" and is skipped, which
    // leaves "Sub". Together with the actor this makes the two skipped elements counted below.
    EXPECT_EQ(library->GetChildrenPackageList().size(), 1u);
    ZyPackage* sub = library->SearchChildPackage("Sub");
    ASSERT_NE(sub, nullptr);
    // "Sub" has no "PackageLibrary" attribute in the XML above, so the flag follows from the tag
    // it was read under.
    EXPECT_EQ(sub->IsPackageLibrary(), 1);
    EXPECT_NE(library->SearchClass("C"), nullptr);
    EXPECT_TRUE(library->m_listActor.empty());
    // What was skipped is content a save would lose: the report says so.
    EXPECT_EQ(EntriesOf(report, ZyLoadReport::Kind::SkippedElement).size(), 2u);

    // Without "Name", or under another tag, nothing is built.
    auto nameless = Parse("<PackageLibrary><Guid ID1=\"9\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></PackageLibrary>");
    // The tag is right here and only the name is missing; the next case has a name but the wrong
    // tag. Each condition is thus tested alone.
    EXPECT_EQ(ZyPackage::ReadAsPackageLibrary(Root(nameless)), nullptr);
    auto other = Parse("<Package Name=\"P\"><Guid ID1=\"9\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Package>");
    EXPECT_EQ(ZyPackage::ReadAsPackageLibrary(Root(other)), nullptr);
}

// ---------------------------------------------------------------------------
// The library file

TEST_F(PackageLibraryTest, LibraryFileRoundTrips)
{
    const std::string path = File("shapes.zvk");
    auto saved = SaveShapes(path);
    EXPECT_FALSE(saved->GetModifyFlag());

    // The file on disk is not plain XML, so PlainOf has to turn it into text before it can be
    // parsed.
    auto doc = Parse(PlainOf(path));
    DOMElement* root = Root(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ZyXml::NodeName(root), "UMLLibrary");
    // The order matters as well as the set: the header elements and the Guid come first, then
    // child libraries, elements, relations and diagrams. "Round" shows up as "PackageLibrary", and
    // its class "Circle" is not listed because only direct children are named.
    EXPECT_EQ(ChildNames(root), "GenerateBy Warning VersionInfo Guid PackageLibrary Class Interface Component Note "
                                "RealizeRelation AnchorNoteToItem ClassDiagram");
    EXPECT_EQ(Attr(root, "Library"), "true");
    EXPECT_EQ(Attr(root, "Author"), "Ann");
    EXPECT_EQ(Attr(root, "UseNamespace"), "true");
    EXPECT_EQ(Attr(root, "Language"), "C++");
    EXPECT_TRUE(ZyXml::HasAttribute(root, "ObjectIDCount"));

    ZyLoadReport report;
    auto read = ReadLibraryFile(path, &report);
    ASSERT_TRUE(read);
    EXPECT_TRUE(report.IsEmpty());
    EXPECT_EQ(read->GetName(), "Shapes");
    EXPECT_EQ(read->GetGuid(), saved->GetGuid());
    EXPECT_EQ(read->GetAuthor(), "Ann");
    EXPECT_EQ(read->GetVersion(), "2.1");
    EXPECT_EQ(read->GetLanguage(), "C++");
    EXPECT_EQ(read->GetUseNamespace(), 1);
    // The two flags tell apart how a library was reached: opened from its own file it is a library
    // but not a link. The link tests expect GetIsLibraryLink() to be 1 for the same kind of file.
    EXPECT_EQ(read->IsLibrary(), 1);
    EXPECT_EQ(read->GetIsLibraryLink(), 0);
    EXPECT_FALSE(read->GetModifyFlag());
    // The read stores the path in the package. Later tests rely on this when they call
    // SaveLibrary() without a path after reading a library.
    EXPECT_EQ(read->GetFileNameUtf8(), path);
    ZyClass* shape = read->SearchClass("Shape");
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(read->m_listRealizeRelation.size(), 1u);
    // Pointers are compared, not names, so the relation must be bound to the very object in the
    // tree that was read and not to a second copy of it.
    EXPECT_EQ(read->m_listRealizeRelation.front()->GetSource(), shape);
    EXPECT_EQ(read->m_listRealizeRelation.front()->GetDest(), read->SearchInterface("Drawable"));
    ASSERT_EQ(read->m_listClassDiagram.size(), 1u);
    EXPECT_EQ(read->m_listClassDiagram.front()->m_listGraphObject.front()->GetObject(), shape);
    // The plain child was written as a library and reads back as one.
    ZyPackage* round = read->SearchChildPackage("Round");
    ASSERT_NE(round, nullptr);
    EXPECT_NE(round->SearchClass("Circle"), nullptr);
    EXPECT_EQ(round->IsPackageLibrary(), 1);

    // Saved again, the file is the same.
    const std::string again = File("again.zvk");
    EXPECT_EQ(read->SaveLibraryAs(Wide(again).c_str()), 1);
    // The counters are left out of the comparison because they are shared by the whole process and
    // may rise between the two saves, although the content is the same.
    EXPECT_EQ(PlainWithoutCounters(again), PlainWithoutCounters(path));
}

TEST_F(PackageLibraryTest, RootWithoutNameOrVersionTakesTheDefaults)
{
    const std::string path = File("bare.zvk");
    WriteScrambled(path, "<UMLLibrary Library=\"true\"><GenerateBy>ZyvaneDesigner</GenerateBy>"
                         "<Guid ID1=\"77\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></UMLLibrary>");
    auto read = ReadLibraryFile(path);
    ASSERT_TRUE(read);
    // rfind with start position 0 can only match at index 0, so this asks whether the name begins
    // with "Package_". The rest of a generated name is left open.
    EXPECT_EQ(read->GetName().rfind("Package_", 0), 0u) << read->GetName();
    EXPECT_EQ(read->GetVersion(), "0.01");
    EXPECT_EQ(read->GetAuthor(), "");
    EXPECT_EQ(read->IsLibrary(), 1);
}

TEST_F(PackageLibraryTest, FilesThatAreNoLibraryReadAsNull)
{
    const std::string header = "<GenerateBy>ZyvaneDesigner</GenerateBy>";
    const std::string guid = "<Guid ID1=\"77\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>";
    struct Case
    {
        const char* what;
        std::string xml;
    };
    // Each case breaks one thing: the first has the header and Guid under the wrong root, the
    // second has the right root without "GenerateBy", and the third ends before its root is
    // closed. The counter value in the second case is checked after the loop.
    const Case cases[] = {
        {"wrong root", "<UMLModel Name=\"M\">" + header + guid + "</UMLModel>"},
        {"no header", "<UMLLibrary Name=\"L\" ClassTempNumber=\"900000\">" + guid + "</UMLLibrary>"},
        {"malformed", "<UMLLibrary Name=\"L\">" + header},
    };
    for (const Case& c : cases)
    {
        const std::string path = File("bad.zvk");
        WriteScrambled(path, c.xml);
        EXPECT_FALSE(ReadLibraryFile(path)) << c.what;
        // A read that fails part way has to give back the lock and empty the shared maps. A lock
        // left at 1 would make the following library reads return null, as
        // LibraryIsNotReadWhileAnotherReadHoldsTheLock shows, and left-over map entries could mix
        // into the next read.
        EXPECT_EQ(ZyvaneModel::m_iReadLock, 0) << c.what;
        EXPECT_TRUE(ZyPackage::ReadMapsEmpty()) << c.what;
    }
    // The file without a header still raised the counters.
    EXPECT_GE(ZyClass::GetTempNumber(), 900000u);
    EXPECT_FALSE(ReadLibraryFile(File("missing.zvk")));
}

TEST_F(PackageLibraryTest, LibraryIsNotReadWhileAnotherReadHoldsTheLock)
{
    const std::string path = File("shapes.zvk");
    SaveShapes(path);
    ZyLoadReport report;
    // The session takes the read lock for as long as it lives, so the file is refused although it
    // is valid and present.
    ZyReadSession outer(&report);
    ASSERT_TRUE(outer.IsActive());
    EXPECT_FALSE(ReadLibraryFile(path));
    // The refused read must leave the count as it found it. At 0 it would have released a lock
    // that `outer` still holds, at 2 it would have left one of its own behind.
    EXPECT_EQ(ZyvaneModel::m_iReadLock, 1);
}

TEST_F(PackageLibraryTest, SaveLibraryResults)
{
    auto library = NewLibrary("L");
    // A new library has no file name yet, so there is nowhere to write and the result is 0, which
    // differs from the code for a failed write below.
    EXPECT_EQ(library->SaveLibrary(), 0);

    // A folder that does not exist: the user is told once, nothing is
    // written and the library stays modified.
    library->SetModifyFlag(true);
    EXPECT_EQ(library->SaveLibraryAs(Wide(File("missing/l.zvk")).c_str()), ZyDocumentFile::kSaveFailedNoAuthority);
    // The recorder also covers the save without a file name above, so the two calls together may
    // produce one message only.
    EXPECT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_TRUE(library->GetModifyFlag());
    EXPECT_TRUE(m_folder.Entries().empty());

    EXPECT_EQ(library->SaveLibraryAs(Wide(File("l.zvk")).c_str()), 1);
    // The flag set before the failed save is cleared by the first save that succeeds, so it tracks
    // whether the file is up to date and not whether a save was tried.
    EXPECT_FALSE(library->GetModifyFlag());
}

// ---------------------------------------------------------------------------
// Library links

TEST_F(PackageLibraryTest, LinkRoundTripsThroughAModelFile)
{
    const std::string libraryPath = File("shapes.zvk");
    auto saved = SaveShapes(libraryPath);

    ZyvaneModel model("M");
    model.SetLanguage("C++");
    ZyPackage* link = nullptr;
    ASSERT_EQ(model.UsingLibrary(Wide(libraryPath).c_str(), &link, 1), 1);
    // Renamed in memory: a link's name comes from its file.
    link->SetName("Renamed");
    // The relation lives in the model's default package but ends at a class inside the link. Its
    // destination is thus stored in another file, and reading the model has to join the two.
    ZyClass* square = model.GetDefaultPkg()->CreateClass("Square");
    model.GetDefaultPkg()->CreateGeneralizationRelation("is")->SetRelationObject(square, link->SearchClass("Shape"));
    const std::string modelPath = File("m.zvo");
    ASSERT_EQ(model.SaveModelAs(modelPath), 1);

    auto doc = Parse(PlainOf(modelPath));
    DOMElement* linkElement = Child(Root(doc), "LibraryLink");
    ASSERT_NE(linkElement, nullptr);
    EXPECT_EQ(linkElement->getAttributes()->getLength(), 1u);
    // Beside the model, the library is stored by its name: the folder can move.
    EXPECT_EQ(Attr(linkElement, "UnicodeFileName"), "shapes.zvk");
    EXPECT_EQ(linkElement->getFirstChild(), nullptr);

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath, &report));
    ASSERT_TRUE(read);
    EXPECT_TRUE(report.IsEmpty());
    // The link was called "Renamed" when the model was saved. Its element records nothing but the
    // file name, so the name found here, like the author and version below, was read from the
    // library file.
    ZyPackage* readLink = read->SearchPackage("Shapes");
    ASSERT_NE(readLink, nullptr);
    EXPECT_EQ(readLink->GetGuid(), saved->GetGuid());
    EXPECT_EQ(readLink->GetAuthor(), "Ann");
    EXPECT_EQ(readLink->GetVersion(), "2.1");
    EXPECT_EQ(readLink->GetLanguage(), "C++");
    EXPECT_EQ(readLink->GetIsLibraryLink(), 1);
    EXPECT_EQ(readLink->IsPackageLibrary(), 1);
    EXPECT_FALSE(readLink->IsLibraryPlaceholder());
    ASSERT_NE(readLink->SearchChildPackage("Round"), nullptr);
    // The model's relation into the link resolved.
    ASSERT_EQ(read->GetDefaultPkg()->m_listGeneralizationRelation.size(), 1u);
    EXPECT_EQ(read->GetDefaultPkg()->m_listGeneralizationRelation.front()->GetDest(), readLink->SearchClass("Shape"));
    EXPECT_FALSE(read->GetModifyFlag());
}

TEST_F(PackageLibraryTest, NestedLinkResolvesAtTheEndOfTheOutermostRead)
{
    const std::string innerPath = File("inner.zvk");
    auto inner = NewLibrary("Inner");
    inner->CreateClass("Base");
    ASSERT_EQ(inner->SaveLibraryAs(Wide(innerPath).c_str()), 1);

    // The outer library refers to the inner one's class before the link
    // that brings it in has been read.
    auto outer = NewLibrary("Outer");
    // The inner library is read back from disk instead of being reused, so that the package added
    // to Outer carries its file name. Without a file name it would be written with its contents
    // and not as a link.
    auto innerCopy = ReadLibraryFile(innerPath);
    ASSERT_TRUE(innerCopy);
    // release() gives up ownership because the outer library takes the package over as its child;
    // keeping the unique_ptr as well would delete it twice.
    ZyPackage* linked = innerCopy.release();
    linked->SetLibraryLink(1);
    ASSERT_EQ(outer->AddChildPackage(linked, false), 1);
    ZyClass* derived = outer->CreateClass("Derived");
    outer->CreateGeneralizationRelation("is")->SetRelationObject(derived, linked->SearchClass("Base"));
    const std::string outerPath = File("outer.zvk");
    ASSERT_EQ(outer->SaveLibraryAs(Wide(outerPath).c_str()), 1);

    auto read = ReadLibraryFile(outerPath);
    ASSERT_TRUE(read);
    ZyPackage* readInner = read->SearchChildPackage("Inner");
    ASSERT_NE(readInner, nullptr);
    EXPECT_EQ(readInner->GetIsLibraryLink(), 1);
    // The full path is expected even though a library beside the file that links it is stored by
    // its bare name: the read completes the name with the folder of the outer file.
    EXPECT_EQ(readInner->GetFileNameUtf8(), innerPath);
    ASSERT_EQ(read->m_listGeneralizationRelation.size(), 1u);
    EXPECT_EQ(read->m_listGeneralizationRelation.front()->GetSource(), read->SearchClass("Derived"));
    EXPECT_EQ(read->m_listGeneralizationRelation.front()->GetDest(), readInner->SearchClass("Base"));
}

TEST_F(PackageLibraryTest, LinkCyclesLoadOnceWithAPlaceholderForTheRepeat)
{
    // A library that links itself, and a pair that link each other.
    const std::string self = File("self.zvk");
    const std::string a = File("a.zvk");
    const std::string b = File("b.zvk");
    // Makes a link by hand, from a name and a path, without opening the target. That is needed
    // here because a cycle links to files that are not saved yet: a.zvk is written while b.zvk
    // does not exist.
    auto linkTo = [](ZyPackage& library, const std::string& name, const std::string& path) {
        ZyPackage* link = library.CreateChildPackage(name);
        link->SetLibraryLink(1);
        link->SetUnicodeFileName(Wide(path).c_str());
    };
    auto selfLibrary = NewLibrary("Self");
    linkTo(*selfLibrary, "Me", self);
    ASSERT_EQ(selfLibrary->SaveLibraryAs(Wide(self).c_str()), 1);
    auto aLibrary = NewLibrary("A");
    linkTo(*aLibrary, "ToB", b);
    ASSERT_EQ(aLibrary->SaveLibraryAs(Wide(a).c_str()), 1);
    auto bLibrary = NewLibrary("B");
    // A roundabout spelling of the path of a.zvk, passing through a folder that is not there. The
    // repeat has to be recognised as the same file all the same.
    linkTo(*bLibrary, "ToA", File("./sub/../a.zvk"));
    ASSERT_EQ(bLibrary->SaveLibraryAs(Wide(b).c_str()), 1);

    struct Case
    {
        std::string path;
        std::string repeated;
        // For self.zvk the depth is 0: the opened library's own child is already the placeholder.
        // For a.zvk it is 1: A is opened, its link to B loads as a real library, and B's link back
        // to a.zvk is the placeholder.
        int depth; // levels of links above the placeholder
    };
    // b stores its link relative to its own folder ("a.zvk"), whatever
    // spelling the link had in memory.
    for (const Case& c : {Case{self, self, 0}, Case{a, File("a.zvk"), 1}})
    {
        ZyLoadReport report;
        auto read = ReadLibraryFile(c.path, &report);
        ASSERT_TRUE(read) << c.path;
        ZyPackage* holder = read.get();
        // Walks down through the links that did load. Each level must have one child that is not a
        // placeholder, so the cycle is cut at the first repeat and not earlier.
        for (int level = 0; level < c.depth; ++level)
        {
            ASSERT_EQ(holder->GetChildrenPackageList().size(), 1u);
            holder = holder->GetChildrenPackageList().front();
            EXPECT_FALSE(holder->IsLibraryPlaceholder());
        }
        ASSERT_EQ(holder->GetChildrenPackageList().size(), 1u) << c.path;
        ZyPackage* placeholder = holder->GetChildrenPackageList().front();
        EXPECT_TRUE(placeholder->IsLibraryPlaceholder());
        EXPECT_EQ(placeholder->GetIsLibraryLink(), 1);
        EXPECT_EQ(placeholder->GetFileNameUtf8(), c.repeated);
        // The placeholder stays empty: loading its contents would start the cycle over again.
        EXPECT_TRUE(placeholder->GetChildrenPackageList().empty());
        const auto unreadable = EntriesOf(report, ZyLoadReport::Kind::UnreadableLibrary);
        ASSERT_EQ(unreadable.size(), 1u);
        EXPECT_NE(unreadable[0].find("cycle"), std::string::npos) << unreadable[0];
        // Reading a link inside a library nests reads, so this also shows that the lock was given
        // back as often as it was taken, on the path that stopped at the repeat too.
        EXPECT_EQ(ZyvaneModel::m_iReadLock, 0);
    }
}

TEST_F(PackageLibraryTest, MissingLibraryStaysAsAPlaceholderAndNothingIntoItIsLost)
{
    const std::string libraryPath = File("shapes.zvk");
    SaveShapes(libraryPath);

    ZyvaneModel model("M");
    model.SetLanguage("C++");
    ZyPackage* link = nullptr;
    ASSERT_EQ(model.UsingLibrary(Wide(libraryPath).c_str(), &link, 1), 1);
    ZyClass* shape = link->SearchClass("Shape");
    // A copy of the Guid, taken while the library is present. It is the only way to recognise the
    // class later, when its name cannot be read.
    const ZyGuid shapeId = shape->GetGuid();
    ZyPackage* root = model.GetDefaultPkg();
    ZyClass* square = root->CreateClass("Square");
    root->CreateGeneralizationRelation("is")->SetRelationObject(square, shape);
    ZyObject* object = root->CreateObject("s");
    object->SetClassifier(shape);
    // A value on an object whose classifier is in the library. With the library gone there is no
    // class to match it against, and the value must not be dropped for that reason.
    auto* value = new ZyAttribute("Shape::size");
    value->SetInitialValue("3");
    object->AddAttribute(value);
    auto* diagram = AddDiagram<ClassDiagram>(root, "Classes");
    Show(square, diagram);
    Show(shape, diagram);
    const std::string modelPath = File("m.zvo");
    ASSERT_EQ(model.SaveModelAs(modelPath), 1);

    const std::string moved = File("elsewhere.zvk");
    std::filesystem::rename(libraryPath, moved);
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath, &report));
    ASSERT_TRUE(read);
    const auto unreadable = EntriesOf(report, ZyLoadReport::Kind::UnreadableLibrary);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_NE(unreadable[0].find(libraryPath), std::string::npos) << unreadable[0];
    // Shape is used three times from the model: by the generalization, as the classifier of the
    // object, and on the diagram. The report still holds a single entry for what was kept.
    EXPECT_EQ(EntriesOf(report, ZyLoadReport::Kind::KeptReference).size(), 1u);
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::UnresolvedReference), 0u);
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::RemovedGraphic), 0u);

    // The search uses lower case: with the file unreadable, the name "Shapes" inside it is unknown
    // and the placeholder is called after the file, shapes.zvk.
    ZyPackage* placeholder = read->SearchPackage("shapes");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->IsLibraryPlaceholder());
    EXPECT_EQ(placeholder->GetIsLibraryLink(), 1);
    EXPECT_EQ(placeholder->GetFileNameUtf8(), libraryPath);
    ZyPackage* readRoot = read->GetDefaultPkg();
    ASSERT_EQ(readRoot->m_listGeneralizationRelation.size(), 1u);
    // The destination is an object with the Guid of the class, which is what lets the relation be
    // written out again unchanged.
    EXPECT_EQ(readRoot->m_listGeneralizationRelation.front()->GetDest()->GetGuid(), shapeId);
    ASSERT_EQ(readRoot->m_listObject.size(), 1u);
    EXPECT_EQ(readRoot->m_listObject.front()->m_vecAttribute.size(), 1u);
    EXPECT_EQ(readRoot->m_listClassDiagram.front()->m_listGraphObject.size(), 2u);

    // Saved again, the file is the one the model wrote.
    const std::string again = File("again.zvo");
    ASSERT_EQ(read->SaveModelAs(again), 1);
    // Equal text means that the placeholder was written as the same link, and the relation, the
    // classifier, the value and both drawings with the same references. A loss in any of them
    // would show here.
    EXPECT_EQ(PlainWithoutCounters(again), PlainWithoutCounters(modelPath));

    // Once the library is back, everything binds to it again.
    std::filesystem::rename(moved, libraryPath);
    ZyLoadReport second;
    // Reads the file saved while the library was away, not the first one, so the references that
    // bind again are those that passed through the placeholder.
    std::unique_ptr<ZyvaneModel> restored(ZyvaneModel::ReadModel(again, &second));
    ASSERT_TRUE(restored);
    EXPECT_TRUE(second.IsEmpty());
    ZyPackage* back = restored->SearchPackage("Shapes");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(restored->GetDefaultPkg()->m_listGeneralizationRelation.front()->GetDest(), back->SearchClass("Shape"));
}

// ---------------------------------------------------------------------------
// Conversions

TEST_F(PackageLibraryTest, TransToPackageLibraryDeletesWhatALibraryCannotHoldAndTheRelationsToIt)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.CreatePackage("P");
    ZyClass* user = package->CreateClass("User");
    ZyActor* clerk = package->CreateActor("Clerk");
    package->CreateDependencyRelation("needs")->SetRelationObject(user, clerk);
    // A relation listed by another package goes as well.
    model.GetDefaultPkg()->CreateAssociationRelation("knows")->SetRelationObject(user, clerk);
    auto* classes = AddDiagram<ClassDiagram>(package, "Classes");
    Show(user, classes);
    Show(clerk, classes);
    AddDiagram<UseCaseDiagram>(package, "Uses");
    ZyPackage* child = package->CreateChildPackage("Child");
    child->CreateState("S");
    // A link has its own file, so its contents are not the model's to change. The conversion goes
    // down into Child but has to stop here, which is why the actor inside is still expected
    // afterwards.
    ZyPackage* link = package->CreateChildPackage("Link");
    link->CreateActor("KeptInLink");
    link->SetLibraryLink(1);

    EXPECT_EQ(package->TransToPackageLibrary(), 1);
    EXPECT_EQ(package->SetPackageLibrary(1), 1);
    EXPECT_TRUE(package->m_listActor.empty());
    EXPECT_TRUE(package->m_listUseCaseDiagram.empty());
    EXPECT_TRUE(package->m_listDependencyRelation.empty());
    EXPECT_TRUE(model.GetDefaultPkg()->m_listAssociationRelation.empty());
    EXPECT_EQ(package->SearchClass("User"), user);
    // Both relations started at this class. As they are deleted, the end that stays must forget
    // them, or its list would hold pointers to deleted objects.
    EXPECT_TRUE(user->GetSourceRelationList().empty());
    // The diagram showed User and Clerk. The drawing goes with the deleted actor, and the one of
    // User remains.
    EXPECT_EQ(package->m_listClassDiagram.front()->m_listGraphObject.size(), 1u);
    EXPECT_TRUE(child->m_listState.empty());
    EXPECT_EQ(link->m_listActor.size(), 1u);

    // Back to a package: the link keeps both flags.
    link->SetPackageLibrary(1);
    EXPECT_EQ(package->TransToPackage(), 1);
    EXPECT_EQ(package->IsPackageLibrary(), 0);
    EXPECT_EQ(child->IsPackageLibrary(), 0);
    EXPECT_EQ(link->GetIsLibraryLink(), 1);
    EXPECT_EQ(link->IsPackageLibrary(), 1);
}

TEST_F(PackageLibraryTest, LibraryFlagsBackUpAndRestoreOverTheWholeTree)
{
    auto package = std::make_unique<ZyPackage>("P", nullptr, nullptr, 0);
    ZyPackage* child = package->CreateChildPackage("C");
    ZyPackage* grandChild = child->CreateChildPackage("G");
    // The backed-up flags are 0, 1, 0 for P, C and G. After the backup each is flipped, to 1, 0,
    // 1, so the restore has to change all three levels and cannot pass by leaving one alone.
    child->SetPackageLibrary(1);
    package->SaveIsLibraryToBak();
    package->SetPackageLibrary(1);
    child->SetPackageLibrary(0);
    grandChild->SetPackageLibrary(1);
    package->RestroreIsLibraryFromBak();
    EXPECT_EQ(package->SetPackageLibrary(0), 0);
    EXPECT_EQ(child->SetPackageLibrary(1), 1);
    EXPECT_EQ(grandChild->SetPackageLibrary(0), 0);
}

TEST_F(PackageLibraryTest, SaveAsLibraryReturnsTheWriteResultAndLeavesTheModelAsItWas)
{
    ZyvaneModel model("M");
    model.SetAuthor("Ann");
    model.SetLanguage("Java");
    ZyPackage* package = model.CreatePackage("P");
    package->SetUseNamespace(1);
    package->CreateClass("C");
    package->CreateActor("A");
    ZyPackage* child = package->CreateChildPackage("Q");
    // Cleared after the tree is built, since building it may mark the model as modified. From here
    // on a set flag can only come from the save.
    model.SetModifyFlag(false);

    const std::string path = File("p.zvk");
    EXPECT_EQ(package->SaveAsLibrary(Wide(path).c_str()), 1);
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_EQ(package->IsPackageLibrary(), 0);
    EXPECT_EQ(child->IsPackageLibrary(), 0);
    // The actor is left out of the file but must stay in the package: SaveAsLibrary may not strip
    // the model's own objects the way TransToPackageLibrary does.
    EXPECT_EQ(package->m_listActor.size(), 1u);
    EXPECT_EQ(package->GetParentPkg(), nullptr);
    // The package is still found in its model after the save, and the check above shows it was not
    // left hanging under another parent.
    EXPECT_EQ(model.SearchPackage(package), package);
    EXPECT_EQ(package->GetUseNamespace(), 1);
    // The file is what the link the main program makes of it will name.
    EXPECT_EQ(package->GetFileNameUtf8(), path);

    auto read = ReadLibraryFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetName(), "P");
    // The package was given no author or language of its own; the library takes both from the
    // model, as a library file has no model around it to supply them.
    EXPECT_EQ(read->GetAuthor(), "Ann");
    EXPECT_EQ(read->GetLanguage(), "Java");
    EXPECT_EQ(read->m_listClass.size(), 1u);
    EXPECT_TRUE(read->m_listActor.empty());
    EXPECT_NE(read->SearchChildPackage("Q"), nullptr);

    // A write that fails is reported as such, and still changes nothing.
    EXPECT_EQ(package->SaveAsLibrary(Wide(File("missing/p.zvk")).c_str()), ZyDocumentFile::kSaveFailedNoAuthority);
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_EQ(package->m_listActor.size(), 1u);
}

// A relation from the package to an element outside it is written with the
// library. Read on its own the library cannot show it, but keeps it: saving
// the library writes it back, and the model that holds its other end shows
// it again when it reads the library through its link.
TEST_F(PackageLibraryTest, RelationToAnElementOutsideSurvivesSavingTheLibraryOnItsOwn)
{
    ZyvaneModel model("M");
    ZyPackage* orders = model.CreatePackage("Orders");
    ZyClass* order = orders->CreateClass("Order");
    ZyClass* clerk = model.CreatePackage("Sales")->CreateClass("Clerk");
    // The relation belongs to Orders but ends in Sales. Only Orders goes into the library file, so
    // that file names a class it does not contain.
    ZyAssociationRelation* handles = orders->CreateAssociationRelation("handles");
    handles->SetRelationObject(order, clerk);
    handles->SetDestRole("handler");
    const std::string libraryPath = File("orders.zvk");
    // The order of these steps counts. SaveAsLibrary writes the file and gives the package its
    // file name; only then is it converted and flagged as a link, so the model file saved next
    // stores just the reference.
    ASSERT_EQ(orders->SaveAsLibrary(Wide(libraryPath).c_str()), 1);
    orders->TransToPackageLibrary();
    orders->SetLibraryLink(1);
    const std::string modelPath = File("m.zvo");
    ASSERT_EQ(model.SaveModelAs(modelPath), 1);

    {
        ZyLoadReport report;
        std::unique_ptr<ZyPackage> library(ZyPackage::ReadLibrary(Wide(libraryPath).c_str(), 0, &report));
        ASSERT_TRUE(library);
        EXPECT_FALSE(library->SearchAssociationRelation("handles"));
        ASSERT_EQ(library->GetKeptRelationList().size(), 1u);
        // A kept relation is held apart and not half attached: Order does not list it, so code
        // walking the class's relations does not meet one without a destination.
        EXPECT_TRUE(library->SearchClass("Order")->GetSourceRelationList().empty());
        const auto kept = EntriesOf(report, ZyLoadReport::Kind::KeptReference);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(kept[0].find("'handles'"), std::string::npos) << kept[0];
        EXPECT_EQ(report.Count(ZyLoadReport::Kind::UnresolvedReference), 0u);
        // Setting the relation aside does not count as a change, so merely opening such a library
        // asks for no save.
        EXPECT_FALSE(library->GetModifyFlag());
        // Overwrites the library under its own path. The model file holds only a link to it, so
        // the model read next gets this re-saved version.
        ASSERT_EQ(library->SaveLibrary(), 1);
    }

    std::unique_ptr<ZyvaneModel> read(ZyvaneModel::ReadModel(modelPath));
    ASSERT_TRUE(read);
    ZyPackage* link = read->SearchPackage("Orders");
    ASSERT_TRUE(link && link->GetIsLibraryLink());
    ZyAssociationRelation* again = link->SearchAssociationRelation("handles");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetGuid(), handles->GetGuid());
    EXPECT_EQ(again->GetSource(), link->SearchClass("Order"));
    // The destination is the Clerk of the model that was read. The relation from the library file
    // and the class from the model file meet by Guid once both are loaded.
    EXPECT_EQ(again->GetDest(), read->SearchPackage("Sales")->SearchClass("Clerk"));
    EXPECT_EQ(again->GetDestRole(), "handler");
    // A relation is in one place only: now that it is shown in the link it has left the kept list,
    // otherwise a save could write it twice.
    EXPECT_TRUE(link->GetKeptRelationList().empty());

    // A model that links the library without the other end cannot show the
    // relation; its report says the library keeps it, and so it does.
    ASSERT_EQ(model.DelPackage("Sales"), 1);
    const std::string otherPath = File("n.zvo");
    ASSERT_EQ(model.SaveModelAs(otherPath), 1);
    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> other(ZyvaneModel::ReadModel(otherPath, &report));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->SearchPackage("Orders")->SearchAssociationRelation("handles"));
    EXPECT_EQ(report.Count(ZyLoadReport::Kind::UnresolvedReference), 0u);
    const auto kept = EntriesOf(report, ZyLoadReport::Kind::KeptReference);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].find("'handles'"), std::string::npos) << kept[0];
    ASSERT_EQ(other->SaveModel(), 1);
    // Reads the library file again after the model that could not show the relation was saved, to
    // make sure that this save did not remove it from the file.
    std::unique_ptr<ZyPackage> library(ZyPackage::ReadLibrary(Wide(libraryPath).c_str(), 0));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->GetKeptRelationList().size(), 1u);
}

} // namespace

namespace {

// The "GraphObject" records of the class diagram `name` in a library file,
// each as its XML text.
std::vector<std::string> GraphRecordsOf(const std::string& path, const char* name)
{
    // Records are compared as text, so any changed attribute, child or order shows up. A file that
    // cannot be parsed gives an empty list, which the callers notice because they expect three
    // records or equal lists.
    std::vector<std::string> records;
    auto doc = Parse(PlainOf(path));
    if (!Root(doc))
        return records;
    // Searches the whole tree below the root, so diagrams of nested packages are found too. That
    // is why each one is checked by name, while drawings are taken from its direct children only.
    const DOMNodeList* diagrams = Root(doc)->getElementsByTagName(XStr("ClassDiagram").unicodeForm());
    for (XMLSize_t i = 0; i < diagrams->getLength(); ++i)
    {
        const auto* diagram = static_cast<const DOMElement*>(diagrams->item(i));
        if (Attr(diagram, "Name") != name)
            continue;
        for (const DOMNode* child = diagram->getFirstChild(); child; child = child->getNextSibling())
            if (ZyXml::NameIs(child, u"GraphObject"))
                records.push_back(ToXml(child));
    }
    return records;
}

std::vector<ZyObjectRoot*> ElementsShownOn(const ZyDiagram& diagram)
{
    // Keeps the drawing order of the diagram, so comparing the result with a list checks the order
    // as well as the elements.
    std::vector<ZyObjectRoot*> shown;
    for (const ZyGraphObject* graph : diagram.m_listGraphObject)
        shown.push_back(graph->GetObject());
    return shown;
}

std::size_t CountMentioning(const std::vector<std::string>& texts, const std::string& part)
{
    std::size_t count = 0;
    // Counts texts and not occurrences: one that contains the part twice still adds one.
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos)
            ++count;
    return count;
}

} // namespace

// A root class dragged onto a package's diagram and a generalization drawn
// to it: the library written from the package holds both drawings. Read on
// its own the library cannot show them, but keeps them: saving it writes
// them back as they were, and a model that holds the class shows the
// diagram whole through its link.
TEST_F(PackageLibraryTest, DrawingsOfAnElementOutsideSurviveSavingTheLibraryOnItsOwn)
{
    // The folder name has an umlaut, a space and Chinese characters, so saving, linking and
    // reading are tried with paths beyond plain ASCII, both as wide strings for the library and as
    // std::string for the model.
    const std::string folder = File("Käse 文档");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ZyvaneModel model("Library System");
    ZyPackage* package = model.CreatePackage("Package_1");
    ZyClass* inside = package->CreateClass("Class_5");
    ZyClass* outside = model.GetDefaultPkg()->CreateClass("Class_6");
    ZyGeneralizationRelation* generalization = package->CreateGeneralizationRelation("Generalization_1");
    generalization->SetRelationObject(inside, outside);
    auto* diagram = AddDiagram<ClassDiagram>(package, "ClassDiagram_2");
    Show(inside, diagram);
    ZyGraphObject* box = Show(outside, diagram);
    box->SetShortcut(1);
    // The shortcut flag, the position and the control points are given particular values so that a
    // drawing rebuilt from defaults, instead of kept, would not match the recorded text.
    box->m_StartPoint = ZyPoint(300, 20);
    ZyGraphObject* line = Show(generalization, diagram);
    line->m_vecCtrlPoint = {ZyPoint(70, 80), ZyPoint(360, 80)};
    // The count is a field of its own beside the vector and has to be set to the same number, here
    // 2 for the two points.
    line->m_iCtrlPointCount = 2;
    const std::string libraryPath = folder + "/Package_1.zvk";
    ASSERT_EQ(package->SaveAsLibrary(Wide(libraryPath).c_str()), 1);
    const std::vector<std::string> written = GraphRecordsOf(libraryPath, "ClassDiagram_2");
    ASSERT_EQ(written.size(), 3u);
    package->TransToPackageLibrary();
    package->SetLibraryLink(1);
    const std::string modelPath = folder + "/Library System.zvo";
    ASSERT_EQ(model.SaveModelAs(modelPath), 1);

    // Twice: a library saved on its own reads and saves the same again.
    for (int round = 0; round < 2; ++round)
    {
        ZyLoadReport report;
        std::unique_ptr<ZyPackage> library = ReadLibraryFile(libraryPath, &report);
        ASSERT_TRUE(library);
        ZyDiagram* read = library->SearchDiagram("ClassDiagram_2", ClassDiagramCode);
        ASSERT_TRUE(read);
        EXPECT_EQ(ElementsShownOn(*read), std::vector<ZyObjectRoot*>{library->SearchClass("Class_5")});
        EXPECT_EQ(report.Count(ZyLoadReport::Kind::RemovedGraphic), 0u);
        const auto kept = EntriesOf(report, ZyLoadReport::Kind::KeptReference);
        // Three things are set aside: the relation, the drawing of Class_6 and the drawing of the
        // relation. The two drawings name the diagram, and the relation and its drawing name
        // "Generalization_1", so each count below is 2 although there are three entries.
        EXPECT_EQ(kept.size(), 3u);
        EXPECT_EQ(CountMentioning(kept, "'ClassDiagram_2'"), 2u);
        EXPECT_EQ(CountMentioning(kept, "'Generalization_1'"), 2u);
        EXPECT_FALSE(library->GetModifyFlag());
        ASSERT_EQ(library->SaveLibrary(), 1);
        // Both rounds compare with the records of the first save and not with those of the round
        // before, so small changes cannot add up unnoticed.
        EXPECT_EQ(GraphRecordsOf(libraryPath, "ClassDiagram_2"), written) << "round " << round;
    }

    ZyLoadReport report;
    std::unique_ptr<ZyvaneModel> linking(ZyvaneModel::ReadModel(modelPath, &report));
    ASSERT_TRUE(linking);
    // The text after << is evaluated only if the check fails, that is when there is at least one
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(report.IsEmpty()) << report.GetEntries().front().text;
    ZyPackage* link = linking->SearchPackage("Package_1");
    ASSERT_TRUE(link && link->GetIsLibraryLink());
    ZyClass* rootClass = linking->GetDefaultPkg()->SearchClass("Class_6");
    ZyGeneralizationRelation* again = link->SearchGeneralizationRelation("Generalization_1");
    ASSERT_TRUE(rootClass && again);
    EXPECT_EQ(again->GetDest(), rootClass);
    ZyDiagram* shown = link->SearchDiagram("ClassDiagram_2", ClassDiagramCode);
    ASSERT_TRUE(shown);
    // The kept drawings come back in the order they were drawn: the class of the library, the
    // class from the model's root, then the line between them.
    EXPECT_EQ(ElementsShownOn(*shown), (std::vector<ZyObjectRoot*>{link->SearchClass("Class_5"), rootClass, again}));

    // A model that links the library without the class shows the class of
    // the library alone; its report says that the other drawings are kept.
    ASSERT_EQ(model.GetDefaultPkg()->DelClass(outside), 1);
    // The class was deleted from the model in memory only. The library file still holds both
    // drawings, which is what the next read has to cope with.
    const std::string otherPath = folder + "/文档 without Class_6.zvo";
    ASSERT_EQ(model.SaveModelAs(otherPath), 1);
    ZyLoadReport otherReport;
    std::unique_ptr<ZyvaneModel> other(ZyvaneModel::ReadModel(otherPath, &otherReport));
    ASSERT_TRUE(other);
    EXPECT_EQ(otherReport.Count(ZyLoadReport::Kind::RemovedGraphic), 0u);
    const auto kept = EntriesOf(otherReport, ZyLoadReport::Kind::KeptReference);
    EXPECT_EQ(CountMentioning(kept, "'ClassDiagram_2'"), 2u);
    link = other->SearchPackage("Package_1");
    ASSERT_TRUE(link);
    shown = link->SearchDiagram("ClassDiagram_2", ClassDiagramCode);
    ASSERT_TRUE(shown);
    EXPECT_EQ(ElementsShownOn(*shown), std::vector<ZyObjectRoot*>{link->SearchClass("Class_5")});
    // The box of Class_6 and the generalization line are held by the diagram without being shown,
    // so the list above has one element while nothing counts as removed.
    EXPECT_EQ(shown->GetHeldAsideCount(), 2u);
}
