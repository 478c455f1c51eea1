// Messages, transitions, sequence marks and the nine diagram kinds written,
// read back and written again: the element, its attributes and its children
// in file order, and a second write equal to the first.

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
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
#include "XmlTestSupport.h"
#include "ZyActivation.h"
#include "ZyActor.h"
#include "ZyDestructionMarker.h"
#include "ZyGraphObject.h"
#include "ZyLine.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyObjectLink.h"
#include "ZyPackage.h"
#include "ZyPara.h"
#include "ZyTransition.h"

using namespace xercesc;

namespace {

// One kind under test, reduced to two functions so that unrelated types fit in one vector. What
// write returns is checked against the names below, then handed to rewrite, whose result must
// match it.
struct XmlCase
{
    const char* element;
    // Makes the item, writes it and lets it go.
    std::function<DOMElement*(DOMDocument*)> write;
    // Reads the element back (null when refused) and writes what it read.
    std::function<DOMElement*(DOMDocument*, const DOMNode*)> rewrite;
    // In the order they are written; the DOM keeps them sorted by name.
    std::string attributes;
    // Names joined by single spaces in file order; a child that occurs twice is listed twice.
    std::string children;
};

// Builds the two functions from a type's own Read, Save and kTypeCode, so a kind needs to supply
// only a factory and its names. The factory is captured by copy because the lambda outlives this
// call.
template <class T>
XmlCase Case(const char* element, std::function<T*()> make, std::string attributes, std::string children)
{
    return {element,
            [make](DOMDocument* doc) {
                // The item is destroyed when the lambda returns, while the element lives on in the
                // document. The reader can therefore lean only on the DOM and on elements the
                // fixture keeps alive.
                std::unique_ptr<T> item(make());
                EXPECT_EQ(item->GetType(), T::kTypeCode);
                return item->Save(doc);
            },
            [](DOMDocument* doc, const DOMNode* node) -> DOMElement* {
                // A refused element comes back as null and is passed on as null, which the test
                // reports as a failure for that kind.
                std::unique_ptr<T> back(T::Read(node));
                if (!back)
                    return nullptr;
                EXPECT_EQ(back->GetType(), T::kTypeCode);
                return back->Save(doc);
            },
            std::move(attributes), std::move(children)};
}

// The three lists are space separated so that they can be joined; the relation list starts with a
// space because it is appended to the common one.
const std::string kCommonAttributes = "Name CodeName Comment HasStereoType StereoType Type";
const std::string kRelationAttributes =
    " RelationVisibility SourceMultiplicity DestMultiplicity SourceRole DestRole";
const std::string kShapeAttributes = "Type Color ColorFill Layer ShadowType LineStyle FillStyle LineWidth "
                                     "CtrlPointCount Hollow";

// A template because the setters are shared by messages, transitions and all the diagram kinds.
// The comment holds an ampersand and angle brackets, characters that must be escaped when the
// element is turned into text.
template <class Item>
void SetTexts(Item& item)
{
    item.SetCodeName("code_name");
    item.SetComment("A comment & <markup>");
    item.SetStereoType("signal");
}

// The two ends get different texts, so a reader that swapped source and destination would change
// the second write.
void SetRelationTexts(ZyRelation& relation)
{
    relation.SetSourceMultiplicity("1");
    relation.SetDestMultiplicity("0..*");
    relation.SetSourceRole("buyer");
    relation.SetDestRole("order");
    relation.SetVisibility(2);
}

// Shape fields that differ from every default, so a field the reader drops shows.
void SetShape(ZyGraphObjectRoot& shape)
{
    shape.m_iLayer = 7;
    shape.SetColor(0x00123456);
    shape.SetColorFill(0x00ABCDEF);
    shape.SetLineWidth(3);
    // The points and their count are separate fields, assigned directly here, so they have to be
    // kept in step by hand: one point, count 1, one CtrlPoint child.
    shape.m_vecCtrlPoint = {ZyPoint(10, 20)};
    shape.m_iCtrlPointCount = 1;
    shape.m_CenterPoint = ZyPoint(15, -25);
}

// Supplies the two elements that relations, shapes and diagrams refer to. They belong to the
// package and must outlive every item a case makes.
class ZyDiagramXmlRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        m_actor = m_package.CreateActor("Customer");
        m_object = m_package.CreateObject("shop");
        // Entering both elements lets the reader turn a Guid into a pointer at once. Without this,
        // references would be left waiting in the request maps, which the test expects to find
        // empty.
        ZyPackage::EnterReadObject(m_actor);
        ZyPackage::EnterReadObject(m_object);
    }
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // Gives every diagram kind the same content, one graphic object and four other shapes, so a
    // single list of children fits all nine.
    template <class Kind>
    XmlCase DiagramCase()
    {
        // Copied to locals so that the lambda captures the pointers themselves and not the
        // fixture.
        ZyActor* actor = m_actor;
        ZyObject* object = m_object;
        return Case<Kind>(
            Kind::kElementName,
            [actor, object]() -> Kind* {
                // The diagram has no package, while the actor it shows belongs to the fixture's
                // package. Destroying the diagram after writing thus leaves the actor for the read
                // that follows.
                auto* diagram = new Kind("Checkout", nullptr);
                SetTexts(*diagram);
                // The default page of 210 by 297 turned on its side: losing the size or swapping
                // its sides would show.
                diagram->SetPageSize(ZySize(297, 210));
                auto* graph = new ZyGraphObject(nullptr, actor);
                SetShape(*graph);
                diagram->AddGraphObject(graph, true);
                // The shapes are added in the order in which they are expected in the file, after
                // Guid, Size and the graphic object.
                diagram->AddOtherGraphObject(new ZyLine(ZyPoint(1, 2), ZyPoint(3, 4)));
                auto* activation = new ZyActivation();
                activation->SetObject(object);
                diagram->AddOtherGraphObject(activation);
                auto* marker = new ZyDestructionMarker();
                marker->SetObject(object);
                diagram->AddOtherGraphObject(marker);
                auto* link = new ZyObjectLink();
                link->SetObject(actor, object);
                diagram->AddOtherGraphObject(link);
                return diagram;
            },
            kCommonAttributes, "Guid Size GraphObject Line Activation DestructionMarker ObjectLink");
    }

    // Describes each kind with its expected names. The factories run later, when the test calls
    // write, so building this list creates none of the items.
    std::vector<XmlCase> Cases()
    {
        ZyActor* actor = m_actor;
        ZyObject* object = m_object;
        return {
            Case<ZyMessage>(
                "Message",
                [actor, object] {
                    auto* message = new ZyMessage("Order", nullptr);
                    SetTexts(*message);
                    // The actor is the source and the object the destination, though the file
                    // lists the destination's Guid first.
                    message->SetRelationObject(actor, object);
                    SetRelationTexts(*message);
                    message->SetSequenceNumber(3);
                    message->SetActionType(2);
                    message->SetControlFlowType(9);
                    // A negative time and one above 65535: a reader that lost the sign or kept
                    // just 16 bits would write another number the second time.
                    message->SetBeginTime(-4);
                    message->SetEndTime(70000);
                    ZyCondition guard;
                    guard.m_strCondition = "stock > 0";
                    guard.m_strComment = "checked first";
                    message->SetCondition(guard);
                    // The operation, the return value and the arguments are allocated here and not
                    // freed by the test; the message keeps them. They become the Method,
                    // ReturnValue and two Parameter children.
                    auto* operation = new ZyMethod("Place", "bool");
                    operation->InsertPara(1, new ZyPara("quantity"));
                    message->SetOperation(operation);
                    message->SetReturnValue(new ZyPara("placed"));
                    message->SetArguments({new ZyPara("first"), new ZyPara("second")});
                    return message;
                },
                kCommonAttributes + kRelationAttributes + " ActionType ControlFlow SequenceNumber BeginTime EndTime",
                "Guid DestinationObjectGuid SourceObjectGuid Condition Method ReturnValue Parameter Parameter"),
            Case<ZyTransition>(
                "Transition",
                [actor, object] {
                    // No trigger is set, yet a Trigger child is expected. Desc stands first in the
                    // attribute list, but the names are sorted before they are compared.
                    auto* transition = new ZyTransition("Pay", nullptr);
                    SetTexts(*transition);
                    transition->SetRelationObject(actor, object);
                    SetRelationTexts(*transition);
                    transition->SetDesc("on payment");
                    transition->SetFlowType(3);
                    ZyCondition guard;
                    guard.m_strCondition = "amount > 0";
                    transition->SetCondition(guard);
                    return transition;
                },
                "Desc " + kCommonAttributes + kRelationAttributes + " FlowType",
                "Guid DestinationObjectGuid SourceObjectGuid Condition Trigger"),
            Case<ZyActivation>(
                "Activation",
                [object] {
                    auto* activation = new ZyActivation();
                    SetShape(*activation);
                    // Begin and end share the same x but differ in y, and each becomes a child of
                    // its own after the ObjectGuid.
                    activation->m_BeginPoint = ZyPoint(5, 6);
                    activation->m_EndPoint = ZyPoint(5, 160);
                    activation->SetObject(object);
                    return activation;
                },
                kShapeAttributes, "CenterPoint CtrlPoint ObjectGuid Begin End"),
            Case<ZyDestructionMarker>(
                "DestructionMarker",
                [object] {
                    auto* marker = new ZyDestructionMarker();
                    SetShape(*marker);
                    // This shape writes a Begin but no End. The x coordinate is negative, so its
                    // sign has to survive as well.
                    marker->m_BeginPoint = ZyPoint(-8, 300);
                    marker->SetObject(object);
                    return marker;
                },
                kShapeAttributes, "CenterPoint CtrlPoint ObjectGuid Begin"),
            Case<ZyObjectLink>(
                "ObjectLink",
                [actor, object] {
                    auto* link = new ZyObjectLink();
                    SetShape(*link);
                    // The ends are given the other way round than in the diagram cases, so an
                    // object link is written in both directions across the list.
                    link->SetObject(object, actor);
                    return link;
                },
                kShapeAttributes, "CenterPoint CtrlPoint Object1Guid Object2Guid"),
            DiagramCase<UseCaseDiagram>(),
            DiagramCase<ClassDiagram>(),
            DiagramCase<ObjectDiagram>(),
            DiagramCase<StatechartDiagram>(),
            DiagramCase<ActivityDiagram>(),
            DiagramCase<SequenceDiagram>(),
            DiagramCase<CollaboratoryDiagram>(),
            DiagramCase<ComponentDiagram>(),
            DiagramCase<DeploymentDiagram>(),
        };
    }

    ZyPackage m_package{"Shop", nullptr, nullptr, 0};
    ZyActor* m_actor = nullptr;
    ZyObject* m_object = nullptr;
};

} // namespace

