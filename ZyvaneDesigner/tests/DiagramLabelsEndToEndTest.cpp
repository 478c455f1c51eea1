// What the example's diagrams show in the real main window, probed in the
// view's page image: connector labels stand clear of the arrowheads, an
// object's compartment line stays inside its box, and lines with Chinese
// letters show whole.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTransform>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "CMainFrame.h"
#include "CZyDiagramView.h"
#include "CZyDiagramWnd.h"
#include "CZyWorkspaceDoc.h"
#include "CZyvaneDesignerApp.h"
#include "CZyvaneModelTreeView.h"
#include "CommandIds.h"
#include "CommandRegistry.h"
#include "DesignerTestEnvironment.h"
#include "DiagramPageRenderer.h"
#include "DiagramPrinter.h"
#include "DrawModeCode.h"
#include "ElementTypeCode.h"
#include "ExampleInMainWindow.h"
#include "FrameSwitchboard.h"
#include "ViewMouse.h"
#include "ZyActionOfState.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyClassGraph.h"
#include "ZyCondition.h"
#include "ZyDiagram.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyFigure.h"
#include "ZyFontFormat.h"
#include "ZyGraphObject.h"
#include "ZyMessage.h"
#include "ZyMessageGraph.h"
#include "ZyMethod.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyPainterDrawContext.h"
#include "ZyPara.h"
#include "ZyState.h"
#include "ZyStateGraph.h"
#include "ZyTransition.h"
#include "ZyTransitionGraph.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

// Draws as the view does and keeps each text line it lays out in a box.
class LineCatcher : public ZyPainterDrawContext
{
public:
    struct Line
    {
        ZyDrawRect box;
        unsigned format = 0;
        std::string text;
        ZyLogFont font;
    };
    using ZyPainterDrawContext::ZyPainterDrawContext;
    std::vector<Line> lines;

protected:
    void DrawFigure(const ZyFigure& figure) override
    {
        ZyPainterDrawContext::DrawFigure(figure);
        if (figure.kind == ZyFigure::TextInBox)
            lines.push_back({figure.box, figure.format, *figure.text, GetFont()});
    }
};

