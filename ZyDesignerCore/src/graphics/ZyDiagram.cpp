#include "ZyDiagram.h"

#include <algorithm>
#include <iterator>

#include "ZyActivation.h"
#include "ZyArc.h"
#include "ZyDestructionMarker.h"
#include "ZyEllipse.h"
#include "ZyErrorState.h"
#include "ZyGraphObject.h"
#include "ZyLine.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRectangle.h"
#include "ZyRoundedRectangle.h"
#include "ZyText.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

const char* const ZyDiagram::m_strNodeNameList[15] = {
    "GraphObject", "Size", "Line", "Text", "Arc", "Ellipse", "PolyLine", "Polygon", "Rectangle",
    "RoundedRectangle", "Activation", "DestructionMarker", "ObjectLink", "", ""};

namespace {

enum ChildIndex
{
    GraphObjectChild = 0,
    SizeChild,
    LineChild,
    TextChild,
    ArcChild,
    EllipseChild,
    PolyLineChild,
    PolygonChild,
    RectangleChild,
    RoundedRectangleChild,
    ActivationChild,
    DestructionMarkerChild,
    ObjectLinkChild,
};

// An element that no package or model owns: a diagram outside every package
// is its only holder.
bool OwnedByNoOne(const ZyObjectRoot* element)
{
    if (element->GetParentPkg() || !ZyGraphObject::CanShow(element))
        return false;
    if (const auto* package = dynamic_cast<const ZyPackage*>(element))
        return !package->GetModel();
    return true;
}

template <class Kind>
void AddReadShape(ZyDiagram* diagram, const DOMNode* child)
{
    const int errorsBefore = GetZyErrorCount();
    Kind* shape = Kind::Read(child);
    // A record the reader gives up on without saying why (an object link
    // without both ends, a shape without an identifier) is gone after the
    // next save: the load report must say so.
    if (!shape)
    {
        if (GetZyErrorCount() == errorsBefore)
            ZyLoadReport::Note(ZyLoadReport::Kind::UnreadableChild, ZyLoadReportPatterns::kRecordUnreadable,
                               {Kind::kElementName});
    }
    else if (!diagram->AddOtherGraphObject(shape))
    {
        delete shape;
        SetZyLastError(ZyErrorChildRefused);
    }
}

} // namespace

ZyDiagram::ZyDiagram() = default;

ZyDiagram::ZyDiagram(const std::string& name, ZyPackage* package, int diagramTypeCode)
{
    CreateDiagram(name, package, diagramTypeCode);
}

int ZyDiagram::CreateDiagram(const std::string& name, ZyPackage* package, int diagramTypeCode)
{
    // Stored as given, the empty name too; entering a register is the package's business.
    if (GetParentPkg())
        NoteRegisterNameChange();
    m_strName = name;
    SetParentPkgDirect(package);
    m_iType = diagramTypeCode;
    return 1;
}

ZyDiagram& ZyDiagram::operator=(const ZyDiagram& other)
{
    if (this != &other)
        ZyObjectRoot::operator=(other);
    return *this;
}

ZyDiagram::~ZyDiagram()
{
    m_bDestroying = true;
    for (ZyGraphObjectRoot* shape : m_listOtherGraphObject)
    {
        shape->SetDiagram(nullptr);
        delete shape;
    }
    m_listOtherGraphObject.clear();
    for (const HeldGraphObject& held : m_vecHeldAside)
        delete held.graph;
    m_vecHeldAside.clear();

    // A diagram in no package holds the elements that only it shows. Those
    // that a package or model owns (shortcuts, elements of other packages,
    // the elements of a diagram that its package refused while reading)
    // outlive it.
    const bool holdsElements = !GetParentPkg();
    std::list<ZyGraphObject*> graphs;
    graphs.swap(m_listGraphObject);
    for (ZyGraphObject* graph : graphs)
    {
        ZyObjectRoot* element = graph->SetObject(nullptr);
        graph->SetDiagram(nullptr);
        delete graph;
        if (holdsElements && element && OwnedByNoOne(element) && !element->HaveGraphObject())
            delete element;
    }
}

ZyObjectRoot* ZyDiagram::Copy()
{
    auto* copy = new ZyDiagram(GetName(), nullptr, GetType());
    *copy = *this;
    return copy;
}

