/*
 * Collects what a read left out, refused or changed, as entries that keep their pattern and
 * arguments beside the finished text. Reading code reaches the current report through static
 * calls, which do nothing to any report while none is active. SetActive also hooks an observer to
 * the error state, so an error code set elsewhere becomes a general entry, unless a more exact one
 * was just made. Place objects keep the package path that is stored with entries.
 */
#include "ZyLoadReport.h"

#include <algorithm>

#include "ZyErrorState.h"
#include "ZyLoadReportPatterns.h"
#include "ZyPackageLibrary.h"

// Not owned: whoever sets a report must put the previous one back before that report dies.
ZyLoadReport* ZyLoadReport::s_pActive = nullptr;
// True while an error code is set that OnErrorRecorded must not turn into a second entry.
bool ZyLoadReport::s_bRecording = false;
// Names of the packages being read, outermost first, joined by '/'.
std::string ZyLoadReport::s_strPlace;

std::size_t ZyLoadReport::Count(Kind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(m_vecEntries.begin(), m_vecEntries.end(), [kind](const Entry& entry) { return entry.kind == kind; }));
}

std::vector<std::string> ZyLoadReport::TextsOf(Kind kind, std::size_t first) const
{
    std::vector<std::string> texts;
    for (const Entry& entry : EntriesOf(kind, first))
        texts.push_back(entry.text);
    return texts;
}

// `first` counts entries of every kind, so a caller that noted the size before a read gets only
// that read's entries. A `first` past the end gives an empty list.
std::vector<ZyLoadReport::Entry> ZyLoadReport::EntriesOf(Kind kind, std::size_t first) const
{
    std::vector<Entry> entries;
    for (std::size_t i = first; i < m_vecEntries.size(); ++i)
        if (m_vecEntries[i].kind == kind)
            entries.push_back(m_vecEntries[i]);
    return entries;
}

// Stores no place, even in the middle of a read.
void ZyLoadReport::Add(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments)
{
    AddAt(kind, pattern, arguments, std::string());
}

void ZyLoadReport::AddAt(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments,
                         const std::string& place)
{
    Entry entry{kind, std::string(), pattern, arguments, place};
    entry.text = Compose(entry, pattern, ZyLoadReportPatterns::kInPackage);
    m_vecEntries.push_back(std::move(entry));
}

// Replaces %1 to %9 by the arguments, counted from 1. "%2 in %1" with A and B gives "B in A"; a
// number without an argument stays as written. Only one digit is read, so "%12" is argument 1
// followed by "2". Inserted text is not searched again, so a '%' in a name does no harm.
std::string ZyLoadReport::Fill(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '0') : 0;
        if (pattern[i] == '%' && number != 0 && number <= arguments.size())
        {
            text += arguments[number - 1];
            // Steps over the digit; the loop itself steps over the '%'.
            ++i;
        }
        else
            text += pattern[i];
    }
    return text;
}

std::string ZyLoadReport::Compose(const Entry& entry, const std::string& pattern, const std::string& placePattern)
{
    const std::string sentence = Fill(pattern, entry.arguments);
    // A place pattern gets the place as %1 and the whole sentence as %2.
    return entry.place.empty() ? sentence : Fill(placePattern, {entry.place, sentence});
}

// Returns the report active before, for the caller to restore. Switching from one report to
// another keeps the place; only null clears it.
ZyLoadReport* ZyLoadReport::SetActive(ZyLoadReport* report)
{
    ZyLoadReport* previous = s_pActive;
    s_pActive = report;
    SetZyErrorObserver(report ? &ZyLoadReport::OnErrorRecorded : nullptr);
    if (!report)
        s_strPlace.clear();
    return previous;
}

void ZyLoadReport::Record(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments,
                          int errorCode)
{
    if (s_pActive)
        s_pActive->AddAt(kind, pattern, arguments, CurrentPlace());
    // The entry above says it better than the generic one would.
    s_bRecording = true;
    // Set even when no report is active, since callers may still look at the error code.
    SetZyLastError(errorCode);
    s_bRecording = false;
}

void ZyLoadReport::Note(Kind kind, const std::string& pattern, const std::vector<std::string>& arguments)
{
    if (s_pActive)
        s_pActive->AddAt(kind, pattern, arguments, CurrentPlace());
}

void ZyLoadReport::SkipUnknownChild(const char* pattern, const std::string& tag, const std::string& owner)
{
    if (!ZyPackageLibrary::InLinkRead())
    {
        Record(Kind::SkippedElement, pattern, {tag, owner}, ZyErrorUnknownChild);
        return;
    }
    // Inside a linked library the skip leaves only the error code, no entry.
    s_bRecording = true;
    SetZyLastError(ZyErrorUnknownChild);
    s_bRecording = false;
}

void ZyLoadReport::OnErrorRecorded(int code)
{
    if (!s_pActive || s_bRecording)
        return;
    switch (code)
    {
    case ZyErrorChildRefused:
        Note(Kind::RefusedChild, ZyLoadReportPatterns::kPartRefused);
        break;
    case ZyErrorUnknownChild:
        // A linked library is never written by the file that links it: what
        // it skips is told when the library itself is opened.
        if (ZyPackageLibrary::InLinkRead())
            break;
        Note(Kind::SkippedElement, ZyLoadReportPatterns::kPartOfUnknownKind);
        break;
    case ZyErrorNullElementId:
        Note(Kind::RemovedGraphic, ZyLoadReportPatterns::kGraphicWithoutElement);
        break;
    default:
        Note(Kind::UnreadableChild, ZyLoadReportPatterns::kPartLeftOut, {std::to_string(code)});
        break;
    }
}

// The length is taken before the name is added. After "Model", entering "Shapes" remembers 5 and
// makes "Model/Shapes"; the destructor cuts back to 5. Places must therefore end in reverse order.
ZyLoadReport::Place::Place(const std::string& packageName)
    : m_previousLength(s_strPlace.size())
{
    if (!s_pActive)
        return;
    if (!s_strPlace.empty())
        s_strPlace += '/';
    s_strPlace += packageName;
}

ZyLoadReport::Place::~Place()
{
    // SetActive may have cleared the path meanwhile; an unchecked resize would then fill it up
    // with null characters.
    if (s_strPlace.size() > m_previousLength)
        s_strPlace.resize(m_previousLength);
}

std::string ZyLoadReport::CurrentPlace()
{
    return s_pActive ? s_strPlace : std::string();
}
