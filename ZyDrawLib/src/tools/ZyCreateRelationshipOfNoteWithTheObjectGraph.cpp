/*
 * Supplies the rules for tying a note to another object through the shared relation tool. The line
 * may start at the note or at the object, so any node is a valid source and the pairing is checked
 * at the target.
 */
#include "ZyCreateRelationshipOfNoteWithTheObjectGraph.h"

#include "ElementTypeCode.h"
#include "ZyNote.h"
#include "ZyNoteGraph.h"
#include "ZyRelationKindRules.h"
#include "ZyStaticObjectGraph.h"

int ZyCreateRelationshipOfNoteWithTheObjectGraph::RelationType() const
{
    return TypeRelationshipOfNoteWithTheObject;
}

namespace
{
bool IsNote(ZyStaticObjectGraph* node)
{
    return dynamic_cast<ZyNoteGraph*>(node) != nullptr;
}
} // namespace

bool ZyCreateRelationshipOfNoteWithTheObjectGraph::IsSource(ZyStaticObjectGraph*) const
{
    return true;
}

bool ZyCreateRelationshipOfNoteWithTheObjectGraph::IsTarget(ZyStaticObjectGraph* source,
                                                            ZyStaticObjectGraph* target) const
{
    // True when exactly one end is a note: note to note and object to object are both refused.
    return IsNote(source) != IsNote(target);
}

ZyCreateRelationCmd::Lookup ZyCreateRelationshipOfNoteWithTheObjectGraph::GetLookup() const
{
    return Lookup::Either;
}

bool ZyCreateRelationshipOfNoteWithTheObjectGraph::ReversesBound() const
{
    return true;
}

// The note may be at either end, so both are tried. A note that already has a related object takes
// no second one.
bool ZyCreateRelationshipOfNoteWithTheObjectGraph::AllowsNew(ZyStaticObject* source, ZyStaticObject* target) const
{
    auto* note = dynamic_cast<ZyNote*>(source);
    if (note == nullptr)
        note = dynamic_cast<ZyNote*>(target);
    return note != nullptr && note->GetRelationalObjectOfNote() == nullptr;
}

ZyCreateRelationCmd::Anchor ZyCreateRelationshipOfNoteWithTheObjectGraph::SourceAnchor() const
{
    return Anchor::Any;
}

ZyCreateRelationCmd::Anchor ZyCreateRelationshipOfNoteWithTheObjectGraph::TargetAnchor() const
{
    return Anchor::Any;
}
