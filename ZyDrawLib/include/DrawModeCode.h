#pragma once

// How Draw and DrawCtrlPoint draw a graph. Mode 0 uses the graph's own line
// format; every other mode a one-pixel pen and raster operation of its own,
// while the brush stays the graph's fill and text keeps the font colour.
// Values outside 0 to 5 draw like DrawModeBlack.
enum DrawModeCode : int
{
    DrawModeNormal = 0,
    DrawModeRed = 1,
    DrawModeBlack = 2,
    DrawModeDash = 3,
    // The XOR echo of a graph being created or dragged: drawing it twice restores the picture.
    DrawModeEcho = 4,
    // The context's background colour.
    DrawModeErase = 5,
    // DrawCtrlPoint only: the handles of a picture drawn afresh, painted
    // plainly over the graphs instead of XORed.
    DrawModeSelection = 6,
};

// The third argument of Draw and DrawCtrlPoint: only this value draws every
// point minus the graph's offset point; any other value draws at the stored
// diagram coordinates.
constexpr int UseOffsetScrolled = 1;
