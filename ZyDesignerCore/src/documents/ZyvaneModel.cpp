#include "ZyvaneModel.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ZyActor.h"
#include "ZyAttribute.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyMethod.h"
#include "ZyModelFile.h"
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
#include "ZyPackageXml.h"
#include "ZyRealizeRelation.h"
#include "ZyRelationshipOfNode.h"
#include "ZyRelationshipOfNoteWithTheObject.h"
#include "ZyRelationshipOfUseCaseWithActor.h"
#include "ZyStaticObject.h"
#include "ZyXml.h"

using namespace xercesc;

int ZyvaneModel::m_iZyEncryptKey = ZyEnCrypt::kProgramKey;
int ZyvaneModel::m_iReadLock = 0;

namespace {

struct CounterEntry
{
    const char* attribute;
    unsigned long (*get)();
    void (*set)(unsigned long);
};

template <class Kind>
CounterEntry TempCounter(const char* attribute)
{
    return {attribute, &Kind::GetTempNumber, [](unsigned long value) { Kind::SetTempNumber(value); }};
}

// Every counter a file keeps, by the attribute that holds it, in the
// order the file lists them.
const std::vector<CounterEntry>& Counters()
{
    static const std::vector<CounterEntry> counters = {
        TempCounter<ZyvaneModel>("ModelTempNumber"),
        TempCounter<ZyPackage>("PackageTempNumber"),
        TempCounter<ZyAttribute>("AttributeTempNumber"),
        TempCounter<ZyPara>("ParameterTempNumber"),
        TempCounter<ZyMethod>("MethodTempNumber"),
        {"ObjectIDCount", &ZyRoot::GetIDCount, [](unsigned long value) { ZyRoot::SetIDCount(value); }},
        {"GraphObjectIDCount", &ZyGraphObject::GetIDCount, [](unsigned long value) { ZyGraphObject::SetIDCount(value); }},
        TempCounter<ZyActivity>("ActivityTempNumber"),
        TempCounter<ZyActor>("ActorTempNumber"),
        TempCounter<ZyClass>("ClassTempNumber"),
        TempCounter<ZyComponent>("ComponentTempNumber"),
        TempCounter<ZyDecision>("DecisionTempNumber"),
        TempCounter<ZyDevice>("DeviceTempNumber"),
        TempCounter<ZyInterface>("InterfaceTempNumber"),
        TempCounter<ZyNode>("NodeTempNumber"),
        TempCounter<ZyNote>("NoteTempNumber"),
        TempCounter<ZyObject>("ObjectTempNumber"),
        TempCounter<ZyState>("StateTempNumber"),
        TempCounter<ZySwimlane>("SwimlaneTempNumber"),
        TempCounter<ZyUseCase>("UseCaseTempNumber"),
        TempCounter<ZyStart>("StartTempNumber"),
        TempCounter<ZyEnd>("EndTempNumber"),
        TempCounter<ZySynchronization>("SynchronizationTempNumber"),
        TempCounter<ZyAggregationRelation>("AggregationRelationTempNumber"),
        TempCounter<ZyAssociationRelation>("AssociationRelationTempNumber"),
        TempCounter<ZyCompositionRelation>("CompositionRelationTempNumber"),
        TempCounter<ZyDependencyRelation>("DependencyRelationTempNumber"),
        TempCounter<ZyGeneralizationRelation>("GeneralizationRelationTempNumber"),
        TempCounter<ZyRealizeRelation>("RealizeRelationTempNumber"),
        TempCounter<ZyMessage>("MessageTempNumber"),
        TempCounter<ZyTransition>("TransitionTempNumber"),
        TempCounter<ZyRelationshipOfNode>("NodeAssociationTempNumber"),
        TempCounter<ZyRelationshipOfNoteWithTheObject>("AnchorNoteToItemTempNumber"),
        TempCounter<ZyRelationshipOfUseCaseWithActor>("ActorWithUseCaseAssociationTempNumber"),
    };
    return counters;
}

// Tells `onDiagram` with the diagram's name after the other arguments when a
// graphic object lies on a diagram, else `alone`; with an error code, the
// error state learns it too.
void RecordOnDiagram(const ZyDiagram* diagram, ZyLoadReport::Kind kind, const char* onDiagram, const char* alone,
                     std::vector<std::string> arguments, int errorCode)
{
    if (diagram)
        arguments.push_back(diagram->GetName());
    if (errorCode)
        ZyLoadReport::Record(kind, diagram ? onDiagram : alone, arguments, errorCode);
    else
        ZyLoadReport::Note(kind, diagram ? onDiagram : alone, arguments);
}

// A graphic object whose element never turned up, or names something no
// graphic object can show, is dropped and counted: its diagram deletes it.
// One that lies on no diagram is only taken out of the pass, unbound.
void RemoveGraphObjectFromDiagram(ZyGraphObject* graph)
{
    RecordOnDiagram(graph->GetDiagram(), ZyLoadReport::Kind::RemovedGraphic, ZyLoadReportPatterns::kPlacementRemovedOn,
                    ZyLoadReportPatterns::kPlacementRemoved, {}, ZyErrorNullElementId);
    graph->SetObject(nullptr);
    if (ZyDiagram* diagram = graph->GetDiagram())
        if (diagram->DelGraphObject(graph, false))
            return;
    ZyPackage::m_mapOfRequestObjectIDForGraph.erase(graph);
}

// A graphic object of a library that shows what the read does not hold: its
// diagram keeps it aside, unshown, and writes it back where it stood.
void HoldGraphObjectAside(ZyGraphObject* graph, const ZyGuid& element, const char* onDiagram, const char* alone,
                          const std::vector<std::string>& arguments = {})
{
    ZyPackage::m_mapOfRequestObjectIDForGraph.erase(graph);
    ZyDiagram* diagram = graph->GetDiagram();
    if (!diagram || !diagram->HoldGraphObjectAside(graph, element))
    {
        RemoveGraphObjectFromDiagram(graph);
        return;
    }
    RecordOnDiagram(diagram, ZyLoadReport::Kind::KeptReference, onDiagram, alone, arguments, 0);
}

// A line of a relation kept out of sight, held aside with it.
void HoldLineAside(ZyGraphObject* line, const ZyGuid& relation, const std::string& name, bool libraryOnItsOwn)
{
    if (libraryOnItsOwn)
        HoldGraphObjectAside(line, relation, ZyLoadReportPatterns::kLineLeadsOutOfLibraryOn,
                             ZyLoadReportPatterns::kLineLeadsOutOfLibrary, {name});
    else
        HoldGraphObjectAside(line, relation, ZyLoadReportPatterns::kLinkedLineEndMissingOn,
                             ZyLoadReportPatterns::kLinkedLineEndMissing, {name});
}

// The lines of a relation that is kept out of sight go aside with it.
void HoldLinesAside(ZyRelation& relation, bool libraryOnItsOwn)
{
    const std::list<ZyGraphObject*> lines = relation.GetGraphObjectList();
    for (ZyGraphObject* line : lines)
        HoldLineAside(line, relation.GetGuid(), relation.GetName(), libraryOnItsOwn);
}

// The same for a sequence mark or object link that cannot be bound.
void RemoveMarkFromDiagram(ZyGraphObjectRoot* mark)
{
    using P = ZyLoadReportPatterns;
    const auto [onDiagram, alone] =
        dynamic_cast<ZyObjectLink*>(mark)          ? std::pair(P::kObjectLinkRemovedOn, P::kObjectLinkRemoved)
        : dynamic_cast<ZyActivation*>(mark)        ? std::pair(P::kActivationRemovedOn, P::kActivationRemoved)
        : dynamic_cast<ZyDestructionMarker*>(mark) ? std::pair(P::kDestructionMarkerRemovedOn, P::kDestructionMarkerRemoved)
                                                   : std::pair(P::kMarkRemovedOn, P::kMarkRemoved);
    RecordOnDiagram(mark->GetDiagram(), ZyLoadReport::Kind::RemovedGraphic, onDiagram, alone, {}, ZyErrorNullElementId);
    if (ZyDiagram* diagram = mark->GetDiagram())
        if (diagram->DelOtherGraphObject(mark))
            return;
    ZyPackage::m_mapOfRequestObjectIDForGraph.erase(mark);
    if (auto* link = dynamic_cast<ZyObjectLink*>(mark))
        ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.erase(link);
}

} // namespace

