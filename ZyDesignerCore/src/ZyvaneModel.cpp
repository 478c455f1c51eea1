/*
 * Holds the top-level packages of a model, which it owns and deletes, and restores two kinds of
 * state that a file carries apart from them. SaveAppInfo and ReadAppInfo walk one table of
 * process-wide counters, so both use the same attribute names. AdjustRelation settles the
 * references that reading left open: ZyPackage's shared maps queue an element with the identifier
 * it waits for, and the method looks for its target among the elements read. It must run once they
 * are all read, since whatever is still unknown then is left unbound, dropped or deleted.
 */
#include "ZyvaneModel.h"

#include <cstdint>
#include <vector>

#include "ZyActor.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyMethod.h"
#include "ZyObject.h"
#include "ZyPara.h"
#include "ZyActivity.h"
#include "ZyComponent.h"
#include "ZyDecision.h"
#include "ZyDevice.h"
#include "ZyEnd.h"
#include "ZyNode.h"
#include "ZyNote.h"
#include "ZyStart.h"
#include "ZyState.h"
#include "ZySwimlane.h"
#include "ZySynchronization.h"
#include "ZyUseCase.h"
#include "ZyActivation.h"
#include "ZyDestructionMarker.h"
#include "ZyDiagram.h"
#include "ZyMessage.h"
#include "ZyObjectLink.h"
#include "ZyTransition.h"
#include "ZyAggregationRelation.h"
#include "ZyAssociationRelation.h"
#include "ZyCompositionRelation.h"
#include "ZyDependencyRelation.h"
#include "ZyEnCrypt.h"
#include "ZyErrorState.h"
#include "ZyGeneralizationRelation.h"
#include "ZyGraphObject.h"
#include "ZyPackage.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStaticObject.h"
#include "ZyXml.h"

using namespace xercesc;

int ZyvaneModel::m_iZyEncryptKey = ZyEnCrypt::kProgramKey;

