/*
 * Tests the interface box: a name compartment above a list of operations, split by a divider that
 * has a handle of its own, number 8. The tests bind a box to an interface element through a
 * graphic object, then size, draw, drag or read it and compare sizes, the divider height and the
 * recorded draw calls. Auto adjust links these steps: while it is on, drawing fits the box to its
 * text, and an accepted divider drag turns it off.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyClass.h"
#include "ZyFactory.h"
#include "ZyInterface.h"
#include "ZyInterfaceGraph.h"
#include "ZyMethod.h"
#include "ZyRecordingDrawContext.h"

using graphtest::Boxed;
using graphtest::P;
using Calls = std::vector<std::string>;

namespace
{
using Box = Boxed<ZyInterfaceGraph>;

// An interface element together with the graphic object that shows it, ready for SetUMLGraphObj.
// It must outlive the use of the box bound to it, since the box is handed a plain pointer.
struct Bound
{
    explicit Bound(const std::string& name) : element(std::make_unique<ZyInterface>(name, nullptr)) {}
    // Declared before object on purpose: object is initialised from element.get(), and members are
    // destroyed in reverse order, so the element outlives the object that points to it.
    std::unique_ptr<ZyInterface> element;
    ZyGraphObject object{nullptr, element.get()};
};
} // namespace

TEST(ZyInterfaceGraph, NewBoxHasTheDividerHandle)
{
    ZyInterfaceGraph box(P(10, 20));
    box.GenerateCtrlPoint();
    EXPECT_EQ(box.GetSize(), ZyDrawSize(120, 80));
    EXPECT_EQ(box.GetNameHeight(), 40);
    ASSERT_EQ(box.GetCtrlPointCount(), 9);
    EXPECT_EQ(box.GetCtrlPoints()[8], P(70, 60));
}

TEST(ZyInterfaceGraph, AutoAdjust)
{
    const struct
    {
        const char* name;
        const char* stereotype;
        int methods;
        // Width is 8 per column plus 4, and height is the name compartment plus 16 per operation
        // line plus 4. "Shapes" falls back to 8 columns: 8 * 8 + 4 = 68, and 20 + 16 + 4 = 40.
        // With a stereotype, "<<interface>>" is the widest text at 13 columns, giving 108, and its
        // extra line raises the name compartment from 20 to 36.
        ZyDrawSize size;
        int nameHeight;
    } cases[] = {
        // No operations still counts 8 columns and one empty line.
        {"Shapes", "", 0, {68, 40}, 20},
        {"IShapeList", "interface", 0, {108, 56}, 36},
        // " + m0()  : int" is drawn 14 characters wide, more than the 2 + 3 + 8 columns counted.
        {"IShapeList", "", 3, {8 * 14 + 4, 20 + 3 * 16 + 4}, 20},
    };
    for (const auto& c : cases)
    {
        Bound b(c.name);
        b.element->SetStereoType(c.stereotype);
        for (int i = 0; i < c.methods; ++i)
            ASSERT_EQ(b.element->AddMethod(new ZyMethod("m" + std::to_string(i), "int")), 1);
        Box box;
        box.SetUMLGraphObj(&b.object);
        box.AutoAdjust();
        EXPECT_EQ(box.GetSize(), c.size) << c.name << " " << c.stereotype;
        EXPECT_EQ(box.GetNameHeight(), c.nameHeight);
        EXPECT_EQ(box.GetAutoAdjust(), 1);
    }
}

TEST(ZyInterfaceGraph, TheFactorysInterfaceShowsItsStereotype)
{
    ZyInterfaceGraph box;
    ASSERT_EQ(box.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = box.GetUMLGraphObj();
    EXPECT_EQ(object->m_iHeightLayer[0], 40);
    // The name is set after the binding, so Draw has to measure the new text: the compartment
    // height of 40 stored above gives way to the fitted 36, and the box becomes 108 by 56.
    object->GetObject()->SetName("IShapeList");
    ZyRecordingDrawContext dc;
    box.Draw(&dc, DrawModeNormal, 0);
    EXPECT_EQ(box.GetSize(), ZyDrawSize(108, 56));
    EXPECT_EQ(nodetest::Texts(dc.Calls()), Calls({"DrawText(\"<<interface>>\",2,2,106,18,0x00000025)",
                                                  "DrawText(\"IShapeList\",2,18,106,34,0x00000025)"}));
    // The element pointer is taken out first, because the graphic object it is read from is
    // destroyed on the next line. The element is then freed separately at the end of the scope.
    std::unique_ptr<ZyObjectRoot> element(object->GetObject());
    ZyFactory().DestoryGraphObject(&object);
}

TEST(ZyInterfaceGraph, DividerDrag)
{
    const struct
    {
        // The divider starts at 40 in a box 80 high and has to stay strictly inside it, so 1 to 79
        // are accepted. A drag to 0 or 80 is refused as a whole, which also leaves auto adjust on.
        int dy;
        int nameHeight;
        int autoAdjust;
    } cases[] = {
        {10, 50, 0}, {-40, 40, 1}, {-39, 1, 0}, {40, 40, 1}, {39, 79, 0}, {0, 40, 0}, // sideways only: accepted
    };
    for (const auto& c : cases)
    {
        Box box;
        box.SetBox(0, 0, 120, 80);
        box.ChangeSize(8, box.GetCtrlPoints()[8] + P(c.dy == 0 ? 5 : 0, c.dy));
        EXPECT_EQ(box.GetNameHeight(), c.nameHeight) << c.dy;
        EXPECT_EQ(box.GetAutoAdjust(), c.autoAdjust) << c.dy;
        EXPECT_EQ(box.GetSize(), ZyDrawSize(120, 80));
    }
}

TEST(ZyInterfaceGraph, OperationsOnePerLineStaticUnderlined)
{
    Bound b("IShape");
    auto* area = new ZyMethod("area", "double");
    area->SetAttr(VisibilityPublic | FlagStatic);
    b.element->AddMethod(area);
    auto* draw = new ZyMethod("draw", "void");
    draw->SetAttr(VisibilityNone);
    b.element->AddMethod(draw);
    Box box;
    box.SetUMLGraphObj(&b.object);
    box.SetBox(0, 0, 150, 80);
    // With auto adjust off the box stays 150 by 80 and the divider stays at 40, so the operations
    // start at 42 and follow every 16 pixels.
    box.SetAutoAdjust(0);
    ZyRecordingDrawContext dc;
    box.Draw(&dc, DrawModeNormal, 0);
    const Calls calls = dc.CallsNamed({"DrawText", "SelectFont"});
    const std::string font = calls[0];
    std::string underlined = font;
    // The recorded font call ends in ")", so the underline mark goes in just before that last
    // character.
    underlined.insert(underlined.size() - 1, ",underline");
    // A new interface element carries the stereotype "interface".
    EXPECT_EQ(calls, Calls({font, "DrawText(\"<<interface>>\",2,2,148,18,0x00000025)",
                            "DrawText(\"IShape\",2,18,148,34,0x00000025)", underlined,
                            "DrawText(\" + area()  : double\",2,42,148,58,0x00000000)", font,
                            "DrawText(\"draw()  : void\",2,58,148,74,0x00000000)"}));

    // Lower than the name compartment: no divider, no operations.
    box.SetBox(0, 0, 150, 30);
    ZyRecordingDrawContext low;
    box.Draw(&low, DrawModeNormal, 0);
    EXPECT_EQ(low.CallsNamed({"MoveTo", "LineTo"}), Calls());
    EXPECT_EQ(nodetest::Texts(low.Calls()), Calls({"DrawText(\"<<interface>>\",2,2,148,18,0x00000025)",
                                                   "DrawText(\"IShape\",2,18,148,28,0x00000025)"}));
}

TEST(ZyInterfaceGraph, ReadRefusesAClass)
{
    ZyClass cls("Order", nullptr);
    ZyGraphObject object(nullptr, &cls);
    // A height unlike the default 40, so a refused read that copied it anyway would show.
    object.m_iHeightLayer[0] = 7;
    ZyInterfaceGraph box;
    box.SetUMLGraphObj(&object);
    EXPECT_EQ(box.ReadFromUMLGraphObj(), 0);
    EXPECT_EQ(box.GetNameHeight(), 40);

    Bound b("IShape");
    b.object.m_iHeightLayer[0] = 33;
    box.SetUMLGraphObj(&b.object);
    ASSERT_EQ(box.ReadFromUMLGraphObj(), 1);
    EXPECT_EQ(box.GetNameHeight(), 33);
}

TEST(ZyInterfaceGraph, EchoAndSample)
{
    Box box;
    box.SetBox(10, 10, 120, 80);
    ZyRecordingDrawContext dc;
    const ZyDrawState before = dc.GetState();
    box.DrawCtrlLine(&dc, true);
    EXPECT_EQ(dc.CallsNamed({"Rectangle", "MoveTo", "LineTo"}),
              Calls({"Rectangle(10,10,130,90)", "MoveTo(10,50)", "LineTo(130,50)"}));
    EXPECT_EQ(dc.GetState(), before);

    ZyRecordingDrawContext sample;
    // The 120 by 80 sample is centred in the 200 by 100 area, at (200 - 120) / 2 = 40 and (100 -
    // 80) / 2 = 10. Its divider lies 50 below the top, not 40 as in the echo above.
    ZyInterfaceGraph::DrawSample(&sample, ZyDrawSize(200, 100));
    EXPECT_EQ(sample.CallsNamed({"Rectangle", "MoveTo", "LineTo", "DrawText"}),
              Calls({"Rectangle(40,10,160,90)", "MoveTo(40,60)", "LineTo(160,60)",
                     "DrawText(\"<<interface>>\",42,12,158,28,0x00000025)",
                     "DrawText(\"Zyvane\",42,28,158,44,0x00000025)"}));
}
