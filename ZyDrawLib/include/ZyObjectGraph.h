#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ZyInteractiveObjectGraph.h"

class ZyActivationGraph;
class ZyAttribute;
class ZyDestructionMarkerGraph;
class ZyObject;

// An object (an instance of a classifier) on an object, sequence or
// collaboration diagram: a box with the object's full name underlined.
// On an object diagram the box has a name compartment of height N and one
// line per attribute value below it; on a sequence diagram a dotted
// lifeline hangs from the box's bottom edge (there is no name line below
// the box), carrying activation bars and at most one destruction marker.
// Bars, marker, messages and links are listed, not owned.
class ZyObjectGraph : public ZyInteractiveObjectGraph
{
public:
    ZyObjectGraph();
    explicit ZyObjectGraph(const ZyDrawPoint& start);
    // The copy has no bars and no marker.
    ZyObjectGraph(const ZyObjectGraph& other);
    // Leaves the target's bars and marker as they were.
    ZyObjectGraph& operator=(const ZyObjectGraph& other);
    // Forgets the bars and the marker without telling them.
    ~ZyObjectGraph() override;

    ZyDrawSize GetSize() override;
    // Through the bottom-right handle; refused on a sequence diagram.
    void SetSize(const ZyDrawSize& size) override;
    ZyDrawSize GetNormalSize() override;
    void SetNormalSize(const ZyDrawSize& size) override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // The lifeline node's copy, then the name height as the second height layer.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;
    // The eight box handles; a ninth on sequence diagrams (the lifeline's
    // end) and on object diagrams (the name compartment's divider).
    void GenerateCtrlPoint() override;
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;
    // The drag echo in XOR: the box with its divider or its lifeline; the
    // flag is not looked at.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    void GetBox(ZyDrawRect* box) override;
    // On a sequence diagram refused as a whole when a message would leave
    // a lifeline; the bars, the marker and the connector and link ends move along.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    void Rotate(const ZyDrawPoint& centre, double angle) override;
    void Mirror(const ZyDrawPoint& a, const ZyDrawPoint& b) override;
    using ZyInteractiveObjectGraph::ChangeSize;
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void ChangeSize(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    int GetSnapPos(ZyDrawPoint& point) override;
    // Fits the box once to the name lines and, on an object diagram, the
    // attribute values, then sets the flag; a drawing never refits an object.
    // On a sequence diagram the box keeps its size.
    void AutoAdjust() override;

    int GetPossibleBottom(ZyMessageGraph* message) override;
    // The lowest y the lifeline's end may go to: the lowest bar or message end.
    int GetPossibleBottom() override;
    int GetAxisOfXOfLifeLine() override;
    int GetTopOfLifeLine() override;
    int GetBottomOfLifeLine() override;
    void SetTopOfLifeLine(int top) override;
    void SetBottomOfLifeLine(int bottom) override;
    // On an object diagram the name compartment is added on top of the box's
    // size, once: a graph read from a graphic object already has it.
    void SetDiagramType(int diagramType) override;

    int GetNameHeight() const { return m_iNameHeight; }

    // 0 for null or a bar already listed; otherwise appended, centred on the
    // lifeline and told its object: 1.
    int InsertActivation(ZyActivationGraph* bar);
    void RemoveActivation(ZyActivationGraph* bar);
    // 0 for null or when the object has a marker; otherwise the lifeline
    // ends at the marker, which is told its object: 1.
    int AddDestructionMarker(ZyDestructionMarkerGraph* marker);
    void RemoveDestructionMarker();
    ZyDestructionMarkerGraph* GetDestructionMarkerGraph() const { return m_pDestructionMarker; }
    // Self messages are listed with AddMessageGraph; this only tells a
    // message from null.
    int AddSelfMessage(ZyMessageGraph* message);
    // The first listed bar covering y, edges included; null when none.
    ZyActivationGraph* GetActivationGraphInAPos(int y) const;
    std::deque<ZyActivationGraph*> GetAllActivationGraphs() const;
    int GetPossibleBottom(ZyDestructionMarkerGraph* marker);
    int GetPossibleBottom(ZyActivationGraph* bar);
    // The marker drags the lifeline's end: L grows by to.y - from.y.
    void PassiveMoveByDMGraph(const ZyDrawPoint& from, const ZyDrawPoint& to);

    // The object element of graph's graphic object; null for a null or
    // unbound graph or one bound to another kind.
    static ZyObject* BoundObjectOf(ZyObjectGraph* graph);

    // The format preview of the object default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static int m_iNormalWidth;
    static int m_iNormalHeight;
    static int m_iNormalNameHeight;

protected:
    void ListLineTexts(std::vector<std::string>& texts) const override;

private:
    // An attribute value's line: the name from after its first "::", " = "
    // and the initial value.
    static std::string GetStringFromAttributeOfObject(const ZyAttribute* attribute);
    // The object's name, stereotype and attribute values inside the box at (x, y).
    void DrawTexts(ZyDrawContext* dc, int x, int y);
    // Whether every message on the lifeline stays on its lifelines with the
    // box's top at newY.
    bool MessagesStayOnLifelines(int newY);

    std::int32_t m_iNameHeight = 30;
    std::vector<ZyActivationGraph*> m_listActivation;
    ZyDestructionMarkerGraph* m_pDestructionMarker = nullptr;
    // Whether H already holds the name compartment: set once it was added
    // and for every graph read from a graphic object, whose stored size has it.
    bool m_bNameAreaInSize = false;
};
