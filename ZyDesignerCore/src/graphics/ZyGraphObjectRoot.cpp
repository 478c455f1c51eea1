/*
 * Holds what graphic objects and free shapes have in common, from layer and formats to control
 * points and drawing order, and converts it to and from XML. CreateGraphObjectRoot sets the
 * starting values, and Read lays the contents of the file over them. The diagram pointer is a
 * plain back reference: ZyDiagram sets it on taking a shape in and clears it on letting go, and
 * SetModifyFlag reports changes through it.
 */
#include "ZyGraphObjectRoot.h"

#include "ZyDiagram.h"
#include "ZyErrorState.h"
#include "ZyPackage.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

ZyGraphObjectRoot::ZyGraphObjectRoot(ZyDiagram* diagram)
{
    CreateGraphObjectRoot(diagram);
}

// The diagram starts as null and the assignment does not copy it: the copy is in no diagram's list
// until it is added to one.
ZyGraphObjectRoot::ZyGraphObjectRoot(const ZyGraphObjectRoot& other)
    : m_pDiagram(nullptr)
{
    *this = other;
}

ZyGraphObjectRoot& ZyGraphObjectRoot::operator=(const ZyGraphObjectRoot& other)
{
    if (this == &other)
        return *this;
    m_iLayer = other.m_iLayer;
    m_iShadowType = other.m_iShadowType;
    m_iType = other.m_iType;
    m_FillFormat = other.m_FillFormat;
    m_LineFormat = other.m_LineFormat;
    m_CenterPoint = other.m_CenterPoint;
    m_iCtrlPointCount = other.m_iCtrlPointCount;
    m_vecCtrlPoint = other.m_vecCtrlPoint;
    m_iDrawOrder = other.m_iDrawOrder;
    return *this;
}

ZyGraphObjectRoot::~ZyGraphObjectRoot()
{
    // Read requests in ZyPackage use the address of the object as their key, so a shape that goes
    // away must withdraw its own.
    ZyPackage::ForgetReadReferences(this);
}

// Only notes the diagram; the shape enters the diagram's list through AddGraphObject or
// AddOtherGraphObject.
int ZyGraphObjectRoot::CreateGraphObjectRoot(ZyDiagram* diagram)
{
    m_pDiagram = diagram;
    m_iLayer = 100;
    m_iType = 0;
    m_LineFormat = ZyLineFormat();
    m_FillFormat = ZyFillFormat();
    // A shape starts with a red fill, unlike a stand-alone fill format.
    m_FillFormat.m_ulColor = 255;
    m_iShadowType = 0;
    m_vecCtrlPoint.clear();
    m_CenterPoint = ZyPoint();
    m_iCtrlPointCount = 0;
    m_iDrawOrder = -1;
    return 1;
}

// Changes the pointer alone. The lists of the old and new diagram are left to the caller, which
// gets the old diagram back.
ZyDiagram* ZyGraphObjectRoot::SetDiagram(ZyDiagram* diagram)
{
    ZyDiagram* previous = m_pDiagram;
    m_pDiagram = diagram;
    return previous;
}

int ZyGraphObjectRoot::SetLayer(int layer)
{
    m_iLayer = layer;
    return 1;
}

void ZyGraphObjectRoot::SetFormat(const ZyFormat& format)
{
    m_LineFormat = format.m_LineFormat;
    m_FillFormat = format.m_FillFormat;
}

void ZyGraphObjectRoot::GetFormat(ZyFormat& format)
{
    format.m_LineFormat = m_LineFormat;
    format.m_FillFormat = m_FillFormat;
}

void ZyGraphObjectRoot::SetModifyFlag(bool modified)
{
    // A shape outside any diagram has nobody to tell, so the call does nothing.
    if (m_pDiagram)
        m_pDiagram->SetModifyFlag(modified);
}

