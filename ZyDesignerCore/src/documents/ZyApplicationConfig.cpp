#include "ZyApplicationConfig.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <xercesc/util/XMLException.hpp>

#include "ElementTypeCode.h"
#include "StrX.h"
#include "ZyCoreInfo.h"
#include "ZyDocumentFile.h"
#include "ZyElementIO.h"
#include "ZyEnCrypt.h"
#include "ZySafeFile.h"
#include "ZyValueIO.h"
#include "ZyUserMessage.h"
#include "ZyXml.h"

using namespace xercesc;


std::wstring ZyApplicationConfig::m_wszTempDir;
std::wstring ZyApplicationConfig::m_wszMyDocumentDir;

const char* const ZyApplicationConfig::m_strNodeNameList[kNodeNameCount] = {
    "LOGFONT",
    "RecentWorkspace",
    "RecentModel",
    "GeneralDefFormat",
    "ActorDefFormat",
    "UseCaseDefFormat",
    "ClassDefFormat",
    "InterfaceDefFormat",
    "ObjectDefFormat",
    "StateDefFormat",
    "StartDefFormat",
    "EndDefFormat",
    "ActivityDefFormat",
    "DecisionDefFormat",
    "SynchronizationDefFormat",
    "SwimlaneDefFormat",
    "ObjectInSeqDefFormat",
    "ActivationDefFormat",
    "ComponentDefFormat",
    "NodeDefFormat",
    "DeviceDefFormat",
    "PackageDefFormat",
    "NoteDefFormat",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};

