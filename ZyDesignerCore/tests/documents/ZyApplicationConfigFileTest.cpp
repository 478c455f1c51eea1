/*
 * Checks how ZyApplicationConfig writes and reads its XML file: the layout, round trips, the rules
 * for partial or odd content, the joining of two running copies' work and the behaviour when
 * reading or saving fails. The fixture points the shared Config() object at a file in a temporary
 * folder; tests save from that object or write the XML by hand, then read. Reading appends to the
 * recent lists, so a test that compares them first clears them or resets the object with Saved().
 * That reset replaces the path as well, so SetPath has to follow before the next read or save.
 */
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "ZyApplicationConfig.h"
#include "ZySafeFile.h"

using zytest::ConfigTest;
using zytest::FormatXml;
using zytest::MakeFormat;

namespace {

// Element names in the order the file must hold them. Entry i belongs to entry i of
// kFormatMembers, so a new format has to go into both tables at the same place, or the checks
// would compare one element with another member.
const char* const kFormatElements[] = {
    "ClassDefFormat",     "GeneralDefFormat",  "ActorDefFormat",           "UseCaseDefFormat",
    "InterfaceDefFormat", "ObjectDefFormat",   "StateDefFormat",           "StartDefFormat",
    "EndDefFormat",       "ActivityDefFormat", "DecisionDefFormat",        "SynchronizationDefFormat",
    "SwimlaneDefFormat",  "ObjectInSeqDefFormat", "ActivationDefFormat",   "ComponentDefFormat",
    "NodeDefFormat",      "DeviceDefFormat",   "PackageDefFormat",         "NoteDefFormat",
};

using Member = ZyFormat ZyApplicationConfig::*;
// Pointers to members, so that one loop can reach the same format in several configuration
// objects, as in c.*kFormatMembers[i] against written.*kFormatMembers[i].
const Member kFormatMembers[] = {
    &ZyApplicationConfig::m_ClassDefFormat,      &ZyApplicationConfig::m_GeneralDefFormat,
    &ZyApplicationConfig::m_ActorDefFormat,      &ZyApplicationConfig::m_UseCaseDefFormat,
    &ZyApplicationConfig::m_InterfaceDefFormat,  &ZyApplicationConfig::m_ObjectDefFormat,
    &ZyApplicationConfig::m_StateDefFormat,      &ZyApplicationConfig::m_StartDefFormat,
    &ZyApplicationConfig::m_EndDefFormat,        &ZyApplicationConfig::m_ActivityDefFormat,
    &ZyApplicationConfig::m_DecisionDefFormat,   &ZyApplicationConfig::m_SynchronizationDefFormat,
    &ZyApplicationConfig::m_SwimlaneDefFormat,   &ZyApplicationConfig::m_ObjectInSeqDefFormat,
    &ZyApplicationConfig::m_ActivationDefFormat, &ZyApplicationConfig::m_ComponentDefFormat,
    &ZyApplicationConfig::m_NodeDefFormat,       &ZyApplicationConfig::m_DeviceDefFormat,
    &ZyApplicationConfig::m_PackageDefFormat,    &ZyApplicationConfig::m_NoteDefFormat,
};

// The file's bytes without any decoding, so tests can compare the exact text. The result of the
// read is not reported here.
std::string ReadFile(const std::string& path)
{
    std::string bytes;
    ZySafeFile::ReadWhole(path, bytes);
    return bytes;
}

// The opening tag of the root, as the file holds it.
std::string RootTag(const std::string& text)
{
    // The search has no closing bracket after the name, as attributes follow it. The tag ends at
    // the first '>' found, so this suits attribute values that hold no such character. If either
    // search fails the result is empty; for a tag from position 40 to 99 the length is 99 - 40 + 1
    // = 60, the '>' included.
    const std::size_t start = text.find("<ZyvaneDesignerConfig");
    const std::size_t end = text.find('>', start);
    return start == std::string::npos || end == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

// Takes the names in queue order and keeps duplicates, so a comparison shows both the order and
// the number of entries.
std::vector<std::string> Names(const ZyApplicationConfig::RecentFileQueue& queue)
{
    std::vector<std::string> names;
    for (const RecentFile& file : queue)
        names.push_back(file.m_strName);
    return names;
}

// A configuration file in a temporary folder that the singleton reads and writes.
class ConfigFileTest : public ConfigTest
{
protected:
    // Runs before each test of this fixture. The editor is set to a fixed text so that the exact
    // root tag expected by the layout test does not depend on another value.
    ConfigFileTest()
    {
        Config().SetPath(Wide(m_folder.Path() + "/").c_str());
        Config().m_strDefaultEditor = "gedit";
    }

    std::string FilePath() const { return m_folder.File("ZyvaneConfig.xml"); }
    std::string FileText() const { return ReadFile(FilePath()); }
    // ASSERT_TRUE leaves this method and not the test that called it. The test is marked as failed
    // but runs on.
    void WriteConfigFile(const std::string& text) const { ASSERT_TRUE(ZySafeFile::WriteWhole(FilePath(), text)); }
    // A file with the right root holding the given attributes and children.
    void WriteRoot(const std::string& attributes, const std::string& children = std::string()) const
    {
        WriteConfigFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZyvaneDesignerConfig" + attributes + ">" +
                        children + "</ZyvaneDesignerConfig>");
    }

    // Being a member, the folder exists before the constructor body uses its path and is removed
    // when the test object is destroyed.
    zytest::TempFolder m_folder;
};

// A configuration with every persisted member away from its default.
void FillEveryMember(ZyApplicationConfig& c)
{
    c.m_bShowStartDialog = false;
    // Letters from two scripts show that the wide text survives the way into the file's encoding
    // and back.
    c.SetLanguageVersion(L"Fran\u00e7ais \u4E2D\u6587");
    // Quotes, the ampersand and angle brackets need escaping in an attribute value.
    c.m_strDefaultEditor = "\"/opt/My Editor/ed\" --new & <x>";
    c.m_iWindowX = -5;
    c.m_iWindowY = 17;
    c.m_iWindowWidth = 1234;
    c.m_iWindowHeight = 987;
    c.m_iWorkspaceWndX = 3;
    c.m_iWorkspaceWndY = 4;
    c.m_iWorkspaceWndWidth = 321;
    c.m_iWorkspaceWndHeight = 654;
    c.m_iWorkspaceDocking = 0;
    c.m_iDiagramWndStatus = 1;
    c.m_iStatusOfToolBarShow = 0x0F0F0F0F;
    // The bit pattern with the top bit alone set is the smallest 32-bit integer, so the sign must
    // survive both the writing and the parsing.
    c.m_lDefaultFontColor = static_cast<std::int32_t>(0x80000000u);
    c.m_strRecentPath = "/home/u/models/\u00e4 b.zvo";
    c.m_LOGFONT.lfHeight = -20;
    c.m_LOGFONT.lfWeight = 700;
    c.m_LOGFONT.lfItalic = 1;
    // snprintf cuts a name that is too long and always ends it with a null within the fixed array.
    std::snprintf(c.m_LOGFONT.lfFaceName, sizeof c.m_LOGFONT.lfFaceName, "%s", "DejaVu Sans");
    c.m_queRecentWorkspace = {{"ws one", L"/w/1.zvx"}, {"ws two", L"/w/2 \u00fc.zvx"}};
    // One entry has no name, and the first and last are equal. The file has to keep both cases and
    // the order, since plain reading does not join duplicates.
    c.m_queRecentModel = {{"model", L"/m/1.zvo"}, {"", L"/m/unnamed.zvo"}, {"model", L"/m/1.zvo"}};
    // The seed gives the formats differing values, so two that were swapped would be noticed. The
    // first has seed 16: line style 16 % 5 = 1, fill style 16 % 3 = 1, hollow 0, font colour 48
    // and height -16. The second has 16 + 257 = 273: styles 3 and 0, hollow 1, font colour 819 and
    // height -273. The step is odd, so hollow alternates from one format to the next.
    std::uint32_t seed = 0x10;
    for (Member member : kFormatMembers)
    {
        ZyFormat& f = c.*member;
        f = MakeFormat(seed, static_cast<std::int32_t>(seed % 7 + 1), 0xFFFFFF - seed);
        f.m_LineFormat.m_uiStyle = seed % 5;
        f.m_FillFormat.m_uiStyle = seed % 3;
        f.m_FillFormat.m_iHollow = static_cast<std::int32_t>(seed % 2);
        f.m_FontFormat.m_ulColor = seed * 3;
        f.m_FontFormat.m_LogFont.lfHeight = -static_cast<std::int32_t>(seed);
        seed += 0x101;
    }
}

} // namespace

