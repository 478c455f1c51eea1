/*
 * Binds note anchors to the shared relation template, which takes the type code, element name and
 * prefix from here and does the creating, copying and saving.
 */
#pragma once

#include "ZyRelationKind.h"

// The anchor of a note to the item it annotates.
class ZyRelationshipOfNoteWithTheObject final : public ZyRelationKind<ZyRelationshipOfNoteWithTheObject>
{
public:
    static constexpr int kTypeCode = TypeRelationshipOfNoteWithTheObject;
    static constexpr const char* kElementName = "AnchorNoteToItem";
    static constexpr const char* kTempPrefix = "AnchorNoteToItem";
    // False selects the branch of Read that accepts an element without a Name attribute; true
    // would send it to ReadNamed instead.
    static constexpr bool kNameRequired = false;

    ZyRelationshipOfNoteWithTheObject() = default;
    ZyRelationshipOfNoteWithTheObject(const std::string& name, ZyPackage* package) : ZyRelationKind(name, package) {}
    ZyRelationshipOfNoteWithTheObject(const ZyRelationshipOfNoteWithTheObject& other) = default;
    ZyRelationshipOfNoteWithTheObject& operator=(const ZyRelationshipOfNoteWithTheObject& other) = default;
};

extern template class ZyTempNamed<ZyRelationshipOfNoteWithTheObject>;
extern template class ZyRelationKind<ZyRelationshipOfNoteWithTheObject>;