namespace {

const char* const kRootName = "ZyvaneDesignerConfig";
const char* const kRecentWorkspaceName = "RecentWorkspace";
const char* const kRecentModelName = "RecentModel";
const int kLogFontIndex = 0;
const int kRecentWorkspaceIndex = 1;
const int kRecentModelIndex = 2;
// GraphTypeCode of the activation bar, the one free-shape kind with a default format.
const int kActivationGraphType = 10;

// The built-in default of one symbol kind. Every kind keeps the plain fill
// style, font and font colour; these columns are what differs. Rows are in
// declaration order, which is also the order of writing.
struct DefaultFormatRow
{
    const char* element;
    ZyFormat ZyApplicationConfig::*member;
    std::uint32_t lineColor;
    std::int32_t lineWidth;
    std::uint32_t fillColor;
    bool restorable;
    int typeCode;
};

const DefaultFormatRow kDefaultFormats[] = {
    {"ClassDefFormat", &ZyApplicationConfig::m_ClassDefFormat, 0x0000FF, 1, 0x00FFFF, true, TypeClass},
    {"GeneralDefFormat", &ZyApplicationConfig::m_GeneralDefFormat, 0, 1, 0xCCFFFF, true, TypeCodeNone},
    {"ActorDefFormat", &ZyApplicationConfig::m_ActorDefFormat, 0x310031, 2, 0xFF9ACE, true, TypeActor},
    {"UseCaseDefFormat", &ZyApplicationConfig::m_UseCaseDefFormat, 0x310031, 2, 0xFFFF63, true, TypeUseCase},
    {"InterfaceDefFormat", &ZyApplicationConfig::m_InterfaceDefFormat, 0x0000FF, 1, 0xFFFF00, true, TypeInterface},
    {"ObjectDefFormat", &ZyApplicationConfig::m_ObjectDefFormat, 0, 2, 0xFFFFFF, true, TypeObject},
    {"StateDefFormat", &ZyApplicationConfig::m_StateDefFormat, 0, 1, 0xFFFF00, true, TypeState},
    {"StartDefFormat", &ZyApplicationConfig::m_StartDefFormat, 0, 1, 0x990000, true, TypeStart},
    {"EndDefFormat", &ZyApplicationConfig::m_EndDefFormat, 0, 1, 0x990000, true, TypeEnd},
    {"ActivityDefFormat", &ZyApplicationConfig::m_ActivityDefFormat, 0, 2, 0xCEFFCE, true, TypeActivity},
    {"DecisionDefFormat", &ZyApplicationConfig::m_DecisionDefFormat, 0x0000FF, 1, 0xC0FFFF, true, TypeDecision},
    {"SynchronizationDefFormat", &ZyApplicationConfig::m_SynchronizationDefFormat, 0, 4, 0xFFFFCC, true,
     TypeSynchronization},
    {"SwimlaneDefFormat", &ZyApplicationConfig::m_SwimlaneDefFormat, 0, 1, 0x9CFFCE, true, TypeSwimlane},
    // The object of a sequence diagram has no code of its own to restore by.
    {"ObjectInSeqDefFormat", &ZyApplicationConfig::m_ObjectInSeqDefFormat, 0, 1, 0xFFFFCC, false, 0},
    // Restored by its GraphTypeCode instead.
    {"ActivationDefFormat", &ZyApplicationConfig::m_ActivationDefFormat, 0, 1, 0xFFFFFF, false, 0},
    {"ComponentDefFormat", &ZyApplicationConfig::m_ComponentDefFormat, 0x0000FF, 1, 0x00FFFF, true, TypeComponent},
    {"NodeDefFormat", &ZyApplicationConfig::m_NodeDefFormat, 0, 1, 0xBABABA, true, TypeNode},
    {"DeviceDefFormat", &ZyApplicationConfig::m_DeviceDefFormat, 0, 1, 0xBABABA, true, TypeDevice},
    {"PackageDefFormat", &ZyApplicationConfig::m_PackageDefFormat, 0, 1, 0x00FFFF, true, TypePackage},
    {"NoteDefFormat", &ZyApplicationConfig::m_NoteDefFormat, 0xFF0000, 1, 0xFFFF00, true, TypeNote},
};

struct IntAttribute
{
    const char* name;
    int ZyApplicationConfig::*member;
};

// In the order of writing.
const IntAttribute kIntAttributes[] = {
    {"WindowX", &ZyApplicationConfig::m_iWindowX},
    {"WindowY", &ZyApplicationConfig::m_iWindowY},
    {"WindowHeight", &ZyApplicationConfig::m_iWindowHeight},
    {"WindowWidth", &ZyApplicationConfig::m_iWindowWidth},
    {"WorkspaceWndX", &ZyApplicationConfig::m_iWorkspaceWndX},
    {"WorkspaceWndY", &ZyApplicationConfig::m_iWorkspaceWndY},
    {"WorkspaceWndHeight", &ZyApplicationConfig::m_iWorkspaceWndHeight},
    {"WorkspaceWndWidth", &ZyApplicationConfig::m_iWorkspaceWndWidth},
    {"WorkspaceDocking", &ZyApplicationConfig::m_iWorkspaceDocking},
    {"DiagramWndStatus", &ZyApplicationConfig::m_iDiagramWndStatus},
    {"StatusOfToolBarShow", &ZyApplicationConfig::m_iStatusOfToolBarShow},
};

void ApplyDefault(ZyApplicationConfig& config, const DefaultFormatRow& row)
{
    ZyFormat& format = config.*row.member;
    format = ZyFormat();
    format.m_LineFormat.m_ulColor = row.lineColor;
    format.m_LineFormat.m_iWidth = row.lineWidth;
    format.m_FillFormat.m_ulColor = row.fillColor;
}

const DefaultFormatRow* FindFormatRow(const std::string& element)
{
    for (const DefaultFormatRow& row : kDefaultFormats)
        if (element == row.element)
            return &row;
    return nullptr;
}

// Stores a language name, cut to the limit: 1 when stored whole.
int StoreLanguageVersion(std::wstring& into, const std::wstring& name)
{
    if (name.size() < ZyApplicationConfig::kLanguageVersionLimit)
    {
        into = name;
        return 1;
    }
    into = name.substr(0, ZyApplicationConfig::kLanguageVersionLimit);
    return 0;
}

// Whether UTF-8 text can be written into an XML 1.0 file and read back the
// same: valid UTF-8 made only of characters that XML allows. Control
// characters, for instance, are legal in Linux file names but make the
// serializer fail, which would make the whole file unwritable.
bool IsXmlText(const std::string& text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;)
    {
        const unsigned char b = s[i];
        std::size_t extra = 0;
        char32_t c = 0;
        if (b < 0x80)
            c = b;
        else if ((b & 0xE0) == 0xC0)
            extra = 1, c = b & 0x1F;
        else if ((b & 0xF0) == 0xE0)
            extra = 2, c = b & 0x0F;
        else if ((b & 0xF8) == 0xF0)
            extra = 3, c = b & 0x07;
        else
            return false;
        if (i + extra >= n && extra > 0)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
        {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra])
            return false;
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                             (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!allowed)
            return false;
        i += extra + 1;
    }
    return true;
}

