// zymakeexample FILE CPP-TEMPLATE
// Writes the example model the install carries: a small shop with one
// diagram of every kind, each showing its elements and the relations between
// them, laid out side by side, and the shipped C++ template as its
// code-generation language. It is
// built and saved by the model core as the program saves a model (compact
// and scrambled). The placements carry no formats of their own: the program
// draws them in the default formats of their kinds, and boxes with text grow
// to fit it.
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "ActivityDiagram.h"
#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "ComponentDiagram.h"
#include "DeploymentDiagram.h"
#include "ObjectDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "UseCaseDiagram.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyEnCrypt.h"
#include "ZyFgcTree.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyInterface.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyNode.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

namespace {

struct Member
{
    const char* name;
    const char* type;
};

ZyAttribute* MakeAttribute(const Member& member)
{
    auto* attribute = new ZyAttribute(member.name);
    attribute->SetType(member.type);
    return attribute;
}

ZyMethod* MakeMethod(const Member& method, std::initializer_list<Member> parameters = {})
{
    auto* made = new ZyMethod(method.name, method.type);
    int position = 1;
    for (const Member& parameter : parameters)
    {
        auto* para = new ZyPara(parameter.name);
        para->SetType(parameter.type);
        made->InsertPara(position++, para);
    }
    return made;
}

ZyClass* MakeClass(ZyPackage& package, const std::string& name, std::initializer_list<Member> attributes,
                   std::initializer_list<ZyMethod*> methods)
{
    ZyClass* cls = package.CreateClass(name);
    for (const Member& attribute : attributes)
        cls->AddAttribute(MakeAttribute(attribute));
    for (ZyMethod* method : methods)
        cls->AddMethod(method);
    return cls;
}

template <class Relation>
Relation* Relate(Relation* relation, ZyStaticObject* source, ZyStaticObject* dest)
{
    relation->SetRelationObject(source, dest);
    return relation;
}

ZyTransition* Guarded(ZyTransition* transition, const char* guard)
{
    ZyCondition condition;
    condition.m_strCondition = guard;
    transition->SetCondition(condition);
    return transition;
}

// A node at (x, y). The size is where the box starts; boxes that hold text
// are fitted to it when drawn.
ZyGraphObject* Show(ZyDiagram* diagram, ZyObjectRoot* element, int x, int y, int width, int height)
{
    auto* graph = new ZyGraphObject(nullptr, element);
    graph->m_StartPoint = ZyPoint(x, y);
    graph->m_iWidth = width;
    graph->m_iHeight = height;
    diagram->AddGraphObject(graph, false);
    return graph;
}

// A connector; its path is laid out between its ends when it is drawn.
ZyGraphObject* Connect(ZyDiagram* diagram, ZyObjectRoot* relation)
{
    return Show(diagram, relation, 0, 0, 0, 0);
}

template <class Kind>
Kind* AddDiagram(ZyPackage& package, Kind* diagram)
{
    package.AddDiagram(diagram, false);
    return diagram;
}

// A message on a lifeline diagram: its height below the top of the
// lifelines, its number in the exchange.
ZyGraphObject* ShowMessage(ZyDiagram* diagram, ZyMessage* message, int number, int height)
{
    message->SetSequenceNumber(number);
    ZyGraphObject* graph = Show(diagram, message, 0, 0, 0, 0);
    graph->m_iHeightLayer[0] = height;
    return graph;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: zymakeexample FILE CPP-TEMPLATE\n");
        return 2;
    }
    // The model names its language by the key the program offers for the
    // shipped template (name, language, author and version): a bare "C++"
    // would be resolved to that key on opening, and the model would open
    // changed.
    const std::unique_ptr<ZyFgcTree> cpp(ZyFgcTree::Read(ZyEnCrypt::ToWide(argv[2]).c_str()));
    if (!cpp || cpp->GetLanguage() != "C++")
    {
        std::fprintf(stderr, "zymakeexample: %s is no C++ template\n", argv[2]);
        return 1;
    }
    auto model = std::make_unique<ZyvaneModel>("Zyvane Example1");
    model->SetLanguage(cpp->GetName() + "-" + cpp->GetLanguage() + "-" + cpp->GetAuthor() + "-" + cpp->GetVersion());
    model->SetAuthor("The Zyvane project");
    model->SetComment("A small shop: what it keeps, who uses it, how an order goes and where it runs.");
    ZyPackage& shop = *model->GetDefaultPkg();

