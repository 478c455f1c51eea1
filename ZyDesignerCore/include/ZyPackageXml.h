#pragma once

#include <string>

#include <xercesc/dom/DOM.hpp>

class ZyObjectRoot;
class ZyPackage;

// The "Package" element: the writer's order and the child dispatch that
// every package reader shares.
//
// Written: the common attributes, "UseNamespace", the "Guid" child, the
// child packages in list order, the elements and relations register by
// register in tag-table order (Actor ... ActorWithUseCaseAssociation), then
// the diagrams in the order of their kind codes. Read: each child is
// dispatched by its tag, offered to its register without renaming and, when
// taken, entered in the identifier map (diagrams are not). A refused child is
// deleted, which drops its map entries, and goes to the load report.
class ZyPackageXml
{
public:
    // Packages nested deeper than this in a file are left out (and reported).
    static constexpr int kMaxPackageDepth = 256;

    // The element, not attached; null when it cannot be built.
    static xercesc::DOMElement* Save(ZyPackage& package, xercesc::DOMDocument* doc);
    // The element of a package held by a package or a model.
    static xercesc::DOMElement* SaveNested(ZyPackage& package, xercesc::DOMDocument* doc);

    // A new package, with no model and no parent, or null.
    static ZyPackage* Read(const xercesc::DOMNode* node);
    static void ReadChildren(ZyPackage& package, const xercesc::DOMElement* element);

    // The "PackageLibrary" element: the common attributes, "UseNamespace",
    // "Author"/"Version"/"Language" when not empty, "PackageLibrary"="true";
    // then the child packages and the library-kind members. Read back it
    // carries the package-library flag.
    static xercesc::DOMElement* SavePackageLibrary(ZyPackage& package, xercesc::DOMDocument* doc);
    static ZyPackage* ReadPackageLibrary(const xercesc::DOMNode* node);
    // The parts of a library element: child packages (each as
    // "LibraryLink" or "PackageLibrary"), then the members of the library
    // kinds (Class ... AnchorNoteToItem, ClassDiagram, ComponentDiagram).
    static void SaveLibraryChildren(ZyPackage& package, xercesc::DOMDocument* doc, xercesc::DOMElement* element);
    static void SaveLibraryMembers(ZyPackage& package, xercesc::DOMDocument* doc, xercesc::DOMElement* element);
    // Reads only the library kinds, "PackageLibrary" and "LibraryLink";
    // anything else is skipped (and reported).
    static void ReadLibraryChildren(ZyPackage& package, const xercesc::DOMElement* element);
    // The attributes a library element and a library file root share after
    // the common part; the reader sets the package-library flag.
    static void SaveLibraryAttributes(xercesc::DOMElement* element, int useNamespace, const std::string& author,
                                      const std::string& version, const std::string& language);
    static void ReadLibraryAttributes(ZyPackage& package, const xercesc::DOMElement* element);

    // Objects are keyed by "name:Classifier", and the classifier of an object
    // often lives in a package that comes later in the file, so their keys
    // are checked only once the classifiers of the read are bound: of two
    // objects of one package with the same key, the later is refused as
    // any other child would be. Walks every package of the read.
    static void SettleReadObjects();

    // Checking code names against a register fills empty ones from the
    // names. A reader notes each object whose code name the file left empty
    // before offering it to a register; the end of the read
    // (SettleReadObjects) empties them again, so that they keep following
    // renames.
    static void NoteCodeName(ZyObjectRoot& object);
    static void RestoreCodeNames();
    // Drops what the last read noted (a read session starts and ends with this).
    static void ForgetReadState();
};
