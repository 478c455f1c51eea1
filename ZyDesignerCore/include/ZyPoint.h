#pragma once

#include <cstdint>

#include <xercesc/dom/DOM.hpp>

class ZySize;

// A position in diagram coordinates; written as a "Point" element.
class ZyPoint
{
public:
    ZyPoint() = default;
    ZyPoint(int x, int y) : x(x), y(y) {}
    ZyPoint(const ZyPoint& other) = default;
    ZyPoint& operator=(const ZyPoint& other) = default;
    ~ZyPoint() = default;

    bool operator==(const ZyPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const ZyPoint& other) const { return !(*this == other); }
    ZyPoint& operator+=(const ZySize& size);
    ZyPoint& operator-=(const ZySize& size);
    void Offset(const ZySize& size) { *this += size; }

    // (0, 0) for a node that is no "Point" element; missing attributes stay 0.
    static ZyPoint Read(const xercesc::DOMNode* node);
    // Only the attributes the element carries change the point.
    static void Read(const xercesc::DOMNode* node, ZyPoint& into);
    virtual xercesc::DOMElement* Save(xercesc::DOMDocument* doc) const;

    // The interchange format is not implemented: nothing is read or written.
    static ZyPoint ImportXMI(const xercesc::DOMNode*, int) { return ZyPoint(); }
    virtual xercesc::DOMElement* ExportXMI(xercesc::DOMDocument*, int) const { return nullptr; }

    std::int32_t x = 0;
    std::int32_t y = 0;
};

ZyPoint operator+(const ZyPoint& point, const ZySize& size);
ZyPoint operator-(const ZyPoint& point, const ZySize& size);
