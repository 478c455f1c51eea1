#pragma once

// Left-button clicks as the windowing system delivers them: the second press
// of a double click comes with a double-click event, and every event carries
// its time, so that code which tells one burst of clicks from the next by
// their times can be driven without waiting.

#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

enum class ClickStep
{
    Press,
    Release,
    DoubleClick
};

struct TimedClick
{
    ClickStep step;
    int time; // milliseconds after the start
};

inline void SendTimedClicks(QWidget* widget, const QPoint& at, quint64 start, const std::vector<TimedClick>& clicks)
{
    for (const TimedClick& click : clicks) {
        const QEvent::Type type = click.step == ClickStep::Press     ? QEvent::MouseButtonPress
                                  : click.step == ClickStep::Release ? QEvent::MouseButtonRelease
                                                                     : QEvent::MouseButtonDblClick;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          click.step == ClickStep::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        event.setTimestamp(start + click.time);
        QApplication::sendEvent(widget, &event);
    }
}

// A click on an item and a double click on it made so quickly that the click
// and the first half of the double click are taken for a double click of their
// own, and the last click follows on its own.
inline const std::vector<TimedClick> kClickThenQuickDoubleClick = {
    {ClickStep::Press, 0},         {ClickStep::Release, 50}, {ClickStep::Press, 150}, {ClickStep::DoubleClick, 150},
    {ClickStep::Release, 200},     {ClickStep::Press, 300},  {ClickStep::Release, 350}};