namespace {

// Plain function pointers, so that counters held by unrelated classes fit in one table.
struct CounterEntry
{
    const char* attribute;
    unsigned long (*get)();
    void (*set)(unsigned long);
};

template <class Kind>
CounterEntry TempCounter(const char* attribute)
{
    // The lambda captures nothing and so converts to a function pointer; it also lets
    // SetTempNumber have any signature that takes the value.
    return {attribute, &Kind::GetTempNumber, [](unsigned long value) { Kind::SetTempNumber(value); }};
}

// Every counter a file keeps, by the attribute that holds it.
const std::vector<CounterEntry>& Counters()
{
    // Built on the first call and shared by saving and reading. An attribute renamed here would
    // make ReadAppInfo skip that counter in files already written.
    static const std::vector<CounterEntry> counters = {
        {"ObjectIDCount", &ZyRoot::GetIDCount, [](unsigned long value) { ZyRoot::SetIDCount(value); }},
        {"GraphObjectIDCount", &ZyGraphObject::GetIDCount, [](unsigned long value) { ZyGraphObject::SetIDCount(value); }},
        TempCounter<ZyActor>("ActorTempNumber"),
        TempCounter<ZyClass>("ClassTempNumber"),
        TempCounter<ZyInterface>("InterfaceTempNumber"),
        TempCounter<ZyAttribute>("AttributeTempNumber"),
        TempCounter<ZyMethod>("MethodTempNumber"),
        TempCounter<ZyPara>("ParameterTempNumber"),
        TempCounter<ZyObject>("ObjectTempNumber"),
        TempCounter<ZyUseCase>("UseCaseTempNumber"),
        TempCounter<ZyState>("StateTempNumber"),
        TempCounter<ZyStart>("StartTempNumber"),
        TempCounter<ZyEnd>("EndTempNumber"),
        TempCounter<ZyActivity>("ActivityTempNumber"),
        TempCounter<ZyDecision>("DecisionTempNumber"),
        TempCounter<ZySwimlane>("SwimlaneTempNumber"),
        TempCounter<ZySynchronization>("SynchronizationTempNumber"),
        TempCounter<ZyComponent>("ComponentTempNumber"),
        TempCounter<ZyNode>("NodeTempNumber"),
        TempCounter<ZyDevice>("DeviceTempNumber"),
        TempCounter<ZyNote>("NoteTempNumber"),
        TempCounter<ZyAssociationRelation>("AssociationRelationTempNumber"),
        TempCounter<ZyAggregationRelation>("AggregationRelationTempNumber"),
        TempCounter<ZyCompositionRelation>("CompositionRelationTempNumber"),
        TempCounter<ZyDependencyRelation>("DependencyRelationTempNumber"),
        TempCounter<ZyGeneralizationRelation>("GeneralizationRelationTempNumber"),
        TempCounter<ZyRealizeRelation>("RealizeRelationTempNumber"),
        TempCounter<ZyRelationshipOfNode>("NodeAssociationTempNumber"),
        TempCounter<ZyRelationshipOfUseCaseWithActor>("ActorWithUseCaseAssociationTempNumber"),
        TempCounter<ZyRelationshipOfNoteWithTheObject>("AnchorNoteToItemTempNumber"),
        TempCounter<ZyMessage>("MessageTempNumber"),
        TempCounter<ZyTransition>("TransitionTempNumber"),
        TempCounter<ZyPackage>("PackageTempNumber"),
    };
    return counters;
}

// A graphic object whose element never turned up, or names something no
// graphic object can show, is dropped and counted: its diagram deletes it.
// One that lies on no diagram is only taken out of the pass, unbound.
void RemoveGraphObjectFromDiagram(ZyGraphObject* graph)
{
    SetZyLastError(ZyErrorNullElementId);
    graph->SetObject(nullptr);
    if (ZyDiagram* diagram = graph->GetDiagram())
        if (diagram->DelGraphObject(graph, false))
            return;
    // Reached without a diagram or when the diagram did not delete the object; the request must
    // still go, or it would stay queued after the pass.
    ZyPackage::m_mapOfRequestObjectIDForGraph.erase(graph);
}

// The same for a sequence mark or object link that cannot be bound.
void RemoveMarkFromDiagram(ZyGraphObjectRoot* mark)
{
    SetZyLastError(ZyErrorNullElementId);
    if (ZyDiagram* diagram = mark->GetDiagram())
        if (diagram->DelOtherGraphObject(mark))
            return;
    ZyPackage::m_mapOfRequestObjectIDForGraph.erase(mark);
    // Links wait in a map of their own, keyed by their own type, so a link's request is erased
    // there too.
    if (auto* link = dynamic_cast<ZyObjectLink*>(mark))
        ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.erase(link);
}

} // namespace

ZyvaneModel::ZyvaneModel(const std::string& name)
{
    m_strName = name;
    m_iType = kTypeCode;
}

ZyvaneModel::~ZyvaneModel()
{
    // Raised before the packages go, so that a SetModifyFlag call during their deletion does
    // nothing.
    m_bDestroying = true;
    for (ZyPackage* package : m_listPackage)
        delete package;
    m_listPackage.clear();
}

int ZyvaneModel::SetCodeName(const std::string& codeName)
{
    ZyRoot::SetCodeName(codeName);
    SetModifyFlag(true);
    return 1;
}

void ZyvaneModel::SetModifyFlag(bool modified)
{
    if (m_bDestroying)
        return;
    StoreModifyFlag(modified, this);
}

// Looks at the model's direct packages only, not at nested ones; nullptr when no name matches.
ZyPackage* ZyvaneModel::SearchPackage(const std::string& name) const
{
    for (ZyPackage* package : m_listPackage)
        if (package->GetName() == name)
            return package;
    return nullptr;
}

