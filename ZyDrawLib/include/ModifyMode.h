#pragma once

// The gesture state of the select tool. A release leaves it as it is: after
// a gesture it stays until the next press, right click or double click.
enum ModifyMode : int
{
    // No drag can follow without a new press.
    ModifyModeIdle = 1,
    // The press hit a graph; a move may follow.
    ModifyModePressed = 2,
    // The press hit empty space; a selection rectangle may follow.
    ModifyModeRubberBand = 3,
    ModifyModeMoving = 11,
    // A handle of the single selected graph is being dragged.
    ModifyModeHandle = 14,
};