int ZyDiagram::SetPageSize(const ZySize& size)
{
    if (size.cx < 1 || size.cy < 1)
        return 0;
    m_PageSize = size;
    SetModifyFlag(true);
    return 1;
}

int ZyDiagram::AddGraphObject(ZyGraphObject* graph, bool registerElement)
{
    if (!graph || SearchGraphObject(graph))
        return 0;
    // Held by another diagram already: two owners would delete it twice.
    if (ZyDiagram* other = graph->GetDiagram(); other && other != this && other->SearchGraphObject(graph))
        return 0;
    m_listGraphObject.push_back(graph);
    graph->SetDiagram(this);
    if (graph->GetShortcut() || !GetParentPkg())
        return 1;
    if (registerElement)
        GetParentPkg()->AddObjectOfGraphToPackage(graph, true);
    return 1;
}

ZyGraphObject* ZyDiagram::CutGraphObject(ZyGraphObject* graph, bool deleteElement)
{
    if (!graph)
        return nullptr;
    const auto it = std::find(m_listGraphObject.begin(), m_listGraphObject.end(), graph);
    if (it == m_listGraphObject.end())
        return nullptr;
    m_listGraphObject.erase(it);
    ZyPackage* package = GetParentPkg();
    ZyObjectRoot* element = graph->GetObject();
    if (package && element && element->GetParentPkg() == package)
        package->DelObjectOfGraphFromPackage(graph, deleteElement);
    // Always cleared: a cut graphic object that still named this diagram
    // would reach it after the diagram is gone.
    graph->SetDiagram(nullptr);
    return graph;
}

int ZyDiagram::DelGraphObject(ZyGraphObject* graph, bool deleteElement)
{
    ZyGraphObject* cut = CutGraphObject(graph, deleteElement);
    if (!cut)
        return 0;
    delete cut;
    return 1;
}

int ZyDiagram::AddOtherGraphObject(ZyGraphObjectRoot* shape)
{
    if (!shape || SearchOtherGraphObject(shape))
        return 0;
    if (ZyDiagram* other = shape->GetDiagram(); other && other != this && other->SearchOtherGraphObject(shape))
        return 0;
    m_listOtherGraphObject.push_back(shape);
    shape->SetDiagram(this);
    return 1;
}

ZyGraphObjectRoot* ZyDiagram::CutOtherGraphObject(ZyGraphObjectRoot* shape)
{
    if (!shape)
        return nullptr;
    const auto it = std::find(m_listOtherGraphObject.begin(), m_listOtherGraphObject.end(), shape);
    if (it == m_listOtherGraphObject.end())
        return nullptr;
    m_listOtherGraphObject.erase(it);
    shape->SetDiagram(nullptr);
    return shape;
}

int ZyDiagram::DelOtherGraphObject(ZyGraphObjectRoot* shape)
{
    ZyGraphObjectRoot* cut = CutOtherGraphObject(shape);
    if (!cut)
        return 0;
    delete cut;
    return 1;
}

ZyGraphObject* ZyDiagram::SearchGraphObject(ZyGraphObject* graph) const
{
    const auto it = std::find(m_listGraphObject.begin(), m_listGraphObject.end(), graph);
    return it == m_listGraphObject.end() ? nullptr : graph;
}

ZyGraphObjectRoot* ZyDiagram::SearchOtherGraphObject(ZyGraphObjectRoot* shape) const
{
    const auto it = std::find(m_listOtherGraphObject.begin(), m_listOtherGraphObject.end(), shape);
    return it == m_listOtherGraphObject.end() ? nullptr : shape;
}

ZyGraphObject* ZyDiagram::GetGraphObjectFromObjectRoot(ZyObjectRoot* element) const
{
    for (ZyGraphObject* graph : m_listGraphObject)
        if (graph->GetObject() == element)
            return graph;
    return nullptr;
}

