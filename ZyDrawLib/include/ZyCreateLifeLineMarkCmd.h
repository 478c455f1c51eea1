#pragma once

#include "ZyCreateOtherGraphCmd.h"

class ZyInteractiveObjectFinder;
class ZyObjectGraph;

// What the activation and destruction-marker tools share: one click on an
// object's lifeline (a press, then the release that places the mark). The
// object is found through the diagram's select tool; actors have no
// lifeline and are never found.
class ZyCreateLifeLineMarkCmd : public ZyCreateOtherGraphCmd
{
public:
    ZyCreateLifeLineMarkCmd() = default;
    ZyCreateLifeLineMarkCmd(const ZyCreateLifeLineMarkCmd& other) = default;
    ZyCreateLifeLineMarkCmd& operator=(const ZyCreateLifeLineMarkCmd& other) = default;
    ~ZyCreateLifeLineMarkCmd() override;

    // Returns the finder held before; not owned.
    ZyInteractiveObjectFinder* SetModifyCmd(ZyInteractiveObjectFinder* finder);

    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int Cancel() override;

protected:
    // Makes the mark on object at the release point and attaches it; null,
    // leaving the object as it was, when the object refuses it.
    virtual ZyDrawRoot* PlaceOn(ZyObjectGraph& object, const ZyDrawPoint& point) = 0;

    ZyInteractiveObjectFinder* m_pModifyCmd = nullptr;
};