TEST_F(ZyDiagramXmlRoundTrip, EveryKindWritesReadsAndWritesTheSame)
{
    for (const XmlCase& c : Cases())
    {
        SCOPED_TRACE(c.element);
        auto doc = zytest::NewDoc();
        // Each case is written, checked by name, read back from the same DOM element and written
        // again. The names have to be checked on their own, since a field that is missing from
        // both writes would leave the two texts equal.
        DOMElement* saved = c.write(doc.get());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(ZyXml::NodeName(saved), c.element);
        // Attributes are compared as sorted names because the DOM does not keep the order in which
        // they were set; children are compared in the order they stand.
        EXPECT_EQ(zytest::AttributeNames(saved), zytest::SortedNames(c.attributes));
        EXPECT_EQ(zytest::ChildNames(saved), c.children);

        DOMElement* again = c.rewrite(doc.get(), saved);
        ASSERT_NE(again, nullptr);
        // Comparing the text covers every value and nested child at once, without a check per
        // field.
        EXPECT_EQ(zytest::ToXml(again), zytest::ToXml(saved));
        // Everything it referred to was read before it: nothing waits.
        EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForGraph.empty());
        EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForRelation.empty());
        EXPECT_TRUE(ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.empty());
    }
    // The package still owns its elements, with nothing left bound to them.
    EXPECT_FALSE(m_actor->HaveGraphObject());
    // The message and the transition ran from the actor to the object, so an item destroyed
    // without unbinding would still stand in one of these two lists.
    EXPECT_TRUE(m_actor->GetSourceRelationList().empty());
    EXPECT_TRUE(m_object->GetDestRelationList().empty());
}

