#pragma once

#include <deque>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "ModifyMode.h"
#include "ZyCommand.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZyInteractiveObjectFinder.h"
#include "ZyToolGraphs.h"

class ZyInteractiveObjectGraph;
class ZyObject;
class ZyObjectGraph;
class ZyObjectRoot;
class ZyStaticObjectGraph;
class ZySwimlaneGraph;

// The select tool of one open diagram, and the container of every graph the
// diagram shows. It holds the graphs in drawing order (by layer, then in the
// order they were added; the last drawn is the topmost and wins every hit
// test), keeps the selection, draws the graphs and the selection handles,
// answers the lookups of the view and the create tools, arranges the
// selection, and keeps an activity diagram's swimlane chain and a sequence
// diagram's row of lifelines in order.
//
// It owns every graph it holds: AddObj takes a graph over, RemoveObj hands it
// back to the caller, and whatever is still held when the tool goes is
// deleted with it. A graph's layer is its key here, so a layer changes only by
// taking the graph out and putting it back, as the order commands do.
class ZyModifyCmd : public ZyCommand, public ZyInteractiveObjectFinder, public ZyToolGraphs
{
public:
    // Makes nothing, so GetEntity and GetOtherEntity stay null.
    ZyModifyCmd();
    // Two owners of one graph would delete it twice.
    ZyModifyCmd(const ZyModifyCmd& other) = delete;
    ZyModifyCmd& operator=(const ZyModifyCmd& other) = delete;
    // Deletes every graph still held.
    ~ZyModifyCmd() override;

    // Always ToolTypeModify.
    int GetType() override;

    // Mouse gestures. A press selects (Ctrl toggles) and starts a move, a
    // handle drag or a selection rectangle; moves draw XOR echoes; the
    // release applies the gesture. Right click and double click select the
    // graph under the point for its menu or its properties.
    int OnLButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnMouseMove(unsigned flags, const ZyDrawPoint& point) override;
    int OnRButtonDown(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonUp(unsigned flags, const ZyDrawPoint& point) override;
    int OnLButtonDblClk(unsigned flags, const ZyDrawPoint& point) override;
    // Erases the echo of the gesture under way and draws the selection again.
    int Cancel() override;

    // Container. AddObj takes the graph over and returns 1; it returns 0 for
    // null or a graph held already, and then takes nothing over. On an
    // activity diagram a node graph is listed by the first lane that wholly
    // contains it. RemoveObj hands the graph back to the caller, who deletes
    // it or adds it again; it also unselects the graph, unlists it from its
    // lane and forgets it everywhere else; 0 when it was not held.
    int AddObj(ZyDrawRoot* graph);
    int RemoveObj(ZyDrawRoot* graph);
    ZyDrawRoot* SearchObj(ZyDrawRoot* graph) const;
    // Every graph in drawing order.
    std::vector<ZyDrawRoot*> GetAllObjs() const;
    // Puts the held graphs of `order` back in that order: on each layer they
    // are drawn in the order given, after the graphs of the layer not given.
    // Nothing else about them changes (selection, lanes).
    void PutInDrawingOrder(const std::vector<ZyDrawRoot*>& order);

    // Selection, in the order the graphs were selected. Each change is also
    // noted for DrawChangeCtrlPoint until the next press.
    int AddHotObj(ZyDrawRoot* graph);
    int DelHotObj(ZyDrawRoot* graph);
    int ClearHotObjs();
    bool SearchHotObj(ZyDrawRoot* graph) const;
    std::deque<ZyDrawRoot*> GetAllHotObjs() const;
    // 1 when at least two selected graphs are node graphs other than lanes.
    int IsSelect2StaticGraphObjects() const;
    // Texts are measured by the device context set with SetDC, when there is one.
    void AutoAdjustAllHotObjs();

    // Drawing on the context of the current event, each graph first given the
    // scroll point; mode and offset mode go to the graphs unchanged.
    void DrawGraphObj(int mode, int useOffset);
    void DrawHotCtrlPoint(int mode, int useOffset);
    // Toggles the handles of the graphs whose selection changed (XOR).
    void DrawChangeCtrlPoint(int mode, int useOffset);
    // A box in diagram coordinates around the handles of each graph whose
    // selection changed, outlines included. A picture that keeps handles
    // redraws these rather than toggling them: whatever was drawn over a
    // handle since it was drawn would be toggled with it.
    std::vector<ZyDrawRect> GetChangedCtrlPointAreas() const;
    void DrawCtrlLine(bool closed);

    // Hit tests, topmost graph first, tolerance 3; null when nothing passes.
    ZyDrawRoot* GetObjInAPoint(const ZyDrawPoint& point) const override;
    // Node graphs, lanes included.
    ZyDrawRoot* GetStaticObjectInAPoint(const ZyDrawPoint& point) const override;
    ZyInteractiveObjectGraph* GetInteractiveObjectGraphInAPoint(const ZyDrawPoint& point) const override;
    ZyInteractiveObjectGraph* GetInteractiveObjectInLifeLine(const ZyDrawPoint& point) const override;
    ZyObjectGraph* GetObjectGraphInLifeLine(const ZyDrawPoint& point) const override;

    // The graph showing a model element, topmost first; free shapes are never found.
    ZyInteractiveObjectGraph* GetInteractiveGraphFromAUMLObject(ZyObjectRoot* element) const;
    ZyObjectGraph* GetObjectGraphFromAUMLObject(ZyObject* element) const;
    ZyGraphRoot* GetGraphRootFromAUMLObject(ZyObjectRoot* element) const override;
    int HasStartState() const override;

    // 0 until the view sets it: no diagram rules apply.
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }
    int GetDiagramType() const { return m_iDiagramType; }
    ZySwimlaneGraph* GetFirstSwimlaneGraph() const { return m_pFirstSwimlane; }
    // Read by the centring commands only.
    void SetPageSize(const ZyDrawSize& size) { m_sizePage = size; }
    void SetPageSize(int width, int height) { m_sizePage = ZyDrawSize(width, height); }
    ZyDrawSize GetPageSize() const { return m_sizePage; }
    int GetModifyMode() const { return m_iModifyMode; }

