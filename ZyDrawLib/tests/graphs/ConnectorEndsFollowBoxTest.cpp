// Every kind of box takes the ends of every kind of connector (and an object's
// or actor's object links) along when it changes size, whatever changes it: a
// new size as the Size page sets it, a rename fitted at the next drawing,
// Adjust to Text. Each end stays on the box's outline at the same share of
// the side it sits on.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "DrawModeCode.h"
#include "ElementTypeCode.h"
#include "GraphTestSupport.h"
#include "CreateToolTestSupport.h"
#include "ZyActivityGraph.h"
#include "ZyActorGraph.h"
#include "ZyClassGraph.h"
#include "ZyComponentGraph.h"
#include "ZyDecisionGraph.h"
#include "ZyDeviceGraph.h"
#include "ZyGraphFactory.h"
#include "ZyGraphObject.h"
#include "ZyInterfaceGraph.h"
#include "ZyNodeGraph.h"
#include "ZyNoteGraph.h"
#include "ZyObjectGraph.h"
#include "ZyObjectLinkGraph.h"
#include "ZyObjectRoot.h"
#include "ZyPackageGraph.h"
#include "ZyPainterDrawContext.h"
#include "ZyRelationGraph.h"
#include "ZyStateGraph.h"
#include "ZySynchronizationGraph.h"
#include "ZyUseCaseGraph.h"

using tooltest::P;
using tooltest::ToolDiagram;

namespace
{
const int kBoxKinds[] = {GraphTypeClass,     GraphTypeInterface, GraphTypeNote,     GraphTypePackage,
                         GraphTypeUseCase,   GraphTypeActor,     GraphTypeComponent, GraphTypeNode,
                         GraphTypeDevice,    GraphTypeActivity,  GraphTypeDecision, GraphTypeState,
                         GraphTypeSynchronization, GraphTypeObject};

const int kConnectorKinds[] = {GraphTypeAggregationRelation, GraphTypeAssociationRelation,
                               GraphTypeCompositionRelation, GraphTypeGeneralizationRelation,
                               GraphTypeRealizeRelation,     GraphTypeDependencyRelation,
                               GraphTypeRelationshipOfNode,  GraphTypeRelationshipOfNoteWithTheObject,
                               GraphTypeRelationshipOfUseCaseWithActor, GraphTypeTransition};

// The outline a connector's end stands on: the box, an actor's figure, or the
// diamond of a decision that a transition joins.
std::vector<P> Outline(ZyStaticObjectGraph& box, bool diamond)
{
    box.GenerateCtrlPoint();
    const std::vector<P>& h = box.GetCtrlPoints();
    if (diamond)
        return {h[1], h[3], h[5], h[7]};
    if (box.GetType() == GraphTypeActor)
        return {h[0], h[2], h[4], h[5], h[6]};
    const P s = box.GetStartPoint();
    const ZyDrawSize size = box.GetSize();
    return {s, P(s.x + size.cx, s.y), P(s.x + size.cx, s.y + size.cy), P(s.x, s.y + size.cy)};
}

// An end's place as shares of the box's width and height.
std::pair<double, double> Share(const P& p, ZyStaticObjectGraph& box)
{
    const P s = box.GetStartPoint();
    const ZyDrawSize size = box.GetSize();
    return {double(p.x - s.x) / std::max(1, size.cx), double(p.y - s.y) / std::max(1, size.cy)};
}

enum class Way
{
    Wider,
    Narrower,
    RenamedAndDrawn,
    AdjustToText
};

// Changes the box's size the way a user's command does.
void Resize(ZyStaticObjectGraph& box, Way way, QImage& page)
{
    ZyPainterDrawContext dc(&page);
    const ZyDrawSize size = box.GetSize();
    switch (way)
    {
    case Way::Wider:
        box.SetAutoAdjust(0);
        box.SetSize(ZyDrawSize(size.cx + 90, size.cy + 40));
        break;
    case Way::Narrower:
        box.SetAutoAdjust(0);
        box.SetSize(ZyDrawSize(std::max(30, size.cx - 50), std::max(20, size.cy - 20)));
        break;
    case Way::RenamedAndDrawn:
        box.GetUMLGraphObj()->GetObject()->SetName("A much longer name that the box is fitted to");
        box.SetAutoAdjust(1);
        box.Draw(&dc, DrawModeNormal, 0);
        break;
    case Way::AdjustToText:
        box.GetUMLGraphObj()->GetObject()->SetName("Go");
        box.AutoAdjustMeasuredBy(dc);
        break;
    }
}
} // namespace

