#include "ZyLabelledNodeGraph.h"

#include "ZyDrawContext.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"

ZyLabelledNodeGraph::~ZyLabelledNodeGraph() = default;

void ZyLabelledNodeGraph::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& o)
{
    const ZyDrawRect box(o.x, o.y, o.x + m_iWidth, o.y + m_iHeight);
    DrawFigure(dc, box);
    if (const ZyObjectRoot* element = ZyNodeBinding::ElementOf(m_pGraphObj); element != nullptr)
        ZyNodeDrawing::DrawNameBlock(dc, GetTextArea(box), element->GetStereoType(), GetShownText(*element),
                                     GetThirdLine(*element), GetLineHeight());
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