    // Drawing order. Each takes the graphs to reorder (the view passes the
    // selection) and puts them on new layers: the front and back commands on
    // one layer above or below every graph, the others one layer up or down
    // each. A graph put on a layer goes behind the graphs already there.
    void BringToFront(std::deque<ZyDrawRoot*>& graphs);
    void BringForward(std::deque<ZyDrawRoot*>& graphs);
    void SendToBack(std::deque<ZyDrawRoot*>& graphs);
    void SendBackward(std::deque<ZyDrawRoot*>& graphs);

    // Layout of the selected node graphs (lanes, connectors and shapes stay).
    // The edge and size commands follow the node graph selected last and need
    // two node graphs; the centring commands need one. They draw nothing.
    void SetLeftAlign();
    void SetRightAlign();
    void SetTopAlign();
    void SetBottomAlign();
    void SetHorizontalEqualSpace();
    void SetVerticalEqualSpace();
    // Also turn the nodes' fitting to their texts off, so the size stays; a
    // box that fits its texts is never made smaller than it is.
    void SetSameWidth();
    void SetSameHeight();
    void SetSameSize();
    void SetHorizontalCenter();
    void SetVerticalCenter();

    // Swimlanes. A lane contains a node graph whose box lies wholly inside the
    // lane's, edges included; a lane never contains a lane.
    static int IsStaticObjectGraphInSwimlane(ZyStaticObjectGraph* graph, ZySwimlaneGraph* lane);
    // The first lane of the chain that contains graph; null for a lane.
    ZySwimlaneGraph* GetSwimlaneOfAObj(ZyStaticObjectGraph* graph) const;
    // Links a new lane (not held yet) into the chain against its neighbours,
    // in front, at the end or after the lane it was dropped in, shifting the
    // lanes to its right with their graphs, and lists the nodes inside it.
    void InsertSwimlane(ZySwimlaneGraph* lane) override;
    // Unlinks a lane and closes the gap; 0 when it is not in the chain.
    int RemoveSwimlane(ZySwimlaneGraph* lane);
    // Rebuilds every lane's list from the geometry.
    void ResetSwimlane();
    // Gives a new actor or object (not held yet) the common lifeline top and
    // bottom and, when it overlaps the row, slots it in with 20 px gaps.
    void InsertInteractiveObjectInSequenceDiagram(ZyInteractiveObjectGraph* graph) override;

protected:
    // The handle of graph under point (3 px around each, edges included), or -1.
    int GetCtrlPointSequence(ZyDrawRoot* graph, const ZyDrawPoint& point);
    // 100 when the container is empty.
    int GetMinLayer() const;
    int GetMaxLayer() const;

private:
    using GraphMap = std::multimap<int, ZyDrawRoot*>;
    // Which echo the last event left on the screen.
    enum class Echo
    {
        None,
        Move,
        Handle,
        RubberBand,
    };

