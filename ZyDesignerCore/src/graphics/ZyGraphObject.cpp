/*
 * Ties an element of the model to its picture on a diagram and converts that picture to and from a
 * "GraphObject" element. SetObject keeps both ends of the tie in step, the pointer here and the
 * element's list of graphic objects. Read fills a new object from the attributes, then from the
 * children, and last looks up the shown element in a map shared through ZyPackage; an element not
 * found there yet leaves a request in a second map. Save takes the identifier from the shown
 * element, while SaveShowing gets it from its caller.
 */
#include "ZyGraphObject.h"

#include <iostream>
#include <string>

#include <xercesc/util/XMLException.hpp>

#include "XStr.h"
#include "ZyElementIO.h"
#include "ZyErrorState.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

// Next number to hand out, shared by all graphic objects. CreateGraphObject takes one and so does
// the copy constructor, while assignment leaves the target's number alone.
std::uint32_t ZyGraphObject::m_lGraphObjIDCount = 1;

// The positions must match ChildIndex below, because the switch in ReadChildren works on the index
// found here. The empty entries fill the table up to 10 and end the search by std::string.
const char* const ZyGraphObject::m_strNodeNameList[10] = {
    "TEXTMETRIC", "LOGFONT", "CenterPoint", "StartPoint", "CtrlPoint", "HeightLayer", "ObjectGuid", "", "", ""};

namespace {

enum ChildIndex
{
    TextMetricChild = 0,
    LogFontChild = 1,
    CenterPointChild = 2,
    StartPointChild = 3,
    CtrlPointChild = 4,
    HeightLayerChild = 5,
    ObjectGuidChild = 6,
};

// Entry i names the attribute for m_iHeightLayer[i]. Saving and reading share this table, so a
// changed name would no longer match files already written.
const XMLCh* const kHeightLayerNames[3] = {u"HeightLayer_0", u"HeightLayer_1", u"HeightLayer_2"};

} // namespace

ZyGraphObject::ZyGraphObject(ZyDiagram* diagram, ZyObjectRoot* object)
{
    CreateGraphObject(diagram, object);
}

// The copy draws a number of its own and belongs to no diagram. What the assignment leaves out,
// the shown element above all, is not taken over either.
ZyGraphObject::ZyGraphObject(const ZyGraphObject& other)
    : ZyGraphObjectRoot(other)
    , m_lID(m_lGraphObjIDCount++)
{
    *this = other;
}

// The base part is reset first, then the members of this class. A null object does not clear
// m_pObject, and neither the font nor the size is reset here.
int ZyGraphObject::CreateGraphObject(ZyDiagram* diagram, ZyObjectRoot* object)
{
    CreateGraphObjectRoot(diagram);
    m_lID = m_lGraphObjIDCount++;
    m_bShortcut = 0;
    m_bAutoAdjust = 1;
    if (object)
        SetObject(object);
    return 1;
}

// Takes over looks and geometry only. The number, diagram, shown element and shortcut flag stay
// those of the target; copying the element pointer here would bypass the list that SetObject
// maintains.
ZyGraphObject& ZyGraphObject::operator=(const ZyGraphObject& other)
{
    if (this == &other)
        return *this;
    ZyGraphObjectRoot::operator=(other);
    m_bAutoAdjust = other.m_bAutoAdjust;
    m_FontFormat = other.m_FontFormat;
    m_iHeight = other.m_iHeight;
    for (int i = 0; i < 3; ++i)
        m_iHeightLayer[i] = other.m_iHeightLayer[i];
    m_iWidth = other.m_iWidth;
    m_TextMetric = other.m_TextMetric;
    m_StartPoint = other.m_StartPoint;
    return *this;
}

// Unbinds first, so that the element's list does not keep a pointer to a deleted graphic object.
// The element itself is not deleted here.
ZyGraphObject::~ZyGraphObject()
{
    SetObject(nullptr);
}

ZyGraphObjectRoot* ZyGraphObject::Copy()
{
    auto* copy = new ZyGraphObject();
    *copy = *this;
    // The copy is bound to no element, so the name is noted as text; it is empty when the source
    // shows nothing.
    copy->m_strObjectName = m_pObject ? m_pObject->GetName() : std::string();
    return copy;
}

