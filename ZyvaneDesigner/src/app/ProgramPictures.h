#pragma once

#include <QPixmap>

// The program's pictures, drawn at run time: the splash picture and the
// About box's picture carry the program's name and version.
class ProgramPictures
{
public:
    static QPixmap Splash();
    static QPixmap About();
    static QPixmap ProgramIcon();
};