// Sets a text attribute, or leaves it out (the reader then keeps its value)
// when the text cannot be stored in XML.
void SetTextAttribute(DOMElement* element, const char* name, const std::string& text)
{
    if (IsXmlText(text))
        ZyXml::SetAttribute(element, name, text);
    else
        std::cerr << "ZyvaneConfig: \"" << name << "\" holds characters that XML cannot store; not written\n";
}

void AppendRecentFiles(DOMElement* root, const char* elementName, const ZyApplicationConfig::RecentFileQueue& queue)
{
    for (const RecentFile& file : queue)
    {
        const std::string path = ZyEnCrypt::ToUtf8(file.m_wszFilePath);
        // An entry that XML cannot hold is left out rather than failing the whole file.
        if (!IsXmlText(file.m_strName) || !IsXmlText(path))
        {
            std::cerr << "ZyvaneConfig: a recent file with characters that XML cannot store is not written\n";
            continue;
        }
        DOMElement* element = ZyXml::AppendElement(root, elementName);
        ZyXml::SetAttribute(element, "Name", file.m_strName);
        element->appendChild(root->getOwnerDocument()->createTextNode(XStr(path.c_str()).unicodeForm()));
    }
}

// A recent-file entry needs a path: the element's first child must be text.
void ReadRecentFile(const DOMElement* element, ZyApplicationConfig::RecentFileQueue& queue)
{
    RecentFile file;
    ZyXml::GetAttribute(element, "Name", file.m_strName);
    const DOMNode* first = element->getFirstChild();
    if (!first)
        return;
    const auto kind = first->getNodeType();
    if (kind != DOMNode::TEXT_NODE && kind != DOMNode::CDATA_SECTION_NODE)
        return;
    file.m_wszFilePath = ZyEnCrypt::ToWide(StrX(first->getNodeValue()).str());
    if (file.m_wszFilePath.empty())
        return;
    queue.push_back(file);
}

// The file's absolute path without "." and ".." steps or doubled slashes:
// the key by which a recent list holds a file once. The path is built from
// UTF-8 bytes: from wide text it would go through the locale, which cannot
// spell most names.
std::wstring RecentKey(const std::wstring& path)
{
    std::filesystem::path file(ZyEnCrypt::ToUtf8(path));
    if (file.empty())
        return path;
    if (file.is_relative())
    {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(file, error);
        if (!error)
            file = absolute;
    }
    return ZyEnCrypt::ToWide(file.lexically_normal().string());
}

bool SameFile(const RecentFile& entry, const std::wstring& key)
{
    return RecentKey(entry.m_wszFilePath) == key;
}

int AddRecent(ZyApplicationConfig::RecentFileQueue& queue, const RecentFile& file)
{
    const RecentFile entry{file.m_strName, RecentKey(file.m_wszFilePath)};
    if (!queue.empty() && queue.back().m_strName == entry.m_strName && SameFile(queue.back(), entry.m_wszFilePath))
        return 0;
    // A file is listed once, at the newest end: an older entry of it would
    // take a place of the few and push another file out of the list.
    std::erase_if(queue, [&](const RecentFile& held) { return SameFile(held, entry.m_wszFilePath); });
    // Drops one oldest entry only, so a longer list read from a file keeps its length.
    if (queue.size() >= ZyApplicationConfig::kRecentFileLimit)
        queue.pop_front();
    queue.push_back(entry);
    return 1;
}

int RemoveRecent(ZyApplicationConfig::RecentFileQueue& queue, const RecentFile& file)
{
    const std::wstring key = RecentKey(file.m_wszFilePath);
    std::erase_if(queue, [&](const RecentFile& entry) { return SameFile(entry, key); });
    return 1;
}

