#pragma once

#include <cstddef>
#include <vector>

#include "ZyDrawPoint.h"
#include "ZyDrawRect.h"

class ZyDrawContext;
class ZyObjectRoot;

// The compartments of a class or interface box: the name on top and the
// member lists below it, split by horizontal dividers. The graph stores the
// height of every compartment but the last, which takes the rest of the box.
class ZyCompartments
{
public:
    // The box at origin, w x h, split by the stored heights, top to bottom.
    ZyCompartments(const ZyDrawPoint& origin, int w, int h, const std::vector<int>& heights);

    // The outline and every divider that lies above the box's bottom.
    void DrawFrame(ZyDrawContext* dc) const;
    // The XOR outline and every divider, wherever it lies.
    void DrawEcho(ZyDrawContext& dc) const;
    // The handles on the middles of the dividers, from handles[first] on.
    void PlaceDividerHandles(std::vector<ZyDrawPoint>& handles, std::size_t first) const;
    // Whether compartment index shows, and its area when it does: a
    // compartment shows while every divider above it lies above the box's
    // bottom, and reaches down to its own divider, or to the bottom when that
    // does not lie above it. The name compartment always shows.
    bool GetArea(ZyDrawRect& area, std::size_t index) const;

    // Moves divider index from handle to point. Neither compartment beside it
    // may end up 0 or less high; false, changing nothing, when one would or
    // when the point is the handle.
    static bool DragDivider(std::vector<int>& heights, int boxHeight, std::size_t index, const ZyDrawPoint& handle,
                            const ZyDrawPoint& point);

    // What auto-adjust fits the box to: the longest of the name and the
    // stereotype line in characters, the name compartment's height, a member
    // compartment's height (one line per member, at least one), and the width
    // that holds the widest text drawn (texts go 2 pixels inside the box on
    // each side) and is never less than (average width + 1) per character of
    // the longest text counted, which boxes with short texts keep.
    static long long LongestNameText(const ZyObjectRoot& element);
    static int NameHeight(const ZyObjectRoot& element, long long lineHeight);
    static int MemberListHeight(int members, long long lineHeight);
    static int FitWidth(long long widestText, long long longestText, int averageCharWidth);

private:
    ZyDrawPoint m_origin;
    int m_width;
    int m_height;
    // Each divider's distance from the top.
    std::vector<int> m_dividers;
};
