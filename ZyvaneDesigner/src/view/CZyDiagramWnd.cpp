#include "CZyDiagramWnd.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPainter>

#include "CZyDiagramView.h"
#include "FrameSwitchboard.h"
#include "MenuIds.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"

namespace {

struct KindLook
{
    int diagramType;
    int palette;
    int icon;
};

constexpr KindLook kLooks[] = {
    {1, PALETTE_USE_CASE, 136},      {2, PALETTE_CLASS, 137},       {3, PALETTE_OBJECT, 138},
    {4, PALETTE_STATECHART, 139},    {5, PALETTE_ACTIVITY, 181},    {6, PALETTE_SEQUENCE, 141},
    {7, PALETTE_COLLABORATION, 142}, {8, PALETTE_COMPONENT, 143},   {9, PALETTE_DEPLOYMENT, 144},
};

constexpr int kUnknownKindIcon = 146;

// A small drawn picture per icon id: the diagram windows' icons differ by
// colour, as the kinds' pictures did.
QIcon KindIcon(int iconId)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor::fromHsv((iconId * 53) % 360, 120, 220));
    return QIcon(pixmap);
}

} // namespace

int CZyDiagramWnd::PaletteOf(int diagramType)
{
    for (const KindLook& look : kLooks)
        if (look.diagramType == diagramType)
            return look.palette;
    return 0;
}

int CZyDiagramWnd::IconOf(int diagramType)
{
    for (const KindLook& look : kLooks)
        if (look.diagramType == diagramType)
            return look.icon;
    return kUnknownKindIcon;
}

CZyDiagramWnd::CZyDiagramWnd(FrameSwitchboard& switchboard, ZyApplicationConfig* config, QWidget* parent)
    : QMdiSubWindow(parent), m_switchboard(switchboard), m_pConfig(config)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The grey around a page smaller than the window.
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Dark);
    setWidget(client);
    client->installEventFilter(this);
    m_pView = new CZyDiagramView(switchboard, client);
    // A zoom changes the page's size: the view is placed again.
    connect(m_pView, &CZyDiagramView::RecenterRequested, this, &CZyDiagramWnd::CenterView);
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                if (!m_pConfig)
                    return;
                if (newState & Qt::WindowMaximized)
                    m_pConfig->m_iDiagramWndStatus = 3;
                else if (!(newState & Qt::WindowMinimized) && (oldState & (Qt::WindowMaximized | Qt::WindowMinimized)))
                    m_pConfig->m_iDiagramWndStatus = 1;
            });
}

CZyDiagramWnd::~CZyDiagramWnd()
{
    // The base class still reports state changes while it is destroyed.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
    NotifyClosed();
}

IDiagramView* CZyDiagramWnd::GetView()
{
    return m_pView;
}

void CZyDiagramWnd::OpenDiagram(ZyDiagram* diagram, int diagramType, bool makeNew)
{
    m_iDiagramType = diagramType;
    if (makeNew) {
        m_pView->SetDiagramType(diagramType);
        m_pDiagram = m_pView->CreateNewDiagram();
    } else {
        m_pDiagram = diagram;
        m_pView->SetDiagram(diagram);
    }
    RefreshContent();
    const int palette = PaletteOf(diagramType);
    if (palette != 0)
        m_switchboard.LoadUmlPalette(palette);
    m_iIconId = IconOf(diagramType);
    setWindowIcon(KindIcon(m_iIconId));
}

void CZyDiagramWnd::RefreshContent()
{
    if (!m_pDiagram) {
        setWindowTitle(QString());
        return;
    }
    QString caption = QString::fromStdString(m_pDiagram->GetFullName("::"));
    if (m_pDiagram->IsInLinkLibrary())
        caption += u'(' + StringTable::Text(StringTable::kReadOnly) + u')';
    setWindowTitle(caption);
}

void CZyDiagramWnd::ShowWindowState(int showState)
{
    if (showState == 3)
        showMaximized();
    else
        showNormal();
}

void CZyDiagramWnd::ActivateWindow()
{
    raise();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    else
        activateWindow();
}

void CZyDiagramWnd::closeEvent(QCloseEvent* event)
{
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) {
        // The view writes its graphs back and leaves the Edit routing before it goes.
        m_pView->OnDestroy();
        NotifyClosed();
    }
}

void CZyDiagramWnd::NotifyClosed()
{
    if (m_bClosedSent)
        return;
    m_bClosedSent = true;
    m_switchboard.DiagramWndClosed(this);
}

bool CZyDiagramWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        CenterView();
    return QMdiSubWindow::eventFilter(watched, event);
}

void CZyDiagramWnd::CenterView()
{
    if (!widget())
        return;
    m_rcClient = widget()->rect();
    m_pView->CenterInRect(m_rcClient);
}
