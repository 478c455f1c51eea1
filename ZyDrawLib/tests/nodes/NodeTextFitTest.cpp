// Boxes that fit themselves to their texts, drawn with a real font: every
// text shows whole, however wide its letters are. Adjust to Text fits every
// node kind that offers it to all its texts in the font it is drawn with.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "NodeTestSupport.h"
#include "ElementTypeCode.h"
#include "ZyActionOfState.h"
#include "ZyActivity.h"
#include "ZyActivityGraph.h"
#include "ZyActor.h"
#include "ZyActorGraph.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyComponent.h"
#include "ZyComponentGraph.h"
#include "ZyDecision.h"
#include "ZyDecisionGraph.h"
#include "ZyDevice.h"
#include "ZyDeviceGraph.h"
#include "ZyFormat.h"
#include "ZyInterface.h"
#include "ZyInterfaceGraph.h"
#include "ZyInteractiveObjectGraph.h"
#include "ZyNode.h"
#include "ZyNodeGraph.h"
#include "ZyNote.h"
#include "ZyNoteGraph.h"
#include "ZyObject.h"
#include "ZyObjectGraph.h"
#include "ZyPackage.h"
#include "ZyPackageGraph.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZyUseCase.h"
#include "ZyUseCaseGraph.h"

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

// Bold DejaVu Sans at 16 points, as the Format sheet's Font page sets it.
ZyLogFont SixteenPointBold()
{
    ZyLogFont font = TestFont();
    font.lfHeight = -21;
    return font;
}

// Where the black text is: darker than a node's grey shaded faces.
QRect DarkArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                area |= QRect(x, y, 1, 1);
    return area;
}

// How wide the ink of text is when drawn alone, unclipped (its dark pixels
// only, when asked).
int InkWidthAlone(const std::string& text, const ZyLogFont& font = TestFont(), bool darkOnly = false)
{
    QImage image = nodetest::WhiteImage(1200, 60);
    {
        ZyPainterDrawContext dc(&image);
        dc.SelectFont(font);
        dc.SetBkMode(ZyDrawContext::Transparent);
        dc.TextOut(10, 5, text);
    }
    return (darkOnly ? DarkArea(image) : nodetest::InkArea(image)).width();
}

struct Fitted
{
    ZyDrawRect box;
    // The texts' ink: the outline and the fill are white.
    QRect ink;
};

// Binds graph, at start, to a new element of its kind that fill describes,
// drawn in white outline and fill with black text in font; false when the
// kind made no such element.
template <class Graph, class Element>
bool Bind(Graph& graph, const ZyDrawPoint& start, const std::function<void(Element&)>& fill, const ZyLogFont& font)
{
    graph.SetStartPoint(start);
    EXPECT_EQ(graph.GenerateUMLGraphObj(), 1);
    auto* element = dynamic_cast<Element*>(graph.GetUMLGraphObj()->GetObject());
    EXPECT_NE(element, nullptr);
    if (element == nullptr)
        return false;
    fill(*element);
    ZyFormat format;
    format.m_LineFormat.m_ulColor = kWhiteColour;
    format.m_FillFormat.m_ulColor = kWhiteColour;
    format.m_FontFormat.m_LogFont = font;
    format.m_FontFormat.m_ulColor = 0;
    graph.SetFormat(format);
    return true;
}

// The graph drawn on a large white image: its box and its texts' ink (all
// that is not white, or only the dark pixels), and the graph freed.
Fitted DrawnAndFreed(ZyGraphRoot& graph, bool darkOnly)
{
    QImage image = nodetest::WhiteImage(1400, 600);
    {
        ZyPainterDrawContext dc(&image);
        graph.Draw(&dc, DrawModeNormal, 0);
    }
    Fitted result;
    graph.GetBox(&result.box);
    result.ink = darkOnly ? DarkArea(image) : nodetest::InkArea(image);
    charttest::FreeGenerated(graph);
    return result;
}

// A new graph of the kind bound to a new element that fill names, drawn at
// (20, 20) with the box fitting itself to the texts.
template <class Graph, class Element>
Fitted DrawFitted(const std::function<void(Element&)>& fill)
{
    Graph graph;
    if (!Bind<Graph, Element>(graph, ZyDrawPoint(20, 20), fill, TestFont()))
        return Fitted();
    graph.SetAutoAdjust(1);
    return DrawnAndFreed(graph, false);
}

// What the Adjust to Text command does to a graph of the kind, bound to a
// new element that fill describes and made small by hand first: its texts
// are measured on an image in the graph's font (16 point bold); then the
// graph is drawn at (30, 30).
template <class Graph, class Element>
Fitted AdjustedToText(const std::function<void(Element&)>& fill, int diagramType = 0)
{
    Graph graph;
    if constexpr (std::is_base_of_v<ZyInteractiveObjectGraph, Graph>)
    {
        if (diagramType != 0)
            graph.SetDiagramType(diagramType);
    }
    if (!Bind<Graph, Element>(graph, ZyDrawPoint(30, 30), fill, SixteenPointBold()))
        return Fitted();
    graph.GenerateCtrlPoint();
    graph.SetSize(ZyDrawSize(24, 16));
    QImage probe(1, 1, QImage::Format_RGB32);
    {
        ZyPainterDrawContext measure(&probe);
        graph.AutoAdjustMeasuredBy(measure);
    }
    EXPECT_EQ(graph.GetAutoAdjust(), 1);
    return DrawnAndFreed(graph, true);
}

