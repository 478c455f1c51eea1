#pragma once

#include <QPointer>
#include <QSplashScreen>

class QEvent;
class QTimer;

// The picture shown while the program starts. It stays at least until
// start-up has finished and then goes at its next timer tick, or at the
// user's first key or mouse-button press, which it swallows.
class CSplashWnd : public QSplashScreen
{
    Q_OBJECT

public:
    static constexpr int kDefaultPeriodMs = 6000;

    static void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    static bool IsEnabled() { return m_bEnabled; }
    // The tick; tests shorten it.
    static void SetPeriod(int milliseconds) { m_iPeriodMs = milliseconds; }
    static void ShowAtStartup(QWidget* mainWindow);
    // Start-up has finished: the splash may go.
    static void StartupDone();
    // True when the event was used to hide the splash and must go no further.
    static bool FilterAppMessage(QEvent* event);
    static CSplashWnd* Current() { return m_pSplashWnd; }
    static bool IsStartupDone() { return m_bStartupDone; }
    static void Hide();

    ~CSplashWnd() override;

private:
    explicit CSplashWnd(QWidget* mainWindow);
    void OnTick();

    static bool m_bEnabled;
    static CSplashWnd* m_pSplashWnd;
    static bool m_bStartupDone;
    static int m_iPeriodMs;

    QPointer<QWidget> m_pMainWindow;
    QTimer* m_pTimer;
};
