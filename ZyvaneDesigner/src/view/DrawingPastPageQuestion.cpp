/*
 * Asks for consent before a page is output while its drawing runs past the page. It works out a
 * page size in millimetres that reaches the drawing's far edges and puts it into the question's
 * details.
 */
#include "DrawingPastPageQuestion.h"

#include <algorithm>
#include <cstdint>

#include "CommandIds.h"
#include "CommandTable.h"
#include "DiagramDrawingExtent.h"
#include "DiagramEditContext.h"
#include "IUiServices.h"
#include "StringTable.h"
#include "ZyDiagram.h"
#include "ZySize.h"

namespace {

// Whole millimetres whose logical extent (mm x 1024 / 297, truncated)
// reaches `units`.
int MillimetresReaching(int units)
{
    // Adding 1023 rounds the division up, so the truncated extent still reaches the units: 1025
    // units give 298 mm, because 297 mm reach just 1024. The product is 64-bit so that a large
    // extent cannot overflow int.
    return static_cast<int>((static_cast<std::int64_t>(units) * 297 + 1023) / 1024);
}

} // namespace

bool DrawingPastPageQuestion::Confirm(DiagramEditContext& context, int questionId)
{
    const DiagramDrawingExtent drawing = context.DrawingExtent();
    if (!drawing.PastThePage())
        return true;
    const ZySize& page = context.diagram.GetPageSize();
    const QRect bounds = drawing.Bounds(DiagramDrawingExtent::kMargin);
    // The larger value wins, so the suggestion never shrinks a side that is already long enough.
    const int width = std::max<int>(page.cx, MillimetresReaching(bounds.x() + bounds.width()));
    const int height = std::max<int>(page.cy, MillimetresReaching(bounds.y() + bounds.height()));
    QString details = StringTable::Text(StringTable::kPageSizeTakingInTheDrawing)
                          .arg(page.cx)
                          .arg(page.cy)
                          .arg(width)
                          .arg(height)
                          .arg(CommandTable::MenuPath(ID_DIAGRAM_PROPERTIES));
    if (drawing.BeforeThePage())
        details += u'\n' + StringTable::Text(StringTable::kGraphsBeforeThePage);
    return context.ui.AskOkCancelWithDetails(questionId, details) == IUiServices::Answer::Ok;
}
