#include "ZyFormat.h"

#include "ZyValueIO.h"

using namespace xercesc;

void ZyFormat::Read(const DOMNode* node, ZyFormat& into)
{
    ZyValueIO::ReadGuarded(node, "Format", [&](const DOMElement* element) {
        // Each part reads only its exactly named element and catches its own
        // failures, so one bad part does not stop the others.
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            ZyFillFormat::Read(child, into.m_FillFormat);
            ZyLineFormat::Read(child, into.m_LineFormat);
            ZyFontFormat::Read(child, into.m_FontFormat);
        }
    });
}

DOMElement* ZyFormat::Save(DOMDocument* doc) const
{
    return ZyValueIO::BuildGuarded(doc, "Format", [&](DOMElement* element) {
        ZyValueIO::AppendIfAny(element, m_FillFormat.Save(doc));
        ZyValueIO::AppendIfAny(element, m_FontFormat.Save(doc));
        ZyValueIO::AppendIfAny(element, m_LineFormat.Save(doc));
    });
}
