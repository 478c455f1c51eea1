/*
 * Follows the realize relations of a classifier and gathers their targets in the order met,
 * climbing from each interface to the interfaces it generalizes.
 */
#include "ZyFgcRealized.h"

#include <set>

#include "ElementTypeCode.h"
#include "ZyClass.h"
#include "ZyInterface.h"
#include "ZyRelation.h"

namespace ZyFgcRealized {

namespace {

void AddWithBases(ZyClassifier* classifier, std::set<const ZyClassifier*>& seen, std::vector<ZyClassifier*>& found)
{
    // Marked before the climb, so a cycle A, B, A stops at the second A.
    if (!seen.insert(classifier).second)
        return;
    found.push_back(classifier);
    // A class is listed but not climbed; only interfaces pass on their bases.
    if (!dynamic_cast<ZyInterface*>(classifier))
        return;
    for (const ZyRelation* relation : classifier->GetSourceRelationList())
        if (relation->GetType() == TypeGeneralizationRelation)
            if (auto* base = dynamic_cast<ZyInterface*>(relation->GetDest()))
                AddWithBases(base, seen, found);
}

} // namespace

std::vector<ZyClassifier*> Of(const ZyClassifier& owner)
{
    std::vector<ZyClassifier*> found;
    // Seeded with the owner, so a relation that leads back to it adds nothing.
    std::set<const ZyClassifier*> seen{&owner};
    for (const ZyRelation* relation : owner.GetSourceRelationList())
    {
        if (relation->GetType() != TypeRealizeRelation)
            continue;
        ZyStaticObject* dest = relation->GetDest();
        if (auto* face = dynamic_cast<ZyInterface*>(dest))
            AddWithBases(face, seen, found);
        else if (auto* cls = dynamic_cast<ZyClass*>(dest))
            AddWithBases(cls, seen, found);
    }
    return found;
}

} // namespace ZyFgcRealized
