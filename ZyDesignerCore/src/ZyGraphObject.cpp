/*
 * Numbers graphic objects from 1 and keeps each one in the list of the element it shows.
 */
#include "ZyGraphObject.h"

#include "ZyObjectRoot.h"

std::uint32_t ZyGraphObject::m_lGraphObjIDCount = 1;

ZyGraphObject::ZyGraphObject(ZyDiagram* diagram, ZyObjectRoot* object)
    : ZyGraphObjectRoot(diagram)
    , m_lID(m_lGraphObjIDCount++)
{
    if (object)
        SetObject(object);
}

ZyGraphObject::~ZyGraphObject()
{
    SetObject(nullptr);
}

ZyObjectRoot* ZyGraphObject::SetObject(ZyObjectRoot* object)
{
    ZyObjectRoot* previous = m_pObject;
    m_pObject = object;
    // Leaves the old list before joining the new one, so setting the same object again moves its
    // entry.
    if (previous)
        previous->DelGraphObjectFromList(this);
    if (object)
        object->AddGraphObjectToList(this);
    return previous;
}
