// Each kind of load report entry keeps, besides its English sentence, the
// sentence's pattern and the names, tags, paths and numbers that fill it, so
// that the main program can say it in the interface language; the sentence
// itself stays as files, logs and callers have always had it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// Provokes load report entries one kind at a time and compares what was recorded with a table. A
// row's function either writes scrambled files into a temporary folder and reads them, or sets an
// error code while a report is active. The parameterised test picks the entry of the row's kind,
// checks its pattern, arguments, place and sentence, then composes the sentence again from those
// parts. Folder paths and system-worded reasons are known only at run time, so the rows hold
// markers that the test replaces before comparing. A last test covers the filling of patterns on
// its own.
const char* const kReportModelHeader = "<GenerateBy>ZyvaneDesigner</GenerateBy><Warning>Don't modify this file by text "
                            "editer!</Warning><VersionInfo>2008.5.25</VersionInfo>";

// The id becomes ID1 and the other three parts stay 1, so 10 gives the identifier 10,1,1,1 and
// elements in one file need different ids. Name and body go in unescaped and must already be valid
// XML.
std::string ReportPackageXml(const std::string& name, unsigned id, const std::string& body = std::string())
{
    return "<Package Name=\"" + name + "\" HasStereoType=\"false\" Type=\"44\" UseNamespace=\"false\"><Guid ID1=\"" +
           std::to_string(id) + "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" + body + "</Package>";
}

// Uses the same identifier scheme as ReportPackageXml; a class made with id 200 is therefore the
// source that kReportRelationToNowhere points at.
std::string ReportClassXml(const std::string& name, unsigned id, const std::string& body = std::string())
{
    return "<Class Name=\"" + name + "\" HasStereoType=\"false\" Type=\"33\"><Guid ID1=\"" + std::to_string(id) +
           "\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" + body + "</Class>";
}

// A dependency from the class 200 to the element 299, which no file holds.
const std::string kReportRelationToNowhere =
    "<DependencyRelation Name=\"toNowhere\" HasStereoType=\"false\" Type=\"104\"><Guid ID1=\"211\" ID2=\"1\" "
    "ID3=\"1\" ID4=\"1\"/><DestinationObjectGuid><Guid ID1=\"299\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>"
    "</DestinationObjectGuid><SourceObjectGuid><Guid ID1=\"200\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>"
    "</SourceObjectGuid></DependencyRelation>";

// The path is not escaped either, so it must hold no quote, ampersand or angle bracket.
std::string ReportLinkXml(const std::string& path)
{
    return "<LibraryLink UnicodeFileName=\"" + path + "\"/>";
}

// In the expected arguments and texts: the case's folder, and an argument
// the system words (an error's reason), taken as the entry has it.
const std::string kReportFolder = "{folder}";
// This marker has to be a whole argument, since the test compares it for equality there, while the
// folder marker may stand inside a longer path.
const std::string kReportReason = "{reason}";

struct ReportCase
{
    // Becomes part of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Fills `report` from the files it writes in `folder`.
    std::function<void(const std::string& folder, ZyLoadReport& report)> produce;
    // The test looks the entry up by this kind and requires exactly one of it; entries of other
    // kinds may stand beside it.
    ZyLoadReport::Kind kind;
    const char* pattern;
    // In the order of the pattern's place holders; may contain the two markers above.
    std::vector<std::string> arguments;
    // Package names joined by a slash, as in "A/B"; empty where the sentence has no "In package"
    // lead-in.
    std::string place;
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages.
void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

// Returns void because ASSERT_TRUE leaves the function with a bare return. The model is deleted at
// once, null or not: the cases look at nothing but the report.
void ReadReportModel(const std::string& path, const std::string& body, ZyLoadReport& report)
{
    ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile("<UMLModel Name=\"M\">" + std::string(kReportModelHeader) + body + "</UMLModel>",
                                               path, ZyEnCrypt::kProgramKey));
    delete ZyvaneModel::ReadModel(path, &report);
}

