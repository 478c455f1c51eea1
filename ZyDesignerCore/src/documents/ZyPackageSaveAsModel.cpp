#include <list>
#include <string>
#include <utility>
#include <vector>

#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// What a package of the saved subtree must get back after the save.
struct PackageState
{
    ZyPackage* package = nullptr;
    std::string name;
    std::string codeName;
    int useNamespace = 0;
    bool ownModifyFlag = false;
};

} // namespace

int ZyPackage::SaveAsModel(const wchar_t* path)
{
    if (!path || !*path)
        return 0;

    // The model file needs the package as the "Default" package of a model
    // and its children as top-level packages. The package is lent to a
    // temporary model for the write and then put back exactly as it was:
    // names, code names (the registers fill empty ones while checking),
    // namespace settings, library flag, owners and every modify flag. The
    // document that holds the package was not saved, so it must not change.
    struct Restore
    {
        ZyPackage& self;
        ZyvaneModel& shell;
        PackageState own;
        ZyPackage* parent = nullptr;
        ZyvaneModel* model = nullptr;
        int libraryFlag = 0;
        std::vector<PackageState> children;
        // The old child list itself, so that putting it back cannot fail.
        std::list<ZyPackage*> childList;

        ~Restore()
        {
            // The shell must own nothing when it goes; every child comes
            // back in its old place, whether the shell took it or not.
            shell.GetPackageList().clear();
            self.m_listChildPackage.swap(childList);
            for (const PackageState& child : children)
            {
                child.package->SetParentPkgDirect(&self);
                Put(child);
            }
            self.m_iPackageLibrary = libraryFlag;
            self.SetParentPkgDirect(parent);
            self.SetModel(model);
            Put(own);
        }

        static void Put(const PackageState& state)
        {
            state.package->ZyRoot::SetName(state.name);
            state.package->ZyRoot::SetCodeName(state.codeName);
            state.package->SetUseNamespace(state.useNamespace);
            state.package->StoreModifyFlag(state.ownModifyFlag, state.package);
        }
    };

    auto stateOf = [](ZyPackage* package) {
        return PackageState{package, package->GetName(), package->GetStoredCodeName(), package->GetUseNamespace(),
                            package->ZyDoc::GetModifyFlag()};
    };

    std::vector<PackageState> children;
    for (ZyPackage* child : m_listChildPackage)
        children.push_back(stateOf(child));
    ZyvaneModel shell(0);
    Restore restore{*this, shell, stateOf(this), GetParentPkg(), m_pModel, m_iPackageLibrary,
                    std::move(children), m_listChildPackage};

    // Let go of the owners without telling them: nothing below marks the
    // holding document modified.
    SetModel(nullptr);
    SetParentPkgDirect(nullptr);
    m_iPackageLibrary = 0;

    shell.SetUnicodeFileName(path);
    shell.SetModelName(restore.own.name);
    shell.SetCodeName(restore.own.codeName);
    shell.SetAuthor(GetAuthor());
    shell.SetVersion(GetVersion());
    shell.SetLanguage(GetLanguage());
    shell.SetComment(GetComment());
    shell.SetCodePath(GetStoredCodePath().c_str());

    ZyRoot::SetName("Default");
    if (!shell.AddPackage(this, false))
        return 0;
    for (const PackageState& child : restore.children)
    {
        CutChildPackage(child.package);
        // A child named "Default", or one whose code name the package itself
        // has, is renamed inside the file rather than left out of it.
        if (!shell.AddPackage(child.package, false) && !shell.AddPackage(child.package, true))
            return 0;
        // The file keeps each child's own setting, not the model's.
        child.package->SetUseNamespace(child.useNamespace);
    }
    return shell.SaveModel();
}
