#include "ZyFileKinds.h"

namespace {

// The same names as the Chinese interface language's: its file dialogs and
// the desktop's file manager call each kind alike.
constexpr ZyFileKinds::LocalName kWorkspaceNames[] = {{"zh_CN", "Zyvane 工作区文档"}};
constexpr ZyFileKinds::LocalName kModelNames[] = {{"zh_CN", "Zyvane 模型文档"}};
constexpr ZyFileKinds::LocalName kLibraryNames[] = {{"zh_CN", "Zyvane 库文档"}};

constexpr ZyFileKinds::Entry kFileKindEntries[] = {
    {ZyFileKinds::Kind::Workspace, "zvx", "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)",
     "ZyvaneDesigner Workspace Files (*.zvx);;All Files (*)", "application/x-zyvane-workspace",
     "ZyWorkspace Document", kWorkspaceNames},
    {ZyFileKinds::Kind::Model, "zvo", "ZyvaneDesigner Model Files (*.zvo);;All Files (*)",
     "ZyvaneDesigner Files (*.zvo);;All Files (*)", "application/x-zyvane-model", "ZyModel Document",
     kModelNames},
    {ZyFileKinds::Kind::Library, "zvk", "ZyvaneDesigner Library Files (*.zvk);;All Files (*)",
     "ZyvaneDesigner Library Files (*.zvk);;All Files (*)", "application/x-zyvane-library",
     "ZyPackageLib Document", kLibraryNames},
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
