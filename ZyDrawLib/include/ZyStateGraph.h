#pragma once

#include <string>

#include "ZyChartNodeGraph.h"

class ZyActionOfState;

// A state of a statechart diagram: a rounded box with a name compartment
// (stereotype and name) above one line per action ("entry", "do", "exit" or
// "undefined", "/", the action's text). While auto-adjust is on it fits
// itself to its texts at every draw. Handle 8 sits on the divider line and
// moves it; the box handles 0 to 7 resize the box.
class ZyStateGraph : public ZyChartNodeGraph
{
public:
    ZyStateGraph();
    explicit ZyStateGraph(const ZyDrawPoint& start);
    ZyStateGraph(const ZyStateGraph& other) = default;
    ZyStateGraph& operator=(const ZyStateGraph& other) = default;
    ~ZyStateGraph() override;

    ZyDrawSize GetNormalSize() override;
    void SetNormalSize(const ZyDrawSize& size) override;
    ZyDrawRoot* Copy() override;
    void Init() override;
    // 0 when already bound; otherwise binds a new graphic object showing a
    // new state and saves the name height with it.
    int GenerateUMLGraphObj() override;
    // The node base's, and the name height in height layer 0.
    int SaveToUMLGraphObj() override;
    // 0, reading nothing, unless the graphic object shows a state.
    int ReadFromUMLGraphObj() override;
    // The eight box handles and the divider handle 8.
    void GenerateCtrlPoint() override;
    // The XOR outline of the box and the divider, always minus the offset.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Also writes the new start point into the graphic object at once.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyChartNodeGraph::ChangeSize;
    // Box handles as the family's; handle 8 moves the divider, which stays
    // strictly between the top and the bottom.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Fits the box to the texts (the top-left corner stays) and turns
    // auto-adjust on; an unbound state, or one showing nothing, stays as it is.
    void AutoAdjust() override;

    int GetNameHeight() const { return m_iNameHeight; }
    void SetNameHeight(int nameHeight) { m_iNameHeight = nameHeight; }

    // The format preview of the state's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static int m_iNormalWidth;
    static int m_iNormalHeight;
    static int m_iNormalNameHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;

private:
    static std::string GetStringFromAction(const ZyActionOfState& action);
    void DrawNameTexts(ZyDrawContext& dc, const ZyDrawRect& nameBox, const std::string& name,
                       const std::string& stereotype) const;

    // Height of the name compartment from the top of the box.
    int m_iNameHeight = 30;
};