    // What the shop keeps.
    ZyClass* customer = MakeClass(shop, "Customer", {{"name", "std::string"}, {"email", "std::string"}},
                                  {MakeMethod({"placeOrder", "Order*"})});
    ZyClass* premium = MakeClass(shop, "PremiumCustomer", {{"discount", "double"}}, {});
    ZyClass* order = MakeClass(shop, "Order", {{"number", "int"}, {"total", "double"}},
                               {MakeMethod({"addLine", "void"}, {{"product", "Product*"}}),
                                MakeMethod({"close", "bool"})});
    ZyClass* line = MakeClass(shop, "OrderLine", {{"quantity", "int"}}, {});
    ZyClass* product = MakeClass(shop, "Product", {{"title", "std::string"}, {"price", "double"}}, {});
    ZyInterface* payable = shop.CreateInterface("Payable");
    payable->AddMethod(MakeMethod({"pay", "bool"}, {{"amount", "double"}}));

    auto* classes = AddDiagram(shop, new ClassDiagram("Classes", &shop));
    Show(classes, customer, 20, 40, 60, 60);
    Show(classes, order, 330, 40, 60, 60);
    Show(classes, premium, 20, 260, 60, 60);
    Show(classes, payable, 230, 260, 120, 80);
    Show(classes, line, 520, 260, 60, 60);
    Show(classes, product, 500, 470, 60, 60);
    Connect(classes, Relate(shop.CreateAssociationRelation("places"), customer, order));
    Connect(classes, Relate(shop.CreateRealizeRelation("implements"), order, payable));
    Connect(classes, Relate(shop.CreateGeneralizationRelation("extends"), premium, customer));
    // The diamond is drawn at the destination end: the whole is the destination.
    Connect(classes, Relate(shop.CreateCompositionRelation("part of"), line, order));
    Connect(classes, Relate(shop.CreateAssociationRelation("refers to"), line, product));

    // Who uses it.
    ZyActor* buyer = shop.CreateActor("Buyer");
    ZyActor* clerk = shop.CreateActor("Clerk");
    ZyUseCase* ordering = shop.CreateUseCase("Place an order");
    ZyUseCase* shipping = shop.CreateUseCase("Ship an order");
    auto* uses = AddDiagram(shop, new UseCaseDiagram("Use cases", &shop));
    Show(uses, buyer, 60, 40, 48, 64);
    Show(uses, clerk, 60, 240, 48, 64);
    Show(uses, ordering, 300, 45, 160, 60);
    Show(uses, shipping, 300, 245, 160, 60);
    Connect(uses, Relate(shop.CreateRelationshipOfUseCaseWithActor("orders"), buyer, ordering));
    Connect(uses, Relate(shop.CreateRelationshipOfUseCaseWithActor("ships"), clerk, shipping));
    Connect(uses, Relate(shop.CreateDependencyRelation("follows"), shipping, ordering));

    // One order as it stands.
    ZyObject* alice = shop.CreateObject("alice");
    alice->SetClassifier(customer);
    auto* aliceName = new ZyAttribute("Customer::name");
    aliceName->SetType("std::string");
    aliceName->SetInitialValue("\"Alice\"");
    alice->AddAttribute(aliceName);
    ZyObject* order42 = shop.CreateObject("order42");
    order42->SetClassifier(order);
    auto* total = new ZyAttribute("Order::total");
    total->SetType("double");
    total->SetInitialValue("99.5");
    order42->AddAttribute(total);
    auto* objects = AddDiagram(shop, new ObjectDiagram("Objects", &shop));
    for (auto [object, x] : {std::pair<ZyObject*, int>{alice, 40}, {order42, 400}})
    {
        // A name line of 30 above the attribute values.
        ZyGraphObject* box = Show(objects, object, x, 40, 220, 90);
        box->m_bAutoAdjust = 0;
        box->m_iHeightLayer[0] = 300;
        box->m_iHeightLayer[1] = 30;
    }
    Connect(objects, Relate(shop.CreateAssociationRelation("placed"), alice, order42));

    // The life of an order.
    ZyStart* created = shop.CreateStart("Created");
    ZyState* open = shop.CreateState("Open");
    ZyState* paid = shop.CreateState("Paid");
    ZyState* shipped = shop.CreateState("Shipped");
    ZyEnd* closed = shop.CreateEnd("Closed");
    auto* states = AddDiagram(shop, new StatechartDiagram("Order states", &shop));
    Show(states, created, 20, 80, 20, 20);
    Show(states, open, 120, 60, 100, 60);
    Show(states, paid, 280, 60, 100, 60);
    Show(states, shipped, 440, 60, 100, 60);
    Show(states, closed, 620, 78, 24, 24);
    Connect(states, Relate(shop.CreateTransition("open"), created, open));
    Connect(states, Relate(shop.CreateTransition("pay"), open, paid));
    Connect(states, Relate(shop.CreateTransition("ship"), paid, shipped));
    Connect(states, Relate(shop.CreateTransition("close"), shipped, closed));

