// Diagrams in packages: filing, registering what their graphic objects
// show, cutting, and a package with diagrams, messages and transitions
// written, read back (also with references to elements read later) and
// resolved by the adjusting pass.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClassDiagram.h"
#include "CollaboratoryDiagram.h"
#include "SequenceDiagram.h"
#include "StatechartDiagram.h"
#include "XmlTestSupport.h"
#include "ZyActivation.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyDestructionMarker.h"
#include "ZyErrorState.h"
#include "ZyGraphObject.h"
#include "ZyMessage.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyText.h"
#include "ZyTransition.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

ZyGraphObject* Show(ZyObjectRoot* element, ZyDiagram* diagram, bool registerElement = true)
{
    auto* graph = new ZyGraphObject(nullptr, element);
    diagram->AddGraphObject(graph, registerElement);
    return graph;
}

// Reads one package element the way a model file does.
std::unique_ptr<ZyPackage> ReadPackage(const DOMNode* node)
{
    ZyPackage::ClearReadMaps();
    std::unique_ptr<ZyPackage> package(ZyPackage::Read(node));
    if (package)
        ZyPackage::EnterReadObject(package.get());
    ZyvaneModel::AdjustRelation();
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.empty());
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
    ZyPackage::ClearReadMaps();
    return package;
}

// A package with one element, relation, message, transition, mark and
// diagram of the kinds a sequence and a statechart need.
void Fill(ZyPackage& package)
{
    ZyActor* user = package.CreateActor("User");
    ZyClass* shopClass = package.CreateClass("Shop");
    ZyObject* shop = package.CreateObject("shop");
    shop->SetClassifier(shopClass);
    ZyMessage* order = package.CreateMessage("order");
    order->SetRelationObject(user, shop);
    order->SetSequenceNumber(1);
    ZyStart* start = package.CreateStart("Begin");
    ZyState* idle = package.CreateState("Idle");
    ZyTransition* go = package.CreateTransition("go");
    go->SetRelationObject(start, idle);
    go->SetDesc("on start");

    auto* sequence = new SequenceDiagram("Ordering", &package);
    package.AddSequenceDiagram(sequence, false);
    Show(user, sequence);
    Show(shop, sequence);
    Show(order, sequence);
    auto* activation = new ZyActivation();
    activation->SetObject(shop);
    activation->m_EndPoint = ZyPoint(0, 120);
    sequence->AddOtherGraphObject(activation);
    auto* marker = new ZyDestructionMarker();
    marker->SetObject(shop);
    sequence->AddOtherGraphObject(marker);
    auto* text = new ZyText();
    text->m_strText = "note";
    sequence->AddOtherGraphObject(text);

    auto* collaboration = new CollaboratoryDiagram("Talk", &package);
    package.AddCollaboratoryDiagram(collaboration, false);
    auto* link = new ZyObjectLink();
    link->SetObject(user, shop);
    collaboration->AddOtherGraphObject(link);

    auto* chart = new StatechartDiagram("Life", &package);
    package.AddStatechartDiagram(chart, false);
    Show(start, chart);
    Show(idle, chart);
    Show(go, chart);
}

} // namespace

