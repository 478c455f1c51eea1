/*
 * Decides whether a state diagram element is sufficiently connected: a state passes as it is, a
 * start needs an outgoing transition and an end an incoming one.
 */
#include "ZyStateBase.h"

#include "ElementTypeCode.h"
#include "ZyRelation.h"

int ZyStateBase::IsValidState() const
{
    // The list and toDest must match, so that the test looks at the far end of each relation and
    // not at this element itself.
    auto transitionWith = [](const std::list<ZyRelation*>& relations, bool toDest, int kindA, int kindB) {
        for (const ZyRelation* relation : relations)
        {
            if (relation->GetType() != TypeTransition)
                continue;
            // A transition whose other element was deleted leads nowhere.
            const ZyStaticObject* other = toDest ? relation->GetDest() : relation->GetSource();
            if (other && (other->GetType() == kindA || other->GetType() == kindB))
                return true;
        }
        return false;
    };
    switch (GetType())
    {
    case TypeState:
        return 1;
    case TypeStart:
        return transitionWith(GetSourceRelationList(), true, TypeState, TypeEnd) ? 1 : 0;
    case TypeEnd:
        return transitionWith(GetDestRelationList(), false, TypeState, TypeStart) ? 1 : 0;
    default:
        return 0;
    }
}