// Returns the element shown before, which the caller may still need: the destructor of ZyDiagram
// uses it to decide whether the element goes too. Passing null only unbinds.
ZyObjectRoot* ZyGraphObject::SetObject(ZyObjectRoot* object)
{
    ZyObjectRoot* previous = m_pObject;
    // Switched before either element is told, so that any call back into this object already sees
    // the new state.
    m_pObject = object;
    if (previous)
        previous->DelGraphObjectFromList(this);
    if (object)
        object->AddGraphObjectToList(this);
    return previous;
}

// Null gives false, since a dynamic_cast of a null pointer yields null. Read relies on this check
// before it binds an element found by its identifier.
bool ZyGraphObject::CanShow(const ZyObjectRoot* object)
{
    return dynamic_cast<const ZyStaticObject*>(object) || dynamic_cast<const ZyRelation*>(object);
}

std::uint32_t ZyGraphObject::SetID(std::uint32_t id)
{
    const std::uint32_t previous = m_lID;
    m_lID = id;
    return previous;
}

int ZyGraphObject::AutoAdjust()
{
    m_bAutoAdjust = 1;
    return 1;
}

int ZyGraphObject::SetStartPoint(const ZyPoint& point)
{
    m_StartPoint = point;
    return 1;
}

int ZyGraphObject::SetStartPoint(int x, int y)
{
    m_StartPoint = ZyPoint(x, y);
    return 1;
}

void ZyGraphObject::SetSize(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
}

void ZyGraphObject::SetSize(const ZySize& size)
{
    SetSize(size.cx, size.cy);
}

// Line and fill belong to the base class; the font is held only here and has to be added, as in
// GetFormat.
void ZyGraphObject::SetFormat(const ZyFormat& format)
{
    ZyGraphObjectRoot::SetFormat(format);
    m_FontFormat = format.m_FontFormat;
}

void ZyGraphObject::GetFormat(ZyFormat& format)
{
    ZyGraphObjectRoot::GetFormat(format);
    format.m_FontFormat = m_FontFormat;
}

int ZyGraphObject::GetNodeNameIndex(const XMLCh* name)
{
    return ZyXml::IndexOf(name, m_strNodeNameList, 10);
}

int ZyGraphObject::GetNodeNameIndex(const std::string& name)
{
    // Stops at the first empty entry, so an empty name gives -1 and not the index 7 of a filler.
    for (int i = 0; i < 10 && m_strNodeNameList[i][0]; ++i)
        if (name == m_strNodeNameList[i])
            return i;
    return -1;
}

// A graphic object that ZyDiagram holds aside has lost its element and would be left out here; the
// diagram writes it through SaveShowing with the identifier it remembered.
DOMElement* ZyGraphObject::Save(DOMDocument* doc)
{
    if (!m_pObject)
    {
        std::cerr << "Zyvane: graphic object " << m_lID << " shows no element and is not saved\n";
        return nullptr;
    }
    return SaveShowing(doc, m_pObject->GetGuid());
}