template class ZyTempNamed<ZyvaneModel>;

ZyvaneModel::ZyvaneModel()
{
    CreateModel(GetTempName(), std::string());
}

ZyvaneModel::ZyvaneModel(int create)
{
    if (create)
    {
        CreateModel(GetTempName(), std::string());
        return;
    }
    // The reader sets the name and adds the packages, "Default" among them.
    m_iType = kTypeCode;
    SetVersion("0.01");
    SetCodePath(L"");
    SetFunOfModify(nullptr);
    StoreModifyFlag(true, this);
}

ZyvaneModel::ZyvaneModel(const std::string& name, const std::string& fileName)
{
    CreateModel(name.empty() ? GetTempName() : name, fileName);
}

int ZyvaneModel::CreateModel(const std::string& name, const std::string& fileName)
{
    if (name.empty())
        return 0;
    StoreModifyFlag(true, this);
    SetVersion("0.01");
    m_iType = kTypeCode;
    m_pDefaultPkg = new ZyPackage("Default", this, nullptr, 0);
    m_listPackage.push_back(m_pDefaultPkg);
    m_strName = name;
    m_strFileName = fileName;
    SetUnicodeFileName(L"");
    SetCodePath(L"");
    SetFunOfModify(nullptr);
    SetModifyFlag(true);
    return 1;
}