// The line drawn alone by Qt where the graph put it, with nothing cut off;
// toImage maps logical units to the image's pixels.
void DrawWhole(QImage& image, const QTransform& toImage, const LineCatcher::Line& line)
{
    int flags = (line.format & ZyDrawContext::TextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (line.format & ZyDrawContext::TextSingleLine)
        flags |= Qt::TextSingleLine | ((line.format & ZyDrawContext::TextVCenter) ? Qt::AlignVCenter : Qt::AlignTop);
    else
        flags |= Qt::AlignTop;
    QPainter painter(&image);
    painter.setTransform(toImage);
    painter.setFont(ZyPainterDrawContext::MakeFont(line.font));
    painter.setPen(Qt::black);
    const ZyDrawRect& r = line.box;
    painter.drawText(QRectF(r.left, r.top, r.Width(), r.Height()), flags | Qt::TextDontClip,
                     QString::fromStdString(line.text));
}

class DiagramLabelsEndToEndTest : public testing::Test
{
protected:
    DiagramLabelsEndToEndTest() { env.WriteConfig(QStringLiteral("ShowStartDialog=\"false\"")); }

    // The example model in the real main window, one of its diagrams opened
    // from the tree.
    CZyDiagramView* OpenExample(const char* name, int type)
    {
        ZyDiagram* diagram = exampletest::StartWithTheExample(env, QSize(1200, 800), name, type, app);
        frame = app ? app->MainFrame() : nullptr;
        if (!diagram)
            return nullptr;
        CZyDiagramWnd* window = exampletest::OpenFromTree(*frame, diagram);
        return window ? window->DiagramView() : nullptr;
    }

    // The graph of the element of that name, of the graph class G.
    template <class G> static G* GraphOf(CZyDiagramView& view, const char* element)
    {
        for (const auto& pair : view.Graphs()) {
            auto* graph = dynamic_cast<G*>(pair.graph);
            ZyGraphObject* shown = graph ? graph->GetUMLGraphObj() : nullptr;
            if (shown && shown->GetObject() && shown->GetObject()->GetName() == element)
                return graph;
        }
        return nullptr;
    }

    // Draws the graph's labels in pure red and DejaVu Sans, so that the
    // label's pixels, anti-aliased or not, tell themselves apart from the
    // black line and head.
    static void RedLabels(CZyDiagramView& view, ZyDrawRoot& graph)
    {
        ZyFontFormat font;
        graph.GetFontFormat(font);
        font.m_ulColor = 0x000000FF;
        std::strncpy(font.m_LogFont.lfFaceName, "DejaVu Sans", sizeof font.m_LogFont.lfFaceName - 1);
        graph.SetFontFormat(font);
        view.RedrawDiagram();
    }

    static bool Reddish(const QColor& c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; }

    // The label pixels inside the bounding box of an arrowhead whose tip is
    // at `tip` on a line from `toward`, reaching `back` along the line and
    // `aside` to either side; a pixel round it for anti-aliasing.
    static int LabelPixelsOnTheHead(const CZyDiagramView& view, ZyDrawPoint tip, ZyDrawPoint toward, double back,
                                    double aside)
    {
        const double dx = toward.x - tip.x;
        const double dy = toward.y - tip.y;
        const double length = std::hypot(dx, dy);
        if (length == 0)
            return -1;
        const double ux = dx / length, uy = dy / length;
        const double bx = tip.x + back * ux, by = tip.y + back * uy;
        const double xs[] = {double(tip.x), bx - aside * uy, bx + aside * uy};
        const double ys[] = {double(tip.y), by + aside * ux, by - aside * ux};
        const QPoint origin = view.PageImage().Origin();
        const QRect head = QRect(QPoint(int(std::floor(*std::min_element(xs, xs + 3))) - 1,
                                        int(std::floor(*std::min_element(ys, ys + 3))) - 1),
                                 QPoint(int(std::ceil(*std::max_element(xs, xs + 3))) + 1,
                                        int(std::ceil(*std::max_element(ys, ys + 3))) + 1))
                               .translated(-origin);
        const QImage& page = view.PageImage().Image();
        int found = 0;
        for (int y = std::max(0, head.top()); y <= std::min(page.height() - 1, head.bottom()); ++y)
            for (int x = std::max(0, head.left()); x <= std::min(page.width() - 1, head.right()); ++x)
                found += Reddish(page.pixelColor(x, y)) ? 1 : 0;
        return found;
    }

    // How many label pixels the page shows at all.
    static int LabelPixels(const CZyDiagramView& view)
    {
        const QImage& page = view.PageImage().Image();
        int found = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                found += Reddish(page.pixelColor(x, y)) ? 1 : 0;
        return found;
    }

    // The label pixels inside a box of the diagram.
    static int LabelPixelsIn(const CZyDiagramView& view, const ZyDrawRect& box)
    {
        const QImage& page = view.PageImage().Image();
        const QPoint origin = view.PageImage().Origin();
        int found = 0;
        for (int y = std::max(0, box.top - origin.y()); y <= std::min(page.height() - 1, box.bottom - origin.y()); ++y)
            for (int x = std::max(0, box.left - origin.x()); x <= std::min(page.width() - 1, box.right - origin.x());
                 ++x)
                found += Reddish(page.pixelColor(x, y)) ? 1 : 0;
        return found;
    }

    // The label pixels within a pixel and a half of a line through the points.
    static int LabelPixelsOnTheLine(const CZyDiagramView& view, const std::vector<ZyDrawPoint>& line)
    {
        const QImage& page = view.PageImage().Image();
        const QPoint origin = view.PageImage().Origin();
        int found = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                if (!Reddish(page.pixelColor(x, y)))
                    continue;
                const double px = x + origin.x() + 0.5, py = y + origin.y() + 0.5;
                for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                    const double ax = line[i].x, ay = line[i].y;
                    const double dx = line[i + 1].x - ax, dy = line[i + 1].y - ay;
                    const double length2 = dx * dx + dy * dy;
                    const double t =
                        length2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
                    if (std::hypot(ax + t * dx - px, ay + t * dy - py) < 1.5) {
                        ++found;
                        break;
                    }
                }
            }
        return found;
    }

    // Drags a graph's middle by `by` with the select tool.
    static void DragBy(CZyDiagramView& view, ZyDrawRoot& graph, QPoint by)
    {
        ZyDrawRect box;
        graph.GetBox(&box);
        const QPoint centre =
            view.Mapping().LogicalToDevice(QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2)) -
            view.ScrollPosition();
        viewtest::Drag(view, centre, centre + by);
        QApplication::processEvents();
    }

    // The graph's texts in DejaVu Sans, 13 pixels, black, shown in the view.
    static void BlackDejaVu(CZyDiagramView& view, ZyDrawRoot& graph)
    {
        ZyFontFormat font;
        graph.GetFontFormat(font);
        std::strncpy(font.m_LogFont.lfFaceName, "DejaVu Sans", sizeof font.m_LogFont.lfFaceName - 1);
        font.m_LogFont.lfHeight = -13;
        font.m_LogFont.lfWeight = 400;
        font.m_ulColor = 0;
        graph.SetFontFormat(font);
        view.RedrawDiagram();
        QApplication::processEvents();
    }

    // The example's class "Order" renamed "图书", with the attribute
    // "书名 : std::string", an operation taking "const 图书&" and the
    // operation "登记入库".
    static ZyClassGraph* ChineseBook(CZyDiagramView& view)
    {
        ZyClassGraph* graph = GraphOf<ZyClassGraph>(view, "Order");
        auto* book = graph ? dynamic_cast<ZyClass*>(graph->GetUMLGraphObj()->GetObject()) : nullptr;
        if (!book)
            return nullptr;
        book->SetName("\u56fe\u4e66");
        auto* title = new ZyAttribute("\u4e66\u540d");
        title->SetType("std::string");
        book->AddAttribute(title);
        auto* copy = new ZyMethod("copyObj", "void");
        auto* other = new ZyPara("copyObj");
        other->SetType("const \u56fe\u4e66&");
        if (copy->InsertPara(1, other) != 1)
            return nullptr;
        book->AddMethod(copy);
        book->AddMethod(new ZyMethod("\u767b\u8bb0\u5165\u5e93", "bool"));
        return graph;
    }

    // Draws the graph's texts in DejaVu Sans, 13 pixels, black, then checks
    // each of its text lines in the view's page against the line drawn alone
    // by Qt where the graph put it: every dark pixel of the line alone is dark
    // in the page too (nothing cut off) and lies inside the graph's box.
    // Gives the lines that were checked.
    static std::vector<std::string> ExpectLinesWhole(CZyDiagramView& view, ZyDrawRoot& graph)
    {
        BlackDejaVu(view, graph);

        const QImage& page = view.PageImage().Image();
        const QPoint origin = view.PageImage().Origin();
        QImage again(page.size(), QImage::Format_RGB32);
        again.fill(Qt::white);
        LineCatcher catcher(&again);
        catcher.Translate(-origin.x(), -origin.y());
        graph.Draw(&catcher, DrawModeNormal, 0);
        ZyDrawRect box;
        graph.GetBox(&box);
        std::vector<std::string> checked;
        for (const LineCatcher::Line& line : catcher.lines) {
            SCOPED_TRACE(line.text);
            QImage whole(page.size(), QImage::Format_RGB32);
            whole.fill(Qt::white);
            DrawWhole(whole, QTransform::fromTranslate(-origin.x(), -origin.y()), line);
            int ink = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) {
                    if (whole.pixelColor(x, y).lightness() >= 100)
                        continue;
                    ++ink;
                    const QPoint at(x + origin.x(), y + origin.y());
                    const bool inside =
                        at.x() > box.left && at.x() < box.right - 1 && at.y() > box.top && at.y() < box.bottom - 1;
                    if (!inside || page.pixelColor(x, y).lightness() >= 200) {
                        ADD_FAILURE() << (inside ? "cut off at " : "ink outside the box at ") << at.x() << ","
                                      << at.y();
                        return checked;
                    }
                }
            EXPECT_GT(ink, 0);
            checked.push_back(line.text);
        }
        return checked;
    }

    // The example's state "Open" in view, given one more action and fitted
    // to it; null when the state is not there.
    static ZyStateGraph* OpenWithAction(CZyDiagramView& view, int trigger, const std::string& name)
    {
        ZyStateGraph* open = GraphOf<ZyStateGraph>(view, "Open");
        auto* state = open ? dynamic_cast<ZyState*>(open->GetUMLGraphObj()->GetObject()) : nullptr;
        if (!state)
            return nullptr;
        ZyActionOfState action;
        action.m_iTriggerEvent = trigger;
        action.m_strName = name;
        state->AddAction(action);
        open->AutoAdjust();
        return open;
    }

    DesignerTestEnvironment env;
    CZyvaneDesignerApp* app = nullptr;
    CMainFrame* frame = nullptr;
};

} // namespace

