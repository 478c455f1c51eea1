// The model's side of package library files: attaching a library as a
// top-level package and writing the whole model as one library.

#include <memory>

#include "UsingLibraryResult.h"
#include "ZyEnCrypt.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZyvaneModel.h"

int ZyvaneModel::UsingLibrary(const wchar_t* path, ZyPackage** out, int asLink, ZyLoadReport* report)
{
    std::unique_ptr<ZyPackage> library(ZyPackage::ReadLibrary(path, 0, report));
    if (!library)
        return UsingLibraryUnreadable;
    if (library->GetLanguage() != GetLanguage())
        return UsingLibraryLanguageDiffers;
    if (library->GetGuid() == GetGuid() || FindAllGuidsOfPkgInPkg(library.get()))
        return UsingLibraryGuidExists;
    library->SetLibraryLink(asLink);
    if (!asLink)
        library->TransToPackage();
    if (!AddPackage(library.get(), false))
        return UsingLibraryNameExists;
    if (out)
        *out = library.get();
    library.release();
    return UsingLibraryAttached;
}

int ZyvaneModel::CanTransToLibrary()
{
    for (ZyPackage* package : m_listPackage)
        if (!package->CanTransToPackageLibrary())
            return 0;
    return 1;
}

int ZyvaneModel::SaveAsLibrary(const wchar_t* path)
{
    if (!path || !*path)
        return 0;
    // Written straight from the model: no package is moved, renamed or
    // given the model's values for the export, so the model, its modify
    // flag included, stays exactly as it was whatever the write gives.
    return ZyPackageLibrary::WriteModel(*this, ZyEnCrypt::ToUtf8(path));
}
