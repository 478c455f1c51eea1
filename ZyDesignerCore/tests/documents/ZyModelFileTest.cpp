// The model file: what it holds and in which order, the round trip of a
// model with one of everything, the counters, and the read's refusals.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFileTestSupport.h"
#include "TempFolder.h"
#include "XmlTestSupport.h"
#include "ZyCoreInfo.h"
#include "ZyDocumentFile.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyModelFile.h"
#include "ZyReadSession.h"

using namespace xercesc;

namespace {

// Saves models to a temporary folder and reads them back, checking the text of the files as well
// as the objects. Some tests build a model, save it and unscramble the file to look at its XML;
// others scramble hand-written XML and check what the read makes of it. The read lock, the read
// maps and the name counters are shared by the whole process. Tests therefore check that a
// finished or refused read leaves the lock and maps clear, put back counters they set, and strip
// the counters before comparing two files.
class ModelFileTest : public ::testing::Test
{
protected:
    std::string File(const std::string& name) const { return m_folder.File(name); }

    // Writes `xml` scrambled, as the program's files are.
    std::string WriteScrambled(const std::string& name, const std::string& xml)
    {
        const std::string path = File(name);
        // EXPECT_TRUE and not ASSERT_TRUE, since an ASSERT cannot return from a function that
        // returns a value.
        EXPECT_TRUE(ZyEnCrypt::EncryptMemoryToFile(xml, path, ZyEnCrypt::kProgramKey));
        return path;
    }

    // Takes ownership of the model that ReadModel returns; a refused read gives an empty pointer.
    // The report may be left out.
    std::unique_ptr<ZyvaneModel> Read(const std::string& path, ZyLoadReport* report = nullptr)
    {
        return std::unique_ptr<ZyvaneModel>(ZyvaneModel::ReadModel(path, report));
    }

