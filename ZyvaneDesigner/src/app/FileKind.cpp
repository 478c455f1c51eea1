#include "FileKind.h"

namespace {

constexpr FileKind::Entry kEntries[] = {
    {FileKind::Kind::Workspace, "zvx", "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)",
     "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)", "application/x-zyvane-workspace",
     "ZyWorkspace Document"},
    {FileKind::Kind::Model, "zvo", "ZyvaneDesigner Model Files (*.zvo);;All Files (*)",
     "ZyvaneDesigner Files (*.zvo);;All Files (*)", "application/x-zyvane-model", "ZyModel Document"},
    {FileKind::Kind::Library, "zvk", "ZyvaneDesigner Library Files (*.zvk);;All Files (*)",
     "ZyvaneDesigner Library Files (*.zvk);;All Files (*)", "application/x-zyvane-library",
     "ZyPackageLib Document"},
};

} // namespace

const FileKind::Entry& FileKind::Of(Kind kind)
{
    for (const Entry& entry : kEntries)
        if (entry.kind == kind)
            return entry;
    return kEntries[0];
}

std::span<const FileKind::Entry> FileKind::All()
{
    return kEntries;
}

QString FileKind::OpenFilter()
{
    // Every description starts with two tabs, as the program has always shown them.
    return QStringLiteral("\t\tZyvaneDesigner Model Files (*.zvo);;\t\tZyvaneDesigner Library Files (*.zvk);;"
                          "\t\tZyvaneDesigner Workspace Files (*.zvx);;\t\tAll Files (*)");
}
