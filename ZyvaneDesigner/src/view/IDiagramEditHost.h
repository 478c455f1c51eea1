#pragma once

#include <cstdint>

class ZyDiagram;
class ZyDrawRoot;
class ZyObjectRoot;
class ZyPackage;
class ZyRoot;

// What the diagram's editing commands need from the view that shows the
// diagram and from the frame around it: repainting, the model tree's
// messages and the property sheets.
class IDiagramEditHost
{
public:
    virtual ~IDiagramEditHost() = default;

    // Draws every graph into the page image again and repaints the view.
    virtual void RedrawDiagram() = 0;
    // Draws one new graph into the page image and repaints the view.
    virtual void DrawNewGraph(ZyDrawRoot* graph) = 0;
    // The model tree learns of an element or a package made on the diagram.
    virtual void TreeElementAdded(ZyDiagram* diagram, ZyObjectRoot* element) = 0;
    virtual void TreePackageAdded(ZyDiagram* diagram, ZyPackage* package) = 0;
    // The frame's property sheet of an object: the sheet kind in the low
    // word, 1 in the high word for a read-only sheet.
    virtual void ShowProperties(ZyRoot* object, std::uint32_t kindAndReadOnly) = 0;
    // The modal "Symbol Format" sheet of one graph.
    virtual void ShowSymbolFormat(ZyDrawRoot* graph) = 0;
};
