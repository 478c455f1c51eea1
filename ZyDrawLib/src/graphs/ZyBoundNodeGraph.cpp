#include "ZyBoundNodeGraph.h"

#include "ZyInteractiveObjectGraph.h"
#include "ZyNodeBinding.h"

template <class Base>
int ZyBoundNodeGraph<Base>::GenerateUMLGraphObj()
{
    if (BindNewElement() == 0)
        return 0;
    this->SaveToUMLGraphObj();
    return 1;
}

template <class Base>
int ZyBoundNodeGraph<Base>::GenerateGraphFromUMLGraphObj()
{
    return this->ReadFromUMLGraphObj();
}

template <class Base>
int ZyBoundNodeGraph<Base>::ReadFromUMLGraphObj()
{
    if (!ZyNodeBinding::Shows(this->m_pGraphObj, GetElementType()))
        return 0;
    return Base::ReadFromUMLGraphObj();
}

template class ZyBoundNodeGraph<ZyStaticObjectGraph>;
template class ZyBoundNodeGraph<ZyInteractiveObjectGraph>;