    GraphMap::const_iterator Find(ZyDrawRoot* graph) const;
    // Puts graph into the map under its layer, behind the graphs there.
    void PutIn(ZyDrawRoot* graph);
    // Takes graph out of the map; false when it was not held.
    bool TakeOut(ZyDrawRoot* graph);
    // Lanes of the chain from the first, stopping where a broken chain repeats.
    std::vector<ZySwimlaneGraph*> ChainLanes() const;
    bool HasLaneRules() const;

    // Echoes for pointer position p, drawn in XOR: a second call erases.
    void DrawEcho(Echo echo, const ZyDrawPoint& p);
    void DrawMoveEcho(const ZyDrawPoint& p);
    void DrawHandleEcho(const ZyDrawPoint& p);
    void DrawRubberBandEcho(const ZyDrawPoint& p);
    void EraseEcho();
    // Selects only the graph under point, for its menu or its properties.
    int SelectForMenu(const ZyDrawPoint& point, int hitResult);
    void FinishMove(const ZyDrawPoint& point);
    void FinishHandleDrag(const ZyDrawPoint& point);
    void FinishRubberBand(const ZyDrawPoint& point);

    // Layout helpers over the selected node graphs.
    std::vector<ZyStaticObjectGraph*> SelectedNodes() const;
    ZyStaticObjectGraph* DominantNode() const;
    // Moves node's top-left corner to `to`, keeping its lane listing right.
    void MoveNodeTo(ZyStaticObjectGraph* node, const ZyDrawPoint& to);
    // Moves a moved node from the lane it lay in (old) to the one it lies in now.
    void RelistMovedNode(ZyStaticObjectGraph* node, ZySwimlaneGraph* old);
    void AlignEdges(int edge);
    void SpaceEqually(bool horizontal);
    void MakeSameSize(bool width, bool height);
    void Centre(bool horizontal);
    void Reorder(std::deque<ZyDrawRoot*>& graphs, int fixedLayer, int step);

    ZyDrawPoint m_ptStart;
    ZyDrawPoint m_ptLast;
    int m_iModifyMode = ModifyModeIdle;
    // The text id of the message shown, so that a move reads it again in
    // the interface language chosen meanwhile.
    int m_iMsgId = 0;
    ZyDrawRoot* m_pDrawRoot = nullptr;
    int m_iCtrlPoint = 0;
    int m_bMoved = 0;
    int m_bRubberBand = 0;
    ZyDrawSize m_sizePage{100, 100};
    GraphMap m_mapGraph;
    // Where each held graph sits in m_mapGraph, whatever its layer says now.
    std::unordered_map<const ZyDrawRoot*, GraphMap::iterator> m_entryOfGraph;
    std::list<ZyDrawRoot*> m_listHot;
    std::list<ZyDrawRoot*> m_listChanged;
    ZySwimlaneGraph* m_pFirstSwimlane = nullptr;
    int m_iDiagramType = 0;
    // The echo on the screen and where: erased before the next one is drawn
    // unless the view repainted, and when the gesture ends.
    Echo m_echoShown = Echo::None;
    ZyDrawPoint m_ptEcho;
};