TEST(ConnectorEndsFollowBox, EveryBoxTakesEveryKindOfEndAlong)
{
    for (int kind : kBoxKinds)
        for (Way way : {Way::Wider, Way::Narrower, Way::RenamedAndDrawn, Way::AdjustToText})
        {
            SCOPED_TRACE("box " + std::to_string(kind) + ", way " + std::to_string(static_cast<int>(way)));
            const bool interactive = kind == GraphTypeActor || kind == GraphTypeObject;
            ToolDiagram diagram(interactive ? CollaboratoryDiagramCode : ClassDiagramCode);
            ZyStaticObjectGraph* box = tooltest::MakeNodeKind(diagram, kind);
            ASSERT_NE(box, nullptr);
            box->SetStartPoint(P(400, 300));
            diagram.Register(box);
            if (auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(box))
                object->SetDiagramType(CollaboratoryDiagramCode);
            box->GetUMLGraphObj()->GetObject()->SetName("Box");
            box->SetAutoAdjust(0);
            box->SetSize(ZyDrawSize(160, 100));
            ZyClassGraph* far = diagram.Make<ZyClassGraph>();
            far->SetStartPoint(P(0, 0));
            far->GenerateCtrlPoint();

            // Each kind of connector from the far node, arriving at its own
            // place round the box: along the top, down the right side, along
            // the bottom, down the left side.
            std::vector<std::unique_ptr<ZyRelationGraph>> connectors;
            const std::size_t kinds = std::size(kConnectorKinds);
            const P s = box->GetStartPoint();
            const int w = box->GetSize().cx;
            const int h = box->GetSize().cy;
            for (std::size_t i = 0; i < kinds; ++i)
            {
                std::unique_ptr<ZyRelationGraph> connector(
                    dynamic_cast<ZyRelationGraph*>(ZyGraphFactory::Create(kConnectorKinds[i])));
                ASSERT_NE(connector, nullptr);
                const double t = 0.15 + 0.7 * double(i / 4) / ((kinds + 3) / 4);
                const P onBox = i % 4 == 0   ? P(s.x + int(w * t), s.y)
                                : i % 4 == 1 ? P(s.x + w, s.y + int(h * t))
                                : i % 4 == 2 ? P(s.x + int(w * t), s.y + h)
                                             : P(s.x, s.y + int(h * t));
                const P away = i % 4 == 0   ? P(onBox.x, onBox.y - 120)
                               : i % 4 == 1 ? P(onBox.x + 120, onBox.y)
                               : i % 4 == 2 ? P(onBox.x, onBox.y + 120)
                                            : P(onBox.x - 120, onBox.y);
                connector->SetCtrlPoints({away, onBox});
                connector->SetBaseObj(far);
                connector->SetDesObj(box);
                // Where the connector's own kind puts an end on this box (a
                // transition's on a decision's diamond).
                connector->AdjustFirstOrLastPos(0);
                connectors.push_back(std::move(connector));
            }
            ZyObjectLinkGraph link(0);
            auto* object = dynamic_cast<ZyInteractiveObjectGraph*>(box);
            if (object != nullptr)
            {
                link.SetCtrlPoints({P(s.x + w, s.y + h * 3 / 5), P(s.x + w + 150, s.y + h * 3 / 5)});
                link.SetBaseObj(object);
                ASSERT_EQ(object->AddObjectLink(&link), 1);
                link.AdjustFirstOrLastPos(1);
            }

            std::vector<std::pair<double, double>> before;
            for (const auto& connector : connectors)
                before.push_back(Share(connector->GetCtrlPoints().back(), *box));
            const std::pair<double, double> linkBefore =
                object != nullptr ? Share(link.GetCtrlPoints().front(), *box) : std::pair(0.0, 0.0);
            const ZyDrawSize sizeBefore = box->GetSize();

            QImage page(1200, 900, QImage::Format_RGB32);
            Resize(*box, way, page);
            // Packages and bars have no text to fit.
            const bool fitsNoText =
                (way == Way::RenamedAndDrawn || way == Way::AdjustToText) && box->GetSize() == sizeBefore;
            EXPECT_TRUE(fitsNoText || box->GetSize() != sizeBefore) << "the box changed size";

            for (std::size_t i = 0; i < connectors.size() && !fitsNoText; ++i)
            {
                SCOPED_TRACE("connector " + std::to_string(kConnectorKinds[i]));
                const P end = connectors[i]->GetCtrlPoints().back();
                const bool diamond = kind == GraphTypeDecision && kConnectorKinds[i] == GraphTypeTransition;
                EXPECT_LE(graphtest::DistanceToOutline(end, Outline(*box, diamond)), 1.5) << end.x << "," << end.y;
                // An actor's figure comes to a point below its name: the
                // ends under it slide onto that point's sides.
                const bool underActor = kind == GraphTypeActor && i % 4 == 2;
                if (!diamond && !underActor)
                {
                    const std::pair<double, double> after = Share(end, *box);
                    const ZyDrawSize size = box->GetSize();
                    EXPECT_NEAR(after.first, before[i].first, 3.0 / size.cx);
                    EXPECT_NEAR(after.second, before[i].second, 3.0 / size.cy);
                }
            }
            if (object != nullptr && !fitsNoText)
            {
                const P end = link.GetCtrlPoints().front();
                EXPECT_LE(graphtest::DistanceToOutline(end, Outline(*box, false)), 1.5) << "the object link";
                const std::pair<double, double> after = Share(end, *box);
                EXPECT_NEAR(after.second, linkBefore.second, 3.0 / box->GetSize().cy);
            }
            if (object != nullptr)
                object->RemoveObjectLink(&link);
            for (const auto& connector : connectors)
            {
                connector->SetBaseObj(nullptr);
                connector->SetDesObj(nullptr);
            }
        }
}
