/*
 * Tests transitions between states: which attributes and children are saved, how lenient the
 * reader is, which pairs of ends make a signal of a state, what a copy keeps and which edits mark
 * the package. The fixture serves the tests that save and read, and enters its two states in the
 * static read maps so that Read can bind them at once. The remaining tests build their own objects
 * and need no maps.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActivity.h"
#include "ZyEnd.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZyTransition.h"

using namespace xercesc;
using zytest::Attr;
using zytest::ChildNames;

namespace {

class ZyTransitionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        // Without these two entries Read would queue the transition, and the check of its source
        // would find null.
        ZyPackage::EnterReadObject(&m_from);
        ZyPackage::EnterReadObject(&m_to);
    }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // The transition gets a fixed identifier of its own, different from those of its ends. The
    // given children follow the two ends.
    std::string TransitionXml(const std::string& attributes, const std::string& children) const
    {
        auto doc = zytest::NewDoc();
        return "<Transition Name=\"T\" " + attributes + ">" + zytest::ToXml(ZyGuid(9, 1, 1, 1).Save(doc.get())) +
               "<SourceObjectGuid>" + zytest::ToXml(m_from.GetGuid().Save(doc.get())) +
               "</SourceObjectGuid><DestinationObjectGuid>" + zytest::ToXml(m_to.GetGuid().Save(doc.get())) +
               "</DestinationObjectGuid>" + children + "</Transition>";
    }

    ZyState m_from{"Idle", nullptr};
    ZyState m_to{"Busy", nullptr};
};

} // namespace

TEST_F(ZyTransitionTest, DescriptionIsWrittenOnlyWhenSet)
{
    ZyTransition transition;
    EXPECT_EQ(transition.GetType(), TypeTransition);
    transition.SetRelationObject(&m_from, &m_to);
    auto doc = zytest::NewDoc();
    DOMElement* plain = transition.Save(doc.get());
    ASSERT_NE(plain, nullptr);
    // An empty description is left out, whereas the flow type is written even when it is 0.
    EXPECT_FALSE(ZyXml::HasAttribute(plain, "Desc"));
    EXPECT_EQ(Attr(plain, "FlowType"), "0");
    // Condition and Trigger are written even when nothing was set, each as an empty element.
    EXPECT_EQ(ChildNames(plain), "Guid DestinationObjectGuid SourceObjectGuid Condition Trigger");
    EXPECT_EQ(zytest::ToXml(ZyXml::FirstChildElement(plain, "Trigger")), "<Trigger/>");

    transition.SetDesc("after 5 s");
    DOMElement* described = transition.Save(doc.get());
    EXPECT_EQ(Attr(described, "Desc"), "after 5 s");
}

TEST_F(ZyTransitionTest, ReaderKeepsTheLastConditionAndAnyFlowType)
{
    struct ReadCase
    {
        const char* what;
        std::string attributes;
        std::string children;
        int flowType;
        const char* condition;
        const char* desc;
    };
    // The reader does not limit the flow type, so -2 is kept. Of the two conditions, "a" is read
    // first and then replaced by "b". The unknown Note child and the Kind attribute do no harm.
    const std::vector<ReadCase> cases = {
        {"nothing of its own", "", "", 0, "", ""},
        {"flow type", "FlowType=\"3\"", "<Trigger/>", 3, "", ""},
        {"second condition wins", "Desc=\"d\"",
         "<Condition strCondition=\"a\"/><Condition strCondition=\"b\"/><Trigger/>", 0, "b", "d"},
        {"foreign children are passed over", "FlowType=\"-2\"", "<Trigger Kind=\"x\"/><Note/>", -2, "", ""},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = zytest::Parse(TransitionXml(c.attributes, c.children));
        // Declared inside the loop, so each transition leaves the lists of the two states before
        // the next case is read.
        std::unique_ptr<ZyTransition> transition(ZyTransition::Read(zytest::Root(doc)));
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(transition->GetFlowType(), c.flowType);
        EXPECT_EQ(transition->GetCondition().m_strCondition, c.condition);
        EXPECT_EQ(transition->GetDesc(), c.desc);
        EXPECT_EQ(transition->GetSource(), &m_from);
        DOMElement* again = transition->Save(doc.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Attr(again, "FlowType"), std::to_string(c.flowType));
        // Saving gives the same children whatever was read: a missing Condition or Trigger is
        // added, and a Note does not come back.
        EXPECT_EQ(ChildNames(again), "Guid DestinationObjectGuid SourceObjectGuid Condition Trigger");
    }
}

// The answer depends on the classes of both ends: start or state as the source, and state or end
// as the destination.
TEST(ZyTransition, SignalOfStateNeedsAStateOrStartToAStateOrEnd)
{
    ZyStart start("S", nullptr);
    ZyState state("A", nullptr);
    ZyState other("B", nullptr);
    ZyEnd end("E", nullptr);
    ZyActivity activity("Act", nullptr);
    struct SignalCase
    {
        const char* what;
        ZyStaticObject* source;
        ZyStaticObject* dest;
        int expected;
    };
    // Direction matters: state to end gives 1, but end to state gives 0. A missing end also gives
    // 0, so null ends must be tolerated.
    const std::vector<SignalCase> cases = {
        {"start to state", &start, &state, 1},   {"state to state", &state, &other, 1},
        {"state to end", &state, &end, 1},       {"state to activity", &state, &activity, 0},
        {"activity to state", &activity, &state, 0}, {"end to state", &end, &state, 0},
        {"no destination", &state, nullptr, 0},  {"no source", nullptr, &state, 0},
    };
    for (const SignalCase& c : cases)
    {
        ZyTransition transition;
        transition.SetRelationObject(c.source, c.dest);
        EXPECT_EQ(transition.IsSignalOfState(), c.expected) << c.what;
    }
}

TEST(ZyTransition, CopyKeepsDescriptionFlowTypeAndCondition)
{
    ZyState a("A", nullptr);
    ZyState b("B", nullptr);
    ZyTransition transition("Go", nullptr);
    transition.SetRelationObject(&a, &b);
    transition.SetDesc("when ready");
    transition.SetFlowType(2);
    ZyCondition guard;
    guard.m_strCondition = "ready";
    transition.SetCondition(guard);

    // The copy belongs to the caller, and the cast brings back the type that Copy's base-class
    // return value hides.
    std::unique_ptr<ZyTransition> copy(static_cast<ZyTransition*>(transition.Copy()));
    EXPECT_EQ(copy->GetName(), "Go");
    EXPECT_EQ(copy->GetDesc(), "when ready");
    EXPECT_EQ(copy->GetFlowType(), 2);
    EXPECT_EQ(copy->GetCondition(), guard);
    // The original has both ends set, so null here shows that a copy starts unconnected.
    EXPECT_EQ(copy->GetSource(), nullptr);
    EXPECT_EQ(copy->GetDest(), nullptr);
    EXPECT_NE(copy->GetGuid(), transition.GetGuid());
}

TEST(ZyTransition, EditsMarkThePackage)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyTransition* transition = package.CreateTransition("T");
    ASSERT_NE(transition, nullptr);
    // The edits run in this order, and the last check relies on the first one having left the
    // description at "changed". The functions hold the transition by reference, so it must live
    // until the loop is done.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"description", [&] { transition->SetDesc("changed"); }},
        {"same flow type", [&] { transition->SetFlowType(transition->GetFlowType()); }},
        {"same condition", [&] { transition->SetCondition(transition->GetCondition()); }},
        {"trigger", [&] { transition->SetTrigger(ZyTrigger()); }},
    };
    for (const auto& [what, edit] : edits)
    {
        package.SetModifyFlag(false);
        // The mark was just cleared, so it can only come from this one edit.
        edit();
        EXPECT_TRUE(package.GetModifyFlag()) << what;
    }
    // Setting the description it already has is no edit.
    package.SetModifyFlag(false);
    // Descriptions are compared before they are stored, unlike flow type and condition, where
    // setting the same value again marks the package.
    transition->SetDesc("changed");
    EXPECT_FALSE(package.GetModifyFlag());
    // The transition must not be used after this call, which also takes it out of the package's
    // list.
    EXPECT_EQ(package.DelRelation(transition), 1);
    EXPECT_TRUE(package.m_listTransition.empty());
}
