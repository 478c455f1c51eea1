#pragma once

#include <string>
#include <vector>

#include <xercesc/dom/DOMElement.hpp>

class ZyLoadReport;

// Elements a reader does not know (written by a newer version of the
// program), kept as the text they were read as and put back in their place
// when the owner is written again, so that opening and saving a file never
// drops what this version cannot show.
//
// The place is the known sibling the element followed: after the file's
// header (or first, where there is none) when no known sibling came before
// it, at the end when that sibling is no longer written.
class ZyKeptElements
{
public:
    struct Kept
    {
        std::string tag;
        // The key of the known sibling it followed; empty: before every known member.
        std::string after;
        std::string xml;
    };

    // Keeps `element`, an unknown child read in document order, and notes it
    // in `report` (the active one gets the package it stands in); a null
    // report is told nothing.
    void Keep(const xercesc::DOMElement* element, ZyLoadReport* report);
    // Puts the kept elements back among the children of `parent`, the
    // freshly built element that owned them when it was read.
    void PutBack(xercesc::DOMElement* parent) const;

    bool IsEmpty() const { return m_vecKept.empty(); }
    const std::vector<Kept>& GetKept() const { return m_vecKept; }
    void Clear() { m_vecKept.clear(); }

    // The elements of a file's header block, which stay before the members.
    static bool IsHeaderTag(const std::string& tag);

private:
    std::vector<Kept> m_vecKept;
    // The element kept last, while its siblings are read: an unknown element
    // right after it takes the same place, behind it.
    const xercesc::DOMElement* m_pLastRead = nullptr;
};