// A model file holding `body`, read.
std::function<void(const std::string&, ZyLoadReport&)> ReportModel(const std::string& body)
{
    // The body is captured by copy, because the rows are built from temporary strings long before
    // the test calls the function.
    return [body](const std::string& folder, ZyLoadReport& report) { ReadReportModel(folder + "/m.zvo", body, report); };
}

// Error codes recorded while a read in the package "A/B" is under way.
std::function<void(const std::string&, ZyLoadReport&)> ReportErrorInPackage(int code)
{
    return [code](const std::string&, ZyLoadReport& report) {
        // SetActive hands back the report that was active before, which is put back at the end so
        // that later reads do not write into this case's report.
        ZyLoadReport* previous = ZyLoadReport::SetActive(&report);
        {
            // The two places nest and give "A/B". The inner block ends them while this report is
            // still the active one.
            const ZyLoadReport::Place a("A");
            const ZyLoadReport::Place b("B");
            SetZyLastError(code);
        }
        ZyLoadReport::SetActive(previous);
    };
}

void WriteReportLibrary(const std::string& path)
{
    // Creates the missing `lib` folder first, since the library is saved one level below the
    // temporary folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ZyPackage parts("Parts", nullptr, nullptr, 1);
    parts.CreateClass("Wheel");
    ASSERT_EQ(parts.SaveLibraryAs(ZyEnCrypt::ToWide(path).c_str()), 1);
}