ZyvaneModel::~ZyvaneModel()
{
    m_bDestroying = true;
    for (ZyPackage* package : m_listPackage)
        delete package;
    m_listPackage.clear();
    m_pDefaultPkg = nullptr;
}

int ZyvaneModel::SetModelName(const std::string& name)
{
    if (name.empty() || name == m_strName)
        return 0;
    m_strName = name;
    MarkModifiedAndNotify(this);
    return 1;
}

int ZyvaneModel::SetCodeName(const std::string& codeName)
{
    ZyRoot::SetCodeName(codeName);
    SetModifyFlag(true);
    return 1;
}

int ZyvaneModel::SetComment(const std::string& comment)
{
    ZyRoot::SetComment(comment);
    SetModifyFlag(true);
    return 1;
}

int ZyvaneModel::SetFileName(const std::string& fileName)
{
    if (fileName.empty())
        return 0;
    m_strFileName = fileName;
    SetModifyFlag(true);
    return 1;
}

void ZyvaneModel::SetModifyFlag(bool modified)
{
    if (m_bDestroying)
        return;
    StoreModifyFlag(modified, this);
}

int ZyvaneModel::GetUseNamespace() const
{
    return m_pDefaultPkg ? m_pDefaultPkg->GetUseNamespace() : 0;
}

int ZyvaneModel::SetUseNamespace(int useNamespace)
{
    return m_pDefaultPkg ? m_pDefaultPkg->SetUseNamespace(useNamespace) : 0;
}

ZyPackage* ZyvaneModel::SearchPackage(const std::string& name) const
{
    for (ZyPackage* package : m_listPackage)
        if (package->GetName() == name)
            return package;
    return nullptr;
}

ZyPackage* ZyvaneModel::SearchPackage(ZyPackage* package) const
{
    const auto found = std::find(m_listPackage.begin(), m_listPackage.end(), package);
    return package && found != m_listPackage.end() ? package : nullptr;
}

ZyPackage* ZyvaneModel::SearchPackageByCodeName(const std::string& codeName) const
{
    for (ZyPackage* package : m_listPackage)
        if (package->GetCodeName() == codeName)
            return package;
    return nullptr;
}

ZyPackage* ZyvaneModel::CreatePackage(const std::string& name)
{
    if (SearchPackage(name))
        return nullptr;
    auto* package = new ZyPackage(name, this, nullptr, 0);
    m_listPackage.push_back(package);
    SetModifyFlag(true);
    return package;
}

bool ZyvaneModel::HeldElsewhere(ZyPackage* package) const
{
    if (ZyPackage* parent = package->GetParentPkg())
        if (parent->SearchChildPackage(package))
            return true;
    ZyvaneModel* model = package->GetModel();
    return model && model != this && model->SearchPackage(package);
}

int ZyvaneModel::AddPackage(ZyPackage* package, bool rename)
{
    // A package that another package or model still lists would end up with
    // two owners that both delete it.
    if (!package || SearchPackage(package) || HeldElsewhere(package))
        return 0;
    // A linked library is named by its own file, which the model file does
    // not record; "Default" would make it the model's own package, so the
    // link takes another name.
    if (package->GetIsLibraryLink() && package->GetName() == "Default")
        do
            if (!package->SetName(package->GetCopyName()))
                return 0;
        while (SearchPackage(package->GetName()));
    while (SearchPackage(package->GetName()))
        if (!rename || !package->SetName(package->GetCopyName()))
            return 0;
    while (SearchPackageByCodeName(package->GetCodeName()))
        if (!rename || !package->SetCodeName(package->GetCopyCodeName()))
            return 0;
    m_listPackage.push_back(package);
    package->SetParentPkg(nullptr);
    package->SetModel(this);
    if (package->GetName() == "Default")
        m_pDefaultPkg = package;
    else if (m_pDefaultPkg)
        package->SetUseNamespace(GetUseNamespace());
    SetModifyFlag(true);
    return 1;
}

