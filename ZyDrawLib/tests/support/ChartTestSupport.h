#pragma once

// Doubles and helpers the statechart and activity graph tests share.

#include <memory>

#include <QImage>

#include "GraphTestSupport.h"
#include "ZyGraphObject.h"
#include "ZyPainterDrawContext.h"
#include "ZyStaticObjectGraph.h"

namespace charttest
{
using graphtest::P;

struct Box
{
    int x, y, w, h;
    bool operator==(const Box&) const = default;
};

inline Box BoxOf(ZyStaticObjectGraph& node)
{
    const P start = node.GetStartPoint();
    const ZyDrawSize size = node.GetSize();
    return {start.x, start.y, size.cx, size.cy};
}

inline std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.x << "," << b.y << " " << b.w << "x" << b.h << ")";
}

// An end node as the connectors see it: kind code 117, one handle at the
// centre of its box, radius half its width.
class FakeEndNode : public ZyStaticObjectGraph
{
public:
    FakeEndNode(int x, int y, int size)
    {
        m_iType = GraphTypeEnd;
        m_ptStart = P(x, y);
        m_iWidth = size;
        m_iHeight = size;
        GenerateCtrlPoint();
    }
    void GenerateCtrlPoint() override
    {
        ResizeCtrlPoints(1);
        m_vecCtrlPoint[0] = m_ptStart + P(m_iWidth / 2, m_iHeight / 2);
    }
};

// A node graph that counts how often it is moved.
class CountingNode : public ZyStaticObjectGraph
{
public:
    void Move(const ZyDrawPoint& from, const ZyDrawPoint& to) override
    {
        ++moves;
        ZyStaticObjectGraph::Move(from, to);
    }
    int moves = 0;
};

// A graphic object showing an element of kind Element; both are freed with it.
template <class Element>
struct Record
{
    Record()
        : element(std::make_unique<Element>())
        , object(std::make_unique<ZyGraphObject>())
    {
        object->SetObject(element.get());
    }
    std::unique_ptr<Element> element;
    std::unique_ptr<ZyGraphObject> object;
};

// Frees what a graph's GenerateUMLGraphObj made, as the diagram and the
// package would.
inline void FreeGenerated(ZyGraphRoot& graph)
{
    std::unique_ptr<ZyGraphObject> object(graph.GetUMLGraphObj());
    if (object == nullptr)
        return;
    std::unique_ptr<ZyObjectRoot> element(object->GetObject());
    object->SetObject(nullptr);
    graph.SetUMLGraphObj(nullptr);
}

// A white image the graphs draw on, and whether anything but white shows in
// a small square around a point.
inline QImage WhiteImage(int width = 400, int height = 300)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline bool InkNear(const QImage& image, const P& p, int radius = 2)
{
    for (int y = p.y - radius; y <= p.y + radius; ++y)
        for (int x = p.x - radius; x <= p.x + radius; ++x)
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace charttest
