#pragma once

#include <QIcon>
#include <QString>

// The picture of each command a toolbar, palette or menu line shows. Within
// one bar or menu no two commands share a picture; a command shown in
// several places keeps its picture in all of them.
class CommandPictures
{
public:
    // The command's picture resource; empty for a command without a picture
    // slot (a menu line whose check mark stands there, or a list entry such
    // as a recent file or an interface language).
    static QString Path(int id);
    static QIcon Icon(int id);
};
