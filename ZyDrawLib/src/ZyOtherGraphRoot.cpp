/*
 * Keeps a drawn element and its bound storage object in step. SaveToUMLGraphObj copies layer,
 * type, formats, shadow and points out to the object, and ReadFromUMLGraphObj brings them back;
 * both need SetUMLOtherGraphObj first and return 0 without a bound object. Handles and outlines
 * are drawn by inherited helpers.
 */
#include "ZyOtherGraphRoot.h"

#include "ZyGraphObjectRoot.h"
#include "ZyTools.h"

ZyOtherGraphRoot::ZyOtherGraphRoot()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeNone;
}

// The copy starts unbound, so saving it returns 0 until an object is set.
ZyOtherGraphRoot::ZyOtherGraphRoot(const ZyOtherGraphRoot& other)
    : ZyDrawRoot(other)
    , m_pUMLOtherGraphObj(nullptr)
{
}

// Keeps this graph's own binding; only the ZyDrawRoot part is taken over.
ZyOtherGraphRoot& ZyOtherGraphRoot::operator=(const ZyOtherGraphRoot& other)
{
    ZyDrawRoot::operator=(other);
    return *this;
}

ZyOtherGraphRoot::~ZyOtherGraphRoot() = default;

void ZyOtherGraphRoot::SetUMLOtherGraphObj(ZyGraphObjectRoot* object)
{
    // Only the pointer is kept; the destructor doesn't delete the object.
    m_pUMLOtherGraphObj = object;
}

ZyGraphObjectRoot* ZyOtherGraphRoot::GetUMLOtherGraphObj()
{
    return m_pUMLOtherGraphObj;
}

void ZyOtherGraphRoot::Init()
{
    ZyDrawRoot::Init();
    m_pUMLOtherGraphObj = nullptr;
}

int ZyOtherGraphRoot::GenerateUMLGraphObj()
{
    return ZyOtherGraphRoot::SaveToUMLGraphObj();
}

int ZyOtherGraphRoot::GenerateGraphFromUMLGraphObj()
{
    return ZyOtherGraphRoot::ReadFromUMLGraphObj();
}

int ZyOtherGraphRoot::SaveToUMLGraphObj()
{
    ZyGraphObjectRoot* g = m_pUMLOtherGraphObj;
    // The kinds test for a bound object too; the base must not rely on it.
    if (g == nullptr)
        return 0;
    g->m_iLayer = m_iLayer;
    g->m_iType = m_iType;
    g->m_LineFormat = m_fmtLine;
    g->m_FillFormat = m_fmtFill;
    g->m_iShadowType = m_iShadowType;
    g->m_iCtrlPointCount = m_iCtrlPointCount;
    CPointToZyPoint(g->m_CenterPoint, m_ptCenter);
    // Sized first because the loop writes by index; a shorter list also drops the object's surplus
    // points.
    g->m_vecCtrlPoint.resize(m_vecCtrlPoint.size());
    for (std::size_t i = 0; i < m_vecCtrlPoint.size(); ++i)
        CPointToZyPoint(g->m_vecCtrlPoint[i], m_vecCtrlPoint[i]);
    return 1;
}

int ZyOtherGraphRoot::ReadFromUMLGraphObj()
{
    const ZyGraphObjectRoot* g = m_pUMLOtherGraphObj;
    if (g == nullptr)
        return 0;
    m_iLayer = g->m_iLayer;
    // The type comes from the object too and replaces the one set at construction.
    m_iType = g->m_iType;
    m_fmtLine = g->m_LineFormat;
    m_fmtFill = g->m_FillFormat;
    m_iShadowType = g->m_iShadowType;
    ZyPointToCPoint(m_ptCenter, g->m_CenterPoint);
    m_vecCtrlPoint.resize(g->m_vecCtrlPoint.size());
    for (std::size_t i = 0; i < m_vecCtrlPoint.size(); ++i)
        ZyPointToCPoint(m_vecCtrlPoint[i], g->m_vecCtrlPoint[i]);
    // A stored count that disagrees with the stored points (a damaged file)
    // would make later drawing read past the list; the points decide.
    m_iCtrlPointCount = static_cast<std::int32_t>(m_vecCtrlPoint.size());
    return 1;
}

void ZyOtherGraphRoot::DrawCtrlPoint(ZyDrawContext* dc, int mode, int useOffset)
{
    DrawHandles(dc, mode, useOffset);
}

void ZyOtherGraphRoot::DrawCtrlLine(ZyDrawContext* dc, bool closed)
{
    DrawHandleOutline(dc, closed);
}
