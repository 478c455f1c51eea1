#pragma once

#include "ZyGraphRoot.h"

class ZyStaticObjectGraph;

// The base of every connector between two node graphs: the relation and
// relationship connectors, the transition and the message. Its path is its
// control points: point 0 ends on the source node, the last point on the
// destination node, the points between are bend points. A plain connector
// draws nothing and is never hit; its kinds do.
//
// The connector is in the relation list of both its nodes while it is on a
// diagram; SetBaseObj and SetDesObj keep those lists in step. The nodes are
// not owned.
class ZyRelationGraph : public ZyGraphRoot
{
public:
    ZyRelationGraph();
    // The copy joins the same nodes but is in no node's list and unbound.
    ZyRelationGraph(const ZyRelationGraph& other);
    ZyRelationGraph& operator=(const ZyRelationGraph& other);
    // Leaves the nodes alone: whoever deletes a connector unregisters it first.
    ~ZyRelationGraph() override;

    // Point 0 of the path; (0, 0) for a connector without points.
    ZyDrawPoint GetLeftTopPoint() override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // The graph root's copy, then the start point.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    // A connector's handles are its path; nothing is regenerated.
    void GenerateCtrlPoint() override;
    // Moves the start point only; the nodes carry the path's ends.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    virtual ZyDrawPoint GetStartPoint();
    virtual void SetStartPoint(const ZyDrawPoint& start);
    // Puts point 0 (first != 0) or the last point back onto the outline of
    // its node, where the segment to its neighbour crosses it, searching
    // again from the node's centre when the end itself finds no crossing.
    // The node graphs call it after they were resized.
    virtual void AdjustFirstOrLastPos(int first);

    ZyStaticObjectGraph* GetBaseObj() const { return m_pBaseObj; }
    ZyStaticObjectGraph* GetDesObj() const { return m_pDesObj; }
    // Sets the node, takes the connector out of the previous node's list and
    // puts it into the new one's; returns the previous node.
    ZyGraphRoot* SetBaseObj(ZyStaticObjectGraph* node);
    ZyGraphRoot* SetDesObj(ZyStaticObjectGraph* node);

protected:
    ZyDrawPoint m_ptStart;
    ZyStaticObjectGraph* m_pBaseObj = nullptr;
    ZyStaticObjectGraph* m_pDesObj = nullptr;
};
