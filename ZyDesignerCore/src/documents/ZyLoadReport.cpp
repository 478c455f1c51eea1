#include "ZyLoadReport.h"

#include <algorithm>

#include "ZyErrorState.h"
#include "ZyPackageLibrary.h"

ZyLoadReport* ZyLoadReport::s_pActive = nullptr;
bool ZyLoadReport::s_bRecording = false;
std::string ZyLoadReport::s_strPlace;

std::size_t ZyLoadReport::Count(Kind kind) const
{
    return static_cast<std::size_t>(
        std::count_if(m_vecEntries.begin(), m_vecEntries.end(), [kind](const Entry& entry) { return entry.kind == kind; }));
}

std::vector<std::string> ZyLoadReport::TextsOf(Kind kind, std::size_t first) const
{
    std::vector<std::string> texts;
    for (std::size_t i = first; i < m_vecEntries.size(); ++i)
        if (m_vecEntries[i].kind == kind)
            texts.push_back(m_vecEntries[i].text);
    return texts;
}

void ZyLoadReport::Add(Kind kind, const std::string& text)
{
    m_vecEntries.push_back({kind, text});
}

ZyLoadReport* ZyLoadReport::SetActive(ZyLoadReport* report)
{
    ZyLoadReport* previous = s_pActive;
    s_pActive = report;
    SetZyErrorObserver(report ? &ZyLoadReport::OnErrorRecorded : nullptr);
    if (!report)
        s_strPlace.clear();
    return previous;
}

void ZyLoadReport::Record(Kind kind, const std::string& text, int errorCode)
{
    if (s_pActive)
        s_pActive->Add(kind, PlacePrefix() + text);
    // The entry above says it better than the generic one would.
    s_bRecording = true;
    SetZyLastError(errorCode);
    s_bRecording = false;
}

void ZyLoadReport::Note(Kind kind, const std::string& text)
{
    if (s_pActive)
        s_pActive->Add(kind, PlacePrefix() + text);
}

void ZyLoadReport::SkipUnknownChild(const std::string& tag, const std::string& owner)
{
    if (!ZyPackageLibrary::InLinkRead())
    {
        Record(Kind::SkippedElement, "a \"" + tag + "\" element inside " + owner + " was skipped: it has no place there in this version.",
               ZyErrorUnknownChild);
        return;
    }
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
        s_pActive->Add(Kind::RefusedChild, PlacePrefix() + "a part of an element was refused by its owner and left out.");
        break;
    case ZyErrorUnknownChild:
        // A linked library is never written by the file that links it: what
        // it skips is told when the library itself is opened.
        if (ZyPackageLibrary::InLinkRead())
            break;
        s_pActive->Add(Kind::SkippedElement, PlacePrefix() + "a part of an element of an unknown kind was skipped.");
        break;
    case ZyErrorNullElementId:
        s_pActive->Add(Kind::RemovedGraphic, PlacePrefix() + "a graphic record without a usable element was left out.");
        break;
    default:
        s_pActive->Add(Kind::UnreadableChild, PlacePrefix() + "a part of the file was left out (error " +
                                                  std::to_string(code) + ").");
        break;
    }
}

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
    if (s_strPlace.size() > m_previousLength)
        s_strPlace.resize(m_previousLength);
}

std::string ZyLoadReport::PlacePrefix()
{
    if (!s_pActive || s_strPlace.empty())
        return std::string();
    return "In package '" + s_strPlace + "': ";
}
