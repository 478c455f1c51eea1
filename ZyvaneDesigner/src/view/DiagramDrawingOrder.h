#pragma once

#include "DiagramGraphPair.h"

class ZyDiagram;
class ZyModifyCmd;

// The drawing order of an open diagram as its file keeps it. The layers
// order the graphs; the graphs of one layer are built in the order of the
// diagram's lists: free shapes, then element graphs, then sequence marks and
// links, then messages. That is not the order the user left when a shape was
// drawn over a node, or a graph was sent back to a layer it had left, and
// what was in front would come back behind. Where the lists do not give the
// order, each graph's record carries its place in it.
class DiagramDrawingOrder
{
public:
    // After a build: the graphs whose records carry a place are drawn in that
    // order on their layers; a diagram whose records carry none (every file
    // written before places were kept) stays in the lists' order.
    static void Restore(ZyModifyCmd& container, const DiagramGraphList& graphs);
    // Before the records are saved: each record of `graphs` gets its place
    // in the container's drawing order, or none when the lists give that
    // order anyway, so that such a diagram is written as before.
    static void Record(const ZyDiagram& diagram, const ZyModifyCmd& container, const DiagramGraphList& graphs);
};