// The new element is not attached to a parent yet; that is up to the caller. Null means that
// building it failed, and no exception leaves this method.
DOMElement* ZyGraphObject::SaveShowing(DOMDocument* doc, const ZyGuid& shown)
{
    DOMElement* element = nullptr;
    try
    {
        element = doc->createElement(XStr("GraphObject").unicodeForm());
        ZyValueIO::WriteWord(element, u"ID", m_lID);
        ZyXml::SetIntAttribute(element, u"Layer", m_iLayer);
        ZyXml::SetIntAttribute(element, u"metaType", m_iType);
        ZyValueIO::WriteWord(element, u"Color", m_LineFormat.m_ulColor);
        ZyValueIO::WriteWord(element, u"ColorFill", m_FillFormat.m_ulColor);
        ZyValueIO::WriteWord(element, u"ColorFont", m_FontFormat.m_ulColor);
        ZyXml::SetIntAttribute(element, u"CtrlPointCount", m_iCtrlPointCount);
        ZyXml::SetIntAttribute(element, u"Height", m_iHeight);
        ZyXml::SetIntAttribute(element, u"Width", m_iWidth);
        ZyXml::SetIntAttribute(element, u"ShadowType", m_iShadowType);
        ZyValueIO::WriteWord(element, u"LineStyle", m_LineFormat.m_uiStyle);
        ZyValueIO::WriteWord(element, u"FillStyle", m_FillFormat.m_uiStyle);
        ZyXml::SetIntAttribute(element, u"LineWidth", m_LineFormat.m_iWidth);
        ZyXml::SetBoolAttribute(element, u"AutoAdjust", m_bAutoAdjust != 0);
        ZyXml::SetBoolAttribute(element, u"Hollow", m_FillFormat.m_iHollow != 0);
        ZyXml::SetBoolAttribute(element, u"Shortcut", m_bShortcut != 0);
        if (m_iDrawOrder >= 0)
            ZyXml::SetIntAttribute(element, u"DrawOrder", m_iDrawOrder);

        ZyValueIO::AppendIfAny(element, m_TextMetric.Save(doc));
        // The font goes out twice; readers take it from "ColorFont" and the
        // "LOGFONT" child, and skip "FontFormat".
        ZyValueIO::AppendIfAny(element, m_FontFormat.Save(doc));
        ZyValueIO::AppendIfAny(element, m_FontFormat.m_LogFont.Save(doc));
        ZyValueIO::AppendWrapped(element, "CenterPoint", m_CenterPoint);
        ZyValueIO::AppendWrapped(element, "StartPoint", m_StartPoint);
        DOMElement* points = ZyXml::AppendElement(element, "CtrlPoint");
        for (const ZyPoint& point : m_vecCtrlPoint)
            ZyValueIO::AppendIfAny(points, point.Save(doc));
        DOMElement* layers = ZyXml::AppendElement(element, "HeightLayer");
        for (int i = 0; i < 3; ++i)
            ZyXml::SetIntAttribute(layers, kHeightLayerNames[i], m_iHeightLayer[i]);
        ZyValueIO::AppendWrapped(element, "ObjectGuid", shown);
        return element;
    }
    catch (...)
    {
        // The element has no parent at this point, so it can be released together with the
        // children appended so far. Without this the half-built element would stay with the
        // document.
        if (element)
            element->release();
        return nullptr;
    }
}

// Hands the identifier back instead of binding it, as Read has to check it first. Without a filled
// "ObjectGuid" child objectGuid stays as passed in, which is null when Read calls.
void ZyGraphObject::ReadChildren(const DOMElement* element, ZyGuid& objectGuid)
{
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // A comment is no part of a newer version: a file with notes in it
        // must not hold up every save with a question.
        if (child->getNodeType() == DOMNode::COMMENT_NODE)
            continue;
        switch (GetNodeNameIndex(child->getNodeName()))
        {
        case TextMetricChild:
            ZyTextMetric::Read(child, m_TextMetric);
            break;
        case LogFontChild:
            ZyLogFont::Read(child, m_FontFormat.m_LogFont);
            break;
        case CenterPointChild:
            // Just the first child of the wrapper is read as the point; an empty wrapper leaves
            // the centre as it was.
            if (const DOMNode* first = child->getFirstChild())
                m_CenterPoint = ZyPoint::Read(first);
            break;
        case StartPointChild:
            if (const DOMNode* first = child->getFirstChild())
                m_StartPoint = ZyPoint::Read(first);
            break;
        case CtrlPointChild:
            // Appended to what the object holds; the count is kept as read.
            for (const DOMNode* point = child->getFirstChild(); point; point = point->getNextSibling())
            {
                if (ZyXml::NameIs(point, u"Point"))
                    m_vecCtrlPoint.push_back(ZyPoint::Read(point));
                else if (point->getNodeType() != DOMNode::COMMENT_NODE)
                    SetZyLastError(ZyErrorUnknownChild);
            }
            break;
        case HeightLayerChild:
            // The cast below holds only for elements, and a processing instruction can carry the
            // same node name.
            if (child->getNodeType() == DOMNode::ELEMENT_NODE)
                for (int i = 0; i < 3; ++i)
                    ZyValueIO::ReadInt(static_cast<const DOMElement*>(child), kHeightLayerNames[i], m_iHeightLayer[i]);
            break;
        case ObjectGuidChild:
            if (const DOMNode* first = child->getFirstChild())
                ZyGuid::Read(first, objectGuid);
            break;
        default:
            // "FontFormat" is written beside "LOGFONT" and carries nothing
            // more; it is no unknown child of our own files.
            if (!ZyXml::NameIs(child, u"FontFormat"))
                SetZyLastError(ZyErrorUnknownChild);
            break;
        }
    }
}

