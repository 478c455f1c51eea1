#pragma once

#include <QPoint>
#include <QRect>

class ZyDiagram;
class ZyGraphObject;
class ZyRoot;

// What the frame and the diagram window ask of a diagram view.
class IDiagramView
{
public:
    virtual ~IDiagramView() = default;

    // The kind of diagram CreateNewDiagram makes.
    virtual void SetDiagramType(int diagramType) = 0;
    // Makes a new diagram of the stored kind in the workspace document's
    // current package; null when it cannot.
    virtual ZyDiagram* CreateNewDiagram() = 0;
    // Attaches the diagram and builds its graphs.
    virtual void SetDiagram(ZyDiagram* diagram) = 0;
    // Every graph writes its geometry and formats back into its graphic object.
    virtual void SaveGraphsToModel() = 0;
    virtual void RedrawDiagram() = 0;
    virtual void UpdatePageSize() = 0;
    // When the view shows a graph of the graphic object: deletes it and the
    // graphs that depend on it (which removes the object from the diagram),
    // redraws and returns true. False when it shows no such graph.
    virtual bool RemoveGraphOfObject(ZyGraphObject* graphObject) = 0;
    // Prints the diagram (Diagram > Print).
    virtual void PrintDiagram() = 0;
    // Places the view in the window's client rectangle: centred when its page
    // is smaller, filling it otherwise.
    virtual void CenterInRect(const QRect& client) = 0;
    // An element, relation, package or linked library dragged from the
    // model tree and released at a point in screen coordinates; the view
    // shows it there or refuses.
    virtual void AddDroppedElement(const QPoint& screenPt, ZyRoot* element) = 0;
};
