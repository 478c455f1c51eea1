#pragma once

#include <QString>

#include "ZyFileKinds.h"

// The program's view of the file-kind table: the table itself lives in the
// model core, where the setup programs read it too.
class FileKind : public ZyFileKinds
{
public:
    // File > Open: every kind, then all files.
    static QString OpenFilter();
};
