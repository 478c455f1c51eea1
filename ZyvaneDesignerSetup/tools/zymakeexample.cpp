// zymakeexample FILE
// Writes the example model the install carries: a small shop model with a
// diagram of every kind and a code-generation language, built and saved by
// the model core as the program saves a model (compact and scrambled).
#include <cstdio>
#include <memory>
#include <string>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyGraphObject.h"
#include "ZyMethod.h"
#include "ZyNode.h"
#include "ZyPackage.h"
#include "ZyState.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

ZyClass* MakeClass(ZyPackage& package, const std::string& name, const char* attribute, const char* type,
                   const char* operation)
{
    ZyClass* cls = package.CreateClass(name);
    auto* field = new ZyAttribute(attribute);
    field->SetType(type);
    cls->AddAttribute(field);
    cls->AddMethod(new ZyMethod(operation, "void"));
    return cls;
}

void Show(ZyDiagram* diagram, ZyObjectRoot* object, int x, int y)
{
    auto* graph = new ZyGraphObject(nullptr, object);
    graph->m_StartPoint = ZyPoint(x, y);
    diagram->AddGraphObject(graph, false);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zymakeexample FILE\n");
        return 2;
    }
    auto model = std::make_unique<ZyvaneModel>("Zyvane Example1");
    model->SetLanguage("C++");
    model->SetAuthor("The Zyvane project");
    ZyPackage& shop = *model->GetDefaultPkg();

    ZyClass* customer = MakeClass(shop, "Customer", "name", "std::string", "placeOrder");
    ZyClass* order = MakeClass(shop, "Order", "total", "double", "close");
    shop.CreateAssociationRelation("places")->SetRelationObject(customer, order);
    ZyActor* buyer = shop.CreateActor("Buyer");
    ZyUseCase* ordering = shop.CreateUseCase("Place an order");
    ZyState* open = shop.CreateState("Open");
    ZyComponent* server = shop.CreateComponent("ShopServer");
    ZyNode* host = shop.CreateNode("WebHost");

    auto* classes = new ClassDiagram("Classes", &shop);
    shop.AddClassDiagram(classes, false);
    Show(classes, customer, 40, 40);
    Show(classes, order, 320, 40);
    auto* useCases = new UseCaseDiagram("Use cases", &shop);
    shop.AddUseCaseDiagram(useCases, false);
    Show(useCases, buyer, 40, 40);
    Show(useCases, ordering, 240, 40);
    auto* states = new StatechartDiagram("Order states", &shop);
    shop.AddStatechartDiagram(states, false);
    Show(states, open, 40, 40);
    auto* components = new ComponentDiagram("Components", &shop);
    shop.AddComponentDiagram(components, false);
    Show(components, server, 40, 40);
    auto* deployment = new DeploymentDiagram("Deployment", &shop);
    shop.AddDeploymentDiagram(deployment, false);
    Show(deployment, host, 40, 40);
    shop.AddObjectDiagram(new ObjectDiagram("Objects", &shop), false);
    shop.AddActivityDiagram(new ActivityDiagram("Activities", &shop), false);
    shop.AddSequenceDiagram(new SequenceDiagram("Ordering sequence", &shop), false);
    shop.AddCollaboratoryDiagram(new CollaboratoryDiagram("Collaboration", &shop), false);

    if (model->SaveModelAs(std::string(argv[1])) != 1)
    {
        std::fprintf(stderr, "zymakeexample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
