/*
 * Stands in for the windows, property sheets and host of the frame, so that tests can drive a real
 * FrameSwitchboard and count what it asks for. The switchboard requests windows and sheets from
 * FakeFrameHost, which hands out bare pointers and keeps the ownership. Closing a fake counts the
 * call and reports straight back to the switchboard, but deletes nothing, so a test can read the
 * counters of a closed window. The fakes reach the switchboard through the host and must not be
 * closed once the host is gone.
 */
#pragma once

#include <memory>
#include <vector>

#include "FrameSwitchboard.h"
#include "IDiagramView.h"
#include "IDiagramWindow.h"
#include "IFrameHost.h"
#include "IPropertySheet.h"
#include "ZyDiagram.h"

class ZyGraphObject;

// A view that counts what it was asked to do.
class FakeDiagramView : public IDiagramView
{
public:
    void SetDiagramType(int type) override { diagramType = type; }
    // Null unless a test sets newDiagram, so a window opened for a new diagram normally shows
    // none.
    ZyDiagram* CreateNewDiagram() override { return newDiagram; }
    void SetDiagram(ZyDiagram* d) override { diagram = d; }
    void SaveGraphsToModel() override { ++saves; }
    void RedrawDiagram() override { ++redraws; }
    void UpdatePageSize() override { ++pageUpdates; }
    // Records the request and deletes nothing. The result tells the switchboard whether the view
    // dealt with the graph; on false the switchboard removes it from the diagram itself.
    bool RemoveGraphOfObject(ZyGraphObject* graph) override
    {
        removed.push_back(graph);
        return showsGraphs;
    }
    void PrintDiagram() override { ++prints; }
    void CenterInRect(const QRect&) override {}
    void AddDroppedElement(const QPoint& point, ZyRoot* element) override
    {
        dropPoints.push_back(point);
        dropped.push_back(element);
    }

    int diagramType = 0;
    ZyDiagram* diagram = nullptr;
    ZyDiagram* newDiagram = nullptr;
    int saves = 0;
    int redraws = 0;
    int pageUpdates = 0;
    int prints = 0;
    bool showsGraphs = false;
    std::vector<ZyGraphObject*> removed;
    std::vector<QPoint> dropPoints;
    std::vector<ZyRoot*> dropped;
};

// A diagram window that reports its closing back at once, as a real one does.
class FakeDiagramWindow : public IDiagramWindow
{
public:
    // Takes a reference to the host's pointer, not a copy of it, so the switchboard is looked up
    // at the moment of closing.
    explicit FakeDiagramWindow(FrameSwitchboard*& switchboard) : m_switchboard(switchboard) {}

    void OpenDiagram(ZyDiagram* d, int type, bool makeNew) override
    {
        diagramType = type;
        view.diagramType = type;
        // With makeNew the diagram passed in is ignored and the view supplies one.
        diagram = makeNew ? view.CreateNewDiagram() : d;
        madeNew = makeNew;
    }
    ZyDiagram* GetDiagram() const override { return diagram; }
    IDiagramView* GetView() override { return &view; }
    void CloseWindow() override
    {
        ++closes;
        // Re-enters the switchboard while its own close call may still be running, so its list of
        // windows can shrink in the middle of that call.
        m_switchboard->DiagramWndClosed(this);
    }
    void RefreshContent() override { ++refreshes; }
    void ShowWindowState(int state) override { showState = state; }
    void ActivateWindow() override { ++activations; }

    FakeDiagramView view;
    ZyDiagram* diagram = nullptr;
    int diagramType = 0;
    bool madeNew = false;
    int closes = 0;
    int refreshes = 0;
    int showState = 0;
    int activations = 0;

private:
    FrameSwitchboard*& m_switchboard;
};

class FakePropertySheet : public IPropertySheet
{
public:
    FakePropertySheet(FrameSwitchboard*& switchboard, ZyRoot* o, PropertySheetKind k) : object(o), kind(k), m_switchboard(switchboard) {}

    PropertySheetKind GetKind() const override { return kind; }
    ZyRoot* GetObject() const override { return object; }
    void CloseSheet() override
    {
        ++closes;
        m_switchboard->PropertiesClosed(this);
    }
    void RefreshContent() override { ++refreshes; }
    void ShowSheet() override { ++shows; }
    void ActivateSheet() override { ++activations; }

    ZyRoot* object;
    PropertySheetKind kind;
    int closes = 0;
    int refreshes = 0;
    int shows = 0;
    int activations = 0;

private:
    FrameSwitchboard*& m_switchboard;
};

// Hosts a switchboard over fake windows and sheets, which it keeps until the
// end of the test whether or not they closed.
class FakeFrameHost : public IFrameHost
{
public:
    // The switchboard gets the host before the host's lists are constructed, so its constructor
    // must not ask for windows or sheets.
    FakeFrameHost() : switchboard(*this, nullptr) { m_pSwitchboard = &switchboard; }

    IDiagramWindow* CreateDiagramWindow() override
    {
        windows.push_back(std::make_unique<FakeDiagramWindow>(m_pSwitchboard));
        return windows.back().get();
    }
    IPropertySheet* CreatePropertySheet(ZyRoot* object, std::uint32_t value) override
    {
        // A refusal returns before anything is recorded, so sheetValues and sheets stay equally
        // long.
        if (refuseSheets)
            return nullptr;
        sheetValues.push_back(value);
        sheets.push_back(std::make_unique<FakePropertySheet>(m_pSwitchboard, object, KindOfPropertiesRequest(value)));
        return sheets.back().get();
    }
    void LoadUmlPalette(int paletteId) override { palettes.push_back(paletteId); }

    // A window already showing the diagram, as if opened before.
    FakeDiagramWindow* Open(ZyDiagram* diagram)
    {
        // Meant for a diagram without a window. For one already open the switchboard creates
        // nothing, and the result would be the window made last, whichever diagram it shows.
        switchboard.OpenDiagram(0, diagram);
        return windows.back().get();
    }
    FakePropertySheet* Sheet(ZyRoot* object, PropertySheetKind kind)
    {
        // The same holds here: the object must have no sheet yet and refuseSheets must be off, as
        // otherwise the last entry is not the sheet asked for.
        switchboard.ShowProperties(object, PropertiesRequest(kind));
        return sheets.back().get();
    }

    // Declared first and therefore destroyed last, after the windows and sheets that refer to it.
    FrameSwitchboard switchboard;
    // Held by pointer, so the addresses given to the switchboard and the tests stay valid as the
    // list grows.
    std::vector<std::unique_ptr<FakeDiagramWindow>> windows;
    std::vector<std::unique_ptr<FakePropertySheet>> sheets;
    // The value of every sheet made: kind in the low word, read-only in the high word.
    std::vector<std::uint32_t> sheetValues;
    std::vector<int> palettes;
    bool refuseSheets = false;

private:
    // The fakes refer to this member itself, so the host must stay in place as long as they exist.
    FrameSwitchboard* m_pSwitchboard;
};
