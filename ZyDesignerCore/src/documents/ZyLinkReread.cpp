/*
 * Swaps a library link in a document for a new read of the same library file. Reread reads the
 * file before it touches the tree, puts the new package at the old one's position in the parent's
 * or the model's list, and then has a Rebinder go through the old contents and point outside
 * relations, classifier references and graphics at the member with the same identifier in the new
 * package. What finds no counterpart is noted in the load report and taken out. The old link must
 * live until that is done, and is deleted near the end.
 */
#include "ZyLinkReread.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "ZyClassifier.h"
#include "ZyDiagram.h"
#include "ZyGraphObject.h"
#include "ZyLoadReport.h"
#include "ZyLoadReportPatterns.h"
#include "ZyObject.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZyRelation.h"
#include "ZyState.h"
#include "ZyvaneModel.h"

namespace {

// Every package, element and relation of the link's subtree, the link first.
std::vector<ZyObjectRoot*> ContentsOf(ZyPackage& link)
{
    std::vector<ZyPackage*> packages{&link};
    // Indexed, because the vector grows inside the loop and iterators into it would not survive. A
    // link with children A and B, where A holds C, gives link, A, B, C.
    for (std::size_t i = 0; i < packages.size(); ++i)
        for (ZyPackage* child : packages[i]->GetChildrenPackageList())
            packages.push_back(child);
    std::vector<ZyObjectRoot*> contents(packages.begin(), packages.end());
    for (ZyPackage* package : packages)
    {
        package->TraverseTheObjects(
            [](ZyObjectRoot* member, void* list) { static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(member); },
            &contents);
        package->TraverseRelation(
            [](ZyRelation* relation, void* list) {
                static_cast<std::vector<ZyObjectRoot*>*>(list)->push_back(relation);
            },
            &contents);
    }
    return contents;
}

// Both packages must outlive the object. Rebind is called for each old member first, then
// DropLostRelations once.
class Rebinder
{
public:
    Rebinder(ZyPackage& old, ZyPackage& fresh) : m_old(old), m_fresh(fresh) {}

    void Rebind(ZyObjectRoot* member)
    {
        // The link itself is paired with the new root whatever identifier that root carries. Null
        // means the library no longer has the member.
        ZyObjectRoot* counterpart = member == &m_old ? &m_fresh : m_fresh.FindGuid(member->GetGuid());
        if (auto* node = dynamic_cast<ZyStaticObject*>(member))
        {
            // Also null when the identifier now belongs to something that is no ZyStaticObject;
            // relations to it then count as lost.
            auto* end = dynamic_cast<ZyStaticObject*>(counterpart);
            // A copy, since setting a new end may change the list being walked. The loops below
            // copy for the same reason.
            const std::list<ZyRelation*> sources = node->GetSourceRelationList();
            // Inside is asked first: relations of the old link go away with it and must never get
            // into m_lost.
            for (ZyRelation* relation : sources)
                if (!Inside(relation) && !Lost(relation, end))
                    relation->SetSource(end);
            const std::list<ZyRelation*> dests = node->GetDestRelationList();
            for (ZyRelation* relation : dests)
                if (!Inside(relation) && !Lost(relation, end))
                    relation->SetDest(end);
            const std::vector<ZyStaticObject*> users(node->GetReferObjects().begin(), node->GetReferObjects().end());
            for (ZyStaticObject* user : users)
                if (!Inside(user))
                    RebindClassifier(user, node, counterpart);
        }
        const std::vector<ZyGraphObject*> graphs(member->GetGraphObjectList().begin(),
                                                 member->GetGraphObjectList().end());
        for (ZyGraphObject* graph : graphs)
        {
            ZyDiagram* diagram = graph->GetDiagram();
            // Diagrams of the old link are deleted with it, and the new link brings its own.
            if (diagram && Inside(diagram))
                continue;
            // A graphic without a diagram is rebound when it can be, and otherwise left as it is.
            if (counterpart && ZyGraphObject::CanShow(counterpart))
                graph->SetObject(counterpart);
            else if (diagram)
            {
                ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                                   ZyLoadReportPatterns::kPlacementGoneFromLibrary,
                                   {member->GetName(), diagram->GetName()});
                diagram->DelGraphObject(graph, false);
            }
        }
    }

    // The relations of the document whose end the library no longer holds,
    // taken out once every reference was looked at.
    void DropLostRelations()
    {
        for (ZyRelation* relation : m_lost)
        {
            ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                               ZyLoadReportPatterns::kRelationEndGoneFromLibrary, {relation->GetName()});
            // One end may already be bound to the new link while the other still points into the
            // old one, as when only the relation's target has gone. Both are cleared before the
            // relation is deleted.
            relation->SetRelationObject(nullptr, nullptr);
            const std::vector<ZyGraphObject*> graphs(relation->GetGraphObjectList().begin(),
                                                     relation->GetGraphObjectList().end());
            for (ZyGraphObject* graph : graphs)
                if (ZyDiagram* diagram = graph->GetDiagram())
                    diagram->DelGraphObject(graph, false);
            if (ZyPackage* package = relation->GetParentPkg())
                package->DelObjectRoot(relation);
        }
    }

