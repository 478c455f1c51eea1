/*
 * Runs the splash through static state, with m_pSplashWnd as the sign that one exists.
 * ShowAtStartup creates it, StartupDone raises a flag, and from then on the repeating timer or the
 * application's event filter calls Hide.
 */
#include "CSplashWnd.h"

#include <QEvent>
#include <QTimer>

#include "ProgramPictures.h"

bool CSplashWnd::m_bEnabled = true;
CSplashWnd* CSplashWnd::m_pSplashWnd = nullptr;
bool CSplashWnd::m_bStartupDone = false;
int CSplashWnd::m_iPeriodMs = CSplashWnd::kDefaultPeriodMs;

CSplashWnd::CSplashWnd(QWidget* mainWindow)
    : QSplashScreen(ProgramPictures::Splash()), m_pMainWindow(mainWindow), m_pTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("SplashWnd"));
    m_bStartupDone = false;
    // The period runs from the splash's creation; start-up finishing does
    // not restart it.
    connect(m_pTimer, &QTimer::timeout, this, &CSplashWnd::OnTick);
    // A coarse timer may tick up to 5% early; the splash stays its full period.
    m_pTimer->setTimerType(Qt::PreciseTimer);
    m_pTimer->start(m_iPeriodMs);
}

CSplashWnd::~CSplashWnd()
{
    // Hide clears the pointer before the deferred delete runs, so a newer splash may be registered
    // by now and must stay so.
    if (m_pSplashWnd == this)
        m_pSplashWnd = nullptr;
}

void CSplashWnd::ShowAtStartup(QWidget* mainWindow)
{
    if (!m_bEnabled || m_pSplashWnd)
        return;
    m_pSplashWnd = new CSplashWnd(mainWindow);
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        m_pSplashWnd->move(frame.center() - m_pSplashWnd->rect().center());
    }
    m_pSplashWnd->show();
    // Painted at once, since start-up goes on before the event loop runs.
    m_pSplashWnd->repaint();
}

void CSplashWnd::StartupDone()
{
    if (m_pSplashWnd)
        m_bStartupDone = true;
}

void CSplashWnd::OnTick()
{
    // With the 6000 ms period, start-up ending at 7 s leaves the splash up until the tick at 12 s.
    if (m_bStartupDone)
        Hide();
}

bool CSplashWnd::FilterAppMessage(QEvent* event)
{
    if (!m_pSplashWnd || !m_bStartupDone)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        Hide();
        return true;
    default:
        return false;
    }
}

void CSplashWnd::Hide()
{
    CSplashWnd* splash = m_pSplashWnd;
    if (!splash)
        return;
    m_pSplashWnd = nullptr;
    QWidget* mainWindow = splash->m_pMainWindow;
    splash->m_pTimer->stop();
    splash->hide();
    // Deferred because OnTick may be running on this very object.
    splash->deleteLater();
    if (mainWindow)
        mainWindow->update();
}