// Reads single values back through the getters, where the test above compares only texts. A value
// that was written and read wrongly in the same way would pass there but not here.
TEST_F(ZyDiagramXmlRoundTrip, MessageAndTransitionKeepTheirValues)
{
    auto doc = zytest::NewDoc();
    ZyMessage message("Order", nullptr);
    message.SetRelationObject(m_actor, m_object);
    message.SetControlFlowType(ZyMessage::ProcedureCall);
    message.SetSequenceNumber(12);
    message.SetArguments({new ZyPara("first"), new ZyPara("second")});
    // The first message is still alive during the read, so two messages refer to the same two
    // elements for the rest of the test.
    std::unique_ptr<ZyMessage> back(ZyMessage::Read(message.Save(doc.get())));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetControlFlowType(), 4);
    EXPECT_EQ(back->GetSequenceNumber(), 12);
    // The pointers are compared, not the names: the Guids must lead to the very elements in the
    // package.
    EXPECT_EQ(back->GetSource(), m_actor);
    EXPECT_EQ(back->GetDest(), m_object);
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(back->GetArguments().size(), 2u);
    EXPECT_EQ(back->GetArguments()[0]->GetName(), "first");
    EXPECT_EQ(back->GetArguments()[1]->GetName(), "second");

    ZyTransition transition("Leave", nullptr);
    transition.SetRelationObject(m_actor, m_object);
    transition.SetDesc("on timeout");
    // Both condition and comment are set, so the comparison at the end covers more than the
    // expression.
    ZyCondition guard;
    guard.m_strCondition = "t > 5";
    guard.m_strComment = "seconds";
    transition.SetCondition(guard);
    std::unique_ptr<ZyTransition> reread(ZyTransition::Read(transition.Save(doc.get())));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetDesc(), "on timeout");
    EXPECT_EQ(reread->GetCondition(), guard);
}
