#pragma once

#include "ZyStaticObject.h"

// Common base of the nodes of a statechart: start, end and state.
class ZyStateBase : public ZyStaticObject
{
public:
    ZyStateBase() = default;
    ZyStateBase(const ZyStateBase& other) = default;
    ZyStateBase& operator=(const ZyStateBase& other) = default;
    ~ZyStateBase() override = default;

    // 1 when transitions wire the node into the state machine: a state
    // always; a start with a transition to a state or an end; an end with a
    // transition from a state or a start. The code generator skips the rest.
    int IsValidState() const;

    using ZyStaticObject::ExportXMI;
    using ZyStaticObject::Save;
    void Save(xercesc::DOMElement* element) override { ZyStaticObject::Save(element); }
    void ExportXMI(xercesc::DOMElement*, int) override {}
    ZyObjectRoot* Copy() override { return nullptr; }
    void Init() override { ZyStaticObject::Init(); }

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element)
    {
        ZyStaticObject::Read(object, element);
    }
    static void ImportXMI(ZyObjectRoot*, const xercesc::DOMElement*, int) {}
};
