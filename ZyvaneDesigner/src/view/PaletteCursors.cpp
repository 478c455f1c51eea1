#include "PaletteCursors.h"

#include <QPainter>
#include <QPixmap>

#include "PaletteModeTable.h"

namespace {

QPixmap Transparent()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QCursor Magnifier(const QString& sign)
{
    QPixmap pixmap = Transparent();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawEllipse(1, 1, 9, 9);
    painter.drawLine(9, 9, 14, 14);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, 10, 10), Qt::AlignCenter, sign);
    painter.end();
    return QCursor(pixmap, 5, 5);
}

QCursor CrossHair(QChar letter)
{
    QPixmap pixmap = Transparent();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawLine(4, 0, 4, 8);
    painter.drawLine(0, 4, 8, 4);
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.drawText(QRect(7, 7, 9, 9), Qt::AlignCenter, QString(letter));
    painter.end();
    return QCursor(pixmap, 4, 4);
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
    if (!row || row->cursorId == 0)
        return QCursor(Qt::ArrowCursor);
    return CrossHair(QString::fromUtf8(row->tooltip).at(0));
}

} // namespace

QCursor PaletteCursors::ForMode(int mode)
{
    // Made afresh each time: a cursor kept in a static would outlive the
    // application that its picture needs.
    return Make(mode);
}