// AdjustedToText for a kind whose element shows a name and, when one is
// given, a stereotype (else the kind's own, if any).
template <class Graph, class Element>
std::function<Fitted()> Named(const std::string& name, const std::string& stereotype = {})
{
    return [=] {
        return AdjustedToText<Graph, Element>([&](Element& e) {
            e.SetName(name);
            if (!stereotype.empty())
                e.SetStereoType(stereotype);
        });
    };
}

// Whether every corner of ink lies inside the ellipse on box (ellipse) or the
// diamond through the middles of its edges.
bool CornersInside(const QRect& ink, const QRect& box, bool ellipse)
{
    const double cx = box.left() + box.width() / 2.0;
    const double cy = box.top() + box.height() / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    for (const QPoint corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
    {
        const double dx = std::abs(corner.x() - cx) / a;
        const double dy = std::abs(corner.y() - cy) / b;
        if ((ellipse ? dx * dx + dy * dy : dx + dy) > 1.0)
            return false;
    }
    return true;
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

TEST(NodeTextFit, AdjustToTextFitsEveryKindToAllItsTextsInItsFont)
{
    ZyClass loan("Loan", nullptr);
    enum Figure
    {
        Box,
        Ellipse,
        Diamond,
        // The name below the figure, which keeps its size.
        NameBelow
    };
    const struct
    {
        const char* kind;
        std::function<Fitted()> adjust;
        // Every text the graph shows.
        std::vector<std::string> texts;
        Figure figure;
    } cases[] = {
        {"use case", Named<ZyUseCaseGraph, ZyUseCase>("Manage catalogue", "business"), {"<<business>>", "Manage catalogue"}, Ellipse},
        {"decision",
         [] {
             return AdjustedToText<ZyDecisionGraph, ZyDecision>([](ZyDecision& e) {
                 ZyCondition condition;
                 condition.m_strCondition = "[copies > reserved]";
                 e.SetCondition(condition);
             });
         },
         {"[copies > reserved]"}, Diamond},
        {"component", Named<ZyComponentGraph, ZyComponent>("CatalogueService", "library"), {"<<library>>", "CatalogueService"}, Box},
        {"node",
         [] {
             return AdjustedToText<ZyNodeGraph, ZyNode>([](ZyNode& e) {
                 e.SetName("Lending server");
                 e.SetNetworkAddress("lending.example.org");
             });
         },
         {"Lending server", "lending.example.org"}, Box},
        {"device", Named<ZyDeviceGraph, ZyDevice>("Barcode scanner"), {"Barcode scanner"}, Box},
        {"package", Named<ZyPackageGraph, ZyPackage>("Circulation", "subsystem"), {"<<subsystem>>", "Circulation"}, Box},
        {"activity", Named<ZyActivityGraph, ZyActivity>("Check out", "manual step"), {"<<manual step>>", "Check out"}, Box},
        {"object",
         [&] {
             return AdjustedToText<ZyObjectGraph, ZyObject>([&](ZyObject& e) {
                 e.SetName("loan1");
                 e.SetClassifier(&loan);
                 auto* due = new ZyAttribute("Loan::due");
                 due->SetInitialValue("2025-01-31");
                 e.AddAttribute(due);
             });
         },
         {"loan1:Loan", "due = 2025-01-31"}, Box},
        {"object on a collaboration diagram",
         [&] {
             return AdjustedToText<ZyObjectGraph, ZyObject>(
                 [&](ZyObject& e) {
                     e.SetName("loan1");
                     e.SetClassifier(&loan);
                     e.SetStereoType("entity");
                 },
                 CollaboratoryDiagramCode);
         },
         {"<<entity>>", "loan1:Loan"}, Box},
        {"class", Named<ZyClassGraph, ZyClass>("Member", "entity"), {"<<entity>>", "Member"}, Box},
        {"interface", Named<ZyInterfaceGraph, ZyInterface>("Lendable"), {"<<interface>>", "Lendable"}, Box},
        {"note",
         [] {
             return AdjustedToText<ZyNoteGraph, ZyNote>(
                 [](ZyNote& e) { e.SetContent("Overdue loans\r\nare charged daily"); });
         },
         {"are charged daily"}, Box},
        {"state",
         [] {
             return AdjustedToText<ZyStateGraph, ZyState>([](ZyState& e) {
                 e.SetName("On loan");
                 const std::vector<ZyActionOfState> actions = {Action(1, "remind borrower")};
                 e.AddVectionActions(&actions);
             });
         },
         {"On loan", "entry/remind borrower"}, Box},
        {"actor", Named<ZyActorGraph, ZyActor>("Librarian"), {"Librarian"}, NameBelow},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const Fitted fitted = c.adjust();
        const QRect box = nodetest::ToQRect(fitted.box);
        ASSERT_FALSE(fitted.ink.isEmpty());
        int widest = 0;
        for (const std::string& text : c.texts)
            widest = std::max(widest, InkWidthAlone(text, SixteenPointBold(), true));
        // Shown whole: as wide as drawn alone (a pixel either way for anti-aliasing) ...
        EXPECT_GE(fitted.ink.width(), widest - 1);
        if (c.figure == NameBelow)
            continue;
        // ... inside the box ...
        EXPECT_GT(fitted.ink.left(), box.left());
        EXPECT_LT(fitted.ink.right(), box.right());
        EXPECT_GT(fitted.ink.top(), box.top());
        EXPECT_LT(fitted.ink.bottom(), box.bottom());
        // ... and inside a figure that narrows toward the box's corners.
        if (c.figure != Box)
        {
            EXPECT_TRUE(CornersInside(fitted.ink, box, c.figure == Ellipse));
        }
    }
}
