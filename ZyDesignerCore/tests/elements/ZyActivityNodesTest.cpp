/*
 * Checks how activity diagram nodes are read from XML and how they are copied. Each reading test
 * parses a short text, passes its root element to a static Read and owns the returned node. The
 * tables show that the last matching child replaces earlier ones completely and that numbers are
 * read leniently. Copies keep the data but get an identity of their own.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActivity.h"
#include "ZyDecision.h"
#include "ZyErrorState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"

using namespace xercesc;

// Attributes are not merged across children: in the second case the last Action has only a
// Duration, so the type, comment and time-out of the first are dropped.
TEST(ZyActivity, ActionIsTakenFromTheLastActionChild)
{
    struct ActionCase
    {
        const char* children;
        const char* actionType;
        const char* comment;
        int timeOut;
        int duration;
    };
    // A number is read as far as it goes: "12s" gives 12 and " -7" gives -7. Text without a
    // leading number, such as "x9" or an empty string, gives 0.
    const ActionCase cases[] = {
        {"", "", "", 0, 0},
        {"<Action ActionType=\"manual\" Comment=\"first\" TimeOut=\"5\" Duration=\"6\"/><Action Duration=\"1\"/>",
         "", "", 0, 1},
        {"<Action Duration=\"12s\" TimeOut=\"\"/>", "", "", 0, 12},
        {"<Action Duration=\" -7\" TimeOut=\"x9\" ActionType=\"automated\"/>", "automated", "", 0, -7},
        {"<Other Duration=\"3\"/><Action Comment=\"only\"/>", "", "only", 0, 0},
    };
    for (const ActionCase& c : cases)
    {
        const std::string xml = std::string("<Activity Name=\"A\" CompositeStatus=\"7x\">") + c.children + "</Activity>";
        // The document has to outlive the Read call, since the root element belongs to it.
        auto doc = zytest::Parse(xml);
        std::unique_ptr<ZyActivity> activity(ZyActivity::Read(zytest::Root(doc)));
        ASSERT_NE(activity, nullptr) << c.children;
        EXPECT_EQ(activity->GetCompositeStatus(), 7);
        const ZyActionOfActivity& action = activity->GetAction();
        EXPECT_EQ(action.m_strActionType, c.actionType) << c.children;
        EXPECT_EQ(action.m_strComment, c.comment) << c.children;
        EXPECT_EQ(action.m_iTimeOut, c.timeOut) << c.children;
        EXPECT_EQ(action.m_iDuration, c.duration) << c.children;
    }
}

TEST(ZyDecision, ConditionIsTakenFromTheLastConditionChild)
{
    struct ConditionCase
    {
        const char* children;
        const char* condition;
        const char* comment;
    };
    // In the last case the comment "c" disappears with the first Condition, because the second one
    // has no comment.
    const ConditionCase cases[] = {
        {"", "", ""},
        {"<Condition/>", "", ""},
        {"<Condition strCondition=\"a\" Comment=\"c\"/><Condition strCondition=\"b\"/>", "b", ""},
    };
    for (const ConditionCase& c : cases)
    {
        auto doc = zytest::Parse(std::string("<Decision Name=\"D\">") + c.children + "</Decision>");
        std::unique_ptr<ZyDecision> decision(ZyDecision::Read(zytest::Root(doc)));
        ASSERT_NE(decision, nullptr) << c.children;
        EXPECT_EQ(decision->GetCondition().m_strCondition, c.condition) << c.children;
        EXPECT_EQ(decision->GetCondition().m_strComment, c.comment) << c.children;
    }
}

// These readers fill an object supplied by the caller. On an element with another name they return
// it to its defaults, even though the attribute names match, so no old values remain.
TEST(ZyActivityNodes, ValueReadersResetOnAForeignElement)
{
    auto doc = zytest::Parse("<Wrong strCondition=\"x\" Duration=\"4\" Comment=\"c\"/>");
    ZyCondition condition;
    condition.m_strCondition = "kept?";
    ZyCondition::Read(zytest::Root(doc), condition);
    EXPECT_EQ(condition, ZyCondition());

    ZyActionOfActivity action;
    action.m_iDuration = 9;
    action.m_strComment = "kept?";
    ZyActionOfActivity::Read(zytest::Root(doc), action);
    EXPECT_EQ(action, ZyActionOfActivity());
    // The action is already at its defaults here, so this shows that a null element is accepted
    // and sets nothing.
    ZyActionOfActivity::Read(nullptr, action);
    EXPECT_EQ(action, ZyActionOfActivity());
}

TEST(ZyActivityNodes, BarsAndSwimlanesReadTheirOwnData)
{
    auto bare = zytest::Parse("<Synchronization Name=\"S\"/>");
    std::unique_ptr<ZySynchronization> bar(ZySynchronization::Read(zytest::Root(bare)));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetTimeOut(), 0);

    // 99999999999 does not fit into a 32-bit int, so the reader stops at the largest value,
    // 2147483647, instead of wrapping round.
    auto timed = zytest::Parse("<Synchronization Name=\"S\" TimeOut=\"99999999999\"/>");
    std::unique_ptr<ZySynchronization> saturated(ZySynchronization::Read(zytest::Root(timed)));
    ASSERT_NE(saturated, nullptr);
    EXPECT_EQ(saturated->GetTimeOut(), 2147483647);

    // The error count is shared state, so errors counted by earlier tests have to be cleared
    // before this one expects 0.
    ResetZyErrorState();
    // Neither the Action nor the Guid nested inside Extra belongs to the swimlane's own data; both
    // are passed over without counting an error.
    auto lane = zytest::Parse("<Swimlane Name=\"L\"><Action/><Extra><Guid ID1=\"0\"/></Extra></Swimlane>");
    std::unique_ptr<ZySwimlane> swimlane(ZySwimlane::Read(zytest::Root(lane)));
    ASSERT_NE(swimlane, nullptr);
    EXPECT_EQ(swimlane->GetName(), "L");
    EXPECT_EQ(GetZyErrorCount(), 0);
}

TEST(ZyActivityNodes, CopiesKeepTheirOwnData)
{
    ZyActivity activity("Pay", nullptr);
    activity.SetCompositeStatus(4);
    activity.m_action.m_strActionType = "manual";
    activity.m_action.m_iDuration = 3;
    // Copy returns a base class pointer that the caller owns. The cast below confirms that the
    // copy has the full type and was not cut down to the base.
    std::unique_ptr<ZyObjectRoot> activityCopy(activity.Copy());
    auto* copiedActivity = dynamic_cast<ZyActivity*>(activityCopy.get());
    ASSERT_NE(copiedActivity, nullptr);
    EXPECT_EQ(copiedActivity->GetName(), "Pay");
    EXPECT_EQ(copiedActivity->GetCompositeStatus(), 4);
    EXPECT_EQ(copiedActivity->GetAction(), activity.GetAction());
    // Identifiers are used to look objects up, so a copy sharing one could not be told apart from
    // its source.
    EXPECT_NE(copiedActivity->GetGuid(), activity.GetGuid());

    ZyDecision decision("D", nullptr);
    decision.m_condition.m_strCondition = "x";
    std::unique_ptr<ZyObjectRoot> decisionCopy(decision.Copy());
    // Once this check has passed, the static_cast on the next line is valid.
    ASSERT_NE(dynamic_cast<ZyDecision*>(decisionCopy.get()), nullptr);
    EXPECT_EQ(static_cast<ZyDecision*>(decisionCopy.get())->GetCondition(), decision.GetCondition());

    ZySynchronization bar("B", nullptr);
    // A negative value shows that neither the setter nor the copy limits the range.
    bar.SetTimeOut(-2);
    std::unique_ptr<ZyObjectRoot> barCopy(bar.Copy());
    ASSERT_NE(dynamic_cast<ZySynchronization*>(barCopy.get()), nullptr);
    EXPECT_EQ(static_cast<ZySynchronization*>(barCopy.get())->GetTimeOut(), -2);
}
