/*
 * Holds a rectangle as two points, saved as Begin and End; a child with another name is ignored
 * when reading.
 */
#include "ZyRectangle.h"

using namespace xercesc;

template class ZyShapeKind<ZyRectangle>;

void ZyRectangle::SaveFigure(DOMElement* element) const
{
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
}

void ZyRectangle::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
}
