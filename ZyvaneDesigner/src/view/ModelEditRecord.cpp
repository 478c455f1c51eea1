/*
 * Carries out one recorded edit: level picks the target, the model for 0 or a package for 1, and
 * kind picks the change. Packages to be added are owned by the record until the target accepts
 * them.
 */
#include "ModelEditRecord.h"

#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

// The factory takes the address of the pointer, here that of the local parameter.
void ModelEditRecord::PackageRelease::operator()(ZyPackage* package) const
{
    ZyFactory().DestoryPackage(&package);
}

ModelEditRecord::ModelEditRecord() = default;

ModelEditRecord::ModelEditRecord(int kind, int level)
    : kind(kind)
    , level(level)
{
}

ModelEditRecord::ModelEditRecord(ModelEditRecord&& other) noexcept = default;
ModelEditRecord& ModelEditRecord::operator=(ModelEditRecord&& other) noexcept = default;
ModelEditRecord::~ModelEditRecord() = default;

// Returns true even when nothing was changed, as with an unknown kind, a null target or a missing
// text, so the result does not tell whether the edit took effect.
bool ModelEditRecord::Apply()
{
    if (level == 0 && model != nullptr)
    {
        switch (kind)
        {
        case 0:
            if (text)
                model->SetAuthor(*text);
            break;
        case 1:
            if (text)
                model->SetLanguage(*text);
            break;
        case 2:
            if (text)
                model->SetModelName(*text);
            break;
        case 4:
            if (packageToRemove != nullptr)
                model->DelPackage(packageToRemove);
            // Forgetting the pointer makes a second Apply do nothing instead of removing the same
            // package again.
            packageToRemove = nullptr;
            break;
        case 6:
            // Ownership passes only when the model takes the package.
            if (packageToAdd && model->AddPackage(packageToAdd.get(), true) != 0)
                packageToAdd.release();
            break;
        default:
            break;
        }
    }
    else if (level == 1 && targetPackage != nullptr)
    {
        switch (kind)
        {
        case 4:
            if (packageToRemove != nullptr)
                targetPackage->DelChildPackage(packageToRemove);
            packageToRemove = nullptr;
            break;
        case 6:
            // As on the model level, a refused package stays owned by the record.
            if (packageToAdd && targetPackage->AddChildPackage(packageToAdd.get(), true) != 0)
                packageToAdd.release();
            break;
        case 7:
            if (text)
                targetPackage->SetName(*text);
            break;
        case 8:
            // The mere presence of text is the flag: any text turns the namespace on, none turns
            // it off, and its content is not read.
            targetPackage->SetUseNamespace(text.has_value() ? 1 : 0);
            break;
        default:
            break;
        }
    }
    return true;
}
