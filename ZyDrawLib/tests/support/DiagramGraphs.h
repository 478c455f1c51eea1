#pragma once

#include <map>
#include <vector>

class ZyDiagram;
class ZyDrawContext;
class ZyDrawRoot;
class ZyObjectRoot;

// The graphs of a stored diagram, made the way the diagram view will make
// them when it opens one: a graph per graphic object by its kind code, read
// from that object, each connector joined to the graphs of its two ends,
// each sequence mark to its object's graph. A graphic object whose kind no
// graph has, or whose graph refuses it, is left out and counted. Owns the
// graphs; the diagram must outlive them.
class DiagramGraphs
{
public:
    explicit DiagramGraphs(ZyDiagram* diagram);
    ~DiagramGraphs();
    DiagramGraphs(const DiagramGraphs&) = delete;
    DiagramGraphs& operator=(const DiagramGraphs&) = delete;

    // Every graph in drawing order: by layer, file order within a layer.
    const std::vector<ZyDrawRoot*>& Graphs() const { return m_graphs; }
    int Skipped() const { return m_skipped; }
    // The first graph that shows element, or null.
    ZyDrawRoot* GraphOf(ZyObjectRoot* element) const;
    void DrawAll(ZyDrawContext* dc) const;

private:
    void JoinEnds(ZyDrawRoot* graph, ZyObjectRoot* element);

    std::vector<ZyDrawRoot*> m_graphs;
    std::map<ZyObjectRoot*, ZyDrawRoot*> m_byElement;
    int m_skipped = 0;
};
