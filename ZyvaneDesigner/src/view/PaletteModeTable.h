#pragma once

#include <span>
#include <string>

class ZyCreateCmd;
class ZyModifyCmd;

// The tool palette as one table: for each DiagramToolMode its command, its
// texts, its cursor resource, the create tool that becomes pending and that
// tool's ToolTypeCode, and the set-up calls a new tool gets (M: the select
// tool as graph container, S n: message or self message, D: the diagram's
// type), made in the order M, S, D.
class PaletteModeTable
{
public:
    struct Row
    {
        int mode;
        int commandId;
        const char* prompt;
        const char* tooltip;
        // 0 is the application's arrow cursor.
        int cursorId;
        // 0 for the modes without a pending tool.
        int toolType;
        // Null for the modes without a pending tool, and for the screenshot
        // mode whose tool the main program supplies.
        ZyCreateCmd* (*create)();
        void (*setModifyCmd)(ZyCreateCmd& tool, ZyModifyCmd& container);
        // -1: no SetSelf call.
        int self;
        void (*setDiagramType)(ZyCreateCmd& tool, int diagramType);
    };

    static std::span<const Row> Rows();
    static const Row* ByMode(int mode);
    static const Row* ByCommand(int commandId);
    // Gives a new tool of the row what it needs, in the order M, S, D.
    static void ApplySetUp(const Row& row, ZyCreateCmd& tool, ZyModifyCmd& container, int diagramType);
    // The row's set-up calls as text, for example "M,S0,D"; empty for none.
    static std::string SetUpText(const Row& row);
    // Modes 2 to 4: the zoom clicks; mode 5: Properties.
    static bool IsZoomMode(int mode);
};
