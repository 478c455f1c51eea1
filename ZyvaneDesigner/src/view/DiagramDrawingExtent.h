#pragma once

#include <QRect>
#include <QSize>

#include "DiagramGraphPair.h"

// Where a diagram's drawing lies against its page, in logical units: the
// page and every graph's box together. Graphs may be dragged or stored past
// the page's edges; what shows, prints or exports them has to know.
class DiagramDrawingExtent
{
public:
    // Room left beyond a graph past the page's edge, so that its outline,
    // arrow heads and labels are not cut at the border.
    static constexpr int kMargin = 20;

    DiagramDrawingExtent(const DiagramGraphList& graphs, QSize logicalPage);

    // The page united with every graph's box, each side that a graph passes
    // moved out by `margin` more. A box is [left, right) by [top, bottom),
    // as the page is [0, width) by [0, height).
    QRect Bounds(int margin = 0) const;
    // Some graph reaches past the page on some side.
    bool PastThePage() const { return m_reach != QRect(QPoint(0, 0), m_page); }
    // Some graph lies above or left of the page, where no page size reaches.
    bool BeforeThePage() const { return m_reach.left() < 0 || m_reach.top() < 0; }

private:
    QSize m_page;
    QRect m_reach;
};
