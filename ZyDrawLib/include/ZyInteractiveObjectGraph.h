#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "ZyStaticObjectGraph.h"

class ZyMessageGraph;
class ZyObjectLinkGraph;

// The base of the nodes that take part in interactions (actor and object).
// On a sequence diagram such a node has a lifeline: a dotted line on the
// axis X + W / 2 from below its name line (Y + H + lineH) down by the
// lifeline length, on which messages start and end. On a collaboration
// diagram it is joined to other nodes by object links. The messages and
// links are listed, not owned.
class ZyInteractiveObjectGraph : public ZyStaticObjectGraph
{
public:
    ZyInteractiveObjectGraph();
    explicit ZyInteractiveObjectGraph(const ZyDrawPoint& start);
    // The copy keeps the lifeline length and diagram type; its lists are empty.
    ZyInteractiveObjectGraph(const ZyInteractiveObjectGraph& other);
    // Leaves the target's lists alone.
    ZyInteractiveObjectGraph& operator=(const ZyInteractiveObjectGraph& other);
    // Forgets the messages and links without telling them.
    ~ZyInteractiveObjectGraph() override;

    ZyDrawRoot* Copy() override;
    void Init() override;
    // The node's copy, then the lifeline length as the first height layer.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    // The box handles with handle 5 below the name line; on a sequence
    // diagram a ninth handle, 8, at the lifeline's end.
    void GenerateCtrlPoint() override;
    // A stick figure with the name centred below it and, on a sequence
    // diagram, the dotted lifeline; the name and lifeline only when bound.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // The box with its name line; on a sequence diagram also the lifeline.
    int Pick(const ZyDrawPoint& point, double tolerance) override;
    // The box with the name line below it.
    void GetBox(ZyDrawRect* box) override;
    // Moves the box and the ends of the connectors and object links on it.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;

    // The lowest point a message may start from; the message is not looked at.
    virtual int GetPossibleBottom(ZyMessageGraph* message);
    virtual int GetPossibleBottom();
    virtual int GetAxisOfXOfLifeLine();
    virtual int GetTopOfLifeLine();
    virtual int GetBottomOfLifeLine();
    // Moves the node vertically so that its lifeline starts at top.
    virtual void SetTopOfLifeLine(int top);
    // Lengthens or shortens the lifeline so that it ends at bottom.
    virtual void SetBottomOfLifeLine(int bottom);
    virtual void SetDiagramType(int diagramType);
    // The lifeline's hit area: 8 px and the tolerance to either side of the
    // axis, from the bottom of the figure to the end of the lifeline, edges
    // included. Does not look at the diagram type.
    virtual int IsInLife(const ZyDrawPoint& point, double tolerance);

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetDiagramType() const { return m_iDiagramType; }
    int GetLifeLineLength() const { return m_iLifeLineLength; }
    // X := x, the left edge of the box.
    void SetAxisOfX(int x) { m_ptStart.x = x; }
    // Y := y, the top edge of the box.
    void SetAxisOfY(int y) { m_ptStart.y = y; }

    // 0 for null or a message already listed; 1 when appended.
    int AddMessageGraph(ZyMessageGraph* message);
    // 1 when the first equal entry was removed; 0 for null or absent.
    int RemoveMessageGraph(ZyMessageGraph* message);
    ZyMessageGraph* SearchMessageGraph(ZyMessageGraph* message) const;
    std::deque<ZyMessageGraph*> GetAllMessageGraphs() const;
    // Listed messages sent by this node to other; received ones do not count.
    int GetMessageCountToAObj(ZyInteractiveObjectGraph* other) const;

    // At most one link between two nodes, whatever its direction: 0 for null
    // or when a link joining the same pair is listed; 1 when appended.
    int AddObjectLink(ZyObjectLinkGraph* link);
    // Removes the first listed link joining the same pair in either
    // direction (possibly another link object); 0 for null or none.
    int RemoveObjectLink(ZyObjectLinkGraph* link);
    // The first listed link joining the same pair as link, either direction.
    ZyObjectLinkGraph* SearchObjectLink(ZyObjectLinkGraph* link) const;
    // The first listed link between this node and other, either direction.
    ZyObjectLinkGraph* SearchObjectLink(ZyInteractiveObjectGraph* other) const;
    std::deque<ZyObjectLinkGraph*> GetAllObjectLinkGraphs() const;

protected:
    // The name and the stereotype.
    void ListLineTexts(std::vector<std::string>& texts) const override;
    // The stick figure on the box (x, y, w, h): head, arms, body and legs.
    static void DrawStickFigure(ZyDrawContext* dc, int x, int y, int w, int h);
    bool OnSequenceDiagram() const;
    // Moves the first point of every listed link whose first object is this
    // node and the last point of every one whose second object it is.
    void MoveObjectLinkEnds(const ZyDrawPoint& from, const ZyDrawPoint& to);
    // After the box changed size from `before`: the same link ends carried
    // with the box (CarryPoint) and clipped back onto the node's outline.
    void CarryObjectLinkEnds(const ZyDrawRect& before);
    // A handle drag of an object or actor box: carries the connector and link
    // ends with the box. False, nothing changed, when refused.
    bool ResizeCarryingEnds(int index, const ZyDrawPoint& point);

    std::vector<ZyMessageGraph*> m_listMessage;
    std::vector<ZyObjectLinkGraph*> m_listObjectLink;
    std::int32_t m_iLifeLineLength = 300;
    // Each kind sets its own; a bare node stands on no diagram and has no lifeline.
    std::int32_t m_iDiagramType = 0;
};
