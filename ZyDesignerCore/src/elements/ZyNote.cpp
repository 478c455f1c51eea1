#include "ZyNote.h"

#include "ZyRelation.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyNote>;
template class ZyNodeKind<ZyNote>;

int ZyNote::SetContent(const std::string& content)
{
    m_strContent = content;
    SetModifyFlag(true);
    return 1;
}

ZyStaticObject* ZyNote::GetRelationalObjectOfNote() const
{
    for (const std::list<ZyRelation*>* relations : {&GetSourceRelationList(), &GetDestRelationList()})
        for (const ZyRelation* relation : *relations)
        {
            if (relation->GetSource() == this)
                return relation->GetDest();
            if (relation->GetDest() == this)
                return relation->GetSource();
        }
    return nullptr;
}

void ZyNote::Save(DOMElement* element)
{
    ZyStaticObject::Save(element);
    // Written even when empty: a missing "Content" reads back as the text
    // of a new note, which would replace what the user cleared.
    ZyXml::SetAttribute(element, "Content", m_strContent);
}

void ZyNote::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStaticObject::Read(object, element);
    std::string text;
    if (ZyXml::GetAttribute(element, "Content", text))
        static_cast<ZyNote*>(object)->SetContent(text);
}
