#pragma once

#include <xercesc/dom/DOM.hpp>

#include "ZyPoint.h"
#include "ZySequenceMark.h"

class ZyGuid;
class ZyObject;

// What activations and destruction markers share: each lies on the lifeline
// of one object of a sequence diagram, from a begin point.
class ZyLifelineMark : public ZySequenceMark
{
public:
    ZyObject* GetObject() const { return m_pObject; }
    // Returns the previous object.
    ZyObject* SetObject(ZyObject* object);

    ZyPoint m_BeginPoint;

protected:
    explicit ZyLifelineMark(ZyDiagram* diagram) : ZySequenceMark(diagram) {}
    // Points and formats; the copy is unbound (see ZySequenceMark).
    ZyLifelineMark(const ZyLifelineMark& other) : ZySequenceMark(other), m_BeginPoint(other.m_BeginPoint) {}
    ZyLifelineMark& operator=(const ZyLifelineMark& other);
    ~ZyLifelineMark() override;

    // The mark's element: the common part, "ObjectGuid", "Begin" and, when
    // given, "End". Null for a mark on no object, which could not be read
    // back; `what` names the mark in the note on the standard error stream.
    xercesc::DOMElement* SaveMark(xercesc::DOMDocument* doc, const char* tag, const char* what,
                                  const ZyPoint* end = nullptr);

    // A mark just read: bound to its object when that was read earlier,
    // queued for the adjusting pass when it comes later, or deleted (null)
    // when the identifier is missing or names something other than an object.
    template <class Mark>
    static Mark* BindRead(Mark* mark, const ZyGuid& objectGuid)
    {
        ZyObject* object = nullptr;
        switch (FindReadObject(mark, objectGuid, object))
        {
        case ReadBinding::Drop:
            delete mark;
            return nullptr;
        case ReadBinding::Bind:
            mark->SetObject(object);
            break;
        case ReadBinding::Queued:
            break;
        }
        return mark;
    }

private:
    void ForgetElement(const ZyObjectRoot* element) override;

    ZyObject* m_pObject = nullptr;
};
