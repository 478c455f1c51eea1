#pragma once

// Probes for texts on pictures of diagrams: a named font to draw them in,
// and how wide the dark pixels of a text are, on the picture and drawn alone.

#include <algorithm>
#include <cstring>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRect>

#include "ZyLogFont.h"
#include "ZyPainterDrawContext.h"

namespace textink
{
// Bold DejaVu Sans, 16 pixels high: what the probed graphs draw with.
inline ZyLogFont WideNameFont()
{
    ZyLogFont font;
    font.lfHeight = -16;
    font.lfWeight = 700;
    std::strncpy(font.lfFaceName, "DejaVu Sans", ZyLogFont::kFaceNameSize - 1);
    return font;
}

// How many columns of r lie between its leftmost and rightmost dark pixel;
// the light edge pixels of anti-aliased text do not count.
inline int InkColumns(const QImage& image, const QRect& r)
{
    int left = r.right() + 1;
    int right = r.left() - 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 160)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right >= left ? right - left + 1 : 0;
}

// The same measure of text drawn alone in the probe font at scale, through
// a recording played onto an image as printing does (a scale of 1 draws as
// the screen and the bitmap export do).
inline int AloneInkColumns(const std::string& text, double scale = 1.0)
{
    QPicture recorded;
    {
        ZyPainterDrawContext dc(&recorded);
        dc.Scale(scale, scale);
        dc.SelectFont(WideNameFont());
        dc.TextOut(10, 10, text);
    }
    const QSize size(static_cast<int>((20 + 40 * text.size()) * scale), static_cast<int>(60 * scale));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawPicture(0, 0, recorded);
    }
    return InkColumns(image, image.rect());
}
} // namespace textink
