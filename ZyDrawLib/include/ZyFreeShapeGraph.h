#pragma once

#include "ZyOtherGraphRoot.h"

class ZyFactory;

// What the eight free shapes share in binding to their graphic object of the
// model: each kind makes its own kind of object, writes its own figure after
// the shared part, and refuses an object of another kind. A graph bound to
// an object of the wrong kind (a damaged or forged file, or a caller's
// mistake) would otherwise overwrite that object's type code and read points
// it does not have.
class ZyFreeShapeGraph : public ZyOtherGraphRoot
{
public:
    ZyFreeShapeGraph() = default;
    ZyFreeShapeGraph(const ZyFreeShapeGraph& other) = default;
    ZyFreeShapeGraph& operator=(const ZyFreeShapeGraph& other) = default;
    ~ZyFreeShapeGraph() override;

    // 0, changing nothing, when the graph is already bound; otherwise makes a
    // new object of the kind (on no diagram: the view adds it), binds it and
    // fills it. 1 when done.
    int GenerateUMLGraphObj() override;
    // 0, changing nothing, when unbound or bound to an object of another kind.
    int SaveToUMLGraphObj() override;
    int ReadFromUMLGraphObj() override;

protected:
    virtual ZyGraphObjectRoot* ProduceShape(ZyFactory& factory) const = 0;
    virtual bool IsOwnKind(const ZyGraphObjectRoot& object) const = 0;
    // The kind's own fields after the shared part; the chains have none.
    virtual void SaveFigureTo(ZyGraphObjectRoot& object) const;
    virtual void ReadFigureFrom(const ZyGraphObjectRoot& object);
};
