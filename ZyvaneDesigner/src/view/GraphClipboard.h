#pragma once

#include <map>
#include <set>

class ZyDrawRoot;
class ZyObjectRoot;

// The one graph clipboard of the program, shared by every diagram view:
// unbound copies of graphs and the kind of the diagram they were copied
// from. Paste works only on a diagram of the same kind. It owns the copies,
// and for each copy of an element's graph a copy of the element with its
// members, which every paste copies again.
class GraphClipboard
{
public:
    static GraphClipboard& Instance();

    GraphClipboard() = default;
    ~GraphClipboard();
    GraphClipboard(const GraphClipboard&) = delete;
    GraphClipboard& operator=(const GraphClipboard&) = delete;

    // Releases every copy; the diagram type stays.
    void Clear();
    // Takes ownership of both; a null graph is ignored.
    void Add(ZyDrawRoot* copy, ZyObjectRoot* element = nullptr);
    // The element copied with the graph, or null.
    ZyObjectRoot* ElementOf(ZyDrawRoot* copy) const;
    bool IsEmpty() const { return m_graphs.empty(); }
    const std::set<ZyDrawRoot*>& Graphs() const { return m_graphs; }
    int GetDiagramType() const { return m_iDiagramType; }
    void SetDiagramType(int diagramType) { m_iDiagramType = diagramType; }

private:
    std::set<ZyDrawRoot*> m_graphs;
    std::map<ZyDrawRoot*, ZyObjectRoot*> m_elements;
    int m_iDiagramType = 0;
};