// The decision's branch "no" carries the guard "[out of stock]" near the
// decision; once the activity it leads to is dragged nearer, the text used to
// reach over the open head at the other end.
TEST_F(DiagramLabelsEndToEndTest, GuardOfADecisionBranchStandsClearOfItsArrowhead)
{
    CZyDiagramView* view = OpenExample("Handling an order", ActivityDiagramCode);
    ASSERT_TRUE(view);
    ZyTransitionGraph* branch = GraphOf<ZyTransitionGraph>(*view, "no");
    ASSERT_TRUE(branch);
    ZyDrawRoot* wait = nullptr;
    for (const auto& pair : view->Graphs())
        if (pair.graph != branch && pair.graph->GetUMLGraphObj() && pair.graph->GetUMLGraphObj()->GetObject() &&
            pair.graph->GetUMLGraphObj()->GetObject()->GetName() == "Wait for stock")
            wait = pair.graph;
    ASSERT_TRUE(wait);
    ZyDrawRect box;
    wait->GetBox(&box);
    const QPoint centre = view->Mapping().LogicalToDevice(QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2)) -
                          view->ScrollPosition();
    viewtest::Drag(*view, centre, centre - QPoint(60, 0));
    QApplication::processEvents();
    ASSERT_LT(branch->GetCtrlPoints().back().x - branch->GetCtrlPoints().front().x, 110);
    RedLabels(*view, *branch);
    ASSERT_GT(LabelPixels(*view), 20);
    const std::vector<ZyDrawPoint> path = branch->GetCtrlPoints();
    ASSERT_GE(path.size(), 2u);
    const int width = std::max(1, branch->GetLineWidth());
    EXPECT_EQ(LabelPixelsOnTheHead(*view, path.back(), path[path.size() - 2], 15.0 * width, 8.0 * width), 0);
}

