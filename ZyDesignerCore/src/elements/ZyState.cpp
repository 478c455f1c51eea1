/*
 * Implements a state that holds its actions by value and may refer to a classifier it does not
 * own. AddAction and AddVectionActions keep action names unique, and positions count from 1.
 * Changing the classifier always updates both sides: the old one drops this state from its
 * referrers and the new one adds it. Read fills in the actions, remembers the classifier's
 * identifier and resolves it last, either at once or through a request left in ZyPackage.
 */
#include "ZyState.h"

#include <algorithm>
#include <set>

#include "ZyClassifier.h"
#include "ZyErrorState.h"
#include "ZyPackage.h"
#include "ZyTextMetric.h"
#include "ZyXml.h"

using namespace xercesc;

template class ZyTempNamed<ZyState>;
template class ZyNodeKind<ZyState, ZyStateBase>;

ZyState::ZyState(const ZyState& other)
    : ZyNodeKind(other),
      m_pClassifier(other.m_pClassifier),
      m_iCompositeStatus(other.m_iCompositeStatus),
      m_vecActions(other.m_vecActions)
{
    // The copy is a referrer of its own and must be listed, because its destructor will take it
    // off the list again.
    if (m_pClassifier)
        m_pClassifier->AddReferObject(this);
}

ZyState& ZyState::operator=(const ZyState& other)
{
    if (this == &other)
        return *this;
    ZyNodeKind::operator=(other);
    m_iCompositeStatus = other.m_iCompositeStatus;
    m_vecActions = other.m_vecActions;
    if (m_pClassifier != other.m_pClassifier)
    {
        // The old classifier has to be told while m_pClassifier still points to it. An unchanged
        // classifier needs neither call, as it already lists this state.
        if (m_pClassifier)
            m_pClassifier->RemoveReferObject(this);
        m_pClassifier = other.m_pClassifier;
        if (m_pClassifier)
            m_pClassifier->AddReferObject(this);
    }
    return *this;
}

ZyState::~ZyState()
{
    // Takes this state off the classifier's referrers, which would otherwise keep a pointer to a
    // destroyed object.
    if (m_pClassifier)
        SetClassifier(nullptr);
}

ZyStaticObject* ZyState::SetClassifier(ZyStaticObject* classifier)
{
    ZyStaticObject* previous = m_pClassifier;
    // Switched before the old classifier is told, so a ForgetClassifier call for a replaced
    // classifier would find no match and not start a second change.
    m_pClassifier = classifier;
    if (previous)
        previous->RemoveReferObject(this);
    if (classifier)
        classifier->AddReferObject(this);
    SetModifyFlag(true);
    return previous;
}

void ZyState::ForgetClassifier(ZyStaticObject* classifier)
{
    if (m_pClassifier == classifier)
        SetClassifier(nullptr);
}

ZyStaticObject* ZyState::AsClassifier(ZyObjectRoot* element)
{
    // The real kind decides, as for objects: only a class or an interface.
    return dynamic_cast<ZyClassifier*>(element);
}

void ZyState::SetCompositeStatus(int status)
{
    m_iCompositeStatus = status;
    SetModifyFlag(true);
}

// Stores a copy of the action. Only the name is compared, so a second action with the same name
// returns 0 even if its trigger differs.
int ZyState::AddAction(const ZyActionOfState& action)
{
    if (SearchAction(action.m_strName))
        return 0;
    m_vecActions.push_back(action);
    SetModifyFlag(true);
    return 1;
}

int ZyState::AddVectionActions(const std::vector<ZyActionOfState>* actions)
{
    if (!actions)
        return 0;
    // A repeated name would be written twice and lose all but the first at
    // the next reading, so such a list is refused as a whole.
    std::set<std::string> names;
    for (const ZyActionOfState& action : *actions)
        if (!names.insert(action.m_strName).second)
            return 0;
    // Replaces the whole list instead of adding to it, which is why checking the names within the
    // new list is enough. An empty list is accepted and removes all actions; a null pointer is
    // not.
    m_vecActions = *actions;
    SetModifyFlag(true);
    return 1;
}

int ZyState::SearchAction(const std::string& name) const
{
    for (const ZyActionOfState& action : m_vecActions)
        if (action.m_strName == name)
            return 1;
    return 0;
}

