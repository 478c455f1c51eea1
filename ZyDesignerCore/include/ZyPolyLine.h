#pragma once

#include <string>

#include "ZyShapeKind.h"

// An open chain of lines through the control points of the common part.
class ZyPolyLine final : public ZyShapeKind<ZyPolyLine>
{
public:
    static constexpr int kTypeCode = 7;
    static constexpr const char* kElementName = "PolyLine";

    explicit ZyPolyLine(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyPolyLine(const ZyPolyLine& other) = default;
    ZyPolyLine& operator=(const ZyPolyLine& other) = default;
    ~ZyPolyLine() override = default;

private:
    friend class ZyShapeKind<ZyPolyLine>;
    // The points are the common part's control points.
    void SaveFigure(xercesc::DOMElement*) const {}
    void ReadFigureChild(const std::string&, const xercesc::DOMNode*) {}
};

extern template class ZyShapeKind<ZyPolyLine>;
