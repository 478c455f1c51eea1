#pragma once

#include "ZyActorGraph.h"
#include "ZyCreatePlacedNodeKind.h"

// An actor takes the diagram's type before its start point; on a sequence
// diagram the select tool places its lifeline.
class ZyCreateActorGraph : public ZyCreatePlacedNodeKind<ZyActorGraph, ToolTypeActor>
{
public:
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }

protected:
    void PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point) override;
    int CreatedLayer() const override;

    int m_iDiagramType = 1;
};
