/*
 * Keeps the data of a message relation and moves it to and from XML. The message owns its
 * operation, return value and arguments through raw pointers, so the setters free what they
 * replace and the destructor frees what is left. Save writes the common relation part before the
 * message's own attributes and children. Read follows the same order and passes most of what it
 * finds through the setters, which also raise the modify flag.
 */
#include "ZyMessage.h"

#include <algorithm>

#include "ZyMethod.h"
#include "ZyPara.h"
#include "ZyValueIO.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyMessage>;
template class ZyRelationKind<ZyMessage>;

ZyMessage::ZyMessage() = default;

ZyMessage::ZyMessage(const std::string& name, ZyPackage* package)
    : ZyRelationKind(name, package)
{
}

ZyMessage::ZyMessage(const ZyMessage& other)
    : ZyRelationKind(other)
{
    // The setters called from here delete the pointer they replace, so the pointer members must
    // already be null in a new object.
    AssignMessagePart(other);
}

ZyMessage& ZyMessage::operator=(const ZyMessage& other)
{
    if (this != &other)
    {
        ZyRelationKind::operator=(other);
        AssignMessagePart(other);
    }
    return *this;
}

ZyMessage::~ZyMessage()
{
    delete m_pOperation;
    delete m_pReturnValue;
    for (ZyPara* argument : m_vecArguments)
        delete argument;
}

void ZyMessage::AssignMessagePart(const ZyMessage& other)
{
    m_iSequenceNumber = other.m_iSequenceNumber;
    m_iActionType = other.m_iActionType;
    m_iControlFlowType = other.m_iControlFlowType;
    m_iBeginTime = other.m_iBeginTime;
    m_iEndTime = other.m_iEndTime;
    m_condition = other.m_condition;
    // The operation and return value are cloned because each message deletes its own. A null in
    // the other message clears the one held here.
    SetOperation(other.m_pOperation ? other.m_pOperation->Copy() : nullptr);
    SetReturnValue(other.m_pReturnValue ? other.m_pReturnValue->Copy() : nullptr);
}

// The copy is constructed without a package and then goes through operator=. The caller owns it.
ZyObjectRoot* ZyMessage::Copy()
{
    auto* copy = new ZyMessage(GetName(), nullptr);
    *copy = *this;
    return copy;
}

// Raises the flag even when the number is unchanged, as the other value setters of this class do.
void ZyMessage::SetSequenceNumber(int number)
{
    m_iSequenceNumber = number;
    SetModifyFlag(true);
}

void ZyMessage::SetActionType(int type)
{
    m_iActionType = type;
    SetModifyFlag(true);
}

void ZyMessage::SetControlFlowType(int type)
{
    m_iControlFlowType = type;
    SetModifyFlag(true);
}

void ZyMessage::SetBeginTime(int time)
{
    m_iBeginTime = time;
    SetModifyFlag(true);
}

void ZyMessage::SetEndTime(int time)
{
    m_iEndTime = time;
    SetModifyFlag(true);
}

void ZyMessage::SetCondition(const ZyCondition& condition)
{
    m_condition = condition;
    SetModifyFlag(true);
}

// Takes ownership. Passing the pointer already held keeps it alive, where an unconditional delete
// would leave the member dangling. Null drops the operation.
void ZyMessage::SetOperation(ZyMethod* operation)
{
    if (operation != m_pOperation)
    {
        delete m_pOperation;
        m_pOperation = operation;
    }
    SetModifyFlag(true);
}

void ZyMessage::SetReturnValue(ZyPara* returnValue)
{
    if (returnValue != m_pReturnValue)
    {
        delete m_pReturnValue;
        m_pReturnValue = returnValue;
    }
    SetModifyFlag(true);
}