// Built during static initialisation, in order of definition within the file, so the std::string
// constants it uses must stay above it.
const ReportCase kReportCases[] = {
    {"ANameTakenInTheModel", ReportModel(ReportPackageXml("P", 10) + ReportPackageXml("P", 11) + ReportPackageXml("Default", 12)),
     ZyLoadReport::Kind::RefusedChild, ZyLoadReportPatterns::kNameTakenInModel, {"P"}, "",
     "the package 'P' was left out: the model already holds one of that name."},
    {"AnElementOfAnUnknownKindKept", ReportModel("<Mystery Name=\"Käse\"/>" + ReportPackageXml("Default", 12)),
     ZyLoadReport::Kind::KeptElement, ZyLoadReportPatterns::kKeptUnread, {"Mystery"}, "",
     "a \"Mystery\" element of an unknown kind was kept unread; saving writes it back as it was."},
    {"AnUnknownChildOfAClassInAPackage",
     ReportModel(ReportPackageXml("Läden", 10, ReportClassXml("Kiste", 200, "<Zukunft Stufe=\"2\"/>")) + ReportPackageXml("Default", 12)),
     ZyLoadReport::Kind::SkippedElement, ZyLoadReportPatterns::kSkippedInClass, {"Zukunft", "Kiste"}, "Läden",
     "In package 'Läden': a \"Zukunft\" element inside the class 'Kiste' was skipped: it has no place there in this "
     "version."},
    {"ARelationEndThatNamesNothing",
     ReportModel(ReportPackageXml("Default", 12, ReportClassXml("A", 200) + kReportRelationToNowhere)),
     ZyLoadReport::Kind::UnresolvedReference, ZyLoadReportPatterns::kRelationEndNotFound, {"toNowhere"}, "",
     "the relation 'toNowhere' was removed: one of its ends was not found."},
    {"APlacementOfNothing",
     ReportModel(ReportPackageXml("Default", 12,
                      "<ClassDiagram Name=\"Bild\" HasStereoType=\"false\" Type=\"2\"><Guid ID1=\"30\" ID2=\"1\" "
                      "ID3=\"1\" ID4=\"1\"/><GraphObject><ObjectGuid><Guid ID1=\"299\" ID2=\"1\" ID3=\"1\" "
                      "ID4=\"1\"/></ObjectGuid></GraphObject></ClassDiagram>")),
     ZyLoadReport::Kind::RemovedGraphic, ZyLoadReportPatterns::kPlacementRemovedOn, {"Bild"}, "",
     "a placement on the diagram 'Bild' was removed: the element it showed was not found."},
    {"AFileOfAnotherKind",
     [](const std::string& folder, ZyLoadReport& report) {
         // The content is scrambled properly, so the refusal comes from the root element and not
         // from unreadable bytes.
         ASSERT_TRUE(ZyEnCrypt::EncryptMemoryToFile("<Other/>", folder + "/o.zvo", ZyEnCrypt::kProgramKey));
         delete ZyvaneModel::ReadModel(folder + "/o.zvo", &report);
     },
     ZyLoadReport::Kind::UnreadableFile, ZyLoadReportPatterns::kNotAModelFile, {kReportFolder + "/o.zvo"}, "",
     "the file '" + kReportFolder + "/o.zvo' is not a model file."},
    {"ALibraryFoundBesideTheFile",
     [](const std::string& folder, ZyLoadReport& report) {
         WriteReportLibrary(folder + "/lib/Parts.zvk");
         // The link names old/lib/Parts.zvk, which does not exist, while lib/Parts.zvk lies beside
         // the model file. The read has to find the second from the first and report both paths,
         // in that order.
         ReadReportModel(folder + "/m.zvo", ReportLinkXml(folder + "/old/lib/Parts.zvk") + ReportPackageXml("Default", 12), report);
     },
     ZyLoadReport::Kind::FoundElsewhere, ZyLoadReportPatterns::kLibraryMoved,
     {kReportFolder + "/old/lib/Parts.zvk", kReportFolder + "/lib/Parts.zvk"}, "",
     "the library '" + kReportFolder + "/old/lib/Parts.zvk' was not found there; it was read from '" + kReportFolder +
         "/lib/Parts.zvk', where it lies relative to this file, and is saved by that place."},
    {"ALibraryThatCannotBeRead",
     [](const std::string& folder, ZyLoadReport& report) {
         ReadReportModel(folder + "/m.zvo", ReportLinkXml(folder + "/none.zvk") + ReportPackageXml("Default", 12), report);
     },
     ZyLoadReport::Kind::UnreadableLibrary, ZyLoadReportPatterns::kLibraryUnreadable,
     {kReportFolder + "/none.zvk", kReportReason}, "",
     "the library '" + kReportFolder + "/none.zvk' could not be read (" + kReportReason +
         "): the link to it is kept without contents and saved as it was."},
    {"ReferencesIntoALibraryThatCannotBeRead",
     [](const std::string& folder, ZyLoadReport& report) {
         // Without the broken link the relation to 299 would be removed, as in
         // ARelationEndThatNamesNothing. With a library unread, the one missing element is counted
         // instead, which gives the argument "1".
         ReadReportModel(folder + "/m.zvo",
                   ReportLinkXml(folder + "/none.zvk") + ReportPackageXml("Default", 12, ReportClassXml("A", 200) + kReportRelationToNowhere),
                   report);
     },
     ZyLoadReport::Kind::KeptReference, ZyLoadReportPatterns::kReferencesKept, {"1"}, "",
     "1 element(s) that the file refers to were not found; they are taken to belong to a library that could not be "
     "read, and the references to them are kept."},
    {"APartRefusedInAPackage", ReportErrorInPackage(ZyErrorChildRefused), ZyLoadReport::Kind::RefusedChild,
     ZyLoadReportPatterns::kPartRefused, {}, "A/B",
     "In package 'A/B': a part of an element was refused by its owner and left out."},
    {"AGraphicRecordWithoutElement", ReportErrorInPackage(ZyErrorNullElementId), ZyLoadReport::Kind::RemovedGraphic,
     ZyLoadReportPatterns::kGraphicWithoutElement, {}, "A/B",
     "In package 'A/B': a graphic record without a usable element was left out."},
    {"AnErrorOfAnyOtherKind", ReportErrorInPackage(77), ZyLoadReport::Kind::UnreadableChild,
     ZyLoadReportPatterns::kPartLeftOut, {"77"}, "A/B", "In package 'A/B': a part of the file was left out (error 77)."},
};

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: it would match at every position and the loop would
// not end.
std::string ReportReplaced(std::string text, const std::string& what, const std::string& by)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

