#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures: the splash picture and the About box's picture,
// drawn at run time, carry the program's name and version; the program icon
// belongs to the picture set of the buttons.
class ProgramPictures
{
public:
    static QPixmap Splash();
    static QPixmap About();
    static QPixmap ProgramIcon();
    // "Version 2009.11.16" in the interface language: the line under the
    // name on both pictures.
    static QString VersionLine();
    // The program icon's resource, for windows of any size.
    static QString IconPath();
};
