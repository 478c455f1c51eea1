#pragma once

class ZyLoadReport;
class ZyPackage;

// A linked library read again from its file once that file was written, so
// that a model (or library) that links it shows the library as written.
class ZyLinkReread
{
public:
    // Reads the file of `link` (a library link held by a model's package
    // list or by a package) and puts the package read in the link's place,
    // under the same file name. What the rest of the owning document refers
    // to in the old contents (relation ends, objects' and states'
    // classifiers, graphs on its other diagrams) is bound to the element of
    // the same identifier in the new contents; a reference that finds none
    // goes as a reopening would drop it (the relation, the classifier, the
    // graph) and is named in `report`. The old link is deleted. The owner's
    // modify flag stays as it was: its file names the library by path only.
    // Null, with nothing changed, when the file cannot be read.
    static ZyPackage* Reread(ZyPackage* link, ZyLoadReport* report);
};
