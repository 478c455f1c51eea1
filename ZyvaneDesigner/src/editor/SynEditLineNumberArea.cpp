#include "SynEditLineNumberArea.h"

#include "CSynEditCtrl.h"

#include <QPaintEvent>

SynEditLineNumberArea::SynEditLineNumberArea(CSynEditCtrl* editor) : QWidget(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("LineNumberArea"));
}

QSize SynEditLineNumberArea::sizeHint() const
{
    return QSize(m_editor->GetMarginWidth(), 0);
}

void SynEditLineNumberArea::paintEvent(QPaintEvent* event)
{
    m_editor->PaintMargin(this, event->rect());
}
