/*
 * Hosts one diagram view inside an MDI child window. The constructor puts a dark client widget in
 * the window with the view as its child, and OpenDiagram then fills the view and derives caption,
 * palette and icon. No layout places the view: client resizes, caught by the event filter, and the
 * view's own requests both end in CenterView. A close arrives through closeEvent or straight
 * through the destructor, and a shared flag makes the switchboard hear of it once.
 */
#include "CZyDiagramWnd.h"

#include <algorithm>

#include <QCloseEvent>
#include <QMdiArea>
#include <QPainter>
#include <QTimer>

#include "CZyDiagramView.h"
#include "FrameSwitchboard.h"
#include "MenuIds.h"
#include "PictureResources.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyDiagram.h"

namespace {

struct KindLook
{
    int diagramType;
    int palette;
    int icon;
    const char* picture;
};

// PaletteOf and IconOf search by diagram type, KindIcon by icon number, and the first match wins,
// so both columns must stay free of duplicates. An icon can't be computed from the type: type 5
// has 181, between 139 and 141.
constexpr KindLook kLooks[] = {
    {1, PALETTE_USE_CASE, 136, "diagram_use_case"},
    {2, PALETTE_CLASS, 137, "diagram_class"},
    {3, PALETTE_OBJECT, 138, "diagram_object"},
    {4, PALETTE_STATECHART, 139, "diagram_statechart"},
    {5, PALETTE_ACTIVITY, 181, "diagram_activity"},
    {6, PALETTE_SEQUENCE, 141, "diagram_sequence"},
    {7, PALETTE_COLLABORATION, 142, "diagram_collaboration"},
    {8, PALETTE_COMPONENT, 143, "diagram_component"},
    {9, PALETTE_DEPLOYMENT, 144, "diagram_deployment"},
};

constexpr int kUnknownKindIcon = 146;

// The kind's picture, the one its New Diagram button shows.
QIcon KindIcon(int iconId)
{
    for (const KindLook& look : kLooks)
        if (look.icon == iconId)
            return PictureResources::Icon(PictureResources::Path(look.picture));
    // Reached for kUnknownKindIcon too, as no row of the table holds 146.
    return PictureResources::Icon(PictureResources::Path("diagram"));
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
    // An accepted close also deletes the window, so a pointer kept elsewhere must be dropped when
    // DiagramWndClosed arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    // The grey around a page smaller than the window.
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Dark);
    setWidget(client);
    client->installEventFilter(this);
    // The client owns the view as its Qt parent, so the view lives exactly as long as the window's
    // widget tree.
    m_pView = new CZyDiagramView(switchboard, client);
    // A zoom changes the page's size: the view is placed again.
    connect(m_pView, &CZyDiagramView::RecenterRequested, this, &CZyDiagramWnd::CenterView);
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                // The area may have shrunk while the window was maximised (a
                // palette filled, the main window made smaller): the window
                // comes back inside it, once the framework has placed it.
                if (!(newState & (Qt::WindowMaximized | Qt::WindowMinimized)))
                    QTimer::singleShot(0, this, &CZyDiagramWnd::KeepInsideArea);
                if (!m_pConfig)
                    return;
                // The stored numbers are those ShowWindowState takes. Minimising stores nothing,
                // so a window minimised from maximised keeps 3; 1 is stored only on a return to
                // normal from one of the two states, not when a normal window merely gains or
                // loses activation.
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
    // Covers a window destroyed without a close event, for instance along with its parent; after
    // an accepted close the flag turns this into a no-op.
    NotifyClosed();
}

void CZyDiagramWnd::KeepInsideArea()
{
    const QMdiArea* area = mdiArea();
    // The call comes from a queued timer, so the window may have changed state again or left its
    // area in the meantime.
    if (!area || isMaximized() || isMinimized())
        return;
    const QRect room = area->viewport()->rect();
    QRect placed = geometry();
    if (room.contains(placed))
        return;
    // Shrinking has to come first: std::clamp needs an upper bound that is not below the lower
    // one, and a window larger than the room would break that.
    placed.setSize(placed.size().boundedTo(room.size()));
    // QRect::right() is left + width - 1, hence the + 1. In a room 800 wide, a window 300 wide may
    // start at 500 at most, so one at 650 moves back to 500.
    placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
    setGeometry(placed);
}

QSize CZyDiagramWnd::sizeHint() const
{
    // The client has no size of its own, so the framework's hint is hardly
    // more than the title bar.
    const QMdiArea* area = mdiArea();
    if (!area)
        return QMdiSubWindow::sizeHint();
    const QSize room = area->viewport()->size();
    // A viewport of 1200 by 900 gives 800 by 600; in a tiny area the framework's hint is the lower
    // limit.
    return QSize(room.width() * 2 / 3, room.height() * 2 / 3).expandedTo(QMdiSubWindow::sizeHint());
}

IDiagramView* CZyDiagramWnd::GetView()
{
    return m_pView;
}

void CZyDiagramWnd::OpenDiagram(ZyDiagram* diagram, int diagramType, bool makeNew)
{
    m_iDiagramType = diagramType;
    // With makeNew the diagram argument is ignored: the view learns the type first and then
    // creates the diagram, whose pointer is kept here.
    if (makeNew) {
        m_pView->SetDiagramType(diagramType);
        m_pDiagram = m_pView->CreateNewDiagram();
    } else {
        m_pDiagram = diagram;
        m_pView->SetDiagram(diagram);
    }
    RefreshContent();
    const int palette = PaletteOf(diagramType);
    // For an unknown type the UML bar keeps whatever palette it shows.
    if (palette != 0)
        m_switchboard.LoadUmlPalette(palette);
    m_iIconId = IconOf(diagramType);
    setWindowIcon(KindIcon(m_iIconId));
}

// Builds the caption from the diagram on each call, so it can be repeated after a rename without
// the read-only marking piling up.
void CZyDiagramWnd::RefreshContent()
{
    if (!m_pDiagram) {
        setWindowTitle(QString());
        return;
    }
    QString caption = QString::fromStdString(m_pDiagram->GetFullName("::"));
    if (m_pDiagram->IsInLinkLibrary())
        caption = StringTable::ReadOnlyCaption(caption, false);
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
    // Inside an MDI area the active child is the area's to choose; activateWindow works on
    // top-level windows and serves only a window outside an area.
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    else
        activateWindow();
}

void CZyDiagramWnd::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the close is accepted; a refused close must leave the
    // view working.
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
    // Set before the call, so that a close or deletion set off by the switchboard's answer cannot
    // send the notice again.
    m_bClosedSent = true;
    m_switchboard.DiagramWndClosed(this);
}

bool CZyDiagramWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        CenterView();
    // The resize is only observed, not consumed: the base class filters its widget's events as
    // well.
    return QMdiSubWindow::eventFilter(watched, event);
}

void CZyDiagramWnd::CenterView()
{
    if (!widget())
        return;
    m_rcClient = widget()->rect();
    m_pView->CenterInRect(m_rcClient);
}
