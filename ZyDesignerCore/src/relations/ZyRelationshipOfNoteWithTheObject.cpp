/*
 * Explicitly instantiates both templates for ZyRelationshipOfNoteWithTheObject, so their members
 * are compiled here.
 */
#include "ZyRelationshipOfNoteWithTheObject.h"

template class ZyTempNamed<ZyRelationshipOfNoteWithTheObject>;
template class ZyRelationKind<ZyRelationshipOfNoteWithTheObject>;