// A name already in the list gives nullptr and changes nothing. The new package belongs to the
// model, which deletes it unless CutPackage takes it out first.
ZyPackage* ZyvaneModel::CreatePackage(const std::string& name)
{
    if (SearchPackage(name))
        return nullptr;
    auto* package = new ZyPackage(name, this, nullptr, 0);
    m_listPackage.push_back(package);
    SetModifyFlag(true);
    return package;
}

// Takes ownership only when it returns 1. Null, a package inside another package, one already
// listed, and a name clash without `rename` all give 0 and change nothing.
int ZyvaneModel::AddPackage(ZyPackage* package, bool rename)
{
    if (!package || package->GetParentPkg())
        return 0;
    // Must come before the name test: a listed package would find itself by name after each
    // renaming, and the loop below would not end.
    for (ZyPackage* listed : m_listPackage)
        if (listed == package)
            return 0;
    if (SearchPackage(package->GetName()))
    {
        if (!rename)
            return 0;
        // The package is not in the list yet, so only other packages can clash. The copy name may
        // be taken too, hence the loop.
        while (SearchPackage(package->GetName()))
            package->SetName(package->GetCopyName());
    }
    m_listPackage.push_back(package);
    package->SetModel(this);
    SetModifyFlag(true);
    return 1;
}

// Hands ownership to the caller: once out of the list, the package is no longer deleted with the
// model. nullptr means it was not listed, and nothing changed.
ZyPackage* ZyvaneModel::CutPackage(ZyPackage* package)
{
    for (auto it = m_listPackage.begin(); it != m_listPackage.end(); ++it)
        if (*it == package)
        {
            m_listPackage.erase(it);
            SetModifyFlag(true);
            package->SetModel(nullptr);
            return package;
        }
    return nullptr;
}

void ZyvaneModel::SaveAppInfo(DOMElement* root)
{
    // The counter is cut to 32 bits and written signed: 2147483648 appears as -2147483648.
    for (const CounterEntry& counter : Counters())
        ZyXml::SetIntAttribute(root, counter.attribute, static_cast<std::int32_t>(counter.get()));
}

void ZyvaneModel::ReadAppInfo(const DOMElement* root)
{
    for (const CounterEntry& counter : Counters())
    {
        std::string text;
        // A missing attribute leaves its counter as it is.
        if (!ZyXml::GetAttribute(root, counter.attribute, text))
            continue;
        // A stored counter only ever raises the current one.
        const std::uint32_t stored = ZyXml::ParseWord32(text);
        // With the counter at 12, a stored 7 is ignored and a stored 30 sets it to 30.
        if (stored > static_cast<std::uint32_t>(counter.get()))
            counter.set(stored);
    }
}

