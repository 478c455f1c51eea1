#pragma once

#include <memory>
#include <optional>
#include <string>

class ZyPackage;
class ZyvaneModel;

// One edit of a model (level 0) or a package (level 1), applied by kind:
//   level 0: 0 author, 1 language, 2 model name (text); 4 remove the package
//            from the model; 6 add the package to the model.
//   level 1: 4 remove the package from the target; 6 add it as a child;
//            7 the target's name (text); 8 use a namespace (text present or not).
// A record owns its text and the package it would add; a package it would
// remove stays its owner's.
struct ModelEditRecord
{
    // Frees a package the record still owns through the factory, as every
    // model object is freed.
    struct PackageRelease
    {
        void operator()(ZyPackage* package) const;
    };

    ModelEditRecord();
    ModelEditRecord(int kind, int level);
    ModelEditRecord(ModelEditRecord&& other) noexcept;
    ModelEditRecord& operator=(ModelEditRecord&& other) noexcept;
    ~ModelEditRecord();

    int kind = 0;
    int level = 0;
    ZyvaneModel* model = nullptr;
    ZyPackage* targetPackage = nullptr;
    // Kind 4: the package to remove.
    ZyPackage* packageToRemove = nullptr;
    // Kind 6: the package to add, freed with the record unless an owner took it.
    std::unique_ptr<ZyPackage, PackageRelease> packageToAdd;
    std::optional<std::string> text;

    // Carries the record out; other combinations change nothing. Always true.
    bool Apply();
};
