#pragma once

class QImage;
struct ZyDrawPoint;
struct ZyDrawSize;

// The screenshot tool's copy: a rectangle of the view's page image, as the
// user sees it (selection handles and page decorations included), put on
// the system clipboard at its size in logical units whatever the zoom.
class DiagramClipCopier
{
public:
    // pageImage: the whole page at the current zoom; logicalPage: its size
    // in logical units. The rectangle is cut to the page. 1 when an image
    // went to the clipboard; 0, and the clipboard untouched, when nothing is
    // left of the rectangle or there is no clipboard.
    static int CopyClipToClipboard(const QImage& pageImage, const ZyDrawSize& logicalPage,
                                   const ZyDrawPoint& topLeft, const ZyDrawPoint& bottomRight);
    // The part of the page image the rectangle covers, scaled to the
    // rectangle's logical size; null when nothing is left of it.
    static QImage ClipImage(const QImage& pageImage, const ZyDrawSize& logicalPage, const ZyDrawPoint& topLeft,
                            const ZyDrawPoint& bottomRight);
};
