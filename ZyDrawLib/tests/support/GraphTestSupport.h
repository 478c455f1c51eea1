#pragma once

// Small graphs and helpers the graph-base tests share.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "ZyDrawContext.h"
#include "ZyOtherGraphRoot.h"
#include "ZyPolyLine.h"
#include "ZyRelationGraph.h"
#include "ZyStaticObjectGraph.h"

namespace graphtest
{
using P = ZyDrawPoint;

// Owns a graph made by the factory or by new; graphs are freed with ZyRelease.
struct Owned
{
    void operator()(ZyDrawRoot* graph) const { graph->ZyRelease(); }
};
using GraphPtr = std::unique_ptr<ZyDrawRoot, Owned>;

// A connector kind that moves the end it is asked to, as the concrete
// connectors do, and records what the nodes ask of it.
class RecordingConnector : public ZyRelationGraph
{
public:
    using ZyRelationGraph::ChangeSize;
    void ChangeSize(int index, const ZyDrawPoint& point) override
    {
        calls.push_back("ChangeSize(" + std::to_string(index) + "," + std::to_string(point.x) + "," +
                        std::to_string(point.y) + ")");
        SetCtrlPointAt(index, point);
    }
    void AdjustFirstOrLastPos(int first) override
    {
        calls.push_back("Adjust(" + std::to_string(first) + ")");
    }

    std::vector<std::string> calls;
};

// A free shape kind whose handles are its stored points, as the free shapes'
// handles are; it makes its own core object when generated.
class TestShape : public ZyOtherGraphRoot
{
public:
    TestShape() { m_iType = GraphTypePolyLine; }
    void GenerateCtrlPoint() override {}
    ZyDrawRoot* Copy() override { return new TestShape(*this); }
    // The test owns the object it makes.
    int GenerateUMLGraphObj() override
    {
        if (m_pUMLOtherGraphObj != nullptr)
            return 0;
        m_pUMLOtherGraphObj = new ZyPolyLine();
        return ZyOtherGraphRoot::GenerateUMLGraphObj();
    }
};

// A graph of a base class whose box and metrics a test can set directly,
// without the resize rules, and whose protected helpers it can call.
template <class Base>
class Boxed : public Base
{
public:
    using Base::Base;
    using Base::GetActualCtrlPoint;
    using Base::GetPen;

    void SetBox(int x, int y, int w, int h)
    {
        this->m_ptStart = P(x, y);
        this->m_iWidth = w;
        this->m_iHeight = h;
        this->GenerateCtrlPoint();
    }
    void SetMetrics(const ZyTextMetric& metrics) { this->m_tmFont = metrics; }
};

// Every pixel differs from its neighbours, so an XOR that is not undone shows.
inline QImage NoisyImage(int width = 160, int height = 120)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y + 91) & 0xFF));
    return image;
}

// How far p lies from a closed outline: the nearest of its sides.
inline double DistanceToOutline(const P& p, const std::vector<P>& outline)
{
    double nearest = 1e9;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const P& a = outline[i];
        const P& b = outline[(i + 1) % outline.size()];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
    }
    return nearest;
}

} // namespace graphtest