int ZyDiagram::HoldGraphObjectAside(ZyGraphObject* graph, const ZyGuid& element)
{
    const auto it = std::find(m_listGraphObject.begin(), m_listGraphObject.end(), graph);
    if (it == m_listGraphObject.end())
        return 0;
    // Its place in the file order: the graphic objects before it on the
    // diagram, and the held ones that stood before it.
    std::size_t position = static_cast<std::size_t>(std::distance(m_listGraphObject.begin(), it));
    auto next = m_vecHeldAside.begin();
    while (next != m_vecHeldAside.end() && next->position <= position)
    {
        ++position;
        ++next;
    }
    m_listGraphObject.erase(it);
    graph->SetObject(nullptr);
    m_vecHeldAside.insert(next, HeldGraphObject{position, graph, element});
    return 1;
}

int ZyDiagram::GetNodeNameIndex(const XMLCh* name)
{
    return ZyXml::IndexOf(name, m_strNodeNameList, 15);
}

int ZyDiagram::GetNodeNameIndex(const std::string& name)
{
    for (int i = 0; i < 15 && m_strNodeNameList[i][0]; ++i)
        if (name == m_strNodeNameList[i])
            return i;
    return -1;
}

void ZyDiagram::Save(DOMElement* element)
{
    ZyObjectRoot::Save(element);
    DOMDocument* doc = element->getOwnerDocument();
    ZyValueIO::AppendIfAny(element, m_PageSize.Save(doc));
    // The held graphic objects go back to their places, so that a diagram
    // saved without an edit is written as it was read.
    std::size_t written = 0;
    auto held = m_vecHeldAside.begin();
    const auto writeHeld = [&](bool all) {
        for (; held != m_vecHeldAside.end() && (all || held->position <= written); ++held, ++written)
            ZyValueIO::AppendIfAny(element, held->graph->SaveShowing(doc, held->element));
    };
    for (ZyGraphObject* graph : m_listGraphObject)
    {
        writeHeld(false);
        ZyValueIO::AppendIfAny(element, graph->Save(doc));
        ++written;
    }
    writeHeld(true);
    for (ZyGraphObjectRoot* shape : m_listOtherGraphObject)
        ZyValueIO::AppendIfAny(element, shape->Save(doc));
}

void ZyDiagram::Read(ZyDiagram* diagram, const DOMElement* element)
{
    ZyObjectRoot::Read(diagram, element);
    // The identifier the common part has read is no stray: reporting it
    // would put a drop in the load report of every diagram of every file.
    const DOMElement* ownGuid = ZyXml::FirstChildElement(element, u"Guid");
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // A comment is no part of a newer version: a file with notes in it
        // must not hold up every save with a question.
        if (child == ownGuid || child->getNodeType() == DOMNode::COMMENT_NODE)
            continue;
        switch (GetNodeNameIndex(child->getNodeName()))
        {
        case GraphObjectChild:
            if (ZyGraphObject* graph = ZyGraphObject::Read(child))
                if (!diagram->AddGraphObject(graph, true))
                {
                    delete graph;
                    SetZyLastError(ZyErrorChildRefused);
                }
            break;
        case SizeChild:
            // A size below 1 by 1 is refused and the page keeps its size.
            diagram->SetPageSize(ZySize::Read(child));
            break;
        case LineChild:
            AddReadShape<ZyLine>(diagram, child);
            break;
        case TextChild:
            AddReadShape<ZyText>(diagram, child);
            break;
        case ArcChild:
            AddReadShape<ZyArc>(diagram, child);
            break;
        case EllipseChild:
            AddReadShape<ZyEllipse>(diagram, child);
            break;
        case PolyLineChild:
            AddReadShape<ZyPolyLine>(diagram, child);
            break;
        case PolygonChild:
            AddReadShape<ZyPolygon>(diagram, child);
            break;
        case RectangleChild:
            AddReadShape<ZyRectangle>(diagram, child);
            break;
        case RoundedRectangleChild:
            AddReadShape<ZyRoundedRectangle>(diagram, child);
            break;
        case ActivationChild:
            AddReadShape<ZyActivation>(diagram, child);
            break;
        case DestructionMarkerChild:
            AddReadShape<ZyDestructionMarker>(diagram, child);
            break;
        case ObjectLinkChild:
            AddReadShape<ZyObjectLink>(diagram, child);
            break;
        default:
            SetZyLastError(ZyErrorUnknownChild);
            break;
        }
    }
}
