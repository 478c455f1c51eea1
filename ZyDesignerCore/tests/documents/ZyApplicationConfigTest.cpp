/*
 * Checks the application's configuration object: its built-in defaults, copying, recent-file
 * lists, language name, restoring of drawing formats, choice of editor and standard folders. Most
 * tests walk a table of cases and label each expectation with the case, so one run shows which
 * rows fail. Tests on the ConfigTest fixture change one shared object, the same one that
 * GetCurrConfig() returns, and therefore depend on the order of their steps. The plain tests call
 * static functions, and where those read environment variables the variables are set first,
 * because the values are read at call time.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"

using zytest::ConfigTest;
using zytest::FormatXml;
using zytest::MakeFormat;

namespace {

using Member = ZyFormat ZyApplicationConfig::*;

// One row of expected values, holding only what differs between formats. MakeFormat builds the
// full expected format from the three numbers, and the fields that are alike everywhere are
// checked in a test of their own.
struct FormatDefault
{
    const char* name;
    // A pointer to member rather than a reference, so the same row can be applied to any
    // configuration object, as in c.*row.member, and can be compared to find which format was
    // restored.
    Member member;
    // In this byte order 0x0000FF is pure red and 0xFF0000 is pure blue, the reverse of the usual
    // web notation.
    std::uint32_t lineColor;
    std::int32_t lineWidth;
    std::uint32_t fillColor;
};

// Colours are 0x00BBGGRR.
const FormatDefault kFormatDefaults[] = {
    {"Class", &ZyApplicationConfig::m_ClassDefFormat, 0x0000FF, 1, 0x00FFFF},
    {"General", &ZyApplicationConfig::m_GeneralDefFormat, 0, 1, 0xCCFFFF},
    {"Actor", &ZyApplicationConfig::m_ActorDefFormat, 0x310031, 2, 0xFF9ACE},
    {"UseCase", &ZyApplicationConfig::m_UseCaseDefFormat, 0x310031, 2, 0xFFFF63},
    {"Interface", &ZyApplicationConfig::m_InterfaceDefFormat, 0x0000FF, 1, 0xFFFF00},
    {"Object", &ZyApplicationConfig::m_ObjectDefFormat, 0, 2, 0xFFFFFF},
    {"State", &ZyApplicationConfig::m_StateDefFormat, 0, 1, 0xFFFF00},
    {"Start", &ZyApplicationConfig::m_StartDefFormat, 0, 1, 0x990000},
    {"End", &ZyApplicationConfig::m_EndDefFormat, 0, 1, 0x990000},
    {"Activity", &ZyApplicationConfig::m_ActivityDefFormat, 0, 2, 0xCEFFCE},
    {"Decision", &ZyApplicationConfig::m_DecisionDefFormat, 0x0000FF, 1, 0xC0FFFF},
    {"Synchronization", &ZyApplicationConfig::m_SynchronizationDefFormat, 0, 4, 0xFFFFCC},
    {"Swimlane", &ZyApplicationConfig::m_SwimlaneDefFormat, 0, 1, 0x9CFFCE},
    {"ObjectInSeq", &ZyApplicationConfig::m_ObjectInSeqDefFormat, 0, 1, 0xFFFFCC},
    {"Activation", &ZyApplicationConfig::m_ActivationDefFormat, 0, 1, 0xFFFFFF},
    {"Component", &ZyApplicationConfig::m_ComponentDefFormat, 0x0000FF, 1, 0x00FFFF},
    {"Node", &ZyApplicationConfig::m_NodeDefFormat, 0, 1, 0xBABABA},
    {"Device", &ZyApplicationConfig::m_DeviceDefFormat, 0, 1, 0xBABABA},
    {"Package", &ZyApplicationConfig::m_PackageDefFormat, 0, 1, 0x00FFFF},
    {"Note", &ZyApplicationConfig::m_NoteDefFormat, 0xFF0000, 1, 0xFFFF00},
};

// The name is narrow and the path wide, so arguments given in the wrong order do not compile.
RecentFile Entry(const std::string& name, const std::wstring& path)
{
    return RecentFile{name, path};
}

// The three recent-file families behave alike, each on its own list.
struct RecentFamily
{
    const char* name;
    // Returns 1 when the list took the entry and 0 when it refused it as a repeat of the newest
    // one.
    int (ZyApplicationConfig::*add)(const RecentFile&);
    // Matches by path alone and returns 1 even when no entry has that path, so the result does not
    // tell whether something was removed.
    int (ZyApplicationConfig::*remove)(const RecentFile&);
    // The void pointer reaches the visitor unchanged; it is the way for a visitor without captures
    // to keep state.
    int (ZyApplicationConfig::*traverse)(ZyApplicationConfig::RecentFileVisitor, void*);
    // Direct access to the list lets a test build states that add would not produce, such as
    // duplicates or more than six entries.
    ZyApplicationConfig::RecentFileQueue ZyApplicationConfig::*queue;
};

// The four pointers of a row must belong to the same list. A mixed row would add to one list and
// check another.
const RecentFamily kFamilies[] = {
    {"model", &ZyApplicationConfig::AddRecentModel, &ZyApplicationConfig::RemoveRecentModel,
     &ZyApplicationConfig::TraverseRecentModel, &ZyApplicationConfig::m_queRecentModel},
    {"library", &ZyApplicationConfig::AddRecentLibrary, &ZyApplicationConfig::RemoveRecentLibrary,
     &ZyApplicationConfig::TraverseRecentLibrary, &ZyApplicationConfig::m_queRecentLibrary},
    {"workspace", &ZyApplicationConfig::AddRecentWorkspace, &ZyApplicationConfig::RemoveRecentWorkspace,
     &ZyApplicationConfig::TraverseRecentWorkspace, &ZyApplicationConfig::m_queRecentWorkspace},
};

// Keeps the order of the queue, front first, so one comparison with an expected vector checks
// content, order and length together.
std::vector<std::string> Names(const ZyApplicationConfig::RecentFileQueue& queue)
{
    std::vector<std::string> names;
    for (const RecentFile& file : queue)
        names.push_back(file.m_strName);
    return names;
}

// The context must be a pointer to a vector of std::string; the cast is unchecked, and another
// type would be undefined behaviour.
void CollectName(RecentFile file, void* context)
{
    static_cast<std::vector<std::string>*>(context)->push_back(file.m_strName);
}

} // namespace

// Needs an untouched configuration: entries left in a recent list or a static folder set earlier
// would make rows fail.
TEST_F(ConfigTest, SingletonStartsWithTheBuiltInDefaults)
{
    ZyApplicationConfig* config = ZyApplicationConfig::GetCurrConfig();
    // An ASSERT, because the pointer is dereferenced below and the test cannot go on without it.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config, ZyApplicationConfig::GetCurrConfig());

    struct Case
    {
        const char* what;
        // Wrapping each check in a function lets members of different types share one table. The
        // price is that a failure prints only the label, not the actual value.
        std::function<bool()> holds;
    };
    const ZyApplicationConfig& c = *config;
    // The width and height members are labelled as right and bottom edges; with x and y at 0 both
    // readings give the same number. The editor row compares with a fresh lookup instead of a
    // fixed name, so it holds whatever editor the session has set.
    const Case cases[] = {
        {"file name", [&] { return c.m_strFileName == "ZyvaneConfig.xml"; }},
        {"full path", [&] { return c.m_wszFullPath.empty(); }},
        {"folder", [&] { return c.m_wszPath.empty(); }},
        {"language", [&] { return c.m_wszLanguageVersion == L"Original Language"; }},
        {"language getter", [&] { return std::wstring(c.GetLanguageVersion()) == L"Original Language"; }},
        {"font", [&] { return zytest::LogFontXml(c.m_LOGFONT) == zytest::LogFontXml(ZyLogFont()); }},
        {"font character set", [&] { return c.m_LOGFONT.lfCharSet == 0 && c.m_LOGFONT.lfHeight == -16; }},
        {"font colour", [&] { return c.m_lDefaultFontColor == 0; }},
        {"window x", [&] { return c.m_iWindowX == 0; }},
        {"window y", [&] { return c.m_iWindowY == 0; }},
        {"window right", [&] { return c.m_iWindowWidth == 1000; }},
        {"window bottom", [&] { return c.m_iWindowHeight == 700; }},
        {"diagram windows maximised", [&] { return c.m_iDiagramWndStatus == 3; }},
        {"every bar shown", [&] { return c.m_iStatusOfToolBarShow == 268435455; }},
        {"start sheet", [&] { return c.m_bShowStartDialog; }},
        {"recent path", [&] { return c.m_strRecentPath.empty(); }},
        {"pane x", [&] { return c.m_iWorkspaceWndX == 0; }},
        {"pane y", [&] { return c.m_iWorkspaceWndY == 0; }},
        {"pane right", [&] { return c.m_iWorkspaceWndWidth == 200; }},
        {"pane bottom", [&] { return c.m_iWorkspaceWndHeight == 500; }},
        {"pane docking", [&] { return c.m_iWorkspaceDocking == 1; }},
        {"recent lists", [&] {
             return c.m_queRecentWorkspace.empty() && c.m_queRecentModel.empty() && c.m_queRecentLibrary.empty();
         }},
        {"editor", [&] { return c.m_strDefaultEditor == ZyApplicationConfig::FindDefaultEditor(); }},
        {"temporary folder", [&] { return std::wstring(ZyApplicationConfig::GetTempDir()).empty(); }},
        {"documents folder", [&] { return std::wstring(ZyApplicationConfig::GetMyDocumentDir()).empty(); }},
    };
    for (const Case& check : cases)
        EXPECT_TRUE(check.holds()) << check.what;

    // Both sides are turned into XML text, so one comparison covers the whole format and a
    // mismatch prints both versions.
    for (const FormatDefault& row : kFormatDefaults)
        EXPECT_EQ(FormatXml(c.*row.member), FormatXml(MakeFormat(row.lineColor, row.lineWidth, row.fillColor)))
            << row.name;
}

// Uses literal values instead of MakeFormat. A wrong style or font shared by MakeFormat and the
// configuration would pass the comparison of defaults but fails here.
TEST_F(ConfigTest, EveryFormatKeepsThePlainFillStyleAndFont)
{
    for (const FormatDefault& row : kFormatDefaults)
    {
        const ZyFormat& format = Config().*row.member;
        EXPECT_EQ(format.m_LineFormat.m_uiStyle, 0u) << row.name;
        EXPECT_EQ(format.m_FillFormat.m_uiStyle, 6u) << row.name;
        EXPECT_EQ(format.m_FillFormat.m_iHollow, 0) << row.name;
        EXPECT_EQ(format.m_FontFormat.m_ulColor, 0u) << row.name;
        EXPECT_STREQ(format.m_FontFormat.m_LogFont.lfFaceName, "MS Sans Serif") << row.name;
    }
}

// Every value checked is first moved away from its default, so a copy that merely built a new
// default object would fail: m_iWindowX starts at 0 and is 42 here.
TEST_F(ConfigTest, CopiesCarryEveryMemberWithTheLists)
{
    Config().AddRecentModel(Entry("m", L"/m.zvo"));
    Config().AddRecentLibrary(Entry("l", L"/l.zvk"));
    Config().AddRecentWorkspace(Entry("w", L"/w.zvx"));
    Config().m_iWindowX = 42;
    Config().m_NoteDefFormat.m_FillFormat.m_ulColor = 0x123456;

    const ZyApplicationConfig copy(Config());
    EXPECT_EQ(copy.m_queRecentModel, Config().m_queRecentModel);
    EXPECT_EQ(copy.m_queRecentLibrary, Config().m_queRecentLibrary);
    EXPECT_EQ(copy.m_queRecentWorkspace, Config().m_queRecentWorkspace);
    // The numbers are compared with literals, not with the source object, so the check also proves
    // that the changes above took effect.
    EXPECT_EQ(copy.m_iWindowX, 42);
    EXPECT_EQ(copy.m_NoteDefFormat.m_FillFormat.m_ulColor, 0x123456u);
}

// Each step starts from the list that the step before it left, so moving or removing one changes
// the expected names in those that follow, up to the next clear.
TEST_F(ConfigTest, RecentListsFollowTheirRules)
{
    for (const RecentFamily& family : kFamilies)
    {
        SCOPED_TRACE(family.name);
        ZyApplicationConfig& c = Config();
        auto add = [&](const RecentFile& f) { return (c.*family.add)(f); };
        // A reference to the live list, so later lines see each change without fetching it again.
        auto& queue = c.*family.queue;
        queue.clear();

        // Seven distinct files leave the last six, oldest first.
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(add(Entry("f" + std::to_string(i), L"/p" + std::to_wstring(i))), 1);
        // The seventh add finds six entries, drops f1 from the front and puts f7 at the back.
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f3", "f4", "f5", "f6", "f7"}));

        // Repeating the newest entry is refused; an older one moves to the
        // newest end, so that no file is listed twice and none is pushed out.
        EXPECT_EQ(add(Entry("f7", L"/p7")), 0);
        // A refused add must not drop the oldest entry either, so the length is checked as well as
        // the result.
        EXPECT_EQ(queue.size(), 6u);
        EXPECT_EQ(add(Entry("f5", L"/p5")), 1);
        // f5 leaves its place before it is appended, so the length stays at six and f2 is not
        // pushed out.
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f3", "f4", "f6", "f7", "f5"}));
        // Same path under another name is not the newest entry: the new name replaces it.
        EXPECT_EQ(add(Entry("other", L"/p5")), 1);
        // Refusal needs name and path to match the newest entry. Here only /p5 matches, so the add
        // succeeds and the entry is replaced in place at the end.
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f3", "f4", "f6", "f7", "other"}));
        // Another spelling of a path names the same file; the list keeps the plain form.
        EXPECT_EQ(add(Entry("f3", L"/x/.././/p3")), 1);
        // In /x/.././/p3 the parent step cancels x, and the dot and the empty part vanish, which
        // leaves /p3. That is the path of f3, so f3 moves to the end.
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f4", "f6", "f7", "other", "f3"}));
        EXPECT_EQ(queue.back().m_wszFilePath, L"/p3");

        // One remove drops every entry with the path, whatever its name and
        // spelling (a list read from a file may hold a file twice).
        queue.push_back(Entry("again", L"/p5"));
        // At this point both "other" and "again" hold /p5, and /q/../p5 reduces to the same path.
        // A removal that stopped at the first match would leave "again" behind.
        EXPECT_EQ((c.*family.remove)(Entry("anything", L"/q/../p5")), 1);
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f4", "f6", "f7", "f3"}));
        EXPECT_EQ((c.*family.remove)(Entry("f9", L"/absent")), 1);
        EXPECT_EQ(Names(queue), (std::vector<std::string>{"f2", "f4", "f6", "f7", "f3"}));

        // A relative path is taken from the working folder.
        EXPECT_EQ(add(Entry("rel", L"sub/../rel.zvo")), 1);
        // The part sub/.. cancels out, so the stored path is absolute and no longer depends on the
        // working folder of a later session.
        EXPECT_EQ(queue.back().m_wszFilePath, Wide(std::filesystem::current_path().string() + "/rel.zvo"));

        // A longer list, as a file may hold, keeps its length on an add.
        queue.clear();
        for (int i = 1; i <= 8; ++i)
            queue.push_back(Entry("r" + std::to_string(i), L"/r" + std::to_wstring(i)));
        // With eight entries, r1 goes out and "new" comes in. The list is not cut down to six, so
        // adding one file does not discard several others.
        EXPECT_EQ(add(Entry("new", L"/new")), 1);
        EXPECT_EQ(queue.size(), 8u);
        EXPECT_EQ(queue.front().m_strName, "r2");
        EXPECT_EQ(queue.back().m_strName, "new");

        // Traversal: oldest first, list unchanged.
        const auto before = queue;
        std::vector<std::string> seen;
        EXPECT_EQ((c.*family.traverse)(&CollectName, &seen), 1);
        EXPECT_EQ(seen, Names(before));
        EXPECT_EQ(queue, before);

        // An empty list is no failure: the traversal still returns 1 and does not call the
        // visitor. The names seen so far are cleared too, or they would hide that.
        queue.clear();
        seen.clear();
        EXPECT_EQ((c.*family.traverse)(&CollectName, &seen), 1);
        EXPECT_TRUE(seen.empty());
    }
}

// Users name folders in their own script; a file is held once whatever the
// spelling of its path, and the list keeps the plain form letter for letter.
TEST_F(ConfigTest, RecentListsHoldFilesNamedInAnyScript)
{
    struct Case
    {
        std::wstring path;
        // Must reduce to exactly the path above it, since the test adds under one spelling and
        // removes under the other.
        std::wstring otherSpelling;
    };
    const Case cases[] = {
        {L"/home/anna/Documents/K\u00e4se/Shop.zvo", L"/home/anna/Documents/K\u00e4se/./../K\u00e4se//Shop.zvo"},
        {L"/home/li/\u6587\u6863/Library System.zvk", L"/home/li/\u6587\u6863/\u4EE3\u7801/../Library System.zvk"},
        {L"/w/Caf\u00e9 \U0001F9C0/ws.zvx", L"/w/./Caf\u00e9 \U0001F9C0/ws.zvx"},
    };
    for (const RecentFamily& family : kFamilies)
    {
        for (const Case& c : cases)
        {
            // Trace messages are narrow text, so the wide path is converted to UTF-8 before it is
            // joined to the family name.
            SCOPED_TRACE(std::string(family.name) + " " + ZyEnCrypt::ToUtf8(c.path));
            ZyApplicationConfig& config = Config();
            auto& queue = config.*family.queue;
            queue.clear();
            EXPECT_EQ((config.*family.add)(Entry("first", c.path)), 1);
            EXPECT_EQ((config.*family.add)(Entry("again", c.otherSpelling)), 1);
            // One entry remains, under the later name: the second add recognised the file by its
            // path and replaced the first.
            EXPECT_EQ(Names(queue), std::vector<std::string>{"again"});
            EXPECT_EQ(queue.back().m_wszFilePath, c.path);
            EXPECT_EQ((config.*family.remove)(Entry("any", c.otherSpelling)), 1);
            EXPECT_TRUE(queue.empty());
        }
    }

    // A relative name is taken from a working folder named so too.
    zytest::TempFolder folder;
    const std::string working = folder.File("K\u00e4se \u4E2D\u6587");
    ASSERT_TRUE(std::filesystem::create_directory(working));
    // The working folder belongs to the whole process. It is saved here and put back straight
    // after the add, before an ASSERT can leave the test early and strand later tests in a
    // temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working);
    // The folder before the parent step was never created under the working folder, so the path
    // must resolve without it existing. The result is kept in a variable so that it is checked
    // only after the working folder is back.
    const int added = Config().AddRecentModel(Entry("rel", L"\u6587\u6863/../Shop.zvo"));
    std::filesystem::current_path(previous);
    EXPECT_EQ(added, 1);
    // Calling back() on an empty deque or vector is undefined, so the test stops here if the add
    // stored nothing.
    ASSERT_FALSE(Config().m_queRecentModel.empty());
    EXPECT_EQ(Config().m_queRecentModel.back().m_wszFilePath, Wide(working + "/Shop.zvo"));
}

// The visitor removes the very entry it is given. All three must still be visited, so the walk
// cannot depend on the live list keeping its entries in place.
TEST_F(ConfigTest, TraversalVisitorMayChangeTheListItWalks)
{
    for (int i = 1; i <= 3; ++i)
        Config().AddRecentModel(Entry("m" + std::to_string(i), L"/m" + std::to_wstring(i)));
    struct Context
    {
        int calls = 0;
    } context;
    // A lambda without captures converts to the plain function pointer the traversal takes. It
    // therefore reaches the counter through the void pointer and the lists through
    // GetCurrConfig(). The file arrives by value, so it stays usable after its entry is removed.
    auto removeEach = [](RecentFile file, void* data) {
        ++static_cast<Context*>(data)->calls;
        ZyApplicationConfig::GetCurrConfig()->RemoveRecentModel(file);
        ZyApplicationConfig::GetCurrConfig()->AddRecentLibrary(file);
    };
    EXPECT_EQ(Config().TraverseRecentModel(removeEach, &context), 1);
    EXPECT_EQ(context.calls, 3);
    EXPECT_TRUE(Config().m_queRecentModel.empty());
    // The files arrive in the library list in their original order, which shows that removals
    // during the walk did not disturb it.
    EXPECT_EQ(Names(Config().m_queRecentLibrary), (std::vector<std::string>{"m1", "m2", "m3"}));
}

// A result of 0 does not mean that nothing was stored: the name is replaced in any case, by at
// most its first 255 characters.
TEST_F(ConfigTest, LanguageNamesAreKeptUpTo254Characters)
{
    struct Case
    {
        std::wstring name;
        int result;
        std::wstring stored;
    };
    // The limits lie close together: 254 characters return 1, while 255 return 0 although all of
    // them are kept. The last name has 304 characters, of which the 255 leading ones survive and
    // "tail" is lost.
    const Case cases[] = {
        {L"Deutsch", 1, L"Deutsch"},
        {L"", 1, L""},
        {std::wstring(254, L'a'), 1, std::wstring(254, L'a')},
        {std::wstring(255, L'b'), 0, std::wstring(255, L'b')},
        {std::wstring(300, L'c') + L"tail", 0, std::wstring(255, L'c')},
    };
    for (const Case& c : cases)
    {
        // A known earlier value makes a call that stored nothing visible, since the getter would
        // then still return "previous".
        Config().SetLanguageVersion(L"previous");
        EXPECT_EQ(Config().SetLanguageVersion(c.name.c_str()), c.result) << c.name.size();
        EXPECT_EQ(std::wstring(Config().GetLanguageVersion()), c.stored) << c.name.size();
        // The narrow form takes UTF-8 and follows the same rule.
        Config().SetLanguageVersion(L"previous");
        EXPECT_EQ(Config().SetLanguageVersion(ZyEnCrypt::ToUtf8(c.name).c_str()), c.result) << c.name.size();
        EXPECT_EQ(std::wstring(Config().GetLanguageVersion()), c.stored) << c.name.size();
    }

    // 200 Chinese characters take 600 bytes but are stored whole.
    const std::wstring chinese(200, L'\x4E2D');
    // The limit counts characters after decoding. Counted in bytes, this name would be far over it
    // and the call would return 0.
    EXPECT_EQ(Config().SetLanguageVersion(ZyEnCrypt::ToUtf8(chinese).c_str()), 1);
    EXPECT_EQ(std::wstring(Config().GetLanguageVersion()), chinese);
}

// Two functions restore formats, and each reads its code in its own numbering: 10 does nothing in
// the first but restores the activation format in the second.
TEST_F(ConfigTest, RestoringPutsBackTheBuiltInFormatOfThatCodeOnly)
{
    struct Case
    {
        int code;
        Member member;
    };
    // Formats missing from this table, m_ObjectInSeqDefFormat and m_ActivationDefFormat, are
    // expected to stay changed for every code in it.
    const Case cases[] = {
        {TypeCodeNone, &ZyApplicationConfig::m_GeneralDefFormat},
        {TypeActor, &ZyApplicationConfig::m_ActorDefFormat},
        {TypeUseCase, &ZyApplicationConfig::m_UseCaseDefFormat},
        {TypeClass, &ZyApplicationConfig::m_ClassDefFormat},
        {TypeInterface, &ZyApplicationConfig::m_InterfaceDefFormat},
        {TypeObject, &ZyApplicationConfig::m_ObjectDefFormat},
        {TypeState, &ZyApplicationConfig::m_StateDefFormat},
        {TypeActivity, &ZyApplicationConfig::m_ActivityDefFormat},
        {TypeDecision, &ZyApplicationConfig::m_DecisionDefFormat},
        {TypeSwimlane, &ZyApplicationConfig::m_SwimlaneDefFormat},
        {TypeComponent, &ZyApplicationConfig::m_ComponentDefFormat},
        {TypeNode, &ZyApplicationConfig::m_NodeDefFormat},
        {TypeDevice, &ZyApplicationConfig::m_DeviceDefFormat},
        {TypeNote, &ZyApplicationConfig::m_NoteDefFormat},
        {TypePackage, &ZyApplicationConfig::m_PackageDefFormat},
        {TypeStart, &ZyApplicationConfig::m_StartDefFormat},
        {TypeEnd, &ZyApplicationConfig::m_EndDefFormat},
        {TypeSynchronization, &ZyApplicationConfig::m_SynchronizationDefFormat},
    };
    // Differs from the defaults in line, fill and font, so a restore that reset only the colours
    // and the line width would not match.
    const ZyFormat changed = [] {
        ZyFormat f = MakeFormat(0xABCDEF, 9, 0x010203);
        f.m_FillFormat.m_uiStyle = 2;
        f.m_FillFormat.m_iHollow = 1;
        f.m_FontFormat.m_ulColor = 0x777777;
        f.m_FontFormat.m_LogFont.lfWeight = 700;
        return f;
    }();
    // Runs before each restore, so a format put back by one case cannot pass for the work of the
    // next.
    auto changeAll = [&] {
        for (const FormatDefault& row : kFormatDefaults)
            Config().*row.member = changed;
    };
    // Checks all formats, not just the restored one, so that a restore reaching too far is caught.
    // A null member pointer equals no row and so means that nothing may have been restored.
    auto expectOnlyRestored = [&](Member restored, const std::string& what) {
        for (const FormatDefault& row : kFormatDefaults)
        {
            const std::string expected = row.member == restored
                                             ? FormatXml(MakeFormat(row.lineColor, row.lineWidth, row.fillColor))
                                             : FormatXml(changed);
            EXPECT_EQ(FormatXml(Config().*row.member), expected) << what << ", " << row.name;
        }
    };

    for (const Case& c : cases)
    {
        changeAll();
        Config().RestoreGraphObjectOrigFormat(c.code);
        expectOnlyRestored(c.member, "code " + std::to_string(c.code));
    }

    // Diagram kinds, the model, relations and unknown codes name no format;
    // the activation bar is restored only by its graph type code.
    for (int code : {1, 9, 21, 30, 48, 101, 301, 10, -1})
    {
        changeAll();
        Config().RestoreGraphObjectOrigFormat(code);
        expectOnlyRestored(nullptr, "code " + std::to_string(code));
    }
    // 9 and 11 are the direct neighbours of 10, the one graph code that restores something, and
    // catch a comparison that takes in a range.
    for (int code : {0, 2, 9, 11, 33})
    {
        changeAll();
        Config().RestoreOtherGraphObjectOrigFormat(code);
        expectOnlyRestored(nullptr, "graph code " + std::to_string(code));
    }
    changeAll();
    Config().RestoreOtherGraphObjectOrigFormat(10);
    expectOnlyRestored(&ZyApplicationConfig::m_ActivationDefFormat, "graph code 10");
}

// The lookup is exact: a change of case or a trailing space gives -1. RecentLibrary gives -1 as
// well, although the object does keep such a list.
TEST(ZyApplicationConfigNames, ChildElementTableFindsExactNamesOnly)
{
    struct Case
    {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"LOGFONT", 0},           {"RecentWorkspace", 1},   {"RecentModel", 2},   {"GeneralDefFormat", 3},
        {"ClassDefFormat", 6},    {"ObjectInSeqDefFormat", 16}, {"NoteDefFormat", 22}, {"GenerateBy", -1},
        {"", -1},                 {"classdefformat", -1},   {"RecentLibrary", -1}, {"ClassDefFormat ", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZyApplicationConfig::GetNodeNameIndex(c.name), c.index) << c.name;
    // Starts just after NoteDefFormat at index 22 and runs to the end of the array, so a name
    // added there without extending the cases above fails.
    for (int i = 23; i < ZyApplicationConfig::kNodeNameCount; ++i)
        EXPECT_STREQ(ZyApplicationConfig::m_strNodeNameList[i], "") << i;
}

// VISUAL wins over EDITOR, a value of blanks counts as not set, and xdg-open is the last resort.
// The command comes back whole, options included; splitting it is left to GetEditorArguments.
TEST(ZyApplicationConfigEditor, DefaultEditorComesFromTheSession)
{
    struct Case
    {
        std::optional<std::string> visual;
        std::optional<std::string> editor;
        std::string expected;
    };
    const Case cases[] = {
        {"gedit", "vi", "gedit"},
        {std::nullopt, "code --wait", "code --wait"},
        {"", "vi", "vi"},
        {"   ", "vi", "vi"},
        {std::nullopt, std::nullopt, "xdg-open"},
        {"", "", "xdg-open"},
    };
    for (const Case& c : cases)
    {
        // Both variables are set or unset for every case, since the session running the tests may
        // have its own values.
        zytest::EnvironmentGuard environment;
        environment.Set("VISUAL", c.visual);
        environment.Set("EDITOR", c.editor);
        EXPECT_EQ(ZyApplicationConfig::FindDefaultEditor(), c.expected);
    }
}

TEST(ZyApplicationConfigEditor, EditorArgumentsNeedNoShell)
{
    // Holds spaces, a semicolon, a command substitution and backquotes. It must come out as one
    // unchanged last argument, which works because the result is a list and not a command line.
    const std::string file = "/home/out dir/a;rm -rf ~ $(x) `y`.cpp";
    struct Case
    {
        std::string editor;
        std::vector<std::string> arguments;
    };
    // Blanks and tabs separate, either kind of quote groups, and a pair of quotes with nothing
    // between them still counts as an argument. An unclosed quote runs to the end of the text.
    // $HOME, ; and | are ordinary characters.
    const Case cases[] = {
        {"xdg-open", {"xdg-open", file}},
        {"code --wait", {"code", "--wait", file}},
        {"  gedit\t-s  ", {"gedit", "-s", file}},
        {"\"/opt/My Editor/ed\" -n", {"/opt/My Editor/ed", "-n", file}},
        {"'/opt/x y/ed'", {"/opt/x y/ed", file}},
        {"ed '' -x", {"ed", "", "-x", file}},
        {"ed $HOME;ls|cat", {"ed", "$HOME;ls|cat", file}},
        {"ed \"unclosed quote", {"ed", "unclosed quote", file}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZyApplicationConfig::GetEditorArguments(c.editor, file), c.arguments) << c.editor;

    zytest::EnvironmentGuard environment;
    environment.Set("VISUAL", std::nullopt);
    environment.Set("EDITOR", "kate -n");
    // A blank editor setting falls back to the session's editor, and that command is split by the
    // same rules: "kate -n" becomes two arguments before the file.
    EXPECT_EQ(ZyApplicationConfig::GetEditorArguments("   ", file), (std::vector<std::string>{"kate", "-n", file}));
}

TEST(ZyApplicationConfigFolders, StandardFoldersFollowTheXdgRules)
{
    zytest::TempFolder folder;
    const std::string home = folder.File("home");
    const std::string config = folder.File("cfg");
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(config);
    auto wide = [](const std::string& s) { return ZyEnCrypt::ToWide(s); };

    zytest::EnvironmentGuard environment;
    environment.Set("HOME", home);
    environment.Set("TMPDIR", folder.Path());

    environment.Set("XDG_CONFIG_HOME", config);
    EXPECT_EQ(ZyApplicationConfig::GetStandardConfigDir(), wide(config + "/zyvane/"));
    environment.Set("XDG_CONFIG_HOME", config + "/");
    // With or without a trailing slash in the variable, the result has single slashes and ends in
    // one, so a file name can be appended directly.
    EXPECT_EQ(ZyApplicationConfig::GetStandardConfigDir(), wide(config + "/zyvane/"));
    // Unset or relative: the default under the home folder.
    environment.Set("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(ZyApplicationConfig::GetStandardConfigDir(), wide(home + "/.config/zyvane/"));
    environment.Set("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(ZyApplicationConfig::GetStandardConfigDir(), wide(home + "/.config/zyvane/"));

    EXPECT_EQ(ZyApplicationConfig::GetStandardTempDir(), wide(folder.Path() + "/"));

    // Without user-dirs.dirs the documents folder is ~/Documents.
    environment.Set("XDG_CONFIG_HOME", config);
    EXPECT_EQ(ZyApplicationConfig::GetStandardDocumentDir(), wide(home + "/Documents/"));

    struct Case
    {
        std::string content;
        std::string expected;
    };
    // Indented lines and lines for other folders are passed over, an escaped quote becomes a plain
    // one, and the last valid line wins. $HOME counts only as a whole name, so $HOMEBOY is not
    // read as the home folder followed by BOY.
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home + "/Dokumente/"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"/data/my docs/\"\n", "/data/my docs/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\\\"b\"\n", home + "/a\"b/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/first\"\nXDG_DOCUMENTS_DIR=\"$HOME/second\"\n", home + "/second/"},
        // Relative, unquoted, unterminated or foreign values are ignored.
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", home + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", home + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/open\n", home + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEBOY/x\"\n", home + "/Documents/"},
        {"", home + "/Documents/"},
    };
    for (const Case& c : cases)
    {
        // The temporary stream truncates the old file and closes at the end of this statement, so
        // the next line reads the complete new content.
        std::ofstream(config + "/user-dirs.dirs") << c.content;
        EXPECT_EQ(ZyApplicationConfig::GetStandardDocumentDir(), wide(c.expected)) << c.content;
    }
}

// The desktop folder in the user's language, as xdg-user-dirs names it: the
// environment's value first, then user-dirs.dirs, then ~/Desktop.
TEST_F(ConfigTest, TheDesktopFolderIsTheOneXdgUserDirsNames)
{
    zytest::TempFolder folder;
    const std::string home = folder.File("home of 用户");
    const std::string config = home + "/.config";
    std::filesystem::create_directories(config);
    zytest::EnvironmentGuard environment;
    environment.Set("HOME", home);
    environment.Set("XDG_CONFIG_HOME", config);
    struct Case
    {
        std::optional<std::string> variable;
        std::string file;
        std::string expected;
    };
    // Unlike the documents folder, the result has no trailing slash: "/data/my desk/" becomes
    // "/data/my desk". A relative value in the environment does not lead straight to the default;
    // the file is still consulted.
    const Case cases[] = {
        {std::nullopt, "", home + "/Desktop"},
        {std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", home + "/桌面"},
        {std::nullopt, "XDG_DESKTOP_DIR=\"/data/my desk/\"\n", "/data/my desk"},
        {"$HOME/工作台", "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", home + "/工作台"},
        {"/srv/desk", "", "/srv/desk"},
        // A value that is neither absolute nor under $HOME is no folder.
        {"relative/desk", "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", home + "/桌面"},
        {"", "", home + "/Desktop"},
    };
    for (const Case& c : cases)
    {
        environment.Set("XDG_DESKTOP_DIR", c.variable);
        std::ofstream(config + "/user-dirs.dirs") << c.file;
        EXPECT_EQ(ZyApplicationConfig::GetStandardDesktopDir(), c.expected) << c.variable.value_or("unset") << " " << c.file;
    }
}

TEST_F(ConfigTest, UseStandardFoldersCreatesAPrivateConfigFolder)
{
    zytest::TempFolder folder;
    const std::string home = folder.File("home");
    std::filesystem::create_directories(home);
    zytest::EnvironmentGuard environment;
    environment.Set("HOME", home);
    // Neither nested nor config exists yet, so the call has to create the parent folders as well.
    environment.Set("XDG_CONFIG_HOME", folder.File("nested/config"));
    environment.Set("TMPDIR", folder.Path());

    EXPECT_EQ(Config().UseStandardFolders(), 1);
    const std::string expected = folder.File("nested/config/zyvane");
    EXPECT_EQ(Config().m_wszPath, Wide(expected + "/"));
    EXPECT_EQ(std::wstring(ZyApplicationConfig::GetMyDocumentDir()), Wide(home + "/Documents/"));
    EXPECT_EQ(std::wstring(ZyApplicationConfig::GetTempDir()), Wide(folder.Path() + "/"));
    struct stat info;
    // An ASSERT, because info is left unset if stat fails and the checks below would read it.
    ASSERT_EQ(::stat(expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask removes the file type bits and leaves the permissions: full access for the owner
    // and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The file then lands in that folder.
    EXPECT_EQ(Config().SaveApplicationConfig(), 1);
    EXPECT_TRUE(std::filesystem::exists(expected + "/ZyvaneConfig.xml"));

    // A configuration folder that cannot be made is reported.
    std::ofstream(folder.File("blocker")) << "x";
    environment.Set("XDG_CONFIG_HOME", folder.File("blocker"));
    EXPECT_EQ(Config().UseStandardFolders(), 0);
}

TEST_F(ConfigTest, StaticFoldersAreStoredAsGiven)
{
    // 402 characters in all, enough to show a cut by a short fixed buffer.
    const std::wstring longPath = L"/" + std::wstring(400, L'x') + L"/";
    ZyApplicationConfig::SetTempDir(longPath.c_str());
    ZyApplicationConfig::SetMyDocumentDir(L"/home/u/Documents/");
    EXPECT_EQ(std::wstring(ZyApplicationConfig::GetTempDir()), longPath);
    EXPECT_EQ(std::wstring(ZyApplicationConfig::GetMyDocumentDir()), L"/home/u/Documents/");
    // Null is accepted and clears the folder. The getter must still return a valid pointer, since
    // building a std::wstring from null is undefined.
    ZyApplicationConfig::SetTempDir(nullptr);
    EXPECT_EQ(std::wstring(ZyApplicationConfig::GetTempDir()), L"");
}
