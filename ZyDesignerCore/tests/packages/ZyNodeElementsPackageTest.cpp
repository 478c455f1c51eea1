/*
 * Exercises the element registers of a package: creating, adding, finding, cutting and deleting
 * elements, writing them to XML and reading them back. A table of twelve rows puts the typed
 * methods behind plain functions, so one loop can run the same steps on each kind. The reading
 * tests depend on state shared by the whole program: static maps of ZyPackage, which find objects
 * by identifier and queue open classifier references, and a global error count. These have to be
 * cleared around a read. References are settled in two steps, first ZyPackage::Read, then
 * ZyvaneModel::AdjustRelation.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeClassifier.h"
#include "XmlTestSupport.h"
#include "ZyActivity.h"
#include "ZyActor.h"
#include "ZyClass.h"
#include "ZyComponent.h"
#include "ZyDecision.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyErrorState.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// One element register of a package, seen through plain functions.
struct Register
{
    // Doubles as the trace label and, behind an X, as the element name in the round trip, which is
    // why that test can look for XState.
    const char* element;
    // Attribute under which SaveAppInfo keeps the counter. The macro joins it from the short name,
    // so UseCase gives UseCaseTempNumber.
    const char* counter;
    bool libraryMayHoldIt;
    std::function<ZyObjectRoot*(ZyPackage&, const std::string&)> create;
    std::function<ZyObjectRoot*(const std::string&)> make;
    // The flag asks for a new name on a clash. The pointer is cast to the row's kind without a
    // check, so it must come from the same row or be null.
    std::function<int(ZyPackage&, ZyObjectRoot*, bool)> add;
    std::function<ZyObjectRoot*(const ZyPackage&, const std::string&)> search;
    std::function<ZyObjectRoot*(ZyPackage&, const std::string&)> cut;
    std::function<int(ZyPackage&, ZyObjectRoot*)> del;
    std::function<std::size_t(const ZyPackage&)> count;
    std::function<unsigned long()> getTempNumber;
    std::function<void(unsigned long)> setTempNumber;
};

// Fills Register by position, so the order here must follow the order of its fields. Short is
// pasted onto the method names: UseCase makes the row call CreateUseCase, AddUseCase,
// SearchUseCase, CutUseCase and DelUseCase.
#define ZY_TEST_REGISTER(Kind, Short, List, Library)                                                      \
    Register                                                                                              \
    {                                                                                                     \
        Kind::kElementName, #Short "TempNumber", Library,                                                 \
            [](ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Create##Short(n); },       \
            [](const std::string& n) -> ZyObjectRoot* { return new Kind(n, nullptr); },                   \
            [](ZyPackage& p, ZyObjectRoot* e, bool r) { return p.Add##Short(static_cast<Kind*>(e), r); }, \
            [](const ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Search##Short(n); }, \
            [](ZyPackage& p, const std::string& n) -> ZyObjectRoot* { return p.Cut##Short(n); },          \
            [](ZyPackage& p, ZyObjectRoot* e) { return p.Del##Short(static_cast<Kind*>(e)); },            \
            [](const ZyPackage& p) { return p.List.size(); }, [] { return Kind::GetTempNumber(); },       \
            [](unsigned long v) { Kind::SetTempNumber(v); }                                               \
    }

// Built on the first call and kept until the program ends, so the reference stays valid. The rows
// follow the order in which a package writes these kinds; the round trip relies on that when it
// creates elements from the last row to the first.
const std::vector<Register>& Registers()
{
    static const std::vector<Register> registers = {
        ZY_TEST_REGISTER(ZyUseCase, UseCase, m_listUseCase, false),
        ZY_TEST_REGISTER(ZyState, State, m_listState, false),
        ZY_TEST_REGISTER(ZyActivity, Activity, m_listActivity, false),
        ZY_TEST_REGISTER(ZyDecision, Decision, m_listDecision, false),
        ZY_TEST_REGISTER(ZySwimlane, Swimlane, m_listSwimlane, false),
        ZY_TEST_REGISTER(ZyComponent, Component, m_listComponent, true),
        ZY_TEST_REGISTER(ZyDevice, Device, m_listDevice, false),
        ZY_TEST_REGISTER(ZyNode, Node, m_listNode, false),
        ZY_TEST_REGISTER(ZyNote, Note, m_listNote, true),
        ZY_TEST_REGISTER(ZyStart, Start, m_listStart, false),
        ZY_TEST_REGISTER(ZyEnd, End, m_listEnd, false),
        ZY_TEST_REGISTER(ZySynchronization, Synchronization, m_listSynchronization, false),
    };
    return registers;
}
#undef ZY_TEST_REGISTER

// Reading fills static maps and raises a global error count, so a test that checks either needs
// both reset first.
class NodePackageRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        ResetZyErrorState();
    }
    // The maps hold plain pointers to elements that die with the test, so nothing may carry over
    // into the next one.
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

// Follows two elements of the same name through one register. A refused add leaves the element
// with the caller, a successful one hands it to the package, and a cut hands it back.
TEST(ZyNodeRegisters, CreateAddSearchCutAndDelete)
{
    for (const Register& r : Registers())
    {
        SCOPED_TRACE(r.element);
        ZyPackage package("P", nullptr, nullptr, 0);
        ZyObjectRoot* created = r.create(package, "A");
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetParentPkg(), &package);
        EXPECT_EQ(r.create(package, "A"), nullptr);
        EXPECT_EQ(r.search(package, "A"), created);

        // Stays in a unique_ptr while adds are refused, because the test still owns it then.
        std::unique_ptr<ZyObjectRoot> clash(r.make("A"));
        EXPECT_EQ(r.add(package, clash.get(), false), 0);
        EXPECT_EQ(clash->GetParentPkg(), nullptr);
        EXPECT_EQ(r.add(package, nullptr, true), 0);
        // Must succeed before the release below, or nobody would own the element.
        ASSERT_EQ(r.add(package, clash.get(), true), 1);
        ZyObjectRoot* renamed = clash.release();
        EXPECT_EQ(renamed->GetName(), "A_Copy");
        EXPECT_EQ(renamed->GetParentPkg(), &package);
        // The rename flag settles a clash of names, but does not let an element in twice; the
        // count stays at two.
        EXPECT_EQ(r.add(package, renamed, true), 0);
        EXPECT_EQ(r.count(package), 2u);
        EXPECT_EQ(package.FindGuid(renamed->GetGuid()), renamed);

        // The package gives up ownership here, so the unique_ptr takes it over.
        std::unique_ptr<ZyObjectRoot> cut(r.cut(package, "A"));
        ASSERT_EQ(cut.get(), created);
        EXPECT_EQ(cut->GetParentPkg(), nullptr);
        EXPECT_EQ(r.cut(package, "A"), nullptr);
        // The element has left the register, so the delete must return 0 and leave it alone; the
        // unique_ptr still frees it.
        EXPECT_EQ(r.del(package, cut.get()), 0);
        EXPECT_EQ(r.del(package, renamed), 1);
        EXPECT_EQ(r.count(package), 0u);
    }
}

// The element sits in the child alone, so the parent's answer shows that the check goes down into
// child packages. Fresh packages for each row keep one kind from deciding the answer for the next.
TEST(ZyNodeRegisters, OnlyComponentsAndNotesMayGoToALibrary)
{
    for (const Register& r : Registers())
    {
        SCOPED_TRACE(r.element);
        ZyPackage package("P", nullptr, nullptr, 0);
        ZyPackage* child = package.CreateChildPackage("C");
        ASSERT_NE(r.create(*child, "A"), nullptr);
        EXPECT_EQ(package.CanTransToPackageLibrary(), r.libraryMayHoldIt ? 1 : 0);
        EXPECT_EQ(child->CanTransToPackageLibrary(), r.libraryMayHoldIt ? 1 : 0);
    }
}

TEST(ZyNodeRegisters, PackageWritesKindsInTableOrderAndReadsThemBack)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    // Created in reverse so that the written order cannot come from creation.
    ASSERT_NE(package.CreateClass("K"), nullptr);
    for (auto it = Registers().rbegin(); it != Registers().rend(); ++it)
        ASSERT_NE(it->create(package, std::string("X") + it->element), nullptr);
    // Created last but expected first after the Guid, ahead of the use case.
    ASSERT_NE(package.CreateActor("A"), nullptr);
    ZyState* state = package.SearchState("XState");
    // Gives one state content of its own, so the read can be checked below the level of the bare
    // element.
    state->AddAction([] {
        ZyActionOfState action;
        action.m_strName = "a";
        return action;
    }());

    auto doc = zytest::NewDoc();
    DOMElement* element = package.Save(doc.get());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(zytest::ChildNames(element), "Guid Actor UseCase Class State Activity Decision Swimlane Component Device "
                                           "Node Note StartState EndState Synchronization");

    // Empties what earlier work left in the maps, so the identifiers looked up below can come from
    // this read alone.
    ZyPackage::ClearReadMaps();
    ResetZyErrorState();
    std::unique_ptr<ZyPackage> back(ZyPackage::Read(element));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(GetZyErrorCount(), 0);
    for (const Register& r : Registers())
    {
        ZyObjectRoot* read = r.search(*back, std::string("X") + r.element);
        ASSERT_NE(read, nullptr) << r.element;
        EXPECT_EQ(read->GetParentPkg(), back.get()) << r.element;
        // at() throws for a missing key, so an identifier that was not entered also fails the
        // test.
        EXPECT_EQ(ZyPackage::m_mapIDWithObject.at(read->GetGuid()), read) << r.element;
    }
    ASSERT_NE(back->SearchState("XState"), nullptr);
    EXPECT_EQ(back->SearchState("XState")->GetActionCount(), 1);
    // This test has no fixture to clean up for it, and the maps still point at elements that are
    // destroyed with the package read back.
    ZyPackage::ClearReadMaps();
    // Save leaves the element without a parent, which Xerces requires of a node that is released
    // by hand.
    element->release();
}

// Both states are named S and ask for classifier 900. The second is refused for its name, and its
// request must go with it, or AdjustRelation would later work on a state that is gone.
TEST_F(NodePackageRead, RefusedStateLeavesNoQueuedClassifier)
{
    const ZyGuid later(900, 1, 1, 1);
    const std::string reference = "<ClassifierGuid><Guid ID1=\"900\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></ClassifierGuid>";
    auto doc = zytest::Parse("<Package Name=\"P\">"
                             "<State Name=\"S\"><Guid ID1=\"1\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" +
                             reference + "</State><State Name=\"S\"><Guid ID1=\"2\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>" +
                             reference + "</State>"
                             "<Note Name=\"N\"/><Note Name=\"N\" Content=\"second\"/>"
                             "</Package>");
    std::unique_ptr<ZyPackage> package(ZyPackage::Read(zytest::Root(doc)));
    ASSERT_NE(package, nullptr);
    // One error for the second state and one for the second note.
    EXPECT_EQ(GetZyErrorCount(), 2);
    EXPECT_EQ(GetZyLastError(), ZyErrorChildRefused);
    ASSERT_EQ(package->m_listState.size(), 1u);
    ZyState* kept = package->m_listState.front();
    EXPECT_EQ(kept->GetGuid(), ZyGuid(1, 1, 1, 1));
    ASSERT_EQ(ZyPackage::m_mapOfRequestObjectID.size(), 1u);
    // The queue is keyed by the element that asks, so the one entry left must be that of the first
    // state.
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectID.begin()->first, kept);
    // The first note has no Content attribute and keeps its default; the text "second" belongs to
    // the refused one.
    EXPECT_EQ(package->SearchNote("N")->GetContent(), "Default note");

    // Declared after the package, so it would be destroyed before it. The explicit reset further
    // down ends the state first, while the classifier can still be checked.
    ZyClass classifier("Invoice", nullptr);
    classifier.SetGuid(later);
    // Enters the classifier under its identifier by hand, as if it had been read later, so the
    // queued request can be answered.
    ZyPackage::EnterReadObject(&classifier);
    ZyvaneModel::AdjustRelation();
    EXPECT_EQ(kept->GetClassifier(), &classifier);
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
    package.reset();
    // A destroyed state must sign off from its classifier, or the classifier would keep a pointer
    // to it.
    EXPECT_TRUE(classifier.GetReferObjects().empty());
}

// Reading takes the larger of the two values. With 41 in the file, a counter at 50 stays at 50,
// while one at 3 is raised to 41.
TEST(ZyNodeRegisters, CountersAreKeptInTheFileAndOnlyRaised)
{
    for (const Register& r : Registers())
    {
        SCOPED_TRACE(r.element);
        // The counters belong to the class, not to a package, so the old value is put back at the
        // end for other tests.
        const unsigned long saved = r.getTempNumber();
        r.setTempNumber(41);
        auto doc = zytest::NewDoc();
        DOMElement* root = doc->getDocumentElement();
        ZyvaneModel::SaveAppInfo(root);
        EXPECT_EQ(zytest::Attr(root, r.counter), "41");

        r.setTempNumber(50);
        ZyvaneModel::ReadAppInfo(root);
        EXPECT_EQ(r.getTempNumber(), 50u);
        r.setTempNumber(3);
        ZyvaneModel::ReadAppInfo(root);
        EXPECT_EQ(r.getTempNumber(), 41u);
        r.setTempNumber(saved);
    }
}

// Most setters get back the value they already hold, so a setter that returned early on equal
// values would fail here. The elements live in a package of the model, since the mark is read from
// the model.
TEST(ZyNodeRegisters, SettersMarkTheModelEvenWhenNothingChanges)
{
    ZyvaneModel model("M");
    ZyPackage* package = model.GetDefaultPkg();
    ZyNode* node = package->CreateNode("N");
    ZyNote* note = package->CreateNote("T");
    ZyActivity* activity = package->CreateActivity("A");
    ZyDecision* decision = package->CreateDecision("D");
    ZySynchronization* bar = package->CreateSynchronization("B");
    ZyState* state = package->CreateState("S");
    zytest::FakeClassifier classifier;
    state->SetClassifier(&classifier);

    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"network address", [&] { node->SetNetworkAddress(node->GetNetworkAddress()); }},
        {"cardinality", [&] { node->SetCardinality(node->GetCardinality()); }},
        {"content", [&] { note->SetContent(note->GetContent()); }},
        {"activity status", [&] { activity->SetCompositeStatus(activity->GetCompositeStatus()); }},
        {"action", [&] { activity->SetAction(activity->GetAction()); }},
        {"condition", [&] { decision->SetCondition(decision->GetCondition()); }},
        {"time-out", [&] { bar->SetTimeOut(bar->GetTimeOut()); }},
        {"state status", [&] { state->SetCompositeStatus(state->GetCompositeStatus()); }},
        {"classifier", [&] { state->SetClassifier(state->GetClassifier()); }},
        {"action list", [&] { state->AddVectionActions(&state->m_vecActions); }},
        {"clear actions", [&] { state->ClearAction(); }},
    };
    // The flag is cleared before each call, as one setter's mark would otherwise hide that the
    // next one left none.
    for (const auto& [label, set] : setters)
    {
        model.SetModifyFlag(false);
        set();
        EXPECT_TRUE(model.GetModifyFlag()) << label;
    }
    // Setting the same classifier again must not drop the binding on the way.
    EXPECT_EQ(state->GetClassifier(), &classifier);
}

// Now names a class that stands before it, Later one that stands after it, and Self its own
// identifier, 30, which belongs to a state.
TEST_F(NodePackageRead, StatesBindToClassesOfTheSameFileWhereverTheyStand)
{
    auto doc = zytest::Parse("<Package Name=\"P\">"
                             "<Class Name=\"Early\"><Guid ID1=\"10\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Class>"
                             "<State Name=\"Now\"><ClassifierGuid><Guid ID1=\"10\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>"
                             "</ClassifierGuid></State>"
                             "<State Name=\"Later\"><ClassifierGuid><Guid ID1=\"20\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/>"
                             "</ClassifierGuid></State>"
                             "<State Name=\"Self\"><Guid ID1=\"30\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/><ClassifierGuid>"
                             "<Guid ID1=\"30\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></ClassifierGuid></State>"
                             "<Class Name=\"Late\"><Guid ID1=\"20\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Class>"
                             "</Package>");
    std::unique_ptr<ZyPackage> package(ZyPackage::Read(zytest::Root(doc)));
    ASSERT_NE(package, nullptr);
    // Runs after the whole package is read, when Late with identifier 20 is known too.
    ZyvaneModel::AdjustRelation();
    // The queue is emptied even though the request of Self cannot be met.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
    ZyState* now = package->SearchState("Now");
    ZyState* later = package->SearchState("Later");
    ZyState* self = package->SearchState("Self");
    ASSERT_TRUE(now && later && self);
    EXPECT_EQ(now->GetClassifier(), package->SearchClass("Early"));
    EXPECT_EQ(later->GetClassifier(), package->SearchClass("Late"));
    // An identifier naming a state is no classifier.
    EXPECT_EQ(self->GetClassifier(), nullptr);

    // Deleting a class clears the binding of the state that used it and leaves the other state's
    // binding alone.
    EXPECT_EQ(package->DelClass("Late"), 1);
    EXPECT_EQ(later->GetClassifier(), nullptr);
    EXPECT_EQ(now->GetClassifier(), package->SearchClass("Early"));
}
