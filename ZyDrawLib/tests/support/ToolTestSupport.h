#pragma once

// The diagram view as the mouse tools see it, without a widget: a backing
// image that every event gets a fresh drawing context on, the event protocol
// (scroll point, context, refresh flag before moves, handler, context taken
// back), repaints, and a real model with a package and one diagram that the
// test's graphs are bound to and registered with.
//
// The backing image is the screen and the view's off-screen copy at once, so
// the select tool's handle changes are not replayed onto a second copy.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ElementTypeCode.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyCommand.h"
#include "ZyDiagram.h"
#include "ZyDrawRoot.h"
#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyGraphObjectRoot.h"
#include "ZyModifyCmd.h"
#include "ZyPackage.h"
#include "ZyPainterDrawContext.h"
#include "ZySwimlaneGraph.h"
#include "ZyToolNotifier.h"
#include "ZyvaneModel.h"

namespace tooltest
{
using P = ZyDrawPoint;

enum class Ev
{
    Down,
    Move,
    Up,
    RDown,
    DblClk,
};

inline const char* EvName(Ev ev)
{
    switch (ev)
    {
    case Ev::Down: return "down";
    case Ev::Move: return "move";
    case Ev::Up: return "up";
    case Ev::RDown: return "rdown";
    case Ev::DblClk: return "dblclk";
    }
    return "?";
}

// One scripted event; expect < 0 leaves the result unchecked.
struct Step
{
    Ev ev;
    P point;
    unsigned flags = 0;
    int expect = -1;
};

// What the view paints on a repaint, after filling the image white.
using Render = std::function<void(ZyDrawContext& dc, const P& scroll)>;

class ToolView
{
public:
    explicit ToolView(int width = 400, int height = 300) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
    }

    // The whole diagram painted anew; the next move is told so.
    void Repaint()
    {
        image = FreshRender();
        m_bRepainted = true;
    }

    // What a repaint would show, leaving the backing image alone.
    QImage FreshRender() const
    {
        QImage fresh(image.size(), image.format());
        fresh.fill(Qt::white);
        if (render)
        {
            ZyPainterDrawContext dc(&fresh);
            render(dc, scroll);
        }
        return fresh;
    }

    // Draws on the backing image outside any event, as the view's paint does.
    void Paint(const std::function<void(ZyDrawContext&)>& paint)
    {
        ZyPainterDrawContext dc(&image);
        paint(dc);
    }

    // One event through the view's protocol; the context is gone when it returns.
    int Send(ZyCommand& tool, Ev ev, const P& point, unsigned flags = 0)
    {
        int result = 0;
        {
            ZyPainterDrawContext dc(&image);
            tool.SetScrollPoint(scroll);
            tool.SetDC(&dc);
            if (ev == Ev::Move)
            {
                tool.SetRefresh(m_bRepainted ? 1 : 0);
                m_bRepainted = false;
            }
            switch (ev)
            {
            case Ev::Down: result = tool.OnLButtonDown(flags, point); break;
            case Ev::Move: result = tool.OnMouseMove(flags, point); break;
            case Ev::Up: result = tool.OnLButtonUp(flags, point); break;
            case Ev::RDown: result = tool.OnRButtonDown(flags, point); break;
            case Ev::DblClk: result = tool.OnLButtonDblClk(flags, point); break;
            }
            // The context dies with this scope; a tool must not keep drawing on it.
            tool.SetDC(nullptr);
        }
        return result;
    }

    // Runs the steps and returns every result; mismatches with a step's
    // expectation are listed in `failures` as "#i ev: got g, want w".
    std::vector<int> Run(ZyCommand& tool, const std::vector<Step>& steps, std::vector<std::string>* failures = nullptr)
    {
        std::vector<int> results;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            const Step& s = steps[i];
            const int got = Send(tool, s.ev, s.point, s.flags);
            results.push_back(got);
            if (failures != nullptr && s.expect >= 0 && got != s.expect)
                failures->push_back("#" + std::to_string(i) + " " + EvName(s.ev) + ": got " + std::to_string(got) +
                                    ", want " + std::to_string(s.expect));
        }
        return results;
    }

    QImage image;
    P scroll;
    Render render;

