/*
 * Supplies the tests with one fixed model, a way to walk it and the means to look at the files and
 * messages it leads to. BuildEveryKindModel fills a model the caller owns: it creates elements
 * first, joins them by relations, then places them on diagrams through AddDiagram and Show.
 * CollectElements flattens a package tree into a list, in the same order for trees of the same
 * shape, so two models can be compared position by position. PlainOf and BytesOf give the
 * decrypted and the raw content of a file, and MessageRecorder takes the place of the user message
 * handler while it lives.
 */
#pragma once

// Helpers for the tests of model files: a model with one of everything, the
// plain text of a scrambled file and a recorder for user messages.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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
#include "ZyAssociationRelation.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyCompositionRelation.h"
#include "ZyDecision.h"
#include "ZyDependencyRelation.h"
#include "ZyDestructionMarker.h"
#include "ZyDevice.h"
#include "ZyEnCrypt.h"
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
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZySafeFile.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyText.h"
#include "ZyTransition.h"
#include "ZyUseCase.h"
#include "ZyUserMessage.h"
#include "ZyvaneModel.h"

namespace zytest {

// The unscrambled text of a model file ("" when it cannot be read).
inline std::string PlainOf(const std::string& path)
{
    std::string plain;
    // A failed decryption drops whatever plain may hold by then, so callers get an empty string
    // and never a part of the text.
    if (!ZyEnCrypt::DecryptFileToMemory(path, ZyEnCrypt::kProgramKey, plain))
        return std::string();
    return plain;
}

// The file's content as it lies on disk, still scrambled for a model file. The result of the read
// is not passed on, so a caller sees nothing but the bytes.
inline std::string BytesOf(const std::string& path)
{
    std::string bytes;
    ZySafeFile::ReadWhole(path, bytes);
    return bytes;
}

// Records what the libraries tell the user while it lives.
class MessageRecorder
{
public:
    // The list is shared by all recorders, so it is emptied here to keep messages of an earlier
    // test out. A recorder made inside the life of another therefore also wipes what the outer one
    // has gathered.
    MessageRecorder() { m_previous = ZyUserMessage::SetHandler(&Record); Messages().clear(); }
    // Puts back the handler found at construction. Nested recorders have to end in reverse order,
    // as scopes do, or an old handler would come back too early.
    ~MessageRecorder() { ZyUserMessage::SetHandler(m_previous); }
    // A copy would restore the previous handler a second time, at a moment of its own.
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The store is static because the handler is a plain static function that has no recorder
    // object to write to. The messages stay readable after the recorder is gone, until the next
    // one starts.
    static std::vector<std::pair<std::string, std::string>>& Messages()
    {
        static std::vector<std::pair<std::string, std::string>> messages;
        return messages;
    }

private:
    // Keeps the text as first and the caption as second of the pair, in the order of arrival.
    static void Record(const std::string& text, const std::string& caption) { Messages().emplace_back(text, caption); }
    ZyUserMessage::Handler m_previous = nullptr;
};

// Wraps an element in a graph object and puts it on the diagram. The box is the same for each
// element, start (10, 20), width 120 and height 60, so the values that a file must hold for it are
// known beforehand.
inline ZyGraphObject* Show(ZyObjectRoot* element, ZyDiagram* diagram)
{
    auto* graph = new ZyGraphObject(nullptr, element);
    graph->m_StartPoint = ZyPoint(10, 20);
    graph->m_iWidth = 120;
    graph->m_iHeight = 60;
    diagram->AddGraphObject(graph, false);
    return graph;
}

// Creates a diagram of type Kind, which needs a constructor taking a name and a package, and
// registers it with that package. The check is an EXPECT because the ASSERT macros return without
// a value and cannot stand in a function that returns a pointer; a refused diagram marks the test
// as failed and names the diagram.
template <class Kind>
Kind* AddDiagram(ZyPackage* package, const std::string& name)
{
    auto* diagram = new Kind(name, package);
    EXPECT_EQ(package->AddDiagram(diagram, false), 1) << name;
    return diagram;
}

// A model with every node, relation and diagram kind; nested packages;
// objects, a state and a generalization whose classifiers live in the
// default package, which the file holds last; unnamed objects; and the
// marks and links of sequence and collaboration diagrams.
inline void BuildEveryKindModel(ZyvaneModel& model)
{
    model.SetCodeName("shop_model");
    model.SetAuthor("Ann");
    model.SetLanguage("C++");
    // The ampersand and angle brackets are characters that XML text has to escape, so they show
    // whether a comment survives writing and reading.
    model.SetComment("Everything a shop needs & <more>");
    model.SetCodePath(L"/code/shop/");

    // The tree is the default package beside Sales, with Orders inside Sales and Lines inside
    // Orders.
    ZyPackage* root = model.GetDefaultPkg();
    ZyPackage* sales = model.CreatePackage("Sales");
    sales->SetCodeName("sales");
    sales->SetComment("The sales side");
    sales->SetStereoType("subsystem");
    ZyPackage* orders = sales->CreateChildPackage("Orders");
    ZyPackage* lines = orders->CreateChildPackage("Lines");
    // Each package keeps a namespace setting of its own.
    sales->SetUseNamespace(1);
    // The values run 1, 0, 1 down the nesting, so a package that took over its parent's setting
    // instead of its own would differ at both steps.
    orders->SetUseNamespace(0);
    lines->SetUseNamespace(1);

    // The default package: one element of each kind and every relation kind.
    ZyClass* customer = root->CreateClass("Customer");
    auto* name = new ZyAttribute("name");
    name->SetType("std::string");
    // The quotes belong to the value itself and have to come back with it.
    name->SetInitialValue("\"anonymous\"");
    customer->AddAttribute(name);
    auto* pay = new ZyMethod("Pay", "bool");
    auto* amount = new ZyPara("amount");
    amount->SetType("double");
    pay->InsertPara(1, amount);
    customer->AddMethod(pay);
    ZyClass* vip = root->CreateClass("VipCustomer");
    ZyInterface* payable = root->CreateInterface("Payable");
    ZyActor* clerk = root->CreateActor("Clerk");
    ZyUseCase* checkout = root->CreateUseCase("Checkout");
    ZyObject* register1 = root->CreateObject("till");
    register1->SetClassifier(customer);
    ZyState* paid = root->CreateState("Paid");
    ZyActionOfState entry;
    entry.m_iTriggerEvent = TriggerEntry;
    entry.m_strName = "log()";
    paid->AddAction(entry);
    ZyActivity* pack = root->CreateActivity("Pack");
    ZyDecision* inStock = root->CreateDecision("InStock");
    ZySwimlane* warehouse = root->CreateSwimlane("Warehouse");
    ZyComponent* server = root->CreateComponent("Server");
    ZyDevice* printer = root->CreateDevice("Printer");
    ZyNode* host = root->CreateNode("Host");
    ZyNote* remark = root->CreateNote("Remark");
    ZyStart* begin = root->CreateStart("Begin");
    ZyEnd* finish = root->CreateEnd("Finish");
    ZySynchronization* join = root->CreateSynchronization("Join");

    // Both ends are passed as pointers, so the elements above must exist before the relations are
    // made. The order of the ends matters: for a generalization the derived class comes first, as
    // with vip and customer below.
    root->CreateAggregationRelation("has")->SetRelationObject(customer, vip);
    root->CreateAssociationRelation("knows")->SetRelationObject(clerk, customer);
    root->CreateCompositionRelation("owns")->SetRelationObject(vip, customer);
    root->CreateDependencyRelation("uses")->SetRelationObject(server, host);
    root->CreateGeneralizationRelation("is")->SetRelationObject(vip, customer);
    root->CreateRealizeRelation("pays")->SetRelationObject(customer, payable);
    // The message and the transition below are kept in variables because they are drawn on
    // diagrams later, like elements.
    ZyMessage* ring = root->CreateMessage("ring");
    ring->SetRelationObject(clerk, register1);
    ring->SetSequenceNumber(1);
    ZyTransition* settle = root->CreateTransition("settle");
    settle->SetRelationObject(begin, paid);
    settle->SetDesc("on payment");
    root->CreateTransition("close")->SetRelationObject(paid, finish);
    root->CreateRelationshipOfNode("cable")->SetRelationObject(host, printer);
    root->CreateRelationshipOfNoteWithTheObject("about")->SetRelationObject(remark, customer);
    root->CreateRelationshipOfUseCaseWithActor("starts")->SetRelationObject(clerk, checkout);

    auto* classes = AddDiagram<ClassDiagram>(root, "Classes");
    Show(customer, classes);
    Show(vip, classes);
    Show(payable, classes);
    // A plain line stands for no model element, so it goes in through AddOtherGraphObject and not
    // through Show.
    auto* line = new ZyLine(ZyPoint(1, 2), ZyPoint(30, 40));
    classes->AddOtherGraphObject(line);
    Show(checkout, AddDiagram<UseCaseDiagram>(root, "Uses"));
    Show(register1, AddDiagram<ObjectDiagram>(root, "Objects"));
    auto* chart = AddDiagram<StatechartDiagram>(root, "Life");
    Show(begin, chart);
    Show(paid, chart);
    Show(finish, chart);
    Show(settle, chart);
    auto* flow = AddDiagram<ActivityDiagram>(root, "Flow");
    Show(pack, flow);
    Show(inStock, flow);
    Show(warehouse, flow);
    Show(join, flow);
    auto* till = AddDiagram<SequenceDiagram>(root, "Till");
    Show(clerk, till);
    Show(register1, till);
    Show(ring, till);
    Show(remark, AddDiagram<CollaboratoryDiagram>(root, "Talk"));
    Show(server, AddDiagram<ComponentDiagram>(root, "Parts"));
    Show(host, AddDiagram<DeploymentDiagram>(root, "Machines"));

    // A class of "Sales" derived from one of the default package.
    ZyClass* order = sales->CreateClass("Order");
    sales->CreateGeneralizationRelation("special")->SetRelationObject(order, customer);

    // "Orders": objects whose classifiers come later in the file; two share
    // a name, two have none.
    ZyObject* a1 = orders->CreateObject("a");
    a1->SetClassifier(customer);
    // The attribute name is qualified by the class that declares it. The object gives it the value
    // "Bob", where the class itself has "anonymous" as initial value.
    auto* value = new ZyAttribute("Customer::name");
    value->SetInitialValue("\"Bob\"");
    a1->AddAttribute(value);
    ZyObject* a2 = orders->CreateObject("a");
    a2->SetClassifier(vip);
    // With an empty name and a package in common, the two unnamed objects differ by their
    // classifier and their place in the list.
    ZyObject* anon1 = orders->CreateObject("");
    anon1->SetClassifier(customer);
    ZyObject* anon2 = orders->CreateObject("");
    anon2->SetClassifier(vip);
    ZyMessage* call = orders->CreateMessage("call");
    // Both ends are hard to find by name: a1 shares the name "a" with a2, and anon2 has none. A
    // file that recorded the ends by name alone could not lead back to the right objects.
    call->SetRelationObject(a1, anon2);
    call->SetSequenceNumber(2);
    auto* sequence = AddDiagram<SequenceDiagram>(orders, "Calls");
    // The casts give the braced list one element type; with ZyObject and ZyMessage pointers mixed,
    // the type of the list could not be deduced.
    for (ZyObjectRoot* shown : {static_cast<ZyObjectRoot*>(a1), static_cast<ZyObjectRoot*>(a2),
                                static_cast<ZyObjectRoot*>(anon1), static_cast<ZyObjectRoot*>(anon2),
                                static_cast<ZyObjectRoot*>(call)})
        Show(shown, sequence);
    auto* activation = new ZyActivation();
    // The activation refers to an unnamed object and the destruction marker below to the second
    // "a", so these marks too depend on more than a name.
    activation->SetObject(anon1);
    activation->m_EndPoint = ZyPoint(0, 120);
    sequence->AddOtherGraphObject(activation);
    auto* marker = new ZyDestructionMarker();
    marker->SetObject(a2);
    sequence->AddOtherGraphObject(marker);
    auto* text = new ZyText();
    text->m_strText = "calls";
    sequence->AddOtherGraphObject(text);

    // "Lines": a state typed by a class of the default package and a link
    // between objects of "Orders".
    ZyState* open = lines->CreateState("Open");
    open->SetClassifier(customer);
    auto* talk = AddDiagram<CollaboratoryDiagram>(lines, "Links");
    // The diagram lies in Lines while the objects it shows belong to Orders, so its references
    // cross a package border.
    Show(a1, talk);
    Show(anon2, talk);
    auto* link = new ZyObjectLink();
    link->SetObject(a1, anon2);
    talk->AddOtherGraphObject(link);
}

// Every element, relation and diagram of a package tree, depth first.
inline void CollectElements(ZyPackage& package, std::vector<ZyObjectRoot*>& out)
{
    out.push_back(&package);
    // The lambda is generic because the lists hold pointers to different types; each of them
    // converts to ZyObjectRoot when it is pushed.
    auto add = [&out](auto& list) {
        for (auto* member : list)
            out.push_back(member);
    };
    add(package.m_listActor);
    add(package.m_listUseCase);
    add(package.m_listClass);
    add(package.m_listInterface);
    add(package.m_listObject);
    add(package.m_listState);
    add(package.m_listActivity);
    add(package.m_listDecision);
    add(package.m_listSwimlane);
    add(package.m_listComponent);
    add(package.m_listDevice);
    add(package.m_listNode);
    add(package.m_listNote);
    add(package.m_listStart);
    add(package.m_listEnd);
    add(package.m_listSynchronization);
    add(package.m_listAggregationRelation);
    add(package.m_listAssociationRelation);
    add(package.m_listCompositionRelation);
    add(package.m_listDependencyRelation);
    add(package.m_listGeneralizationRelation);
    add(package.m_listRealizeRelation);
    add(package.m_listMessage);
    add(package.m_listTransition);
    add(package.m_listRelationshipOfNode);
    add(package.m_listRelationshipOfNoteWithTheObject);
    add(package.m_listRelationshipOfUseCaseWithActor);
    add(package.m_listUseCaseDiagram);
    add(package.m_listClassDiagram);
    add(package.m_listObjectDiagram);
    add(package.m_listStatechartDiagram);
    add(package.m_listActivityDiagram);
    add(package.m_listSequenceDiagram);
    add(package.m_listCollaboratoryDiagram);
    add(package.m_listComponentDiagram);
    add(package.m_listDeploymentDiagram);
    for (ZyPackage* child : package.GetChildrenPackageList())
        CollectElements(*child, out);
}

} // namespace zytest
