#include "GraphClipboard.h"

#include "ZyDrawRoot.h"

GraphClipboard& GraphClipboard::Instance()
{
    static GraphClipboard clipboard;
    return clipboard;
}

GraphClipboard::~GraphClipboard()
{
    Clear();
}

void GraphClipboard::Clear()
{
    for (ZyDrawRoot* graph : m_graphs)
        graph->ZyRelease();
    m_graphs.clear();
}

void GraphClipboard::Add(ZyDrawRoot* copy)
{
    if (copy != nullptr)
        m_graphs.insert(copy);
}