// The collaboration's message "1:request" runs beside the link; its label is
// longer than the message's arrow and used to cover the head's upper wing.
TEST_F(DiagramLabelsEndToEndTest, CollaborationMessageLabelStandsClearOfItsArrowhead)
{
    CZyDiagramView* view = OpenExample("Collaboration", CollaboratoryDiagramCode);
    ASSERT_TRUE(view);
    ZyMessageGraph* message = GraphOf<ZyMessageGraph>(*view, "request");
    ASSERT_TRUE(message);
    RedLabels(*view, *message);
    ASSERT_GT(LabelPixels(*view), 20);
    const std::vector<ZyDrawPoint> ends = message->GetCtrlPoints();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(LabelPixelsOnTheHead(*view, ends[1], ends[0], 15.0, 7.5), 0);
}

// The transition "pay" guarded "spinUp()[sensorsReady]" between the states
// "Open" (given an action) and "Paid": the guard is longer than the line and
// used to run over "Paid" and its action lines, with "Paid" beside "Open" as
// the example has it or dragged under it.
TEST_F(DiagramLabelsEndToEndTest, TransitionGuardStandsClearOfTheStatesAndItsLine)
{
    CZyDiagramView* view = OpenExample("Order states", StatechartDiagramCode);
    ASSERT_TRUE(view);
    ZyTransitionGraph* pay = GraphOf<ZyTransitionGraph>(*view, "pay");
    ZyStateGraph* open = OpenWithAction(*view, TriggerEntry, "reserveStock");
    ZyStateGraph* paid = GraphOf<ZyStateGraph>(*view, "Paid");
    ASSERT_TRUE(pay && open && paid);
    auto* transition = dynamic_cast<ZyTransition*>(pay->GetUMLGraphObj()->GetObject());
    ASSERT_TRUE(transition);
    transition->SetDesc("spinUp()");
    ZyCondition guard;
    guard.m_strCondition = "sensorsReady";
    transition->SetCondition(guard);
    const struct
    {
        const char* name;
        QPoint by;
    } layouts[] = {{"side by side", QPoint(0, 0)}, {"one under the other", QPoint(-160, 110)}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        if (!layout.by.isNull())
            DragBy(*view, *paid, layout.by);
        RedLabels(*view, *pay);
        ASSERT_GT(LabelPixels(*view), 50);
        for (ZyStateGraph* state : {open, paid}) {
            ZyDrawRect box;
            state->GetBox(&box);
            EXPECT_EQ(LabelPixelsIn(*view, box), 0);
        }
        EXPECT_EQ(LabelPixelsOnTheLine(*view, pay->GetCtrlPoints()), 0);
    }
}

