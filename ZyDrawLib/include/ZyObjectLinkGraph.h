#pragma once

#include "ZyOtherGraphRoot.h"

class ZyInteractiveObjectGraph;

// A link between two objects of a collaboration diagram, along which their
// messages are drawn: a polyline whose point 0 lies on the first object and
// whose last point on the second. Both objects list it; neither owns it.
class ZyObjectLinkGraph : public ZyOtherGraphRoot
{
public:
    // The argument is not used.
    explicit ZyObjectLinkGraph(int unused = 0);
    ZyObjectLinkGraph(const ZyObjectLinkGraph& other) = default;
    ZyObjectLinkGraph& operator=(const ZyObjectLinkGraph& other) = default;
    ~ZyObjectLinkGraph() override;

    void Init() override;
    // The points are the link's path; only the objects move its ends.
    void GenerateCtrlPoint() override;

    ZyInteractiveObjectGraph* GetBaseObj() const { return m_pBaseObj; }
    ZyInteractiveObjectGraph* GetDesObj() const { return m_pDesObj; }
    void SetBaseObj(ZyInteractiveObjectGraph* object) { m_pBaseObj = object; }
    void SetDesObj(ZyInteractiveObjectGraph* object) { m_pDesObj = object; }

protected:
    ZyInteractiveObjectGraph* m_pBaseObj = nullptr;
    ZyInteractiveObjectGraph* m_pDesObj = nullptr;
};
