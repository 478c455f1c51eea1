/*
 * Draws shapes at the current scroll offset and hands a finished one over through m_pOtherEntity.
 */
#include "ZyCreateOtherGraphCmd.h"

#include "ZyDrawRoot.h"

ZyCreateOtherGraphCmd::~ZyCreateOtherGraphCmd() = default;

void ZyCreateOtherGraphCmd::DrawOnView(ZyDrawRoot& graph, int mode)
{
    if (m_pDC == nullptr)
        return;
    graph.SetOffsetPoint(m_ptScroll);
    graph.Draw(m_pDC, mode, UseOffsetScrolled);
}

void ZyCreateOtherGraphCmd::HandOver(ZyDrawRoot* shape)
{
    // Null is stored too, so a shape from an earlier gesture is not reported again.
    m_pOtherEntity = shape;
    if (shape == nullptr)
        return;
    shape->SetOffsetPoint(m_ptScroll);
    shape->GenerateUMLGraphObj();
    DrawOnView(*shape, DrawModeNormal);
}
