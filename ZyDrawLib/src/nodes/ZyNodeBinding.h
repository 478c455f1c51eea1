#pragma once

#include "ZyFactory.h"
#include "ZyGraphObject.h"
#include "ZyObjectRoot.h"
#include "ZyStaticObjectGraph.h"

// How a node kind makes and checks the model side it is bound to.
class ZyNodeBinding
{
public:
    // Makes a graphic object and an element with the factory and binds the
    // graph to them. 0 when the graph is bound already, and 0 with nothing
    // left behind when the factory cannot make one of the two: the graph then
    // stays unbound rather than carrying half a binding. The kind copies its
    // state into the new graphic object afterwards.
    template <class Element, class Factory = ZyFactory>
    static int BindNew(ZyStaticObjectGraph& graph, Element* (Factory::*produce)(),
                       void (Factory::*destroy)(Element**))
    {
        if (graph.GetUMLGraphObj() != nullptr)
            return 0;
        Factory factory;
        ZyGraphObject* object = factory.ProduceGraphObject();
        Element* element = (factory.*produce)();
        if (object == nullptr || element == nullptr)
        {
            factory.DestoryGraphObject(&object);
            (factory.*destroy)(&element);
            return 0;
        }
        object->SetObject(element);
        graph.SetUMLGraphObj(object);
        return 1;
    }

    // BindNew with one element type's pair, as a plain function a node
    // kind's description can hold.
    template <class Element, Element* (ZyFactory::*Produce)(), void (ZyFactory::*Destroy)(Element**)>
    static int BindNewWith(ZyStaticObjectGraph& graph)
    {
        return BindNew(graph, Produce, Destroy);
    }

    // The element the graphic object shows; null for none.
    static ZyObjectRoot* ElementOf(const ZyGraphObject* object)
    {
        return object != nullptr ? object->GetObject() : nullptr;
    }

    // Whether the graphic object shows an element of the given type code.
    static bool Shows(const ZyGraphObject* object, int elementType)
    {
        const ZyObjectRoot* element = ElementOf(object);
        return element != nullptr && element->GetType() == elementType;
    }
};
