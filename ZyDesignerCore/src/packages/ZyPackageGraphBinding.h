#pragma once

#include <string>

class ZyGraphObject;
class ZyPackage;

// Binds the graphic objects on a package's diagrams to the package's
// registers: the element a graphic object shows is registered in the
// package when the graphic object arrives, and let go of when it leaves.
// A package shown on a diagram goes to the tree instead: a child of the
// package, or a top-level package of the model for the model's "Default".
class ZyPackageGraphBinding
{
public:
    explicit ZyPackageGraphBinding(ZyPackage& package) : m_package(package) {}

    // See ZyPackage::AddObjectOfGraphToPackage.
    int Bind(ZyGraphObject* graph, bool rename);
    // See ZyPackage::DelObjectOfGraphFromPackage.
    ZyGraphObject* Unbind(ZyGraphObject* graph, bool deleteElement);

private:
    int BindPackage(ZyGraphObject* graph, ZyPackage* package, bool rename);
    // The package of that name where a package shown on a diagram of this
    // package is registered: a child, or a model package for "Default".
    ZyPackage* SearchPackageLike(const std::string& name) const;
    // Whether a package shown on a diagram of this package is registered here.
    bool HoldsPackage(const ZyPackage* package) const;

    ZyPackage& m_package;
};