private:
    bool m_bRepainted = false;
};

// The box a graph reports.
inline ZyDrawRect BoxOf(ZyDrawRoot* graph)
{
    ZyDrawRect box;
    graph->GetBox(&box);
    return box;
}

// Number of pixels in which two images of one size differ.
inline int DiffPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++n;
    return n;
}

// Records what a tool tells the user.
class RecordingNotifier : public ZyToolNotifier
{
public:
    void Inform(const std::string& text, const std::string& caption) override
    {
        messages.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> messages;
};

// A real model with its default package and one diagram of the given kind.
// Graphs the test makes or a tool hands over are owned here and destroyed
// before the model; their graphic objects are registered with the diagram as
// the view registers them, so the diagram and the package own those.
class ToolDiagram
{
public:
    explicit ToolDiagram(int diagramTypeCode) : model("ToolModel")
    {
        package = model.GetDefaultPkg();
        diagram = ProduceDiagram(diagramTypeCode);
        if (diagram != nullptr && package->AddDiagram(diagram, true) != 1)
        {
            ZyFactory().DestoryDiagram(&diagram);
            diagram = nullptr;
        }
    }
    ToolDiagram(const ToolDiagram&) = delete;
    ToolDiagram& operator=(const ToolDiagram&) = delete;
    ~ToolDiagram() { m_graphs.clear(); }

    // A new graph owned here, not bound.
    template <class G, class... Args>
    G* Make(Args&&... args)
    {
        auto graph = std::make_unique<G>(std::forward<Args>(args)...);
        G* raw = graph.get();
        m_graphs.push_back(std::move(graph));
        return raw;
    }

    // A new graph owned here, bound to a new model object that the diagram holds.
    template <class G, class... Args>
    G* Place(Args&&... args)
    {
        G* graph = Make<G>(std::forward<Args>(args)...);
        Register(graph);
        return graph;
    }

    // Binds a graph and registers its object with the diagram, as the view
    // does with a created graph; a graph bound already is only registered.
    void Register(ZyDrawRoot* graph)
    {
        graph->GenerateUMLGraphObj();
        if (ZyGraphObject* object = graph->GetUMLGraphObj())
        {
            if (diagram->SearchGraphObject(object) == nullptr)
                diagram->AddGraphObject(object, true);
        }
        else if (ZyGraphObjectRoot* shape = graph->GetUMLOtherGraphObj())
        {
            if (diagram->SearchOtherGraphObject(shape) == nullptr)
                diagram->AddOtherGraphObject(shape);
        }
    }

    // Takes over a graph a tool handed out or the select tool handed back;
    // null is ignored. What the graph is bound to is registered as the view
    // registers it, so the diagram and the package own its graphic object
    // and element; an unbound graph stays unbound.
    void Adopt(ZyDrawRoot* graph)
    {
        if (graph == nullptr)
            return;
        m_graphs.emplace_back(graph);
        if (graph->GetUMLGraphObj() != nullptr || graph->GetUMLOtherGraphObj() != nullptr)
            Register(graph);
    }

    // Gives up a graph made here, for the select tool to own; false when it
    // is not owned here.
    bool Release(ZyDrawRoot* graph)
    {
        const auto it = std::find_if(m_graphs.begin(), m_graphs.end(),
                                     [graph](const std::unique_ptr<ZyDrawRoot>& owned) { return owned.get() == graph; });
        if (it == m_graphs.end())
            return false;
        it->release();
        m_graphs.erase(it);
        return true;
    }

