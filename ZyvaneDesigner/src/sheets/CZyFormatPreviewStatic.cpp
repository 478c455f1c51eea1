/*
 * Shows the sample of one element kind at the widget's current size and can put that kind's
 * default format back.
 */
#include "CZyFormatPreviewStatic.h"

#include "ZyDrawSize.h"
#include "ZyPainterDrawContext.h"

CZyFormatPreviewStatic::CZyFormatPreviewStatic(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormatPreview"));
    setMinimumSize(120, 90);
}

void CZyFormatPreviewStatic::RestoreDefaultFormat()
{
    if (m_iKindRow == -1)
        return;
    FormatKindRows::RestoreDefault(m_iKindRow);
    update();
}

void CZyFormatPreviewStatic::paintEvent(QPaintEvent*)
{
    ZyPainterDrawContext dc(this);
    dc.Rectangle(0, 0, width(), height());
    // For a value that is no row, DrawSample does nothing and only the rectangle remains.
    FormatKindRows::DrawSample(m_iKindRow, &dc, ZyDrawSize(width(), height()));
}