// Compares a saved file with literal text, so a change of attribute names, element order or
// default values shows up here first.
TEST_F(ConfigFileTest, WritesTheFileLayoutInOrder)
{
    Config().m_strRecentPath = "/home/u/a.zvo";
    Config().m_queRecentWorkspace = {{"Work", L"/home/u/work.zvx"}};
    Config().m_queRecentModel = {{"M1", L"/home/u/m1.zvo"}, {"M2", L"/home/u/m2.zvo"}};
    // Filled on purpose although the file has no place for it: the list of children expected below
    // contains no library entry.
    Config().m_queRecentLibrary = {{"L", L"/home/u/l.zvk"}};
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    // The full path is put together from folder and file name during the save.
    EXPECT_EQ(Config().m_wszFullPath, Wide(FilePath()));

    const std::string text = FileText();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << text.substr(0, 60);
    // The whole document stands on one line. Other checks here search for neighbouring elements as
    // one piece of text and rely on that.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The DOM keeps attributes ordered by name, so that is their order in the file.
    EXPECT_EQ(RootTag(text),
              "<ZyvaneDesignerConfig DefaultEditor=\"gedit\" DefaultFontColor=\"0\" DiagramWndStatus=\"3\" "
              "LanguageVersion=\"Original Language\" RecentPath=\"/home/u/a.zvo\" ShowStartDialog=\"true\" "
              "StatusOfToolBarShow=\"268435455\" WindowHeight=\"700\" WindowWidth=\"1000\" WindowX=\"0\" "
              "WindowY=\"0\" WorkspaceDocking=\"1\" WorkspaceWndHeight=\"500\" WorkspaceWndWidth=\"200\" "
              "WorkspaceWndX=\"0\" WorkspaceWndY=\"0\">");

    ZyXml::DocumentPtr doc = zytest::Parse(text);
    ASSERT_TRUE(doc);
    const xercesc::DOMElement* root = doc->getDocumentElement();
    // The fixed part comes first: header, font, then one name per recent entry, which is why
    // RecentModel stands twice. The loop adds the format elements in table order.
    std::string expectedChildren = "GenerateBy Warning VersionInfo LOGFONT RecentWorkspace RecentModel RecentModel";
    for (const char* name : kFormatElements)
        expectedChildren += std::string(" ") + name;
    EXPECT_EQ(zytest::ChildNames(root), expectedChildren);

    EXPECT_NE(text.find("<GenerateBy>ZyvaneDesigner</GenerateBy>"
                        "<Warning>Don't modify this file by text editer!</Warning>"
                        "<VersionInfo>2008.5.25</VersionInfo>"),
              std::string::npos);
    // The search text runs on into ClassDefFormat, so it also proves that no other element stands
    // between the last recent entry and the first format.
    EXPECT_NE(text.find("<RecentWorkspace Name=\"Work\">/home/u/work.zvx</RecentWorkspace>"
                        "<RecentModel Name=\"M1\">/home/u/m1.zvo</RecentModel>"
                        "<RecentModel Name=\"M2\">/home/u/m2.zvo</RecentModel><ClassDefFormat>"),
              std::string::npos);
    EXPECT_NE(text.find(zytest::LogFontXml(Config().m_LOGFONT)), std::string::npos);

    // Each format element holds exactly the Format element of its member.
    for (std::size_t i = 0; i < std::size(kFormatElements); ++i)
    {
        // The assertion on the next line has to stop the test when the element is missing, because
        // the checks after it use the pointer.
        const xercesc::DOMElement* element = ZyXml::FirstChildElement(root, kFormatElements[i]);
        ASSERT_NE(element, nullptr) << kFormatElements[i];
        EXPECT_EQ(zytest::ChildNames(element), "Format");
        EXPECT_EQ(zytest::ToXml(element->getFirstChild()), FormatXml(Config().*kFormatMembers[i]))
            << kFormatElements[i];
    }
}

