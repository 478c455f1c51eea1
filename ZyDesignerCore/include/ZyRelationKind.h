#pragma once

#include <string>

#include "ElementTypeCode.h"
#include "ZyElementIO.h"
#include "ZyRelation.h"
#include "ZyTempNamed.h"

// What the nine two-ended relation kinds share. A kind only names its type
// code, XML element, temporary-name prefix and whether its reader requires
// a "Name" attribute (`kNameRequired`).
template <class Kind>
class ZyRelationKind : public ZyRelation, public ZyTempNamed<Kind>
{
public:
    using ZyRelation::ExportXMI;
    using ZyRelation::Read;
    using ZyRelation::Save;

    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override
    {
        return ZyElementIO::Save(static_cast<Kind*>(this), doc);
    }

    // A copy keeps the texts, multiplicities, roles and visibility; it has a
    // new identifier, no package and no ends.
    ZyObjectRoot* Copy() override
    {
        Kind* copy = new Kind(GetName(), nullptr);
        static_cast<ZyObjectRoot&>(*copy) = *this;
        copy->CopyRelationTexts(*this);
        return copy;
    }

    void Init() override {}

    static Kind* Read(const xercesc::DOMNode* node)
    {
        if constexpr (Kind::kNameRequired)
            return ZyElementIO::ReadNamed<Kind>(node);
        else
        {
            // Made first, so a read always uses up one temporary name; the
            // stored name replaces it when the file has one.
            Kind* relation = new Kind();
            try
            {
                std::string name;
                if (node && node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE &&
                    ZyXml::GetAttribute(static_cast<const xercesc::DOMElement*>(node), u"Name", name))
                    relation->m_strName = name;
            }
            catch (...)
            {
                delete relation;
                return nullptr;
            }
            return ZyElementIO::ReadInto<Kind>(relation, node);
        }
    }

protected:
    ZyRelationKind() { CreateKind(Kind::GetTempName(), nullptr); }
    ZyRelationKind(const std::string& name, ZyPackage* package) { CreateKind(name, package); }
    ZyRelationKind(const ZyRelationKind& other) : ZyRelation(other), ZyTempNamed<Kind>() {}
    ZyRelationKind& operator=(const ZyRelationKind& other)
    {
        if (this != &other)
            ZyRelation::operator=(other);
        return *this;
    }

private:
    int CreateKind(const std::string& name, ZyPackage* package)
    {
        CreateRelation(name, package);
        m_iType = Kind::kTypeCode;
        return 1;
    }
};