private:
    bool Inside(const ZyObjectRoot* object) const
    {
        // The link is compared directly, because its own parent lies outside and the owner test
        // below would miss it.
        if (object == &m_old)
            return true;
        // A null object has no owner and so counts as outside.
        const ZyPackage* owner = object ? object->GetParentPkg() : nullptr;
        return owner && owner->IsSelfOrAncestor(&m_old);
    }

    // Not a plain test: a missing end also enters the relation in m_lost.
    bool Lost(ZyRelation* relation, ZyStaticObject* end)
    {
        if (end)
            return false;
        // A relation between two vanished elements comes by twice, once as source and once as
        // destination, but may be dropped only once.
        if (std::find(m_lost.begin(), m_lost.end(), relation) == m_lost.end())
            m_lost.push_back(relation);
        return true;
    }

    // A counterpart that exists but cannot serve as a classifier is treated like a missing one:
    // the reference is noted and forgotten.
    static void RebindClassifier(ZyStaticObject* user, ZyStaticObject* old, ZyObjectRoot* counterpart)
    {
        if (auto* object = dynamic_cast<ZyObject*>(user))
        {
            if (auto* classifier = dynamic_cast<ZyClassifier*>(counterpart))
                object->SetClassifier(classifier);
            else
            {
                ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                                   ZyLoadReportPatterns::kObjectClassifierGoneFromLibrary, {object->GetName()});
                object->ForgetClassifier(old);
            }
        }
        else if (auto* state = dynamic_cast<ZyState*>(user))
        {
            if (ZyStaticObject* classifier = ZyState::AsClassifier(counterpart))
                state->SetClassifier(classifier);
            else
            {
                ZyLoadReport::Note(ZyLoadReport::Kind::UnresolvedReference,
                                   ZyLoadReportPatterns::kStateClassifierGoneFromLibrary, {state->GetName()});
                state->ForgetClassifier(old);
            }
        }
    }

    ZyPackage& m_old;
    ZyPackage& m_fresh;
    // Relations outside the link that lost an end, each held once.
    std::vector<ZyRelation*> m_lost;
};

// Puts `fresh` where `old` stands in `list`, which holds `fresh` last.
void TakePlace(std::list<ZyPackage*>& list, std::size_t place, ZyPackage* fresh)
{
    // Taken out first, so that `place` counts only the other packages. With A, B, fresh and place
    // 1 the list becomes A, B and then A, fresh, B.
    list.remove(fresh);
    auto at = list.begin();
    // The limit keeps the iterator from running past the end.
    std::advance(at, static_cast<std::ptrdiff_t>(std::min(place, list.size())));
    list.insert(at, fresh);
}

} // namespace

// On success `link` is deleted and the caller must drop its pointer; the result belongs to the
// tree. Null means that no new link was put in.
ZyPackage* ZyLinkReread::Reread(ZyPackage* link, ZyLoadReport* report)
{
    if (!link || !link->GetIsLibraryLink())
        return nullptr;
    ZyPackage* parent = link->GetParentPkg();
    // The model's list matters only for a link without a parent package. With neither there is no
    // list to swap in.
    ZyvaneModel* model = parent ? nullptr : link->GetModel();
    if (!parent && !model)
        return nullptr;
    const std::wstring file = link->GetUnicodeFileName();
    const std::wstring stored = link->GetLinkName();
    std::unique_ptr<ZyPackage> fresh;
    {
        // Read again as the link it is: the library file's own unread parts
        // were told when it was opened itself, not once per link to it.
        const ZyPackageLibrary::LinkRead inLink;
        // The 0 asks for a read of its own, with its own session, not one nested in a running
        // read.
        fresh.reset(ZyPackage::ReadLibrary(file.c_str(), 0, report));
    }
    if (!fresh)
        return nullptr;
    fresh->SetLibraryLink(1);
    fresh->SetUnicodeFileName(file.c_str());
    // Must follow SetUnicodeFileName: the stored name is remembered together with the current file
    // name and holds only while that stays the same.
    if (stored != file)
        fresh->SetStoredLinkName(stored);

    // Looked up while the link is still in the tree. A reread does not count as an edit, so the
    // flag is put back at the end.
    ZyPackage* top = link->GetTopPackage();
    ZyvaneModel* flagOwner = top->GetModel();
    const bool wasModified = flagOwner ? flagOwner->GetModifyFlag() : top->GetModifyFlag();

    // The new link takes the old one's place (its name is free once the old
    // one is out), before anything is bound to it.
    std::list<ZyPackage*>& list = parent ? parent->GetChildrenPackageList() : model->GetPackageList();
    // Taken before the cut, which would lose the position.
    const std::size_t place =
        static_cast<std::size_t>(std::distance(list.begin(), std::find(list.begin(), list.end(), link)));
    if (!(parent ? parent->CutChildPackage(link) : model->CutPackage(link)))
        return nullptr;
    if (!(parent ? parent->AddChildPackage(fresh.get(), true) : model->AddPackage(fresh.get(), true)))
    {
        // Never expected (the place was just freed): the old link stays.
        if (parent)
            parent->AddChildPackage(link, true);
        else
            model->AddPackage(link, true);
        // Adding put the link last, so it is moved back to its old position; the new package is
        // freed on return.
        TakePlace(list, place, link);
        return nullptr;
    }
    TakePlace(list, place, fresh.get());

    {
        // Without a report from the caller, the notes go here and not into whichever report was
        // active before.
        ZyLoadReport local;
        ZyLoadReport* previous = ZyLoadReport::SetActive(report ? report : &local);
        Rebinder rebinder(*link, *fresh);
        for (ZyObjectRoot* member : ContentsOf(*link))
            rebinder.Rebind(member);
        rebinder.DropLostRelations();
        // Has to come before `local` is destroyed, or the active pointer would be left pointing at
        // it.
        ZyLoadReport::SetActive(previous);
    }
    link->DropOutsideRelations();
    delete link;
    if (flagOwner)
        flagOwner->SetModifyFlag(wasModified);
    else
        top->SetModifyFlag(wasModified);
    // The parent or the model owns the package since it was added.
    return fresh.release();
}