// The collaboration's message, named "issueInvoice" and numbered 2, along a
// link slanted by dragging the buyer down (and past the order): its label used
// to lie across the link beside its arrow.
TEST_F(DiagramLabelsEndToEndTest, CollaborationMessageLabelStandsClearOfItsLines)
{
    CZyDiagramView* view = OpenExample("Collaboration", CollaboratoryDiagramCode);
    ASSERT_TRUE(view);
    ZyMessageGraph* message = GraphOf<ZyMessageGraph>(*view, "request");
    ZyDrawRoot* buyer = GraphOf<ZyDrawRoot>(*view, "Buyer");
    ASSERT_TRUE(message && buyer);
    auto* said = dynamic_cast<ZyMessage*>(message->GetUMLGraphObj()->GetObject());
    ASSERT_TRUE(said);
    said->SetName("issueInvoice");
    said->SetSequenceNumber(2);
    const ZyObjectLinkGraph* link = nullptr;
    for (const auto& pair : view->Graphs())
        if (auto* found = dynamic_cast<ZyObjectLinkGraph*>(pair.graph))
            link = found;
    ASSERT_TRUE(link);
    const struct
    {
        const char* name;
        QPoint by;
    } drags[] = {{"down", QPoint(0, 160)}, {"down and past the order", QPoint(560, 40)}, {"up again", QPoint(0, -230)}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.name);
        DragBy(*view, *buyer, drag.by);
        RedLabels(*view, *message);
        ASSERT_GT(LabelPixels(*view), 30);
        const ZyDrawPoint start = message->GetStartPoint();
        const ZyDrawPoint end = start + ZyDrawPoint(message->GetWidth(), message->GetHeight());
        ASSERT_NE(start.y, end.y) << "the arrow runs slanted";
        EXPECT_EQ(LabelPixelsOnTheLine(*view, {start, end}), 0);
        EXPECT_EQ(LabelPixelsOnTheLine(*view, link->GetCtrlPoints()), 0);
        for (ZyDrawRoot* object : {message->GetSource(), message->GetDest()}) {
            ASSERT_TRUE(object);
            ZyDrawRect box;
            object->GetBox(&box);
            EXPECT_EQ(LabelPixelsIn(*view, box), 0);
        }
    }
}

// An object's box drawn with a two-pixel line: the line under its name ends
// on the box's sides; its round ends used to stick out on the right.
TEST_F(DiagramLabelsEndToEndTest, ObjectCompartmentLineStaysInsideItsBox)
{
    CZyDiagramView* view = OpenExample("Objects", ObjectDiagramCode);
    ASSERT_TRUE(view);
    ZyDrawRoot* alice = nullptr;
    for (const auto& pair : view->Graphs())
        if (pair.graph->GetUMLGraphObj() && pair.graph->GetUMLGraphObj()->GetObject() &&
            pair.graph->GetUMLGraphObj()->GetObject()->GetName().rfind("alice", 0) == 0)
            alice = pair.graph;
    ASSERT_TRUE(alice);
    ASSERT_GT(alice->GetLineWidth(), 1);
    ZyDrawRect box;
    alice->GetBox(&box);
    const QImage& page = view->PageImage().Image();
    const QPoint origin = view->PageImage().Origin();
    // The box's right side is ink; the column past it is paper down the upper
    // half, which holds the name's compartment line (the link to the other
    // object leaves the box lower down).
    const int middle = (box.top + box.bottom) / 2;
    EXPECT_LT(page.pixelColor(box.right - 1 - origin.x(), middle - origin.y()).lightness(), 128);
    for (int y = box.top; y < middle; ++y)
        EXPECT_GT(page.pixelColor(box.right - origin.x(), y - origin.y()).lightness(), 200) << y;
}

