#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZySequenceMark.h"

class ZyObjectRoot;

// A link between two interacting elements (objects or actors) of a
// collaboration diagram.
class ZyObjectLink final : public ZySequenceMark
{
public:
    static constexpr int kTypeCode = 12;
    static constexpr const char* kElementName = "ObjectLink";

    explicit ZyObjectLink(ZyDiagram* diagram = nullptr);
    // Formats only; the copy is unbound and on no diagram.
    ZyObjectLink(const ZyObjectLink& other);
    ZyObjectLink& operator=(const ZyObjectLink& other);
    ~ZyObjectLink() override;

    ZyGraphObjectRoot* Copy() override;
    using ZyGraphObjectRoot::Save;
    // Null for a link with a missing end: such a record could not be read back.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;

    ZyObjectRoot* GetObject1() const { return m_pObject1; }
    ZyObjectRoot* GetObject2() const { return m_pObject2; }
    // Each returns the previous end.
    ZyObjectRoot* SetObject1(ZyObjectRoot* object);
    ZyObjectRoot* SetObject2(ZyObjectRoot* object);
    void SetObject(ZyObjectRoot* object1, ZyObjectRoot* object2);

    // Whether an element can be an end of a link: an object or an actor.
    static bool CanLink(const ZyObjectRoot* element);

    // A new link bound to two elements read earlier, or queued with both
    // identifiers for the adjusting pass; null when an identifier is missing
    // (no error) or names something that cannot be an end (error 4).
    static ZyObjectLink* Read(const xercesc::DOMNode* node);
    using ZyGraphObjectRoot::Read;

private:
    int CreateObjectLink(ZyDiagram* diagram);
    void ForgetElement(const ZyObjectRoot* element) override;

    ZyObjectRoot* m_pObject1 = nullptr;
    ZyObjectRoot* m_pObject2 = nullptr;
};
