#pragma once

#include <QPoint>

class QPaintDevice;
class ZyModifyCmd;

// Draws the graphs of a diagram, and nothing else (no selection handles,
// grid or ruler), onto a paint device other than the view's page image: a
// printer or an exported bitmap.
class DiagramPageRenderer
{
public:
    // scaleX and scaleY: device pixels per logical unit; origin: the logical
    // point drawn at the device's top-left corner. The select tool is left
    // without a drawing context afterwards; the view hands it one for every
    // event.
    static void DrawGraphs(ZyModifyCmd& selectTool, QPaintDevice& device, double scaleX, double scaleY,
                           QPoint origin = QPoint(0, 0));
};
