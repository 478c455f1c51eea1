/*
 * Keeps copied graphs and their elements in two containers keyed by the graph, and releases both
 * when cleared or destroyed.
 */
#include "GraphClipboard.h"

#include "ZyDrawRoot.h"
#include "ZyObjectRoot.h"

GraphClipboard& GraphClipboard::Instance()
{
    // Constructed on the first call and destroyed at program exit, which releases whatever copies
    // are left.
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
    for (const auto& [graph, element] : m_elements)
        element->ZyRelease();
    m_elements.clear();
}

void GraphClipboard::Add(ZyDrawRoot* copy, ZyObjectRoot* element)
{
    if (copy == nullptr)
    {
        // Ownership of the element passed with the call, so it is released even though no graph
        // will refer to it.
        if (element != nullptr)
            element->ZyRelease();
        return;
    }
    m_graphs.insert(copy);
    if (element != nullptr)
        m_elements[copy] = element;
}

ZyObjectRoot* GraphClipboard::ElementOf(ZyDrawRoot* copy) const
{
    const auto found = m_elements.find(copy);
    return found != m_elements.end() ? found->second : nullptr;
}
