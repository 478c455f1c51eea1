#pragma once

class IDiagramView;
class ZyDiagram;

// A window that shows one diagram, as the frame's switchboard sees it.
class IDiagramWindow
{
public:
    virtual ~IDiagramWindow() = default;

    // Binds the window: to `diagram` with its type, or, when `makeNew` is
    // set, to a new diagram of `diagramType` made by the view.
    virtual void OpenDiagram(ZyDiagram* diagram, int diagramType, bool makeNew) = 0;
    virtual ZyDiagram* GetDiagram() const = 0;
    // Null when the window could not make a view.
    virtual IDiagramView* GetView() = 0;
    // Closes without asking; the window tells the switchboard it closed
    // before this returns.
    virtual void CloseWindow() = 0;
    // Shows the diagram again: the caption follows the diagram's name.
    virtual void RefreshContent() = 0;
    // 3 maximised, 1 normal.
    virtual void ShowWindowState(int showState) = 0;
    virtual void ActivateWindow() = 0;
};
