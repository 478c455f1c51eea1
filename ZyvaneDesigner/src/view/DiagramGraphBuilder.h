#pragma once

#include "DiagramBuildResult.h"

class ZyDiagram;
class ZyModifyCmd;

// Turns a stored diagram into graphs when its window opens, in four passes:
// free shapes; element and connector graphs (a connector's ends found among
// the graphs added before it, lanes linked into the lane chain); activation
// bars, destruction markers and object links; messages. Layers being equal,
// graphs therefore draw in that order.
//
// What cannot be shown (no element, a kind no graph draws, an end or
// lifeline that is not shown, a second destruction marker, a second link
// between the same two objects) is left out and reported; the diagram is
// never changed, so saving writes such records back as they were.
class DiagramGraphBuilder
{
public:
    // Adds the graphs to container, which takes them over. The container
    // must be empty: a build runs once, on a fresh view.
    static DiagramBuildResult BuildGraphs(ZyDiagram& diagram, int diagramType, ZyModifyCmd& container);

    // The GraphTypeCode of the graph that shows an element of elementType
    // (ElementTypeCode); GraphTypeNone for a kind no graph shows.
    static int GraphTypeOfElement(int elementType);
};
