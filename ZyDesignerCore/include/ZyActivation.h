#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZyLifelineMark.h"
#include "ZyPoint.h"

// An activation bar on the lifeline of an object of a sequence diagram.
class ZyActivation final : public ZyLifelineMark
{
public:
    static constexpr int kTypeCode = 10;
    static constexpr const char* kElementName = "Activation";

    explicit ZyActivation(ZyDiagram* diagram = nullptr);
    // Points and formats; the copy is unbound and on no diagram.
    ZyActivation(const ZyActivation& other);
    ZyActivation& operator=(const ZyActivation& other);

    ZyGraphObjectRoot* Copy() override;
    using ZyGraphObjectRoot::Save;
    // Null for an activation on no object: such a record could not be read back.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;

    // A new activation bound to an object read earlier, or queued for the
    // adjusting pass; null (error 4) when the identifier is missing or names
    // something other than an object.
    static ZyActivation* Read(const xercesc::DOMNode* node);
    using ZyGraphObjectRoot::Read;

    ZyPoint m_EndPoint;

private:
    int CreateActivation(ZyDiagram* diagram);
};
