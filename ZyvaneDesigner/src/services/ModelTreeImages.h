#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The tree's strip of 47 pictures of 16 x 16 pixels, from the program's
// picture set: an element, relation or diagram shows the picture of the
// button that makes it. Index table: 0 workspace, 1 model, 2/3 package,
// 4/5 folder, 7 to 15 diagrams (type code plus 6), 16 to 28 elements, 29 to
// 39 relations, 40 to 42 start, end and synchronization, 43/44 library and
// package in a library, 45/46 linked library.
class ModelTreeImages
{
public:
    static constexpr int kCount = 47;
    static constexpr int kSize = 16;

    // The picture of an index; a blank picture for an index no item uses.
    static QPixmap Picture(int index);
    // The picture resource of an index; empty for an index no item uses.
    static QString Path(int index);
    // An icon that shows `image` normally and `selectedImage` while selected.
    static QIcon Icon(int image, int selectedImage);
};
