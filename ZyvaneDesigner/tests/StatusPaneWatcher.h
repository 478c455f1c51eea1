#pragma once

#include <functional>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QString>

// What the user sees of a long step: each time the status bar's message pane
// is painted, its text, whether the busy cursor is up, and whether the work
// the step stands for is done yet.
class StatusPaneWatcher : public QObject
{
public:
    struct Sight
    {
        QString text;
        bool busy;
        bool done;
    };

    StatusPaneWatcher(QLabel* pane, std::function<bool()> done) : m_pane(pane), m_done(std::move(done))
    {
        m_pane->installEventFilter(this);
    }
    ~StatusPaneWatcher() override { m_pane->removeEventFilter(this); }

    // Painted with `text` and the busy cursor before the work was done: the
    // window showed the step, not a frozen picture.
    bool SawBeforeTheWork(const QString& text) const
    {
        for (const Sight& sight : sights)
            if (sight.text == text && sight.busy && !sight.done)
                return true;
        return false;
    }

    std::vector<Sight> sights;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pane && event->type() == QEvent::Paint)
            sights.push_back({m_pane->text(), QApplication::overrideCursor() != nullptr, m_done()});
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_pane;
    std::function<bool()> m_done;
};
