/*
 * Checks how the state elements of a model behave in memory and when read from XML: validity of
 * starts, ends and states, the action list, and the link from a state to its classifier. The small
 * builders at the top make actions, guid elements and states, and the tests compare the results
 * with literal values. The classifier link is two-sided, since the classifier keeps a set of the
 * objects referring to it, so the link tests check both ends. Reading goes through static maps in
 * ZyPackage: a guid already entered binds at once, and others wait for
 * ZyvaneModel::AdjustRelation. The read error state, the maps and the word for undefined triggers
 * outlive a single object, so the tests reset what they depend on.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeClassifier.h"
#include "XmlTestSupport.h"
#include "ZyActivity.h"
#include "ZyAssociationRelation.h"
#include "ZyClass.h"
#include "ZyDependencyRelation.h"
#include "ZyEnd.h"
#include "ZyErrorState.h"
#include "ZyInterface.h"
#include "ZyNode.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyvaneModel.h"

using namespace xercesc;

namespace {

// Transitions are a relation kind of their own; only the type code matters here.
class FakeTransition : public ZyRelation
{
public:
    FakeTransition() { m_iType = TypeTransition; }
};

ZyActionOfState Action(int trigger, const std::string& name)
{
    ZyActionOfState action;
    action.m_iTriggerEvent = trigger;
    action.m_strName = name;
    return action;
}

// Keeps list order and repeats, so comparing the result checks the sequence of the actions as well
// as their names.
std::vector<std::string> ActionNames(const ZyState& state)
{
    std::vector<std::string> names;
    for (const ZyActionOfState& action : state.m_vecActions)
        names.push_back(action.m_strName);
    return names;
}

std::string GuidXml(const ZyGuid& guid)
{
    std::string xml = "<Guid";
    for (int word = 1; word <= 4; ++word)
    {
        // The signed cast writes a word with its top bit set as a negative number, for example
        // 0xFFFFFFFF as -1.
        const std::int32_t value = static_cast<std::int32_t>(guid.GetWord(word));
        xml += " ID" + std::to_string(word) + "=\"" + std::to_string(value) + "\"";
    }
    return xml + "/>";
}

// The caller owns the result, which is null when the read fails. The parsed document is destroyed
// on return, so nothing in the state may still point into it.
std::unique_ptr<ZyState> ReadState(const std::string& xml)
{
    auto doc = zytest::Parse(xml);
    return std::unique_ptr<ZyState>(ZyState::Read(zytest::Root(doc)));
}

// The read maps are static and take the addresses of objects local to a test. Clearing them before
// a test gives it a known start, and clearing them afterwards keeps dangling pointers away from
// the next one.
class StateClassifierRead : public ::testing::Test
{
protected:
    void SetUp() override { ZyPackage::ClearReadMaps(); }
    void TearDown() override { ZyPackage::ClearReadMaps(); }
};

} // namespace

// A state is valid with no links at all. A start needs at least one outgoing transition to a state
// or an end, and an end needs an incoming one from a start or a state. One good transition is
// enough, so a start that also leads to an activity stays valid.
TEST(ZyStateBase, ValidityFollowsTheTransitions)
{
    struct Link
    {
        char source;
        char dest;
        // False links the pair by a dependency instead, which does not count towards validity even
        // between suitable elements.
        bool transition;
    };
    struct ValidityCase
    {
        const char* label;
        std::vector<Link> links;
        char subject;
        int valid;
    };
    // S start, s another start, E end, T state, A activity, 0 a deleted element.
    const ValidityCase cases[] = {
        {"state alone", {}, 'T', 1},
        {"start alone", {}, 'S', 0},
        {"start to end", {{'S', 'E', true}}, 'S', 1},
        {"start to state after one to an activity", {{'S', 'A', true}, {'S', 'T', true}}, 'S', 1},
        {"start to another start", {{'S', 's', true}}, 'S', 0},
        {"start to activities only", {{'S', 'A', true}}, 'S', 0},
        {"start to state by a dependency", {{'S', 'T', false}}, 'S', 0},
        {"start into a deleted element", {{'S', '0', true}}, 'S', 0},
        {"end from start", {{'S', 'E', true}}, 'E', 1},
        {"end from state", {{'T', 'E', true}}, 'E', 1},
        {"end from activity", {{'A', 'E', true}}, 'E', 0},
        {"end leading to a state", {{'E', 'T', true}}, 'E', 0},
    };
    for (const ValidityCase& c : cases)
    {
        ZyStart start("S", nullptr);
        ZyStart other("s", nullptr);
        ZyEnd end("E", nullptr);
        ZyState state("T", nullptr);
        ZyActivity activity("A", nullptr);
        // Lookups use operator[], so a letter missing from this map would quietly insert a null
        // and act like the deleted element '0'.
        std::map<char, ZyStaticObject*> nodes = {
            {'S', &start}, {'s', &other}, {'E', &end}, {'T', &state}, {'A', &activity}, {'0', nullptr}};
        std::vector<std::unique_ptr<ZyRelation>> relations;
        for (const Link& link : c.links)
        {
            std::unique_ptr<ZyRelation> relation;
            if (link.transition)
                relation = std::make_unique<FakeTransition>();
            else
                relation = std::make_unique<ZyDependencyRelation>("d", nullptr);
            relation->SetRelationObject(nodes[link.source], nodes[link.dest]);
            relations.push_back(std::move(relation));
        }
        // The static_cast is unchecked, so a row's subject has to be a start, an end or a state,
        // as it is in each row of the table.
        EXPECT_EQ(static_cast<ZyStateBase*>(nodes[c.subject])->IsValidState(), c.valid) << c.label;
        // Relations point at the nodes of this round, so they are destroyed while those nodes are
        // still alive.
        relations.clear();
    }
}

// Uniqueness goes by name alone, with case significant and the trigger ignored: "open" under
// trigger 2 is refused once trigger 1 has it.
TEST(ZyState, ActionNamesAreUniqueAndListsWithRepeatsAreRefused)
{
    ZyState state("S", nullptr);
    EXPECT_EQ(state.AddAction(Action(1, "open")), 1);
    EXPECT_EQ(state.AddAction(Action(2, "open")), 0);
    EXPECT_EQ(state.AddAction(Action(0, "")), 1);
    EXPECT_EQ(state.AddAction(Action(3, "")), 0);
    EXPECT_EQ(state.SearchAction("open"), 1);
    EXPECT_EQ(state.SearchAction("Open"), 0);

    const std::vector<ZyActionOfState> repeated = {Action(1, "a"), Action(2, "b"), Action(3, "a")};
    // The list is checked as a whole before anything changes. The second "a" makes the call return
    // 0, and the actions added earlier stay as they were.
    EXPECT_EQ(state.AddVectionActions(&repeated), 0);
    EXPECT_EQ(ActionNames(state), (std::vector<std::string>{"open", ""}));
    EXPECT_EQ(state.AddVectionActions(nullptr), 0);

    const std::vector<ZyActionOfState> replacement = {Action(3, "z"), Action(1, "y")};
    // An accepted list replaces the old actions instead of being appended, and keeps its own
    // order.
    EXPECT_EQ(state.AddVectionActions(&replacement), 1);
    EXPECT_EQ(ActionNames(state), (std::vector<std::string>{"z", "y"}));
    EXPECT_EQ(state.ClearAction(), 1);
    EXPECT_EQ(state.GetActionCount(), 0);
}

TEST(ZyState, ActionsAreCutAndDeletedByPositionFromOne)
{
    ZyState state("S", nullptr);
    const std::vector<ZyActionOfState> actions = {Action(1, "a"), Action(2, "b"), Action(3, "c")};
    state.AddVectionActions(&actions);
    // With three actions the valid positions are 1 to 3, so these values lie just outside both
    // ends, plus a negative one.
    for (int outside : {-1, 0, 4})
    {
        EXPECT_EQ(state.CutAction(outside), nullptr) << outside;
        EXPECT_EQ(state.DelAction(outside), 0) << outside;
    }
    // CutAction hands the removed action over to the caller, who must delete it, while DelAction
    // only reports 1 or 0. Later actions move up, so after this cut "c" sits at position 2.
    std::unique_ptr<ZyActionOfState> cut(state.CutAction(2));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(*cut, Action(2, "b"));
    EXPECT_EQ(ActionNames(state), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(state.DelAction(1), 1);
    EXPECT_EQ(ActionNames(state), (std::vector<std::string>{"c"}));
    EXPECT_EQ(state.DelAction(2), 0);
}

// The length is the widest trigger word plus name, with one column for the "/" between them.
// "entry" and "12345678" give 5 + 8 + 1 = 14, and "do" and "x" give 2 + 1 + 1 = 4. An empty list
// still yields 1.
TEST(ZyState, LongestActionLine)
{
    struct LengthCase
    {
        std::vector<ZyActionOfState> actions;
        int length;
    };
    const LengthCase cases[] = {
        {{}, 1},
        {{Action(1, "12345678"), Action(0, "")}, 14},
        {{Action(2, "x")}, 4},
        // Unknown triggers show as "undefined" and count its 9 characters.
        {{Action(12, "abc")}, 13},
        {{Action(3, "ab"), Action(-1, "abcdefg")}, 17},
    };
    for (const LengthCase& c : cases)
    {
        ZyState state("S", nullptr);
        state.AddVectionActions(&c.actions);
        // Each row uses a new state, and the action count in the message tells which row failed.
        EXPECT_EQ(state.GetMaxLengthOfActions(), c.length) << c.actions.size();
    }
    EXPECT_STREQ(ZyActionOfState::GetTriggerWord(12), "undefined");
    EXPECT_STREQ(ZyActionOfState::GetTriggerWord(2), "do");
}

// The interface hands over its word for an undefined trigger; the state's
// lines are measured with it and the keywords stay as UML writes them.
TEST(ZyState, AnUndefinedTriggerReadsInTheWordTheInterfaceHandsOver)
{
    ZyState state("S", nullptr);
    ZyActionOfState action;
    action.m_iTriggerEvent = 7;
    action.m_strName = "\u767b\u8bb0";
    state.AddAction(action);
    // The word is static, so it changes the text and the measured width for states that already
    // exist, including this one.
    ZyActionOfState::SetUndefinedTriggerWord("\u672a\u5b9a\u4e49\u7684\u89e6\u53d1");
    EXPECT_STREQ(ZyActionOfState::GetTriggerWord(7), "\u672a\u5b9a\u4e49\u7684\u89e6\u53d1");
    EXPECT_STREQ(ZyActionOfState::GetTriggerWord(TriggerEntry), "entry");
    // 12 + 4 columns (a Chinese letter counts two), one more for the "/".
    EXPECT_EQ(state.GetMaxLengthOfActions(), 17);
    // Puts the default word back, because later tests would otherwise measure with the replaced
    // one. The width becomes 9 + 4 + 1 = 14.
    ZyActionOfState::SetUndefinedTriggerWord("");
    EXPECT_STREQ(ZyActionOfState::GetTriggerWord(7), "undefined");
    EXPECT_EQ(state.GetMaxLengthOfActions(), 14);
    // Changing the word affects display only; the stored trigger number is kept.
    EXPECT_EQ(state.m_vecActions.front().m_iTriggerEvent, 7);
}

TEST(ZyState, ReadingKeepsTheFirstOfRepeatedActionsAndReportsTheRest)
{
    struct ReadCase
    {
        const char* xml;
        int compositeStatus;
        std::vector<std::string> actions;
        int errors;
        int lastError;
    };
    // A number is read up to the first character that is not a digit, so "7x" gives 7 and "x7"
    // gives 0, neither counted as an error. A repeated action or an unknown child adds one error
    // and is skipped, and the read still returns a state.
    const ReadCase cases[] = {
        {"<State Name=\"S\"/>", 0, {}, 0, ZyErrorNone},
        {"<State Name=\"S\" CompositeStatus=\"7x\"><Guid ID1=\"5\" ID2=\"1\"/> </State>", 7, {}, 0, ZyErrorNone},
        {"<State Name=\"S\" CompositeStatus=\"x7\"><Action Name=\"a\"/><Action Name=\"b\"/>"
         "<Action Name=\"a\"/></State>",
         0, {"a", "b"}, 1, ZyErrorChildRefused},
        {"<State Name=\"S\"><Transition/><Action TriggerEvent=\"1\"/></State>", 0, {""}, 1, ZyErrorUnknownChild},
    };
    for (const ReadCase& c : cases)
    {
        // The error count and last error are global and add up over reads, so they are reset to
        // count this row alone.
        ResetZyErrorState();
        std::unique_ptr<ZyState> state = ReadState(c.xml);
        ASSERT_NE(state, nullptr) << c.xml;
        EXPECT_EQ(state->GetCompositeStatus(), c.compositeStatus) << c.xml;
        EXPECT_EQ(ActionNames(*state), c.actions) << c.xml;
        EXPECT_EQ(GetZyErrorCount(), c.errors) << c.xml;
        EXPECT_EQ(GetZyLastError(), c.lastError) << c.xml;
    }
}

// SetClassifier returns the classifier held before and moves the state from the old refer set to
// the new one. Setting the same classifier again leaves a single entry.
TEST(ZyState, ClassifierLinkStaysInStepWithTheReferSet)
{
    zytest::FakeClassifier invoice("Invoice");
    zytest::FakeClassifier order("Order");
    auto state = std::make_unique<ZyState>("S", nullptr);
    EXPECT_EQ(state->SetClassifier(&invoice), nullptr);
    EXPECT_EQ(invoice.SearchReferObject(state.get()), state.get());
    EXPECT_EQ(state->SetClassifier(&invoice), &invoice);
    EXPECT_EQ(invoice.GetReferObjects().size(), 1u);
    EXPECT_EQ(state->SetClassifier(&order), &invoice);
    EXPECT_TRUE(invoice.GetReferObjects().empty());
    EXPECT_EQ(order.SearchReferObject(state.get()), state.get());

    ZyState assigned("T", nullptr);
    assigned.SetClassifier(&invoice);
    // Assignment copies the link and also updates both sets: "T" leaves the invoice and joins the
    // order, which then has two referrers.
    assigned = *state;
    EXPECT_EQ(assigned.GetClassifier(), &order);
    EXPECT_TRUE(invoice.GetReferObjects().empty());
    EXPECT_EQ(order.GetReferObjects().size(), 2u);

    // A destroyed state takes itself out of its classifier's set, so no dangling pointer stays
    // behind.
    state.reset();
    EXPECT_EQ(order.GetReferObjects().size(), 1u);
}

// Copies made by Copy and by the copy constructor register with the classifier on their own. That
// gives three referrers here, and deleting the classifier sets the link of each to null.
TEST(ZyState, DeletingTheClassifierClearsTheStateAndItsCopies)
{
    auto invoice = std::make_unique<zytest::FakeClassifier>("Invoice");
    ZyState state("S", nullptr);
    state.SetCompositeStatus(2);
    state.AddAction(Action(1, "a"));
    state.SetClassifier(invoice.get());
    std::unique_ptr<ZyObjectRoot> copied(state.Copy());
    auto* copy = dynamic_cast<ZyState*>(copied.get());
    ASSERT_NE(copy, nullptr);
    ZyState constructed(state);
    EXPECT_EQ(copy->GetClassifier(), invoice.get());
    EXPECT_EQ(copy->GetCompositeStatus(), 2);
    EXPECT_EQ(ActionNames(*copy), (std::vector<std::string>{"a"}));
    EXPECT_EQ(constructed.GetClassifier(), invoice.get());
    EXPECT_EQ(invoice->GetReferObjects().size(), 3u);

    invoice.reset();
    EXPECT_EQ(state.GetClassifier(), nullptr);
    EXPECT_EQ(copy->GetClassifier(), nullptr);
    EXPECT_EQ(constructed.GetClassifier(), nullptr);
}

TEST_F(StateClassifierRead, ClassifierIsBoundNowLaterOrNever)
{
    ZyClass early("Early", nullptr);
    ZyInterface late("Late", nullptr);
    ZyNode notClassifier("Node", nullptr);
    // Something with a class's type code that is no class.
    zytest::FakeClassifier forged("Forged", TypeClass);
    ZyDependencyRelation relation("R", nullptr);
    const ZyGuid missing(77, 1, 2, 3);
    ZyPackage::EnterReadObject(&early);
    ZyPackage::EnterReadObject(&notClassifier);
    ZyPackage::EnterReadObject(&forged);
    ZyPackage::EnterReadObject(&relation);

    // Each state names two classifiers, first a guid that was never entered and then the one under
    // test. The last one decides, and the first leaves no request behind.
    auto refer = [](const ZyGuid& guid) {
        return ReadState("<State Name=\"S\"><ClassifierGuid>" + GuidXml(ZyGuid(1, 1, 1, 1)) + "</ClassifierGuid>" +
                         "<ClassifierGuid>" + GuidXml(guid) + "</ClassifierGuid></State>");
    };
    std::unique_ptr<ZyState> now = refer(early.GetGuid());
    std::unique_ptr<ZyState> later = refer(late.GetGuid());
    std::unique_ptr<ZyState> never = refer(missing);
    std::unique_ptr<ZyState> wrongKind = refer(notClassifier.GetGuid());
    std::unique_ptr<ZyState> aRelation = refer(relation.GetGuid());
    std::unique_ptr<ZyState> aForgery = refer(forged.GetGuid());
    ASSERT_TRUE(now && later && never && wrongKind && aRelation && aForgery);
    EXPECT_EQ(now->GetClassifier(), &early);
    EXPECT_EQ(later->GetClassifier(), nullptr);
    // The early class was bound during the read. The other five states wait, including those whose
    // guid is known but belongs to an object that is no classifier.
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectID.size(), 5u);

    ZyPackage::EnterReadObject(&late);
    // Binds the waiting states whose guid now leads to a real class or interface. Requests that
    // cannot be met are dropped, leaving those states without a classifier and the queue empty.
    ZyvaneModel::AdjustRelation();
    EXPECT_EQ(later->GetClassifier(), &late);
    EXPECT_EQ(late.SearchReferObject(later.get()), later.get());
    EXPECT_EQ(never->GetClassifier(), nullptr);
    EXPECT_EQ(wrongKind->GetClassifier(), nullptr);
    EXPECT_TRUE(notClassifier.GetReferObjects().empty());
    EXPECT_EQ(aRelation->GetClassifier(), nullptr);
    EXPECT_EQ(aForgery->GetClassifier(), nullptr);
    EXPECT_EQ(never->GetName(), "S");
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
}

// A queued request refers to a living state, so a failed read must leave none behind.
TEST_F(StateClassifierRead, AStateThatFailsToReadQueuesNothing)
{
    const ZyGuid missing(77, 1, 2, 3);
    std::unique_ptr<ZyState> state = ReadState("<State Name=\"S\"><Guid ID1=\"0\" ID2=\"0\" ID3=\"0\" ID4=\"0\"/>"
                                               "<ClassifierGuid>" + GuidXml(missing) + "</ClassifierGuid></State>");
    EXPECT_EQ(state, nullptr);
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());

    std::unique_ptr<ZyState> queued =
        ReadState("<State Name=\"S\"><ClassifierGuid>" + GuidXml(missing) + "</ClassifierGuid></State>");
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(ZyPackage::m_mapOfRequestObjectID.size(), 1u);
    // Destroying a state withdraws its own request, so a later AdjustRelation cannot reach a
    // deleted object.
    queued.reset();
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
}
