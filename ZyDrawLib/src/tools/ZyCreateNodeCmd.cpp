/*
 * Runs the click that puts a node on the diagram. The press is counted, and the release builds the
 * graph, places it, generates its graphic object and draws it. MakeGraph supplies the node, while
 * PlaceGraph, CreatedLayer and CreatedResult are separate steps so that a tool can vary them. The
 * new node is passed on through m_pEntity.
 */
#include "ZyCreateNodeCmd.h"

#include "ZyStaticObjectGraph.h"
#include "ZyToolStrings.h"

namespace
{
constexpr int kDefaultLayer = 100;
}

ZyCreateNodeCmd::ZyCreateNodeCmd() = default;

ZyCreateNodeCmd::~ZyCreateNodeCmd() = default;

int ZyCreateNodeCmd::SetDC(ZyDrawContext* dc)
{
    // A null context is refused, and the one set before stays in use.
    if (dc == nullptr)
        return 0;
    m_pDC = dc;
    return 1;
}

int ZyCreateNodeCmd::OnLButtonDown(unsigned, const ZyDrawPoint&)
{
    ++m_iClickCount;
    return ToolResultNone;
}

int ZyCreateNodeCmd::OnMouseMove(unsigned, const ZyDrawPoint&)
{
    if (m_iClickCount == 0)
        m_strMsg = CreatePrompt(ZyToolStrings::CreatesAClass);
    else if (m_iClickCount == 1)
        m_strMsg = ZyToolStrings::Load(ZyToolStrings::NewPositionOfClass);
    return ToolResultNone;
}

int ZyCreateNodeCmd::OnLButtonUp(unsigned, const ZyDrawPoint& point)
{
    // Presses whose releases never came make nothing.
    if (m_iClickCount != 1)
    {
        m_iClickCount = 0;
        return ToolResultNone;
    }
    ZyStaticObjectGraph* graph = MakeGraph();
    m_pEntity = graph;
    graph->SetOffsetPoint(m_ptScroll);
    PlaceGraph(graph, point);
    // This comes after PlaceGraph, so that the graphic object is generated from a graph that
    // already has its position.
    graph->GenerateUMLGraphObj();
    // The graphic object keeps the default layer until the graph is saved
    // back into it.
    const int layer = CreatedLayer();
    if (layer != kDefaultLayer)
        graph->SetLayer(layer);
    // Without a context the node is still created and reported; it is just not drawn.
    if (m_pDC != nullptr)
        graph->Draw(m_pDC, DrawModeNormal, UseOffsetScrolled);
    m_iClickCount = 0;
    return CreatedResult();
}

int ZyCreateNodeCmd::OnLButtonDblClk(unsigned, const ZyDrawPoint&)
{
    return ToolResultNone;
}

int ZyCreateNodeCmd::Cancel()
{
    m_iClickCount = 0;
    return ToolResultNone;
}

void ZyCreateNodeCmd::PlaceGraph(ZyStaticObjectGraph* graph, const ZyDrawPoint& point)
{
    graph->SetStartPoint(point);
}

int ZyCreateNodeCmd::CreatedLayer() const
{
    return kDefaultLayer;
}

int ZyCreateNodeCmd::CreatedResult() const
{
    return ToolResultNodeCreated;
}
