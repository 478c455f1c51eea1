#include "DiagramPageRenderer.h"

#include "DrawModeCode.h"
#include "ZyModifyCmd.h"
#include "ZyPainterDrawContext.h"

namespace
{
// Any target but UseOffsetScrolled draws at page coordinates, whatever the
// view's scroll position.
constexpr int kPageCoordinates = 4;
} // namespace

void DiagramPageRenderer::DrawGraphs(ZyModifyCmd& selectTool, QPaintDevice& device, double scaleX, double scaleY,
                                     QPoint origin)
{
    ZyPainterDrawContext dc(&device);
    dc.Scale(scaleX, scaleY);
    if (!origin.isNull())
        dc.Translate(-origin.x(), -origin.y());
    selectTool.SetDC(&dc);
    selectTool.DrawGraphObj(DrawModeNormal, kPageCoordinates);
    selectTool.SetDC(nullptr);
}
