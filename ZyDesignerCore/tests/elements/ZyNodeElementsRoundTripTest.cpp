/*
 * Checks that diagram elements write exact XML and that their readers restore what was written.
 * Each table row supplies a factory, a reader and the expected text; one loop saves the object,
 * compares the text, reads the element back, saves the result and compares again. Identifiers are
 * not spelled out in the table but marked, and GuidXml supplies their text at run time. Reading
 * relies on static maps in ZyPackage, which the fixture empties around each test and fills with
 * the one classifier that a state refers to. A second test treats three value classes, which carry
 * no identifier, in the same way.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyClass.h"
#include "ZyActionOfActivity.h"
#include "ZyActionOfState.h"
#include "ZyActivity.h"
#include "ZyComponent.h"
#include "ZyCondition.h"
#include "ZyDecision.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyPackage.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"

using namespace xercesc;

namespace {

std::string GuidXml(const ZyGuid& guid)
{
    std::string xml = "<Guid";
    for (int word = 1; word <= 4; ++word)
    {
        // The words are printed as signed 32-bit numbers, so one with its top bit set comes out
        // negative: 0xFFFFFFFF appears as -1.
        const std::int32_t value = static_cast<std::int32_t>(guid.GetWord(word));
        xml += " ID" + std::to_string(word) + "=\"" + std::to_string(value) + "\"";
    }
    return xml + "/>";
}

std::string Expand(std::string text, const std::string& marker, const std::string& by)
{
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not expanded again and the loop comes to an end.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
    return text;
}

ZyActionOfState StateAction(int trigger, const std::string& name, const std::string& codeName)
{
    ZyActionOfState action;
    action.m_iTriggerEvent = trigger;
    action.m_strName = name;
    action.m_strCodeName = codeName;
    return action;
}

// Each kind's static Read returns a pointer to its own class. The lambda converts it to the common
// base, so that readers of all kinds fit the same std::function type in the table.
template <class Kind>
std::function<ZyObjectRoot*(const DOMNode*)> ReaderOf()
{
    return [](const DOMNode* node) -> ZyObjectRoot* { return Kind::Read(node); };
}

// One table row. The factory runs only inside the loop, so every object is made after SetUp has
// prepared the maps. The pointer returned by the reader belongs to the caller.
struct RoundTripCase
{
    const char* label;
    std::function<std::unique_ptr<ZyObjectRoot>()> make;
    std::function<ZyObjectRoot*(const DOMNode*)> read;
    // "$G" stands for the element's own identifier, "$C" for the classifier's.
    std::string expected;
};

// Enters the classifier as if it had been read earlier, so that a state naming it by identifier is
// bound during its own Read instead of waiting in the request map.
class NodeRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The maps are static and may still hold entries from an earlier test, so they are emptied
        // before the classifier goes in.
        ZyPackage::ClearReadMaps();
        ZyPackage::EnterReadObject(&m_classifier);
    }
    // The maps hold the address of m_classifier, which dies with the fixture, so the entry must
    // not outlive the test.
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    ZyClass m_classifier{"Invoice", nullptr};
};

} // namespace

TEST_F(NodeRoundTrip, EveryKindWritesItsElementAndReadsBackEqual)
{
    // A plain local pointer, so that the lambda of the state row can capture it by value without
    // capturing the fixture.
    ZyStaticObject* classifier = &m_classifier;
    // The whole text is compared, so attribute order counts: the expected attributes stand in
    // alphabetical order. Optional texts such as CodeName, Comment or NetworkAddress are left out
    // when empty, while numbers and HasStereoType are written in every case where the kind has
    // them.
    const RoundTripCase cases[] = {
        {"use case with every common text",
         [] {
             auto useCase = std::make_unique<ZyUseCase>("Order", nullptr);
             useCase->SetCodeName("PlaceOrder");
             useCase->SetComment("main path");
             // A stereotype text is enough to turn HasStereoType to "true"; the rows without one
             // expect "false" and no StereoType attribute.
             useCase->SetStereoType("business");
             return useCase;
         },
         ReaderOf<ZyUseCase>(),
         "<UseCase CodeName=\"PlaceOrder\" Comment=\"main path\" HasStereoType=\"true\" Name=\"Order\" "
         "StereoType=\"business\" Type=\"32\">$G</UseCase>"},
        {"component", [] { return std::make_unique<ZyComponent>("Core", nullptr); }, ReaderOf<ZyComponent>(),
         "<Component HasStereoType=\"false\" Name=\"Core\" Type=\"40\">$G</Component>"},
        {"device", [] { return std::make_unique<ZyDevice>("Printer", nullptr); }, ReaderOf<ZyDevice>(),
         "<Device HasStereoType=\"false\" Name=\"Printer\" Type=\"42\">$G</Device>"},
        {"node with both texts",
         [] {
             auto node = std::make_unique<ZyNode>("Server", nullptr);
             node->SetNetworkAddress("10.0.0.1");
             node->SetCardinality("1..4");
             return node;
         },
         ReaderOf<ZyNode>(),
         "<Node Cardinality=\"1..4\" HasStereoType=\"false\" Name=\"Server\" NetworkAddress=\"10.0.0.1\" "
         "Type=\"41\">$G</Node>"},
        {"node with a cardinality only",
         [] {
             auto node = std::make_unique<ZyNode>("Spare", nullptr);
             node->SetCardinality("2");
             return node;
         },
         ReaderOf<ZyNode>(), "<Node Cardinality=\"2\" HasStereoType=\"false\" Name=\"Spare\" Type=\"41\">$G</Node>"},
        {"note of two lines",
         [] {
             auto note = std::make_unique<ZyNote>("Hint", nullptr);
             // The line break has to be written as a character reference, because an XML parser
             // turns a raw one inside an attribute into a space and the two lines would merge.
             note->SetContent("a < b\nand more");
             return note;
         },
         ReaderOf<ZyNote>(),
         "<Note Content=\"a &lt; b&#xA;and more\" HasStereoType=\"false\" Name=\"Hint\" Type=\"43\">$G</Note>"},
        {"note emptied by the user",
         [] {
             auto note = std::make_unique<ZyNote>("Blank", nullptr);
             // Unlike the optional texts, an empty Content is still written, so a reader can tell
             // an emptied note from an element without the attribute.
             note->SetContent("");
             return note;
         },
         ReaderOf<ZyNote>(), "<Note Content=\"\" HasStereoType=\"false\" Name=\"Blank\" Type=\"43\">$G</Note>"},
        {"activity with a full action",
         [] {
             auto activity = std::make_unique<ZyActivity>("Pay", nullptr);
             activity->SetCompositeStatus(2);
             ZyActionOfActivity action;
             action.m_strActionType = "manual";
             action.m_strComment = "card\nor cash";
             action.m_iTimeOut = 30;
             // A negative duration goes out and comes back unchanged; nothing clamps it to zero.
             action.m_iDuration = -12;
             activity->SetAction(action);
             return activity;
         },
         ReaderOf<ZyActivity>(),
         "<Activity CompositeStatus=\"2\" HasStereoType=\"false\" Name=\"Pay\" Type=\"37\">$G"
         "<Action ActionType=\"manual\" Comment=\"card&#xA;or cash\" Duration=\"-12\" TimeOut=\"30\"/></Activity>"},
        {"activity with an empty action", [] { return std::make_unique<ZyActivity>("Wait", nullptr); },
         ReaderOf<ZyActivity>(),
         "<Activity CompositeStatus=\"0\" HasStereoType=\"false\" Name=\"Wait\" Type=\"37\">$G"
         "<Action Duration=\"0\" TimeOut=\"0\"/></Activity>"},
        {"decision with a condition",
         [] {
             auto decision = std::make_unique<ZyDecision>("Paid?", nullptr);
             ZyCondition condition;
             // The greater-than sign stays as it is in the expected text, since XML demands
             // escapes in attribute values only for the less-than sign, the ampersand and the
             // enclosing quote.
             condition.m_strCondition = "amount > 0";
             condition.m_strComment = "checked by the bank";
             decision->SetCondition(condition);
             return decision;
         },
         ReaderOf<ZyDecision>(),
         "<Decision HasStereoType=\"false\" Name=\"Paid?\" Type=\"38\">$G"
         "<Condition Comment=\"checked by the bank\" strCondition=\"amount > 0\"/></Decision>"},
        {"decision with an empty condition", [] { return std::make_unique<ZyDecision>("Any", nullptr); },
         ReaderOf<ZyDecision>(),
         "<Decision HasStereoType=\"false\" Name=\"Any\" Type=\"38\">$G<Condition/></Decision>"},
        {"swimlane", [] { return std::make_unique<ZySwimlane>("Clerk", nullptr); }, ReaderOf<ZySwimlane>(),
         "<Swimlane HasStereoType=\"false\" Name=\"Clerk\" Type=\"39\">$G</Swimlane>"},
        {"synchronization bar with a time-out",
         [] {
             auto bar = std::make_unique<ZySynchronization>("Join", nullptr);
             bar->SetTimeOut(15);
             return bar;
         },
         ReaderOf<ZySynchronization>(),
         "<Synchronization HasStereoType=\"false\" Name=\"Join\" TimeOut=\"15\" Type=\"47\">$G</Synchronization>"},
        {"synchronization bar without time-out", [] { return std::make_unique<ZySynchronization>("Fork", nullptr); },
         ReaderOf<ZySynchronization>(),
         "<Synchronization HasStereoType=\"false\" Name=\"Fork\" TimeOut=\"0\" Type=\"47\">$G</Synchronization>"},
        {"start", [] { return std::make_unique<ZyStart>("Begin", nullptr); }, ReaderOf<ZyStart>(),
         "<StartState HasStereoType=\"false\" Name=\"Begin\" Type=\"45\">$G</StartState>"},
        {"end", [] { return std::make_unique<ZyEnd>("Done", nullptr); }, ReaderOf<ZyEnd>(),
         "<EndState HasStereoType=\"false\" Name=\"Done\" Type=\"46\">$G</EndState>"},
        {"state with actions and a classifier",
         [classifier] {
             auto state = std::make_unique<ZyState>("Idle", nullptr);
             state->SetCompositeStatus(-3);
             // Actions are written in the order they were added, here triggers 1, 12 and 3, not
             // sorted by number. The middle one has no texts, so TriggerEvent is its only
             // attribute.
             state->AddAction(StateAction(1, "open", "Open"));
             state->AddAction(StateAction(12, "", ""));
             state->AddAction(StateAction(3, "close", ""));
             // Only the classifier's identifier is written, behind the actions. The reader finds
             // the object for it among those entered in SetUp.
             state->SetClassifier(classifier);
             return state;
         },
         ReaderOf<ZyState>(),
         "<State CompositeStatus=\"-3\" HasStereoType=\"false\" Name=\"Idle\" Type=\"36\">$G"
         "<Action CodeName=\"Open\" Name=\"open\" TriggerEvent=\"1\"/><Action TriggerEvent=\"12\"/>"
         "<Action Name=\"close\" TriggerEvent=\"3\"/><ClassifierGuid>$C</ClassifierGuid></State>"},
        {"plain state", [] { return std::make_unique<ZyState>("", nullptr); }, ReaderOf<ZyState>(),
         "<State CompositeStatus=\"0\" HasStereoType=\"false\" Name=\"\" Type=\"36\">$G</State>"},
    };

    auto doc = zytest::NewDoc();
    for (const RoundTripCase& c : cases)
    {
        // All rows share the same assertion lines, so the label is what tells a failing row apart.
        SCOPED_TRACE(c.label);
        std::unique_ptr<ZyObjectRoot> original = c.make();
        DOMElement* written = original->Save(doc.get());
        ASSERT_NE(written, nullptr);
        const std::string xml = zytest::ToXml(written);
        const std::string expected = Expand(c.expected, "$G", GuidXml(original->GetGuid()));
        EXPECT_EQ(xml, Expand(expected, "$C", GuidXml(m_classifier.GetGuid())));

        // The reader gets the element still in memory, not text that was parsed again. Escapes are
        // therefore covered by the text comparison above and not by the reading.
        std::unique_ptr<ZyObjectRoot> back(c.read(written));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetGuid(), original->GetGuid());
        EXPECT_EQ(back->GetType(), original->GetType());
        // Reading does not attach the element to a package; that is left to whoever takes the
        // result.
        EXPECT_EQ(back->GetParentPkg(), nullptr);
        // Every persisted value is written, so equal output means equal values.
        DOMElement* rewritten = back->Save(doc.get());
        ASSERT_NE(rewritten, nullptr);
        EXPECT_EQ(zytest::ToXml(rewritten), xml);
        written->release();
        rewritten->release();
    }
    // An entry left over would mean that the state's classifier was queued for later instead of
    // being bound while reading.
    EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectID.empty());
}

TEST(NodeValueRoundTrip, ValueClassesWriteTheirElementAndReadBackEqual)
{
    auto doc = zytest::NewDoc();

    ZyCondition condition;
    condition.m_strCondition = "x == 1";
    condition.m_strComment = "only once";
    DOMElement* conditionElement = condition.Save(doc.get());
    EXPECT_EQ(zytest::ToXml(conditionElement), "<Condition Comment=\"only once\" strCondition=\"x == 1\"/>");
    ZyCondition conditionBack;
    // The value classes fill an object supplied by the caller instead of returning a new one, so
    // there is nothing to delete or to test for null.
    ZyCondition::Read(conditionElement, conditionBack);
    EXPECT_EQ(conditionBack, condition);

    ZyActionOfActivity activityAction;
    activityAction.m_strActionType = "automated";
    activityAction.m_strComment = "batch";
    activityAction.m_iTimeOut = -1;
    // The largest 32-bit signed value, next to a negative time-out, checks that neither end of the
    // range is cut when the number becomes text and back.
    activityAction.m_iDuration = 2147483647;
    DOMElement* activityActionElement = activityAction.Save(doc.get());
    EXPECT_EQ(zytest::ToXml(activityActionElement),
              "<Action ActionType=\"automated\" Comment=\"batch\" Duration=\"2147483647\" TimeOut=\"-1\"/>");
    ZyActionOfActivity activityActionBack;
    ZyActionOfActivity::Read(activityActionElement, activityActionBack);
    EXPECT_EQ(activityActionBack, activityAction);

    const ZyActionOfState stateAction = StateAction(2, "poll", "Poll");
    DOMElement* stateActionElement = stateAction.Save(doc.get());
    EXPECT_EQ(zytest::ToXml(stateActionElement), "<Action CodeName=\"Poll\" Name=\"poll\" TriggerEvent=\"2\"/>");
    ZyActionOfState stateActionBack;
    ZyActionOfState::Read(stateActionElement, stateActionBack);
    EXPECT_EQ(stateActionBack, stateAction);

    conditionElement->release();
    activityActionElement->release();
    stateActionElement->release();
}