TEST(ZyDiagramPackage, PackageWritesWhatItReadsAlsoWithDiagramsFirst)
{
    ZyPackage package("Shop", nullptr, nullptr, 0);
    Fill(package);
    auto doc = zytest::NewDoc();
    DOMElement* saved = package.Save(doc.get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zytest::ChildNames(saved), "Guid Actor Class Object State StartState Message Transition "
                                         "StatechartDiagram SequenceDiagram CollaboratoryDiagram");

    ResetZyErrorState();
    std::unique_ptr<ZyPackage> back = ReadPackage(saved);
    ASSERT_NE(back, nullptr);
    const int errors = GetZyErrorCount();
    // Reading fills empty code names, so the first write back is the reference.
    const std::string written = zytest::ToXml(back->Save(doc.get()));
    std::unique_ptr<ZyPackage> again = ReadPackage(back->Save(doc.get()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(zytest::ToXml(again->Save(doc.get())), written);

    // The same file with every diagram and relation before the elements it
    // names: marks, links, messages and transitions wait for the pass.
    DOMNode* firstElement = ZyXml::FirstChildElement(saved, "Actor");
    for (const char* name : {"Message", "Transition", "StatechartDiagram", "SequenceDiagram", "CollaboratoryDiagram"})
        saved->insertBefore(ZyXml::FirstChildElement(saved, name), firstElement);
    ResetZyErrorState();
    std::unique_ptr<ZyPackage> reordered = ReadPackage(saved);
    ASSERT_NE(reordered, nullptr);
    EXPECT_EQ(GetZyErrorCount(), errors) << "nothing more is dropped";
    EXPECT_EQ(zytest::ToXml(reordered->Save(doc.get())), written);
    SequenceDiagram* sequence = reordered->m_listSequenceDiagram.front();
    ZyObject* shop = reordered->SearchObject("shop:Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(static_cast<ZyActivation*>(sequence->m_listOtherGraphObject.front())->GetObject(), shop);
    EXPECT_EQ(reordered->m_listMessage.front()->GetDest(), shop);
}

// Diagrams the package refuses (their name is taken) are deleted while
// their graphic objects are bound to, or wait for, elements the package owns.
TEST(ZyDiagramPackage, RefusedDiagramLeavesThePackagesElements)
{
    ZyPackage package("Shop", nullptr, nullptr, 0);
    Fill(package);
    auto doc = zytest::NewDoc();
    DOMElement* saved = package.Save(doc.get());
    DOMElement* duplicate = static_cast<DOMElement*>(ZyXml::FirstChildElement(saved, "SequenceDiagram")->cloneNode(true));
    ZyXml::FirstChildElement(duplicate, "Guid")->setAttribute(XStr("ID1").unicodeForm(), XStr("12345").unicodeForm());
    saved->insertBefore(duplicate, ZyXml::FirstChildElement(saved, "Actor"));
    // Refused while its graphic objects wait for elements read later.
    saved->insertBefore(duplicate->cloneNode(true), ZyXml::FirstChildElement(saved, "Actor"));
    saved->appendChild(duplicate->cloneNode(true));

    std::unique_ptr<ZyPackage> back = ReadPackage(saved);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_listSequenceDiagram.size(), 1u);
    // The first one read, whose graphic objects all waited for the pass, is kept.
    EXPECT_EQ(back->m_listSequenceDiagram.front()->GetGuid().GetWord(1), 12345u);
    EXPECT_NE(back->SearchActor("User"), nullptr);
    ZyObject* shop = back->SearchObject("shop:Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetGraphObjectList().size(), 1u);
    EXPECT_EQ(back->m_listSequenceDiagram.front()->m_listGraphObject.size(), 3u);
}

TEST(ZyDiagramPackage, FilingADiagramRegistersWhatItShows)
{
    ZyPackage package("Shop", nullptr, nullptr, 0);
    ZyClass* order = package.CreateClass("Order");
    auto* diagram = new ClassDiagram("Classes", nullptr);
    // Made before the diagram is filed: a new class, and a stand-in named
    // like a class the package has.
    auto* fresh = new ZyClass("Invoice", nullptr);
    ZyGraphObject* freshGraph = Show(fresh, diagram);
    auto* standIn = new ZyClass("Order", nullptr);
    ZyGraphObject* standInGraph = Show(standIn, diagram);
    ZyPackage elsewhere("Elsewhere", nullptr, nullptr, 0);
    ZyActor* foreign = elsewhere.CreateActor("Clerk");
    ZyGraphObject* foreignGraph = Show(foreign, diagram);

    ASSERT_EQ(package.AddClassDiagram(diagram, false), 1);
    EXPECT_EQ(diagram->GetParentPkg(), &package);
    EXPECT_EQ(fresh->GetParentPkg(), &package);
    EXPECT_EQ(freshGraph->GetObject(), fresh);
    // The stand-in gives way to the package's class and is gone.
    EXPECT_EQ(standInGraph->GetObject(), order);
    EXPECT_EQ(package.m_listClass.size(), 2u);
    EXPECT_EQ(foreignGraph->GetObject(), foreign);
    EXPECT_EQ(foreign->GetParentPkg(), &elsewhere);

    // Cutting with the delete flag deletes what only this diagram showed;
    // the foreign actor stays with its package and its graphic object.
    ZyGraphObject* kept = Show(order, new ClassDiagram("Other", nullptr), false);
    ClassDiagram* cut = package.CutClassDiagram(diagram, true);
    ASSERT_EQ(cut, diagram);
    EXPECT_EQ(cut->GetParentPkg(), nullptr);
    EXPECT_EQ(package.SearchClass("Invoice"), nullptr);
    EXPECT_EQ(package.SearchClass("Order"), order);
    EXPECT_EQ(freshGraph->GetObject(), nullptr);
    EXPECT_EQ(foreignGraph->GetObject(), foreign);
    delete cut;
    EXPECT_EQ(elsewhere.SearchActor("Clerk"), foreign);
    EXPECT_FALSE(foreign->HaveGraphObject());
    ZyDiagram* other = kept->GetDiagram();
    other->DelGraphObject(kept, false);
    delete other;
}

TEST(ZyDiagramPackage, CuttingAnElementDeletesItsGraphicObjects)
{
    ZyPackage package("Shop", nullptr, nullptr, 0);
    ZyActor* user = package.CreateActor("User");
    ZyActor* clerk = package.CreateActor("Clerk");
    auto* diagram = new ClassDiagram("Main", &package);
    package.AddClassDiagram(diagram, false);
    Show(user, diagram);
    ZyGraphObject* clerkGraph = Show(clerk, diagram);
    Show(user, diagram);

    EXPECT_EQ(package.DelActor(user), 1);
    ASSERT_EQ(diagram->m_listGraphObject.size(), 1u);
    EXPECT_EQ(diagram->m_listGraphObject.front(), clerkGraph);

    // A graphic object of another package's element is not this package's to let go.
    ZyPackage elsewhere("Elsewhere", nullptr, nullptr, 0);
    ZyGraphObject foreign(nullptr, elsewhere.CreateActor("Guest"));
    EXPECT_EQ(package.DelObjectOfGraphFromPackage(&foreign, true), nullptr);
    EXPECT_EQ(package.AddObjectOfGraphToPackage(&foreign, true), 0);
    EXPECT_NE(foreign.GetObject(), nullptr);
}
