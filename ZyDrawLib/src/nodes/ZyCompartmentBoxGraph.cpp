/*
 * Gives a node box draggable dividers, with one list of stored heights behind drawing, handles,
 * dragging, loading and saving. StoredHeights is one less than the number of compartments, and the
 * geometry comes from a ZyCompartments built from the list each time. Handles from 8 on sit on the
 * dividers, so they must be made again after the heights change.
 */
#include "ZyCompartmentBoxGraph.h"

#include <algorithm>

#include "ZyCompartments.h"
#include "ZyGraphObject.h"
#include "ZyNodeDrawing.h"
#include "ZyObjectRoot.h"

template <std::size_t StoredHeights, int DefaultHeight>
void ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::Init()
{
    ZyBoundNodeGraph::Init();
    // Gives the list exactly StoredHeights entries. Loading and saving index it without a size
    // test, so this has to come first.
    m_compartmentHeights.assign(StoredHeights, DefaultHeight);
}

template <std::size_t StoredHeights, int DefaultHeight>
int ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::SaveToUMLGraphObj()
{
    if (ZyStaticObjectGraph::SaveToUMLGraphObj() == 0)
        return 0;
    // Reached only when the base class has succeeded; a 0 from it returns before m_pGraphObj is
    // used.
    for (std::size_t i = 0; i < StoredHeights; ++i)
        m_pGraphObj->m_iHeightLayer[i] = m_compartmentHeights[i];
    return 1;
}

template <std::size_t StoredHeights, int DefaultHeight>
int ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::ReadFromUMLGraphObj()
{
    if (ZyBoundNodeGraph::ReadFromUMLGraphObj() == 0)
        return 0;
    for (std::size_t i = 0; i < StoredHeights; ++i)
        m_compartmentHeights[i] = m_pGraphObj->m_iHeightLayer[i];
    return 1;
}

template <std::size_t StoredHeights, int DefaultHeight>
void ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::GenerateCtrlPoint()
{
    GenerateBoxCtrlPoints();
    // PlaceDividerHandles fills existing slots only, so the list must grow first: two stored
    // heights need 10 handles, with the dividers at 8 and 9.
    ResizeCtrlPoints(8 + static_cast<int>(StoredHeights));
    ZyCompartments(m_ptStart, m_iWidth, m_iHeight, m_compartmentHeights).PlaceDividerHandles(m_vecCtrlPoint, 8);
}

template <std::size_t StoredHeights, int DefaultHeight>
void ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin)
{
    const ZyCompartments box(origin, m_iWidth, m_iHeight, m_compartmentHeights);
    box.DrawFrame(dc);
    DrawTexts(dc, box);
}

template <std::size_t StoredHeights, int DefaultHeight>
void ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::DrawCtrlLine(ZyDrawContext* dc, bool)
{
    if (dc == nullptr)
        return;
    GenerateCtrlPoint();
    // The whole state comes back, the brush included.
    ZyCompartments(m_vecCtrlPoint[0] - m_ptOffset, m_iWidth, m_iHeight, m_compartmentHeights).DrawEcho(*dc);
}

template <std::size_t StoredHeights, int DefaultHeight>
bool ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::MoveDivider(int handle, const ZyDrawPoint& point)
{
    const auto index = static_cast<std::size_t>(handle);
    if (handle < 8 || index >= m_vecCtrlPoint.size())
        return false;
    // The drag is measured from the stored handle position, so the handles must match the current
    // heights.
    if (!ZyCompartments::DragDivider(m_compartmentHeights, m_iHeight, index - 8, m_vecCtrlPoint[index], point))
        return false;
    // A divider placed by hand ends automatic fitting until FitBox turns it on again.
    SetAutoAdjust(0);
    GenerateCtrlPoint();
    return true;
}

template <std::size_t StoredHeights, int DefaultHeight>
void ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::FitBox(int width, int height,
                                                                  const std::vector<int>& heights)
{
    // ChangeSize rejects handles that are not in the list yet, so they are made before the resize.
    // The caller passes one height for each stored compartment, since the new list replaces the
    // old one whole.
    GenerateCtrlPoint();
    ChangeSize(4, m_ptStart + ZyDrawPoint(width, height));
    m_compartmentHeights = heights;
    SetAutoAdjust(1);
    // The divider handles sit on the compartments just set.
    GenerateCtrlPoint();
}

template <std::size_t StoredHeights, int DefaultHeight>
long long ZyCompartmentBoxGraph<StoredHeights, DefaultHeight>::NameTextWidth(const ZyObjectRoot& element) const
{
    return this->NameLinesWidth(element.GetName(), element.GetStereoType());
}

// The member bodies are in this source file, so other sources can link only to the combinations
// instantiated here; a new one needs its own line.
template class ZyCompartmentBoxGraph<2, 20>;
template class ZyCompartmentBoxGraph<1, 40>;