// An empty path leaves the attribute out altogether. The second half shows what follows for the
// reader: an absent attribute leaves the value in memory as it is.
TEST_F(ConfigFileTest, EmptyRecentPathIsNotWrittenAndReadingKeepsTheMember)
{
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    EXPECT_EQ(FileText().find("RecentPath"), std::string::npos);
    EXPECT_EQ(FileText().find("RecentWorkspace"), std::string::npos);

    // Set after the save, so the file knows nothing of it; if it is still there after reading, the
    // reader did not touch it.
    Config().m_strRecentPath = "/kept/by/reader.zvo";
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_strRecentPath, "/kept/by/reader.zvo");
}

// Saves a configuration full of unusual values, resets the object and reads the file back. A
// member newly added to the file needs a value in FillEveryMember and a line in the table here, or
// nothing would notice its loss.
TEST_F(ConfigFileTest, EveryPersistedMemberRoundTrips)
{
    FillEveryMember(Config());
    Config().m_queRecentLibrary = {{"lib", L"/l.zvk"}};
    // A copy taken before the save, because the shared object is reset and filled again below.
    const ZyApplicationConfig written = Config();
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);

    // Back to the defaults, then read.
    Config() = Saved();
    // The reset has replaced the folder as well, so without this line the read would look
    // elsewhere.
    Config().SetPath(Wide(m_folder.Path() + "/").c_str());
    // Differs from the "lib" entry present during the save. If "other" alone remains after
    // reading, the library list was neither stored nor cleared.
    Config().m_queRecentLibrary = {{"other", L"/o.zvk"}};
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);

    const ZyApplicationConfig& c = Config();
    // Pairs a label with a comparison, so one loop can run comparisons on members of different
    // types and name the one that fails.
    struct Case
    {
        const char* what;
        std::function<bool()> same;
    };
    const Case cases[] = {
        {"ShowStartDialog", [&] { return c.m_bShowStartDialog == written.m_bShowStartDialog; }},
        {"LanguageVersion", [&] { return c.m_wszLanguageVersion == written.m_wszLanguageVersion; }},
        {"DefaultEditor", [&] { return c.m_strDefaultEditor == written.m_strDefaultEditor; }},
        {"WindowX", [&] { return c.m_iWindowX == written.m_iWindowX; }},
        {"WindowY", [&] { return c.m_iWindowY == written.m_iWindowY; }},
        {"WindowWidth", [&] { return c.m_iWindowWidth == written.m_iWindowWidth; }},
        {"WindowHeight", [&] { return c.m_iWindowHeight == written.m_iWindowHeight; }},
        {"WorkspaceWndX", [&] { return c.m_iWorkspaceWndX == written.m_iWorkspaceWndX; }},
        {"WorkspaceWndY", [&] { return c.m_iWorkspaceWndY == written.m_iWorkspaceWndY; }},
        {"WorkspaceWndWidth", [&] { return c.m_iWorkspaceWndWidth == written.m_iWorkspaceWndWidth; }},
        {"WorkspaceWndHeight", [&] { return c.m_iWorkspaceWndHeight == written.m_iWorkspaceWndHeight; }},
        {"WorkspaceDocking", [&] { return c.m_iWorkspaceDocking == written.m_iWorkspaceDocking; }},
        {"DiagramWndStatus", [&] { return c.m_iDiagramWndStatus == written.m_iDiagramWndStatus; }},
        {"StatusOfToolBarShow", [&] { return c.m_iStatusOfToolBarShow == written.m_iStatusOfToolBarShow; }},
        {"DefaultFontColor", [&] { return c.m_lDefaultFontColor == written.m_lDefaultFontColor; }},
        {"RecentPath", [&] { return c.m_strRecentPath == written.m_strRecentPath; }},
        {"LOGFONT", [&] { return zytest::LogFontXml(c.m_LOGFONT) == zytest::LogFontXml(written.m_LOGFONT); }},
        {"RecentWorkspace", [&] { return c.m_queRecentWorkspace == written.m_queRecentWorkspace; }},
        {"RecentModel", [&] { return c.m_queRecentModel == written.m_queRecentModel; }},
        // The library list is not in the file.
        {"RecentLibrary", [&] { return Names(c.m_queRecentLibrary) == std::vector<std::string>{"other"}; }},
    };
    for (const Case& check : cases)
        EXPECT_TRUE(check.same()) << check.what;
    // Formats are compared by their XML text, which covers the values that are written to the
    // file.
    for (std::size_t i = 0; i < std::size(kFormatMembers); ++i)
        EXPECT_EQ(FormatXml(c.*kFormatMembers[i]), FormatXml(written.*kFormatMembers[i])) << kFormatElements[i];
    EXPECT_EQ(c.m_lDefaultFontColor, static_cast<std::int32_t>(0x80000000u));
    // The value is stored as a signed decimal number and not as the unsigned 2147483648.
    EXPECT_NE(FileText().find("DefaultFontColor=\"-2147483648\""), std::string::npos);
}

// A file formatted by hand, every element on a line of its own, reads as
// the one-line file the program writes.
TEST_F(ConfigFileTest, AnIndentedFileReadsAsItsOneLineForm)
{
    FillEveryMember(Config());
    const ZyApplicationConfig written = Config();
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    std::string text = FileText();
    // The inserted text is a '>', a line break, four blanks and a '<', so the '<' now stands at at
    // + 6 and the search goes on from there. Starting at that character still finds the next pair
    // and cannot find the same one again. Texts such as recent paths are not changed, because
    // there the tags do not touch.
    for (std::size_t at = text.find("><"); at != std::string::npos; at = text.find("><", at + 6))
        text.replace(at, 2, ">\n    <");
    WriteConfigFile(text);

    Config() = Saved();
    Config().SetPath(Wide(m_folder.Path() + "/").c_str());
    // Line breaks and blanks now stand as text nodes in front of the child elements. The reader
    // has to pass over them, above all where a format element must begin with its Format child.
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    const ZyApplicationConfig& c = Config();
    EXPECT_EQ(zytest::LogFontXml(c.m_LOGFONT), zytest::LogFontXml(written.m_LOGFONT));
    EXPECT_EQ(c.m_queRecentWorkspace, written.m_queRecentWorkspace);
    EXPECT_EQ(c.m_queRecentModel, written.m_queRecentModel);
    for (std::size_t i = 0; i < std::size(kFormatMembers); ++i)
        EXPECT_EQ(FormatXml(c.*kFormatMembers[i]), FormatXml(written.*kFormatMembers[i])) << kFormatElements[i];
}

