#pragma once

#include <memory>

#include "ZyDiagram.h"

// A class diagram built in memory: nodes class boxes on a grid of
// kLargeDiagramColumns columns, and connectors cycling through the six
// relation connector kinds, each joining a box to its right neighbour or
// to the box below (wrapping at the end). The diagram holds its elements.
std::unique_ptr<ZyDiagram> MakeLargeClassDiagram(int nodes, int connectors);

constexpr int kLargeDiagramColumns = 40;
// Grid pitch and box size of the large diagram.
constexpr int kLargeDiagramPitch = 110;
constexpr int kLargeDiagramBoxWidth = 90;
constexpr int kLargeDiagramBoxHeight = 70;
