/*
 * Draws the tree's small pictures in code and keeps them, so each index is painted once at most.
 * Icon combines two pictures, normal and selected, and gets them from Picture, which calls Draw on
 * first use. ShapeOf maps the index to an outline, so its ranges must agree with the image numbers
 * used elsewhere, such as those of the folder table. As pixmaps are involved, this belongs on the
 * GUI thread.
 */
#include "ModelTreeImages.h"

#include <array>
#include <map>
#include <utility>

#include <QPainter>

namespace {

// Each group of the strip gets its own outline; the index chooses the colour,
// so that neighbouring pictures differ.
enum class Shape { Workspace, Model, Package, Folder, Diagram, Element, Relation, State, Library };

// Each test relies on those before it: 16 to 28 are elements only because 15 and below have
// already returned.
Shape ShapeOf(int index)
{
    if (index == 0)
        return Shape::Workspace;
    if (index == 1)
        return Shape::Model;
    if (index <= 3)
        return Shape::Package;
    if (index <= 6)
        return Shape::Folder;
    if (index <= 15)
        return Shape::Diagram;
    if (index <= 28)
        return Shape::Element;
    if (index <= 39)
        return Shape::Relation;
    if (index <= 42)
        return Shape::State;
    return Shape::Library;
}

QPixmap Draw(int index)
{
    QPixmap picture(ModelTreeImages::kSize, ModelTreeImages::kSize);
    picture.fill(Qt::transparent);
    if (index == 6)
        return picture; // not used
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Worked from left to right in whole numbers: the index's share of the colour circle, times 7
    // to set neighbours apart, then brought back below 360, the range a hue may have.
    const QColor colour = QColor::fromHsv((index * 360 / ModelTreeImages::kCount * 7) % 360, 160, 200);
    // Odd indexes of the paired pictures (package, folder, library) are the
    // "open" or selected state: drawn lighter.
    const bool open = (index == 3 || index == 5 || index == 44 || index == 46);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(open ? colour.lighter(140) : colour);
    switch (ShapeOf(index)) {
    case Shape::Workspace:
        painter.drawRect(1, 3, 13, 10);
        painter.drawLine(1, 6, 14, 6);
        break;
    case Shape::Model:
        painter.drawEllipse(2, 2, 11, 11);
        break;
    case Shape::Package:
    case Shape::Library:
        painter.drawRect(1, 2, 6, 3);
        painter.drawRect(1, 5, 13, 9);
        if (index >= 45) // linked library: a chain link
            painter.drawLine(4, 9, 11, 9);
        break;
    case Shape::Folder:
        painter.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 6), QPoint(14, 6), QPoint(14, 13),
                                      QPoint(1, 13)}));
        break;
    case Shape::Diagram:
        // White for the sheet, then the index's colour again for the two boxes on it.
        painter.setBrush(Qt::white);
        painter.drawRect(1, 1, 13, 13);
        painter.setBrush(colour);
        painter.drawRect(3, 3, 4, 4);
        painter.drawRect(9, 8, 4, 4);
        painter.drawLine(7, 5, 9, 9);
        break;
    case Shape::Element:
        painter.drawRoundedRect(2, 2, 12, 12, 3, 3);
        break;
    case Shape::Relation:
        // Lines ignore the brush, so the colour has to come from the pen.
        painter.setPen(QPen(colour.darker(150), 2));
        painter.drawLine(2, 13, 13, 2);
        painter.drawLine(13, 2, 9, 3);
        painter.drawLine(13, 2, 12, 6);
        break;
    case Shape::State:
        // 42, the synchronization picture, is a bar; 40 and 41, start and end, are circles told
        // apart by colour alone.
        if (index == 42)
            painter.drawRect(1, 6, 14, 4);
        else
            painter.drawEllipse(3, 3, 10, 10);
        break;
    }
    return picture;
}

} // namespace

QPixmap ModelTreeImages::Picture(int index)
{
    static std::array<QPixmap, kCount> strip;
    static std::array<bool, kCount> made{};
    // An index outside the strip gets a transparent picture of the usual size, which is not kept.
    if (index < 0 || index >= kCount) {
        QPixmap blank(kSize, kSize);
        blank.fill(Qt::transparent);
        return blank;
    }
    if (!made[index]) {
        strip[index] = Draw(index);
        made[index] = true;
    }
    return strip[index];
}

// Keyed by both pictures in order, so a folder's pair 4 and 5 is a different icon from 5 and 4.
// Later calls with the same pair share the icon made first.
QIcon ModelTreeImages::Icon(int image, int selectedImage)
{
    static std::map<std::pair<int, int>, QIcon> icons;
    const auto key = std::make_pair(image, selectedImage);
    auto found = icons.find(key);
    if (found != icons.end())
        return found->second;
    QIcon icon;
    icon.addPixmap(Picture(image), QIcon::Normal);
    icon.addPixmap(Picture(selectedImage), QIcon::Selected);
    return icons.emplace(key, icon).first->second;
}
