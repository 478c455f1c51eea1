#pragma once

#include "ZyLabelledNodeGraph.h"
#include "ZyNodeKindGraph.h"

// A labelled node kind: ZyNodeKindGraph for the kinds on ZyLabelledNodeGraph,
// which draw their figure and centre their texts from the kind's statics
// Figure (the figure on a box) and TextArea (the part of the box the texts
// go in; the whole box unless the kind names its own). The format sample
// shows the figure with "Zyvane" in the text area.
template <class Kind>
class ZyLabelledNodeKind : public ZyNodeKindGraph<Kind, ZyLabelledNodeGraph>
{
public:
    using ZyNodeKindGraph<Kind, ZyLabelledNodeGraph>::ZyNodeKindGraph;

    static void DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box)
    {
        Kind::Figure(dc, box);
        ZyLabelledNodeGraph::DrawSampleText(dc, Kind::TextArea(box));
    }

protected:
    void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const override { Kind::Figure(dc, box); }
    ZyDrawRect GetTextArea(const ZyDrawRect& box) const override { return Kind::TextArea(box); }
};
