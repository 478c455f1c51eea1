/*
 * Turns a palette mode into a cursor, painting it here unless it is one of Qt's own shapes. Make
 * settles the modes it knows by number, then asks the palette table about the rest. Magnifier and
 * CrossHair each hand a figure, a hot spot and a text box to Drawn, which does the painting for
 * both.
 */
#include "PaletteCursors.h"

#include <functional>

#include <QPainter>
#include <QPixmap>

#include "PaletteModeTable.h"

namespace {

// A 16 x 16 cursor: a black figure and a small mark of text in a box.
QCursor Drawn(QPoint hotSpot, const std::function<void(QPainter&)>& figure, const QRect& markBox, const QString& mark)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    figure(painter);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.drawText(markBox, Qt::AlignCenter, mark);
    // Painting has to end before the pixmap is copied into the cursor.
    painter.end();
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

QCursor Magnifier(const QString& sign)
{
    return Drawn(QPoint(5, 5),
                 [](QPainter& painter) {
                     painter.drawEllipse(1, 1, 9, 9);
                     painter.drawLine(9, 9, 14, 14);
                 },
                 QRect(1, 1, 10, 10), sign);
}

QCursor CrossHair(QChar letter)
{
    return Drawn(QPoint(4, 4),
                 [](QPainter& painter) {
                     painter.drawLine(4, 0, 4, 8);
                     painter.drawLine(0, 4, 8, 4);
                 },
                 QRect(7, 7, 9, 9), QString(letter));
}

QCursor Make(int mode)
{
    switch (mode) {
    case 2:
        return Magnifier(QStringLiteral("+"));
    case 3:
        return Magnifier(QStringLiteral("-"));
    case 4:
        return Magnifier(QStringLiteral("1"));
    case 5:
        return QCursor(Qt::WhatsThisCursor);
    default:
        break;
    }
    const PaletteModeTable::Row* row = PaletteModeTable::ByMode(mode);
    // A mode without a row and one whose row has cursor 0, such as mode 1, both get the arrow.
    if (!row || row->cursorId == 0)
        return QCursor(Qt::ArrowCursor);
    // Mode 7 has the button text Class and gets a C; at(0) needs a text that is not empty.
    return CrossHair(QString::fromUtf8(row->tooltip).at(0));
}

} // namespace

QCursor PaletteCursors::ForMode(int mode)
{
    // Made afresh each time: a cursor kept in a static would outlive the
    // application that its picture needs.
    return Make(mode);
}
