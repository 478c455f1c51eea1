#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "ZyDrawContext.h"
#include "ZyDrawRect.h"
#include "ZyDrawSize.h"
#include "ZyFormatScope.h"
#include "ZyLogFont.h"
#include "ZyTools.h"

class ZyFormat;

// What the node graphs draw alike: their texts, the shortcut marker and the
// frame of their format samples.
class ZyNodeDrawing
{
public:
    // Centred, vertically centred, one line.
    static constexpr unsigned kCentred =
        ZyDrawContext::TextCenter | ZyDrawContext::TextVCenter | ZyDrawContext::TextSingleLine;

    // Sizes worked out from texts in wide integers, brought back to an int
    // with room to spare: a name of any length cannot overflow a box edge.
    static int ClampSize(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2)); }

    static std::string StereotypeLine(const std::string& stereotype) { return "<<" + stereotype + ">>"; }

    // The stereotype line (when there is a stereotype), the name and, for
    // kinds that show one (address not null), a non-empty third line, centred
    // as one block in area. When the block does not fit, the inner rectangle
    // of area is shared out from the top: the stereotype alone when only one
    // line fits, else a line for the stereotype and the rest for the name (or
    // a line for the name and the rest for the third line).
    static void DrawNameBlock(ZyDrawContext* dc, const ZyDrawRect& area, const std::string& stereotype,
                              const std::string& name, const std::string* address, int lineHeight);

    // The name compartment of a class or interface box: the name centred in
    // the inner rectangle of area, or the stereotype line and the name in its
    // first two lines.
    static void DrawNameCompartment(ZyDrawContext* dc, const ZyDrawRect& area, const std::string& stereotype,
                                    const std::string& name, int lineHeight);

    // One member per text line of area's inner rectangle, left-aligned from
    // the top, static members underlined. Lines that start below the area are
    // not drawn (nor their texts built), so a class with very many members
    // costs only what shows.
    template <class Member>
    static void DrawMembers(ZyDrawContext* dc, const ZyDrawRect& area, int lineHeight, const ZyLogFont& font,
                            const std::vector<Member*>& members,
                            void (*textOf)(std::string*, int*, const Member*))
    {
        ZyDrawRect inner;
        if (lineHeight <= 0 || !GetInnerRect(inner, area))
            return;
        ZyLogFont underlined = font;
        underlined.lfUnderline = 1;
        std::string text;
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            ZyDrawRect line;
            if (i > static_cast<std::size_t>(INT_MAX) || !GetLineRect(line, static_cast<int>(i), lineHeight, inner))
                break;
            int isStatic = 0;
            textOf(&text, &isStatic, members[i]);
            dc->SelectFont(isStatic != 0 ? underlined : font);
            dc->DrawText(text, line, 0);
        }
    }

    // Appends every member's line, as DrawMembers draws it.
    template <class Member>
    static void ListMemberTexts(std::vector<std::string>& texts, const std::vector<Member*>& members,
                                void (*textOf)(std::string*, int*, const Member*))
    {
        int isStatic = 0;
        for (const Member* member : members)
        {
            texts.emplace_back();
            textOf(&texts.back(), &isStatic, member);
        }
    }

    // The 11 x 11 shortcut marker in the bottom-left corner of a box.
    static void DrawShortcutMarker(ZyDrawContext* dc, int left, int bottom);

    // Where a format sample of w x h goes in area: centred along each side
    // where the area is larger, else at 0.
    static ZyDrawPoint SampleOrigin(const ZyDrawSize& area, int w, int h);

    // Sets the context up for the XOR outline of a node being dragged (a
    // solid one-pixel 0x0000C0C0 pen, the null brush, an opaque background)
    // and gives everything back when the scope ends.
    class EchoScope
    {
    public:
        explicit EchoScope(ZyDrawContext& dc);
        ~EchoScope();
        EchoScope(const EchoScope&) = delete;
        EchoScope& operator=(const EchoScope&) = delete;

    private:
        ZyDrawContext& m_dc;
    };

    // Sets the context up from a default format for a format sample (pen,
    // brush or the null brush when hollow, font, text colour, transparent
    // background) and gives everything back when the scope ends.
    using SampleScope = ZyFormatScope;
};
