/*
 * Works out what a library file cannot hold of a package or a whole model, and turns it into the
 * text of a warning. The three Of... functions differ only in their roots and in how they treat
 * relations that cross the border; each starts one Walk, which fills the counts and lists that
 * Text later reads. Walk gathers the packages first, then the dropped elements, then the diagrams
 * and relations, since a relation can only be judged once the dropped elements of every walked
 * package are known.
 */
#include "LibraryLoss.h"

#include <algorithm>
#include <list>
#include <set>

#include "ElementTypeCode.h"
#include "ModelTreeFolders.h"
#include "StringTable.h"
#include "ZyPackage.h"
#include "ZyRelation.h"
#include "ZyStaticObject.h"
#include "ZyvaneModel.h"

namespace {

// A long list of relations names this many and counts the rest.
constexpr int kListedRelations = 20;

// A type without a folder in the model tree shows as its bare number, so it is still counted and
// named.
QString KindText(int type)
{
    const ModelTreeFolders::Folder* folder = ModelTreeFolders::Of(type);
    return folder ? ModelTreeFolders::Text(*folder) : QString::number(type);
}

QString RelationLine(const ZyRelation& relation)
{
    const auto name = [](const ZyObjectRoot* end) {
        return end ? QString::fromStdString(end->GetName()) : QString();
    };
    // One arg call with all three names fills the places in a single pass, so a "%2" inside a
    // relation's name is left as it stands. An end that is null gives an empty name.
    return QStringLiteral("\"%1\" (%2 - %3)")
        .arg(QString::fromStdString(relation.GetName()), name(relation.GetSource()), name(relation.GetDest()));
}

// With 23 relations this adds 20 lines and one that counts the remaining 3; with exactly 20 there
// is no closing line.
void AppendListed(QStringList& lines, const QStringList& listed)
{
    for (int i = 0; i < listed.size() && i < kListedRelations; ++i)
        lines << QStringLiteral("- ") + listed[i];
    if (listed.size() > kListedRelations)
        lines << StringTable::Text(StringTable::kAndMoreRelations).arg(listed.size() - kListedRelations);
}

} // namespace

// The warning's counts and LibraryCommands::ClearTracesOfDroppedContent both rely on this list, so
// a type added here is announced and has its traces cleared as well. A type not listed counts as
// kept.
bool LibraryLoss::DropsKind(int type)
{
    switch (type) {
    case TypeActor:
    case TypeUseCase:
    case TypeNode:
    case TypeDevice:
    case TypeState:
    case TypeStart:
    case TypeEnd:
    case TypeActivity:
    case TypeDecision:
    case TypeSwimlane:
    case TypeSynchronization:
    case TypeObject:
    case TypeRelationshipOfNode:
    case TypeRelationshipOfUseCaseWithActor:
    case TypeMessage:
    case TypeTransition:
        return true;
    default:
        return false;
    }
}

LibraryLoss LibraryLoss::OfPackage(ZyPackage& package, Outside outside)
{
    LibraryLoss loss;
    loss.m_packageName = QString::fromStdString(package.GetName());
    loss.Walk({&package}, outside);
    return loss;
}

LibraryLoss LibraryLoss::OfExport(ZyPackage& package)
{
    return OfPackage(package, Outside::Kept);
}

// All top-level packages are roots together, so a relation between two of them stays inside. The
// package name stays empty, which does no harm: only the list of outside relations uses it, and
// Ignore never fills that.
LibraryLoss LibraryLoss::OfModel(ZyvaneModel& model)
{
    LibraryLoss loss;
    const std::list<ZyPackage*>& packages = model.GetPackageList();
    loss.Walk(std::vector<ZyPackage*>(packages.begin(), packages.end()), Outside::Ignore);
    return loss;
}

LibraryLoss LibraryLoss::OfConversion(ZyPackage& package)
{
    return OfPackage(package, Outside::Deleted);
}

// Keyed by the shown text, not the type, so kinds with the same text share one count. New kinds go
// to the end, which keeps the lines in the order Walk met them.
void LibraryLoss::Count(const QString& kind)
{
    const auto found = std::find_if(m_kinds.begin(), m_kinds.end(), [&kind](const auto& entry) { return entry.first == kind; });
    if (found == m_kinds.end())
        m_kinds.emplace_back(kind, 1);
    else
        ++found->second;
}

