#include "ZyCreateActivationGraph.h"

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
    auto bar = std::make_unique<ZyActivationGraph>(0);
    bar->SetOffsetPoint(m_ptScroll);
    bar->SetTopOfY(point.y);
    bar->SetBottomOfY(point.y + m_iNormalHeight);
    if (object.InsertActivation(bar.get()) == 0)
        return nullptr;
    bar->SetObjectGraph(&object);
    return bar.release();
}
