#include "ZyFileKinds.h"

namespace {

// One name per kind in each language, the one the file dialogs' filters use:
// the Chinese interface language's file dialogs and the desktop's file
// manager call each kind alike.
constexpr ZyFileKinds::LocalName kWorkspaceNames[] = {{"zh_CN", "ZyvaneDesigner 工作区文件"}};
constexpr ZyFileKinds::LocalName kModelNames[] = {{"zh_CN", "ZyvaneDesigner 模型文件"}};
constexpr ZyFileKinds::LocalName kLibraryNames[] = {{"zh_CN", "ZyvaneDesigner 库文件"}};

constexpr ZyFileKinds::Entry kFileKindEntries[] = {
    {ZyFileKinds::Kind::Workspace, "zvx", "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)",
     "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)", "application/x-zyvane-workspace",
     "ZyvaneDesigner Workspace File", kWorkspaceNames},
    {ZyFileKinds::Kind::Model, "zvo", "ZyvaneDesigner Model Files (*.zvo);;All Files (*)",
     "ZyvaneDesigner Model Files (*.zvo);;All Files (*)", "application/x-zyvane-model", "ZyvaneDesigner Model File",
     kModelNames},
    {ZyFileKinds::Kind::Library, "zvk", "ZyvaneDesigner Library Files (*.zvk);;All Files (*)",
     "ZyvaneDesigner Library Files (*.zvk);;All Files (*)", "application/x-zyvane-library",
     "ZyvaneDesigner Library File", kLibraryNames},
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