// Takes ownership of the listed parameters. With A and B held and B and C passed, A is deleted and
// B and C are held. A pointer may be listed only once, because the destructor deletes each entry.
void ZyMessage::SetArguments(const std::vector<ZyPara*>& arguments)
{
    // The new list may be this message's own (GetArguments hands it out) or
    // share pointers with it: only parameters it no longer lists are freed.
    const std::vector<ZyPara*> incoming = arguments;
    for (ZyPara* held : m_vecArguments)
        if (std::find(incoming.begin(), incoming.end(), held) == incoming.end())
            delete held;
    m_vecArguments = incoming;
    SetModifyFlag(true);
}

void ZyMessage::Save(DOMElement* element)
{
    // Throws when an end has no identifier, before anything of the message is written.
    ZyRelation::Save(element);
    ZyXml::SetIntAttribute(element, "ActionType", m_iActionType);
    ZyXml::SetIntAttribute(element, "ControlFlow", m_iControlFlowType);
    ZyXml::SetIntAttribute(element, "SequenceNumber", m_iSequenceNumber);
    ZyXml::SetIntAttribute(element, "BeginTime", m_iBeginTime);
    ZyXml::SetIntAttribute(element, "EndTime", m_iEndTime);

    DOMDocument* doc = element->getOwnerDocument();
    ZyValueIO::AppendIfAny(element, m_condition.Save(doc));
    if (m_pOperation)
        ZyValueIO::AppendIfAny(element, m_pOperation->Save(doc));
    // The wrapper tells the return value from the arguments, which are also saved as parameters.
    // It is added only when the parameter produced an element.
    if (m_pReturnValue)
        if (DOMElement* parameter = m_pReturnValue->Save(doc))
            ZyXml::AppendElement(element, "ReturnValue")->appendChild(parameter);
    for (ZyPara* argument : m_vecArguments)
        ZyValueIO::AppendIfAny(element, argument->Save(doc));
}

void ZyMessage::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyRelation::Read(object, element);
    // Values go into the object passed in, not into this one. The cast is unchecked, so the object
    // must really be a ZyMessage.
    auto* message = static_cast<ZyMessage*>(object);

    // One variable serves all five attributes, as it is used only after ReadInt succeeds;
    // otherwise the member keeps its value.
    std::int32_t value = 0;
    if (ZyValueIO::ReadInt(element, "ActionType", value))
        message->SetActionType(value);
    if (ZyValueIO::ReadInt(element, "SequenceNumber", value))
        message->SetSequenceNumber(value);
    if (ZyValueIO::ReadInt(element, "ControlFlow", value))
        message->SetControlFlowType(value);
    if (ZyValueIO::ReadInt(element, "BeginTime", value))
        message->SetBeginTime(value);
    if (ZyValueIO::ReadInt(element, "EndTime", value))
        message->SetEndTime(value);

    // Arguments are gathered in document order and handed over at the end, so this function owns
    // them until then.
    std::vector<ZyPara*> arguments;
    try
    {
        for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        {
            if (child->getNodeType() != DOMNode::ELEMENT_NODE)
                continue;
            const std::string name = ZyXml::NodeName(child);
            if (name == "Method")
            {
                // With several Method elements the last one read wins, and SetOperation frees the
                // earlier one.
                if (ZyMethod* operation = ZyMethod::Read(child))
                    message->SetOperation(operation);
            }
            else if (name == "Parameter")
            {
                if (ZyPara* argument = ZyPara::Read(child))
                    arguments.push_back(argument);
            }
            else if (name == "Condition")
            {
                ZyCondition::Read(child, message->m_condition);
            }
            else if (name == "ReturnValue")
            {
                // Only the wrapper's very first node is looked at; if it is not a Parameter, the
                // return value stays as it was.
                const DOMNode* first = child->getFirstChild();
                if (first && ZyXml::NameIs(first, "Parameter"))
                    message->SetReturnValue(ZyPara::Read(first));
            }
        }
    }
    catch (...)
    {
        // The operation and return value already belong to the message, so only the gathered
        // arguments are freed before the exception goes on.
        for (ZyPara* argument : arguments)
            delete argument;
        throw;
    }
    // Runs with an empty list too, which drops arguments held before the read.
    message->SetArguments(arguments);
}
