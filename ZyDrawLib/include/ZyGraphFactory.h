#pragma once

class ZyDrawRoot;

// Makes the graph of a kind code, as the diagram view does for each graphic
// object of a diagram it opens; the caller owns the result (ZyRelease).
class ZyGraphFactory
{
public:
    // A new graph in its initial state; null for a code of no concrete kind.
    static ZyDrawRoot* Create(int graphTypeCode);
};
