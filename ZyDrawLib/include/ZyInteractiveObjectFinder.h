#pragma once

class ZyInteractiveObjectGraph;
class ZyObjectGraph;
struct ZyDrawPoint;

// The hit tests over an open diagram's graphs that the interaction tools
// need; the diagram's select tool answers them from its graph container.
class ZyInteractiveObjectFinder
{
public:
    virtual ~ZyInteractiveObjectFinder();
    // The topmost actor or object whose box is hit at point (tolerance 3), or null.
    virtual ZyInteractiveObjectGraph* GetInteractiveObjectGraphInAPoint(const ZyDrawPoint& point) const = 0;
    // The topmost actor or object whose lifeline is hit at point (tolerance 3), or null.
    virtual ZyInteractiveObjectGraph* GetInteractiveObjectInLifeLine(const ZyDrawPoint& point) const = 0;
    // The topmost object whose lifeline is hit at point (tolerance 3), or
    // null; actors have no lifeline to hit.
    virtual ZyObjectGraph* GetObjectGraphInLifeLine(const ZyDrawPoint& point) const = 0;
};
