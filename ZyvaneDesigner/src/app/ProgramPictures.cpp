/*
 * Paints the splash and About pictures with one banner routine, given only a size and a title
 * height, and fetches the program icon from the picture resources by its path. Texts are read from
 * the string table on every call and nothing is kept between calls.
 */
#include "ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "PictureResources.h"
#include "StringTable.h"

namespace {

QPixmap Banner(QSize size, int titlePixels)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x1d, 0x4e, 0x89));
    gradient.setColorAt(1, QColor(0x5f, 0x9e, 0xd6));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(titlePixels);
    font.setBold(true);
    painter.setFont(font);
    // The title is centred in the picture less `titlePixels` at the bottom, the version line in
    // the picture less as much at the top. With 54, their centres lie 27 pixels above and below
    // the middle.
    painter.drawText(pixmap.rect().adjusted(0, 0, 0, -titlePixels), Qt::AlignCenter,
                     StringTable::Text(StringTable::kAppTitle));
    font.setPixelSize(titlePixels / 3);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(pixmap.rect().adjusted(0, titlePixels, 0, 0), Qt::AlignCenter, ProgramPictures::VersionLine());
    return pixmap;
}

} // namespace

QString ProgramPictures::VersionLine()
{
    return StringTable::Text(StringTable::kVersionLine).arg(QStringLiteral(ZYVANE_VERSION_TEXT));
}

QPixmap ProgramPictures::Splash()
{
    return Banner(QSize(420, 260), 54);
}

QPixmap ProgramPictures::About()
{
    return Banner(QSize(395, 160), 40);
}

QPixmap ProgramPictures::ProgramIcon()
{
    return PictureResources::Icon(IconPath()).pixmap(32, 32);
}

QString ProgramPictures::IconPath()
{
    return PictureResources::Path("zyvane");
}
