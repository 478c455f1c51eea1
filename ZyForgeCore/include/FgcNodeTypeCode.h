#pragma once

// The Type a template node has as constructed, one per node class. The
// engine dispatches on a node's Type, which a template may change.
enum FgcNodeTypeCode : int
{
    FgcNodeNone = 0,
    FgcNodeLeaf = 1,
    FgcNodeRotative = 2,
    FgcNodeCase = 3,
    FgcNodeFile = 4,
    FgcNodeMethod = 5,
    FgcNodeAttribute = 6,
    FgcNodeParameter = 7,
    FgcNodeCustom = 8,
    FgcNodeElement = 9,
};
