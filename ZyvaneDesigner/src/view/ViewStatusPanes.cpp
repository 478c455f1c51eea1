/*
 * Looks the label up by name on each call, so no pointer to it is kept.
 */
#include "ViewStatusPanes.h"

#include <QLabel>
#include <QWidget>

void ViewStatusPanes::SetText(int pane, const QString& text)
{
    QWidget* top = m_owner.window();
    if (!top)
        return;
    if (auto* label = top->findChild<QLabel*>(QStringLiteral("StatusPane%1").arg(pane)))
        label->setText(text);
}
