#pragma once

#include "ZyCreateLifeLineMarkCmd.h"

// Puts an activation bar on an object's lifeline with one click: the bar
// runs from the release height down by the normal height, at the lifeline's x.
class ZyCreateActivationGraph : public ZyCreateLifeLineMarkCmd
{
public:
    ZyCreateActivationGraph() = default;
    ZyCreateActivationGraph(const ZyCreateActivationGraph& other) = default;
    ZyCreateActivationGraph& operator=(const ZyCreateActivationGraph& other) = default;
    ~ZyCreateActivationGraph() override;

    int GetType() override;

    // The height of a new bar.
    static int m_iNormalHeight;

protected:
    ZyDrawRoot* PlaceOn(ZyObjectGraph& object, const ZyDrawPoint& point) override;
};
