#pragma once

#include <cstdint>

#include "ElementTypeCode.h"
#include "ZyRelationGraph.h"

class ZyFactory;
class ZyRelation;

// What the relation and relationship connectors share. A kind names its
// graph type code, the element type code of the relation it shows, its line
// colour and style, its head and labels, and how its relation is produced
// (`ProduceRelation`); it may replace the dragging of its points.
template <class Kind>
class ZyRelationGraphKind : public ZyRelationGraph
{
public:
    ZyRelationGraphKind() { ZyRelationGraphKind::Init(); }
    ZyRelationGraphKind(const ZyRelationGraphKind& other) = default;
    ZyRelationGraphKind& operator=(const ZyRelationGraphKind& other) = default;

    void Init() override
    {
        ZyRelationGraph::Init();
        m_iType = Kind::kGraphType;
        SetColor(Kind::kLineColor);
        SetLineStyle(Kind::kLineStyle);
    }

    // Path, formats, start point and both nodes; unbound and in no node's list.
    ZyDrawRoot* Copy() override
    {
        auto* copy = new Kind();
        *copy = static_cast<const Kind&>(*this);
        return copy;
    }

    // A new graphic object showing a new relation of the kind; 0 when bound.
    // The creator sets the relation's ends and adds the object to the diagram.
    int GenerateUMLGraphObj() override { return GenerateWithRelation(&Kind::ProduceRelation); }
    // Reads only a graphic object that shows a relation of the kind;
    // ReadFromUMLGraphObj reads any.
    int GenerateGraphFromUMLGraphObj() override { return ReadIfShows(Kind::kElementType); }

    // Always in the connector's own formats, whatever the mode: selection is
    // shown by the handles.
    void Draw(ZyDrawContext* dc, int, int useOffset) override
    {
        DrawConnector(dc, useOffset, Kind::kHead, Kind::kLabels);
    }
    int Pick(const ZyDrawPoint& point, double tolerance) override
    {
        return CanDraw() != 0 ? PickPath(point, tolerance) : 0;
    }
    using ZyRelationGraph::ChangeSize;
    void ChangeSize(int index, const ZyDrawPoint& point) override { DragPathPoint(index, point); }
};
