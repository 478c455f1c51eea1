#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

// An extent or the difference between two positions; written as a "Size"
// element. A new size is an upright A4 page, 210 by 297.
class ZySize
{
public:
    ZySize() = default;
    ZySize(int cx, int cy) : cx(cx), cy(cy) {}
    ZySize(const ZySize& other) = default;
    ZySize& operator=(const ZySize& other) = default;
    ~ZySize() = default;

    bool operator==(const ZySize& other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(const ZySize& other) const { return !(*this == other); }
    ZySize& operator+=(const ZySize& other);
    ZySize& operator-=(const ZySize& other);

    // (210, 297) for a node that is no "Size" element; missing attributes keep those values.
    static ZySize Read(const xercesc::DOMNode* node);
    static void Read(const xercesc::DOMNode* node, ZySize& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    static ZySize ImportXMI(const xercesc::DOMNode*, int) { return ZySize(); }
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument*, int) const { return nullptr; }

    std::int32_t cx = 210;
    std::int32_t cy = 297;
};

ZySize operator+(const ZySize& a, const ZySize& b);
ZySize operator-(const ZySize& a, const ZySize& b);
