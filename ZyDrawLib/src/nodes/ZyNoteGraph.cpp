/*
 * Draws a note with a folded top right corner and wraps its text inside. Creation goes through
 * BindNewNote, which adds the default text after a successful binding. DrawBody and AutoAdjust
 * both expand tabs before using the text, so the measured width matches what is drawn, while
 * ListLineTexts hands out the content unchanged. AutoAdjust resizes through ChangeSize, the same
 * path a dragged handle takes, so connectors follow in both cases.
 */
#include "ZyNoteGraph.h"

#include <algorithm>

#include "ElementTypeCode.h"
#include "ZyApplicationConfig.h"
#include "ZyDrawContext.h"
#include "ZyEndGraph.h"
#include "ZyNodeBinding.h"
#include "ZyNodeDrawing.h"
#include "ZyNote.h"
#include "ZyRelationGraph.h"
#include "ZyToolStrings.h"

std::int32_t ZyNoteGraph::m_iNormalWidth = 100;
std::int32_t ZyNoteGraph::m_iNormalHeight = 100;

namespace
{
const ZyFormat& DefaultFormat()
{
    return ZyApplicationConfig::GetCurrConfig()->m_NoteDefFormat;
}

// The size estimate counts a tab as 4 columns; the text is drawn the same way.
std::string ExpandTabs(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        if (c == '\t')
            out += "    ";
        else
            out += c;
    }
    return out;
}
// A note drawn anew says so in the interface language; a note read from a
// file keeps the text the file holds.
int BindNewNote(ZyStaticObjectGraph& graph)
{
    // Binding also fails for a graph that is bound already, so the default text cannot replace the
    // content of an existing note.
    if (!ZyNodeBinding::BindNewWith<ZyNote, &ZyFactory::ProduceNote, &ZyFactory::DestoryNote>(graph))
        return 0;
    if (auto* note = dynamic_cast<ZyNote*>(ZyNodeBinding::ElementOf(graph.GetUMLGraphObj())))
        note->SetContent(ZyToolStrings::Load(ZyToolStrings::DefaultNoteText));
    return 1;
}
} // namespace

const ZyNodeKindDescription ZyNoteGraph::kKind{GraphTypeNote, TypeNote, &DefaultFormat, &BindNewNote};


void ZyNoteGraph::DrawOutline(ZyDrawContext* dc, int x, int y, int w, int h)
{
    const int f = kFold;
    // The top edge stops f short of the right side and the right edge starts f below the top; the
    // third, fourth and fifth segments form the fold's triangle between them.
    const int segments[7][4] = {
        {x, y, x, y + h},
        {x, y, x + w - f, y},
        {x + w - f, y, x + w - f, y + f},
        {x + w - f, y, x + w, y + f},
        {x + w - f, y + f, x + w, y + f},
        {x + w, y + f, x + w, y + h},
        {x, y + h, x + w, y + h},
    };
    for (const auto& s : segments)
    {
        dc->MoveTo(s[0], s[1]);
        dc->LineTo(s[2], s[3]);
    }
}

void ZyNoteGraph::DrawBody(ZyDrawContext* dc, const ZyDrawPoint& o)
{
    DrawOutline(dc, o.x, o.y, m_iWidth, m_iHeight);

    const auto* note = dynamic_cast<const ZyNote*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    ZyDrawRect text;
    // The text area ends kFold before the right edge, which keeps the text clear of the fold over
    // the full height.
    if (note != nullptr && GetInnerRect(text, ZyDrawRect(o.x, o.y, o.x + m_iWidth - kFold, o.y + m_iHeight)))
        dc->DrawText(ExpandTabs(note->GetContent()), text, ZyDrawContext::TextWordBreak);
}

void ZyNoteGraph::ListLineTexts(std::vector<std::string>& texts) const
{
    if (const auto* note = dynamic_cast<const ZyNote*>(ZyNodeBinding::ElementOf(m_pGraphObj)))
        texts.push_back(note->GetContent());
}

void ZyNoteGraph::DrawSampleFigure(ZyDrawContext* dc, const ZyDrawRect& box)
{
    DrawOutline(dc, box.left, box.top, box.Width(), box.Height());
    ZyDrawRect text;
    // Here the area also starts below the fold, unlike in DrawBody.
    if (GetInnerRect(text, ZyDrawRect(box.left, box.top + kFold, box.right - kFold, box.bottom)))
        dc->DrawText("Zyvane", text, ZyNodeDrawing::kCentred);
}

void ZyNoteGraph::AutoAdjust()
{
    const auto* note = dynamic_cast<const ZyNote*>(ZyNodeBinding::ElementOf(m_pGraphObj));
    if (note == nullptr)
        return;
    int lines = 0;
    GetTextLinesAndColumns(note->GetContent(), &lines, nullptr, 0);
    // The widest line as it is drawn; the fold and the text's margins take 14.
    long long widest = 0;
    const std::string text = ExpandTabs(note->GetContent());
    // For "ab\r\ncdef" the passes measure "ab", with the carriage return cut off, and then "cdef";
    // start becomes 9, past the size of 8, and the loop ends. The <= lets an empty text, or an
    // empty line after a final newline, take one pass too.
    for (std::size_t start = 0; start <= text.size();)
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t last = end;
        if (last > start && text[last - 1] == '\r')
            --last;
        widest = std::max(widest, TextWidth(text.substr(start, last - start)));
        start = end + 1;
    }
    const int w = ZyNodeDrawing::ClampSize(widest + 14);
    // Three lines at a line height of 16 give 16 * 3 + 4 = 52.
    const int h = ZyNodeDrawing::ClampSize(static_cast<long long>(GetLineHeight()) * lines + 4);
    GenerateCtrlPoint();
    // Handle 4 is the bottom right corner, so dragging it to start plus (w, h) sets the size and
    // leaves the top left in place. The handles are regenerated beforehand to match the current
    // box.
    ChangeSize(4, m_ptStart + ZyDrawPoint(w, h));
    // Set last, so the flag is on afterwards whatever the resize does to it.
    SetAutoAdjust(1);
}

void ZyNoteGraph::Move(const ZyDrawPoint& from, const ZyDrawPoint& to)
{
    MovePoint(m_ptStart, from, to);
    MoveRelationEnds(from, to);
    // Anchoring comes last, because it has to work from the box and relation ends already moved.
    ZyEndGraph::AnchorStraightConnectors(*this, true);
}

void ZyNoteGraph::ChangeSize(int index, const ZyDrawPoint& point)
{
    ChangeSizeFollowingConnectors(index, point);
}
