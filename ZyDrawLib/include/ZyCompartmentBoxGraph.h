#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ZyBoundNodeGraph.h"
#include "ZyStaticObjectGraph.h"

class ZyCompartments;
class ZyObjectRoot;

// A class or interface box: the name compartment on top, member lists below
// it. The graph keeps the heights of the StoredHeights upper compartments
// (each DefaultHeight when made), the last compartment takes the rest of the
// box. They are saved to and read from the graphic object's height layers,
// top to bottom. Handles 8 on sit on the dividers and move them.
//
// The members are compiled in the library for the class's and the
// interface's box.
template <std::size_t StoredHeights, int DefaultHeight>
class ZyCompartmentBoxGraph : public ZyBoundNodeGraph<ZyStaticObjectGraph>
{
public:
    ZyCompartmentBoxGraph() = default;

    void Init() override;
    // Also the compartment heights.
    int SaveToUMLGraphObj() override;
    // 0, changing nothing, unless the graphic object shows an element of the kind.
    int ReadFromUMLGraphObj() override;
    // The eight box handles, then the middles of the dividers.
    void GenerateCtrlPoint() override;
    // The XOR rectangle and the dividers, always minus the offset point.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;

    int GetNameHeight() const { return m_compartmentHeights[0]; }
    bool FitsItsTexts() const override { return true; }

protected:
    // The frame and the dividers, then the kind's texts.
    void DrawBody(ZyDrawContext* dc, const ZyDrawPoint& origin) override;
    // The bound element's texts in the compartments of box.
    virtual void DrawTexts(ZyDrawContext* dc, const ZyCompartments& box) = 0;
    // Moves the divider under handle (8 on) to point and turns auto-adjust
    // off; false, changing nothing, when no compartment beside it may end
    // up 0 or less high or when the point is the handle.
    bool MoveDivider(int handle, const ZyDrawPoint& point);
    // Resizes through handle 4 to width x height, then takes the upper
    // compartments' heights and turns auto-adjust on.
    void FitBox(int width, int height, const std::vector<int>& heights);
    // How wide the name compartment's lines are drawn: the name, and the
    // stereotype line when there is one.
    long long NameTextWidth(const ZyObjectRoot& element) const;
    // How wide the widest of the member lines textOf makes is drawn.
    template <class Member>
    long long WidestMemberText(const std::vector<Member*>& members,
                               void (*textOf)(std::string*, int*, const Member*)) const
    {
        long long widest = 0;
        std::string text;
        for (const Member* member : members)
        {
            int isStatic = 0;
            textOf(&text, &isStatic, member);
            widest = std::max(widest, TextWidth(text));
        }
        return widest;
    }

    std::vector<int> m_compartmentHeights = std::vector<int>(StoredHeights, DefaultHeight);
};
