#pragma once

#include <string>

#include "ZyShapeKind.h"

// A closed figure through the control points of the common part.
class ZyPolygon final : public ZyShapeKind<ZyPolygon>
{
public:
    static constexpr int kTypeCode = 8;
    static constexpr const char* kElementName = "Polygon";

    explicit ZyPolygon(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyPolygon(const ZyPolygon& other) = default;
    ZyPolygon& operator=(const ZyPolygon& other) = default;
    ~ZyPolygon() override = default;

private:
    friend class ZyShapeKind<ZyPolygon>;
    // The points are the common part's control points.
    void SaveFigure(xercesc::DOMElement*) const {}
    void ReadFigureChild(const std::string&, const xercesc::DOMNode*) {}
};

extern template class ZyShapeKind<ZyPolygon>;