ZyPackage* ZyvaneModel::CutPackage(ZyPackage* package)
{
    // The default package stands for the model itself. Refusing it by
    // pointer as well keeps a renamed default package from being freed
    // while the model still points at it.
    if (!package || package == m_pDefaultPkg || package->GetName() == "Default")
        return nullptr;
    const auto found = std::find(m_listPackage.begin(), m_listPackage.end(), package);
    if (found == m_listPackage.end())
        return nullptr;
    m_listPackage.erase(found);
    package->SetModel(nullptr);
    SetModifyFlag(true);
    return package;
}

ZyPackage* ZyvaneModel::CutPackage(const std::string& name)
{
    if (name.empty() || name == "Default")
        return nullptr;
    return CutPackage(SearchPackage(name));
}

int ZyvaneModel::DelPackage(ZyPackage* package)
{
    ZyPackage* cut = CutPackage(package);
    if (!cut)
        return 0;
    // Relations other packages hold towards its elements go with it: none may
    // be left with a missing end.
    cut->DropOutsideRelations();
    delete cut;
    SetModifyFlag(true);
    return 1;
}

int ZyvaneModel::DelPackage(const std::string& name)
{
    if (name.empty() || name == "Default")
        return 0;
    return DelPackage(SearchPackage(name));
}

int ZyvaneModel::TraversePkg(void (*visit)(ZyPackage*, void*), void* context)
{
    if (visit)
        for (ZyPackage* package : m_listPackage)
            visit(package, context);
    return 1;
}

ZyObjectRoot* ZyvaneModel::FindGuid(const ZyGuid& guid)
{
    for (ZyPackage* package : m_listPackage)
        if (ZyObjectRoot* found = package->FindGuid(guid))
            return found;
    return nullptr;
}

bool ZyvaneModel::FindAllGuidsOfPkgInPkg(ZyPackage* package)
{
    if (!package)
        return false;
    if (FindGuid(package->GetGuid()))
        return true;
    for (ZyPackage* child : package->GetChildrenPackageList())
        if (FindGuid(child->GetGuid()))
            return true;
    return false;
}

ZyvaneModel* ZyvaneModel::ImportXMI(const wchar_t*, int)
{
    return nullptr;
}

int ZyvaneModel::ExportXMI(const wchar_t*, int)
{
    return 0;
}

int ZyvaneModel::SaveModel()
{
    return ZyModelFile::Save(*this);
}

int ZyvaneModel::SaveModelAs(const std::string& path)
{
    return ZyModelFile::SaveAs(*this, path);
}

int ZyvaneModel::SaveModelAs(const std::wstring& path)
{
    return ZyModelFile::SaveAs(*this, ZyEnCrypt::ToUtf8(path));
}

ZyvaneModel* ZyvaneModel::ReadModel(const std::wstring& path, ZyLoadReport* report)
{
    return ZyModelFile::Read(ZyEnCrypt::ToUtf8(path), report);
}

ZyvaneModel* ZyvaneModel::ReadModel(const std::string& path, ZyLoadReport* report)
{
    return ZyModelFile::Read(path, report);
}

ZyvaneModel* ZyvaneModel::ReadModel(const std::wstring& path, ZyLoadReport* report,
                                    const std::function<bool(const std::string& name)>& acceptName)
{
    return ZyModelFile::Read(ZyEnCrypt::ToUtf8(path), report, acceptName);
}

void ZyvaneModel::SaveAppInfo(DOMElement* root)
{
    for (const CounterEntry& counter : Counters())
        ZyXml::SetIntAttribute(root, counter.attribute, static_cast<std::int32_t>(counter.get()));
}

void ZyvaneModel::ReadAppInfo(const DOMElement* root)
{
    for (const CounterEntry& counter : Counters())
    {
        std::string text;
        if (!ZyXml::GetAttribute(root, counter.attribute, text))
            continue;
        // A stored counter only ever raises the current one.
        const std::uint32_t stored = ZyXml::ParseWord32(text);
        if (stored > static_cast<std::uint32_t>(counter.get()))
            counter.set(stored);
    }
}