// Runs four passes: classifiers, relations, graphic objects with sequence marks, then object
// links. Each walks a copy of its request map, because entries are erased from the live one on the
// way.
void ZyvaneModel::AdjustRelation()
{
    // Classifiers of objects and states read before their classifier. Only a
    // class or an interface can be one: an identifier naming anything else
    // counts as not found.
    const auto classifierRequests = ZyPackage::m_mapOfRequestObjectID;
    for (const auto& [element, guid] : classifierRequests)
    {
        const auto found = ZyPackage::m_mapIDWithObject.find(guid);
        // An unknown identifier gives nullptr, and so does dynamic_cast on it, so unknown and
        // wrongly typed targets take the same branch below.
        ZyObjectRoot* named = found == ZyPackage::m_mapIDWithObject.end() ? nullptr : found->second;
        if (auto* object = dynamic_cast<ZyObject*>(element))
        {
            // An object whose classifier stays unknown keeps no attribute values.
            if (auto* classifier = dynamic_cast<ZyClassifier*>(named))
                object->SetClassifier(classifier);
            else
                object->ClearAttribute();
        }
        else if (auto* state = dynamic_cast<ZyState*>(element))
        {
            // A state whose classifier stays unknown is kept without one.
            if (ZyStaticObject* classifier = ZyState::AsClassifier(named))
                state->SetClassifier(classifier);
        }
        // The request is dropped whether or not a classifier was found, so a later call does not
        // try it again.
        ZyPackage::m_mapOfRequestObjectID.erase(element);
    }

    // Each deletion below removes its own entry, so walk a copy.
    const auto relations = ZyPackage::m_mapOfRequestObjectIDForRelation;
    for (const auto& [relation, ends] : relations)
    {
        // Settling one entry may remove others. The copy's pointer could then be stale, so it is
        // only compared as a key before it is used.
        if (!ZyPackage::m_mapOfRequestObjectIDForRelation.count(relation))
            continue;
        ZyStaticObject* source = ZyPackage::FindReadEnd(ends.m_SourceID);
        ZyStaticObject* dest = ZyPackage::FindReadEnd(ends.m_DestID);
        // One known end is not enough: with the source found and the destination missing, the
        // relation is deleted by its package or, if it has none, merely taken off the queue with
        // neither end set.
        if (source && dest)
        {
            relation->SetSource(source);
            relation->SetDest(dest);
            ZyPackage::m_mapOfRequestObjectIDForRelation.erase(relation);
        }
        else if (ZyPackage* package = relation->GetParentPkg())
        {
            package->DelRelation(relation);
        }
        else
        {
            ZyPackage::m_mapOfRequestObjectIDForRelation.erase(relation);
        }
    }

    // Graphic objects read before their element. Sequence marks share this
    // map and are told apart by class, never by the type code a file gives.
    const auto graphRequests = ZyPackage::m_mapOfRequestObjectIDForGraph;
    for (const auto& [queued, guid] : graphRequests)
    {
        if (!ZyPackage::m_mapOfRequestObjectIDForGraph.count(queued))
            continue;
        auto* graph = dynamic_cast<ZyGraphObject*>(queued);
        if (!graph)
        {
            // Activations and destruction markers lie on an object, nothing else.
            const auto named = ZyPackage::m_mapIDWithObject.find(guid);
            // The identifier may be unknown or name another kind of element; either way `object`
            // is null and the mark is removed.
            auto* object = named == ZyPackage::m_mapIDWithObject.end() ? nullptr : dynamic_cast<ZyObject*>(named->second);
            auto* activation = dynamic_cast<ZyActivation*>(queued);
            auto* marker = dynamic_cast<ZyDestructionMarker*>(queued);
            if (object && (activation || marker))
            {
                if (activation)
                    activation->SetObject(object);
                else
                    marker->SetObject(object);
                ZyPackage::m_mapOfRequestObjectIDForGraph.erase(queued);
            }
            else
            {
                RemoveMarkFromDiagram(queued);
            }
            continue;
        }
        const auto found = ZyPackage::m_mapIDWithObject.find(guid);
        if (found != ZyPackage::m_mapIDWithObject.end() && ZyGraphObject::CanShow(found->second))
        {
            graph->SetObject(found->second);
            ZyPackage::m_mapOfRequestObjectIDForGraph.erase(queued);
        }
        else
        {
            RemoveGraphObjectFromDiagram(graph);
        }
    }

    // Object links read before one of their ends; both ends must be objects
    // or actors, as when the reader binds them at once.
    const auto linkRequests = ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph;
    for (const auto& [link, ends] : linkRequests)
    {
        // An earlier removal, in this pass or the one before it, may already have taken the link
        // off the queue.
        if (!ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.count(link))
            continue;
        const auto first = ZyPackage::m_mapIDWithObject.find(ends.m_SourceID);
        const auto second = ZyPackage::m_mapIDWithObject.find(ends.m_DestID);
        const bool found =
            first != ZyPackage::m_mapIDWithObject.end() && second != ZyPackage::m_mapIDWithObject.end();
        // `found` is tested first because either iterator may be end().
        if (found && ZyObjectLink::CanLink(first->second) && ZyObjectLink::CanLink(second->second))
        {
            link->SetObject(first->second, second->second);
            ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.erase(link);
        }
        else
        {
            RemoveMarkFromDiagram(link);
        }
    }
}