// Keeps the newest entry of each file, in the list's order.
ZyApplicationConfig::RecentFileQueue NewestOfEach(const ZyApplicationConfig::RecentFileQueue& queue)
{
    ZyApplicationConfig::RecentFileQueue kept;
    std::set<std::wstring> seen;
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if (seen.insert(RecentKey(it->m_wszFilePath)).second)
            kept.push_front(*it);
    return kept;
}

bool Holds(const ZyApplicationConfig::RecentFileQueue& queue, const std::wstring& key)
{
    return std::any_of(queue.begin(), queue.end(), [&](const RecentFile& entry) { return SameFile(entry, key); });
}

// The list another copy of the program wrote (`disk`) joined with this
// copy's: what this copy added or moved since `base` is newest, what it
// removed stays out, and the rest is as the file has it.
ZyApplicationConfig::RecentFileQueue MergeRecent(const ZyApplicationConfig::RecentFileQueue& ours,
                                                 const ZyApplicationConfig::RecentFileQueue& base,
                                                 const ZyApplicationConfig::RecentFileQueue& disk)
{
    // Adds only append and moves to the newest end, so the entries this
    // copy left alone are the longest start of its list found in `base` in order.
    std::size_t untouched = 0;
    auto from = base.begin();
    while (untouched < ours.size())
    {
        const RecentFile& entry = ours[untouched];
        const std::wstring key = RecentKey(entry.m_wszFilePath);
        from = std::find_if(from, base.end(), [&](const RecentFile& held) {
            return held.m_strName == entry.m_strName && SameFile(held, key);
        });
        if (from == base.end())
            break;
        ++from;
        ++untouched;
    }
    const ZyApplicationConfig::RecentFileQueue touched(ours.begin() + static_cast<std::ptrdiff_t>(untouched),
                                                       ours.end());
    ZyApplicationConfig::RecentFileQueue merged;
    for (const RecentFile& entry : disk)
    {
        const std::wstring key = RecentKey(entry.m_wszFilePath);
        const bool removedHere = Holds(base, key) && !Holds(ours, key);
        if (!removedHere && !Holds(touched, key))
            merged.push_back(entry);
    }
    merged.insert(merged.end(), touched.begin(), touched.end());
    merged = NewestOfEach(merged);
    const std::size_t limit = std::max({ZyApplicationConfig::kRecentFileLimit, ours.size(), disk.size()});
    while (merged.size() > limit)
        merged.pop_front();
    return merged;
}

bool SameFormat(const ZyFormat& a, const ZyFormat& b)
{
    return a.m_LineFormat.m_ulColor == b.m_LineFormat.m_ulColor &&
           a.m_LineFormat.m_uiStyle == b.m_LineFormat.m_uiStyle &&
           a.m_LineFormat.m_iWidth == b.m_LineFormat.m_iWidth && a.m_FillFormat.m_ulColor == b.m_FillFormat.m_ulColor &&
           a.m_FillFormat.m_uiStyle == b.m_FillFormat.m_uiStyle &&
           a.m_FillFormat.m_iHollow == b.m_FillFormat.m_iHollow &&
           a.m_FontFormat.m_ulColor == b.m_FontFormat.m_ulColor &&
           a.m_FontFormat.m_LogFont.SameAs(b.m_FontFormat.m_LogFont);
}

// A setting this copy did not change since `base` takes the file's value.
template <typename T, typename Same>
void TakeUnchanged(ZyApplicationConfig& ours, const ZyApplicationConfig& base, const ZyApplicationConfig& disk,
                   T ZyApplicationConfig::*member, Same same)
{
    if (same(ours.*member, base.*member))
        ours.*member = disk.*member;
}

template <typename T>
void TakeUnchanged(ZyApplicationConfig& ours, const ZyApplicationConfig& base, const ZyApplicationConfig& disk,
                   T ZyApplicationConfig::*member)
{
    TakeUnchanged(ours, base, disk, member, std::equal_to<T>());
}

