/*
 * Cuts a rectangle given in logical units out of a page image and puts it on the clipboard.
 * ClipImage does the geometry and signals an empty result with a null image, which
 * CopyClipToClipboard turns into 0 before it touches the clipboard.
 */
#include "DiagramClipCopier.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "ZyDrawPoint.h"
#include "ZyDrawSize.h"

QImage DiagramClipCopier::ClipImage(const QImage& pageImage, const ZyDrawSize& logicalPage,
                                    const ZyDrawPoint& topLeft, const ZyDrawPoint& bottomRight)
{
    if (pageImage.isNull() || logicalPage.cx <= 0 || logicalPage.cy <= 0)
        return QImage();
    // The corners may come in any order; min and max sort them before the cut to the page.
    const int left = std::clamp(std::min(topLeft.x, bottomRight.x), 0, logicalPage.cx);
    const int right = std::clamp(std::max(topLeft.x, bottomRight.x), 0, logicalPage.cx);
    const int top = std::clamp(std::min(topLeft.y, bottomRight.y), 0, logicalPage.cy);
    const int bottom = std::clamp(std::max(topLeft.y, bottomRight.y), 0, logicalPage.cy);
    // A rectangle wholly beyond the page ends here too, as both its edges clamp to the same value.
    if (right <= left || bottom <= top)
        return QImage();
    // Logical units to page-image pixels at the image's zoom.
    const double sx = static_cast<double>(pageImage.width()) / logicalPage.cx;
    const double sy = static_cast<double>(pageImage.height()) / logicalPage.cy;
    // With a page 1000 wide and an image 500 wide, sx is 0.5: edges 101 and 103 become 50 and 51,
    // one pixel that is scaled back to 2.
    const int x0 = static_cast<int>(left * sx);
    const int y0 = static_cast<int>(top * sy);
    // At a small zoom a narrow rectangle still covers one pixel.
    const QRect source(x0, y0, std::max(1, static_cast<int>(right * sx) - x0),
                       std::max(1, static_cast<int>(bottom * sy) - y0));
    const QImage part = pageImage.copy(source);
    if (part.isNull())
        return part;
    const QSize logical(right - left, bottom - top);
    // At full size the part already fits. Otherwise the fast mode repeats or drops pixels without
    // blending, and the aspect ratio is ignored because truncation may have shifted it slightly.
    return part.size() == logical ? part : part.scaled(logical, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int DiagramClipCopier::CopyClipToClipboard(const QImage& pageImage, const ZyDrawSize& logicalPage,
                                           const ZyDrawPoint& topLeft, const ZyDrawPoint& bottomRight)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return 0;
    // The clipboard keeps what it holds until the new image is ready.
    const QImage image = ClipImage(pageImage, logicalPage, topLeft, bottomRight);
    if (image.isNull())
        return 0;
    clipboard->setImage(image);
    return 1;
}
