#pragma once

class ZyDrawRoot;
class ZyGraphRoot;
class ZyInteractiveObjectGraph;
class ZyObjectRoot;
class ZySwimlaneGraph;
struct ZyDrawPoint;

// The select tool's graph container as the create tools see it: hit tests,
// the lookup of a model object's graph, the one-start-state question and the
// placement of a new lane or lifeline. The select tool implements it; the
// create tools only read the diagram's graphs through it and never add one.
class ZyToolGraphs
{
public:
    virtual ~ZyToolGraphs();

    // The topmost graph whose Pick hits the point (tolerance 3), or null.
    virtual ZyDrawRoot* GetObjInAPoint(const ZyDrawPoint& point) const = 0;
    // The same over node graphs only, lanes included.
    virtual ZyDrawRoot* GetStaticObjectInAPoint(const ZyDrawPoint& point) const = 0;
    // The node or connector graph showing the object on this diagram, or null.
    virtual ZyGraphRoot* GetGraphRootFromAUMLObject(ZyObjectRoot* object) const = 0;
    // 1 when the diagram holds a start state.
    virtual int HasStartState() const = 0;
    // Fits a new lane, not yet held, into the row of lanes.
    virtual void InsertSwimlane(ZySwimlaneGraph* lane) = 0;
    // Places a new actor or object, not yet held, on the sequence row.
    virtual void InsertInteractiveObjectInSequenceDiagram(ZyInteractiveObjectGraph* object) = 0;
};
