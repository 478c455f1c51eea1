#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZyLifelineMark.h"
#include "ZyPoint.h"

// The mark at the end of the lifeline of an object of a sequence diagram.
class ZyDestructionMarker final : public ZyLifelineMark
{
public:
    static constexpr int kTypeCode = 11;
    static constexpr const char* kElementName = "DestructionMarker";

    explicit ZyDestructionMarker(ZyDiagram* diagram = nullptr);
    // Point and formats; the copy is unbound and on no diagram.
    ZyDestructionMarker(const ZyDestructionMarker& other);
    ZyDestructionMarker& operator=(const ZyDestructionMarker& other);

    ZyGraphObjectRoot* Copy() override;
    using ZyGraphObjectRoot::Save;
    // Null for a marker on no object: such a record could not be read back.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;

    // As ZyActivation::Read; a child of an unknown name records error 3.
    static ZyDestructionMarker* Read(const xercesc::DOMNode* node);
    using ZyGraphObjectRoot::Read;


private:
    int CreateDestructionMarker(ZyDiagram* diagram);
};