class ZyLoadReportTest : public testing::TestWithParam<ReportCase>
{
};

} // namespace

TEST_P(ZyLoadReportTest, EachEntryKeepsItsPatternAndArgumentsAndItsSentence)
{
    const ReportCase& c = GetParam();
    zytest::TempFolder folder;
    // The error state outlives a test, so an error left by an earlier row is cleared first.
    ResetZyErrorState();
    ZyLoadReport report;
    // A failed ASSERT inside the row's function ends that function alone; the test goes on and
    // then normally stops at the lookup below.
    c.produce(folder.Path(), report);
    // Searched by kind and not by position, because an unread library, for one, leaves its own
    // entry beside the kept references.
    const auto found = std::find_if(report.GetEntries().begin(), report.GetEntries().end(),
                                    [&c](const ZyLoadReport::Entry& entry) { return entry.kind == c.kind; });
    ASSERT_NE(found, report.GetEntries().end());
    const ZyLoadReport::Entry& entry = *found;
    EXPECT_EQ(report.Count(c.kind), 1u);

    EXPECT_EQ(entry.pattern, c.pattern);
    const std::vector<const char*>& all = ZyLoadReportPatterns::All();
    // The pattern must also be listed in All(), so one that is used but not listed fails here.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&entry](const char* p) { return entry.pattern == p; }));
    std::string reason;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < c.arguments.size(); ++i)
    {
        // The bound check covers an entry with too few arguments: the reason then stays empty and
        // the comparison of the two lists fails.
        if (c.arguments[i] == kReportReason && i < entry.arguments.size())
            reason = entry.arguments[i];
        arguments.push_back(c.arguments[i] == kReportReason ? reason : ReportReplaced(c.arguments[i], kReportFolder, folder.Path()));
    }
    EXPECT_EQ(entry.arguments, arguments);
    EXPECT_EQ(entry.place, c.place);
    // The reason accepted from the entry's arguments is tested here, since the sentence must
    // contain the same words. It goes in last, so its own text is not searched for the folder
    // marker.
    EXPECT_EQ(entry.text, ReportReplaced(ReportReplaced(c.text, kReportFolder, folder.Path()), kReportReason, reason));
    // Composing from the stored parts with the English patterns must give the stored sentence
    // back, which shows that the parts lose nothing.
    EXPECT_EQ(ZyLoadReport::Compose(entry, entry.pattern, ZyLoadReportPatterns::kInPackage), entry.text);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ZyLoadReportTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// Another language's pattern puts the arguments where it needs them; an
// argument that looks like a place holder is shown as it is.
TEST(ZyLoadReportFillTest, PutsEachArgumentInItsPlaceOnce)
{
    // One pass over the pattern: filling %2 first and then searching again for %1 would give "ba
    // in a, ba".
    EXPECT_EQ(ZyLoadReport::Fill("%2 in %1, %2", {"a", "b%1"}), "b%1 in a, b%1");
    // A percent sign without a number stays, and so does %3, for which there is no argument.
    EXPECT_EQ(ZyLoadReport::Fill("100% of %1 (%3)", {"x"}), "100% of x (%3)");
    ZyLoadReport report;
    report.Add(ZyLoadReport::Kind::RemovedGraphic, "no places");
    EXPECT_EQ(report.GetEntries().front().text, "no places");
    // The entry has no place, so the lead-in pattern is not used and the sentence is the bare
    // pattern.
    EXPECT_EQ(ZyLoadReport::Compose(report.GetEntries().front(), "keine Stellen", "in %1: %2"), "keine Stellen");
}
