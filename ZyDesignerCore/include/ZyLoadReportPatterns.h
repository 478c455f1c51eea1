/*
 * Supplies the fixed sentences that load report entries are built from, as compile-time constants
 * with no state of their own. A caller passes one to ZyLoadReport with its arguments in the order
 * of the numbers; Fill puts the arguments in, and the entry keeps the pattern beside the finished
 * English text. The main program can then look the pattern up and fill the translation with the
 * same arguments. The text is thus also the lookup key: changing one character here without the
 * catalog loses the translation, and renumbering a placeholder changes what callers must pass.
 */
#pragma once

#include <vector>

// The sentences of the load report, in English with %1, %2 … where the
// names, tags, paths and numbers stand. The main program looks each one up
// in the interface-language catalog and fills the arguments in, so every one
// of them needs a translation there; All() lists them for that check. Each
// stays one literal on one line, as the catalog holds it.
class ZyLoadReportPatterns
{
public:
    // The package an entry was read in, in front of the entry's sentence.
    static constexpr const char* kInPackage = "In package '%1': %2";

    // Parts of an element that the element readers refused or skipped
    // without saying which.
    static constexpr const char* kPartRefused = "a part of an element was refused by its owner and left out.";
    static constexpr const char* kPartOfUnknownKind = "a part of an element of an unknown kind was skipped.";
    static constexpr const char* kGraphicWithoutElement = "a graphic record without a usable element was left out.";
    // Arguments are strings, so the error code is passed as text: "12" ends the sentence with
    // "(error 12)". It names no kind of part, which suits a code that says nothing more.
    static constexpr const char* kPartLeftOut = "a part of the file was left out (error %1).";

    // Elements of a kind the reader does not know where they stand.
    static constexpr const char* kSkippedInClass = "a \"%1\" element inside the class '%2' was skipped: it has no place there in this version.";
    static constexpr const char* kSkippedInInterface = "a \"%1\" element inside the interface '%2' was skipped: it has no place there in this version.";
    // Has no place for an owner's name. Fill only replaces numbers that occur in the pattern, so a
    // second argument would simply not show.
    static constexpr const char* kSkippedInLibrary = "a \"%1\" element was skipped: a package library does not hold it.";
    static constexpr const char* kSkippedInMember = "a \"%1\" element of an unknown kind inside the member '%2' was skipped.";
    // Belongs to an element that survives the next save, unlike the skipped ones above. The
    // wording has to keep that difference, since it tells the user whether saving loses data.
    static constexpr const char* kKeptUnread = "a \"%1\" element of an unknown kind was kept unread; saving writes it back as it was.";

    // Elements and records that could not be read or taken.
    static constexpr const char* kElementUnreadable = "a \"%1\" element could not be read and was left out.";
    static constexpr const char* kRecordUnreadable = "a \"%1\" record that could not be read was left out.";
    // The second argument is the depth limit as text, not a name: "Package" and "50" give "nested
    // deeper than 50 packages". One entry covers the whole subtree that was dropped.
    static constexpr const char* kNestedTooDeep = "a \"%1\" element nested deeper than %2 packages was left out with everything in it.";
    // The first argument is the word for the element's kind and the second its name; "class" and
    // "Order" give "the class 'Order' was left out". Swapping them still yields a sentence, but a
    // wrong one.
    static constexpr const char* kNameTakenInPackage = "the %1 '%2' was left out: the package already holds one of that name.";
    static constexpr const char* kNameTakenInModel = "the package '%1' was left out: the model already holds one of that name.";

    // Graphic records whose element was not found.
    static constexpr const char* kMarkOfRefusedObject = "a mark on the refused object '%1' on diagram '%2' was removed with it.";
    // Patterns ending in "On" take the diagram's name; their twins without it take no such
    // argument. With an empty name this form would print a pair of empty quotes, which the twin
    // avoids.
    static constexpr const char* kPlacementRemovedOn = "a placement on the diagram '%1' was removed: the element it showed was not found.";
    static constexpr const char* kPlacementRemoved = "a placement was removed: the element it showed was not found.";
    static constexpr const char* kObjectLinkRemovedOn = "an object link on the diagram '%1' was removed: an element it points at was not found.";
    static constexpr const char* kObjectLinkRemoved = "an object link was removed: an element it points at was not found.";
    static constexpr const char* kActivationRemovedOn = "an activation on the diagram '%1' was removed: an element it points at was not found.";
    static constexpr const char* kActivationRemoved = "an activation was removed: an element it points at was not found.";
    static constexpr const char* kDestructionMarkerRemovedOn = "a destruction marker on the diagram '%1' was removed: an element it points at was not found.";
    static constexpr const char* kDestructionMarkerRemoved = "a destruction marker was removed: an element it points at was not found.";
    // Worded for a mark without saying which sort it is, where the activation and destruction
    // marker sentences above would claim too much.
    static constexpr const char* kMarkRemovedOn = "a mark on the diagram '%1' was removed: an element it points at was not found.";
    static constexpr const char* kMarkRemoved = "a mark was removed: an element it points at was not found.";