void LibraryLoss::Walk(const std::vector<ZyPackage*>& roots, Outside outside)
{
    // Linked libraries inside keep their own file and are written as links.
    std::vector<ZyPackage*> packages = roots;
    // Goes by index because the vector grows while it is walked, and growing would invalidate
    // iterators. Only children are tested for being a link; a root is always walked.
    for (std::size_t i = 0; i < packages.size(); ++i)
        for (ZyPackage* child : packages[i]->GetChildrenPackageList())
            if (!child->GetIsLibraryLink())
                packages.push_back(child);
    // A package is judged by itself, anything else by the package it lies in. A null end, or one
    // without a package, counts as outside.
    const auto inside = [&roots](const ZyObjectRoot* end) {
        const auto* asPackage = dynamic_cast<const ZyPackage*>(end);
        const ZyPackage* owner = asPackage ? asPackage : end ? end->GetParentPkg() : nullptr;
        return owner && std::any_of(roots.begin(), roots.end(),
                                    [owner](const ZyPackage* root) { return owner->IsSelfOrAncestor(root); });
    };

    struct Nodes
    {
        LibraryLoss* loss;
        std::set<const ZyObjectRoot*> dropped;
    } nodes{this, {}};
    // The callback captures nothing, so the loss and the set of dropped elements reach it through
    // the data pointer.
    for (ZyPackage* package : packages)
        package->TraverseTheObjects(
            [](ZyObjectRoot* member, void* data) {
                auto* walk = static_cast<Nodes*>(data);
                if (!DropsKind(member->GetType()))
                    return;
                walk->loss->Count(KindText(member->GetType()));
                walk->dropped.insert(member);
            },
            &nodes);

    for (ZyPackage* package : packages) {
        const std::pair<std::size_t, int> diagrams[] = {
            {package->m_listUseCaseDiagram.size(), StringTable::kUseCaseDiagramName},
            {package->m_listObjectDiagram.size(), StringTable::kObjectDiagramName},
            {package->m_listStatechartDiagram.size(), StringTable::kStatechartDiagramName},
            {package->m_listActivityDiagram.size(), StringTable::kActivityDiagramName},
            {package->m_listSequenceDiagram.size(), StringTable::kSequenceDiagramName},
            {package->m_listCollaboratoryDiagram.size(), StringTable::kCollaboratoryDiagramName},
            {package->m_listDeploymentDiagram.size(), StringTable::kDeploymentDiagramName},
        };
        for (const auto& [count, name] : diagrams)
            for (std::size_t i = 0; i < count; ++i)
                Count(StringTable::Text(name));
    }

    std::vector<ZyRelation*> relations;
    for (ZyPackage* package : packages)
        package->TraverseRelation(
            [](ZyRelation* relation, void* list) { static_cast<std::vector<ZyRelation*>*>(list)->push_back(relation); },
            &relations);
    // A relation of a kind the library can hold is still counted when either end is dropped, under
    // its own kind. Being counted keeps it off the outside list, so no relation is reported twice.
    for (ZyRelation* relation : relations) {
        // A relation that ends at a dropped element goes with it.
        if (DropsKind(relation->GetType()) || nodes.dropped.count(relation->GetSource()) ||
            nodes.dropped.count(relation->GetDest()))
            Count(KindText(relation->GetType()));
        else if (outside == Outside::Kept && (!inside(relation->GetSource()) || !inside(relation->GetDest())))
            m_outside << RelationLine(*relation);
    }

    if (outside != Outside::Deleted)
        return;
    // A relation of another package may join two dropped elements, or be met in both the source
    // and the destination list; the set lets it through once. Here the relation's own package
    // decides what is inside, not its ends.
    std::set<const ZyRelation*> listed;
    for (const ZyObjectRoot* node : nodes.dropped) {
        const auto* element = dynamic_cast<const ZyStaticObject*>(node);
        if (!element)
            continue;
        for (const std::list<ZyRelation*>* list : {&element->GetSourceRelationList(), &element->GetDestRelationList()})
            for (const ZyRelation* relation : *list)
                if (!inside(relation) && listed.insert(relation).second)
                    m_deletedElsewhere << RelationLine(*relation);
    }
}

// Each heading appears only when its list has entries, so a loss with nothing to tell gives an
// empty text.
QString LibraryLoss::Text() const
{
    QStringList lines;
    if (!m_kinds.empty())
        lines << StringTable::Text(StringTable::kLibraryWillNotHold);
    for (const auto& [kind, count] : m_kinds)
        lines << QStringLiteral("- %1: %2").arg(kind).arg(count);
    if (!m_outside.isEmpty()) {
        lines << StringTable::Text(StringTable::kRelationsLeadingOutside).arg(m_packageName);
        AppendListed(lines, m_outside);
    }
    if (!m_deletedElsewhere.isEmpty()) {
        lines << StringTable::Text(StringTable::kRelationsDeletedElsewhere);
        AppendListed(lines, m_deletedElsewhere);
    }
    return lines.join(u'\n');
}