    zytest::TempFolder m_folder;
    // Records the messages raised during a test, so that a test can require that there were none.
    zytest::MessageRecorder m_messages;
};

// The block that stands first under the root. The refusal cases below show that a file without it,
// or with another name in GenerateBy, is not read.
const char* const kHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

// `id` becomes ID1, with 1 for the other three parts. `extra` is raw attribute text set directly
// behind a closing quote, so it must begin with a space, as in " Comment=\"first\"".
std::string PackageXml(const std::string& name, unsigned id, const std::string& body = std::string(),
                       const std::string& extra = std::string())
{
    return "<Package Name=\"" + name + "\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\"" + extra +
           "><Guid ID1=\"" + std::to_string(id) + "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" + body + "</Package>";
}

// The file's text without the name and identifier counters on its root:
// those are the process's, and every read draws identifiers and some
// temporary names, so they only grow.
std::string WithoutCounters(const std::string& plain)
{
    auto doc = zytest::Parse(plain);
    DOMElement* root = zytest::Root(doc);
    // Text without a root gives an empty result, so a caller that compares two results should also
    // check that they hold something.
    if (!root)
        return std::string();
    for (const char* suffix : {"TempNumber", "IDCount"})
    {
        // The names are gathered first and removed afterwards: the attribute map is live, and
        // removing while counting through it would skip entries.
        std::vector<std::string> names;
        const DOMNamedNodeMap* attributes = root->getAttributes();
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
        {
            const std::string name = ZyXml::NodeName(attributes->item(i));
            // Compares the end of the name. "ClassTempNumber" has 15 characters and the suffix 10,
            // so the comparison starts at 5. The size check comes first because the subtraction is
            // unsigned and would wrap for a shorter name.
            if (name.size() > std::strlen(suffix) && name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
                names.push_back(name);
        }
        for (const std::string& name : names)
            root->removeAttribute(XStr(name.c_str()).unicodeForm());
    }
    std::string text;
    // Both texts of a comparison go through the same parser and serializer, so differences in how
    // they were laid out inside tags do not count.
    ZyXml::Serialize(doc.get(), text);
    return text;
}

} // namespace

TEST_F(ModelFileTest, NewModelHoldsNameVersionCountersHeaderAndTheDefaultPackage)
{
    ZyvaneModel model;
    const std::string path = File("new.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    // A successful save clears the modify flag and makes the path the model's file name.
    EXPECT_FALSE(model.GetModifyFlag());
    EXPECT_EQ(model.GetFileNameUtf8(), path);

    const std::string plain = zytest::PlainOf(path);
    // A UTF-8 declaration, and nothing between the elements.
    EXPECT_EQ(plain.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << plain.substr(0, 80);
    // Not even the declaration is followed by a line break.
    EXPECT_EQ(plain.find('\n'), std::string::npos);
    auto doc = zytest::Parse(plain);
    const DOMElement* root = zytest::Root(doc);
    EXPECT_EQ(ZyXml::NodeName(root), "UMLModel");
    // The order matters here, not just the presence: the header block comes before the first
    // package.
    EXPECT_EQ(zytest::ChildNames(root), "GenerateBy Warning VersionInfo Package");
    EXPECT_EQ(zytest::Attr(ZyXml::FirstChildElement(root, "Package"), "Name"), "Default");

    std::vector<std::string> expected = {"Name", "Version"};
    for (const char* counter :
         {"ModelTempNumber", "PackageTempNumber", "AttributeTempNumber", "ParameterTempNumber", "MethodTempNumber",
          "ObjectIDCount", "GraphObjectIDCount", "ActivityTempNumber", "ActorTempNumber", "ClassTempNumber",
          "ComponentTempNumber", "DecisionTempNumber", "DeviceTempNumber", "InterfaceTempNumber", "NodeTempNumber",
          "NoteTempNumber", "ObjectTempNumber", "StateTempNumber", "SwimlaneTempNumber", "UseCaseTempNumber",
          "StartTempNumber", "EndTempNumber", "SynchronizationTempNumber", "AggregationRelationTempNumber",
          "AssociationRelationTempNumber", "CompositionRelationTempNumber", "DependencyRelationTempNumber",
          "GeneralizationRelationTempNumber", "RealizeRelationTempNumber", "MessageTempNumber",
          "TransitionTempNumber", "NodeAssociationTempNumber", "AnchorNoteToItemTempNumber",
          "ActorWithUseCaseAssociationTempNumber"})
        expected.push_back(counter);
    // Name and Version plus 34 counters. The number guards the list itself against a name lost
    // while editing.
    ASSERT_EQ(expected.size(), 36u);
    std::sort(expected.begin(), expected.end());
    // The whole sorted list is compared, so an extra attribute fails as well as a missing one;
    // Author or Comment, for example, must not appear in a new model.
    EXPECT_EQ(zytest::AttributeNameList(root), expected);
    EXPECT_EQ(zytest::Attr(root, "Name"), model.GetName());
    EXPECT_EQ(zytest::Attr(root, "Version"), "0.01");
}

TEST_F(ModelFileTest, DefaultPackageIsWrittenLast)
{
    // Starts without a package, as the check on the front of the list confirms, so the default
    // package can be added between two others.
    ZyvaneModel model(0);
    model.SetModelName("M");
    ASSERT_EQ(model.AddPackage(new ZyPackage("A", nullptr, nullptr, 0), false), 1);
    ASSERT_EQ(model.AddPackage(new ZyPackage("Default", nullptr, nullptr, 0), false), 1);
    ASSERT_EQ(model.AddPackage(new ZyPackage("B", nullptr, nullptr, 0), false), 1);
    ASSERT_EQ(model.GetPackageList().front()->GetName(), "A");

    auto doc = ZyModelFile::BuildDocument(model);
    ASSERT_TRUE(doc);
    std::vector<std::string> names;
    // The model lists A, Default, B, while the document must give A, B, Default: the order changes
    // in the writing.
    for (const DOMNode* child = doc->getDocumentElement()->getFirstChild(); child; child = child->getNextSibling())
        if (ZyXml::NameIs(child, "Package"))
            names.push_back(zytest::Attr(static_cast<const DOMElement*>(child), "Name"));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "Default"}));
}

