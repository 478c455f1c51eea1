#pragma once

// What a mouse handler of a tool reports to the diagram view, which acts on
// it: registers the graph the tool made, redraws, opens a menu or a sheet.
// The values cross from the drawing library to the main program and stay fixed.
enum ToolResult : int
{
    ToolResultNone = 0,
    // The select tool's move with no gesture possible; the view ignores it.
    ToolResultIdle = 1,
    // GetEntity: a new node graph, drawn, bound to a new element.
    ToolResultNodeCreated = 2,
    // GetOtherEntity: a new free shape, sequence mark or object link.
    ToolResultShapeCreated = 3,
    ToolResultMoved = 4,
    ToolResultReshaped = 5,
    // 6 is returned by no tool.
    ToolResultObjectMenu = 7,
    ToolResultObjectOpen = 8,
    // GetEntity: a new connector bound to a new relation.
    ToolResultRelationCreated = 9,
    ToolResultPackageCreated = 10,
    ToolResultMessageCreated = 11,
    // GetOtherEntity: the new object link; GetEntity: the new message.
    ToolResultMessageAndLinkCreated = 12,
    // GetEntity: a new connector bound to a relation the model had already.
    ToolResultRelationBound = 13,
    ToolResultClipDone = 14,
};
