/*
 * Starts from the ZyOtherGraphRoot defaults, then gives the link its type, a black line and white
 * fill.
 */
#include "ZyObjectLinkGraph.h"

ZyObjectLinkGraph::ZyObjectLinkGraph(int)
{
    ZyObjectLinkGraph::Init();
}

ZyObjectLinkGraph::~ZyObjectLinkGraph() = default;

void ZyObjectLinkGraph::Init()
{
    ZyOtherGraphRoot::Init();
    m_iType = GraphTypeObjectLink;
    SetColor(0x00000000);
    SetColorFill(0x00FFFFFF);
}

void ZyObjectLinkGraph::GenerateCtrlPoint() {}
