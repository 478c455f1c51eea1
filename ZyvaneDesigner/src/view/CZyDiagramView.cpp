#include "CZyDiagramView.h"

#include <QPainter>

#include "CZyDiagramWnd.h"
#include "FrameSwitchboard.h"
#include "ZyDiagram.h"

CZyDiagramView::CZyDiagramView(FrameSwitchboard& switchboard, QWidget* parent)
    : QWidget(parent), m_switchboard(switchboard)
{
    setFocusPolicy(Qt::StrongFocus);
    resize(kPageSize);
}

CZyDiagramView::~CZyDiagramView()
{
    if (m_switchboard.GetActiveEditWnd() == this)
        m_switchboard.SetActiveEditWnd(nullptr);
}

void CZyDiagramView::SetDiagram(ZyDiagram* diagram)
{
    if (m_pDiagram)
        return;
    m_pDiagram = diagram;
    if (diagram)
        m_iDiagramType = diagram->GetType();
}

void CZyDiagramView::CenterInRect(const QRect& client)
{
    const QSize page = kPageSize + QSize(3, 3);
    if (page.width() < client.width() && page.height() < client.height()) {
        setGeometry(QRect(QPoint(client.x() + (client.width() - page.width()) / 2,
                                 client.y() + (client.height() - page.height()) / 2),
                          page));
    } else {
        setGeometry(client);
    }
}

void CZyDiagramView::focusInEvent(QFocusEvent* event)
{
    m_switchboard.SetActiveEditWnd(this);
    const int palette = CZyDiagramWnd::PaletteOf(m_iDiagramType);
    if (palette != 0)
        m_switchboard.LoadUmlPalette(palette);
    QWidget::focusInEvent(event);
}

void CZyDiagramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
