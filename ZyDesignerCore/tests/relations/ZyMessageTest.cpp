/*
 * Exercises a message relation between two actors: what saving writes, what reading accepts, what
 * a copy keeps, who owns the attached parts and how a package registers messages. The reader turns
 * the end identifiers in the XML into objects through static maps in ZyPackage, so the fixture
 * enters both actors there before a test starts. The reading tests build XML with MessageXml,
 * parse it and pass the root to Read, and the table-driven one also saves the result again. The
 * package test at the end works without the fixture, because it reads nothing.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "ZyActor.h"
#include "ZyMessage.h"
#include "ZyMethod.h"
#include "ZyPackage.h"
#include "ZyPara.h"

using namespace xercesc;
using zytest::Attr;
using zytest::ChildNames;

namespace {

class ZyMessageTest : public ::testing::Test
{
protected:
    // The maps are shared by the whole process, so entries left by an earlier test are dropped
    // before the two actors go in.
    void SetUp() override
    {
        ZyPackage::ClearReadMaps();
        ZyPackage::EnterReadObject(&m_sender);
        ZyPackage::EnterReadObject(&m_receiver);
    }
    // Runs before the fixture's members are destroyed, so the maps let go of the actors while
    // these still exist.
    void TearDown() override { ZyPackage::ClearReadMaps(); }

    // A "Message" element between the two actors with the given children.
    std::string MessageXml(const std::string& attributes, const std::string& children) const
    {
        // This document only serves to create the Guid elements; the text made from them outlives
        // it.
        auto doc = zytest::NewDoc();
        // The message's own Guid child repeats the sender's identifier. Name must stay the first
        // attribute, because ReaderRefusesAMessageWithoutEnds cuts it off by character position.
        return "<Message Name=\"M\" Type=\"301\" " + attributes + ">" + zytest::ToXml(m_sender.GetGuid().Save(doc.get())) +
               "<SourceObjectGuid>" + zytest::ToXml(m_sender.GetGuid().Save(doc.get())) +
               "</SourceObjectGuid><DestinationObjectGuid>" + zytest::ToXml(m_receiver.GetGuid().Save(doc.get())) +
               "</DestinationObjectGuid>" + children + "</Message>";
    }

    ZyActor m_sender{"Sender", nullptr};
    ZyActor m_receiver{"Receiver", nullptr};
};

} // namespace

TEST_F(ZyMessageTest, NewMessageWritesZerosAndAnEmptyCondition)
{
    ZyMessage message;
    EXPECT_EQ(message.GetType(), TypeMessage);
    message.SetRelationObject(&m_sender, &m_receiver);
    auto doc = zytest::NewDoc();
    DOMElement* element = message.Save(doc.get());
    ASSERT_NE(element, nullptr);
    // Numeric attributes are written even at zero, so a saved message has all five of them.
    for (const char* name : {"ActionType", "ControlFlow", "SequenceNumber", "BeginTime", "EndTime"})
        EXPECT_EQ(Attr(element, name), "0") << name;
    // Saving puts the destination before the source, while MessageXml puts the source first; the
    // reader has to cope with both orders.
    EXPECT_EQ(ChildNames(element), "Guid DestinationObjectGuid SourceObjectGuid Condition");
    EXPECT_EQ(zytest::ToXml(ZyXml::FirstChildElement(element, "Condition")), "<Condition/>");
}

TEST_F(ZyMessageTest, ReaderTakesItsChildrenInDocumentOrder)
{
    const std::string method = "<Method Name=\"Get\"/>";
    // A null operation or returnValue means that the message must come out without that part.
    struct ReadCase
    {
        const char* what;
        std::string attributes;
        std::string children;
        int controlFlow;
        std::vector<std::string> arguments;
        const char* operation;
        const char* returnValue;
    };
    // In the second case the Method sits inside ReturnValue, so it must become neither the return
    // value nor the message's operation. In the fourth, Get is read first and then gives way to
    // Put.
    const std::vector<ReadCase> cases = {
        {"two arguments", "", "<Parameter Name=\"a\"/><Parameter Name=\"b\"/>", 0, {"a", "b"}, nullptr, nullptr},
        {"return value must be a parameter", "", "<ReturnValue>" + method + "</ReturnValue>", 0, {}, nullptr, nullptr},
        {"return value", "", "<ReturnValue><Parameter Name=\"r\"/></ReturnValue>", 0, {}, nullptr, "r"},
        {"a later method replaces an earlier one", "", method + "<Method Name=\"Put\"/>", 0, {}, "Put", nullptr},
        {"any control flow is kept", "ControlFlow=\"9\"", "", 9, {}, nullptr, nullptr},
        {"leading digits", "ControlFlow=\"5x\"", "", 5, {}, nullptr, nullptr},
        {"a refused parameter is dropped", "", "<Parameter/><Parameter Name=\"b\"/>", 0, {"b"}, nullptr, nullptr},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = zytest::Parse(MessageXml(c.attributes, c.children));
        // The caller owns what Read returns. Destroying it at the end of each round also takes it
        // out of the actors' relation lists.
        std::unique_ptr<ZyMessage> message(ZyMessage::Read(zytest::Root(doc)));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetControlFlowType(), c.controlFlow);
        std::vector<std::string> names;
        for (ZyPara* argument : message->GetArguments())
            names.push_back(argument->GetName());
        // Comparing whole vectors checks the order of the arguments as well as their names.
        EXPECT_EQ(names, c.arguments);
        if (c.operation)
        {
            ASSERT_NE(message->GetOperation(), nullptr);
            EXPECT_EQ(message->GetOperation()->GetName(), c.operation);
        }
        else
            EXPECT_EQ(message->GetOperation(), nullptr);
        if (c.returnValue)
        {
            ASSERT_NE(message->GetReturnValue(), nullptr);
            EXPECT_EQ(message->GetReturnValue()->GetName(), c.returnValue);
        }
        else
            EXPECT_EQ(message->GetReturnValue(), nullptr);

        // The number is written back as it was understood, so an input of "5x" is read as 5 and
        // saved as "5".
        DOMElement* again = message->Save(doc.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(Attr(again, "ControlFlow"), std::to_string(c.controlFlow));
    }
}

TEST_F(ZyMessageTest, ReaderRefusesAMessageWithoutEnds)
{
    // Name and identifier are present here, so the lack of ends is what makes the reader refuse.
    auto doc = zytest::Parse("<Message Name=\"M\"><Guid ID1=\"7\" ID2=\"1\" ID3=\"1\" ID4=\"1\"/></Message>");
    EXPECT_EQ(ZyMessage::Read(zytest::Root(doc)), nullptr);
    // The first 17 characters are the 9 of "<Message " and the 8 of Name="M". Replacing them
    // removes just the name and leaves both ends in place.
    auto nameless = zytest::Parse(MessageXml("", "").replace(0, 17, "<Message "));
    EXPECT_EQ(ZyMessage::Read(zytest::Root(nameless)), nullptr);
}

TEST_F(ZyMessageTest, CopyTakesOperationAndReturnValueButNoArgumentsOrEnds)
{
    ZyMessage message("Ask", nullptr);
    message.SetRelationObject(&m_sender, &m_receiver);
    message.SetSequenceNumber(4);
    message.SetControlFlowType(ZyMessage::Asynchronous);
    message.SetBeginTime(1);
    message.SetEndTime(2);
    message.SetActionType(3);
    ZyCondition guard;
    guard.m_strCondition = "ready";
    message.SetCondition(guard);
    message.SetOperation(new ZyMethod("Ask", "int"));
    message.SetReturnValue(new ZyPara("answer"));
    message.SetArguments({new ZyPara("a"), new ZyPara("b")});

    // Copy returns a pointer to a base class and passes ownership to the caller, hence the cast
    // and the smart pointer.
    std::unique_ptr<ZyMessage> copy(static_cast<ZyMessage*>(message.Copy()));
    EXPECT_EQ(copy->GetName(), "Ask");
    EXPECT_NE(copy->GetGuid(), message.GetGuid());
    EXPECT_EQ(copy->GetSequenceNumber(), 4);
    // Pins the number behind Asynchronous, which matters because the ControlFlow attribute stores
    // the plain number.
    EXPECT_EQ(copy->GetControlFlowType(), 5);
    EXPECT_EQ(copy->GetActionType(), 3);
    EXPECT_EQ(copy->GetBeginTime(), 1);
    EXPECT_EQ(copy->GetEndTime(), 2);
    EXPECT_EQ(copy->GetCondition(), guard);
    ASSERT_NE(copy->GetOperation(), nullptr);
    // Both messages delete their own operation, so a shared pointer would be freed twice; the same
    // goes for the return value below.
    EXPECT_NE(copy->GetOperation(), message.GetOperation());
    EXPECT_EQ(copy->GetOperation()->GetName(), "Ask");
    ASSERT_NE(copy->GetReturnValue(), nullptr);
    EXPECT_NE(copy->GetReturnValue(), message.GetReturnValue());
    EXPECT_EQ(copy->GetReturnValue()->GetName(), "answer");
    EXPECT_TRUE(copy->GetArguments().empty());
    EXPECT_EQ(copy->GetSource(), nullptr);
    EXPECT_EQ(copy->GetDest(), nullptr);
    EXPECT_EQ(copy->GetParentPkg(), nullptr);

    // Operation and return value are optional, so Copy has to pass over null pointers.
    ZyMessage plain("Plain", nullptr);
    std::unique_ptr<ZyMessage> plainCopy(static_cast<ZyMessage*>(plain.Copy()));
    EXPECT_EQ(plainCopy->GetOperation(), nullptr);
    EXPECT_EQ(plainCopy->GetReturnValue(), nullptr);
}

// The message owns what it is given; freeing is checked by the sanitizers.
TEST_F(ZyMessageTest, OwnedPartsAreReplacedWithoutDoubleFrees)
{
    ZyMessage message;
    message.SetArguments({new ZyPara("a"), new ZyPara("b"), new ZyPara("c")});
    // The pointers are kept so that the list can be compared by address and one of its members
    // handed in again.
    const std::vector<ZyPara*> two = {new ZyPara("x"), new ZyPara("y")};
    message.SetArguments(two);
    EXPECT_EQ(message.GetArguments(), two);

    // Its own list, and a list sharing a pointer with it, keep what they name.
    message.SetArguments(message.GetArguments());
    ASSERT_EQ(message.GetArguments().size(), 2u);
    EXPECT_EQ(message.GetArguments()[0]->GetName(), "x");
    // "y" is in the old list and the new one and survives, while "x" is dropped and freed. From
    // here on two[0] must not be used.
    message.SetArguments({two[1], new ZyPara("z")});
    ASSERT_EQ(message.GetArguments().size(), 2u);
    EXPECT_EQ(message.GetArguments()[0]->GetName(), "y");

    auto* operation = new ZyMethod("Run", "void");
    message.SetOperation(operation);
    // Setting the pointer already held must not free it first, or the message would keep a
    // dangling operation.
    message.SetOperation(operation);
    EXPECT_EQ(message.GetOperation(), operation);
    // This frees the "Run" method, so the local variable operation is no longer valid afterwards.
    message.SetOperation(new ZyMethod("Stop", "void"));
    EXPECT_EQ(message.GetOperation()->GetName(), "Stop");
    auto* value = new ZyPara("v");
    message.SetReturnValue(value);
    message.SetReturnValue(value);
    EXPECT_EQ(message.GetReturnValue(), value);
    // Null is a valid argument: it frees the present value and leaves none.
    message.SetReturnValue(nullptr);
    EXPECT_EQ(message.GetReturnValue(), nullptr);
}

TEST_F(ZyMessageTest, DestroyingAMessageLeavesBothEnds)
{
    auto* message = new ZyMessage("Tell", nullptr);
    message->SetRelationObject(&m_sender, &m_receiver);
    message->SetOperation(new ZyMethod("Tell", "void"));
    // Makes sure the message was listed at all; otherwise the check for an empty list after the
    // deletion would prove nothing.
    ASSERT_EQ(m_sender.GetSourceRelationList().size(), 1u);
    delete message;
    EXPECT_TRUE(m_sender.GetSourceRelationList().empty());
    EXPECT_TRUE(m_receiver.GetDestRelationList().empty());
}

TEST(ZyMessagePackage, RegisterMarksAndDeletesByKind)
{
    ZyPackage package("P", nullptr, nullptr, 0);
    ZyMessage* message = package.CreateMessage("Ping");
    ASSERT_NE(message, nullptr);
    // Names are unique among the messages of a package, and a second creation under a taken name
    // yields null.
    EXPECT_EQ(package.CreateMessage("Ping"), nullptr);
    EXPECT_EQ(message->GetParentPkg(), &package);

    auto* clash = new ZyMessage("Ping", nullptr);
    // Without permission to rename, the clash is refused and the object stays usable by the
    // caller, who offers it again on the next line.
    EXPECT_EQ(package.AddMessage(clash, false), 0);
    EXPECT_EQ(package.AddMessage(clash, true), 1);
    EXPECT_EQ(clash->GetName(), "Ping_Copy");

    package.SetModifyFlag(false);
    // Writing the same number still counts as an edit.
    message->SetSequenceNumber(message->GetSequenceNumber());
    EXPECT_TRUE(package.GetModifyFlag());

    // Takes the general relation pointer and must find the list for messages by itself.
    EXPECT_EQ(package.DelRelation(message), 1);
    EXPECT_EQ(package.DelRelation(clash), 1);
    EXPECT_TRUE(package.m_listMessage.empty());
}
