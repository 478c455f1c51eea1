/*
 * Holds an arc as three stored points and supplies the private figure hooks that its template
 * base, given this class as argument, can call.
 */
#pragma once

#include <string>

#include "ZyShapeKind.h"

// An arc between two end points around the centre of its circle.
class ZyArc final : public ZyShapeKind<ZyArc>
{
public:
    static constexpr int kTypeCode = 3;
    static constexpr const char* kElementName = "Arc";

    explicit ZyArc(ZyDiagram* diagram = nullptr) : ZyShapeKind(diagram) {}
    ZyArc(const ZyArc& other) = default;
    ZyArc& operator=(const ZyArc& other) = default;
    ~ZyArc() override = default;

    ZyPoint m_BeginPoint;
    ZyPoint m_EndPoint;
    ZyPoint m_ArcCenter;

private:
    // Without this the base template could not reach the two private functions below.
    friend class ZyShapeKind<ZyArc>;
    void SaveFigure(xercesc::DOMElement* element) const;
    void ReadFigureChild(const std::string& name, const xercesc::DOMNode* child);
};

// Stops implicit instantiation in including files, so one source file must instantiate it.
extern template class ZyShapeKind<ZyArc>;