void ZyvaneModel::AdjustRelation(bool keepUnresolvedRelations)
{
    // Relations kept aside below, by identifier: the lines that show them
    // are kept with them.
    std::map<ZyGuid, std::string> keptRelations;

    // Classifiers of objects and states read before their classifier. Only a
    // class or an interface can be one: an identifier naming anything else
    // counts as not found.
    const auto classifierRequests = ZyPackage::m_mapOfRequestObjectID;
    for (const auto& [element, guid] : classifierRequests)
    {
        const auto found = ZyPackage::m_mapIDWithObject.find(guid);
        ZyObjectRoot* named = found == ZyPackage::m_mapIDWithObject.end() ? nullptr : found->second;
        if (auto* object = dynamic_cast<ZyObject*>(element))
        {
            // An object whose classifier stays unknown keeps no attribute values.
            if (auto* classifier = dynamic_cast<ZyClassifier*>(named))
                object->SetClassifier(classifier);
            else
            {
                object->ClearAttribute();
                ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                                   ZyLoadReportPatterns::kObjectClassifierNotFound, {object->GetName()});
            }
        }
        else if (auto* state = dynamic_cast<ZyState*>(element))
        {
            // A state whose classifier stays unknown is kept without one.
            if (ZyStaticObject* classifier = ZyState::AsClassifier(named))
                state->SetClassifier(classifier);
            else
                ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                                   ZyLoadReportPatterns::kStateClassifierNotFound, {state->GetName()});
        }
        ZyPackage::m_mapOfRequestObjectID.erase(element);
    }

    // Object keys ("name:Classifier") are final now; relations and graphic
    // objects of an object refused here count as not found below.
    ZyPackageXml::SettleReadObjects();

    // Each deletion below removes its own entry, so walk a copy.
    const auto relations = ZyPackage::m_mapOfRequestObjectIDForRelation;
    for (const auto& [relation, ends] : relations)
    {
        if (!ZyPackage::m_mapOfRequestObjectIDForRelation.count(relation))
            continue;
        ZyStaticObject* source = ZyPackage::FindReadEnd(ends.m_SourceID);
        ZyStaticObject* dest = ZyPackage::FindReadEnd(ends.m_DestID);
        if (source && dest)
        {
            relation->SetSource(source);
            relation->SetDest(dest);
            ZyPackage::m_mapOfRequestObjectIDForRelation.erase(relation);
        }
        else if (ZyPackage* package = relation->GetParentPkg(); package && keepUnresolvedRelations)
        {
            ZyLoadReport::Note(ZyLoadReport::Kind::KeptReference, ZyLoadReportPatterns::kRelationLeadsOutOfLibrary,
                               {relation->GetName()});
            // Before the package keeps it, which would drop its lines.
            HoldLinesAside(*relation, true);
            keptRelations.emplace(relation->GetGuid(), relation->GetName());
            relation->KeepUnresolvedEnds(ends);
            package->KeepUnresolvedRelation(relation);
        }
        else if (ZyPackage* package = relation->GetParentPkg(); package && relation->IsInLinkLibrary())
        {
            // A linked library's file is never written through the model, so
            // the relation stays in it: only this model cannot show it.
            ZyLoadReport::Note(ZyLoadReport::Kind::KeptReference, ZyLoadReportPatterns::kLinkedRelationEndMissing,
                               {relation->GetName()});
            HoldLinesAside(*relation, false);
            keptRelations.emplace(relation->GetGuid(), relation->GetName());
            package->DelRelation(relation);
        }
        else if (ZyPackage* package = relation->GetParentPkg())
        {
            ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference, ZyLoadReportPatterns::kRelationEndNotFound,
                               {relation->GetName()});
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
        else if (found != ZyPackage::m_mapIDWithObject.end())
        {
            RemoveGraphObjectFromDiagram(graph);
        }
        else if (const auto kept = keptRelations.find(guid); kept != keptRelations.end())
        {
            HoldLineAside(graph, guid, kept->second, keepUnresolvedRelations);
        }
        else if (keepUnresolvedRelations)
        {
            // Read on its own, a library cannot reach the model it was
            // written from: what its diagrams show of that model waits for
            // the next save.
            HoldGraphObjectAside(graph, guid, ZyLoadReportPatterns::kPlacementOutsideLibraryOn,
                                 ZyLoadReportPatterns::kPlacementOutsideLibrary);
        }
        else if (graph->GetDiagram() && graph->GetDiagram()->IsInLinkLibrary())
        {
            // A linked library's file is never written through the model.
            HoldGraphObjectAside(graph, guid, ZyLoadReportPatterns::kLinkedPlacementMissingOn,
                                 ZyLoadReportPatterns::kLinkedPlacementMissing);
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
        if (!ZyPackage::m_mapOfRequestObjectIDForObjectLinkGraph.count(link))
            continue;
        const auto first = ZyPackage::m_mapIDWithObject.find(ends.m_SourceID);
        const auto second = ZyPackage::m_mapIDWithObject.find(ends.m_DestID);
        const bool found =
            first != ZyPackage::m_mapIDWithObject.end() && second != ZyPackage::m_mapIDWithObject.end();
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
