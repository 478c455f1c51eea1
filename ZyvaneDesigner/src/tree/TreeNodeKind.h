#pragma once

#include <cstdint>

// The kind of thing a model-tree item shows; the first word of every item's
// data. 7, 8 and 9 are not used.
enum TreeNodeKind : std::int32_t {
    TreeNodeNone = 0,
    TreeNodeWorkspace = 1,
    TreeNodeModel = 2,
    TreeNodePackage = 3,
    TreeNodeDiagram = 4,
    TreeNodeFolder = 5,
    TreeNodeElement = 6,
    TreeNodeRelation = 10,
    TreeNodeLibrary = 11,
    // A package inside a library, or a linked library inside a model.
    TreeNodeLibraryPackage = 12,
};