// The caller owns the result. It is either bound to its element, or still unbound with a request
// waiting in m_mapOfRequestObjectIDForGraph, or null when the record was refused or an exception
// occurred.
ZyGraphObject* ZyGraphObject::Read(const DOMNode* node)
{
    auto* graph = new ZyGraphObject();
    try
    {
        const DOMElement* element = ZyElementIO::AsElementNamed(node, u"GraphObject");
        std::uint32_t id = graph->m_lID;
        if (ZyValueIO::ReadWord(element, u"ID", id))
            graph->SetID(id);
        std::int32_t layer = graph->m_iLayer;
        if (ZyValueIO::ReadInt(element, u"Layer", layer))
            graph->SetLayer(layer);
        ZyValueIO::ReadInt(element, u"metaType", graph->m_iType);
        ZyValueIO::ReadWord(element, u"Color", graph->m_LineFormat.m_ulColor);
        ZyValueIO::ReadWord(element, u"ColorFill", graph->m_FillFormat.m_ulColor);
        ZyValueIO::ReadWord(element, u"ColorFont", graph->m_FontFormat.m_ulColor);
        ZyValueIO::ReadInt(element, u"CtrlPointCount", graph->m_iCtrlPointCount);
        ZyValueIO::ReadInt(element, u"Height", graph->m_iHeight);
        ZyValueIO::ReadInt(element, u"Width", graph->m_iWidth);
        ZyValueIO::ReadInt(element, u"ShadowType", graph->m_iShadowType);
        ZyValueIO::ReadWord(element, u"LineStyle", graph->m_LineFormat.m_uiStyle);
        ZyValueIO::ReadWord(element, u"FillStyle", graph->m_FillFormat.m_uiStyle);
        ZyValueIO::ReadInt(element, u"LineWidth", graph->m_LineFormat.m_iWidth);
        // Only an explicit "false" clears auto-adjust; anything else keeps it on.
        std::string autoAdjust;
        graph->m_bAutoAdjust = ZyXml::GetAttribute(element, u"AutoAdjust", autoAdjust) && autoAdjust == "false" ? 0 : 1;
        // The default is the other way round from auto-adjust: without a true value both flags are
        // off.
        graph->m_FillFormat.m_iHollow = ZyValueIO::IsTrue(element, u"Hollow") ? 1 : 0;
        graph->SetShortcut(ZyValueIO::IsTrue(element, u"Shortcut") ? 1 : 0);
        ZyValueIO::ReadInt(element, u"DrawOrder", graph->m_iDrawOrder);
        // Every negative order is folded into -1, the mark for none: a file value of -7 becomes
        // -1, and the next save leaves the attribute out.
        if (graph->m_iDrawOrder < 0)
            graph->m_iDrawOrder = -1;

        ZyGuid objectGuid;
        graph->ReadChildren(element, objectGuid);

        if (objectGuid.IsNull())
        {
            delete graph;
            SetZyLastError(ZyErrorNullElementId);
            return nullptr;
        }
        auto found = ZyPackage::m_mapIDWithObject.find(objectGuid);
        if (found == ZyPackage::m_mapIDWithObject.end())
        {
            // Read later in the file: the adjusting pass binds it or drops it.
            ZyPackage::m_mapOfRequestObjectIDForGraph.emplace(graph, objectGuid);
            return graph;
        }
        // An identifier that names a diagram (or anything else no graph can
        // show) is dropped like a missing one.
        if (!CanShow(found->second))
        {
            delete graph;
            SetZyLastError(ZyErrorNullElementId);
            return nullptr;
        }
        // Bound only after all checks have passed, so a refused record never enters the element's
        // list.
        graph->SetObject(found->second);
        return graph;
    }
    catch (const XMLException&)
    {
        ZyElementIO::ReportTranscoderError();
    }
    catch (...)
    {
    }
    // Every path through the try block ends in a return, so only an exception leads here, and the
    // partly filled object is freed.
    delete graph;
    return nullptr;
}
