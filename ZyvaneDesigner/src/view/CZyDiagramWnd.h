#pragma once

#include <QMdiSubWindow>
#include <QRect>

#include "IDiagramWindow.h"

class CZyDiagramView;
class FrameSwitchboard;
class ZyApplicationConfig;

// The MDI child window that shows one diagram: it gives the kind's palette
// to the frame's UML bar, keeps its caption equal to the diagram's full
// name, shows grey around a small page and remembers in the configuration
// whether diagram windows open maximised. Closing it never asks anything.
class CZyDiagramWnd : public QMdiSubWindow, public IDiagramWindow
{
    Q_OBJECT

public:
    // The palette toolbar and the icon of a DiagramTypeCode; palette 0 for
    // an unknown kind, whose icon is 146.
    static int PaletteOf(int diagramType);
    static int IconOf(int diagramType);

    CZyDiagramWnd(FrameSwitchboard& switchboard, ZyApplicationConfig* config, QWidget* parent = nullptr);
    ~CZyDiagramWnd() override;

    void OpenDiagram(ZyDiagram* diagram, int diagramType, bool makeNew) override;
    ZyDiagram* GetDiagram() const override { return m_pDiagram; }
    IDiagramView* GetView() override;
    CZyDiagramView* DiagramView() const { return m_pView; }
    void CloseWindow() override { close(); }
    void RefreshContent() override;
    void ShowWindowState(int showState) override;
    void ActivateWindow() override;

    int GetDiagramType() const { return m_iDiagramType; }
    int GetIconId() const { return m_iIconId; }
    // Two thirds of the MDI area: the size a window opens with when it does
    // not open maximised, and comes back to when it is restored.
    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The client area's resizes recentre the view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CenterView();
    void KeepInsideArea();
    void NotifyClosed();

    FrameSwitchboard& m_switchboard;
    ZyApplicationConfig* m_pConfig;
    CZyDiagramView* m_pView = nullptr;
    QRect m_rcClient;
    int m_iDiagramType = 0;
    ZyDiagram* m_pDiagram = nullptr;
    int m_iIconId = 0;
    bool m_bClosedSent = false;
};
