/*
 * Drives DiagramViewCommands without a view widget and checks what it reports and what it changes.
 * The tests build a CommandsFixture, select graphs where the case needs them, call UpdateCommand,
 * ExecuteCommand or OnKeyDown, and then read the graphs, the model's modify flag and the calls the
 * host recorded. The commands object works over the edit context and an editor, which in turn uses
 * a clipboard, so these must be built first. The fixture ends by resetting the flag and the redraw
 * count, so a test sees just the effects of its own commands.
 */
#include <gtest/gtest.h>


#include "DiagramEditFixture.h"
#include "DiagramGraphEditor.h"
#include "DiagramViewCommands.h"
#include "GraphClipboard.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyRectangleGraph.h"

namespace
{
using Cmd = DiagramViewCommands;

// Two class graphs at (20, 20) and (300, 120) with an association between them: enough to tell
// rules for nodes from rules for connectors.
struct CommandsFixture : DiagramEditFixture
{
    // The base is constructed first, so its context is ready for the editor and the commands. The
    // null arguments leave out the printer, which the IdPrint check relies on.
    CommandsFixture() : DiagramEditFixture(ClassDiagramCode), editor(context, clipboard), commands(context, editor, nullptr, nullptr)
    {
        ZyClass* a = package->CreateClass("A");
        ZyClass* b = package->CreateClass("B");
        first = Show(a, ZyDrawPoint(20, 20));
        second = Show(b, ZyDrawPoint(300, 120));
        connector = dynamic_cast<ZyRelationGraph*>(Show(Relate(package->CreateAssociationRelation("ab"), a, b)));
        // Building the graphs may set the flag and ask for redraws. Both are reset last, or the
        // checks for "nothing changed" and "one redraw" would count the setup.
        model.SetModifyFlag(false);
        host.redraws = 0;
    }

    // Also fails the test when the id is not handled at all, so a false result with no failure
    // means a known command that is disabled.
    bool Enabled(int id)
    {
        ICommandTarget::State state;
        EXPECT_TRUE(commands.UpdateCommand(id, state)) << id;
        return state.enabled;
    }

    // Members are constructed in this order: the editor takes the clipboard and the commands take
    // the editor. Moving one up would hand an unbuilt object to the next.
    GraphClipboard clipboard;
    DiagramGraphEditor editor;
    DiagramViewCommands commands;
    ZyGraphRoot* first = nullptr;
    ZyGraphRoot* second = nullptr;
    ZyRelationGraph* connector = nullptr;
};

// Commands that fit graphs to one another, so a single node, or a node with a connector, leaves
// them disabled.
const int kArrangeIds[] = {Cmd::IdLeftAlign,   Cmd::IdRightAlign,       Cmd::IdTopAlign,
                           Cmd::IdBottomAlign, Cmd::IdHorizontalSpace,  Cmd::IdVerticalSpace,
                           Cmd::IdSameWidth,   Cmd::IdSameHeight,       Cmd::IdSameSize};
// Commands that work on a single graph too, so one selected node enables them.
const int kSelectionIds[] = {Cmd::IdBringToFront,   Cmd::IdSendToBack,       Cmd::IdBringForward, Cmd::IdSendBackward,
                             Cmd::IdVerticalCenter, Cmd::IdHorizontalCenter, Cmd::IdAutoSize};
} // namespace

TEST(DiagramViewCommands, ArrangingNeedsTwoNodeGraphsAndTheOthersOneGraph)
{
    CommandsFixture f;
    struct Case
    {
        const char* name;
        std::vector<ZyDrawRoot*> selection;
        bool arrange;
        bool selectionCommands;
    };
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"one node", {f.first}, false, true},
        {"a node and a connector", {f.first, f.connector}, false, true},
        {"two nodes", {f.first, f.second}, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One fixture serves the four cases, so the previous selection has to go before the next
        // is added.
        f.tool.ClearHotObjs();
        for (ZyDrawRoot* graph : c.selection)
            f.tool.AddHotObj(graph);
        EXPECT_EQ(f.commands.CanArrange(), c.arrange);
        for (int id : kArrangeIds)
            EXPECT_EQ(f.Enabled(id), c.arrange) << id;
        for (int id : kSelectionIds)
            EXPECT_EQ(f.Enabled(id), c.selectionCommands) << id;
        // These stay enabled in every row of the table, even with nothing selected.
        for (int id : {Cmd::IdShowGrid, Cmd::IdShowRuler, Cmd::IdRefresh, Cmd::IdAdjustToText, Cmd::IdFormat,
                       Cmd::IdProperties})
            EXPECT_TRUE(f.Enabled(id)) << id;
    }
    ICommandTarget::State state;
    EXPECT_FALSE(f.commands.UpdateCommand(Cmd::IdPrint, state)) << "no printer given";
    EXPECT_FALSE(f.commands.UpdateCommand(12345, state));
}

