#pragma once

struct ZyDrawPoint;
class DiagramEditContext;
class ZyObjectRoot;

// Shows an existing model element, dragged from the model tree, on the open
// diagram: one new graphic object and one graph at the drop point, or a
// refusal that leaves the diagram and the model as they were. The element
// stays in its own package; one from another package is shown as a shortcut.
class DiagramDropHandler
{
public:
    explicit DiagramDropHandler(DiagramEditContext& context) : m_context(context) {}

    // point: the drop point in logical units (the view maps the screen point
    // as it maps mouse events).
    void AddDroppedElement(const ZyDrawPoint& point, ZyObjectRoot* element);

    // The graph type code that shows an element kind on a diagram kind, or 0
    // when that diagram kind does not take the element kind.
    static int AcceptedGraphType(int elementType, int diagramType);

private:
    // Same model, or for library contents the same library.
    bool InScope(ZyObjectRoot* element) const;
    bool IsShortcut(ZyObjectRoot* element) const;

    DiagramEditContext& m_context;
};
