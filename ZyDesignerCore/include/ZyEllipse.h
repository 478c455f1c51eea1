/*
 * Stores an ellipse as two points and ties its own XML reading and writing into the shared shape
 * template, which takes the class itself as its parameter.
 */
#pragma once

#include <string>

#include "ZyShapeKind.h"

// An ellipse given by two opposite corners of its bounding rectangle.
class ZyEllipse final : public ZyShapeKind<ZyEllipse>
{
public:
    static constexpr int kTypeCode = 5;
    static constexpr const char* kElementName = "Ellipse";

    explicit ZyEllipse(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyEllipse(const ZyEllipse& other) = default;
    ZyEllipse& operator=(const ZyEllipse& other) = default;
    ~ZyEllipse() override = default;

    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;

private:
    // The figure hooks below are private, so the base template can reach them only through this
    // friendship.
    friend class ZyShapeKind<ZyEllipse>;
    void SaveFigure(xercesc::DOMElement* element) const;
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

extern template class ZyShapeKind<ZyEllipse>;
