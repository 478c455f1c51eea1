#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include <xercesc/dom/DOM.hpp>

#include "ZyStoredPath.h"
#include "ZyXml.h"

class ZyLoadReport;
class ZyPackage;
class ZyvaneModel;

// The package library file (".zvk"): root "UMLLibrary" with the name and
// identifier counters, the library package's attributes, the header block,
// its "Guid", child packages ("PackageLibrary" or "LibraryLink") and the
// members of the library kinds. Scrambled on disk like a model file.
//
// Links are read as nested reads that share the enclosing read's maps. The
// read keeps the stack of library files being read: a link to one of them
// (a library that links itself, directly or through others) is not read
// again but kept as a placeholder, as is a link whose file cannot be read.
// A placeholder is written back as the same "LibraryLink", and the
// references that the rest of the read makes into it are kept (bound to
// stand-in elements inside the placeholder), so that saving after such a
// load loses nothing.
class ZyPackageLibrary
{
public:
    static constexpr const char* kRootName = "UMLLibrary";
    static constexpr const char* kPackageLibraryName = "PackageLibrary";
    static constexpr const char* kLibraryLinkName = "LibraryLink";
    // Links nested deeper than this are kept as placeholders.
    static constexpr std::size_t kMaxLinkDepth = 32;
    // The largest library file read, as for model files.
    static constexpr std::uintmax_t kMaxFileSize = std::uintmax_t(4) << 30;

    // While one lives, the file being read is a model file at `path`: the
    // relative file names of its library links are taken from its folder.
    // (A library file being read is the holder of its own links.)
    class LinkHolder
    {
    public:
        explicit LinkHolder(const std::string& path);
        ~LinkHolder();
        LinkHolder(const LinkHolder&) = delete;
        LinkHolder& operator=(const LinkHolder&) = delete;
    };
    // While one lives, the file being written is at `path`: links are
    // stored relative to its folder where their libraries lie below it.
    class LinkWriter
    {
    public:
        explicit LinkWriter(const std::string& path);
        ~LinkWriter();
        LinkWriter(const LinkWriter&) = delete;
        LinkWriter& operator=(const LinkWriter&) = delete;
    };
    // The file being written, innermost; empty outside a write.
    static std::string WritingPath();

    // A link's stored file name as a path to read: a relative name is taken
    // from the folder of the file that holds the link, never from the
    // process's working folder; an absolute name stays as it is. A name
    // that no longer names a file, or names a file of another copy of the
    // project, is looked for where it stood relative to that file
    // (ZyStoredPath::Locate).
    static ZyStoredPath::Located LocateLink(const std::string& stored);

    // Writes `package` as a library file at `path` (UTF-8).
    static int Write(ZyPackage& package, const std::string& path);
    // Writes the whole model as one library named after it: the default
    // package's contents, its children, then the other top-level packages as
    // further children (renamed in the file where their names clash). The
    // model is not changed.
    static int WriteModel(ZyvaneModel& model, const std::string& path);
    // The plain bytes Write would write at `path`, and those the file at
    // `path` holds now (unscrambled); false when there are none.
    static bool PlainText(ZyPackage& package, const std::string& path, std::string& text);
    static bool StoredPlainText(const std::string& path, std::string& text);

    // A library root, or null. Not nested: a read of its own, refused while
    // another read holds the lock.
    static ZyPackage* Read(const std::string& path, bool nested, ZyLoadReport* report);

    // The child element of a package held by a package library or a model:
    // "LibraryLink" for a link with a file name, else "PackageLibrary".
    static xercesc::DOMElement* SaveChild(ZyPackage& package, xercesc::DOMDocument* doc);

    // The link or placeholder for a "LibraryLink" element; null only for an
    // element that names no file.
    static ZyPackage* ReadLink(const xercesc::DOMNode* node);
    // True while the file of a link is being read.
    static bool InLinkRead();
    // While one lives, a library file is read as a link's: what the file
    // itself skips or keeps unread is not told, as it is told when the
    // library is opened on its own.
    class LinkRead
    {
    public:
        LinkRead();
        ~LinkRead();
        LinkRead(const LinkRead&) = delete;
        LinkRead& operator=(const LinkRead&) = delete;
    };

    // Before the references of an outermost read are resolved: binds every
    // reference that names nothing of the read to a stand-in element inside
    // a placeholder made by this read, when there is one.
    static void KeepReferencesIntoPlaceholders();

    // Drops the stack of files and the placeholders of the last read (a read
    // session starts and ends with this).
    static void ForgetReadState();
};