    ZyvaneModel model;
    ZyPackage* package = nullptr;
    ZyDiagram* diagram = nullptr;

private:
    static ZyDiagram* ProduceDiagram(int code)
    {
        ZyFactory f;
        switch (code)
        {
        case UseCaseDiagramCode: return f.ProduceUseCaseDiagram();
        case ClassDiagramCode: return f.ProduceClassDiagram();
        case ObjectDiagramCode: return f.ProduceObjectDiagram();
        case StatechartDiagramCode: return f.ProduceStatechartDiagram();
        case ActivityDiagramCode: return f.ProduceActivityDiagram();
        case SequenceDiagramCode: return f.ProduceSequenceDiagram();
        case CollaboratoryDiagramCode: return f.ProduceCollaboratoryDiagram();
        case ComponentDiagramCode: return f.ProduceComponentDiagram();
        case DeploymentDiagramCode: return f.ProduceDeploymentDiagram();
        default: return nullptr;
        }
    }

    std::vector<std::unique_ptr<ZyDrawRoot>> m_graphs;
};

// The select tool of a diagram as the view keeps it: it holds (and owns) the
// diagram's graphs and paints them with their selection handles on every
// repaint. It goes before the model, taking its graphs with it.
class SelectView
{
public:
    explicit SelectView(int diagramTypeCode = ClassDiagramCode, int width = 400, int height = 300)
        : diagram(diagramTypeCode), view(width, height)
    {
        cmd.SetDiagramType(diagramTypeCode);
        view.render = [this](ZyDrawContext& dc, const P& scroll) {
            cmd.SetScrollPoint(scroll);
            cmd.SetDC(&dc);
            cmd.DrawGraphObj(DrawModeNormal, UseOffsetScrolled);
            cmd.DrawHotCtrlPoint(DrawModeNormal, UseOffsetScrolled);
            cmd.SetDC(nullptr);
        };
    }

    // A node graph of kind G with its box at (x, y), w x h, bound and held.
    template <class G>
    G* AddNode(int x, int y, int w, int h)
    {
        G* graph = diagram.Make<G>();
        graph->SetStartPoint(P(x, y));
        graph->SetSize(ZyDrawSize(w, h));
        graph->GenerateCtrlPoint();
        return Add(graph);
    }

    // A lane dropped with its box at (x, y), w x h, put into the chain as the
    // view does (which may move it), then bound and held.
    ZySwimlaneGraph* AddLane(int x, int y, int w, int h)
    {
        auto* lane = diagram.Make<ZySwimlaneGraph>();
        lane->SetAxisOfX(x);
        lane->SetAxisOfY(y);
        lane->SetWidth(w);
        lane->SetHeight(h);
        cmd.InsertSwimlane(lane);
        Add(lane);
        return lane;
    }

    // A graph the caller made, bound and held.
    template <class G>
    G* Add(G* graph)
    {
        diagram.Register(graph);
        return Hold(graph);
    }

    // Hands a graph over to the select tool as it stands (bound or not); the
    // tool owns what it holds, so the diagram lets go of it.
    template <class G>
    G* Hold(G* graph)
    {
        if (cmd.AddObj(graph) != 0)
            diagram.Release(graph);
        return graph;
    }

    // Takes a graph back from the select tool; the diagram owns it again.
    int Unhold(ZyDrawRoot* graph)
    {
        const int removed = cmd.RemoveObj(graph);
        if (removed != 0)
            diagram.Adopt(graph);
        return removed;
    }

    int Send(Ev ev, const P& point, unsigned flags = 0) { return view.Send(cmd, ev, point, flags); }
    // A click: press and release at one point.
    void Click(const P& point, unsigned flags = 0)
    {
        Send(Ev::Down, point, flags);
        Send(Ev::Up, point, flags);
    }
    // Pixels in which the backing image differs from a fresh render.
    int Stale() const { return DiffPixels(view.image, view.FreshRender()); }

    ToolDiagram diagram;
    ZyModifyCmd cmd;
    ToolView view;
};

} // namespace tooltest