// The strong test: a model with one of everything survives a save and a load
// unchanged, and a second save writes the very same text.
TEST_F(ModelFileTest, EveryKindSurvivesSaveLoadSave)
{
    ZyvaneModel model("Shop");
    zytest::BuildEveryKindModel(model);
    std::vector<ZyObjectRoot*> elements;
    for (ZyPackage* package : model.GetPackageList())
        zytest::CollectElements(*package, elements);
    // Guards the test itself: if the helper built next to nothing, the checks below would pass
    // without proving much.
    ASSERT_GT(elements.size(), 50u);

    const std::string first = File("first.zvo");
    ASSERT_EQ(model.SaveModelAs(first), 1);
    ZyLoadReport report;
    auto loaded = Read(first, &report);
    ASSERT_TRUE(loaded);
    // The streamed text is evaluated only when the check fails, and then the report has a front
    // entry to show.
    EXPECT_TRUE(report.IsEmpty()) << report.GetEntries().front().text;
    EXPECT_FALSE(loaded->GetModifyFlag());
    EXPECT_EQ(loaded->GetFileNameUtf8(), first);
    // A finished read must leave no pointers in the shared maps and no lock behind; the next read
    // would meet them.
    EXPECT_TRUE(ZyPackage::ReadMapsEmpty());
    EXPECT_EQ(ZyvaneModel::m_iReadLock, 0);

    // Every element is there again, under its identifier and of its kind
    // (lookups by identifier do not reach diagrams; the text below does).
    for (ZyObjectRoot* element : elements)
    {
        if (dynamic_cast<ZyDiagram*>(element))
            continue;
        // The file stores the identifiers, so an element of the first model can be looked up in
        // the loaded one by its own identifier.
        ZyObjectRoot* found = loaded->FindGuid(element->GetGuid());
        ASSERT_NE(found, nullptr) << element->GetName();
        EXPECT_EQ(found->GetType(), element->GetType()) << element->GetName();
        EXPECT_EQ(found->GetRegisterName(), element->GetRegisterName());
    }

    const std::string second = File("second.zvo");
    ASSERT_EQ(loaded->SaveModelAs(second), 1);
    const std::string firstText = WithoutCounters(zytest::PlainOf(first));
    // WithoutCounters gives an empty text for a file it cannot parse, and two empty texts would
    // compare equal.
    ASSERT_GT(firstText.size(), 10000u);
    const std::string secondText = WithoutCounters(zytest::PlainOf(second));
    if (secondText != firstText)
    {
        // The form with four iterators stops at the end of the shorter text, so the offset is
        // valid for both even when one is a prefix of the other.
        const auto [at, unused] = std::mismatch(firstText.begin(), firstText.end(), secondText.begin(), secondText.end());
        const std::size_t offset = static_cast<std::size_t>(at - firstText.begin());
        ADD_FAILURE() << "the second save differs at " << offset << ":\n"
                      << firstText.substr(offset > 200 ? offset - 200 : 0, 400) << "\n---\n"
                      << secondText.substr(offset > 200 ? offset - 200 : 0, 400);
    }

    // The objects of "Orders" whose classifiers come later in the file keep
    // their placements, their message, their marks and their link.
    ZyPackage* orders = loaded->SearchPackage("Sales")->SearchChildPackage("Orders");
    ASSERT_NE(orders, nullptr);
    // The key is the object's name, a colon and its classifier, so an unnamed object begins with
    // the colon. It can be complete only after the classifier, which comes later in the file, has
    // been bound.
    for (const char* key : {"a:Customer", "a:VipCustomer", ":Customer", ":VipCustomer"})
    {
        ZyObject* object = orders->SearchObject(key);
        ASSERT_NE(object, nullptr) << key;
        EXPECT_FALSE(object->GetGraphObjectList().empty()) << key;
    }
    // ASSERT and not EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(orders->m_listMessage.size(), 1u);
    EXPECT_EQ(orders->m_listMessage.front()->GetSource(), orders->SearchObject("a:Customer"));
    EXPECT_EQ(orders->SearchObject("a:Customer")->m_vecAttribute.size(), 1u);
    ASSERT_EQ(orders->m_listSequenceDiagram.size(), 1u);
    EXPECT_EQ(orders->m_listSequenceDiagram.front()->m_listGraphObject.size(), 5u);
    EXPECT_EQ(orders->m_listSequenceDiagram.front()->m_listOtherGraphObject.size(), 3u);
    // Each package keeps its own namespace setting.
    EXPECT_EQ(loaded->SearchPackage("Sales")->GetUseNamespace(), 1);
    // The settings alternate from the outer package to the inner ones, 1, 0, 1, so a value taken
    // from the parent or shared by the packages would show.
    EXPECT_EQ(orders->GetUseNamespace(), 0);
    EXPECT_EQ(orders->SearchChildPackage("Lines")->GetUseNamespace(), 1);
}