// Saving must leave the lists in memory alone, and a second save must not join the file's entries
// in once more. Equal bytes after both saves show the latter.
TEST_F(ConfigFileTest, SavingTwiceKeepsTheRecentLists)
{
    Config().m_queRecentWorkspace = {{"W", L"/w.zvx"}};
    Config().m_queRecentModel = {{"A", L"/a.zvo"}, {"B", L"/b.zvo"}};
    const auto workspaces = Config().m_queRecentWorkspace;
    const auto models = Config().m_queRecentModel;

    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    const std::string first = FileText();
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    EXPECT_EQ(FileText(), first);
    EXPECT_NE(first.find("<RecentModel Name=\"B\">/b.zvo</RecentModel>"), std::string::npos);
    EXPECT_EQ(Config().m_queRecentWorkspace, workspaces);
    EXPECT_EQ(Config().m_queRecentModel, models);

    // The next start reads them back once.
    Config().m_queRecentWorkspace.clear();
    Config().m_queRecentModel.clear();
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_queRecentWorkspace, workspaces);
    EXPECT_EQ(Config().m_queRecentModel, models);
}

// Two copies of the program on one configuration file, both started before
// either exits: the one that exits last keeps what the first wrote.
TEST_F(ConfigFileTest, TwoCopiesExitingInTurnKeepBothCopiesWork)
{
    WriteRoot(" ShowStartDialog=\"true\" WindowX=\"5\" WindowY=\"6\"",
              "<RecentWorkspace Name=\"W\">/w.zvx</RecentWorkspace>"
              "<RecentModel Name=\"Old\">/old.zvo</RecentModel><RecentModel Name=\"Shop\">/shop.zvo</RecentModel>");
    // Both objects are copies with the same path, and each reads the file for itself. They start
    // from the same state: models Old and Shop, window position 5 and 6.
    ZyApplicationConfig first = Config();
    ZyApplicationConfig second = Config();
    ASSERT_EQ(first.ReadApplicationConfig(), 1);
    ASSERT_EQ(second.ReadApplicationConfig(), 1);

    // This file has the name of an existing entry but another path. It counts as a new file, so
    // entries are told apart by path and not by name.
    first.AddRecentModel({"Shop", L"/docs/shop2.zvo"});
    first.AddRecentWorkspace({"Mine", L"/mine.zvx"});
    first.m_iWindowX = 100;
    first.m_ClassDefFormat.m_FillFormat.m_ulColor = 0x123456;
    second.AddRecentModel({"Other", L"/other.zvo"});
    // This path is in the list already, so the entry moves to the newest place. The second copy
    // now holds Old, Other, Shop.
    second.AddRecentModel({"Shop", L"/shop.zvo"});
    // The entry is found by its path although the name given is empty. Other and Shop remain.
    second.RemoveRecentModel({"", L"/old.zvo"});
    second.m_iWindowX = 200;
    second.m_iWindowY = 300;
    second.SetLanguageVersion(L"Deutsch");

    // The second copy saves first and the first one last, so it is the first copy that has to join
    // its changes with a file it has not seen. The order of these two lines decides the results
    // expected below.
    ASSERT_EQ(second.SaveApplicationConfig(), 1);
    ASSERT_EQ(first.SaveApplicationConfig(), 1);

    // The shared object serves as a neutral reader here, and its lists must be empty because
    // reading appends.
    Config().m_queRecentModel.clear();
    Config().m_queRecentWorkspace.clear();
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    // Each file once; the last writer's new file newest; the removal kept.
    EXPECT_EQ(Names(Config().m_queRecentModel), (std::vector<std::string>{"Other", "Shop", "Shop"}));
    // Ends the test when the count is wrong, before the indexed checks reach past the end. Two
    // entries are called Shop, so their paths have to be checked as well.
    ASSERT_EQ(Config().m_queRecentModel.size(), 3u);
    EXPECT_EQ(Config().m_queRecentModel[1].m_wszFilePath, L"/shop.zvo");
    EXPECT_EQ(Config().m_queRecentModel[2].m_wszFilePath, L"/docs/shop2.zvo");
    EXPECT_EQ(Names(Config().m_queRecentWorkspace), (std::vector<std::string>{"W", "Mine"}));
    // Settings: the last writer's where it changed them, the other's elsewhere.
    EXPECT_EQ(Config().m_iWindowX, 100);
    // The first copy still held 6 when it saved last. It had not changed that value since reading,
    // so the other copy's 300 stays. WindowX was changed by both, from 5 to 200 and to 100, and
    // there the last save counts.
    EXPECT_EQ(Config().m_iWindowY, 300);
    EXPECT_EQ(std::wstring(Config().GetLanguageVersion()), L"Deutsch");
    EXPECT_EQ(Config().m_ClassDefFormat.m_FillFormat.m_ulColor, 0x123456u);
    EXPECT_TRUE(Config().m_bShowStartDialog);

    // The copy that wrote goes on from what it wrote: a second save after the
    // other copy wrote again still joins the other's new files in.
    second.AddRecentModel({"Late", L"/late.zvo"});
    ASSERT_EQ(second.SaveApplicationConfig(), 1);
    first.AddRecentModel({"Last", L"/last.zvo"});
    ASSERT_EQ(first.SaveApplicationConfig(), 1);
    Config().m_queRecentModel.clear();
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Names(Config().m_queRecentModel), (std::vector<std::string>{"Other", "Shop", "Shop", "Late", "Last"}));
    // The second copy still has 200 in memory but has not changed it since its own save, so it
    // must not write it over the 100 in the file.
    EXPECT_EQ(Config().m_iWindowX, 100);
}

