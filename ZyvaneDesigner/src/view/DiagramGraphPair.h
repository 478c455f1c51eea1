#pragma once

#include <vector>

class ZyDrawRoot;
class ZyGraphObjectRoot;

// One graph of an open diagram with the model record it draws: the
// ZyGraphObject of an element graph, or the ZyGraphObjectRoot of a free
// shape, sequence mark or object link. The view keeps them in the order the
// graphs were added; the list owns neither side.
struct DiagramGraphPair
{
    ZyGraphObjectRoot* object = nullptr;
    ZyDrawRoot* graph = nullptr;
};

// A vector: the view looks graphs up by position, and every erase finds
// its pair afresh.
using DiagramGraphList = std::vector<DiagramGraphPair>;
