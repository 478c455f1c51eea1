/*
 * Supplies the base for drawn shapes that mirror themselves in a separate core record, reached
 * through one pointer that starts as null. Saving pushes the common drawing data into that record
 * and reading pulls it back; both return 1 on success and 0 when no record is bound. The handle
 * drawing calls pass straight on to the shared root.
 */
#include "ZyOtherGraphRoot.h"

#include "ZyGraphObjectRoot.h"
#include "ZyTools.h"

ZyOtherGraphRoot::ZyOtherGraphRoot()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeNone;
}

// A copy starts without a record, so two shapes do not write into the same one. Assignment
// likewise leaves the target's own binding as it was.
ZyOtherGraphRoot::ZyOtherGraphRoot(const ZyOtherGraphRoot& other)
    : ZyDrawRoot(other)
    , m_pUMLOtherGraphObj(nullptr)
{
}

ZyOtherGraphRoot& ZyOtherGraphRoot::operator=(const ZyOtherGraphRoot& other)
{
    ZyDrawRoot::operator=(other);
    return *this;
}

ZyOtherGraphRoot::~ZyOtherGraphRoot() = default;

void ZyOtherGraphRoot::SetUMLOtherGraphObj(ZyGraphObjectRoot* object)
{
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
    SaveCommonTo(*g);
    return 1;
}

int ZyOtherGraphRoot::ReadFromUMLGraphObj()
{
    const ZyGraphObjectRoot* g = m_pUMLOtherGraphObj;
    if (g == nullptr)
        return 0;
    ReadCommonFrom(*g);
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