ZyActionOfState* ZyState::CutAction(int position)
{
    if (position < 1 || position > GetActionCount())
        return nullptr;
    const auto it = m_vecActions.begin() + (position - 1);
    // Copied before the erase, which destroys the element in the list. The caller owns the copy
    // and must delete it.
    auto* cut = new ZyActionOfState(*it);
    m_vecActions.erase(it);
    SetModifyFlag(true);
    return cut;
}

// With two actions, positions 1 and 2 are valid; 0 and 3 return 0 and leave the modify flag alone.
int ZyState::DelAction(int position)
{
    if (position < 1 || position > GetActionCount())
        return 0;
    m_vecActions.erase(m_vecActions.begin() + (position - 1));
    SetModifyFlag(true);
    return 1;
}

int ZyState::ClearAction()
{
    m_vecActions.clear();
    SetModifyFlag(true);
    return 1;
}

// Gives the widest action line plus one column: a trigger word of 6 columns and a name of 4 make
// 11. Without actions the result is 1.
int ZyState::GetMaxLengthOfActions() const
{
    std::size_t longest = 0;
    for (const ZyActionOfState& action : m_vecActions)
    {
        // Counted as the line is shown: a trigger outside the known ones
        // shows as "undefined", and the state's box must not clip it.
        const std::size_t word = ZyTextColumns(ZyActionOfState::GetTriggerWord(action.m_iTriggerEvent));
        longest = std::max(longest, word + ZyTextColumns(action.m_strName));
    }
    return static_cast<int>(longest) + 1;
}

void ZyState::Save(DOMElement* element)
{
    ZyStateBase::Save(element);
    ZyXml::SetIntAttribute(element, u"CompositeStatus", m_iCompositeStatus);
    DOMDocument* doc = element->getOwnerDocument();
    for (const ZyActionOfState& action : m_vecActions)
        if (DOMElement* child = action.Save(doc))
            element->appendChild(child);
    if (m_pClassifier)
    {
        // Only the identifier is written. Its wrapper keeps it apart from the state's own "Guid",
        // which Read skips.
        DOMElement* reference = ZyXml::AppendElement(element, "ClassifierGuid");
        if (DOMElement* guid = m_pClassifier->GetGuid().Save(doc))
            reference->appendChild(guid);
    }
}

void ZyState::Read(ZyObjectRoot* object, const DOMElement* element)
{
    ZyStateBase::Read(object, element);
    // The cast is unchecked, so the caller must pass a ZyState.
    auto* state = static_cast<ZyState*>(object);
    std::string text;
    if (ZyXml::GetAttribute(element, u"CompositeStatus", text))
        state->SetCompositeStatus(ZyXml::ParseAtoi(text));
    // Resolved only after the loop, so an earlier reference that is replaced later never registers
    // this state with the wrong classifier.
    ZyGuid classifier;
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
    {
        // Text between elements and the state's own identifier are expected.
        if (child->getNodeType() != DOMNode::ELEMENT_NODE || ZyXml::NameIs(child, u"Guid"))
            continue;
        if (ZyXml::NameIs(child, u"Action"))
        {
            ZyActionOfState action;
            ZyActionOfState::Read(child, action);
            // Of two actions with the same name the first stays; the second is dropped and
            // recorded as refused, and reading goes on.
            if (!state->AddAction(action))
                SetZyLastError(ZyErrorChildRefused);
        }
        else if (ZyXml::NameIs(child, u"ClassifierGuid"))
        {
            // A later reference replaces an earlier one.
            if (const DOMElement* guid = ZyXml::FirstChildElement(child, u"Guid"))
            {
                ZyGuid read;
                ZyGuid::Read(guid, read);
                classifier = read;
            }
        }
        else
        {
            SetZyLastError(ZyErrorUnknownChild);
        }
    }
    if (!classifier.IsNull())
        state->ResolveClassifier(classifier);
}

void ZyState::ResolveClassifier(const ZyGuid& guid)
{
    // Finds elements whose identifiers are already in the map. One that is present but is no
    // classifier is treated like a missing one and ends up in the request map as well.
    const auto found = ZyPackage::m_mapIDWithObject.find(guid);
    if (found != ZyPackage::m_mapIDWithObject.end())
        if (ZyStaticObject* classifier = AsClassifier(found->second))
        {
            SetClassifier(classifier);
            return;
        }
    // Read later in the file, or not a classifier at all: the adjusting pass
    // decides once the whole file is read.
    ZyPackage::m_mapOfRequestObjectID.emplace(this, guid);
}
