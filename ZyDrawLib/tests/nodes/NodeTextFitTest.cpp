// Boxes that fit themselves to their texts, drawn with a real font: every
// text shows whole, however wide its letters are.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyActionOfState.h"
#include "ZyActivity.h"
#include "ZyActivityGraph.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyFormat.h"
#include "ZyInterface.h"
#include "ZyInterfaceGraph.h"
#include "ZyNote.h"
#include "ZyNoteGraph.h"
#include "ZyState.h"
#include "ZyStateGraph.h"

namespace
{
constexpr std::uint32_t kWhiteColour = 0x00FFFFFF;

// Bold DejaVu Sans, 16 pixels: the texts measured and drawn.
ZyLogFont TestFont()
{
    ZyLogFont font;
    font.lfHeight = -16;
    font.lfWeight = 700;
    std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
    return font;
}

// How wide the ink of text is when drawn alone, unclipped.
int InkWidthAlone(const std::string& text)
{
    QImage image = nodetest::WhiteImage(1200, 40);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectFont(TestFont());
        dc.SetBkMode(ZyDrawContext::Transparent);
        dc.TextOut(10, 5, text);
    }
    return nodetest::InkArea(image).width();
}

struct Fitted
{
    ZyDrawRect box;
    // The texts' ink: the outline and the fill are white.
    QRect ink;
};

// A new graph of the kind bound to a new element that fill names, drawn at
// (20, 20) with the box fitting itself to the texts.
template <class Graph, class Element>
Fitted DrawFitted(const std::function<void(Element&)>& fill)
{
    Graph graph;
    graph.SetStartPoint(ZyDrawPoint(20, 20));
    EXPECT_EQ(graph.GenerateUMLGraphObj(), 1);
    auto* element = dynamic_cast<Element*>(graph.GetUMLGraphObj()->GetObject());
    EXPECT_NE(element, nullptr);
    Fitted result;
    if (element == nullptr)
        return result;
    fill(*element);
    ZyFormat format;
    format.m_LineFormat.m_ulColor = kWhiteColour;
    format.m_FillFormat.m_ulColor = kWhiteColour;
    format.m_FontFormat.m_LogFont = TestFont();
    format.m_FontFormat.m_ulColor = 0;
    graph.SetFormat(format);
    graph.SetAutoAdjust(1);
    QImage image = nodetest::WhiteImage(1400, 400);
    {
        ZyPainterDrawContext dc(&image);
        graph.Draw(&dc, DrawModeNormal, 0);
    }
    graph.GetBox(&result.box);
    result.ink = nodetest::InkArea(image);
    charttest::FreeGenerated(graph);
    return result;
}

ZyActionOfState Action(int trigger, const std::string& name)
{
    ZyActionOfState action;
    action.m_iTriggerEvent = trigger;
    action.m_strName = name;
    return action;
}
} // namespace

TEST(NodeTextFit, EveryTextShowsWholeInABoxThatFitsIt)
{
    // Wide capitals, which an estimate per character makes too narrow.
    const std::string wide = "WMWMWMWMWMWMWM";
    const std::string stereotype = "<<interface>>";
    const struct
    {
        const char* kind;
        std::function<Fitted()> draw;
        // The widest text the box shows.
        std::string widest;
    } cases[] = {
        {"class", [&] { return DrawFitted<ZyClassGraph, ZyClass>([&](ZyClass& e) { e.SetName(wide); }); }, wide},
        {"class with a stereotype",
         [&] {
             return DrawFitted<ZyClassGraph, ZyClass>([&](ZyClass& e) {
                 e.SetName("Mw");
                 e.SetStereoType("interface");
             });
         },
         stereotype},
        {"interface",
         [&] {
             return DrawFitted<ZyInterfaceGraph, ZyInterface>([&](ZyInterface& e) {
                 e.SetName("IW");
                 e.SetStereoType("interface");
             });
         },
         stereotype},
        {"note", [&] { return DrawFitted<ZyNoteGraph, ZyNote>([&](ZyNote& e) { e.SetContent("ok\r\n" + wide); }); },
         wide},
        {"activity", [&] { return DrawFitted<ZyActivityGraph, ZyActivity>([&](ZyActivity& e) { e.SetName(wide); }); },
         wide},
        {"state",
         [&] {
             return DrawFitted<ZyStateGraph, ZyState>([&](ZyState& e) {
                 e.SetName("S");
                 const std::vector<ZyActionOfState> actions = {Action(1, wide)};
                 e.AddVectionActions(&actions);
             });
         },
         "entry/" + wide},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const Fitted fitted = c.draw();
        const QRect box = nodetest::ToQRect(fitted.box);
        ASSERT_FALSE(fitted.ink.isEmpty());
        // Shown whole: as wide as drawn alone (a pixel either way for anti-aliasing) ...
        EXPECT_GE(fitted.ink.width(), InkWidthAlone(c.widest) - 1);
        // ... and clear of the box's sides.
        EXPECT_GT(fitted.ink.left(), box.left());
        EXPECT_LT(fitted.ink.right(), box.right());
    }
}
