/*
 * Holds the figure data of a rounded rectangle and plugs its save and read steps into the shared
 * shape template, which handles the common part first.
 */
#pragma once

#include <string>

#include "ZyShapeKind.h"

// A rectangle with rounded corners: two opposite corners and the rounding.
class ZyRoundedRectangle final : public ZyShapeKind<ZyRoundedRectangle>
{
public:
    static constexpr int kTypeCode = 6;
    static constexpr const char* kElementName = "RoundedRectangle";

    explicit ZyRoundedRectangle(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyRoundedRectangle(const ZyRoundedRectangle& other) = default;
    ZyRoundedRectangle& operator=(const ZyRoundedRectangle& other) = default;
    ~ZyRoundedRectangle() override = default;

    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;
    ZyPoint m_RoundedPoint;

private:
    friend class ZyShapeKind<ZyRoundedRectangle>;
    void SaveFigure(xercesc::DOMElement* element) const;
    // Called for each child node, the common part's included, so names that are not this figure's
    // arrive here too.
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

extern template class ZyShapeKind<ZyRoundedRectangle>;
