/*
 * Sets up a relation graph marked with the message type code.
 */
#include "ZyMessageGraph.h"

ZyMessageGraph::ZyMessageGraph()
{
    ZyMessageGraph::Init();
}

ZyMessageGraph::~ZyMessageGraph() = default;

void ZyMessageGraph::Init()
{
    ZyRelationGraph::Init();
    m_iType = GraphTypeMessage;
}
