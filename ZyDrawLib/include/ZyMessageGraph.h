#pragma once

#include <cstdint>
#include <string>

#include "ZyRelationGraph.h"

class ZyActivationGraph;
class ZyInteractiveObjectGraph;
class ZyObjectLinkGraph;

// A message between two lifeline nodes, or from one to itself. It keeps its
// own sender and receiver (the connector's two nodes are not used); both
// list it among their messages, neither owns it. The message works out its
// points again at every draw: on a sequence diagram from the lifelines (a
// horizontal arrow P below the sender's lifeline top, or a loop for a self
// message), on a collaboration diagram from the object link between the two
// (an arrow of length A beside link segment s, at distance d to its left).
class ZyMessageGraph : public ZyRelationGraph
{
public:
    ZyMessageGraph();
    ZyMessageGraph(const ZyMessageGraph& other);
    ZyMessageGraph& operator=(const ZyMessageGraph& other);
    ~ZyMessageGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    // The connector's copy, then W, H and the height layers: P on a sequence
    // diagram, s, d and a carried third value on a collaboration diagram.
    // Set the diagram type first: it decides what the layers hold.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    void GenerateCtrlPoint() override;
    // Unlike other connectors', a message's handles are worked out from its
    // place and size.
    bool HandlesAreTheShape() const override { return false; }
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    void GetBox(ZyDrawRect* box) override;
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b) override;
    using ZyRelationGraph::ChangeSize;
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    int GetSnapPos(ZyDrawPoint& point) override;
    // 1 with a sender and a receiver: the points are worked out from them
    // at every draw, so a stored path of any length will do.
    int CanDraw() const override;
    // A message takes its geometry from its sender and receiver, not from
    // stored points: it stands when both are there, whatever it was read with.
    int SettlePath() override;

    void SetSelf(int self) { m_iSelf = self; }
    int GetSelf() const { return m_iSelf; }
    int GetWidth() const { return m_iWidth; }
    void SetWidth(int width) { m_iWidth = width; }
    int GetHeight() const { return m_iHeight; }
    void SetHeight(int height) { m_iHeight = height; }
    int GetDiagramType() const { return m_iDiagramType; }
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }
    int GetPosInLifeLine() const { return m_iPosInLifeLine; }
    void SetPosInLifeLine(int pos) { m_iPosInLifeLine = pos; }
    int GetLinkSegment() const { return m_iLinkSegment; }
    void SetLinkSegment(int segment) { m_iLinkSegment = segment; }
    int GetDistanceToLink() const { return m_iDistanceToLink; }
    void SetDistanceToLink(int distance) { m_iDistanceToLink = distance; }
    double GetMessageLineLen() const { return m_dMessageLineLen; }
    void SetMessageLineLen(double length) { m_dMessageLineLen = length; }

    ZyInteractiveObjectGraph* GetSource() const { return m_pSource; }
    ZyInteractiveObjectGraph* GetDest() const { return m_pDest; }
    // The message is not added to the object's list here.
    void SetSource(ZyInteractiveObjectGraph* source) { m_pSource = source; }
    void SetDest(ZyInteractiveObjectGraph* dest) { m_pDest = dest; }

    // The link between sender and receiver, either direction; null when none.
    ZyObjectLinkGraph* GetObjectLinkGraph() const;
    // The sender's or receiver's bar covering the message's height; null
    // when there is none or the node carries no bars.
    ZyActivationGraph* GetSenderActivation() const;
    ZyActivationGraph* GetReceiverActivation() const;

    // The label: the name, after "%d:" when the sequence number is positive.
    static std::string MakeLabel(const std::string& name, int sequenceNumber);

private:
    // The connector base lays out a dropped message (GetDefaultPosOfMessage)
    // and writes its extent and distance from the link directly.
    friend class ZyRelationGraph;

    // W, H and the height layers of the diagram type into the bound object.
    void WriteLayers();
    bool OnSequenceDiagram() const;
    bool OnCollaborationDiagram() const;
    // The message's control-flow type; 0 when unbound.
    int GetControlFlowType() const;
    // The start point and W (and H for a plain message) from the lifelines.
    void LayOutOnLifelines();
    // s, W, H and the start point from the object link; false (nothing
    // changed) when the two objects have no link with at least two points.
    bool LayOutAlongLink();
    // s clamped for the link direction, and the segment's two points.
    bool LinkSegment(int& direction, ZyDrawPoint& a, ZyDrawPoint& b);
    // W, H and the start point for segment a-b, distance d and length A.
    void PlaceBesideSegment(const ZyDrawPoint& a, const ZyDrawPoint& b);
    void DrawSequence(ZyDrawContext* dc, int mode, int useOffset);
    void DrawCollaboration(ZyDrawContext* dc, int useOffset);
    void MoveOnLifelines(int dy);
    void MoveAlongLink(const ZyDrawPoint& from, const ZyDrawPoint& to);
    void ResizeSelfLoop(int index, int dx, int dy);
    void ResizeAlongLink(int index, int dx, int dy);
    // The text over the arrow; empty when unbound.
    std::string GetLabel() const;

protected:
    ZyInteractiveObjectGraph* m_pSource = nullptr;
    ZyInteractiveObjectGraph* m_pDest = nullptr;
    std::int32_t m_iSelf = 0;
    std::int32_t m_iWidth = 0;
    std::int32_t m_iHeight = 0;
    std::int32_t m_iDiagramType = 0;
    std::int32_t m_iPosInLifeLine = 0;
    std::int32_t m_iLinkSegment = 0;
    std::int32_t m_iDistanceToLink = 0;
    std::int32_t m_iHeightLayer2 = 0;
    double m_dMessageLineLen = 0.0;
};
