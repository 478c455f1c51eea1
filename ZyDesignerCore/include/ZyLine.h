/*
 * Models a line segment as two end points, leaving element name, type code and common shape
 * behaviour to the shape template it passes itself to.
 */
#pragma once

#include <string>

#include "ZyShapeKind.h"

// A straight line between two points.
class ZyLine final : public ZyShapeKind<ZyLine>
{
public:
    static constexpr int kTypeCode = 2;
    static constexpr const char* kElementName = "Line";

    explicit ZyLine(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyLine(const ZyPoint& begin, const ZyPoint& end, ZyDiagram* diagram = nullptr);
    ZyLine(const ZyLine& other) = default;
    ZyLine& operator=(const ZyLine& other) = default;
    ~ZyLine() override = default;

    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;

private:
    // The figure functions are private, so the template base needs this friendship to call them.
    friend class ZyShapeKind<ZyLine>;
    void SaveFigure(xercesc::DOMElement* element) const;
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

extern template class ZyShapeKind<ZyLine>;
