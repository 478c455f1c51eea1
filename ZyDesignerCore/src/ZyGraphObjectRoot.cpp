/*
 * Takes a graphic object out of the pending read references when it is destroyed.
 */
#include "ZyGraphObjectRoot.h"

#include "ZyPackage.h"

ZyGraphObjectRoot::ZyGraphObjectRoot(ZyDiagram* diagram)
    : m_pDiagram(diagram)
{
}

ZyGraphObjectRoot::~ZyGraphObjectRoot()
{
    ZyPackage::ForgetReadReferences(this);
}