// A class and a state named and filled in Chinese, drawn in DejaVu Sans: the
// Chinese letters come from a fallback font whose line is taller than DejaVu
// Sans's. Each of their text lines shows whole in the view's page and inside
// the box: the descenders of "std::string" and the closing parenthesis are
// not cut, nor the bottom of "entry/登记入库".
TEST_F(DiagramLabelsEndToEndTest, ChineseTextsShowWholeInsideTheirBoxes)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    CZyDiagramView* view = OpenExample("Classes", ClassDiagramCode);
    ASSERT_TRUE(view);
    ZyClassGraph* graph = ChineseBook(*view);
    ASSERT_TRUE(graph);
    const std::vector<std::string> classLines = ExpectLinesWhole(*view, *graph);
    EXPECT_EQ(std::count_if(classLines.begin(), classLines.end(),
                            [](const std::string& line) {
                                return line.find("\u4e66") != std::string::npos ||
                                       line.find("\u5e93") != std::string::npos;
                            }),
              4)
        << "the name, the attribute and both operations";

    CZyDiagramView* states = nullptr;
    {
        ZyWorkspace* workspace = app->m_pWorkspaceDoc->m_pWorkspace;
        ZyvaneModel* example = workspace ? workspace->SearchUMLModel("Zyvane Example1") : nullptr;
        ZyPackage* shop = example ? example->GetDefaultPkg() : nullptr;
        ZyDiagram* diagram = shop ? shop->SearchDiagram("Order states", StatechartDiagramCode) : nullptr;
        ASSERT_TRUE(diagram);
        CZyDiagramWnd* window = exampletest::OpenFromTree(*frame, diagram);
        states = window ? window->DiagramView() : nullptr;
    }
    ASSERT_TRUE(states);
    ZyStateGraph* open = OpenWithAction(*states, TriggerEntry, "\u767b\u8bb0\u5165\u5e93");
    ASSERT_TRUE(open);
    const std::vector<std::string> stateLines = ExpectLinesWhole(*states, *open);
    EXPECT_NE(std::find(stateLines.begin(), stateLines.end(), "entry/\u767b\u8bb0\u5165\u5e93"), stateLines.end());
}

// A state's action whose trigger is undefined reads in the interface language
// in the open diagram as soon as the language changes, and shows whole in the
// state's box in either language. The file keeps the trigger's number.
TEST_F(DiagramLabelsEndToEndTest, AnUndefinedTriggerReadsInTheInterfaceLanguage)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    ASSERT_TRUE(env.InstallChineseLanguage());
    CZyDiagramView* view = OpenExample("Order states", StatechartDiagramCode);
    ASSERT_TRUE(view);
    ZyStateGraph* open = OpenWithAction(*view, TriggerUndefined, "\u767b\u8bb0 K\u00e4se");
    ASSERT_TRUE(open);
    auto* state = dynamic_cast<ZyState*>(open->GetUMLGraphObj()->GetObject());
    const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(ExpectLinesWhole(*view, *open), "undefined/\u767b\u8bb0 K\u00e4se"));

    const struct
    {
        int command;
        const char* line;
    } languages[] = {
        {ID_LANGUAGE_FIRST, "\u672a\u5b9a\u4e49/\u767b\u8bb0 K\u00e4se"},
        {ID_LANGUAGE_ORIGINAL, "undefined/\u767b\u8bb0 K\u00e4se"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.line);
        frame->Registry().FindAction(language.command)->trigger();
        QApplication::processEvents();
        // What the switch left on the page is what a fresh drawing shows.
        const QImage shown = view->PageImage().Image().copy();
        view->RedrawDiagram();
        QApplication::processEvents();
        EXPECT_TRUE(shown == view->PageImage().Image()) << "the diagram was not drawn again";
        EXPECT_TRUE(has(ExpectLinesWhole(*view, *open), language.line));
        EXPECT_EQ(state->m_vecActions.back().m_iTriggerEvent, TriggerUndefined);
    }
}