void ZyGraphObjectRoot::Save(DOMElement* element)
{
    ZyXml::SetIntAttribute(element, u"Type", m_iType);
    ZyValueIO::WriteWord(element, u"Color", m_LineFormat.m_ulColor);
    ZyValueIO::WriteWord(element, u"ColorFill", m_FillFormat.m_ulColor);
    ZyXml::SetIntAttribute(element, u"Layer", m_iLayer);
    ZyXml::SetIntAttribute(element, u"ShadowType", m_iShadowType);
    ZyValueIO::WriteWord(element, u"LineStyle", m_LineFormat.m_uiStyle);
    ZyValueIO::WriteWord(element, u"FillStyle", m_FillFormat.m_uiStyle);
    ZyXml::SetIntAttribute(element, u"LineWidth", m_LineFormat.m_iWidth);
    // Written as stored, not counted from m_vecCtrlPoint, so the two may differ.
    ZyXml::SetIntAttribute(element, u"CtrlPointCount", m_iCtrlPointCount);
    ZyXml::SetBoolAttribute(element, u"Hollow", m_FillFormat.m_iHollow != 0);
    // Only where it is needed, so that a drawing whose order needs none is
    // written as before.
    if (m_iDrawOrder >= 0)
        ZyXml::SetIntAttribute(element, u"DrawOrder", m_iDrawOrder);

    ZyValueIO::AppendWrapped(element, "CenterPoint", m_CenterPoint);
    // Written also without points, so a reader always finds the list.
    DOMElement* points = ZyXml::AppendElement(element, "CtrlPoint");
    for (const ZyPoint& point : m_vecCtrlPoint)
        ZyValueIO::AppendIfAny(points, point.Save(element->getOwnerDocument()));
}

void ZyGraphObjectRoot::Read(ZyGraphObjectRoot* shape, const DOMElement* element)
{
    ZyValueIO::ReadInt(element, u"Type", shape->m_iType);
    ZyValueIO::ReadWord(element, u"Color", shape->m_LineFormat.m_ulColor);
    ZyValueIO::ReadWord(element, u"ColorFill", shape->m_FillFormat.m_ulColor);
    ZyValueIO::ReadInt(element, u"Layer", shape->m_iLayer);
    ZyValueIO::ReadInt(element, u"ShadowType", shape->m_iShadowType);
    ZyValueIO::ReadWord(element, u"LineStyle", shape->m_LineFormat.m_uiStyle);
    ZyValueIO::ReadWord(element, u"FillStyle", shape->m_FillFormat.m_uiStyle);
    ZyValueIO::ReadInt(element, u"LineWidth", shape->m_LineFormat.m_iWidth);
    ZyValueIO::ReadInt(element, u"CtrlPointCount", shape->m_iCtrlPointCount);
    // Missing counts as "false" here, whatever the shape held before.
    shape->m_FillFormat.m_iHollow = ZyValueIO::IsTrue(element, u"Hollow") ? 1 : 0;
    // Set back first, so that an earlier order does not survive a file without the attribute.
    shape->m_iDrawOrder = -1;
    ZyValueIO::ReadInt(element, u"DrawOrder", shape->m_iDrawOrder);
    if (shape->m_iDrawOrder < 0)
        shape->m_iDrawOrder = -1;

    // Emptied because the loop appends: a shape with 2 points that reads 3 ends with 3, not 5.
    shape->m_vecCtrlPoint.clear();
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // Names other than these two raise no error at this level, since a kind of shape can have
        // children of its own; inside "CtrlPoint" a stray node is reported.
        if (ZyXml::NameIs(child, u"CenterPoint"))
        {
            if (const DOMNode* first = child->getFirstChild())
                shape->m_CenterPoint = ZyPoint::Read(first);
        }
        else if (ZyXml::NameIs(child, u"CtrlPoint"))
        {
            for (const DOMNode* point = child->getFirstChild(); point; point = point->getNextSibling())
            {
                if (ZyXml::NameIs(point, u"Point"))
                    shape->m_vecCtrlPoint.push_back(ZyPoint::Read(point));
                else if (point->getNodeType() != DOMNode::COMMENT_NODE)
                    SetZyLastError(ZyErrorUnknownChild);
            }
        }
    }
}
