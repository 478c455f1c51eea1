#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZyBoundNodeGraph.h"
#include "ZyNodeKindGraph.h"
#include "ZyStaticObjectGraph.h"

// A note on any diagram: an outline with a folded top-right corner, never
// filled, and the note's text wrapped beside the fold. While auto-adjust is
// on it sizes itself to the lines and columns of its text. A straight anchor
// between the note and an end state stays aimed at the end state's centre
// when the note moves.
class ZyNoteGraph : public ZyNodeKindGraph<ZyNoteGraph, ZyBoundNodeGraph<ZyStaticObjectGraph>>
{
public:
    using ZyNodeKindGraph::ZyNodeKindGraph;

    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyStaticObjectGraph::ChangeSize;
    // Connector ends follow the dragged handle and are clipped back onto the box.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Fits the box to the text: its widest line as drawn + 14 wide, one line
    // height per line + 4 high.
    void AutoAdjust() override;
    bool FitsItsTexts() const override { return true; }

    // What the format sample draws on its box.
    static void DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box);

    // The folded corner's size.
    static constexpr int kFold = 10;
    static const ZyNodeKindDescription kKind;
    static std::int32_t m_iNormalWidth;
    static std::int32_t m_iNormalHeight;

protected:
    // The outline and the text wrapped beside the fold.
    void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) override;
    void ListLineTexts(std::vector<std::string>& texts) const override;

private:
    // The outline as seven separate lines, the fold included.
    static void DrawOutline(ZyDrawContext* dc, int x, int y, int w, int h);
};