// The same class in print and print preview: the preview keeps its page as a
// recording at the printer's resolution and plays it back scaled. Every line,
// its Chinese letters too, shows where the line drawn alone puts it and inside
// the box; the preview used to lay each run of Chinese letters out anew, lower
// than the line's baseline and smaller.
TEST_F(DiagramLabelsEndToEndTest, ChineseTextsPrintWholeInsideTheirBoxes)
{
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese letters is installed (fonts-noto-cjk has them)";
    CZyDiagramView* view = OpenExample("Classes", ClassDiagramCode);
    ASSERT_TRUE(view);
    ZyClassGraph* graph = ChineseBook(*view);
    ASSERT_TRUE(graph);
    BlackDejaVu(*view, *graph);

    // The page recorded as Print and Print Preview draw it.
    QPicture recording;
    const DiagramPrinter::Mapping mapping = DiagramPrinter::ComputeMapping(
        view->GetDiagram()->GetPageSize(), recording.logicalDpiX(), recording.logicalDpiY());
    const double scaleX = static_cast<double>(mapping.viewport.cx) / mapping.window.cx;
    const double scaleY = static_cast<double>(mapping.viewport.cy) / mapping.window.cy;
    DiagramPageRenderer::DrawGraphs(view->ModifyCmd(), recording, scaleX, scaleY);

    // Played back three times larger, as a zoomed preview shows it; only the
    // class's box is looked at.
    constexpr double kShown = 3.0;
    ZyDrawRect box;
    graph->GetBox(&box);
    QTransform toImage = QTransform::fromScale(scaleX * kShown, scaleY * kShown);
    toImage.translate(-box.left, -box.top);
    const QSize size(static_cast<int>(box.Width() * scaleX * kShown) + 4,
                     static_cast<int>(box.Height() * scaleY * kShown) + 4);
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.setTransform(QTransform::fromScale(kShown, kShown));
        painter.translate(-box.left * scaleX, -box.top * scaleY);
        painter.drawPicture(0, 0, recording);
    }

    QImage unused(8, 8, QImage::Format_RGB32);
    LineCatcher catcher(&unused);
    graph->Draw(&catcher, DrawModeNormal, 0);
    const QTransform toLogical = toImage.inverted();
    int chinese = 0;
    for (const LineCatcher::Line& line : catcher.lines) {
        SCOPED_TRACE(line.text);
        chinese += line.text.find("\u4e66") != std::string::npos ? 1 : 0;
        QImage whole(size, QImage::Format_RGB32);
        whole.fill(Qt::white);
        DrawWhole(whole, toImage, line);
        int ink = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                if (whole.pixelColor(x, y).lightness() >= 100)
                    continue;
                ++ink;
                const QPointF at = toLogical.map(QPointF(x + 0.5, y + 0.5));
                ASSERT_TRUE(at.x() > box.left && at.x() < box.right && at.y() > box.top && at.y() < box.bottom)
                    << "ink outside the box at " << at.x() << "," << at.y();
                // A pixel's leeway for anti-aliasing; grey, as the yellow
                // fill is light grey but not light.
                bool shownThere = false;
                for (int dy = -1; dy <= 1 && !shownThere; ++dy)
                    for (int dx = -1; dx <= 1 && !shownThere; ++dx) {
                        const QPoint near(x + dx, y + dy);
                        shownThere = shown.rect().contains(near) && qGray(shown.pixel(near)) < 160;
                    }
                ASSERT_TRUE(shownThere) << "not where the line puts it at " << x << "," << y << " of the page played";
            }
        EXPECT_GT(ink, 0);
    }
    EXPECT_EQ(chinese, 3) << "the name, the attribute and the operation taking the class";
}
