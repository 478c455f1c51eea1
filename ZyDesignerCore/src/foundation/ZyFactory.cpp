/*
 * Creates and deletes models, packages, diagrams, elements, members and shapes on behalf of
 * callers. The Produce functions return an object made with new and keep no record of it; the
 * Destory functions take the address of the caller's pointer, delete the object and set that
 * pointer to null. Many of these pairs come from two macros, one for kinds that can be created by
 * name in a package and one for shapes.
 */
#include "ZyFactory.h"

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActivation.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAggregationRelation.h"
#include "ZyArc.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDestructionMarker.h"
#include "ZyDevice.h"
#include "ZyEllipse.h"
#include "ZyEnd.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyLine.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyPolyLine.h"
#include "ZyPolygon.h"
#include "ZyRealizeRelation.h"
#include "ZyRectangle.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyRoundedRectangle.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyText.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

// A null address or a null pointer is accepted, so destroying through the same variable twice does
// nothing the second time. Other copies of the pointer are not reset and must not be used
// afterwards.
template <class Kind>
void Free(Kind** object)
{
    if (!object || !*object)
        return;
    // The full class definition must be visible at this point, because delete on a merely declared
    // class would not run its destructor. This is why a class handled here needs its header
    // included above.
    delete *object;
    *object = nullptr;
}

// The member kinds' temporary-name patterns.
constexpr int kTemplateParaKind = 1;
constexpr int kMacroParaKind = 2;

} // namespace

ZyvaneModel* ZyFactory::ProduceUMLModel()
{
    return new ZyvaneModel();
}

ZyvaneModel* ZyFactory::ProduceUMLModel(const std::string& name, const std::string& fileName)
{
    return new ZyvaneModel(name, fileName);
}

void ZyFactory::DestoryUMLModel(ZyvaneModel** model)
{
    Free(model);
}

ZyPackage* ZyFactory::ProducePackage()
{
    return new ZyPackage(0);
}

ZyPackage* ZyFactory::ProducePackage(const std::string& name, ZyvaneModel* model, ZyPackage* parent, int libraryFlag)
{
    return new ZyPackage(name, model, parent, libraryFlag);
}

void ZyFactory::DestoryPackage(ZyPackage** package)
{
    Free(package);
}

// Each entry of the list yields three functions: an entry (ZyState, State) would give
// ProduceState(), ProduceState(name, package) and DestoryState().
#define ZY_FACTORY_DEFINE_NAMED_KIND(Class, Kind)                              \
    Class* ZyFactory::Produce##Kind() { return new Class(); }                  \
    Class* ZyFactory::Produce##Kind(const std::string& name, ZyPackage* package) \
    {                                                                          \
        return new Class(name, package);                                       \
    }                                                                          \
    void ZyFactory::Destory##Kind(Class** object) { Free(object); }
// A further named kind goes into this list, with its header included above so that new and delete
// see the whole class.
ZY_FACTORY_NAMED_KINDS(ZY_FACTORY_DEFINE_NAMED_KIND)
#undef ZY_FACTORY_DEFINE_NAMED_KIND

void ZyFactory::DestoryDiagram(ZyDiagram** diagram)
{
    // One function deletes diagrams through the base class, so the destructor of ZyDiagram has to
    // be virtual for the derived part to be destroyed. The caller needs a variable of type
    // ZyDiagram*, since the address of a derived pointer does not convert.
    Free(diagram);
}

ZyGraphObject* ZyFactory::ProduceGraphObject()
{
    // Both constructor arguments are null, so the caller has to connect the new object afterwards.
    return new ZyGraphObject(nullptr, nullptr);
}

void ZyFactory::DestoryGraphObject(ZyGraphObject** graph)
{
    Free(graph);
}

ZyAttribute* ZyFactory::ProduceAttribute(int kind)
{
    return new ZyAttribute(kind);
}

ZyAttribute* ZyFactory::ProduceAttribute(const std::string& name)
{
    return new ZyAttribute(name);
}

void ZyFactory::DestoryAttribute(ZyAttribute** attribute)
{
    Free(attribute);
}

ZyMethod* ZyFactory::ProduceMethod(int kind)
{
    return new ZyMethod(kind);
}

ZyMethod* ZyFactory::ProduceMethod(const std::string& name)
{
    // A named method starts with the text "void" as its second argument, whereas the overload
    // above leaves that to the constructor.
    return new ZyMethod(name, "void");
}

void ZyFactory::DestoryMethod(ZyMethod** method)
{
    Free(method);
}

ZyPara* ZyFactory::ProducePara(int kind)
{
    return new ZyPara(kind);
}

ZyPara* ZyFactory::ProducePara(const std::string& name)
{
    return new ZyPara(name);
}

void ZyFactory::DestoryPara(ZyPara** para)
{
    Free(para);
}

ZyPara* ZyFactory::ProduceTemplatePara()
{
    // Template and macro parameters are plain ZyPara objects; just the number handed to the
    // constructor sets them apart.
    return new ZyPara(kTemplateParaKind);
}

ZyPara* ZyFactory::ProduceTemplatePara(const std::string& name)
{
    // With a name given, the result is the same as from ProducePara(name) or
    // ProduceMacroPara(name).
    return new ZyPara(name);
}

void ZyFactory::DestoryTemplatePara(ZyPara** para)
{
    // All three Destory functions for parameters do the same, so it does not matter which of them
    // receives a ZyPara.
    Free(para);
}

ZyPara* ZyFactory::ProduceMacroPara()
{
    return new ZyPara(kMacroParaKind);
}

ZyPara* ZyFactory::ProduceMacroPara(const std::string& name)
{
    return new ZyPara(name);
}

void ZyFactory::DestoryMacroPara(ZyPara** para)
{
    Free(para);
}

// Shapes have no overload with a name and start with a null constructor argument, so they are not
// tied to anything at first.
#define ZY_FACTORY_SHAPE(Class, Kind)                                          \
    Class* ZyFactory::Produce##Kind() { return new Class(nullptr); }           \
    void ZyFactory::Destory##Kind(Class** shape) { Free(shape); }
ZY_FACTORY_SHAPE(ZyLine, Line)
ZY_FACTORY_SHAPE(ZyArc, Arc)
ZY_FACTORY_SHAPE(ZyEllipse, Ellipse)
ZY_FACTORY_SHAPE(ZyPolygon, Polygon)
ZY_FACTORY_SHAPE(ZyPolyLine, PolyLine)
ZY_FACTORY_SHAPE(ZyRectangle, Rectangle)
ZY_FACTORY_SHAPE(ZyRoundedRectangle, RoundedRectangle)
ZY_FACTORY_SHAPE(ZyText, Text)
ZY_FACTORY_SHAPE(ZyActivation, Activation)
ZY_FACTORY_SHAPE(ZyDestructionMarker, DestructionMarker)
ZY_FACTORY_SHAPE(ZyObjectLink, ObjectLink)
#undef ZY_FACTORY_SHAPE
