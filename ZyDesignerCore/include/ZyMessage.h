#pragma once

#include <string>
#include <vector>

#include "ZyCondition.h"
#include "ZyRelationKind.h"

class ZyMethod;
class ZyPara;

// A message from a sender (source) to a receiver (destination) on a
// sequence or collaboration diagram. Owns the operation it invokes, its
// arguments and its return value.
class ZyMessage final : public ZyRelationKind<ZyMessage>
{
public:
    static constexpr int kTypeCode = TypeMessage;
    static constexpr const char* kElementName = "Message";
    static constexpr const char* kTempPrefix = "Message";
    static constexpr bool kNameRequired = true;

    // Values of the control-flow type; any other integer is kept as it is.
    enum ControlFlowType : int
    {
        Simple = 0,
        Synchronous = 1,
        Balking = 2,
        Timeout = 3,
        ProcedureCall = 4,
        Asynchronous = 5,
        Return = 6,
    };

    ZyMessage();
    ZyMessage(const std::string& name, ZyPackage* package);
    // Common part, numbers, condition and copies of the operation and return
    // value; no ends, no arguments.
    ZyMessage(const ZyMessage& other);
    // The same as the copy constructor; the target keeps its own arguments.
    ZyMessage& operator=(const ZyMessage& other);
    ~ZyMessage() override;

    using ZyRelationKind::Read;
    using ZyRelationKind::Save;
    void Save(xercesc::DOMElement* element) override;
    ZyObjectRoot* Copy() override;

    int GetSequenceNumber() const { return m_iSequenceNumber; }
    void SetSequenceNumber(int number);
    int GetActionType() const { return m_iActionType; }
    void SetActionType(int type);
    int GetControlFlowType() const { return m_iControlFlowType; }
    void SetControlFlowType(int type);
    int GetBeginTime() const { return m_iBeginTime; }
    void SetBeginTime(int time);
    int GetEndTime() const { return m_iEndTime; }
    void SetEndTime(int time);
    const ZyCondition& GetCondition() const { return m_condition; }
    void SetCondition(const ZyCondition& condition);

    // The message takes ownership and frees what it held before, unless that
    // is the same object.
    ZyMethod* GetOperation() const { return m_pOperation; }
    void SetOperation(ZyMethod* operation);
    ZyPara* GetReturnValue() const { return m_pReturnValue; }
    void SetReturnValue(ZyPara* returnValue);
    std::vector<ZyPara*>& GetArguments() { return m_vecArguments; }
    // Takes ownership of the listed parameters; frees the held ones that the
    // new list does not name again. The caller's vector keeps its pointers.
    void SetArguments(const std::vector<ZyPara*>& arguments);

    static void Read(ZyObjectRoot* object, const xercesc::DOMElement* element);

private:
    void AssignMessagePart(const ZyMessage& other);

    int m_iSequenceNumber = 0;
    int m_iActionType = 0;
    int m_iControlFlowType = 0;
    int m_iBeginTime = 0;
    int m_iEndTime = 0;
    ZyCondition m_condition;
    ZyMethod* m_pOperation = nullptr;
    std::vector<ZyPara*> m_vecArguments;
    ZyPara* m_pReturnValue = nullptr;
};

extern template class ZyTempNamed<ZyMessage>;
extern template class ZyRelationKind<ZyMessage>;
