#pragma once

// What the node-kind tests share: a recording context with the default
// metrics (16 px lines, 7 px average width), ink probes on images and an
// element bound through a graphic object the test owns.

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>

#include "ZyDrawRect.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyStaticObjectGraph.h"

namespace nodetest
{
constexpr QRgb kWhite = 0xFFFFFFFF;

inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The number of pixels that are not white inside r (clipped to the image).
inline int InkIn(const QImage& image, const QRect& r)
{
    const QRect area = r.intersected(image.rect());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kWhite)
                ++ink;
    return ink;
}

// The bounding box of the pixels that are not white; empty when none.
inline QRect InkArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                area |= QRect(x, y, 1, 1);
    return area;
}

inline QRect ToQRect(const ZyDrawRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The DrawText calls of a log.
inline std::vector<std::string> Texts(const std::vector<std::string>& calls)
{
    std::vector<std::string> texts;
    for (const std::string& call : calls)
        if (call.rfind("DrawText(", 0) == 0)
            texts.push_back(call);
    return texts;
}

// An element shown by a graphic object, both owned by the test; the graph is
// bound to the graphic object and read from it.
template <class Element>
struct Shown
{
    explicit Shown(const std::string& name) : element(std::make_unique<Element>(name, nullptr)) {}
    std::unique_ptr<Element> element;
    ZyGraphObject object{nullptr, element.get()};
};
} // namespace nodetest
