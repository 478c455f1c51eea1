#pragma once

#include <string>
#include <vector>

#include "ElementTypeCode.h"
#include "GraphTypeCode.h"
#include "ZyChartNodeKind.h"

class ZyActionOfState;

// A state of a statechart diagram: a rounded box with a name compartment
// (stereotype and name) above one line per action ("entry", "do", "exit" or
// "undefined", "/", the action's text). While auto-adjust is on it fits
// itself to its texts at every draw. Handle 8 sits on the divider line and
// moves it; the box handles 0 to 7 resize the box.
class ZyStateGraph : public ZyChartNodeKind<ZyStateGraph>
{
public:
    ZyStateGraph();
    explicit ZyStateGraph(const ZyDrawPoint& start);
    ZyStateGraph(const ZyStateGraph& other) = default;
    ZyStateGraph& operator=(const ZyStateGraph& other) = default;
    ~ZyStateGraph() override;

    void Init() override;
    // The node base's, and the name height in height layer 0.
    int SaveToUMLGraphObj() override;
    // The kind's reading (refusing other kinds), and the name height.
    int ReadFromUMLGraphObj() override;
    // The eight box handles and the divider handle 8.
    void GenerateCtrlPoint() override;
    // The XOR outline of the box and the divider, always minus the offset.
    void DrawCtrlLine(ZyDrawContext* dc, bool closed) override;
    // Also writes the new start point into the graphic object at once.
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override;
    using ZyChartNodeKind::ChangeSize;
    // Box handles as the family's; handle 8 moves the divider, which stays
    // strictly between the top and the bottom.
    void ChangeSize(int index, const ZyDrawPoint& point) override;
    // Fits the box to the texts (the top-left corner stays) and turns
    // auto-adjust on; an unbound state, or one showing nothing, stays as it is.
    void AutoAdjust() override;
    bool FitsItsTexts() const override { return true; }

    int GetNameHeight() const { return m_iNameHeight; }
    void SetNameHeight(int nameHeight) { m_iNameHeight = nameHeight; }

    // The format preview of the state's default format.
    static void DrawSample(ZyDrawContext* dc, const ZyDrawSize& size);

    static constexpr int kGraphType = GraphTypeState;
    static constexpr int kElementType = TypeState;
    static ZyObjectRoot* ProduceElement(ZyFactory& factory);
    static const ZyFormat& DefaultFormat();

    static int m_iNormalWidth;
    static int m_iNormalHeight;
    static int m_iNormalNameHeight;

protected:
    void DrawFigure(ZyDrawContext& dc, const ZyDrawPoint& p) override;
    void ListLineTexts(std::vector<std::string>& texts) const override;

private:
    static std::string GetStringFromAction(const ZyActionOfState& action);
    void DrawNameTexts(ZyDrawContext& dc, const ZyDrawRect& nameBox, const std::string& name,
                       const std::string& stereotype) const;

    // Height of the name compartment from the top of the box.
    int m_iNameHeight = 30;
};