// Runs a table of attributes and children through the reader. Each row starts from a fresh
// configuration and states what must hold afterwards; the reader is expected to report success for
// all of them, however odd the values are.
TEST_F(ConfigFileTest, ReadingAppliesTheFileRules)
{
    struct Case
    {
        const char* what;
        std::string attributes;
        std::string children;
        // Receives the configuration after the read and tells whether the rule of the row was
        // kept.
        std::function<bool(const ZyApplicationConfig&)> holds;
    };
    // Longer than the 255 characters that are kept, so the row that uses it expects exactly 255.
    const std::string lang300(300, 'x');
    // Entries m1 to m8 with the paths /m1 to /m8, so the first and last show that the order is
    // kept.
    std::string eightModels;
    for (int i = 1; i <= 8; ++i)
        eightModels += "<RecentModel Name=\"m" + std::to_string(i) + "\">/m" + std::to_string(i) + "</RecentModel>";
    // Names a single colour and nothing else. Rows can see that this value arrives while the rest
    // of the format stays as it was.
    const std::string oddFormat = "<Format><FillFormat Color=\"1\"/></Format>";
    // ShowStartDialog follows a rule of its own: when it is absent it becomes false, while the
    // other absent attributes leave their members unchanged. Numbers are read from the leading
    // digits, so "12abc" gives 12, text without digits gives 0, and a number beyond the range
    // gives the largest 32-bit integer.
    const Case cases[] = {
        {"no ShowStartDialog turns the start sheet off", "", "", [](auto& c) { return !c.m_bShowStartDialog; }},
        {"only exact true is true", " ShowStartDialog=\"TRUE\"", "", [](auto& c) { return !c.m_bShowStartDialog; }},
        {"true", " ShowStartDialog=\"true\"", "", [](auto& c) { return c.m_bShowStartDialog; }},
        {"other attributes absent keep the members", "", "",
         [](auto& c) {
             // These are the values from before the read. 0x0FFFFFFF is the 268435455 that the
             // layout test finds in a saved file.
             return c.m_strDefaultEditor == "gedit" && c.m_iWindowWidth == 1000 &&
                    c.m_wszLanguageVersion == L"Original Language" && c.m_iStatusOfToolBarShow == 0x0FFFFFFF;
         }},
        {"leading digits", " WindowX=\"12abc\"", "", [](auto& c) { return c.m_iWindowX == 12; }},
        {"no digits", " WindowX=\"abc\"", "", [](auto& c) { return c.m_iWindowX == 0; }},
        {"blank and sign", " WindowY=\"  -7\"", "", [](auto& c) { return c.m_iWindowY == -7; }},
        {"too large saturates", " WindowHeight=\"99999999999999999999\"", "",
         [](auto& c) { return c.m_iWindowHeight == 2147483647; }},
        {"every counted attribute", " WorkspaceDocking=\"5\" DiagramWndStatus=\"1\" DefaultFontColor=\"-1\"", "",
         [](auto& c) { return c.m_iWorkspaceDocking == 5 && c.m_iDiagramWndStatus == 1 && c.m_lDefaultFontColor == -1; }},
        {"long language name is cut", " LanguageVersion=\"" + lang300 + "\"", "",
         [](auto& c) { return c.m_wszLanguageVersion == std::wstring(255, L'x'); }},
        {"empty editor text replaces", " DefaultEditor=\"\"", "", [](auto& c) { return c.m_strDefaultEditor.empty(); }},
        {"eight recent models, no limit", "", eightModels,
         [](auto& c) {
             return c.m_queRecentModel.size() == 8 && c.m_queRecentModel.front().m_strName == "m1" &&
                    c.m_queRecentModel.back().m_wszFilePath == L"/m8";
         }},
        {"entry without text adds nothing", "", "<RecentModel Name=\"n\"/><RecentWorkspace Name=\"w\"></RecentWorkspace>",
         [](auto& c) { return c.m_queRecentModel.empty() && c.m_queRecentWorkspace.empty(); }},
        {"entry whose first child is an element adds nothing", "",
         "<RecentModel Name=\"n\"><x>/p</x></RecentModel><RecentWorkspace><!--c-->/p</RecentWorkspace>",
         [](auto& c) { return c.m_queRecentModel.empty() && c.m_queRecentWorkspace.empty(); }},
        {"entry without name", "", "<RecentWorkspace>/w.zvx</RecentWorkspace>",
         [](auto& c) {
             return c.m_queRecentWorkspace.size() == 1 && c.m_queRecentWorkspace[0].m_strName.empty() &&
                    c.m_queRecentWorkspace[0].m_wszFilePath == L"/w.zvx";
         }},
        {"format first child not Format leaves it", "", "<ClassDefFormat><Other/>" + oddFormat + "</ClassDefFormat>",
         [](auto& c) { return c.m_ClassDefFormat.m_FillFormat.m_ulColor == 0x00FFFF; }},
        {"format name in another case is ignored", "", "<classdefformat>" + oddFormat + "</classdefformat>",
         [](auto& c) { return c.m_ClassDefFormat.m_FillFormat.m_ulColor == 0x00FFFF; }},
        {"format read from its Format child", "", "<NoteDefFormat>" + oddFormat + "</NoteDefFormat>",
         [](auto& c) {
             // The fill colour comes from the file and the line colour is the earlier one, since
             // the snippet holds no line format.
             return c.m_NoteDefFormat.m_FillFormat.m_ulColor == 1 && c.m_NoteDefFormat.m_LineFormat.m_ulColor == 0xFF0000;
         }},
        {"LOGFONT child", "", "<LOGFONT lfHeight=\"-30\" lfFaceName=\"Noto Sans\"/>",
         [](auto& c) { return c.m_LOGFONT.lfHeight == -30 && std::string(c.m_LOGFONT.lfFaceName) == "Noto Sans"; }},
        {"unknown children and attributes are ignored", " Unknown=\"1\"", "<Unknown/>text<RecentLibrary>/l</RecentLibrary>",
         [](auto& c) { return c.m_queRecentLibrary.empty() && c.m_iWindowX == 0; }},
    };
    for (const Case& c : cases)
    {
        // Without this reset the recent entries of one row would still be in the lists for the
        // next, and rows that expect empty lists would fail.
        Config() = Saved();
        Config().SetPath(Wide(m_folder.Path() + "/").c_str());
        Config().m_strDefaultEditor = "gedit";
        WriteRoot(c.attributes, c.children);
        EXPECT_EQ(Config().ReadApplicationConfig(), 1) << c.what;
        EXPECT_TRUE(c.holds(Config())) << c.what;
    }
}

