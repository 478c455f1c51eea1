/*
 * Lays out and draws the texts and small marks that several node kinds share. The two name methods
 * build their lines top down and differ when space is short: DrawNameBlock first tries to centre
 * the whole block and then shares out the inner rectangle, while DrawNameCompartment gives fixed
 * line slots. EchoScope brackets the drawing of a drag outline by saving the context state and
 * restoring it on destruction.
 */
#include "ZyNodeDrawing.h"

#include "ZyFormat.h"

void ZyNodeDrawing::DrawNameBlock(ZyDrawContext* dc, const ZyDrawRect& area, const std::string& stereotype,
                                  const std::string& name, const std::string* address, int lineHeight)
{
    const bool hasStereotype = !stereotype.empty();
    std::vector<std::string> lines;
    // The stereotype has to go in first, because the fallback below draws it as lines.front().
    if (hasStereotype)
        lines.push_back(StereotypeLine(stereotype));
    lines.push_back(name);
    if (address != nullptr && !address->empty())
        lines.push_back(*address);

    ZyDrawRect block;
    if (GetCenterTextRect(block, area, static_cast<int>(lines.size()), lineHeight))
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const int top = block.top + static_cast<int>(i) * lineHeight;
            dc->DrawText(lines[i], ZyDrawRect(block.left, top, block.right, top + lineHeight), kCentred);
        }
        return;
    }

    ZyDrawRect inner;
    if (!GetInnerRect(inner, area))
        return;
    if (hasStereotype && inner.Height() <= lineHeight)
    {
        dc->DrawText(lines.front(), inner, kCentred);
        return;
    }
    int top = inner.top;
    if (hasStereotype)
    {
        dc->DrawText(lines.front(), ZyDrawRect(inner.left, top, inner.right, top + lineHeight), kCentred);
        top += lineHeight;
    }
    // Rows that must fit before the third line gets space. With a stereotype, an address and a
    // line height of 10, an inner height of 25 exceeds 20, so the address gets the last 5; at a
    // height of 20 it is dropped and the name takes the second line.
    const int rows = hasStereotype ? 2 : 1;
    if (address != nullptr && static_cast<long long>(inner.Height()) > static_cast<long long>(rows) * lineHeight)
    {
        dc->DrawText(name, ZyDrawRect(inner.left, top, inner.right, top + lineHeight), kCentred);
        if (!address->empty())
            dc->DrawText(*address, ZyDrawRect(inner.left, top + lineHeight, inner.right, inner.bottom), kCentred);
        return;
    }
    dc->DrawText(name, ZyDrawRect(inner.left, top, inner.right, inner.bottom), kCentred);
}

void ZyNodeDrawing::DrawNameCompartment(ZyDrawContext* dc, const ZyDrawRect& area, const std::string& stereotype,
                                        const std::string& name, int lineHeight)
{
    ZyDrawRect inner;
    if (!GetInnerRect(inner, area))
        return;
    if (stereotype.empty())
    {
        dc->DrawText(name, inner, kCentred);
        return;
    }
    // The two slots are tested separately, so the stereotype can still show when the name's line
    // has no room.
    ZyDrawRect line;
    if (GetLineRect(line, 0, lineHeight, inner))
        dc->DrawText(StereotypeLine(stereotype), line, kCentred);
    if (GetLineRect(line, 1, lineHeight, inner))
        dc->DrawText(name, line, kCentred);
}

void ZyNodeDrawing::DrawShortcutMarker(ZyDrawContext* dc, int left, int bottom)
{
    DrawBitmap(dc, ZyShortcutMarkerBitmap,
               ZyDrawRect(left, bottom - ZyShortcutMarkerSize, left + ZyShortcutMarkerSize, bottom));
}

ZyDrawPoint ZyNodeDrawing::SampleOrigin(const ZyDrawSize& area, int w, int h)
{
    // An area of 200 x 60 with a sample of 120 x 80 gives (40, 0).
    return ZyDrawPoint(area.cx > w ? (area.cx - w) / 2 : 0, area.cy > h ? (area.cy - h) / 2 : 0);
}

ZyNodeDrawing::EchoScope::EchoScope(ZyDrawContext& dc)
    : m_dc(dc)
{
    // The state is saved before the first change, so that RestoreState in the destructor undoes
    // the settings below. XOR drawing lets a second pass over the same outline erase it.
    m_dc.SaveState();
    m_dc.SetROP2(ZyDrawContext::RopXor);
    m_dc.SetBkMode(ZyDrawContext::Opaque);
    m_dc.SelectPen(ZyPen::Make(ZyPen::Solid, 1, 0x0000C0C0));
    m_dc.SelectBrush(ZyBrush::Null());
}

ZyNodeDrawing::EchoScope::~EchoScope()
{
    m_dc.RestoreState();
}
