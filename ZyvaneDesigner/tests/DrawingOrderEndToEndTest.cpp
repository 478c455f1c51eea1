// What is in front on a diagram stays in front after Save and reopening, in
// the real main window: free shapes and nodes drawn over each other, and
// reordered with the Order bar. A drawing whose order the file's lists give
// anyway is written as files were before, without places.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "DiagramModelInMainWindow.h"
#include "DiagramToolMode.h"
#include "PaletteModeTable.h"
#include "ViewMouse.h"
#include "ZyClassGraph.h"
#include "ZyDrawRect.h"
#include "ZyDrawRoot.h"
#include "ZyGraphObject.h"
#include "ZyModelFile.h"
#include "ZyModifyCmd.h"
#include "ZyObjectRoot.h"
#include "ZyRectangleGraph.h"
#include "ZyTextGraph.h"

namespace {

using modeltest::DiagramModelInMainWindow;

enum class Kind { Class, Text, Rectangle };

struct OrderCase
{
    const char* name;
    // Drawn first, then the second over it, a little lower and to the right.
    Kind first;
    Kind second;
    // An Order command on one of them, or two (Bring forward, then Send
    // backward) that put it back on its layer in front of the other; 0 for
    // none.
    int command;
    int secondCommand;
    bool onFirst;
    bool firstInFront;
    // Whether the file must keep each graph's place: only where the layers
    // and the file's lists do not give the order.
    bool placesWritten;
};

const OrderCase kCases[] = {
    {"text brought to front over the class drawn after it", Kind::Text, Kind::Class, ID_ORDER_BRING_TO_FRONT, 0, true,
     true, false},
    {"text drawn over the class sent to back", Kind::Class, Kind::Text, ID_ORDER_SEND_TO_BACK, 0, false, true, false},
    {"node drawn over a shape", Kind::Text, Kind::Class, 0, 0, false, false, false},
    {"text drawn over a node", Kind::Class, Kind::Text, 0, 0, false, false, true},
    {"rectangle drawn over a node", Kind::Class, Kind::Rectangle, 0, 0, false, false, true},
    {"class brought forward and sent backward over a class", Kind::Class, Kind::Class, ID_ORDER_BRING_FORWARD,
     ID_ORDER_SEND_BACKWARD, true, true, true},
    {"rectangle brought forward and sent backward over a class", Kind::Rectangle, Kind::Class,
     ID_ORDER_BRING_FORWARD, ID_ORDER_SEND_BACKWARD, true, true, true},
};

class DrawingOrderEndToEndTest : public testing::TestWithParam<OrderCase>
{
protected:
    DrawingOrderEndToEndTest() : model(env) {}

    // Inside the graph's box, near its top-left corner, where the graph
    // drawn over it does not reach.
    QPoint Corner(ZyDrawRoot* graph) const { return modeltest::InBox(*view, graph, true); }

    ZyDrawRoot* Draw(Kind kind, QPoint at)
    {
        const std::size_t before = view->Graphs().size();
        const int command =
            kind == Kind::Class ? ID_PALETTE_CLASS : kind == Kind::Text ? ID_SHAPE_TEXT : ID_SHAPE_RECTANGLE;
        model.frame->Registry().Action(command)->trigger();
        QApplication::processEvents();
        viewtest::Click(*view, at);
        if (kind != Kind::Class) {
            viewtest::Send(*view, QEvent::MouseMove, at + QPoint(110, 70));
            viewtest::Click(*view, at + QPoint(110, 70));
        }
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        QApplication::processEvents();
        return view->Graphs().size() > before ? view->Graphs().back().graph : nullptr;
    }

    // What the graph shows, to find it again after reopening.
    static std::string Identity(ZyDrawRoot* graph)
    {
        ZyGraphObject* record = graph->GetUMLGraphObj();
        if (record && record->GetObject())
            return "class " + record->GetObject()->GetName();
        return dynamic_cast<ZyTextGraph*>(graph) ? "text" : "rectangle";
    }

    ZyDrawRoot* Find(const std::string& identity) const
    {
        for (const auto& pair : view->Graphs())
            if (Identity(pair.graph) == identity)
                return pair.graph;
        return nullptr;
    }

    // Drawn later is drawn over.
    bool InFront(ZyDrawRoot* over, ZyDrawRoot* under) const
    {
        const std::vector<ZyDrawRoot*> order = view->ModifyCmd().GetAllObjs();
        return std::find(order.begin(), order.end(), over) > std::find(order.begin(), order.end(), under);
    }

    DesignerTestEnvironment env;
    DiagramModelInMainWindow model;
    CZyDiagramView* view = nullptr;
};

TEST_P(DrawingOrderEndToEndTest, WhatIsInFrontStaysInFrontAfterSaveAndReopening)
{
    const OrderCase& c = GetParam();
    ASSERT_TRUE(model.Start());
    view = model.Open(ClassDiagramCode);
    ASSERT_NE(view, nullptr);
    ZyDrawRoot* first = Draw(c.first, QPoint(200, 200));
    ZyDrawRoot* second = Draw(c.second, QPoint(240, 230));
    ASSERT_TRUE(first && second);
    if (c.command != 0) {
        ZyDrawRoot* chosen = c.onFirst ? first : second;
        viewtest::Click(*view, Corner(chosen));
        ASSERT_EQ(view->ModifyCmd().GetAllHotObjs().size(), 1u);
        ASSERT_EQ(view->ModifyCmd().GetAllHotObjs().front(), chosen);
        model.frame->Registry().Action(c.command)->trigger();
        if (c.secondCommand != 0)
            model.frame->Registry().Action(c.secondCommand)->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(InFront(first, second), c.firstInFront) << "before saving";
    const std::string firstIs = Identity(first);
    const std::string secondIs = Identity(second);
    ASSERT_NE(firstIs, secondIs);

    ASSERT_TRUE(model.RunOnModel(ID_MODEL_SAVE));
    ASSERT_FALSE(model.Model()->IsDocumentModified());
    std::string stored;
    ASSERT_TRUE(ZyModelFile::StoredPlainText(*model.Model(), stored));
    EXPECT_EQ(stored.find("DrawOrder") != std::string::npos, c.placesWritten);
    ASSERT_TRUE(model.RunOnModel(ID_MODEL_CLOSE));
    ASSERT_EQ(model.Model(), nullptr);
    env.services.paths = {model.path};
    ASSERT_TRUE(maintest::RunMenuItem(*model.frame, ID_MODEL_OPEN));
    QApplication::processEvents();
    ASSERT_NE(model.Model(), nullptr);
    view = model.Open(ClassDiagramCode);
    ASSERT_NE(view, nullptr);

    ZyDrawRoot* firstAgain = Find(firstIs);
    ZyDrawRoot* secondAgain = Find(secondIs);
    ASSERT_TRUE(firstAgain && secondAgain);
    EXPECT_EQ(InFront(firstAgain, secondAgain), c.firstInFront) << "after reopening";
    // Opening and looking leave the model as it was saved.
    EXPECT_FALSE(model.Model()->IsDocumentModified());
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingOrderEndToEndTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
