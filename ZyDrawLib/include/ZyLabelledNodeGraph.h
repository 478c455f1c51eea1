#pragma once

#include <string>
#include <vector>

#include "ZyBoundNodeGraph.h"
#include "ZyStaticObjectGraph.h"

class ZyObjectRoot;

// The base of the node kinds that draw one figure on their box with the
// element's stereotype and name centred in it: package, use case, activity,
// decision, component, node and device. Each kind gives its figure, the part
// of the box its text goes in and its element; the drawing frame, the
// binding and the handle drag (connector ends follow the handle) are shared;
// ZyLabelledNodeKind ties a kind's figure and text area in.
class ZyLabelledNodeGraph : public ZyBoundNodeGraph<ZyStaticObjectGraph>
{
public:
    ZyLabelledNodeGraph() = default;
    ZyLabelledNodeGraph(const ZyLabelledNodeGraph& other) = default;
    ZyLabelledNodeGraph& operator=(const ZyLabelledNodeGraph& other) = default;
    ~ZyLabelledNodeGraph() override;

    using ZyStaticObjectGraph::ChangeSize;
    // Connector ends follow the dragged handle and are clipped back onto the box.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Sets the flag only: drawn, the box keeps the size it was given.
    void AutoAdjust() override;
    // Fits the box to its texts as drawn in its font: the kind's normal
    // size, larger where a text line needs it.
    void AdjustToText() override;

protected:
    // The figure, and the texts when bound.
    void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) override;
    virtual void DrawFigure(ZyDrawContext* dc, const ZyDrawRect& box) const = 0;
    // The part of the box the texts are centred in.
    virtual ZyDrawRect GetTextArea(const ZyDrawRect& box) const = 0;
    // The text below the stereotype line: the element's name here.
    virtual std::string GetShownText(const ZyObjectRoot& element) const;
    // A third line the kind shows below the name, or null for kinds with none.
    virtual const std::string* GetThirdLine(const ZyObjectRoot& element) const;
    void ListLineTexts(std::vector<std::string>& texts) const override;
    // The part of the box in which the texts show whole: the text area, less
    // where the figure's outline cuts into it.
    virtual ZyDrawRect GetFitArea(const ZyDrawRect& box) const;
    // The smallest box, from least on, whose fit area holds the element's
    // text lines whole in the graph's font.
    ZyDrawSize FittedSize(const ZyObjectRoot& element, const ZyDrawSize& least) const;
    // Resizes the box as a handle drag does, then turns auto-adjust back on.
    void ResizeFitted(const ZyDrawSize& size);

    // The middle of box, share of its width and height: what a figure that
    // narrows toward its corners keeps clear of its outline.
    static ZyDrawRect CentredShare(const ZyDrawRect& box, double share);
    // The text area of a kind that does not name one: the whole box.
    static ZyDrawRect TextArea(const ZyDrawRect& box) { return box; }
    // The format sample's text, "Zyvane", centred in the text area.
    static void DrawSampleText(ZyDrawContext* dc, const ZyDrawRect& textArea);
};