    // How an order is handled.
    ZyStart* begin = shop.CreateStart("Begin");
    ZyActivity* choose = shop.CreateActivity("Choose products");
    ZyDecision* inStock = shop.CreateDecision("In stock?");
    ZyActivity* pay = shop.CreateActivity("Pay");
    ZyActivity* wait = shop.CreateActivity("Wait for stock");
    ZyEnd* done = shop.CreateEnd("Done");
    auto* flow = AddDiagram(shop, new ActivityDiagram("Handling an order", &shop));
    Show(flow, begin, 110, 30, 20, 20);
    // Centred under the start: activities fit their names from the left.
    Show(flow, choose, 47, 100, 146, 40);
    Show(flow, inStock, 60, 200, 120, 60);
    Show(flow, pay, 100, 380, 40, 40);
    Show(flow, wait, 330, 210, 120, 40);
    Show(flow, done, 108, 480, 24, 24);
    Connect(flow, Relate(shop.CreateTransition("start"), begin, choose));
    Connect(flow, Relate(shop.CreateTransition("check"), choose, inStock));
    // The branches of the decision show their guards.
    Connect(flow, Relate(Guarded(shop.CreateTransition("yes"), "in stock"), inStock, pay));
    Connect(flow, Relate(Guarded(shop.CreateTransition("no"), "out of stock"), inStock, wait));
    Connect(flow, Relate(shop.CreateTransition("paid"), pay, done));

    // An order placed, message by message.
    ZyMessage* add = Relate(shop.CreateMessage("addLine"), alice, order42);
    ZyMessage* check = Relate(shop.CreateMessage("checkStock"), order42, order42);
    ZyMessage* confirm = Relate(shop.CreateMessage("confirm"), order42, alice);
    auto* sequence = AddDiagram(shop, new SequenceDiagram("Placing an order", &shop));
    for (auto [object, x] : {std::pair<ZyObject*, int>{alice, 60}, {order42, 360}})
    {
        ZyGraphObject* lifeline = Show(sequence, object, x, 30, 160, 60);
        lifeline->m_iHeightLayer[0] = 300;
        lifeline->m_iHeightLayer[1] = 30;
    }
    ShowMessage(sequence, add, 1, 80);
    ZyGraphObject* self = ShowMessage(sequence, check, 2, 140);
    self->m_iWidth = 100;
    self->m_iHeight = 30;
    ShowMessage(sequence, confirm, 3, 220);

    // The same exchange as a collaboration.
    ZyMessage* request = Relate(shop.CreateMessage("request"), buyer, order42);
    auto* collaboration = AddDiagram(shop, new CollaboratoryDiagram("Collaboration", &shop));
    Show(collaboration, buyer, 60, 60, 48, 64);
    ZyGraphObject* talker = Show(collaboration, order42, 400, 60, 160, 60);
    talker->m_iHeightLayer[0] = 300;
    talker->m_iHeightLayer[1] = 30;
    auto* link = new ZyObjectLink();
    link->SetObject(buyer, order42);
    link->m_vecCtrlPoint = {ZyPoint(108, 90), ZyPoint(400, 90)};
    link->m_iCtrlPointCount = 2;
    collaboration->AddOtherGraphObject(link);
    ZyGraphObject* said = ShowMessage(collaboration, request, 1, 0);
    said->m_iWidth = 100;
    said->m_iHeightLayer[1] = 16;

    // Its parts.
    ZyComponent* server = shop.CreateComponent("ShopServer");
    ZyComponent* database = shop.CreateComponent("OrderDatabase");
    ZyComponent* payments = shop.CreateComponent("PaymentService");
    auto* components = AddDiagram(shop, new ComponentDiagram("Components", &shop));
    // Component boxes keep their size: wide enough for the longest name.
    Show(components, server, 40, 40, 190, 80);
    Show(components, database, 400, 40, 190, 80);
    Show(components, payments, 400, 220, 190, 80);
    Connect(components, Relate(shop.CreateDependencyRelation("stores in"), server, database));
    Connect(components, Relate(shop.CreateDependencyRelation("charges through"), server, payments));

    // Where it runs.
    ZyNode* web = shop.CreateNode("WebHost");
    ZyNode* data = shop.CreateNode("DataHost");
    ZyDevice* printer = shop.CreateDevice("Printer");
    auto* deployment = AddDiagram(shop, new DeploymentDiagram("Deployment", &shop));
    Show(deployment, web, 40, 40, 120, 100);
    Show(deployment, data, 400, 40, 120, 100);
    Show(deployment, printer, 40, 260, 120, 100);
    Connect(deployment, Relate(shop.CreateRelationshipOfNode("LAN"), web, data));
    Connect(deployment, Relate(shop.CreateRelationshipOfNode("USB"), web, printer));

    if (model->SaveModelAs(std::string(argv[1])) != 1)
    {
        std::fprintf(stderr, "zymakeexample: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
