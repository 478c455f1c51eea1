#pragma once

#include <string>

#include "ZyDiagram.h"
#include "ZyElementIO.h"
#include "ZyTempNamed.h"

// What the nine diagram kinds share. A kind names its type code, XML element
// and temporary-name prefix. The temporary-name counters of diagrams are
// not kept in the files: they start at 1 whenever the library is loaded.
template <class Kind>
class ZyDiagramKind : public ZyDiagram, public ZyTempNamed<Kind>
{
public:
    using ZyDiagram::Read;
    using ZyDiagram::Save;

    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override
    {
        return ZyElementIO::Save(static_cast<Kind*>(this), doc);
    }

    // A diagram of the same kind with the same texts; a new identifier, no
    // package, nothing on it and the default page size.
    ZyObjectRoot* Copy() override
    {
        Kind* copy = new Kind(GetName(), nullptr);
        *copy = *static_cast<const Kind*>(this);
        return copy;
    }

    // A new diagram in no package, or null. The kind keeps its own type code
    // whatever "Type" the file says: packages file and delete diagrams by it.
    static Kind* Read(const xercesc::DOMNode* node) { return ZyElementIO::ReadNamed<Kind>(node); }

protected:
    ZyDiagramKind() { CreateKind(Kind::GetTempName(), nullptr); }
    ZyDiagramKind(const std::string& name, ZyPackage* package)
        : ZyDiagram(name, package, Kind::kTypeCode)
    {
        CreateKind(name, package);
    }
    ZyDiagramKind& operator=(const ZyDiagramKind& other)
    {
        ZyDiagram::operator=(other);
        return *this;
    }

private:
    int CreateKind(const std::string& name, ZyPackage* package)
    {
        // The name is stored first, so an empty one is kept (SetName refuses
        // it); SetName then runs with the owner set, so naming a diagram made
        // for a package marks that package modified.
        CreateDiagram(name, package, Kind::kTypeCode);
        SetName(name);
        SetParentPkgDirect(package);
        m_iType = Kind::kTypeCode;
        return 1;
    }
};
