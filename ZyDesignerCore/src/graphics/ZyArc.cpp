/*
 * Saves an arc as its begin, end and centre points and reads them back under the same child names,
 * in any order; other names are ignored.
 */
#include "ZyArc.h"

using namespace xercesc;

template class ZyShapeKind<ZyArc>;

void ZyArc::SaveFigure(DOMElement* element) const
{
    SavePoint(element, "Begin", m_BeginPoint);
    SavePoint(element, "End", m_EndPoint);
    SavePoint(element, "Center", m_ArcCenter);
}

void ZyArc::ReadFigureChild(const std::string& name, const DOMNode* child)
{
    if (name == "Begin")
        ReadPoint(child, m_BeginPoint);
    else if (name == "End")
        ReadPoint(child, m_EndPoint);
    else if (name == "Center")
        ReadPoint(child, m_ArcCenter);
}
