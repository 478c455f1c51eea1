#include "ZyLabelledNodeGraph.h"

#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

ZyLabelledNodeGraph::~ZyLabelledNodeGraph() = default;

void ZyLabelledNodeGraph::Draw(ZyDrawContext* dc, int mode, int useOffset)
{
    if (dc == nullptr)
        return;
    DrawScope scope(*this, *dc, mode, &m_fmtFont);
    ReadTextMetrics(dc);
    if (m_iAutoAdjust != 0)
        AutoAdjust();
    const ZyDrawPoint o = ApplyOffset(m_ptStart, useOffset);
    const ZyDrawRect box(o.x, o.y, o.x + m_iWidth, o.y + m_iHeight);
    DrawFigure(dc, box);
    if (const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj); element != nullptr)
        ZyNodeDrawing::DrawNameBlock(dc, GetTextArea(box), element->GetStereoType(), GetShownText(*element),
                                     GetThirdLine(*element), GetLineHeight());
    if (m_iShortcut != 0)
        ZyNodeDrawing::DrawShortcutMarker(dc, box.left, box.bottom);
}

void ZyLabelledNodeGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    ChangeSizeFollowingConnectors(index, point);
}

void ZyLabelledNodeGraph::AutoAdjust()
{
    SetAutoAdjust(1);
}

std::string ZyLabelledNodeGraph::GetShownText(const ZyObjectRoot& element) const
{
    return element.GetName();
}

const std::string* ZyLabelledNodeGraph::GetThirdLine(const ZyObjectRoot&) const
{
    return nullptr;
}

void ZyLabelledNodeGraph::DrawSampleText(ZyDrawContext* dc, const ZyDrawRect& textArea)
{
    ZyDrawRect text;
    if (GetInnerRect(text, textArea))
        dc->DrawText("Zyvane", text, ZyNodeDrawing::kCentred);
}
