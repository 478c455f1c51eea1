// The palette: every mode's command, tool and set-up calls, and how the
// palette commands keep, replace or cancel the pending tool.

#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CommandTable.h"
#include "DiagramToolMode.h"
#include "DiagramViewFixture.h"
#include "PaletteModeTable.h"
#include "SequenceDiagram.h"
#include "ViewMouse.h"
#include "ZyCreateCmd.h"
#include "ZyModifyCmd.h"

using namespace viewtest;

TEST(PaletteModeTableTest, EveryModeHasItsCommandToolAndSetUp)
{
    // One expected row: the mode, the command that selects it, the type of the tool it creates and
    // its set-up calls as text. Type 0 goes with the modes that create no tool.
    struct Case
    {
        int mode;
        int command;
        int toolType;
        const char* setUp;
    };
    const Case cases[] = {
        {1, 32773, 0, ""},       {2, 32774, 0, ""},          {3, 32775, 0, ""},       {4, 32823, 0, ""},
        {5, 32776, 0, ""},       {6, 32840, 16, ""},         {7, 32772, 101, ""},     {8, 32778, 103, ""},
        {9, 32781, 109, ""},     {10, 32808, 104, "M,D"},    {11, 32809, 114, ""},    {12, 32811, 111, "M,D"},
        {13, 32819, 112, ""},    {14, 32877, 105, ""},       {15, 32815, 107, ""},    {16, 32855, 113, "M"},
        {17, 32812, 106, ""},    {18, 32813, 110, ""},       {19, 32814, 108, ""},    {20, 32782, 124, "M"},
        {21, 32783, 121, "M"},   {22, 32784, 120, "M"},      {23, 32785, 122, "M"},   {24, 32786, 123, "M"},
        {25, 32787, 125, "M"},   {26, 32818, 119, "M,S0,D"}, {27, 32895, 119, "M,S1,D"}, {28, 32817, 118, "M"},
        {29, 32810, 127, "M"},   {30, 32779, 128, "M"},      {31, 32880, 126, "M"},   {32, 32859, 17, ""},
        {33, 32860, 18, ""},     {34, 32861, 19, ""},        {35, 32862, 20, ""},     {36, 32863, 21, ""},
        {37, 32864, 22, ""},     {38, 32865, 23, ""},        {39, 32866, 24, ""},     {40, 32889, 115, "M"},
        {41, 32890, 116, ""},    {42, 32891, 117, ""},       {43, 32894, 25, "M"},    {44, 32893, 26, "M"},
        {45, 32896, 27, "M"},    {46, 32928, 129, ""},
    };
    // Together with the lookup of every mode from 1 to 46 below, equal sizes mean that the table
    // has no row beyond those listed here.
    ASSERT_EQ(PaletteModeTable::Rows().size(), std::size(cases));
    ZyModifyCmd container;
    for (const Case& c : cases) {
        const PaletteModeTable::Row* row = PaletteModeTable::ByMode(c.mode);
        ASSERT_TRUE(row) << c.mode;
        // Both lookups have to return the same row object, so a command listed for two modes would
        // fail for one of them.
        EXPECT_EQ(PaletteModeTable::ByCommand(c.command), row) << c.mode;
        EXPECT_EQ(row->toolType, c.toolType) << c.mode;
        EXPECT_EQ(PaletteModeTable::SetUpText(*row), c.setUp) << c.mode;
        EXPECT_TRUE(row->prompt && *row->prompt && row->tooltip && *row->tooltip) << c.mode;
        // Modes without a maker have no tool to check. The last loop of the test pins which modes
        // these may be.
        if (!row->create)
            continue;
        // The tool the row makes answers the row's type, so a second press
        // recognises it; its set-up calls reach it without complaint.
        std::unique_ptr<ZyCreateCmd> tool(row->create());
        EXPECT_EQ(tool->GetType(), c.toolType) << c.mode;
        PaletteModeTable::ApplySetUp(*row, *tool, container, 6);
    }
    // Only the modes without pending tool and the screenshot lack a maker.
    for (const PaletteModeTable::Row& row : PaletteModeTable::Rows())
        EXPECT_EQ(row.create == nullptr, row.mode <= 5 || row.mode == 46) << row.mode;
}

TEST(PaletteModeTableTest, EveryPaletteButtonIsAMode)
{
    // A set, so a mode whose button sits on several palettes counts once. The count expected at
    // the end is 46 - 1 - 8 = 37.
    std::set<int> modes;
    for (int palette : CommandTable::PaletteIds())
        for (const CommandTable::Button& button : CommandTable::Palette(palette))
            if (button.id != 0) {
                const PaletteModeTable::Row* row = PaletteModeTable::ByCommand(button.id);
                ASSERT_TRUE(row) << button.id;
                // Table and button each carry a tooltip text, and the two have to stay the same.
                EXPECT_STREQ(row->tooltip, button.tip) << button.id;
                modes.insert(row->mode);
            }
    // These buttons must be modes too, but they are not added to the set, so they do not affect
    // the count.
    for (const CommandTable::Button& button : CommandTable::Toolbar(179))
        EXPECT_TRUE(PaletteModeTable::ByCommand(button.id)) << button.id;
    // Every mode but the screenshot (main toolbar) and the shapes (own bar).
    EXPECT_EQ(modes.size(), 46u - 1u - 8u);
}

