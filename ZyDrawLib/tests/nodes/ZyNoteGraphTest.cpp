/*
 * Checks how a note shape takes its size from its text, draws its outline and text, drags an
 * anchor line along, and gets its stored object. Text reaches the shape through a ZyGraphObject
 * wrapped round a ZyNote, which has to be set before the shape is measured or drawn. Drawing is
 * judged from the calls noted by a recording context, or from the pixels of an image. Where a test
 * lets the shape generate its own object, the test also has to free it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "NodeTestSupport.h"
#include "ZyEndGraph.h"
#include "ZyFactory.h"
#include "ZyNote.h"
#include "ZyNoteGraph.h"
#include "ZyToolStrings.h"
#include "ZyRecordingDrawContext.h"

using graphtest::Boxed;
using graphtest::P;
using graphtest::RecordingConnector;
using Calls = std::vector<std::string>;

namespace
{
// A note element with its graph object, for binding to a shape. A shape keeps a pointer to
// `object`, so the tests declare the Bound before the shape and it is destroyed after it.
struct Bound
{
    explicit Bound(const std::string& content) : element(std::make_unique<ZyNote>("Note", nullptr))
    {
        element->SetContent(content);
    }
    // Has to stay declared before `object`, whose initializer reads this pointer; members are
    // initialised in declaration order.
    std::unique_ptr<ZyNote> element;
    ZyGraphObject object{nullptr, element.get()};
};
} // namespace

// Width is 8 per column of the longest line plus 14, height 16 per line plus 4. "one\ntwo lines"
// has 9 columns and 2 lines, giving 86 x 36; a tab counts as 4 columns, so "\tab" has 6. Empty
// text counts no line at all, which leaves 14 x 4.
TEST(ZyNoteGraph, AutoAdjustFitsLinesAndColumns)
{
    const struct
    {
        const char* text;
        ZyDrawSize size;
    } cases[] = {
        {"Default note", {8 * 12 + 14, 16 + 4}},
        {"", {14, 4}},
        {"one\ntwo lines", {8 * 9 + 14, 2 * 16 + 4}},
        {"\tab", {8 * 6 + 14, 16 + 4}},
    };
    for (const auto& c : cases)
    {
        Bound b(c.text);
        ZyNoteGraph note(P(5, 5));
        EXPECT_EQ(note.GetSize(), ZyDrawSize(100, 100));
        note.SetUMLGraphObj(&b.object);
        note.AutoAdjust();
        EXPECT_EQ(note.GetSize(), c.size) << c.text;
        EXPECT_EQ(note.GetStartPoint(), P(5, 5));
        EXPECT_EQ(note.GetAutoAdjust(), 1);
    }
}

TEST(ZyNoteGraph, OutlineHasAFoldedCornerAndIsNeverFilled)
{
    ZyNoteGraph note;
    ZyRecordingDrawContext dc;
    note.Draw(&dc, DrawModeNormal, 0);
    // Filled figures are in the filter too, so one drawn by mistake would show up as an extra
    // entry. The 10 px fold sits at the top right: the top edge stops at x 90 and the right edge
    // starts at y 10.
    EXPECT_EQ(dc.CallsNamed({"MoveTo", "LineTo", "Rectangle", "Polygon", "Ellipse"}),
              Calls({"MoveTo(0,0)", "LineTo(0,100)", "MoveTo(0,0)", "LineTo(90,0)", "MoveTo(90,0)", "LineTo(90,10)",
                     "MoveTo(90,0)", "LineTo(100,10)", "MoveTo(90,10)", "LineTo(100,10)", "MoveTo(100,10)",
                     "LineTo(100,100)", "MoveTo(0,100)", "LineTo(100,100)"}));
}

TEST(ZyNoteGraph, TextWrapsBesideTheFoldAsTyped)
{
    Bound b("Tom & Jerry\tthe cat");
    ZyNoteGraph note(P(10, 10));
    note.SetUMLGraphObj(&b.object);
    // Without this, drawing would first fit the size to the text, and the 100 x 100 box behind the
    // expected rectangle would be gone.
    note.SetAutoAdjust(0);
    ZyRecordingDrawContext dc;
    note.Draw(&dc, DrawModeNormal, 0);
    // The text area spans the full height beside the fold, deflated by 2; a
    // tab takes the 4 columns the size estimate counts.
    EXPECT_EQ(nodetest::Texts(dc.Calls()),
              Calls({"DrawText(\"Tom & Jerry    the cat\",12,12,98,108,0x00000010)"}));

    // Real text stays inside the box.
    Bound longText(std::string(2000, 'x') + " " + std::string(50, 'y'));
    ZyNoteGraph small(P(20, 20));
    small.SetUMLGraphObj(&longText.object);
    small.SetAutoAdjust(0);
    QImage image = nodetest::WhiteImage(200, 200);
    {
        // The painter lives in its own block so that painting has ended before the image is read.
        ZyPainterDrawContext painter(&image);
        small.Draw(&painter, DrawModeNormal, 0);
    }
    // 101 wide because the edge lines at x and y 120 belong to the box: 20 to 120 inclusive.
    EXPECT_TRUE(QRect(20, 20, 101, 101).contains(nodetest::InkArea(image)));
    // This area begins 3 px inside the left and top edges and ends at x 102, short of the fold at
    // 110, so ink found here comes from the text rather than the outline.
    EXPECT_GT(nodetest::InkIn(image, QRect(23, 23, 80, 80)), 0);
}

// Moving the note shifts the anchor's near point by the same amount. With two points the far one
// is then placed anew: (150,212) moves to (160,212), level with the centre (212,212), so the far
// end lands 12 px left of it at (200,212).
TEST(ZyNoteGraph, MoveKeepsAStraightAnchorOnAnEndState)
{
    // The end state at (200, 200), 24 wide: centre (212, 212), radius 12.
    const struct
    {
        std::vector<P> path;
        P by;
        std::vector<P> expected;
    } cases[] = {
        // The far end is put 12 px from the centre toward the moved first point.
        {{P(150, 212), P(205, 214)}, P(10, 0), {P(160, 212), P(200, 212)}},
        {{P(212, 80), P(209, 205)}, P(0, 10), {P(212, 90), P(212, 200)}},
        // With a bend point the far end stays.
        {{P(150, 212), P(180, 150), P(205, 205)}, P(10, 10), {P(160, 222), P(180, 150), P(205, 205)}},
    };
    for (const bool fromEnd : {false, true})
    {
        for (const auto& c : cases)
        {
            ZyNoteGraph note(P(0, 0));
            ZyEndGraph end(P(200, 200));
            RecordingConnector anchor;
            // The same anchor drawn either way round.
            std::vector<P> path = c.path;
            std::vector<P> expected = c.expected;
            if (fromEnd)
            {
                std::reverse(path.begin(), path.end());
                std::reverse(expected.begin(), expected.end());
            }
            anchor.SetCtrlPoints(path);
            anchor.SetBaseObj(fromEnd ? static_cast<ZyStaticObjectGraph*>(&end) : &note);
            anchor.SetDesObj(fromEnd ? static_cast<ZyStaticObjectGraph*>(&note) : &end);
            note.Move(P(0, 0), c.by);
            EXPECT_EQ(anchor.GetCtrlPoints(), expected) << fromEnd;
            // Unhooks the anchor from both nodes while all three still exist.
            anchor.SetBaseObj(nullptr);
            anchor.SetDesObj(nullptr);
        }
    }
}

// A note drawn anew reads in the interface language; one bound to a stored
// note keeps the stored text.
TEST(ZyNoteGraph, ANewNoteReadsInTheInterfaceLanguage)
{
    // The call hands back the translator that was in place, which is kept so that it can be put
    // back below.
    const ZyToolStrings::Translator previous = ZyToolStrings::SetTranslator([](int id) -> const char* {
        return id == ZyToolStrings::DefaultNoteText ? "默认注释" : nullptr;
    });
    ZyNoteGraph note;
    ASSERT_EQ(note.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = note.GetUMLGraphObj();
    EXPECT_EQ(dynamic_cast<ZyNote*>(object->GetObject())->GetContent(), "默认注释");
    // The translator outlasts this test, and the next one expects the built-in "Default note".
    ZyToolStrings::SetTranslator(previous);
    // The element is fetched through the graph object, so it has to be taken over before that
    // object is destroyed on the next line.
    std::unique_ptr<ZyObjectRoot> element(object->GetObject());
    ZyFactory().DestoryGraphObject(&object);
}

TEST(ZyNoteGraph, BindingAndSample)
{
    ZyNoteGraph note;
    ASSERT_EQ(note.GenerateUMLGraphObj(), 1);
    ZyGraphObject* object = note.GetUMLGraphObj();
    const auto* made = dynamic_cast<ZyNote*>(object->GetObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetContent(), "Default note");
    ZyRecordingDrawContext dc;
    note.Draw(&dc, DrawModeNormal, 0);
    // Draw fitted the size without a call to AutoAdjust: 12 columns give 8 * 12 + 14 = 110, one
    // line gives 20.
    EXPECT_EQ(note.GetSize(), ZyDrawSize(110, 20));
    std::unique_ptr<ZyObjectRoot> element(object->GetObject());
    ZyFactory().DestoryGraphObject(&object);

    ZyRecordingDrawContext sample;
    ZyNoteGraph::DrawSample(&sample, ZyDrawSize(300, 50));
    EXPECT_EQ(sample.CallsNamed({"MoveTo"}).front(), "MoveTo(100,0)");
    // The sample's text starts at y 12, below the 10 px fold, whereas a placed note's text starts
    // 2 px under its top edge.
    EXPECT_EQ(nodetest::Texts(sample.Calls()), Calls({"DrawText(\"Zyvane\",102,12,188,98,0x00000025)"}));
}