int TraverseRecent(const ZyApplicationConfig::RecentFileQueue& queue, ZyApplicationConfig::RecentFileVisitor visitor,
                   void* context)
{
    if (!visitor)
        return 1;
    // A copy, so that a visitor may change the list it is shown.
    const ZyApplicationConfig::RecentFileQueue entries = queue;
    for (const RecentFile& entry : entries)
        visitor(entry, context);
    return 1;
}

std::string HomeDir()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::string();
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// $XDG_CONFIG_HOME when set to an absolute path, else ~/.config; empty when
// there is no home either.
std::string ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return WithoutTrailingSlashes(xdg);
    const std::string home = HomeDir();
    return home.empty() ? std::string() : WithoutTrailingSlashes(home) + "/.config";
}

// A user folder's value as user-dirs.dirs and the environment write it: a
// path that is absolute or starts with $HOME. Empty when it is neither.
std::string UserDirValue(std::string value, const std::string& home)
{
    if (value == "$HOME" || value.rfind("$HOME/", 0) == 0)
    {
        if (home.empty())
            return std::string();
        value = WithoutTrailingSlashes(home) + value.substr(5);
    }
    if (value.empty() || value[0] != '/')
        return std::string();
    return WithoutTrailingSlashes(value);
}

// The value of a key ("XDG_DOCUMENTS_DIR") in user-dirs.dirs: a quoted path
// that is absolute or starts with $HOME; backslashes escape the next
// character. The last valid line wins, as when a shell sources the file.
std::string FolderFromUserDirs(const std::string& file, const std::string& home, const std::string& name)
{
    // A few lines; the size only guards against a file that is not one.
    std::string text;
    ZySafeFile::ReadWhole(file, text, 1u << 20);
    std::istringstream in(text);
    std::string line;
    std::string result;
    const std::string key = name + "=";
    while (std::getline(in, line))
    {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, key.size(), key) != 0)
            continue;
        i += key.size();
        if (i >= line.size() || line[i] != '"')
            continue;
        std::string value;
        bool closed = false;
        for (++i; i < line.size(); ++i)
        {
            if (line[i] == '\\' && i + 1 < line.size())
                value += line[++i];
            else if (line[i] == '"')
            {
                closed = true;
                break;
            }
            else
                value += line[i];
        }
        if (!closed)
            continue;
        if (std::string folder = UserDirValue(value, home); !folder.empty())
            result = folder;
    }
    return result;
}

std::wstring AsFolder(const std::string& path)
{
    if (path.empty())
        return std::wstring();
    return ZyEnCrypt::ToWide(path.back() == '/' ? path : path + "/");
}

// Creates the folder and any missing parent, new ones private to the user.
bool MakeFolders(const std::string& path)
{
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size())
    {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        prefix = path.substr(0, end);
        if (!prefix.empty())
            ::mkdir(prefix.c_str(), 0700);
        start = end + 1;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::vector<std::string> SplitCommandWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : text)
    {
        if (quote)
        {
            if (c == quote)
                quote = 0;
            else
                word += c;
        }
        else if (c == '"' || c == '\'')
        {
            quote = c;
            inWord = true;
        }
        else if (IsBlank(c))
        {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        }
        else
        {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote runs to the end of the text.
    if (inWord)
        words.push_back(word);
    return words;
}

} // namespace

ZyApplicationConfig::ZyApplicationConfig()
    : m_strDefaultEditor(FindDefaultEditor())
{
    for (const DefaultFormatRow& row : kDefaultFormats)
        ApplyDefault(*this, row);
}

ZyApplicationConfig* ZyApplicationConfig::GetCurrConfig()
{
    // Built on first use, so that no other library's start-up can find it unbuilt.
    static ZyApplicationConfig theConfig;
    return &theConfig;
}

int ZyApplicationConfig::GetNodeNameIndex(const std::string& name)
{
    for (int i = 0; i < kNodeNameCount && m_strNodeNameList[i][0]; ++i)
        if (name == m_strNodeNameList[i])
            return i;
    return -1;
}

int ZyApplicationConfig::SetLanguageVersion(const wchar_t* name)
{
    return StoreLanguageVersion(m_wszLanguageVersion, name ? name : L"");
}

