#pragma once

#include <QWidget>

#include "IDiagramView.h"
#include "IEditWindow.h"

class FrameSwitchboard;

// The diagram view's place in its window. It shows the page and takes part
// in Edit routing; drawing and editing the diagram come with the view itself.
class CZyDiagramView : public QWidget, public IDiagramView, public IEditWindow
{
    Q_OBJECT

public:
    static constexpr QSize kPageSize{800, 600};

    CZyDiagramView(FrameSwitchboard& switchboard, QWidget* parent);
    ~CZyDiagramView() override;

    void SetDiagramType(int diagramType) override { m_iDiagramType = diagramType; }
    ZyDiagram* CreateNewDiagram() override { return nullptr; }
    void SetDiagram(ZyDiagram* diagram) override;
    void SaveGraphsToModel() override {}
    void RedrawDiagram() override { update(); }
    void UpdatePageSize() override {}
    bool RemoveGraphOfObject(ZyGraphObject*) override { return false; }
    void PrintDiagram() override {}
    void CenterInRect(const QRect& client) override;
    // Drops are refused until the view shows graphs.
    void AddDroppedElement(const QPoint&, ZyRoot*) override {}

    Kind GetEditKind() const override { return Kind::DiagramView; }
    bool CanCut() const override { return false; }
    bool CanCopy() const override { return false; }
    bool CanPaste() const override { return false; }
    bool CanDelete() const override { return false; }
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void OnEditCommand(int) override {}

    int DiagramType() const { return m_iDiagramType; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FrameSwitchboard& m_switchboard;
    ZyDiagram* m_pDiagram = nullptr;
    int m_iDiagramType = 0;
};