TEST(PaletteModeTableTest, PressingACreatingModeAgainKeepsItsTool)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->ExecuteCommand(32772);
    // Kept to compare addresses: pressing the same command again must leave this very object
    // pending, not an equal new one.
    ZyCreateCmd* classTool = h.view->PendingTool();
    ASSERT_TRUE(classTool);
    EXPECT_EQ(h.view->GetToolMode(), ToolModeClass);
    h.view->ExecuteCommand(32772);
    EXPECT_EQ(h.view->PendingTool(), classTool);

    // Another command replaces the tool. Its type is compared here rather than its address, which
    // a new object could reuse: 32782 gives type 124, then 32783 gives 121.
    h.view->ExecuteCommand(32782);
    ASSERT_TRUE(h.view->PendingTool());
    EXPECT_EQ(h.view->PendingTool()->GetType(), 124);
    h.view->ExecuteCommand(32783);
    EXPECT_EQ(h.view->PendingTool()->GetType(), 121);
    EXPECT_EQ(h.view->GetToolMode(), ToolModeAssociation);
}

// Both modes have tool type 119 and differ only in their set-up, S0 against S1. Switching either
// way therefore keeps the pending object, while the mode of the view still changes.
TEST(PaletteModeTableTest, MessageAndSelfMessageShareOneTool)
{
    ViewHarness h;
    h.Open<SequenceDiagram>();
    h.view->ExecuteCommand(32818);
    ZyCreateCmd* tool = h.view->PendingTool();
    ASSERT_TRUE(tool);
    h.view->ExecuteCommand(32895);
    EXPECT_EQ(h.view->PendingTool(), tool);
    EXPECT_EQ(h.view->GetToolMode(), ToolModeSelfMessage);
    h.view->ExecuteCommand(32818);
    EXPECT_EQ(h.view->PendingTool(), tool);
    EXPECT_EQ(h.view->GetToolMode(), ToolModeMessage);
}

TEST(PaletteModeTableTest, ModesWithoutToolCancelThePendingOne)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    for (int command : {32773, 32774, 32775, 32823, 32776}) {
        // The class tool is started anew in each round, so there is something to cancel for every
        // one of the five commands.
        h.view->ExecuteCommand(32772);
        ASSERT_TRUE(h.view->PendingTool());
        h.view->ExecuteCommand(command);
        EXPECT_FALSE(h.view->PendingTool()) << command;
        // Goes from the view's mode back to its command, which shows that the mode changed as well
        // and the tool was not merely dropped.
        EXPECT_EQ(PaletteModeTable::ByMode(h.view->GetToolMode())->commandId, command);
    }
}

TEST(PaletteModeTableTest, UpdateChecksTheCurrentModeOnly)
{
    ViewHarness h;
    h.Open<ClassDiagram>();
    h.view->ExecuteCommand(32781);
    ICommandTarget::State interfaceState;
    ASSERT_TRUE(h.view->UpdateCommand(32781, interfaceState));
    EXPECT_TRUE(interfaceState.checkable && interfaceState.checked && interfaceState.enabled);
    ICommandTarget::State selectState;
    ASSERT_TRUE(h.view->UpdateCommand(32773, selectState));
    EXPECT_FALSE(selectState.checked);
    // Command 57600 is not one of the palette's, so the view has to report it as not handled
    // instead of filling in a state.
    ICommandTarget::State other;
    EXPECT_FALSE(h.view->UpdateCommand(57600, other));
}

TEST(PaletteModeTableTest, StartIsDisabledWhileTheDiagramHasAStartState)
{
    ViewHarness h;
    h.Open<ActivityDiagram>();
    ICommandTarget::State before;
    h.view->UpdateCommand(32889, before);
    EXPECT_TRUE(before.enabled);

    // Starts the tool for the start state; the click then places a single graph and uses the tool
    // up.
    h.view->ExecuteCommand(32889);
    Click(*h.view, QPoint(100, 100));
    ASSERT_EQ(h.view->Graphs().size(), 1u);
    // The start tool is done: back to Select.
    EXPECT_EQ(h.view->GetToolMode(), ToolModeSelect);
    EXPECT_FALSE(h.view->PendingTool());
    ICommandTarget::State after;
    // Disabled because the diagram now holds a start state, and unchecked because the view has
    // gone back to Select.
    h.view->UpdateCommand(32889, after);
    EXPECT_FALSE(after.enabled);
    EXPECT_FALSE(after.checked);

    // Without the start graph the button is back.
    ZyDrawRoot* start = h.view->Graphs().front().graph;
    // Taking the graph out must be enough to enable the command again: the state follows what the
    // diagram holds now, not whether the tool was ever used.
    h.view->ModifyCmd().RemoveObj(start);
    ICommandTarget::State removed;
    h.view->UpdateCommand(32889, removed);
    EXPECT_TRUE(removed.enabled);
    // Puts the graph back, so the diagram holds it again when the harness is torn down.
    h.view->ModifyCmd().AddObj(start);
}
