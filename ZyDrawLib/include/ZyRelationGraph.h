#pragma once

#include <vector>

#include "ZyGraphRoot.h"

class ZyFactory;
class ZyMessageGraph;
class ZyRelation;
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
    // The graph root's copy, then the start point; 0 when unbound.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    // A connector's handles are its path; nothing is regenerated.
    void GenerateCtrlPoint() override;
    // The points are the line's own, not handles worked out from it.
    bool HandlesAreTheShape() const override { return true; }
    // The XOR echo of the open path, always minus the offset point; closed
    // has no effect.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Moves the start point only; the nodes carry the path's ends.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    virtual ZyDrawPoint GetStartPoint();
    virtual void SetStartPoint(const ZyDrawPoint& start);
    // The path as one plain polyline: the line format in mode 0, the draw
    // mode's pen otherwise. The create tools show the clicked path with it.
    virtual void DrawOnlyLine(ZyDrawContext* dc, int mode, int useOffset);
    // Puts point 0 (first != 0) or the last point back onto the outline of
    // its node, where the segment to its neighbour crosses it, searching
    // again from the node's centre when the end itself finds no crossing.
    // When neither finds one the end stays where it was. The node graphs
    // call it after they were resized.
    virtual void AdjustFirstOrLastPos(int first);
    // 1 when the connector has a path of at least two points and both its
    // nodes; a connector read from a damaged file may have neither, and is
    // then not drawn, picked or dragged.
    virtual int CanDraw() const;

    ZyStaticObjectGraph* GetBaseObj() const { return m_pBaseObj; }
    ZyStaticObjectGraph* GetDesObj() const { return m_pDesObj; }
    // Sets the node, takes the connector out of the previous node's list and
    // puts it into the new one's; returns the previous node. The previous
    // node keeps the connector when it is still the other end.
    ZyGraphRoot* SetBaseObj(ZyStaticObjectGraph* node);
    ZyGraphRoot* SetDesObj(ZyStaticObjectGraph* node);

    // Bend points. A point is inserted on the first segment within 3 px of
    // it, never within 10 px of that segment's ends; a bend point within
    // 3 px of the click is removed, the lowest index first. The two ends are
    // never removed. 1 for done (or, for the tests, possible), 0 otherwise.
    int AddAnchorPoint(const ZyDrawPoint& point);
    int CanAddAnchorPoint(const ZyDrawPoint& point) const;
    int CanRemoveAnchorPoint(const ZyDrawPoint& point) const;
    int RemoveAnchorPoint(const ZyDrawPoint& point);
    int RemoveAnchorPoint(int index);

    // Lays the connector out between two nodes: two points on the handles
    // nearest to each other, or the self loop when both nodes are one. Sets
    // both ends and registers the connector with both nodes; a message is
    // handed to GetDefaultPosOfMessage. 0, the connector untouched, for a
    // null node.
    static int GetDefaultPos(ZyStaticObjectGraph* source, ZyStaticObjectGraph* dest, ZyRelationGraph* connector);
    // Four points: the node's top-right and bottom-right corners and the two
    // points 100 px to their right.
    static int GetDefaultSelfPos(ZyStaticObjectGraph* node, ZyRelationGraph* connector);
    // Places a message dropped on a sequence or collaboration diagram; the
    // message must carry its diagram type. 0 when a node is null or not a
    // lifeline node, when a collaboration has no link between the objects,
    // and when the sender's lifeline starts below the receiver's end.
    static int GetDefaultPosOfMessage(ZyStaticObjectGraph* source, ZyStaticObjectGraph* dest,
                                      ZyMessageGraph* message);
    // A connector read with fewer than two points is laid out again between
    // its nodes. 1 when the connector can be drawn afterwards; 0 when it
    // cannot (a node is missing), and the caller drops it.
    virtual int SettlePath();

    // The outline that connector ends are clipped to: for an actor the
    // pentagon of its handles 0, 2, 4, 5, 6, for any other node its handles
    // 0, 2, 4, 6, and the corners of its box for a node with fewer handles
    // (start and end nodes). Empty for null.
    static std::vector<ZyDrawPoint> GetNodeOutline(ZyStaticObjectGraph* node);
    // The centre the clipping retries from: an actor's between handles 1
    // and 5, otherwise between the box corners.
    static ZyDrawPoint GetNodeCentre(ZyStaticObjectGraph* node);
    // The first crossing of the segment from `from` (lengthened by 6 px
    // before it) toward `toward` with the node's outline; out is written
    // only on success.
    static bool ClipToNodeOutline(ZyStaticObjectGraph* node, const ZyDrawPoint& from, const ZyDrawPoint& toward,
                                  ZyDrawPoint& out);

protected:
    // The figure a connector kind draws at its destination end.
    enum class Head
    {
        None,
        HollowDiamond,
        FilledDiamond,
        HollowTriangle,
        // A triangle outlined solid whatever the line's dash style.
        SolidTriangle,
        OpenArrow,
    };
    // The relation texts a connector kind writes along its path.
    enum class Labels
    {
        None,
        StereotypeOnly,
        All,
    };

    // The anti-aliased drawing of a connector kind in its own formats: path,
    // head, labels (only when bound to a relation) and the shortcut marker.
    void DrawConnector(ZyDrawContext* dc, int useOffset, Head head, Labels labels);
    // 1 when point lies within tolerance of a segment of the stored path.
    int PickPath(const ZyDrawPoint& point, double tolerance) const;
    // The dragging rules of the relation connectors: an end slides along its
    // node's outline or snaps back on a miss; a bend point follows; a point
    // that falls into line with its neighbours removes the bend that became
    // redundant. An index outside the path is ignored.
    void DragPathPoint(int index, const ZyDrawPoint& point);
    // Removes the point at index and keeps the count in step.
    void ErasePoint(std::size_t index);
    // The relation the bound graphic object shows, or null.
    ZyRelation* GetRelation() const;
    // Makes a graphic object and a relation with produce, binds them and
    // copies the graph into the object. 0, creating nothing, when the graph
    // is already bound; 0, freeing what was made, when the factory fails.
    int GenerateWithRelation(ZyRelation* (*produce)(ZyFactory&));
    // 1 after reading when the bound graphic object shows an element of elementType.
    int ReadIfShows(int elementType);

    ZyDrawPoint m_ptStart;
    ZyStaticObjectGraph* m_pBaseObj = nullptr;
    ZyStaticObjectGraph* m_pDesObj = nullptr;

private:
    // The segment an anchor at point would go on, or -1.
    int FindAnchorSegment(const ZyDrawPoint& point) const;
    // Drags an end (first != 0: point 0) along its node's outline; false
    // when it snapped back.
    bool DragEnd(bool first, const ZyDrawPoint& point);
    void DrawLabels(ZyDrawContext* dc, const std::vector<ZyDrawPoint>& path, Labels labels);
};
