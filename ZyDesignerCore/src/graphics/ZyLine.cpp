/*
 * Holds a line as two points and stores them in XML as Begin and End; the shared shape work is in
 * ZyShapeKind.
 */
#include "ZyLine.h"

using namespace xercesc;

template class ZyShapeKind<ZyLine>;

ZyLine::ZyLine(const ZyPoint& begin, const ZyPoint& end, ZyDiagram* diagram)
    : ZyShapeKind(diagram)
    , m_BeginPoint(begin)
    , m_EndPoint(end)
{
}

void ZyLine::SaveFigure(DOMElement* element) const
{
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
}

void ZyLine::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    // A child with another name is passed over, and a missing one leaves its point unchanged.
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
}
