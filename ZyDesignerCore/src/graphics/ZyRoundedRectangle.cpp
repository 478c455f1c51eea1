/*
 * Holds a rectangle with a third point for its rounding and saves the three as Begin, End and
 * Rounded; children with other names are ignored when reading.
 */
#include "ZyRoundedRectangle.h"

using namespace xercesc;

template class ZyShapeKind<ZyRoundedRectangle>;

void ZyRoundedRectangle::SaveFigure(DOMElement* element) const
{
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
    SavePoint(element, "Rounded", m_RoundedPoint);
}

void ZyRoundedRectangle::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
    else if (name == "Rounded")
        ReadPoint(child, m_RoundedPoint);
}
