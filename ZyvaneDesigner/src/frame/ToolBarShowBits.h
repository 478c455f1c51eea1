#pragma once

// Which bars are shown: the configuration's StatusOfToolBarShow.
enum ToolBarShowBits : int {
    kShowStandardBar = 0x1,
    kShowStatusBar = 0x2,
    kShowNewDiagramBar = 0x4,
    kShowShapeBar = 0x8,
    kShowUmlBar = 0x10,
    kShowOrderBar = 0x20,
    kShowLayoutBar = 0x40,
    kShowWorkspaceBar = 0x80,
    kShowOutputBar = 0x100,
};
