#pragma once

class ZyFormat;
class ZyStaticObjectGraph;

// What a node kind is to the code every kind shares (ZyNodeKindGraph): its
// kind code, the element type it shows, where its formats come from and how
// a graph of the kind gets an element of its own.
struct ZyNodeKindDescription
{
    // The kind's GraphTypeCode.
    int graphType;
    // The ElementTypeCode of the elements it shows.
    int elementType;
    // Its default formats in the current configuration.
    const ZyFormat& (*defaultFormat)();
    // Makes an element of the kind and a graphic object and binds the graph
    // to them; 0 when it is bound already or the factory made neither.
    int (*bindNewElement)(ZyStaticObjectGraph& graph);
};
