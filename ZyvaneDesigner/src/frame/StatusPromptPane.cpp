#include "StatusPromptPane.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>

QRect StatusPromptPane::TextRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString StatusPromptPane::ShownText() const
{
    // A tip the status bar shows is the one text there. Qt hides this pane
    // for it, but a pane shown again while the tip stays (a language
    // switched under a hovered button) would draw the prompt under the tip.
    if (const auto* bar = qobject_cast<const QStatusBar*>(parentWidget()); bar && !bar->currentMessage().isEmpty())
        return QString();
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom().width());
}

bool StatusPromptPane::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (ShownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void StatusPromptPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), ShownText(), foregroundRole());
}
