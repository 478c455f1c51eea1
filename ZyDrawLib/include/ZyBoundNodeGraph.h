#pragma once

#include "ZyStaticObjectGraph.h"

class ZyFormat;

// A node kind bound to one model element of its own kind: making its graphic
// object also makes the element, and it reads only a graphic object that
// shows an element of its kind. A kind that keeps more than its base's box
// saves and reads the rest in overrides that call these first.
//
// Base is ZyStaticObjectGraph or ZyInteractiveObjectGraph; the members are
// compiled for those two in the library.
template <class Base>
class ZyBoundNodeGraph : public Base
{
public:
    using Base::Base;

    // Makes the kind's element and a graphic object, binds them and saves the
    // graph into the graphic object. 0 when the graph is bound already or the
    // factory could make neither.
    int GenerateUMLGraphObj() override;
    int GenerateGraphFromUMLGraphObj() override;
    // 0, changing nothing, unless the graphic object shows an element of the kind.
    int ReadFromUMLGraphObj() override;
    // The frame every bound node kind draws in: the graph's pen (or the draw
    // mode's), fill and font; the context's text metrics cached; the kind
    // fitted to its texts while auto-adjust is on; the kind's body; the
    // shortcut marker at the box's bottom-left corner. The context gets
    // everything back.
    void Draw(ZyDrawContext* dc, int mode, int useOffset) override;

protected:
    // The element type code the kind shows.
    virtual int GetElementType() const = 0;
    // Makes the kind's element and a graphic object and binds them (the kind's description).
    virtual int BindNewElement() = 0;
    // The kind's figure and texts, its box's top-left corner at origin (the
    // start point, scrolled as Draw was asked).
    virtual void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) = 0;

    using SampleFigure = void (*)(ZyDrawContext* dc, const ZyDrawRect& box);
    // A kind's format sample: the context set up in the formats, then figure
    // on a box of the given size, centred in area where the area is larger
    // (at 0 along a side where it is not).
    static void DrawKindSample(ZyDrawContext* dc, const ZyDrawSize& area, const ZyFormat& (*format)(),
                               const ZyDrawSize& size, SampleFigure figure);
};
