#pragma once

#include <vector>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyChartNodeKind.h"

// A swimlane of an activity diagram: a tall box with its name in a header
// across the top. Lanes stand side by side in a chain: each knows its
// previous (left) and next (right) lane, neighbours share their edge, and
// all lanes share top and bottom. Each lane lists the node graphs inside it.
//
// Moving any lane moves the whole chain with everything in it, each graph
// once. Dragging a lane's handle drags the shared edge of its neighbour and
// the top or bottom of every lane. Such a drag is all or nothing: when any
// lane of the chain would refuse its part, no lane changes.
//
// Neighbours and contained graphs are owned elsewhere; the select tool links
// and unlinks lanes and fills the lists.
class ZySwimlaneGraph : public ZyChartNodeKind<ZySwimlaneGraph>
{
public:
    ZySwimlaneGraph();
    explicit ZySwimlaneGraph(const ZyDrawPoint& start);
    // The copy has no neighbours and contains nothing.
    ZySwimlaneGraph(const ZySwimlaneGraph& other);
    // Keeps the target's neighbours and contained graphs.
    ZySwimlaneGraph& operator=(const ZySwimlaneGraph& other);
    // Forgets the contained graphs and the neighbours without telling them.
    ~ZySwimlaneGraph() override;

    void Init() override;
    // The node base's, and the header height in height layer 0.
    int SaveToUMLGraphObj() override;
    // The kind's reading (refusing other kinds), and the header height.
    int ReadFromUMLGraphObj() override;
    // Moves every lane of the chain and every graph in them.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyChartNodeKind::ChangeSize;
    // Drags a handle; the neighbour's shared edge and the other lanes' top
    // or bottom follow. A drag that would leave this lane or the neighbour
    // without width is refused, and so is one that puts the top exactly on
    // the bottom (or the reverse).
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    void AutoAdjust() override;

    // Chain steps. Move: this lane and its graphs, then the lanes in
    // direction (-1 previous, 1 next). ChangeSize: handle index of this lane
    // dragged to point without checking the neighbour, the top or bottom
    // then carried on in direction; 0 and no lane changed when any refuses.
    void Move(int direction, const ZyDrawPoint& from, const ZyDrawPoint& to);
    int ChangeSize(int direction, int index, const ZyDrawPoint& point);

    void SetWidth(int width) { m_iWidth = width; }
    void SetHeight(int height) { m_iHeight = height; }
    void SetNameHeight(int nameHeight) { m_iNameHeight = nameHeight; }
    void SetAxisOfX(int x) { m_ptStart.x = x; }
    void SetAxisOfY(int y) { m_ptStart.y = y; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetNameHeight() const { return m_iNameHeight; }

    // Each also sets the other lane's opposite link when lane is not null.
    void SetNextSwimlane(ZySwimlaneGraph* lane);
    void SetPreSwimlane(ZySwimlaneGraph* lane);
    ZySwimlaneGraph* GetNextSwimlane() const { return m_pNextSwimlane; }
    ZySwimlaneGraph* GetPreSwimlane() const { return m_pPreSwimlane; }

    ZyStaticObjectGraph* SearchContainObj(ZyStaticObjectGraph* graph) const;
    // 0 for a graph already listed; 1 when appended.
    int AddContainObj(ZyStaticObjectGraph* graph);
    // 0 for a graph not listed.
    int RemoveContainObj(ZyStaticObjectGraph* graph);
    void ClearAllContainObj();
    const std::vector<ZyStaticObjectGraph*>& GetAllContainObj() const { return m_listContainObj; }

    // The format preview of the swimlane's default format, half a lane high.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static constexpr int kGraphType = GraphTypeSwimlane;
    static constexpr int kElementType = TypeSwimlane;
    static ZyObjectRoot* ProduceElement(ZyFactory& factory);
    static const ZyFormat& DefaultFormat();

    static int m_iNormalWidth;
    static int m_iNormalHeight;
    static int m_iNormalNameHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;

private:
    enum class Step
    {
        Applied,
        Nothing, // the handle is already where the step would put it
        Refused,
    };
    class ChainSnapshot;

    // The lanes from this one's neighbour on, in direction; a broken chain
    // that comes back on itself ends where it repeats.
    std::vector<ZySwimlaneGraph*> LanesToward(int direction);
    void MoveLane(const ZyDrawPoint& from, const ZyDrawPoint& to);
    // One lane's row of the handle table, no neighbour involved.
    Step ApplyRow(int index, const ZyDrawPoint& point, bool* movedVertically);
    // ApplyRow, then the top or bottom carried to the lanes in direction.
    bool ApplyChainStep(int direction, int index, const ZyDrawPoint& point);
    // The top (handle 1) or bottom (handle 5) of the lanes in direction.
    bool CarryVertically(int direction, int handle, const ZyDrawPoint& point);

    int m_iNameHeight = 40;
    ZySwimlaneGraph* m_pPreSwimlane = nullptr;
    ZySwimlaneGraph* m_pNextSwimlane = nullptr;
    std::vector<ZyStaticObjectGraph*> m_listContainObj;
};
