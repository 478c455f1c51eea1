#pragma once

#include "ZyDrawPoint.h"

class ZyStaticObjectGraph;

// What the connectors need to know about the node kinds their ends touch:
// start nodes hold an end on their centre, decisions clip it to their
// diamond, end nodes keep it on their circle and actors clip it to their
// pentagon. This is the one place those kinds are recognised. They are told
// apart by their kind code, the same code the graph factory makes a stored
// record's graph from, so that a stand-in node carrying the code is treated
// like the real graph.
class ZyNodeKinds
{
public:
    static bool IsStartNode(const ZyStaticObjectGraph* node);
    static bool IsDecisionNode(const ZyStaticObjectGraph* node);
    static bool IsEndNode(const ZyStaticObjectGraph* node);
    static bool IsActorNode(const ZyStaticObjectGraph* node);

    // Where a connector end on the end node goes: on its circle (radius half
    // its width), on the line from its centre towards `toward`. An end whose
    // neighbour lies on the centre goes to the circle's rightmost point.
    static ZyDrawPoint OnEndNodeCircle(ZyStaticObjectGraph& endNode, const ZyDrawPoint& toward);
};
