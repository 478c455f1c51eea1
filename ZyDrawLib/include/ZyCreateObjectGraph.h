#pragma once

#include "ZyCreatePlacedNodeKind.h"
#include "ZyObjectGraph.h"

// An object takes its start point before the diagram's type, so that on an
// object diagram it grows by its name height from there; on a sequence
// diagram the select tool places its lifeline.
class ZyCreateObjectGraph : public ZyCreatePlacedNodeKind<ZyObjectGraph, ToolTypeObject>
{
public:
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }

protected:
    void PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point) override;
    int CreatedLayer() const override;

    int m_iDiagramType = 3;
};
