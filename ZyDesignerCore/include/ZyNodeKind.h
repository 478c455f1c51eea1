#pragma once

#include <string>

#include "ElementTypeCode.h"
#include "ZyElementIO.h"
#include "ZyStaticObject.h"
#include "ZyTempNamed.h"

// What every node element kind shares: the creation step, temporary names,
// copying and the XML frame. A kind names its type code, XML element and
// temporary-name prefix. `Base` is ZyStaticObject or a classifier base.
//
// The creation step runs while the kind's own part is not yet built, so a
// kind with members of its own initialises them in its own constructors.
template <class Kind, class Base = ZyStaticObject>
class ZyNodeKind : public Base, public ZyTempNamed<Kind>
{
public:
    using Base::ExportXMI;
    using Base::Read;
    using Base::Save;

    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override
    {
        return ZyElementIO::Save(static_cast<Kind*>(this), doc);
    }

    // Same texts, stereotype and type code; a new identifier, no package,
    // no relations and no graphic objects.
    ZyObjectRoot* Copy() override
    {
        Kind* copy = new Kind(this->GetName(), nullptr);
        *copy = *static_cast<const Kind*>(this);
        return copy;
    }

    static Kind* Read(const xercesc::DOMNode* node) { return ZyElementIO::ReadNamed<Kind>(node); }

protected:
    ZyNodeKind() { CreateKind(Kind::GetTempName(), nullptr); }
    ZyNodeKind(const std::string& name, ZyPackage* package) { CreateKind(name, package); }
    ZyNodeKind(const ZyNodeKind& other) : Base(other), ZyTempNamed<Kind>() {}
    ZyNodeKind& operator=(const ZyNodeKind& other)
    {
        if (this != &other)
            Base::operator=(other);
        return *this;
    }

private:
    int CreateKind(const std::string& name, ZyPackage* package)
    {
        this->Init();
        // The type code is still 0 here, so an empty name is refused and the
        // element stays nameless, whatever its kind.
        this->SetName(name);
        this->SetParentPkgDirect(package);
        this->m_iType = Kind::kTypeCode;
        return 1;
    }
};