TEST(DiagramViewCommands, ArrowKeysNudgeTheSelectionAndMarkTheDiagram)
{
    CommandsFixture f;
    f.Select({f.first, f.second});
    // The points are copied before the key press, since the graphs themselves move.
    const ZyDrawPoint a = f.first->GetLeftTopPoint();
    const ZyDrawPoint b = f.second->GetLeftTopPoint();
    EXPECT_TRUE(f.commands.OnKeyDown(Qt::Key_Left));
    EXPECT_EQ(f.first->GetLeftTopPoint(), a + ZyDrawPoint(-1, 0));
    EXPECT_EQ(f.second->GetLeftTopPoint(), b + ZyDrawPoint(-1, 0));
    EXPECT_TRUE(f.model.GetModifyFlag());
    // Two graphs moved but one redraw is expected: the nudge redraws once per key, not once per
    // graph.
    EXPECT_EQ(f.host.redraws, 1);
    struct Key
    {
        int key;
        ZyDrawPoint step;
    };
    for (const Key k : {Key{Qt::Key_Up, {0, -1}}, Key{Qt::Key_Right, {1, 0}}, Key{Qt::Key_Down, {0, 1}}})
    {
        const ZyDrawPoint before = f.first->GetLeftTopPoint();
        EXPECT_TRUE(f.commands.OnKeyDown(k.key));
        EXPECT_EQ(f.first->GetLeftTopPoint(), before + k.step);
    }
    // Delete is not taken by the key handler, which answers false and leaves the key to the
    // caller.
    EXPECT_FALSE(f.commands.OnKeyDown(Qt::Key_Delete));
}

TEST(DiagramViewCommands, CommandsOnAnEmptySelectionChangeNothing)
{
    CommandsFixture f;
    const ZyDrawPoint a = f.first->GetLeftTopPoint();
    f.commands.OnKeyDown(Qt::Key_Right);
    // With nothing selected the commands still return true: the result says the id was handled,
    // not that something changed.
    for (int id : kSelectionIds)
        EXPECT_TRUE(f.commands.ExecuteCommand(id));
    EXPECT_TRUE(f.commands.ExecuteCommand(Cmd::IdLeftAlign));
    EXPECT_EQ(f.first->GetLeftTopPoint(), a);
    EXPECT_FALSE(f.model.GetModifyFlag());
    EXPECT_EQ(f.host.redraws, 0);
}

TEST(DiagramViewCommands, ArrangingAndOrderingMarkTheDiagramModified)
{
    for (int id : {Cmd::IdTopAlign, Cmd::IdSameSize, Cmd::IdHorizontalCenter, Cmd::IdBringToFront, Cmd::IdAutoSize})
    {
        SCOPED_TRACE(id);
        // A fresh fixture per id, so the flag and the single redraw belong to that one command.
        CommandsFixture f;
        f.Select({f.first, f.second});
        EXPECT_TRUE(f.commands.ExecuteCommand(id));
        EXPECT_TRUE(f.model.GetModifyFlag());
        EXPECT_EQ(f.host.redraws, 1);
    }
    CommandsFixture f;
    f.Select({f.first, f.second});
    f.commands.ExecuteCommand(Cmd::IdTopAlign);
    EXPECT_EQ(f.first->GetLeftTopPoint().y, f.second->GetLeftTopPoint().y);
    // Centring uses the page in logical units: 724 wide for A4.
    f.Select({f.first});
    f.commands.ExecuteCommand(Cmd::IdHorizontalCenter);
    ZyDrawRect box;
    f.first->GetBox(&box);
    // The box may have an odd width, so its centre may miss the page centre of 362 by a rounding
    // step; one unit is allowed.
    EXPECT_NEAR((box.left + box.right) / 2.0, 724 / 2.0, 1.0);
}