// Fixes the rule that reading adds behind what is in memory and does not look for duplicates. A
// caller that wants the file's content alone has to clear the lists before it reads.
TEST_F(ConfigFileTest, ReadingTwiceAppendsTheEntriesTwice)
{
    WriteRoot("", "<RecentModel Name=\"a\">/a</RecentModel><RecentWorkspace Name=\"w\">/w</RecentWorkspace>");
    Config().m_queRecentModel = {{"held", L"/held"}};
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Names(Config().m_queRecentModel), (std::vector<std::string>{"held", "a", "a"}));
    EXPECT_EQ(Names(Config().m_queRecentWorkspace), (std::vector<std::string>{"w", "w"}));
}

// A refused file must give 0 and leave the object as it was, even when the damage comes after
// parts that could already have been used. Where a content has a WindowX, it is 5 while the object
// holds 0, so a value taken over too early would show.
TEST_F(ConfigFileTest, BadFilesAreRefusedAndChangeNothing)
{
    // 20000 nested elements, enough to trouble a reader that uses one level of the call stack per
    // element. The unclosed form is used as bad input, and the form with matching end tags as good
    // input at the end.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    std::string deepEnd;
    for (int i = 0; i < 20000; ++i)
        deepEnd += "</a>";
    struct Case
    {
        const char* what;
        std::string content;
    };
    // The binary row gives its length because the text starts with a null character, where a plain
    // C string would end. In the entity row five levels refer ten times each to the one below, so
    // f would grow to 10 x 10 x 10 x 10 x 10 = 100000 copies of the text in a.
    const Case cases[] = {
        {"empty file", ""},
        {"not XML", "ZyvaneDesignerConfig WindowX=5"},
        {"binary", std::string("\x00\xff\xfe\x01garbage", 12)},
        {"truncated", "<?xml version=\"1.0\"?><ZyvaneDesignerConfig WindowX=\"5\"><RecentModel Name=\"a\">/a"},
        {"wrong root", "<UMLModel WindowX=\"5\" ShowStartDialog=\"false\"><RecentModel Name=\"a\">/a</RecentModel></UMLModel>"},
        {"wrong root case", "<zyvanedesignerconfig WindowX=\"5\"/>"},
        {"forbidden character", "<ZyvaneDesignerConfig WindowX=\"5\" DefaultEditor=\"&#1;\"/>"},
        {"entity bomb",
         "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
         "<ZyvaneDesignerConfig WindowX=\"5\" DefaultEditor=\"&f;\"/>"},
        {"deep nesting, unclosed", "<ZyvaneDesignerConfig WindowX=\"5\">" + deep},
    };
    for (const Case& c : cases)
    {
        Config() = Saved();
        Config().SetPath(Wide(m_folder.Path() + "/").c_str());
        Config().m_strDefaultEditor = "gedit";
        // An entry in memory shows that a refused file neither clears the list nor adds its own
        // entries to it.
        Config().m_queRecentModel = {{"held", L"/held"}};
        const ZyApplicationConfig before = Config();
        WriteConfigFile(c.content);
        EXPECT_EQ(Config().ReadApplicationConfig(), 0) << c.what;
        EXPECT_EQ(Config().m_iWindowX, 0) << c.what;
        // The row with the wrong root asks for false here, so true means that its attributes were
        // not applied.
        EXPECT_TRUE(Config().m_bShowStartDialog) << c.what;
        EXPECT_EQ(Config().m_strDefaultEditor, "gedit") << c.what;
        EXPECT_EQ(Config().m_queRecentModel, before.m_queRecentModel) << c.what;
    }

    // Deep nesting that is well formed is read without trouble.
    Config() = Saved();
    Config().SetPath(Wide(m_folder.Path() + "/").c_str());
    WriteRoot(" WindowX=\"5\" ShowStartDialog=\"true\"",
              "<ClassDefFormat><Format><FontFormat>" + deep + deepEnd + "</FontFormat></Format></ClassDefFormat>" +
                  "<RecentModel Name=\"n\">" + deep + deepEnd + "</RecentModel>");
    EXPECT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_iWindowX, 5);
    // The file is accepted, but this entry starts with an element where the path text should be,
    // so it adds nothing to the list.
    EXPECT_TRUE(Config().m_queRecentModel.empty());
}

// Goes through the cases in which there is nothing to parse: no file, something else in its place,
// a file beyond the size limit and an empty file name. In all of them the read returns 0.
TEST_F(ConfigFileTest, MissingOversizedOrUnreadableFilesChangeNothing)
{
    const ZyApplicationConfig before = Config();
    EXPECT_EQ(Config().ReadApplicationConfig(), 0);

    // A folder or a FIFO in the file's place (nobody writes to the FIFO:
    // an ordinary open would wait for ever).
    ::testing::internal::CaptureStderr();
    // The folder takes exactly the file's name, so that opening or checking this path meets
    // something that is no regular file.
    std::filesystem::create_directory(FilePath());
    EXPECT_EQ(Config().ReadApplicationConfig(), 0);
    std::filesystem::remove(FilePath());
    ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
    EXPECT_EQ(Config().ReadApplicationConfig(), 0);
    std::filesystem::remove(FilePath());
    // Capturing must end before the checks, so that their own output is not swallowed. The text
    // has to name both kinds of obstacle, one from each read.
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("folder"), std::string::npos) << told;
    EXPECT_NE(told.find("FIFO"), std::string::npos) << told;

    // Far larger than any configuration: refused before it is read.
    WriteRoot(" WindowX=\"5\"");
    // Grows the file one byte past the limit. What was written stays at its start, with WindowX 5,
    // so an unchanged WindowX shows that this part was not used either.
    std::filesystem::resize_file(FilePath(), ZyApplicationConfig::kMaxFileSize + 1);
    EXPECT_EQ(Config().ReadApplicationConfig(), 0);
    EXPECT_EQ(Config().m_iWindowX, before.m_iWindowX);

    // Without a file name there is no file to look for, whatever the folder holds.
    Config().m_strFileName.clear();
    EXPECT_EQ(Config().ReadApplicationConfig(), 0);
}

