#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZyPoint.h"
#include "ZySequenceMark.h"

class ZyObject;

// The mark at the end of the lifeline of an object of a sequence diagram.
class ZyDestructionMarker final : public ZySequenceMark
{
public:
    static constexpr int kTypeCode = 11;
    static constexpr const char* kElementName = "DestructionMarker";

    explicit ZyDestructionMarker(ZyDiagram* diagram = nullptr);
    // Point and formats; the copy is unbound and on no diagram.
    ZyDestructionMarker(const ZyDestructionMarker& other);
    ZyDestructionMarker& operator=(const ZyDestructionMarker& other);
    ~ZyDestructionMarker() override;

    ZyGraphObjectRoot* Copy() override;
    using ZyGraphObjectRoot::Save;
    // Null for a marker on no object: such a record could not be read back.
    xercesc::DOMElement* Save(xercesc::DOMDocument* doc) override;

    ZyObject* GetObject() const { return m_pObject; }
    // Returns the previous object.
    ZyObject* SetObject(ZyObject* object);

    // As ZyActivation::Read; a child of an unknown name records error 3.
    static ZyDestructionMarker* Read(const xercesc::DOMNode* node);
    using ZyGraphObjectRoot::Read;

    ZyPoint m_BeginPoint;

private:
    int CreateDestructionMarker(ZyDiagram* diagram);
    void ForgetElement(const ZyObjectRoot* element) override;

    ZyObject* m_pObject = nullptr;
};