TEST_F(ModelFileTest, CountersAboveTwoToTheThirtyFirstRoundTrip)
{
    // SetTempNumber returns the former value, which is kept to restore the shared counter at the
    // end. 4294967291 is 2 to the 32nd minus 5.
    const unsigned long classes = ZyClass::SetTempNumber(4294967291ul);
    const unsigned long notes = ZyNote::SetTempNumber(7);
    ZyvaneModel model("Counted");
    const std::string path = File("counted.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    auto doc = zytest::Parse(zytest::PlainOf(path));
    // The counter is written as a signed 32-bit number, so 4294967291 appears as -5.
    EXPECT_EQ(zytest::Attr(zytest::Root(doc), "ClassTempNumber"), "-5");

    // A fresh process starts lower; the file raises what it holds, and only that.
    ZyClass::SetTempNumber(3);
    // Higher than the 7 in the file on purpose, while the class counter is set lower than its
    // stored value. A read that simply copied the counters would put this one back to 7 and could
    // hand out names already used.
    ZyNote::SetTempNumber(20);
    auto loaded = Read(path);
    ASSERT_TRUE(loaded);
    // The text -5 must be taken back as unsigned, giving 4294967291 again; compared as a negative
    // number it would not raise the counter above 3.
    EXPECT_EQ(ZyClass::GetTempNumber(), 4294967291ul);
    EXPECT_EQ(ZyNote::GetTempNumber(), 20ul);
    ZyClass::SetTempNumber(classes);
    ZyNote::SetTempNumber(notes);
}

TEST_F(ModelFileTest, LoadedClassCounterNumbersTheNextTemporaryName)
{
    const unsigned long saved = ZyClass::SetTempNumber(1);
    const std::string path = WriteScrambled(
        "seven.zvo", std::string("<UMLModel Name=\"M\" ClassTempNumber=\"7\">") + kHeader + "</UMLModel>");
    auto loaded = Read(path);
    ASSERT_TRUE(loaded);
    EXPECT_GE(ZyClass::GetTempNumber(), 7ul);
    // The stored number is the one the next name gets, not the last one used: 7 gives Class_7 and
    // not Class_8.
    EXPECT_EQ(ZyClass::GetTempName(), "Class_7");
    ZyClass::SetTempNumber(saved);
}

TEST_F(ModelFileTest, RootAttributesAreReadBack)
{
    // With the leading slash the path is 301 characters long. The read accepts the file and keeps
    // the first part of it, 259 characters in the check below.
    const std::string longPath(300, 'p');
    const std::string path = WriteScrambled(
        "attributes.zvo", "<UMLModel Name=\"Named\" CodeName=\"named\" Author=\"Ann\" Version=\"2.5\" Language=\"Java\" "
                          "Comment=\"c\" CodePath=\"/" + longPath + "\">" + kHeader + PackageXml("Default", 5) +
                              "</UMLModel>");
    auto loaded = Read(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetName(), "Named");
    EXPECT_EQ(loaded->GetStoredCodeName(), "named");
    EXPECT_EQ(loaded->GetAuthor(), "Ann");
    EXPECT_EQ(loaded->GetVersion(), "2.5");
    EXPECT_EQ(loaded->GetLanguage(), "Java");
    EXPECT_EQ(loaded->GetComment(), "c");
    EXPECT_EQ(loaded->GetStoredCodePath().size(), 259u);
    ASSERT_NE(loaded->GetDefaultPkg(), nullptr);
    // Filling in the attributes during a read must not make the model look changed.
    EXPECT_FALSE(loaded->GetModifyFlag());

    // Without "Name" the model has none.
    auto nameless = Read(WriteScrambled("nameless.zvo", std::string("<UMLModel>") + kHeader + "</UMLModel>"));
    // A missing name is no reason to refuse the file; it just reads as an empty string.
    ASSERT_TRUE(nameless);
    EXPECT_EQ(nameless->GetName(), "");
}

TEST_F(ModelFileTest, UnreadableFilesGiveNull)
{
    struct Case
    {
        const char* name;
        std::string xml;
    };
    // The cases break different things: the header, the generator, the root's name and the XML
    // itself.
    const Case cases[] = {
        {"no header", "<UMLModel Name=\"M\">" + PackageXml("Default", 5) + "</UMLModel>"},
        {"other generator", "<UMLModel Name=\"M\"><GenerateBy>Other</GenerateBy></UMLModel>"},
        {"wrong root", std::string("<UMLLibrary Name=\"M\">") + kHeader + "</UMLLibrary>"},
        {"malformed", std::string("<UMLModel Name=\"M\">") + kHeader + "<Package"},
    };
    for (const Case& c : cases)
    {
        ::testing::internal::CaptureStderr();
        auto loaded = Read(WriteScrambled("bad.zvo", c.xml));
        // Fetching the text also ends the capture. It has to happen once per round, because
        // GoogleTest allows a single capture of stderr at a time.
        const std::string diagnostics = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded) << c.name;
        // The refusal must release the lock too; otherwise the next case would be refused as a
        // read within a read, whatever its file holds.
        EXPECT_EQ(ZyvaneModel::m_iReadLock, 0) << c.name;
        EXPECT_TRUE(ZyPackage::ReadMapsEmpty()) << c.name;
        if (std::string(c.name) == "malformed")
        {
            // The parser's complaint must name the file, or it could not be matched to the file
            // that caused it.
            EXPECT_NE(diagnostics.find("bad.zvo"), std::string::npos) << diagnostics;
        }
    }
    // A file that is not scrambled at all, and one that does not exist.
    ASSERT_TRUE(ZySafeFile::WriteWhole(File("plain.zvo"), std::string("<UMLModel>") + kHeader + "</UMLModel>"));
    // Well-formed XML is not enough: the file has to be scrambled.
    EXPECT_FALSE(Read(File("plain.zvo")));
    EXPECT_FALSE(Read(File("missing.zvo")));
    // These reads stay silent; the caller learns of the refusal from the null result.
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(ModelFileTest, ReadDuringAReadGivesNullAndLeavesTheMapsAlone)
{
    ZyvaneModel model("M");
    const std::string path = File("m.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);

    ZyLoadReport report;
    // Stands for a read under way and holds the read lock until the end of the test.
    ZyReadSession outer(&report);
    ASSERT_TRUE(outer.IsActive());
    ZyPackage marker("Marker", nullptr, nullptr, 0);
    // One entry in the shared map, so that a nested read which cleared or filled the map would be
    // noticed.
    ZyPackage::EnterReadObject(&marker);
    EXPECT_FALSE(Read(path));
    // Still 1: the refused read must neither add to the lock nor release the one held by the outer
    // session.
    EXPECT_EQ(ZyvaneModel::m_iReadLock, 1);
    EXPECT_EQ(ZyPackage::m_mapIDWithObject.size(), 1u);
    // The map holds a pointer to the local `marker`, so it is emptied before that object is
    // destroyed.
    ZyPackage::ClearReadMaps();
}

// A caller that refuses a model by its name (one of that name is open) gets
// its answer before the file is parsed: a large model parsed only to be
// refused cost seconds and hundreds of megabytes. The body of a refused file
// is never looked at; a name the start of the file does not give plainly is
// left to the full read.
TEST_F(ModelFileTest, ANameRefusedAtTheStartEndsTheReadBeforeTheParse)
{
    const std::string valid =
        std::string("<UMLModel Name=\"Shop\">") + kHeader + PackageXml("Default", 5) + "</UMLModel>";
    struct Case
    {
        const char* name;
        std::string xml;
        // The answer the callback gives when it is asked for its consent to the name.
        bool accept;
        // The name the callback should receive; empty means that it is not called.
        const char* asked;
        bool read;
    };
    // In the last two rows the callback would refuse, yet the model is read, because the question
    // is not put. The damaged row shows a refusal without a word about the broken body.
    const Case cases[] = {
        {"refused", valid, false, "Shop", false},
        {"accepted", valid, true, "Shop", true},
        {"refused, damaged body", std::string("<UMLModel Name=\"Shop\">") + kHeader + "<Package", false, "Shop", false},
        {"name not given plainly", "<!DOCTYPE UMLModel>" + valid, false, "", true},
        {"no name", std::string("<UMLModel>") + kHeader + "</UMLModel>", false, "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string asked;
        ZyLoadReport report;
        std::unique_ptr<ZyvaneModel> model(ZyvaneModel::ReadModel(
            ZyEnCrypt::ToWide(WriteScrambled("m.zvo", c.xml)), &report, [&](const std::string& name) {
                // Appended and not assigned, so a second call would show as "ShopShop".
                asked += name;
                return c.accept;
            }));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(model != nullptr, c.read);
        if (!c.read)
        {
            // A refusal by the caller is not a problem with the file, so it leaves no entry, even
            // where the body is damaged.
            EXPECT_TRUE(report.IsEmpty());
        }
        EXPECT_EQ(ZyvaneModel::m_iReadLock, 0);
        EXPECT_TRUE(ZyPackage::ReadMapsEmpty());
    }
}

TEST_F(ModelFileTest, ReadingOneFileTwiceGivesTwoIndependentModels)
{
    ZyvaneModel model("Twice");
    model.GetDefaultPkg()->CreateClass("C");
    const std::string path = File("twice.zvo");
    ASSERT_EQ(model.SaveModelAs(path), 1);
    auto first = Read(path);
    auto second = Read(path);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ZyClass* c1 = first->GetDefaultPkg()->SearchClass("C");
    ZyClass* c2 = second->GetDefaultPkg()->SearchClass("C");
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_NE(c1, c2);
    // Both models take the identifier from the file, so the two classes are different objects with
    // equal identifiers.
    EXPECT_EQ(c1->GetGuid(), c2->GetGuid());
    first.reset();
    // Destroying one model must not disturb the other, although their elements share identifiers.
    EXPECT_EQ(second->GetDefaultPkg()->SearchClass("C"), c2);
}

TEST_F(ModelFileTest, DuplicateTopLevelPackagesKeepTheFirstAndAreReported)
{
    const std::string path = WriteScrambled(
        "dup.zvo", std::string("<UMLModel Name=\"M\">") + kHeader + PackageXml("P", 10, "", " Comment=\"first\"") +
                       PackageXml("P", 11, "<Class Name=\"X\" HasStereoType=\"false\" Type=\"33\"><Guid ID1=\"12\" "
                                           "ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Class>") +
                       PackageXml("Default", 13) + "</UMLModel>");
    // Cleared so that the error checked below can only come from this read.
    ResetZyErrorState();
    ZyLoadReport report;
    auto loaded = Read(path, &report);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);
    // P and Default remain; the second P is refused and the read goes on behind it.
    ASSERT_EQ(loaded->GetPackageList().size(), 2u);
    EXPECT_EQ(loaded->SearchPackage("P")->GetComment(), "first");
    // The refused package takes its contents along: class 12 must not turn up in the first P or be
    // found by identifier.
    EXPECT_EQ(loaded->FindGuid(ZyGuid(12, 1, 1, 1)), nullptr);
    ASSERT_EQ(report.Count(ZyLoadReport::Kind::RefusedChild), 1u);
    EXPECT_NE(report.GetEntries().front().text.find("'P'"), std::string::npos);
}

TEST_F(ModelFileTest, AnElementOfAnUnknownKindBesideThePackagesIsReportedAsKept)
{
    const std::string path = WriteScrambled("newer.zvo", std::string("<UMLModel Name=\"M\">") + kHeader +
                                                             "<Mystery Name=\"Käse 中文\"/>" + PackageXml("Default", 13) +
                                                             "<!-- a comment --></UMLModel>");
    ZyLoadReport report;
    auto loaded = Read(path, &report);
    ASSERT_TRUE(loaded);
    // The header block is no news; the unknown element is kept for the next save.
    ASSERT_EQ(report.GetEntries().size(), 1u);
    EXPECT_EQ(report.GetEntries()[0].kind, ZyLoadReport::Kind::KeptElement);
    // Kept and dropped content are recorded apart, and an element held for the next save must not
    // count as dropped.
    EXPECT_TRUE(loaded->GetDroppedAtRead().empty());
    EXPECT_NE(report.GetEntries()[0].text.find("\"Mystery\""), std::string::npos);
}

TEST_F(ModelFileTest, NarrowFileNameIsUsedAndKept)
{
    ZyvaneModel model("Narrow", File("narrow.zvo"));
    // The name given to the constructor is held apart from the UTF-8 name, which stays empty until
    // a save has used it.
    ASSERT_TRUE(model.GetFileNameUtf8().empty());
    ASSERT_EQ(model.SaveModel(), 1);
    EXPECT_EQ(model.GetFileNameUtf8(), File("narrow.zvo"));
    EXPECT_FALSE(zytest::PlainOf(File("narrow.zvo")).empty());

    ZyvaneModel unnamed("NoFile");
    EXPECT_EQ(unnamed.SaveModel(), 0);
    // Without a file name the save returns 0 and leaves the flag set, so the model still counts as
    // unsaved.
    EXPECT_TRUE(unnamed.GetModifyFlag());
}

TEST_F(ModelFileTest, SaveAsWritesToTheNewNameAndLeavesTheOldFile)
{
    ZyvaneModel model("M");
    ASSERT_EQ(model.SaveModelAs(File("old.zvo")), 1);
    // Taken as raw bytes before the change, so that any later write to the old file would be seen.
    const std::string old = zytest::BytesOf(File("old.zvo"));
    model.GetDefaultPkg()->CreateClass("Added");
    ASSERT_TRUE(model.GetModifyFlag());
    // The narrow name alone must not send the save to the old file.
    ASSERT_EQ(model.SaveModelAs(File("new.zvo")), 1);
    EXPECT_EQ(zytest::BytesOf(File("old.zvo")), old);
    EXPECT_NE(zytest::PlainOf(File("new.zvo")).find("Added"), std::string::npos);
    EXPECT_EQ(model.GetFileNameUtf8(), File("new.zvo"));
    // The wide overload must end in the same state: the file name is held as UTF-8 and the flag is
    // cleared.
    ASSERT_EQ(model.SaveModelAs(ZyEnCrypt::ToWide(File("wide.zvo"))), 1);
    EXPECT_EQ(model.GetFileNameUtf8(), File("wide.zvo"));
    EXPECT_FALSE(model.GetModifyFlag());
}

TEST_F(ModelFileTest, ObjectsWithTheSameFinalKeyKeepTheFirst)
{
    // Both unnamed objects of "P" are typed by C of the default package,
    // which is read after them: their keys clash only once C is bound.
    const std::string object1 = "<Object Name=\"\" HasStereoType=\"false\" Type=\"35\"><Guid ID1=\"21\" ID2=\"1\" "
                                "ID3=\"1\" ID4=\"1\"/><ClassifierGuid><Guid ID1=\"30\" ID2=\"1\" ID3=\"1\" "
                                "ID4=\"1\"/></ClassifierGuid></Object>";
    std::string object2 = object1;
    // The quotes are part of the match, so 21 is replaced as a whole attribute value; the four
    // characters become "22" and the objects differ in nothing but the identifier.
    object2.replace(object2.find("\"21\""), 4, "\"22\"");
    const std::string classC = "<Class Name=\"C\" HasStereoType=\"false\" Type=\"33\"><Guid ID1=\"30\" ID2=\"1\" "
                               "ID3=\"1\" ID4=\"1\"/></Class>";
    const std::string path = WriteScrambled(
        "same.zvo", std::string("<UMLModel Name=\"M\">") + kHeader + PackageXml("P", 10, object1 + object2) +
                        PackageXml("Default", 11, classC) + "</UMLModel>");
    ZyLoadReport report;
    auto loaded = Read(path, &report);
    ASSERT_TRUE(loaded);
    ZyPackage* p = loaded->SearchPackage("P");
    ASSERT_EQ(p->m_listObject.size(), 1u);
    // The first in file order stays, with 21; the second, with 22, is removed once both have the
    // key ":C".
    EXPECT_EQ(p->m_listObject.front()->GetGuid(), ZyGuid(21, 1, 1, 1));
    EXPECT_EQ(p->m_listObject.front()->GetRegisterName(), ":C");
    ASSERT_EQ(report.Count(ZyLoadReport::Kind::RefusedChild), 1u);
    // The clash shows up late, but the entry must still name the package the object was in.
    EXPECT_NE(report.GetEntries().front().text.find("In package 'P'"), std::string::npos)
        << report.GetEntries().front().text;
}

// Indentation is layout: an indented file reads whole, with nothing in the
// load report, and exactly as its one-line form reads.
TEST_F(ModelFileTest, AnIndentedFileReadsAsItsOneLineForm)
{
    const std::string indented = zytest::BytesOf(ZY_TEST_FIXTURES "/indented.xml");
    ASSERT_FALSE(indented.empty());
    std::string oneLine;
    for (std::size_t i = 0; i < indented.size(); ++i)
    {
        oneLine += indented[i];
        if (indented[i] != '>')
            continue;
        std::size_t next = indented.find_first_not_of(" \t\r\n", i + 1);
        // Skips white space that lies between two tags and keeps it before text. In "<A>\n  <B>"
        // the > is at 2 and the next < at 6, so i becomes 5 and the loop's step lands on 6.
        if (next != std::string::npos && indented[next] == '<')
            i = next - 1;
    }
    // The sole line break left behind a tag is the one that ends the file. This proves that the
    // loop removed the others and that the fixture really was indented.
    ASSERT_EQ(oneLine.find(">\n"), oneLine.size() - 2);

    std::string saved[2];
    const std::string forms[2] = {indented, oneLine};
    for (int form = 0; form < 2; ++form)
    {
        SCOPED_TRACE(form == 0 ? "indented" : "one line");
        ZyLoadReport report;
        auto model = Read(WriteScrambled("read.zvo", forms[form]), &report);
        ASSERT_TRUE(model);
        // Lists the entries one by one, so that a failure shows what the read complained about.
        for (const ZyLoadReport::Entry& entry : report.GetEntries())
            ADD_FAILURE() << entry.text;

        ZyPackage* package = model->GetDefaultPkg();
        ZyClass* customer = package->SearchClass("Customer");
        ZyClass* order = package->SearchClass("Order");
        ASSERT_NE(customer, nullptr);
        ASSERT_NE(order, nullptr);
        ASSERT_EQ(customer->m_vecMethods.size(), 1u);
        // White space between tags is a text node for the parser; counted as a child, it could
        // upset these numbers.
        EXPECT_EQ(customer->m_vecMethods[0]->m_vecParas.size(), 1u);
        ASSERT_EQ(package->m_listAssociationRelation.size(), 1u);
        EXPECT_EQ(package->m_listAssociationRelation.front()->GetSource(), customer);
        EXPECT_EQ(package->m_listAssociationRelation.front()->GetDest(), order);
        ASSERT_EQ(package->m_listDependencyRelation.size(), 1u);
        EXPECT_EQ(package->m_listDependencyRelation.front()->GetSource(), order);
        EXPECT_EQ(package->m_listDependencyRelation.front()->GetDest(), customer);

        ASSERT_EQ(package->m_listClassDiagram.size(), 1u);
        const auto& records = package->m_listClassDiagram.front()->m_listGraphObject;
        ASSERT_EQ(records.size(), 4u);
        std::vector<ZyObjectRoot*> shown;
        for (ZyGraphObject* record : records)
            shown.push_back(record->GetObject());
        // Two classes and two relations, in the order of their records in the file, resolved to
        // the very objects of the package.
        EXPECT_EQ(shown, (std::vector<ZyObjectRoot*>{customer, order, package->m_listAssociationRelation.front(),
                                                     package->m_listDependencyRelation.front()}));
        EXPECT_EQ(records.front()->m_CenterPoint, ZyPoint(90, 85));
        EXPECT_EQ(records.front()->m_StartPoint, ZyPoint(10, 40));
        // The bend points keep their order, which gives the line its course.
        EXPECT_EQ(records.back()->m_vecCtrlPoint, (std::vector<ZyPoint>{ZyPoint(300, 110), ZyPoint(170, 110)}));

        const std::string path = File(form == 0 ? "indented.zvo" : "one-line.zvo");
        ASSERT_EQ(model->SaveModelAs(path), 1);
        saved[form] = WithoutCounters(zytest::PlainOf(path));
    }
    // The second read starts from higher counters than the first, so the texts can be equal only
    // after WithoutCounters has removed them.
    EXPECT_EQ(saved[0], saved[1]);
}