TEST_F(ConfigFileTest, ExternalEntitiesAreNeverLoaded)
{
    const std::string secret = m_folder.File("secret.txt");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the configuration is read.
    std::ofstream(secret) << "/TOP/SECRET/PATH";
    WriteConfigFile("<?xml version=\"1.0\"?><!DOCTYPE ZyvaneDesignerConfig [<!ENTITY x SYSTEM \"file://" + secret +
                    "\">]><ZyvaneDesignerConfig ShowStartDialog=\"true\"><RecentModel Name=\"n\">&x;</RecentModel>"
                    "<RecentWorkspace Name=\"w\">/w&x;</RecentWorkspace></ZyvaneDesignerConfig>");
    // The result is left open on purpose: the reader may refuse the file or take it without the
    // entity. What counts is that the text of the outside file turns up in no recent path.
    Config().ReadApplicationConfig();
    for (const RecentFile& file : Config().m_queRecentModel)
        EXPECT_EQ(file.m_wszFilePath.find(L"SECRET"), std::wstring::npos);
    for (const RecentFile& file : Config().m_queRecentWorkspace)
        EXPECT_EQ(file.m_wszFilePath.find(L"SECRET"), std::wstring::npos);

    // A document type that names an outside DTD is read without it.
    WriteConfigFile("<?xml version=\"1.0\"?><!DOCTYPE ZyvaneDesignerConfig SYSTEM \"http://127.0.0.1:9/none.dtd\">"
                    "<ZyvaneDesignerConfig ShowStartDialog=\"true\" WindowX=\"8\"/>");
    // Success with WindowX 8 shows that the reader neither needs the named DTD nor gives up
    // because of it.
    EXPECT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_iWindowX, 8);
}

// A foreign GenerateBy text and the absence of Warning and VersionInfo do not matter; the name of
// the root element is what decides, as the refused files above show.
TEST_F(ConfigFileTest, HeaderBlockIsNotRequired)
{
    WriteRoot(" ShowStartDialog=\"true\" WindowX=\"9\"", "<GenerateBy>SomethingElse</GenerateBy>");
    EXPECT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_iWindowX, 9);
}

// Makes the system refuse a write part of the way through and checks three things: the file on
// disk is still the old one, the caller learns the reason, and the next save works with nothing
// lost from memory.
TEST_F(ConfigFileTest, FailedWriteLeavesTheOldFileIntact)
{
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    const std::string old = FileText();
    // The old file has to be larger than the 512 bytes allowed below, or the new one might fit and
    // the write would succeed.
    ASSERT_GT(old.size(), 1000u);

    Config().m_iWindowX = 77;
    Config().m_queRecentModel = {{"kept", L"/kept.zvo"}};
    // A file-size limit below the file's size makes the write fail half way.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when the limit is passed. With the signal ignored,
    // the write returns the error EFBIG instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Lowers the soft limit and leaves the hard one alone, so an ordinary process may raise it
    // again afterwards.
    limited.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    ::testing::internal::CaptureStderr();
    // The result is stored and checked later. The limit holds for the whole process, so it is
    // lifted again before any check can write output or end the test.
    const int result = Config().SaveApplicationConfig();
    const std::string told = ::testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // An I/O failure, with the system's reason; the folder is writable.
    EXPECT_EQ(result, ZyApplicationConfig::kSaveFailedIO);
    // Pins the number behind the constant as well, since callers get a plain int.
    EXPECT_EQ(result, 5001);
    // The text is taken from strerror, so the check does not depend on the wording or language of
    // the system.
    EXPECT_NE(Config().GetSaveError().find(std::strerror(EFBIG)), std::string::npos) << Config().GetSaveError();
    EXPECT_NE(told.find(std::strerror(EFBIG)), std::string::npos) << told;
    EXPECT_EQ(FileText(), old);
    // The old file is the single entry, so no half-written helper file stays behind in the folder.
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"ZyvaneConfig.xml"});
    // Nothing is shown for an I/O failure: the caller reports it.
    EXPECT_TRUE(s_messages.empty());
    // Nothing was used up: the next save has everything.
    EXPECT_EQ(Names(Config().m_queRecentModel), std::vector<std::string>{"kept"});
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    // A save that succeeds also clears the error text of the one before.
    EXPECT_TRUE(Config().GetSaveError().empty());
    EXPECT_NE(FileText().find("<RecentModel Name=\"kept\">/kept.zvo</RecentModel>"), std::string::npos);
}

// The two cases end differently. A missing folder gives 5000 and one message to the user; an empty
// file name gives 0 and no message. Neither creates anything.
TEST_F(ConfigFileTest, SaveWithoutAFolderOrNameWritesNothing)
{
    Config().SetPath(Wide(m_folder.File("missing") + "/").c_str());
    EXPECT_EQ(Config().SaveApplicationConfig(), 5000);
    EXPECT_EQ(s_messages.size(), 1u);
    EXPECT_TRUE(m_folder.Entries().empty());

    // Drops the message of the first case, so the count after the second is its own.
    s_messages.clear();
    Config().SetPath(Wide(m_folder.Path() + "/").c_str());
    Config().m_strFileName.clear();
    EXPECT_EQ(Config().SaveApplicationConfig(), 0);
    EXPECT_TRUE(s_messages.empty());
    EXPECT_TRUE(m_folder.Entries().empty());
}

// The fixture's path ends in a slash and this one does not. Both must lead to the same full path,
// so the separator is added when it is missing.
TEST_F(ConfigFileTest, FolderWithoutTrailingSlashStillHoldsTheFile)
{
    Config().SetPath(Wide(m_folder.Path()).c_str());
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    EXPECT_EQ(Config().m_wszFullPath, Wide(FilePath()));
    EXPECT_TRUE(std::filesystem::exists(FilePath()));
}

