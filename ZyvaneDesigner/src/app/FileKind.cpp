#include "FileKind.h"

QString FileKind::OpenFilter()
{
    // Every description starts with two tabs, as the program has always shown them.
    return QStringLiteral("\t\tZyvaneDesigner Model Files (*.zvo);;\t\tZyvaneDesigner Library Files (*.zvk);;"
                          "\t\tZyvaneDesigner Workspace Files (*.zvx);;\t\tAll Files (*)");
}
