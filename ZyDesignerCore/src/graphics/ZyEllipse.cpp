/*
 * Stores an ellipse as two points, "Begin" and "End", and reads them back by name; children of
 * other names are passed over.
 */
#include "ZyEllipse.h"

using namespace xercesc;

template class ZyShapeKind<ZyEllipse>;

void ZyEllipse::SaveFigure(DOMElement* element) const
{
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
}

void ZyEllipse::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
}