// Control characters and broken UTF-8 cannot stand in an XML file. A text that holds them is left
// out, and the save still succeeds with the remaining values.
TEST_F(ConfigFileTest, TextsThatXmlCannotHoldDoNotSpoilTheFile)
{
    // One entry has the control character in its path and another in its name. Both are dropped
    // whole, so of the three only "good" comes back.
    Config().m_queRecentModel = {{"good", L"/good.zvo"}, {"bad", L"/bad\x01name.zvo"}, {"bad\x02", L"/x.zvo"}};
    Config().m_strDefaultEditor = "ed\x01";
    Config().m_strRecentPath = "\xff\xfe";
    Config().m_iWindowX = 31;
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);

    Config() = Saved();
    Config().SetPath(Wide(m_folder.Path() + "/").c_str());
    // The value in memory is still there after the read, which shows that the editor attribute was
    // not written at all, neither empty nor shortened.
    Config().m_strDefaultEditor = "gedit";
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_iWindowX, 31);
    EXPECT_EQ(Names(Config().m_queRecentModel), std::vector<std::string>{"good"});
    EXPECT_EQ(Config().m_strDefaultEditor, "gedit");
    EXPECT_TRUE(Config().m_strRecentPath.empty());
}

// A configuration in a folder named in two scripts, listing files named so
// (as earlier versions wrote them): read, changed and written again whole.
TEST_F(ConfigFileTest, PathsInAnyScriptAreReadAndWrittenBack)
{
    const std::string folder = m_folder.File("K\u00e4se \u4E2D\u6587");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    Config().SetPath(Wide(folder + "/").c_str());
    // The file is written directly because FilePath() names the outer folder, while this test
    // works in a folder below it.
    ASSERT_TRUE(ZySafeFile::WriteWhole(
        folder + "/ZyvaneConfig.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZyvaneDesignerConfig WindowX=\"9\">"
        "<RecentWorkspace Name=\"ws\">/home/li/\u6587\u6863/\u5DE5\u4F5C.zvx</RecentWorkspace>"
        "<RecentModel Name=\"Shop\">/home/anna/Documents/K\u00e4se/Shop.zvo</RecentModel>"
        "<RecentModel Name=\"Library System\">/home/li/\u6587\u6863/Library System.zvo</RecentModel>"
        "</ZyvaneDesignerConfig>"));
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_iWindowX, 9);
    EXPECT_EQ(Names(Config().m_queRecentModel), (std::vector<std::string>{"Shop", "Library System"}));

    // The "./" in the path makes no difference: the entry counts as the Shop file already listed
    // and moves behind Library System. Had the two paths been compared as plain text, Shop would
    // stand there twice.
    Config().AddRecentModel({"Shop", L"/home/anna/Documents/K\u00e4se/./Shop.zvo"});
    // The last character of this file name lies beyond the first 65536 code points, so it takes
    // four bytes in UTF-8.
    Config().AddRecentWorkspace({"Caf\u00e9", L"/home/li/\u6587\u6863/\U0001F9C0.zvx"});
    const ZyApplicationConfig written = Config();
    EXPECT_EQ(Names(written.m_queRecentModel), (std::vector<std::string>{"Library System", "Shop"}));
    ASSERT_EQ(Config().SaveApplicationConfig(), 1);
    const std::string text = ReadFile(folder + "/ZyvaneConfig.xml");
    // The path is stored in its short form, without the "./" it was added with.
    EXPECT_NE(text.find("<RecentModel Name=\"Shop\">/home/anna/Documents/K\u00e4se/Shop.zvo</RecentModel>"),
              std::string::npos)
        << text;

    Config() = Saved();
    Config().SetPath(Wide(folder + "/").c_str());
    ASSERT_EQ(Config().ReadApplicationConfig(), 1);
    EXPECT_EQ(Config().m_queRecentWorkspace, written.m_queRecentWorkspace);
    EXPECT_EQ(Config().m_queRecentModel, written.m_queRecentModel);
}

// Odd bytes where a configuration holds names: reading either takes the file
// or refuses it, and the next save always writes a file the next start reads.
TEST_F(ConfigFileTest, OddBytesInNamesNeverStopReadingOrWriting)
{
    // Most of these are byte sequences that a strict UTF-8 decoder rejects. The last two are plain
    // ASCII character references, one pair allowed by XML and one not, so the parser has to judge
    // them and not the decoder.
    const std::string odd[] = {
        "\xff\xfe",                  // no UTF-8 at all
        "\xc0\xaf..\xc0\xaf",        // overlong slashes
        "\xed\xa0\x80",              // a surrogate half
        "\xf8\x88\x80\x80\x80",      // a five-byte form
        "K\xc3",                     // cut in the middle of a letter
        "\xf4\x90\x80\x80",          // past the last code point
        "&#xFFFD;&#x10FFFF;",        // the edges that XML allows
        "&#xD800;",                  // a reference XML refuses
    };
    for (const std::string& bytes : odd)
    {
        // Adds the bytes in readable form to any failure message inside the loop, since the checks
        // themselves do not name them.
        SCOPED_TRACE(testing::PrintToString(bytes));
        Config() = Saved();
        Config().SetPath(Wide(m_folder.Path() + "/").c_str());
        Config().m_queRecentModel = {{"held", L"/home/anna/K\u00e4se/held.zvo"}};
        // The same bytes go into an attribute of the root, an entry's name, the middle of a path
        // and a text of their own, so each way into the object meets them.
        WriteRoot(" WindowX=\"3\" RecentPath=\"/p/" + bytes + "\"",
                  "<RecentModel Name=\"" + bytes + "\">/home/" + bytes + "/Shop.zvo</RecentModel>"
                  "<RecentWorkspace Name=\"w\">" + bytes + "</RecentWorkspace>");
        const int read = Config().ReadApplicationConfig();
        // Both outcomes are allowed, since it depends on the bytes whether the document is well
        // formed. The checks after this one hold in either case.
        EXPECT_TRUE(read == 0 || read == 1);
        // A proper entry added last. Whatever the first read left in memory, it has to reach the
        // file and be found there.
        Config().AddRecentModel({"new", L"/home/anna/K\u00e4se/new.zvo"});
        ASSERT_EQ(Config().SaveApplicationConfig(), 1);

        // Starts again from a clean object, so what is checked now can come from nowhere but the
        // file just saved.
        Config() = Saved();
        Config().SetPath(Wide(m_folder.Path() + "/").c_str());
        ASSERT_EQ(Config().ReadApplicationConfig(), 1);
        // Calling back() on an empty list is undefined, so the test ends here if nothing was read.
        ASSERT_FALSE(Config().m_queRecentModel.empty());
        EXPECT_EQ(Config().m_queRecentModel.back().m_strName, "new");
    }
}