TEST(DiagramViewCommands, AnchorPointsAreAddedAndRemovedAtTheContextMenuPoint)
{
    CommandsFixture f;
    f.Select({f.connector});
    const auto points = f.connector->GetCtrlPoints();
    ASSERT_GE(points.size(), 2u);
    // Halfway between the end points, so the new anchor lies on the line between them and not on
    // an existing point.
    const ZyDrawPoint middle((points.front().x + points.back().x) / 2, (points.front().y + points.back().y) / 2);
    f.commands.SetContextMenuPoint(middle);
    f.commands.ExecuteCommand(Cmd::IdInsertAnchor);
    EXPECT_EQ(f.connector->GetCtrlPoints().size(), points.size() + 1);
    EXPECT_TRUE(f.model.GetModifyFlag());
    // Uses the same menu point as the insertion, where the new anchor now lies, so the count
    // returns to its start.
    f.commands.ExecuteCommand(Cmd::IdRemoveAnchor);
    EXPECT_EQ(f.connector->GetCtrlPoints().size(), points.size());
}

TEST(DiagramViewCommands, PropertiesOpenTheSheetOfTheSelectionOrOfTheDiagram)
{
    CommandsFixture f;
    auto* shape = new ZyRectangleGraph(ZyDrawPoint(10, 300), ZyDrawPoint(60, 340), 1);
    f.AddShape(shape);
    f.commands.ExecuteCommand(Cmd::IdProperties);
    f.Select({f.first});
    f.commands.ExecuteCommand(Cmd::IdProperties);
    f.Select({shape});
    f.commands.ExecuteCommand(Cmd::IdProperties);
    f.Select({f.first, f.second});
    f.commands.ExecuteCommand(Cmd::IdProperties);
    f.commands.ExecuteCommand(Cmd::IdFormat);
    f.commands.ExecuteCommand(Cmd::IdDiagramProperties);

    using Call = std::pair<ZyRoot*, std::uint32_t>;
    // Six commands leave three property requests and two format requests, so one of them opens
    // nothing. The free shape goes to the format list because it has no model element to show.
    EXPECT_EQ(f.host.properties,
              (std::vector<Call>{{f.diagram, 3}, {f.first->GetUMLGraphObj()->GetObject(), 4}, {f.diagram, 3}}));
    EXPECT_EQ(f.host.formats, (std::vector<ZyDrawRoot*>{shape, f.first}));
}

TEST(DiagramViewCommands, GridAndRulerToggleTheirCheckMarks)
{
    CommandsFixture f;
    ICommandTarget::State state;
    f.commands.ExecuteCommand(Cmd::IdShowGrid);
    f.commands.UpdateCommand(Cmd::IdShowGrid, state);
    EXPECT_TRUE(state.checkable);
    EXPECT_TRUE(state.checked);
    EXPECT_TRUE(f.commands.ShowGrid());
    EXPECT_FALSE(f.commands.ShowRuler());
    f.commands.ExecuteCommand(Cmd::IdShowRuler);
    f.commands.ExecuteCommand(Cmd::IdShowGrid);
    EXPECT_FALSE(f.commands.ShowGrid());
    EXPECT_TRUE(f.commands.ShowRuler());
    // Grid on, ruler on and grid off make three toggles and three redraws.
    EXPECT_EQ(f.host.redraws, 3);
    EXPECT_FALSE(f.model.GetModifyFlag()) << "view settings are not saved";
}

TEST(DiagramViewCommands, PasteFromTheContextMenuUsesItsPointOnce)
{
    CommandsFixture f;
    f.Select({f.first});
    f.commands.ExecuteCommand(Cmd::IdCopy);
    f.commands.SetContextMenuPoint(ZyDrawPoint(500, 600));
    f.commands.ExecuteCommand(Cmd::IdPaste);
    EXPECT_EQ(f.graphs.back().graph->GetLeftTopPoint(), ZyDrawPoint(500, 600));
    EXPECT_FALSE(f.commands.HasContextMenuPoint());
    f.commands.ExecuteCommand(Cmd::IdPaste);
    // The first paste used up the menu point, so this one is placed from the original instead:
    // (20, 20) plus 15 each way gives (35, 35).
    EXPECT_EQ(f.graphs.back().graph->GetLeftTopPoint(), ZyDrawPoint(35, 35));
}
