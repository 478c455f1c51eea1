#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: SVG files compiled into the program, drawn in one
// style. An SVG icon renders sharp at every size and screen scale.
class PictureResources
{
public:
    // The resource path of a picture by its file name without ".svg".
    static QString Path(const char* name);
    // The icon of a resource path; a null icon for an empty path.
    static QIcon Icon(const QString& path);
};
