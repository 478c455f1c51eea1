/*
 * Builds small diagrams from objects, activation bars, links and messages, draws them onto a white
 * image and probes chosen rectangles for non-white pixels. Graphs are connected and positioned
 * before drawing, because their coordinates depend on the objects they belong to. Each drawing
 * context lives in its own scope or helper call, so painting is finished before pixels are read.
 * The last test uses a noisy image instead and compares it whole after one and two echoes.
 */
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "SequenceTestSupport.h"
#include "ZyActivationGraph.h"
#include "ZyDestructionMarkerGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyPainterDrawContext.h"

// The interaction graphs drawn for real onto an image: every graph leaves
// ink inside its box, and every drag echo drawn twice leaves no trace.

using sequencetest::BoundMessage;
using sequencetest::BoundObject;
using sequencetest::P;

namespace
{
QImage Blank()
{
    // A new QImage has undefined contents, so it must be filled before its pixels mean anything.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Whether any pixel of r (edges included) is not white.
bool HasInk(const QImage& image, const ZyDrawRect& r)
{
    // The rectangle is cut to the image because pixel() needs valid coordinates. A probe entirely
    // outside the image therefore finds no ink.
    for (int y = std::max(0, r.top); y <= std::min(image.height() - 1, r.bottom); ++y)
        for (int x = std::max(0, r.left); x <= std::min(image.width() - 1, r.right); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

void DrawAll(QImage& image, const std::vector<ZyDrawRoot*>& graphs)
{
    ZyPainterDrawContext dc(&image);
    for (ZyDrawRoot* graph : graphs)
        graph->Draw(&dc, DrawModeNormal, 0);
}
} // namespace

TEST(SequenceGraphsRender, SequenceDiagram)
{
    BoundObject a("a", P(60, 20), SequenceDiagramCode);
    BoundObject b("b", P(300, 20), SequenceDiagramCode);
    ZyActivationGraph bar(P(0, 120), P(20, 200), 0);
    // The bar was made at x 0 and is moved onto the lifeline here. The object spans x 60 to 140,
    // so its lifeline is at 100 and the 20-wide bar covers 90 to 110.
    a.graph.InsertActivation(&bar);
    ZyDestructionMarkerGraph marker(P(0, 380), P(), 0);
    // In the same way the marker lands on b's lifeline at x 340, centred on y 380.
    b.graph.AddDestructionMarker(&marker);
    BoundMessage call("call", &a.graph, &b.graph, SequenceDiagramCode);
    // The position counts from the bottom of the object boxes at y 80, so 60 puts the message at y
    // 140.
    call.graph.SetPosInLifeLine(60);
    BoundMessage self("self", &a.graph, &a.graph, SequenceDiagramCode);
    self.graph.SetPosInLifeLine(120);
    // The loop starts at the bar's right side, x 110, so a width of 100 puts its far side at x
    // 210. It runs from y 200 to 230.
    self.graph.SetWidth(100);
    self.graph.SetHeight(30);

    QImage image = Blank();
    DrawAll(image, {&a.graph, &b.graph, &bar, &marker, &call.graph, &self.graph});
    const struct
    {
        const char* what;
        ZyDrawRect probe;
    } probes[] = {
        {"object a", {60, 20, 140, 80}},
        {"object b", {300, 20, 380, 80}},
        {"a's lifeline below its bar", {99, 250, 101, 300}},
        {"bar", {90, 120, 110, 200}},
        {"marker", {331, 371, 349, 389}},
        {"message line", {150, 139, 300, 141}},
        {"self loop's far side", {208, 205, 212, 225}},
        {"message label", {150, 115, 300, 138}},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(HasInk(image, p.probe)) << p.what;
    // Below the marker b's lifeline has ended.
    EXPECT_FALSE(HasInk(image, {339, 392, 341, 470}));
}

TEST(SequenceGraphsRender, CollaborationAndObjectDiagrams)
{
    BoundObject a("a", P(20, 20), CollaboratoryDiagramCode);
    BoundObject b("b", P(400, 20), CollaboratoryDiagramCode);
    ZyObjectLinkGraph link(0);
    link.SetCtrlPoints({P(100, 50), P(400, 50)});
    link.SetBaseObj(&a.graph);
    link.SetDesObj(&b.graph);
    // The link is also registered with both objects. The message below is given only the objects,
    // never the link itself.
    a.graph.AddObjectLink(&link);
    b.graph.AddObjectLink(&link);
    BoundMessage message("go", &a.graph, &b.graph, CollaboratoryDiagramCode);
    // The link's middle is at x 250, so an arrow 100 long covers x 200 to 300. A distance of 16
    // lifts it from y 50 to y 34, inside the probed rows 33 to 35.
    message.graph.SetMessageLineLen(100.0);
    message.graph.SetDistanceToLink(16);
    BoundObject shown("shown", P(20, 300), ObjectDiagramCode);

    QImage image = Blank();
    DrawAll(image, {&a.graph, &b.graph, &link, &message.graph, &shown.graph});
    EXPECT_TRUE(HasInk(image, {20, 20, 100, 80}));
    EXPECT_TRUE(HasInk(image, {400, 20, 480, 80}));
    EXPECT_TRUE(HasInk(image, {200, 49, 300, 51})) << "link";
    EXPECT_TRUE(HasInk(image, {200, 33, 300, 35})) << "message arrow 16 px above the link";
    EXPECT_TRUE(HasInk(image, {20, 300, 100, 390})) << "object-diagram box";
    EXPECT_TRUE(HasInk(image, {21, 329, 99, 331})) << "its name compartment's divider";
}

TEST(SequenceGraphsRender, EchoesDrawnTwiceLeaveNoTrace)
{
    ZyObjectGraph object(P(30, 10));
    object.SetDiagramType(SequenceDiagramCode);
    ZyActivationGraph bar(P(0, 80), P(20, 110), 0);
    object.InsertActivation(&bar);
    ZyDestructionMarkerGraph marker(P(70, 100), P(), 0);
    ZyObjectLinkGraph link(0);
    link.SetCtrlPoints({P(5, 5), P(80, 60), P(150, 20)});
    const std::vector<std::pair<const char*, ZyDrawRoot*>> graphs = {
        {"object", &object}, {"bar", &bar}, {"marker", &marker}, {"link", &link}};
    for (const auto& [what, graph] : graphs)
    {
        const QImage original = graphtest::NoisyImage();
        QImage image = original;
        {
            ZyPainterDrawContext dc(&image);
            graph->DrawCtrlLine(&dc, true);
        }
        // Without this check, an echo that drew nothing would pass the final comparison.
        EXPECT_NE(image, original) << what;
        {
            // The second echo gets a new context, so it must cancel the first without relying on
            // any drawing state left over from it.
            ZyPainterDrawContext dc(&image);
            graph->DrawCtrlLine(&dc, true);
        }
        EXPECT_EQ(image, original) << what;
    }
}
