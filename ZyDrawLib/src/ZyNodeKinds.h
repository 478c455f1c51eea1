#pragma once

#include "ZyDrawPoint.h"

class ZyStaticObjectGraph;

// What the statechart and activity graphs need to know about the node kinds
// their connector ends touch: start nodes hold an end on their centre,
// decisions clip it to their diamond and end nodes keep it on their circle.
// Kinds are told apart by their kind code, which the diagram view also uses
// to make the graph of a stored record.
class ZyNodeKinds
{
public:
    static bool IsStartNode(const ZyStaticObjectGraph* node);
    static bool IsDecisionNode(const ZyStaticObjectGraph* node);
    static bool IsEndNode(const ZyStaticObjectGraph* node);

    // Where a connector end on the end node goes: on its circle (radius half
    // its width), on the line from its centre towards `toward`. An end whose
    // neighbour lies on the centre goes to the circle's rightmost point.
    static ZyDrawPoint OnEndNodeCircle(ZyStaticObjectGraph& endNode, const ZyDrawPoint& toward);
};