int ZyApplicationConfig::SetLanguageVersion(const char* name)
{
    // Measured after conversion: a UTF-8 name takes more bytes than characters,
    // and the result tells whether the name was kept whole.
    return StoreLanguageVersion(m_wszLanguageVersion, ZyEnCrypt::ToWide(name ? name : ""));
}

void ZyApplicationConfig::SetPath(const wchar_t* path)
{
    m_wszPath = path ? path : L"";
}

void ZyApplicationConfig::SetTempDir(const wchar_t* dir)
{
    m_wszTempDir = dir ? dir : L"";
}

void ZyApplicationConfig::SetMyDocumentDir(const wchar_t* dir)
{
    m_wszMyDocumentDir = dir ? dir : L"";
}

int ZyApplicationConfig::UseStandardFolders()
{
    const std::wstring config = GetStandardConfigDir();
    SetPath(config.c_str());
    SetMyDocumentDir(GetStandardDocumentDir().c_str());
    SetTempDir(GetStandardTempDir().c_str());
    return !config.empty() && MakeFolders(WithoutTrailingSlashes(ZyEnCrypt::ToUtf8(config))) ? 1 : 0;
}

std::wstring ZyApplicationConfig::GetStandardConfigDir()
{
    const std::string base = ConfigHome();
    return base.empty() ? std::wstring() : AsFolder(base + "/zyvane");
}

std::wstring ZyApplicationConfig::GetStandardDocumentDir()
{
    const std::string home = HomeDir();
    const std::string base = ConfigHome();
    std::string documents =
        base.empty() ? std::string() : FolderFromUserDirs(base + "/user-dirs.dirs", home, "XDG_DOCUMENTS_DIR");
    if (documents.empty() && !home.empty())
        documents = WithoutTrailingSlashes(home) + "/Documents";
    return AsFolder(documents);
}

std::string ZyApplicationConfig::GetStandardDesktopDir()
{
    // As xdg-user-dirs has it: the environment's value first, then the
    // file's, so that a desktop in the user's language ("~/桌面") is found.
    const std::string home = HomeDir();
    const char* set = std::getenv("XDG_DESKTOP_DIR");
    std::string desktop = set ? UserDirValue(set, home) : std::string();
    const std::string base = ConfigHome();
    if (desktop.empty() && !base.empty())
        desktop = FolderFromUserDirs(base + "/user-dirs.dirs", home, "XDG_DESKTOP_DIR");
    if (desktop.empty() && !home.empty())
        desktop = WithoutTrailingSlashes(home) + "/Desktop";
    return desktop;
}

std::wstring ZyApplicationConfig::GetStandardTempDir()
{
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return AsFolder(error || temp.empty() ? std::string("/tmp") : temp.string());
}

std::string ZyApplicationConfig::FindDefaultEditor()
{
    for (const char* variable : {"VISUAL", "EDITOR"})
    {
        const char* value = std::getenv(variable);
        if (value && !SplitCommandWords(value).empty())
            return value;
    }
    return "xdg-open";
}

std::vector<std::string> ZyApplicationConfig::GetEditorArguments(const std::string& editor, const std::string& file)
{
    std::vector<std::string> arguments = SplitCommandWords(editor);
    if (arguments.empty())
        arguments = SplitCommandWords(FindDefaultEditor());
    arguments.push_back(file);
    return arguments;
}

int ZyApplicationConfig::AddRecentModel(const RecentFile& file)
{
    return AddRecent(m_queRecentModel, file);
}

int ZyApplicationConfig::AddRecentLibrary(const RecentFile& file)
{
    return AddRecent(m_queRecentLibrary, file);
}

int ZyApplicationConfig::AddRecentWorkspace(const RecentFile& file)
{
    return AddRecent(m_queRecentWorkspace, file);
}

int ZyApplicationConfig::RemoveRecentModel(const RecentFile& file)
{
    return RemoveRecent(m_queRecentModel, file);
}

int ZyApplicationConfig::RemoveRecentLibrary(const RecentFile& file)
{
    return RemoveRecent(m_queRecentLibrary, file);
}

int ZyApplicationConfig::RemoveRecentWorkspace(const RecentFile& file)
{
    return RemoveRecent(m_queRecentWorkspace, file);
}

