/*
 * Measures how far graphs reach beyond their page. The constructor merges the boxes into the page
 * once, so graphs moved later need a new object; Bounds only adds the margin.
 */
#include "DiagramDrawingExtent.h"

#include <algorithm>

#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"

namespace {

// The bound keeps a forged coordinate from asking for an endless page or
// image.
constexpr int kFarthest = 1 << 20;

int Bounded(int value)
{
    return std::clamp(value, -kFarthest, kFarthest);
}

} // namespace

DiagramDrawingExtent::DiagramDrawingExtent(const DiagramGraphList& graphs, QSize logicalPage) : m_page(logicalPage)
{
    // Starting from the page, the reach can only grow; without graphs it equals the page.
    int left = 0;
    int top = 0;
    int right = logicalPage.width();
    int bottom = logicalPage.height();
    for (const DiagramGraphPair& pair : graphs) {
        if (!pair.graph)
            continue;
        ZyDrawRect box;
        pair.graph->GetBox(&box);
        // A box may have its edges swapped, so the smaller one counts as left.
        left = std::min(left, Bounded(std::min(box.left, box.right)));
        top = std::min(top, Bounded(std::min(box.top, box.bottom)));
        right = std::max(right, Bounded(std::max(box.left, box.right)));
        bottom = std::max(bottom, Bounded(std::max(box.top, box.bottom)));
    }
    // QRect counts its bottom-right point as inside, hence the - 1: a page 800 wide ends at 799,
    // which keeps the comparison in PastThePage exact.
    m_reach = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect DiagramDrawingExtent::Bounds(int margin) const
{
    const QRect page(QPoint(0, 0), m_page);
    QRect bounds = m_reach;
    // On an 800 by 600 page, a graph starting at x = -30 with margin 20 moves the left side to
    // -50; sides nobody passes stay at the page's edge.
    if (m_reach.left() < page.left())
        bounds.setLeft(m_reach.left() - margin);
    if (m_reach.top() < page.top())
        bounds.setTop(m_reach.top() - margin);
    if (m_reach.right() > page.right())
        bounds.setRight(m_reach.right() + margin);
    if (m_reach.bottom() > page.bottom())
        bounds.setBottom(m_reach.bottom() + margin);
    return bounds;
}