    // References that named nothing.
    static constexpr const char* kObjectClassifierNotFound = "the classifier of the object '%1' was not found: the object keeps no attribute values.";
    static constexpr const char* kStateClassifierNotFound = "the classifier of the state '%1' was not found.";
    static constexpr const char* kRelationEndNotFound = "the relation '%1' was removed: one of its ends was not found.";

    // References into a library that no longer holds what they name.
    static constexpr const char* kPlacementGoneFromLibrary = "a placement of '%1' on the diagram '%2' is not shown: the library no longer holds it.";
    // The outcome equals kRelationEndNotFound, but the cause differs: the end was there before and
    // the library's present contents lack it.
    static constexpr const char* kRelationEndGoneFromLibrary = "the relation '%1' was removed: the library no longer holds one of its ends.";
    static constexpr const char* kObjectClassifierGoneFromLibrary = "the object '%1' lost its classifier: the library no longer holds it.";
    static constexpr const char* kStateClassifierGoneFromLibrary = "the state '%1' lost its classifier: the library no longer holds it.";

    // Relations and lines kept out of sight, written back at saving.
    static constexpr const char* kRelationLeadsOutOfLibrary = "the relation '%1' is not shown: one of its ends lies outside the library. It is kept in the file, and a model that holds that end shows it.";
    static constexpr const char* kLinkedRelationEndMissing = "the relation '%1' of a linked library is not shown: one of its ends is not in this model. The library file keeps it.";
    // The numbers stand out of order on purpose: %1 is the relation here and in the twin without a
    // diagram. The arguments "uses" and "Main" give "the line on the diagram 'Main' of the
    // relation 'uses'". A translation may reorder them again, as Fill goes by number and not by
    // position.
    static constexpr const char* kLineLeadsOutOfLibraryOn = "the line on the diagram '%2' of the relation '%1' is not shown: the relation leads outside the library. It is kept in the file, and a model that holds its other end shows it.";
    static constexpr const char* kLineLeadsOutOfLibrary = "the line of the relation '%1' is not shown: the relation leads outside the library. It is kept in the file, and a model that holds its other end shows it.";
    static constexpr const char* kLinkedLineEndMissingOn = "the line on the diagram '%2' of the relation '%1' of a linked library is not shown: the relation's other end is not in this model. It is kept, and a model that holds that end shows it.";
    static constexpr const char* kLinkedLineEndMissing = "the line of the relation '%1' of a linked library is not shown: the relation's other end is not in this model. It is kept, and a model that holds that end shows it.";
    // A placement has no name to give, so %1 is the diagram here, while in the line patterns above
    // the diagram is %2.
    static constexpr const char* kPlacementOutsideLibraryOn = "a placement on the diagram '%1' is not shown: the element it shows lies outside the library. It is kept in the file, and a model that holds that element shows it.";
    static constexpr const char* kPlacementOutsideLibrary = "a placement is not shown: the element it shows lies outside the library. It is kept in the file, and a model that holds that element shows it.";
    static constexpr const char* kLinkedPlacementMissingOn = "a placement on the diagram '%1' of a linked library is not shown: the element it shows is not in this model. The library file keeps it.";
    static constexpr const char* kLinkedPlacementMissing = "a placement of a linked library is not shown: the element it shows is not in this model. The library file keeps it.";
    // One entry stands for many references, with the count passed as text. "element(s)" serves one
    // and several alike, so no second pattern is needed for the singular.
    static constexpr const char* kReferencesKept = "%1 element(s) that the file refers to were not found; they are taken to belong to a library that could not be read, and the references to them are kept.";

    // Files.
    static constexpr const char* kFileUnreadable = "the file '%1' could not be read: %2.";
    static constexpr const char* kNotAModelFile = "the file '%1' is not a model file.";
    static constexpr const char* kLibraryUnreadable = "the library '%1' could not be read (%2): the link to it is kept without contents and saved as it was.";
    // The library's path takes %2 here, which moves the reason to %3. Passing the two arguments of
    // kLibraryUnreadable would print the reason as the path and leave "%3" standing in the
    // sentence.
    static constexpr const char* kLibraryUnreadableAt = "the library '%1' ('%2') could not be read (%3): the link to it is kept without contents and saved as it was.";
    // As in kLibraryMoved, %1 is the stored place and %2 the one actually read. The order matters
    // because the sentence tells the user which of the two paths the next save writes.
    static constexpr const char* kLibraryOfOtherCopy = "the library '%1' belongs to another copy of this project; the copy '%2', which lies beside this file as that one lies beside its copy, was read instead and is saved by that place.";
    static constexpr const char* kLibraryMoved = "the library '%1' was not found there; it was read from '%2', where it lies relative to this file, and is saved by that place.";

    // Every pattern above.
    static const std::vector<const char*>& All();
};