int ZyApplicationConfig::TraverseRecentModel(RecentFileVisitor visitor, void* context)
{
    return TraverseRecent(m_queRecentModel, visitor, context);
}

int ZyApplicationConfig::TraverseRecentLibrary(RecentFileVisitor visitor, void* context)
{
    return TraverseRecent(m_queRecentLibrary, visitor, context);
}

int ZyApplicationConfig::TraverseRecentWorkspace(RecentFileVisitor visitor, void* context)
{
    return TraverseRecent(m_queRecentWorkspace, visitor, context);
}

void ZyApplicationConfig::RestoreGraphObjectOrigFormat(int typeCode)
{
    for (const DefaultFormatRow& row : kDefaultFormats)
        if (row.restorable && row.typeCode == typeCode)
        {
            ApplyDefault(*this, row);
            return;
        }
}

void ZyApplicationConfig::RestoreOtherGraphObjectOrigFormat(int graphTypeCode)
{
    if (graphTypeCode == kActivationGraphType)
        ApplyDefault(*this, *FindFormatRow("ActivationDefFormat"));
}

void ZyApplicationConfig::RebuildFullPath()
{
    m_wszFullPath = m_wszPath;
    if (!m_wszFullPath.empty() && m_wszFullPath.back() != L'/')
        m_wszFullPath += L'/';
    m_wszFullPath += ZyEnCrypt::ToWide(m_strFileName);
}

int ZyApplicationConfig::ReadApplicationConfig()
{
    if (m_strFileName.empty())
        return 0;
    const int result = ReadFile();
    // What this copy changes from here on is told from what another copy
    // of the program writes meanwhile when the file is saved.
    TakeBaseline();
    return result;
}

void ZyApplicationConfig::TakeBaseline()
{
    auto baseline = std::make_shared<ZyApplicationConfig>(*this);
    baseline->m_pBaseline.reset();
    m_pBaseline = std::move(baseline);
}

