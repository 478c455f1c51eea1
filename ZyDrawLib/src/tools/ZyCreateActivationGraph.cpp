#include "ZyCreateActivationGraph.h"

#include <algorithm>
#include <memory>

#include "ZyActivationGraph.h"
#include "ZyObjectGraph.h"

int ZyCreateActivationGraph::m_iNormalHeight = 60;

ZyCreateActivationGraph::~ZyCreateActivationGraph() = default;

int ZyCreateActivationGraph::GetType()
{
    return ToolTypeActivation;
}

ZyDrawRoot* ZyCreateActivationGraph::PlaceOn(ZyObjectGraph& object, const ZyDrawPoint& point)
{
    // A bar clicked near the end of a lifeline would hang below it: the
    // lifeline grows to take the bar, unless a destruction marker ends the
    // lifeline there; the bar then ends at the marker.
    const bool ended = object.GetDestructionMarkerGraph() != nullptr;
    const int lifelineEnd = object.GetBottomOfLifeLine();
    const int bottom = ended ? std::min(point.y + m_iNormalHeight, lifelineEnd) : point.y + m_iNormalHeight;
    if (bottom <= point.y)
        return nullptr;
    auto bar = std::make_unique<ZyActivationGraph>(0);
    bar->SetOffsetPoint(m_ptScroll);
    bar->SetTopOfY(point.y);
    bar->SetBottomOfY(bottom);
    if (object.InsertActivation(bar.get()) == 0)
        return nullptr;
    bar->SetObjectGraph(&object);
    if (bottom > lifelineEnd)
        object.SetBottomOfLifeLine(bottom);
    return bar.release();
}
