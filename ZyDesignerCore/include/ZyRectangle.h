/*
 * Adds two corner points to the shared shape base, which reaches this class's private save and
 * read hooks through the friend declaration.
 */
#pragma once

#include <string>

#include "ZyShapeKind.h"

// A rectangle given by two opposite corners.
class ZyRectangle final : public ZyShapeKind<ZyRectangle>
{
public:
    static constexpr int kTypeCode = 4;
    static constexpr const char* kElementName = "Rectangle";

    explicit ZyRectangle(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyRectangle(const ZyRectangle& other) = default;
    ZyRectangle& operator=(const ZyRectangle& other) = default;
    ~ZyRectangle() override = default;

    // Both start at (0, 0), ZyPoint's default. Nothing here orders them, so code must not assume
    // this is the upper left corner.
    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;

private:
    friend class ZyShapeKind<ZyRectangle>;
    void SaveFigure(xercesc::DOMElement* element) const;
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

extern template class ZyShapeKind<ZyRectangle>;