int ZyApplicationConfig::ReadFile()
{
    RebuildFullPath();
    const std::string file = ZyEnCrypt::ToUtf8(m_wszFullPath);

    std::string bytes;
    std::string why;
    if (!ZySafeFile::ReadWhole(file, bytes, kMaxFileSize, &why))
    {
        // A missing file is the normal case before the first save.
        if (::access(file.c_str(), F_OK) == 0)
            std::cerr << file << ": " << why << "; not read\n";
        return 0;
    }
    ZyXml::DocumentPtr doc = ZyXml::ParseMemory(bytes, file);
    if (!doc)
        return 0;
    try
    {
        const DOMElement* root = doc->getDocumentElement();
        if (!ZyXml::NameIs(root, kRootName))
            return 0;
        ApplyDocument(root);
        return 1;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    return 0;
}

void ZyApplicationConfig::ApplyDocument(const DOMElement* root)
{
    // Only the exact text "true" keeps the start sheet on, also when the attribute is missing.
    m_bShowStartDialog = ZyValueIO::IsTrue(root, "ShowStartDialog");
    std::string text;
    if (ZyXml::GetAttribute(root, "LanguageVersion", text))
        StoreLanguageVersion(m_wszLanguageVersion, ZyEnCrypt::ToWide(text));
    if (ZyXml::GetAttribute(root, "DefaultEditor", text))
        m_strDefaultEditor = text;
    for (const IntAttribute& attribute : kIntAttributes)
    {
        std::int32_t value = 0;
        if (ZyValueIO::ReadInt(root, attribute.name, value))
            this->*attribute.member = value;
    }
    ZyValueIO::ReadInt(root, "DefaultFontColor", m_lDefaultFontColor);
    if (ZyXml::GetAttribute(root, "RecentPath", text))
        m_strRecentPath = text;

    for (const DOMNode* child = root->getFirstChild(); child; child = child->getNextSibling())
    {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const std::string name = ZyXml::NodeName(child);
        const int index = GetNodeNameIndex(name);
        if (index < 0)
            continue;
        const auto* element = static_cast<const DOMElement*>(child);
        if (index == kLogFontIndex)
            ZyLogFont::Read(element, m_LOGFONT);
        else if (index == kRecentWorkspaceIndex)
            ReadRecentFile(element, m_queRecentWorkspace);
        else if (index == kRecentModelIndex)
            ReadRecentFile(element, m_queRecentModel);
        else if (const DefaultFormatRow* row = FindFormatRow(name))
        {
            // The format is read only from a "Format" first child.
            if (const DOMNode* first = element->getFirstChild())
                ZyFormat::Read(first, this->*row->member);
        }
    }
}

bool ZyApplicationConfig::BuildDocument(std::string& text) const
{
    try
    {
        ZyXml::DocumentPtr doc = ZyXml::NewDocument(kRootName);
        DOMElement* root = doc->getDocumentElement();
        ZyXml::SetBoolAttribute(root, "ShowStartDialog", m_bShowStartDialog);
        ZyCoreInfo::Save(doc.get(), root);
        SetTextAttribute(root, "LanguageVersion", ZyEnCrypt::ToUtf8(m_wszLanguageVersion));
        SetTextAttribute(root, "DefaultEditor", m_strDefaultEditor);
        for (const IntAttribute& attribute : kIntAttributes)
            ZyXml::SetIntAttribute(root, attribute.name, this->*attribute.member);
        ZyXml::SetIntAttribute(root, "DefaultFontColor", m_lDefaultFontColor);
        if (!m_strRecentPath.empty())
            SetTextAttribute(root, "RecentPath", m_strRecentPath);
        ZyValueIO::AppendIfAny(root, m_LOGFONT.Save(doc.get()));
        // The lists are written, not used up: a failed save or a second save
        // must still have them.
        AppendRecentFiles(root, kRecentWorkspaceName, m_queRecentWorkspace);
        AppendRecentFiles(root, kRecentModelName, m_queRecentModel);
        for (const DefaultFormatRow& row : kDefaultFormats)
            ZyValueIO::AppendWrapped(root, row.element, this->*row.member);
        return ZyXml::Serialize(doc.get(), text);
    }
    catch (...)
    {
        return false;
    }
}

int ZyApplicationConfig::SaveApplicationConfig()
{
    if (m_strFileName.empty())
        return 0;
    MergeWithFile();
    RebuildFullPath();
    std::string text;
    if (!BuildDocument(text))
    {
        std::cerr << "ZyvaneConfig: the configuration cannot be written as XML\n";
        return 0;
    }
    // The document file writer tells "cannot write the folder" (after telling
    // the user) from a failed write such as a full disk, whose reason it keeps.
    m_strSaveError.clear();
    const int result =
        ZyDocumentFile::WriteBytes(text, ZyEnCrypt::ToUtf8(m_wszFullPath), std::nullopt, &m_strSaveError);
    // The file now holds this state: later changes are told from it.
    if (result == 1 && m_pBaseline)
        TakeBaseline();
    return result;
}

void ZyApplicationConfig::MergeWithFile()
{
    if (!m_pBaseline)
        return;
    ZyApplicationConfig disk(*this);
    disk.m_pBaseline.reset();
    disk.m_queRecentWorkspace.clear();
    disk.m_queRecentModel.clear();
    if (disk.ReadFile() != 1)
        return;
    const ZyApplicationConfig& base = *m_pBaseline;
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_bShowStartDialog);
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_wszLanguageVersion);
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_strDefaultEditor);
    for (const IntAttribute& attribute : kIntAttributes)
        TakeUnchanged(*this, base, disk, attribute.member);
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_lDefaultFontColor);
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_strRecentPath);
    TakeUnchanged(*this, base, disk, &ZyApplicationConfig::m_LOGFONT,
                  [](const ZyLogFont& a, const ZyLogFont& b) { return a.SameAs(b); });
    for (const DefaultFormatRow& row : kDefaultFormats)
        TakeUnchanged(*this, base, disk, row.member, SameFormat);
    m_queRecentWorkspace = MergeRecent(m_queRecentWorkspace, base.m_queRecentWorkspace, disk.m_queRecentWorkspace);
    m_queRecentModel = MergeRecent(m_queRecentModel, base.m_queRecentModel, disk.m_queRecentModel);
}
