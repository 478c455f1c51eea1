#include "ZyFileKinds.h"

namespace {

constexpr ZyFileKinds::Entry kFileKindEntries[] = {
    {ZyFileKinds::Kind::Workspace, "zvx", "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)",
     "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)", "application/x-zyvane-workspace",
     "ZyWorkspace Document"},
    {ZyFileKinds::Kind::Model, "zvo", "ZyvaneDesigner Model Files (*.zvo);;All Files (*)",
     "ZyvaneDesigner Files (*.zvo);;All Files (*)", "application/x-zyvane-model", "ZyModel Document"},
    {ZyFileKinds::Kind::Library, "zvk", "ZyvaneDesigner Library Files (*.zvk);;All Files (*)",
     "ZyvaneDesigner Library Files (*.zvk);;All Files (*)", "application/x-zyvane-library",
     "ZyPackageLib Document"},
};

} // namespace

const ZyFileKinds::Entry& ZyFileKinds::Of(Kind kind)
{
    for (const Entry& entry : kFileKindEntries)
        if (entry.kind == kind)
            return entry;
    return kFileKindEntries[0];
}

std::span<const ZyFileKinds::Entry> ZyFileKinds::All()
{
    return kFileKindEntries;
}
